#include "janela/JanelaPrincipal.h"

#include <QAction>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "janela/ajuda/Conteudo.h"
#include "janela/ajuda/Sobre.h"
#include "janela/ajuda/InstrucoesArquivo.h"
#include "janela/DiagramaCorte.h"
#include "io/Formato.h"
#include "janela/GradeTexto.h"
#include "janela/Mensagens.h"
#include "estudo/RelatorioComparativo.h"
#include "metodos/Executor.h"
#include "janela/DialogoDimensoes.h"
#include "janela/DialogoGrade.h"
#include "io/ArquivoInstancia.h"

namespace tirvano {

namespace {

QString Texto(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The user's regional decimal separator, for numbers on screen.
char SeparadorDecimal() {
    const QString ponto = QLocale().decimalPoint();
    if (ponto.size() == 1 && ponto.at(0).unicode() > 32 && ponto.at(0).unicode() < 128)
        return static_cast<char>(ponto.at(0).unicode());
    return '.';
}

QString Real(double valor) { return QString::fromStdString(FormatoGeral(valor, SeparadorDecimal())); }

QFrame* Painel(const char* nome, QWidget* pai) {
    auto* p = new QFrame(pai);
    p->setObjectName(QString::fromLatin1(nome));
    return p;
}

QLabel* Rotulo(const char* nome, const QString& texto, QWidget* pai, const QFont& fonte) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFont(fonte);
    return l;
}

// A strip of the given height with a caption and its count beside it; returns the count label.
QLabel* LinhaContagem(QFrame* painel, int altura, const char* nomeRotulo, const QString& texto,
                      const char* nomeValor, const QFont& fonte) {
    painel->setFixedHeight(altura);
    auto* linha = new QHBoxLayout(painel);
    linha->setContentsMargins(8, 0, 8, 0);
    linha->addWidget(Rotulo(nomeRotulo, texto, painel, fonte));
    QLabel* valor = Rotulo(nomeValor, QStringLiteral("0"), painel, fonte);
    linha->addWidget(valor);
    linha->addStretch();
    return valor;
}

}  // namespace

JanelaPrincipal::JanelaPrincipal(Instancia& instancia, QWidget* pai) : QMainWindow(pai), inst_(instancia) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(
        QStringLiteral("Problema de Corte de Estoque (unidimensional) com Múltiplos Objetos em Estoque"));
    criaPaineis();
    criaMenus();
    criaDialogosArquivo();
    resize(810, 612);
}

void JanelaPrincipal::usa(DialogoDimensoes* dimensoes, DialogoGrade* grade, CaixaConteudo* conteudo, CaixaSobre* sobre,
                 CaixaInstrucoes* instrucoes) {
    form2_ = dimensoes;
    form3_ = grade;
    form5_ = conteudo;
    form6_ = sobre;
    form7_ = instrucoes;
}

// ---- Construction ---------------------------------------------------------------------------

