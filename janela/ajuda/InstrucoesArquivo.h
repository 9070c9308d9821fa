#pragma once
// CaixaInstrucoes: how to write an instance file by hand, with the example file beside it.

#include <QDialog>

namespace tirvano {

class CaixaInstrucoes : public QDialog {
    Q_OBJECT
public:
    explicit CaixaInstrucoes(QWidget* pai = nullptr);
};

}  // namespace tirvano
