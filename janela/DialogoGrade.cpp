/*
 * Lets the user type the lengths and quantities of an instance into two grids, with the saw values
 * in a group below. The counts come first: preparaEntrada must run with Nb and m already set,
 * because it sizes the grids from them. Starting an edit in either grid enables OK, which converts
 * the cells straight into the shared instance. The saw values take a different route: they are
 * tried on a copy and reach the instance only if they pass.
 */
#include "janela/DialogoGrade.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "janela/CamposGeometria.h"
#include "janela/GradeTexto.h"
#include "janela/Mensagens.h"
#include "modelo/Erros.h"
#include "modelo/GeometriaPadrao.h"

namespace tirvano {

DialogoGrade::DialogoGrade(Instancia& instancia, QWidget* pai) : QDialog(pai), inst_(instancia) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Entrada de dados"));
    setModal(true);

    QFont negrito = font();
    negrito.setBold(true);
    auto rotulo = [&](const char* nome, const QString& texto) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(QString::fromLatin1(nome));
        l->setFont(negrito);
        return l;
    };
    Label1 = rotulo("Label1", QStringLiteral("Tipos de Objetos em  Estoque:"));
    Label3 = rotulo("Label3", QStringLiteral("0"));
    Label2 = rotulo("Label2", QStringLiteral("Itens a serem produzidos:"));
    Label4 = rotulo("Label4", QStringLiteral("0"));

    StringGrid1 = new GradeTexto(3, 2, true, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid2 = new GradeTexto(3, 2, true, this);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    const int largura1[] = {44, 75, 77};
    const int largura2[] = {46, 92, 100};
    for (int c = 0; c < 3; ++c) {
        StringGrid1->defineLargura(c, largura1[c]);
        StringGrid2->defineLargura(c, largura2[c]);
    }
    StringGrid1->permiteEdicao(true);
    StringGrid2->permiteEdicao(true);

    Button1 = new QPushButton(QStringLiteral("&Cancelar"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("&Ok"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setEnabled(false);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press one
    // of them while the user is typing in a grid.
    Button2->setAutoDefault(false);
    Button1->setAutoDefault(false);
    for (QPushButton* b : {Button1, Button2}) b->setMinimumSize(97, 33);

    auto* grades = new QGridLayout;
    grades->setHorizontalSpacing(24);
    auto* contagem1 = new QHBoxLayout;
    contagem1->addWidget(Label1);
    contagem1->addSpacing(6);
    contagem1->addWidget(Label3);
    contagem1->addStretch();
    auto* contagem2 = new QHBoxLayout;
    contagem2->addWidget(Label2);
    contagem2->addSpacing(6);
    contagem2->addWidget(Label4);
    contagem2->addStretch();
    grades->addLayout(contagem1, 0, 0);
    grades->addLayout(contagem2, 0, 1);
    grades->addWidget(StringGrid1, 1, 0);
    grades->addWidget(StringGrid2, 1, 1);

    auto* geometria = new QGroupBox(QStringLiteral("Serra e sobras (opcional):"), this);
    geometria->setObjectName(QStringLiteral("GrupoGeometria"));
    auto* camposGeometria = new QGridLayout(geometria);
    camposGeometria->setHorizontalSpacing(8);
    // The helper fills the group's layout with its fields. This dialog owns the helper, while Qt's
    // parent chain owns the group box and the layout.
    campos_ = std::make_unique<CamposGeometria>(geometria, camposGeometria);
    camposGeometria->setColumnStretch(4, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(Button1);
    botoes->addSpacing(40);
    botoes->addWidget(Button2);
    botoes->addStretch();

    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(16, 16, 16, 16);
    principal->addLayout(grades, 1);
    principal->addSpacing(8);
    principal->addWidget(geometria);
    principal->addSpacing(12);
    principal->addLayout(botoes);

    connect(StringGrid1, &GradeTexto::edicaoIniciada, this, &DialogoGrade::StringGrid1GetEditText);
    connect(StringGrid2, &GradeTexto::edicaoIniciada, this, &DialogoGrade::StringGrid2GetEditText);
    connect(Button2, &QPushButton::clicked, this, &DialogoGrade::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &DialogoGrade::Button1Click);

    resize(603, 500);
}

// Defined here because the header only forward-declares CamposGeometria, and unique_ptr needs the
// complete type to delete it.
DialogoGrade::~DialogoGrade() = default;

// Changes the labels only; the number of grid rows comes from the instance in preparaEntrada.
void DialogoGrade::defineContagens(int Nb, int m) {
    Label3->setText(QString::number(Nb));
    Label4->setText(QString::number(m));
}

void DialogoGrade::preparaEntrada(Instancia& inst) {
    // One row more than the count, since row 0 holds the headings. With Nb = 3 the rows are 0 to
    // 3, and object k sits in row k, matching the 1-based vectors.
    StringGrid1->defineLinhas(inst.Nb + 1);
    StringGrid2->defineLinhas(inst.m + 1);
    StringGrid1->defineCelula(0, 0, QStringLiteral(" ID"));
    StringGrid1->defineCelula(1, 0, QStringLiteral(" Tamanho"));
    StringGrid1->defineCelula(2, 0, QStringLiteral(" Estoque "));
    StringGrid2->defineCelula(0, 0, QStringLiteral(" Item"));
    StringGrid2->defineCelula(1, 0, QStringLiteral(" Tamanho"));
    StringGrid2->defineCelula(2, 0, QStringLiteral(" Demanda"));
    // The vector must reach index Nb before the loop writes to it.
    inst.IdObjeto.garante(inst.Nb);
    for (int k = 1; k <= inst.Nb; ++k) {
        inst.IdObjeto[k] = k;
        StringGrid1->defineCelula(0, k, QStringLiteral("  ") + QString::number(k));
    }
    for (int i = 1; i <= inst.m; ++i)
        StringGrid2->defineCelula(0, i, QStringLiteral("  ") + QString::number(i));
    campos_->mostra(inst);
}

// Reacts to the start of an edit, whatever is typed. Nothing here disables OK again, so it stays
// enabled when the dialog is reopened.
void DialogoGrade::StringGrid1GetEditText() { Button2->setEnabled(true); }
void DialogoGrade::StringGrid2GetEditText() { Button2->setEnabled(true); }

// Runs inside ExecutaComando, so an error raised at any step skips accept() and the dialog stays
// open.
void DialogoGrade::Button2Click() {
    ExecutaComando(this, [this] {
        // Has to come before the cells are read, so that an edit still open in a grid is settled
        // first.
        StringGrid1->confirmaEdicao();
        StringGrid2->confirmaEdicao();
        // Each value is stored as soon as it converts; a bad cell ends the command there and
        // leaves the dialog open for correction.
        inst_.IdObjeto.garante(inst_.Nb);
        inst_.ComprimentoObjeto.garante(inst_.Nb);
        inst_.EstoqueObjeto.garante(inst_.Nb);
        // Values go in row by row, without rollback. If the stock of object 3 does not convert,
        // objects 1 and 2 and the length of object 3 are already stored, and the items are not
        // reached.
        for (int k = 1; k <= inst_.Nb; ++k) {
            inst_.IdObjeto[k] = k;
            inst_.ComprimentoObjeto[k] = ConverteInteiro(StringGrid1->celula(1, k));
            inst_.EstoqueObjeto[k] = ConverteInteiro(StringGrid1->celula(2, k));
        }
        inst_.TamanhoItem.garante(inst_.m);
        inst_.DemandaItem.garante(inst_.m);
        for (int i = 1; i <= inst_.m; ++i) {
            inst_.TamanhoItem[i] = ConverteInteiro(StringGrid2->celula(1, i));
            inst_.DemandaItem[i] = ConverteInteiro(StringGrid2->celula(2, i));
        }
        // The shop-floor values go in together, once they suit the values typed above.
        campos_->confirma();
        // The copy carries the values just typed plus the saw values, so the check sees them
        // together while inst_ keeps its old saw values.
        Instancia comValores = inst_;
        campos_->aplica(comValores);
        // The saw values are judged only when VerificaValores has no objection to the lengths and
        // quantities.
        if (!VerificaValores(comValores))
            if (auto erro = VerificaGeometria(comValores)) throw ErroEntrada(*erro);
        // Reached only if nothing was thrown above; the same fields are now applied to the real
        // instance.
        campos_->aplica(inst_);
        accept();
    });
}

// Undoes nothing: values stored by an OK that stopped part-way stay in the instance.
void DialogoGrade::Button1Click() { reject(); }

}  // namespace tirvano
