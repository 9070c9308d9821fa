#pragma once
// TForm5, "Conteúdo": what the program does, in one paragraph.

#include <QDialog>

namespace tirvano {

class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* pai = nullptr);
};

}  // namespace tirvano
