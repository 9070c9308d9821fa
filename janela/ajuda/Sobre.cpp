/*
 * Builds the modal about box in its constructor: centred text lines with the program's name,
 * version and credits, then a row of supporters' logos and an Ok button. The local helper linha
 * makes and numbers the text labels, and one vertical layout stacks everything in the order of the
 * calls. The logos come from the program's resources, which must be registered before the box is
 * built; ProgramaTirvano does so first.
 */
#include "janela/ajuda/Sobre.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#ifndef TIRVANO_VERSAO
// Used when the build defines no version. A replacement must also be a quoted string, since it
// goes into QStringLiteral below.
#define TIRVANO_VERSAO "desconhecida"
#endif

namespace tirvano {

CaixaSobre::CaixaSobre(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Sobre"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette branco = palette();
    // White and black are set as a pair, so the labels, which inherit the palette, stay readable
    // under a dark theme.
    branco.setColor(QPalette::Window, Qt::white);
    branco.setColor(QPalette::WindowText, Qt::black);
    setPalette(branco);

    int numero = 1;
    // The labels are numbered in call order, Label1 to Label8, so a line inserted between them
    // renames the ones after it. A size of 0 keeps the dialog's own font size.
    auto linha = [&](const QString& texto, int pontos, bool negrito) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(QStringLiteral("Label%1").arg(numero++));
        l->setAlignment(Qt::AlignHCenter);
        QFont f = font();
        if (pontos > 0) f.setPointSize(pontos);
        f.setBold(negrito);
        l->setFont(f);
        return l;
    };

    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(24, 20, 24, 16);
    principal->setSpacing(6);
    principal->addWidget(linha(QStringLiteral("Tirvano"), 16, true));
    principal->addWidget(linha(
        QStringLiteral("Corte de Estoque Unidimensional com Múltiplos Objetos em Estoque"), 10, true));
    principal->addWidget(linha(QStringLiteral("Projeto Tirvano"), 10, false));
    principal->addSpacing(6);
    principal->addWidget(linha(QStringLiteral("Versão %1").arg(QStringLiteral(TIRVANO_VERSAO)), 0, false));
    principal->addSpacing(6);
    principal->addWidget(linha(QStringLiteral("Desenvolvimento: equipe do Projeto Tirvano"), 0, false));
    principal->addWidget(linha(QStringLiteral("Orientação: coordenação do Projeto Tirvano"), 0, false));
    principal->addSpacing(6);
    principal->addWidget(linha(QStringLiteral("Críticas e sugestões são bem-vindas:"), 0, false));
    principal->addWidget(linha(QStringLiteral("registre-as no rastreador de issues do projeto"), 0, false));
    principal->addSpacing(10);

    auto* apoio = new QHBoxLayout;
    auto* rotuloApoio = new QLabel(QStringLiteral("Apoio:"), this);
    rotuloApoio->setObjectName(QStringLiteral("LabelApoio"));
    QFont negrito = font();
    negrito.setBold(true);
    rotuloApoio->setFont(negrito);
    apoio->addStretch();
    apoio->addWidget(rotuloApoio);
    apoio->addSpacing(12);
    const char* figuras[] = {":/recursos/logo1.jpg", ":/recursos/logo2.jpg", ":/recursos/logo3.bmp"};
    int imagem = 1;
    for (const char* figura : figuras) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Image%1").arg(imagem++));
        // An image that can't be loaded gives a null pixmap: the label stays empty and the box
        // still opens.
        l->setPixmap(QPixmap(QString::fromLatin1(figura)));
        apoio->addWidget(l);
        apoio->addSpacing(8);
    }
    // Together with the stretch at the start of the row, this centres the caption and the logos.
    apoio->addStretch();
    principal->addLayout(apoio);
    principal->addStretch();

    auto* Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setMinimumSize(75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    auto* botao = new QHBoxLayout;
    botao->addStretch();
    botao->addWidget(Button1);
    botao->addStretch();
    principal->addLayout(botao);

    resize(558, 372);
}

}  // namespace tirvano
