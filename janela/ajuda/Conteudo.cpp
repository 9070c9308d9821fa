#include "janela/ajuda/Conteudo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tirvano {

CaixaConteudo::CaixaConteudo(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Conteúdo"));
    setModal(true);

    QFont fonte = font();
    fonte.setPointSize(11);
    QPalette azul = palette();
    azul.setColor(QPalette::WindowText, Qt::blue);

    auto* Label1 = new QLabel(
        QStringLiteral("O programa resolve o  problema de corte de estoque  unidimensional"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* Label2 = new QLabel(
        QStringLiteral("com vários tipos de objetos em estoque e em quantidade limitadas"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    for (QLabel* l : {Label1, Label2}) {
        l->setFont(fonte);
        l->setPalette(azul);
    }
    auto* Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setMinimumSize(75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    auto* recuo = new QHBoxLayout;
    recuo->addSpacing(16);
    recuo->addWidget(Label2);
    recuo->addStretch();
    auto* botao = new QHBoxLayout;
    botao->addStretch();
    botao->addWidget(Button1);

    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(24, 40, 24, 20);
    principal->addWidget(Label1);
    principal->addLayout(recuo);
    principal->addStretch();
    principal->addLayout(botao);

    resize(512, 285);
}

}  // namespace tirvano
