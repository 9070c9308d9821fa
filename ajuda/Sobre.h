#pragma once
// TForm6, "Sobre": the about box.

#include <QDialog>

namespace tirvano {

class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget* pai = nullptr);
};

}  // namespace tirvano
