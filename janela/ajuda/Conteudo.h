#pragma once
// CaixaConteudo, "Conteúdo": what the program does, in one paragraph.

#include <QDialog>

namespace tirvano {

class CaixaConteudo : public QDialog {
    Q_OBJECT
public:
    explicit CaixaConteudo(QWidget* pai = nullptr);
};

}  // namespace tirvano
