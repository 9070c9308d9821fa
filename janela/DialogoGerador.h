#pragma once
// DialogoGerador, the generator dialog: one of the six random instance classes.

#include <QDialog>
#include <optional>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QPushButton;

namespace tirvano {

class DialogoGerador : public QDialog {
    Q_OBJECT
public:
    explicit DialogoGerador(QWidget* pai = nullptr);

    // Index of the selected class, -1 when none is selected.
    int itemIndex() const;
    // The class confirmed with the last OK; nothing until the first OK.
    std::optional<int> classeConfirmada() const { return classe_; }

private slots:
    void Button2Click();
    void Button1Click();

private:
    QFrame* Panel2;
    QGroupBox* RadioGroup1;
    QButtonGroup* itens_;
    std::optional<int> classe_;
    QFrame* Panel1;
    QPushButton* Button2;
    QPushButton* Button1;
};

}  // namespace tirvano
