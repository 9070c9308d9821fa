/*
 * Asks for two counts, Nb and m, and turns them into a new instance by way of one of two further
 * dialogs. OK unlocks once both fields have changed; Button1Click then converts and checks the
 * counts and takes the path that modoEntrada_ selects. Manual entry writes to the shared instance
 * at once and opens the grid, while ExecutaGerador works on a copy and replaces the instance only
 * on success. usa() must have supplied both dialogs before OK is pressed, since their pointers
 * start out null.
 */
#include "janela/DialogoDimensoes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "janela/Mensagens.h"
#include "janela/DialogoGrade.h"
#include "janela/DialogoGerador.h"
#include "estudo/Gerador.h"

namespace tirvano {

namespace {

// Manual entry applies this to the instance itself, generation to its working copy, so a
// generation that fails keeps the old values.
void SemGeometria(Instancia& inst) {
    inst.Kerf = 0;
    inst.Refilo = 0;
    inst.SobraMinima = 0;
    inst.Unidade.clear();
}

}  // namespace

DialogoDimensoes::DialogoDimensoes(Instancia& instancia, QWidget* pai) : QDialog(pai), inst_(instancia) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Entrada de Dados"));
    setModal(true);

    QFont negrito = font();
    negrito.setBold(true);

    Label1 = new QLabel(QStringLiteral("Número de Tipos de Objetos = "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(negrito);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label2 = new QLabel(QStringLiteral("Número de itens ="), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(negrito);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);

    Button2 = new QPushButton(QStringLiteral("&Cancelar"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setEnabled(false);
    // Enter in a field presses OK, but only once OK is enabled.
    Button1->setDefault(true);
    for (QPushButton* b : {Button1, Button2}) b->setMinimumSize(97, 33);

    auto* campos = new QGridLayout;
    campos->setHorizontalSpacing(12);
    campos->setVerticalSpacing(24);
    campos->addWidget(Label1, 0, 0);
    campos->addWidget(Edit1, 0, 1);
    campos->addWidget(Label2, 1, 0);
    campos->addWidget(Edit2, 1, 1);
    Edit1->setFixedWidth(80);
    Edit2->setFixedWidth(80);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(Button2);
    botoes->addSpacing(24);
    botoes->addWidget(Button1);
    botoes->addStretch();

    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(32, 32, 32, 24);
    principal->addLayout(campos);
    principal->addStretch();
    principal->addLayout(botoes);

    connect(Edit1, &QLineEdit::textChanged, this, &DialogoDimensoes::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &DialogoDimensoes::Edit2Change);
    connect(Button1, &QPushButton::clicked, this, &DialogoDimensoes::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &DialogoDimensoes::Button2Click);

    resize(384, 265);
    FormCreate();
}

void DialogoDimensoes::usa(DialogoGrade* grade, DialogoGerador* gerador) {
    form3_ = grade;
    form4_ = gerador;
}

void DialogoDimensoes::FormCreate() {
    editou1_ = false;
    editou2_ = false;
}

// Records that the text changed, not that it is a number; judging the text is left to
// Button1Click. Whichever field changes second enables OK.
void DialogoDimensoes::Edit1Change() {
    editou1_ = true;
    if (editou2_) Button1->setEnabled(true);
}

void DialogoDimensoes::Edit2Change() {
    editou2_ = true;
    if (editou1_) Button1->setEnabled(true);
}

void DialogoDimensoes::Button1Click() {
    ExecutaComando(this, [this] {
        const int modo = modoEntrada_;
        // A text that does not convert ends the command here: nothing stored, dialog open.
        const int Nb = ConverteInteiro(Edit1->text());
        const int m = ConverteInteiro(Edit2->text());
        // Counts that convert but are refused close the dialog after the message, unlike text that
        // does not convert.
        if (auto mensagem = VerificaDimensoes(Nb, m)) {
            MostraInformacao(this, QString::fromStdString(*mensagem));
            reject();
        } else if (modo == ModoEntradaManual) {
            // The counts must be in place before preparaEntrada, which sizes the grids from them.
            // DialogoGrade also reads them through its own reference when its OK is pressed, so
            // both dialogs have to be built on the same Instancia.
            inst_.Nb = Nb;
            inst_.m = m;
            // A typed instance is a new one: nothing of the old saw, trims or unit stays behind
            // unseen. The grid dialog shows these values and may set them.
            SemGeometria(inst_);
            form3_->defineContagens(Nb, m);
            form3_->preparaEntrada(inst_);
            // Blocks until the grid dialog closes. Its result is not consulted, so this dialog is
            // accepted either way.
            form3_->exec();
            accept();
        } else if (ExecutaGerador(Nb, m)) {
            accept();
        } else {
            reject();
        }
    });
}

void DialogoDimensoes::Button2Click() { reject(); }

bool DialogoDimensoes::ExecutaGerador(int Nb, int m) {
    // The result is tested before the class is read: classeConfirmada() still holds the class of
    // an earlier OK after a cancel.
    if (form4_->exec() != QDialog::Accepted) return false;
    const std::optional<int> classe = form4_->classeConfirmada();
    // The class is used as an index below, so it has to lie in 0..size-1.
    if (!classe || *classe < 0 || *classe >= static_cast<int>(ClassesGerador().size())) return false;
    // Generated on a copy: the counts and values change together, or not at all.
    Instancia nova = inst_;
    nova.Nb = Nb;
    nova.m = m;
    SemGeometria(nova);
    const ClasseGerador& c = ClassesGerador()[static_cast<std::size_t>(*classe)];
    GerarExemplo(nova, c.a, c.f1, c.f2, SementeDoRelogio());
    // The only write to the shared instance. An exception from GerarExemplo leaves before this
    // point.
    inst_ = std::move(nova);
    // Only the count labels are brought up to date; the grid dialog is not opened on this path.
    form3_->defineContagens(Nb, m);
    return true;
}

}  // namespace tirvano
