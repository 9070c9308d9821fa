/*
 * Builds a modal help box completely in its constructor: two introductory lines in blue, a
 * rich-text guide to choosing a method, and an Ok button. The dialog is the parent of the widgets
 * and deletes them with itself, while nested layouts only place them. The text is fixed and
 * nothing is read from the instance, so one box can be opened again and again; Ok hides it without
 * destroying it.
 */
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
    // A changed copy of the dialog's palette: only the two introductory labels receive it, so the
    // guide below keeps the normal text colour.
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
    // When to use which method; each menu item's tooltip says what the method does.
    auto* Label3 = new QLabel(QStringLiteral(
        "<p><b>Quando usar cada método</b></p>"
        "<ul>"
        "<li><b>Problema Relaxado</b>: a menor perda possível para os dados (um limite que nenhum "
        "plano inteiro supera). Suas quantidades são fracionárias: serve para avaliar os "
        "outros métodos, não para cortar.</li>"
        "<li><b>Construtivas (FFD e Gulosa)</b>: não resolvem a relaxação; são as mais "
        "rápidas, para uma primeira resposta, mas em geral perdem mais.</li>"
        "<li><b>FFD Residual e Gulosa Residual</b>: arredondam a relaxação para baixo e completam "
        "o resto com a construtiva; em geral perdem bem menos que as construtivas.</li>"
        "<li><b>Nova 1, Nova 2, Nova 3 e Stadtler</b>: resolvem uma relaxação a cada passo e "
        "arredondam para cima; costumam dar as menores perdas. Qual é a melhor varia de uma "
        "instância para outra: o relatório compara todas.</li>"
        "<li><b>Solução Ótima (Fluxo em Arcos)</b>, em Métodos Exatos: busca o plano de menor "
        "perda e prova que nenhum perde menos. Em instâncias pequenas termina logo; nas "
        "difíceis a busca pode ser longa e termina no <i>Limite de tempo (s)</i>, ao lado do "
        "tempo de execução, ou em Cancelar: fica o melhor plano encontrado, com o limite "
        "inferior da perda e a lacuna entre os dois. Não entra no relatório.</li>"
        "<li><b>Relatório</b>: roda os nove métodos, grava a comparação em arquivo e a mostra "
        "na aba Comparação.</li>"
        "<li><b>Serra, refilo e sobras</b>: os campos abaixo das grades dão a largura do corte "
        "da serra, o que se perde em cada ponta da barra e o comprimento a partir do qual uma "
        "sobra volta ao estoque. A aba Lista de Corte mostra o plano como se corta (barras, "
        "peças na ordem de corte, sobras) e o imprime ou grava em PDF ou CSV.</li>"
        "</ul>"
        "<p>Uma execução longa pode ser interrompida pelo botão Cancelar na barra de estado.</p>"),
        this);
    Label3->setObjectName(QStringLiteral("Label3"));
    // Without wrapping, each list entry would be laid out as one long line and force the dialog
    // far wider than the size set at the end.
    Label3->setWordWrap(true);
    // States the format outright, so that showing the tags as markup doesn't rest on the label's
    // own detection.
    Label3->setTextFormat(Qt::RichText);

    auto* Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setMinimumSize(75, 25);
    // As the default button it also answers the Enter key.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    // Label2 continues the sentence of Label1; the 16 pixels indent it and the stretch keeps it to
    // the left.
    auto* recuo = new QHBoxLayout;
    recuo->addSpacing(16);
    recuo->addWidget(Label2);
    recuo->addStretch();
    auto* botao = new QHBoxLayout;
    botao->addStretch();
    botao->addWidget(Button1);

    // Passing the dialog installs this as its layout. The two row layouts are created without a
    // parent and get their owner when addLayout puts them in here.
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(24, 40, 24, 20);
    principal->addWidget(Label1);
    principal->addLayout(recuo);
    principal->addSpacing(16);
    principal->addWidget(Label3);
    // Takes up spare height when the dialog grows, so the button row stays at the bottom edge.
    principal->addStretch();
    principal->addLayout(botao);

    resize(620, 520);
}

}  // namespace tirvano
