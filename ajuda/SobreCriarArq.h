#pragma once
// TForm7: how to write an instance file by hand, with the example file beside it.

#include <QDialog>

namespace tirvano {

class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget* pai = nullptr);
};

}  // namespace tirvano
