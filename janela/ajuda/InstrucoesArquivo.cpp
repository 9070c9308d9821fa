/*
 * Builds a modal help box that explains the instance file in two columns: on the left the meaning
 * of its lines and the optional entries, on the right an example file drawn on a white panel. The
 * constructor does all the work, and the local helper rotulo makes the named labels for both
 * columns. The example is plain label text that no parser reads here, so a change to the file
 * format has to be carried into both columns by hand.
 */
#include "janela/ajuda/InstrucoesArquivo.h"

#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tirvano {

CaixaInstrucoes::CaixaInstrucoes(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Instruções para criação de um arquivo de entrada de dados"));
    setModal(true);

    QFont texto = font();
    texto.setPointSize(10);
    // The parent is a parameter because the example lines belong to the white panel and take its
    // colours, while the other labels belong to the dialog. The name is copied into a QString, so
    // a temporary buffer will do.
    auto rotulo = [&](QWidget* dono, const char* nome, const QString& conteudo, const QFont& f) {
        auto* l = new QLabel(conteudo, dono);
        l->setObjectName(QString::fromLatin1(nome));
        l->setFont(f);
        return l;
    };

    // Left column: the layout of the file, line by line.
    auto* Label1 = rotulo(this, "Label1",
                          QStringLiteral("No Bloco de Notas crie um arquivo da seguinte forma:"), texto);
    QPalette vermelho = Label1->palette();
    vermelho.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(vermelho);
    auto* Label2 = rotulo(this, "Label2", QStringLiteral("número de tipos de objetos"), texto);
    auto* Label3 =
        rotulo(this, "Label3", QStringLiteral("ID do Objeto    Comprimento    Estoque"), texto);
    auto* Label4 = rotulo(this, "Label4", QStringLiteral("número de tipos de itens"), texto);
    auto* Label5 =
        rotulo(this, "Label5", QStringLiteral("ID do Item    Comprimento     Demanda"), texto);
    // The optional block of shop-floor values; files without it mean none.
    auto* bloco = rotulo(this, "BlocoOpcional",
                         QStringLiteral("Opcional, depois dos itens, uma por linha: "
                                        "kerf N, refilo N, sobra-minima N, unidade mm "
                                        "(ou cm, m, pol)"),
                         texto);
    bloco->setWordWrap(true);
    auto* Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setMinimumSize(75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    auto* esquerda = new QVBoxLayout;
    esquerda->setSpacing(18);
    esquerda->addWidget(Label1);
    esquerda->addSpacing(12);
    for (QLabel* l : {Label2, Label3, Label4, Label5, bloco}) esquerda->addWidget(l);
    esquerda->addStretch();
    auto* botao = new QHBoxLayout;
    botao->addWidget(Button1);
    botao->addStretch();
    esquerda->addLayout(botao);

    // Right column: the example file, one label per line, empty lines kept as gaps.
    QFont negrito = font();
    negrito.setBold(true);
    auto* Label6 = rotulo(this, "Label6", QStringLiteral("Exemplo:"), negrito);
    auto* Label7 = rotulo(this, "Label7", QStringLiteral("Entrada.txt"), font());

    auto* Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    // A child widget doesn't fill its own background by default; without this the white set below
    // would not be painted.
    Panel1->setAutoFillBackground(true);
    QPalette branco = Panel1->palette();
    branco.setColor(QPalette::Window, Qt::white);
    // The text is fixed to black together with the white background, so the example stays readable
    // under a dark theme; the line labels inherit both from the panel.
    branco.setColor(QPalette::WindowText, Qt::black);
    Panel1->setPalette(branco);
    // The columns of the example are aligned with spaces, which works only in a fixed-width font.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(12);
    // Read with the left column: 2 object types, the first with ID 1, length 500 and stock 12;
    // then 3 item types, the first with ID 1, length 120 and demand 5.
    const char* linhas[] = {"2", "", "1  500   12", "2  460   10", "", "3", "", "1  120   5",
                            "2   80  10", "3   50  20"};
    auto* arquivo = new QVBoxLayout(Panel1);
    arquivo->setContentsMargins(16, 12, 16, 12);
    arquivo->setSpacing(2);
    // Numbering goes on after Label7. Only lines with text use up a number, so the seven of them
    // become Label8 to Label14.
    int numero = 8;
    for (const char* linha : linhas) {
        QLabel* l;
        if (*linha) {
            l = rotulo(Panel1, QStringLiteral("Label%1").arg(numero++).toLatin1().constData(),
                       QString::fromLatin1(linha), mono);
        } else {
            l = new QLabel(Panel1);  // an empty line of the file
            // The empty label still takes the line height of its font, so the gap is as tall as a
            // line of text.
            l->setFont(mono);
        }
        arquivo->addWidget(l);
    }
    arquivo->addStretch();

    // The fixed height of the two captions leaves the spare height of the column to the panel.
    Label6->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Label7->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* direita = new QVBoxLayout;
    direita->setSpacing(6);
    direita->addWidget(Label6);
    direita->addWidget(Label7);
    direita->addWidget(Panel1, 1);

    auto* principal = new QHBoxLayout(this);
    principal->setContentsMargins(24, 24, 24, 20);
    principal->setSpacing(32);
    // The columns share the width 3 to 2: at 696 pixels, 616 remain after margins and spacing,
    // about 370 and 246 if the contents fit.
    principal->addLayout(esquerda, 3);
    principal->addLayout(direita, 2);

    resize(696, 442);
}

}  // namespace tirvano
