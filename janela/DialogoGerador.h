#pragma once
// DialogoGerador, the generator dialog: one of the six random instance classes.

#include <QDialog>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tirvano {

class DialogoGerador : public QDialog {
    Q_OBJECT
public:
    explicit DialogoGerador(QWidget* pai = nullptr);

    // Index of the selected class, -1 when none is selected.
    int itemIndex() const;
    // The last class confirmed with OK, as decimal text; empty until the first OK.
    QString textoLabel1() const;

private slots:
    void Button2Click();
    void Button1Click();

private:
    QFrame* Panel2;
    QGroupBox* RadioGroup1;
    QButtonGroup* itens_;
    QLabel* Label1;
    QFrame* Panel1;
    QPushButton* Button2;
    QPushButton* Button1;
};

}  // namespace tirvano