void JanelaPrincipal::criaPaineis() {
    QFont contagem = font();
    contagem.setPointSize(10);
    contagem.setBold(true);

    auto* centro = new QWidget(this);
    auto* linhaPrincipal = new QHBoxLayout(centro);
    linhaPrincipal->setContentsMargins(0, 0, 0, 0);
    linhaPrincipal->setSpacing(0);
    setCentralWidget(centro);

    // Left: the instance.
    QFrame* Panel1 = Painel("Panel1", centro);
    Panel1->setFixedWidth(321);
    auto* colunaInstancia = new QVBoxLayout(Panel1);
    colunaInstancia->setContentsMargins(6, 0, 6, 6);
    colunaInstancia->setSpacing(0);

    QFrame* Panel3 = Painel("Panel3", Panel1);
    Label2 = LinhaContagem(Panel3, 48, "Label1", QStringLiteral("Número de objetos"), "Label2",
                           contagem);
    colunaInstancia->addWidget(Panel3);

    QFrame* Panel4 = Painel("Panel4", Panel1);
    auto* coluna4 = new QVBoxLayout(Panel4);
    coluna4->setContentsMargins(0, 0, 0, 0);
    coluna4->setSpacing(0);
    colunaInstancia->addWidget(Panel4, 1);

    QFrame* Panel15 = Painel("Panel15", Panel4);
    Panel15->setFixedHeight(209);
    auto* GroupBox1 = new QGroupBox(QStringLiteral("Dados:"), Panel15);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    (new QVBoxLayout(Panel15))->addWidget(GroupBox1);
    Panel15->layout()->setContentsMargins(0, 0, 0, 0);
    StringGrid1 = new GradeTexto(3, 2, true, GroupBox1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    (new QVBoxLayout(GroupBox1))->addWidget(StringGrid1);
    coluna4->addWidget(Panel15);

    QFrame* Panel16 = Painel("Panel16", Panel4);
    Label14 = LinhaContagem(Panel16, 55, "Label13", QStringLiteral("Número de Itens:"), "Label14",
                            contagem);
    coluna4->addWidget(Panel16);

    QFrame* Panel14 = Painel("Panel14", Panel4);
    auto* GroupBox3 = new QGroupBox(QStringLiteral("Dados:"), Panel14);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    (new QVBoxLayout(Panel14))->addWidget(GroupBox3);
    Panel14->layout()->setContentsMargins(0, 0, 0, 0);
    StringGrid4 = new GradeTexto(3, 2, true, GroupBox3);
    StringGrid4->setObjectName(QStringLiteral("StringGrid4"));
    (new QVBoxLayout(GroupBox3))->addWidget(StringGrid4);
    coluna4->addWidget(Panel14, 1);

    const int largura1[] = {55, 73, 77};
    const int largura4[] = {53, 85, 87};
    for (int c = 0; c < 3; ++c) {
        StringGrid1->defineLargura(c, largura1[c]);
        StringGrid4->defineLargura(c, largura4[c]);
    }
    StringGrid1->permiteEdicao(true, true);
    StringGrid4->permiteEdicao(true);
    linhaPrincipal->addWidget(Panel1);

    // Right: the solution.
    QFrame* Panel2 = Painel("Panel2", centro);
    auto* linha2 = new QHBoxLayout(Panel2);
    linha2->setContentsMargins(0, 0, 6, 6);
    linha2->setSpacing(0);
    QFrame* Panel6 = Painel("Panel6", Panel2);
    Panel6->setFixedWidth(30);
    linha2->addWidget(Panel6);

    GroupBox2 = new QGroupBox(QStringLiteral("Solução:"), Panel2);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    QFont negrito = font();
    negrito.setBold(true);
    GroupBox2->setFont(negrito);
    linha2->addWidget(GroupBox2, 1);
    linhaPrincipal->addWidget(Panel2, 1);

    // Only the frame's caption is bold: its contents sit in a box with the window's font.
    auto* conteudo = new QWidget(GroupBox2);
    QFont normalDoQuadro = font();
    normalDoQuadro.setBold(false);
    conteudo->setFont(normalDoQuadro);
    (new QVBoxLayout(GroupBox2))->addWidget(conteudo);
    GroupBox2->layout()->setContentsMargins(6, 6, 6, 6);
    auto* colunaSolucao = new QVBoxLayout(conteudo);
    colunaSolucao->setContentsMargins(0, 0, 0, 0);

    AbasSolucao = new QTabWidget(conteudo);
    AbasSolucao->setObjectName(QStringLiteral("AbasSolucao"));
    QFrame* Panel8 = Painel("Panel8", AbasSolucao);
    QFrame* Panel10 = Painel("Panel10", Panel8);
    (new QVBoxLayout(Panel8))->addWidget(Panel10);
    Panel8->layout()->setContentsMargins(0, 0, 0, 0);
    StringGrid3 = new GradeTexto(3, 2, false, Panel10);
    StringGrid3->setObjectName(QStringLiteral("StringGrid3"));
    (new QVBoxLayout(Panel10))->addWidget(StringGrid3);
    Panel10->layout()->setContentsMargins(0, 0, 0, 0);
    const int largura3[] = {68, 86, 61};
    for (int c = 0; c < 3; ++c) StringGrid3->defineLargura(c, largura3[c]);
    StringGrid3->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    AbasSolucao->addTab(Panel8, QStringLiteral("Tabela"));
    // The diagram grows with the patterns and the legend; it scrolls rather than widen the
    // window.
    auto* rolagem = new QScrollArea(AbasSolucao);
    rolagem->setObjectName(QStringLiteral("RolagemDiagrama"));
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    diagrama_ = new DiagramaCorte(rolagem);
    rolagem->setWidget(diagrama_);
    AbasSolucao->addTab(rolagem, QStringLiteral("Diagrama"));
    colunaSolucao->addWidget(AbasSolucao, 1);

    QFrame* Panel7 = Painel("Panel7", conteudo);
    Panel7->setFixedHeight(124);
    auto* valores = new QGridLayout(Panel7);
    valores->setContentsMargins(8, 8, 8, 8);
    valores->setHorizontalSpacing(8);
    const QFont normal = normalDoQuadro;
    auto linhaValor = [&](int linha, const char* nomeRotulo, const QString& texto,
                          const char* nomeValor) {
        valores->addWidget(Rotulo(nomeRotulo, texto, Panel7, normal), linha, 0);
        QLabel* valor = Rotulo(nomeValor, QStringLiteral("0"), Panel7, normal);
        valores->addWidget(valor, linha, 1);
        return valor;
    };
    Label6 = linhaValor(0, "Label5", QStringLiteral("Número de objetos a serem cortados: "), "Label6");
    Label8 = linhaValor(1, "Label7", QStringLiteral("Número de padrões de Corte:"), "Label8");
    Label10 = linhaValor(2, "Label9", QStringLiteral("Perda Total:"), "Label10");
    Label12 = linhaValor(3, "Label11", QStringLiteral("Tempo de Execução:"), "Label12");
    valores->setColumnStretch(1, 1);
    Button3 = new QPushButton(QStringLiteral("&Sair"), Panel7);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setMinimumSize(89, 33);
    valores->addWidget(Button3, 1, 2, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    colunaSolucao->addWidget(Panel7);

    connect(Button3, &QPushButton::clicked, this, &JanelaPrincipal::Button3Click);
}

void JanelaPrincipal::criaMenus() {
    QMenuBar* MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    auto menu = [&](const char* nome, const QString& rotulo, bool habilitado) {
        QMenu* m = MainMenu1->addMenu(rotulo);
        m->setObjectName(QString::fromLatin1(nome));
        m->menuAction()->setEnabled(habilitado);
        return m;
    };
    auto acao = [&](QMenu* dono, const char* nome, const QString& rotulo, const QKeySequence& atalho,
                    void (JanelaPrincipal::*manipulador)()) {
        QAction* a = dono->addAction(rotulo);
        a->setObjectName(QString::fromLatin1(nome));
        if (!atalho.isEmpty()) a->setShortcut(atalho);
        connect(a, &QAction::triggered, this, manipulador);
        return a;
    };

    Arquivo1 = menu("Arquivo1", QStringLiteral("&Entrada de Dados"), true);
    acao(Arquivo1, "EntrarcomDados1", QStringLiteral("Entrar com Dados"), QKeySequence(Qt::CTRL | Qt::Key_E),
         &JanelaPrincipal::EntrarcomDados1Click);
    acao(Arquivo1, "GerarDados1", QStringLiteral("Gerar Dados "), QKeySequence(Qt::CTRL | Qt::Key_G),
         &JanelaPrincipal::GerarDados1Click);
    acao(Arquivo1, "LerArq", QStringLiteral("Ler de Arquivo"), QKeySequence(Qt::CTRL | Qt::Key_L),
         &JanelaPrincipal::LerArqClick);
    Arquivo1->addSeparator()->setObjectName(QStringLiteral("N1"));
    acao(Arquivo1, "Sair2", QStringLiteral("Sair"), QKeySequence(Qt::CTRL | Qt::Key_S),
         &JanelaPrincipal::Sair2Click);

    MtododeResoluo1 = menu("MtododeResoluo1", QStringLiteral("&Métodos Residuais"), false);
    FFD = menu("FFD", QStringLiteral("Métodos de &Construtivos"), false);
    // One item per method, from the method table; the constructive ones have their own menu.
    for (const DescricaoMetodo& metodo : Metodos()) {
        QMenu* dono = metodo.grupo == GrupoMetodo::Construtivos ? FFD : MtododeResoluo1;
        QAction* a = dono->addAction(Texto(metodo.rotuloMenu));
        a->setObjectName(Texto(metodo.itemMenu));
        const DescricaoMetodo* descricao = &metodo;
        connect(a, &QAction::triggered, this, [this, descricao] { executaMetodo(*descricao); });
    }

    Relatrios1 = menu("Relatrios1", QStringLiteral("Relatórios"), false);
    acao(Relatrios1, "ResolvetodaseGerarelatrio1",
         QStringLiteral("Cria Relatório com Soluçôes de todos os Métodos"), QKeySequence(),
         &JanelaPrincipal::ResolvetodaseGerarelatrio1Click);

    Sobre1 = menu("Sobre1", QStringLiteral("Ajuda"), true);
    acao(Sobre1, "Contedo1", QStringLiteral("Conteúdo"), QKeySequence(), &JanelaPrincipal::Contedo1Click);
    acao(Sobre1, "Sobre2", QStringLiteral("Instruções para Criar Arquivo de Entrada "), QKeySequence(),
         &JanelaPrincipal::Sobre2Click);
    acao(Sobre1, "N2", QStringLiteral("Sobre"), QKeySequence(), &JanelaPrincipal::N2Click);

    // Opening one of these menus empties the solution panel, before the next choice.
    for (QMenu* m : {Arquivo1, MtododeResoluo1, FFD})
        connect(m, &QMenu::aboutToShow, this, &JanelaPrincipal::LimpaSolucao);
}

void JanelaPrincipal::criaDialogosArquivo() {
    auto dialogo = [&](const char* nome, const QString& titulo, QFileDialog::AcceptMode modo) {
        auto* d = new QFileDialog(this, titulo);
        d->setObjectName(QString::fromLatin1(nome));
        d->setAcceptMode(modo);
        d->setNameFilter(QStringLiteral("Arquivos texto (*.txt)"));
        d->setDefaultSuffix(QStringLiteral("txt"));
        return d;
    };
    OpenDialog1 = dialogo("OpenDialog1", QStringLiteral("Abrir"), QFileDialog::AcceptOpen);
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    SaveDialog1 = dialogo("SaveDialog1", QStringLiteral("Salvar como"), QFileDialog::AcceptSave);
    SaveDialog1->setFileMode(QFileDialog::AnyFile);
    // Saving over a file replaces it, as the commands that write files are meant to.
    SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
}

// ---- Solution panel -------------------------------------------------------------------------

void JanelaPrincipal::LimpaSolucao() {
    GroupBox2->setTitle(QStringLiteral("Solução:"));
    StringGrid3->defineLinhas(2);
    StringGrid3->defineColunas(2);
    for (int c = 0; c <= 1; ++c)
        for (int l = 0; l <= 1; ++l) StringGrid3->defineCelula(c, l, QString());
    for (QLabel* valor : {Label6, Label8, Label10, Label12}) valor->setText(QStringLiteral("0"));
    diagrama_->limpa();
}

void JanelaPrincipal::MostraSolucao(const SolucaoCorte& sol, double objetos, double perda, double tempo) {
    const int m = inst_.m;
    const int padroes = sol.NumPadroes;
    StringGrid3->setUpdatesEnabled(false);
    StringGrid3->defineLinhas(padroes + 1);
    StringGrid3->defineColunas(m + 2);
    StringGrid3->defineCelula(0, 0, QStringLiteral("ID Objeto"));
    StringGrid3->defineCelula(1, 0, QStringLiteral("Quantidade:"));
    for (int c = 2; c <= m + 1; ++c)
        StringGrid3->defineCelula(c, 0, QStringLiteral("Item ") + QString::number(c - 1));
    for (int j = 1; j <= padroes; ++j) {
        StringGrid3->defineCelula(0, j, QString::number(sol.ObjetoPadrao[j]));
        StringGrid3->defineCelula(1, j, Real(sol.QuantPadrao[j]));
        for (int i = 1; i <= m; ++i)
            StringGrid3->defineCelula(i + 1, j, QString::number(sol.MatrizPadroes(i, j)));
    }
    StringGrid3->setUpdatesEnabled(true);
    Label6->setText(Real(objetos));
    Label8->setText(QString::number(padroes));
    Label10->setText(Real(perda));
    Label12->setText(Real(tempo));
    diagrama_->mostra(inst_, sol);
}

// ---- Data grids -----------------------------------------------------------------------------

void JanelaPrincipal::PreencheGradesDados(bool identificadoresDaInstancia) {
    StringGrid4->defineLinhas(inst_.m + 1);
    StringGrid1->defineLinhas(inst_.Nb + 1);
    StringGrid4->defineCelula(0, 0, QStringLiteral(" Item"));
    StringGrid4->defineCelula(1, 0, QStringLiteral(" Tamanho"));
    StringGrid4->defineCelula(2, 0, QStringLiteral(" Demanda"));
    StringGrid1->defineCelula(0, 0, QStringLiteral(" ID"));
    StringGrid1->defineCelula(1, 0, QStringLiteral(" Tamanho"));
    StringGrid1->defineCelula(2, 0, QStringLiteral(" Estoque"));
    for (int i = 1; i <= inst_.m; ++i) {
        StringGrid4->defineCelula(0, i, QString::number(i));
        StringGrid4->defineCelula(1, i, QString::number(inst_.TamanhoItem[i]));
        StringGrid4->defineCelula(2, i, QString::number(inst_.DemandaItem[i]));
    }
    for (int k = 1; k <= inst_.Nb; ++k) {
        const int id = identificadoresDaInstancia ? inst_.IdObjeto[k] : k;
        StringGrid1->defineCelula(0, k, QString::number(id));
        StringGrid1->defineCelula(1, k, QString::number(inst_.ComprimentoObjeto[k]));
        StringGrid1->defineCelula(2, k, QString::number(inst_.EstoqueObjeto[k]));
    }
}

void JanelaPrincipal::mostraContagens() {
    Label2->setText(QString::number(inst_.Nb));
    Label14->setText(QString::number(inst_.m));
}

void JanelaPrincipal::habilitaMetodos() {
    for (QMenu* m : {Relatrios1, MtododeResoluo1, FFD}) m->menuAction()->setEnabled(true);
}

// ---- Handlers -------------------------------------------------------------------------------

void JanelaPrincipal::EntrarcomDados1Click() {
    ExecutaComando(this, [this] {
        form2_->defineModoEntrada(ModoEntradaManual);
        form2_->exec();
        mostraContagens();
        // The grids are refreshed once the grid dialog has ever been prepared for an entry.
        const GradeTexto* objetos = form3_->gradeObjetos();
        if (objetos->linhas() > 1 && !objetos->celula(0, 1).isEmpty()) PreencheGradesDados(true);
        habilitaMetodos();
    });
}

void JanelaPrincipal::GerarDados1Click() {
    ExecutaComando(this, [this] {
        form2_->defineModoEntrada(ModoEntradaGerador);
        form2_->exec();
        // Whatever happened in the dialogs, the current instance is shown and can be saved.
        mostraContagens();
        PreencheGradesDados(true);
        habilitaMetodos();
        if (Confirma(this, QStringLiteral("Deseja salvar os dados gerados em arquivo?")) != Resposta::Sim)
            return;
        const QString caminho = escolheArquivoParaSalvar();
        if (!caminho.isEmpty()) GravarArquivo(inst_, caminho.toStdString());
    });
}

void JanelaPrincipal::LerArqClick() {
    ExecutaComando(this, [this] {
        if (OpenDialog1->exec() != QDialog::Accepted) return;
        const QString caminho = OpenDialog1->selectedFiles().value(0);
        if (caminho.isEmpty()) return;
        // A file that cannot be read raises here, before anything on screen changes.
        if (auto rejeicao = CarregaArquivo(caminho.toStdString(), inst_)) {
            MostraInformacao(this, QString::fromStdString(*rejeicao));
        } else {
            mostraContagens();
            PreencheGradesDados(false);
        }
        habilitaMetodos();
    });
}

void JanelaPrincipal::executaMetodo(const DescricaoMetodo& metodo) {
    ExecutaComando(this, [this, &metodo] {
        ResultadoMetodo resultado;
        {
            CursorOcupado ocupado;
            resultado = ExecutaMetodo(metodo, inst_);
        }
        if (!resultado.temPlano) {
            MostraMensagem(this, Texto(metodo.mensagemInfactivel));
            return;
        }
        GroupBox2->setTitle(Texto(metodo.tituloPainel));
        MostraSolucao(resultado.plano, resultado.objetos, resultado.perda, resultado.tempo);
    });
}

void JanelaPrincipal::ResolvetodaseGerarelatrio1Click() {
    ExecutaComando(this, [this] {
        const QString caminho = escolheArquivoParaSalvar();
        if (caminho.isEmpty()) return;
        {
            CursorOcupado ocupado;
            CriaRelatorio(inst_, caminho.toStdString());
        }
        MostraMensagem(this, QString::fromStdString(MensagemRelatorioCriado(caminho.toStdString())));
    });
}

QString JanelaPrincipal::escolheArquivoParaSalvar() {
    if (SaveDialog1->exec() != QDialog::Accepted) return QString();
    return SaveDialog1->selectedFiles().value(0);
}

void JanelaPrincipal::encerraComConfirmacao() {
    if (Confirma(this, QStringLiteral("Deseja realmente encerrar o progama?")) == Resposta::Sim) close();
}

void JanelaPrincipal::Sair2Click() { encerraComConfirmacao(); }
void JanelaPrincipal::Button3Click() { encerraComConfirmacao(); }

void JanelaPrincipal::Contedo1Click() { form5_->exec(); }
void JanelaPrincipal::Sobre2Click() { form7_->exec(); }
void JanelaPrincipal::N2Click() { form6_->exec(); }

}  // namespace tirvano
