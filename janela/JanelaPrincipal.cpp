/*
 * Builds the main window and carries the user's commands between the instance, the data grids, the
 * background run and the four solution tabs. The instance is a reference to data owned elsewhere;
 * changes made to it here end in dadosMudaram, which raises the generation number, cancels a run
 * and empties the results. A run starts in comecaExecucao, which locks data entry, and comes back
 * in terminouExecucao, which unlocks it and drops a result of another generation. File commands
 * work inside ExecutaComando and keep their folders in preferencias_. The dialogs must be handed
 * over with usa before the commands that open them.
 */
#include "janela/JanelaPrincipal.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "desenho/DocumentoCorte.h"
#include "estudo/Gerador.h"
#include "estudo/RelatorioComparativo.h"
#include "io/ArquivoInstancia.h"
#include "io/ArquivoTexto.h"
#include "io/ImportaCsv.h"
#include "io/SaidaPlano.h"
#include "io/ListaCorte.h"
#include "janela/CamposGeometria.h"
#include "janela/DiagramaCorte.h"
#include "janela/DialogoDimensoes.h"
#include "janela/DialogoGrade.h"
#include "janela/EdicaoInstancia.h"
#include "janela/ExecucaoEmSegundoPlano.h"
#include "janela/GradeTexto.h"
#include "janela/ListaCorteTela.h"
#include "janela/Mensagens.h"
#include "janela/NumerosTela.h"
#include "janela/TabelaComparacao.h"
#include "janela/ajuda/Conteudo.h"
#include "janela/ajuda/InstrucoesArquivo.h"
#include "janela/ajuda/Sobre.h"
#include "modelo/Erros.h"
#include "modelo/GeometriaPadrao.h"

namespace tirvano {

namespace {

// The size is passed along because a string_view need not end in a null character.
QString Texto(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QFrame* Painel(const char* nome, QWidget* pai) {
    auto* p = new QFrame(pai);
    p->setObjectName(QString::fromLatin1(nome));
    return p;
}

// The parent owns the label. The object name matters beyond styling: criaValoresSolucao finds two
// of its captions again by name.
QLabel* Rotulo(const char* nome, const QString& texto, QWidget* pai, const QFont& fonte) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFont(fonte);
    return l;
}

// A strip with a caption and its count beside it; returns the count label.
QLabel* LinhaContagem(QFrame* painel, const char* nomeRotulo, const QString& texto,
                      const char* nomeValor, const QFont& fonte) {
    auto* linha = new QHBoxLayout(painel);
    linha->setContentsMargins(8, 10, 8, 10);
    linha->addWidget(Rotulo(nomeRotulo, texto, painel, fonte));
    QLabel* valor = Rotulo(nomeValor, QStringLiteral("0"), painel, fonte);
    linha->addWidget(valor);
    linha->addStretch();
    return valor;
}

// A label whose text may grow (long numbers, long paths) without ever widening the window:
// it keeps room for `caracteres` digits and elides nothing the layout can show.
void NaoAlarga(QLabel* rotulo, int caracteres) {
    // Ignored makes the layout disregard the width of the text, so a long path cannot raise the
    // window's minimum width. The minimum set next is then the only width the label insists on,
    // for instance 16 zeros for the solution values.
    rotulo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    rotulo->setMinimumWidth(
        rotulo->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('0'))));
}

QString NomeDoArquivo(const QString& caminho) {
    return QFileInfo(caminho).fileName();
}

// What keeps the instance from being solved: its values, then its shop-floor values.
std::optional<std::string> ErroDosDados(const Instancia& inst) {
    // The geometry check is reached only with values already accepted, and the first error found
    // is the one returned.
    if (auto erro = VerificaValores(inst)) return erro;
    return VerificaGeometria(inst);
}

// "45 s", "2 min 5 s", "1 min".
QString TextoDuracao(qint64 segundos) {
    // Minutes are not folded into hours: 7260 seconds read as "121 min".
    if (segundos < 60) return QStringLiteral("%1 s").arg(segundos);
    if (segundos % 60 == 0) return QStringLiteral("%1 min").arg(segundos / 60);
    return QStringLiteral("%1 min %2 s").arg(segundos / 60).arg(segundos % 60);
}

// Shared by the exit commands and closeEvent, so both ask the same thing while a run is going.
const QString kPerguntaExecucao =
    QStringLiteral("Há uma execução em andamento. Deseja interrompê-la e encerrar o programa?");

}  // namespace

// The window works directly on the caller's instance through a reference, so that object must
// outlive the window.
JanelaPrincipal::JanelaPrincipal(Instancia& instancia, QWidget* pai)
    : QMainWindow(pai), inst_(instancia) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral(
        "Problema de Corte de Estoque (unidimensional) com Múltiplos Objetos em Estoque"));
    execucao_ = new ExecucaoEmSegundoPlano(this);
    connect(execucao_, &ExecucaoEmSegundoPlano::terminou, this, &JanelaPrincipal::terminouExecucao);
    connect(execucao_, &ExecucaoEmSegundoPlano::progresso, this,
            &JanelaPrincipal::progressoRelatorio);
    connect(execucao_, &ExecucaoEmSegundoPlano::progressoBusca, this,
            &JanelaPrincipal::progressoBusca);

    auto* divisor = new QSplitter(Qt::Horizontal, this);
    divisor->setObjectName(QStringLiteral("DivisorPrincipal"));
    divisor->setChildrenCollapsible(false);
    setCentralWidget(divisor);
    criaPainelInstancia(divisor);
    criaPainelSolucao(divisor);
    // Extra width goes to the solution side; the instance side keeps its width when the window
    // grows.
    divisor->setStretchFactor(0, 0);
    divisor->setStretchFactor(1, 1);

    criaBarraEstado();
    criaMenuEntrada();
    criaMenusMetodos();
    criaMenuRelatorios();
    criaMenuAjuda();
    criaDialogosArquivo();
    criaEdicaoGrades();
    setAcceptDrops(true);

    // These calls touch labels, grids, tabs and the status bar, so they come after the panels were
    // built. The geometry is last because its fallback size reads the minimum size of the finished
    // layout.
    LimpaSolucao();
    atualizaBarraEstado();
    restauraGeometria();
}

// The wait belongs here and not in the child's own destructor: Qt deletes child objects in the
// QObject base, after this class's members are gone. Since the end of an interrupted run is not
// delivered, no handler can reach a half destroyed window.
JanelaPrincipal::~JanelaPrincipal() {
    // The worker holds its own copy of the instance, but must not outlive the window.
    execucao_->interrompeEAguarda();
}

// Keeps plain pointers to dialogs created by the caller. The handlers use them without a test, so
// call this before the user can reach the menus.
void JanelaPrincipal::usa(DialogoDimensoes* dimensoes, DialogoGrade* grade, CaixaConteudo* conteudo,
                          CaixaSobre* sobre, CaixaInstrucoes* instrucoes) {
    form2_ = dimensoes;
    form3_ = grade;
    form5_ = conteudo;
    form6_ = sobre;
    form7_ = instrucoes;
}

// ---- Construction ---------------------------------------------------------------------------

void JanelaPrincipal::criaPainelInstancia(QSplitter* divisor) {
    QFont contagem = font();
    contagem.setPointSize(10);
    contagem.setBold(true);

    QFrame* Panel1 = Painel("Panel1", divisor);
    Panel1->setMinimumWidth(250);
    auto* colunaInstancia = new QVBoxLayout(Panel1);
    colunaInstancia->setContentsMargins(6, 0, 6, 6);
    colunaInstancia->setSpacing(0);

    QFrame* Panel3 = Painel("Panel3", Panel1);
    Label2 =
        LinhaContagem(Panel3, "Label1", QStringLiteral("Número de objetos"), "Label2", contagem);
    colunaInstancia->addWidget(Panel3);

    // Builds the same nest of frame, group box and grid for objects and for items. The frame goes
    // to the layout and the grid to its member. Each grid starts with a fixed first column, a
    // heading row and one empty data row.
    auto grupoDados = [&](const char* nomePainel, const char* nomeGrupo, const char* nomeGrade) {
        QFrame* painel = Painel(nomePainel, Panel1);
        auto* grupo = new QGroupBox(QStringLiteral("Dados:"), painel);
        grupo->setObjectName(QString::fromLatin1(nomeGrupo));
        (new QVBoxLayout(painel))->addWidget(grupo);
        painel->layout()->setContentsMargins(0, 0, 0, 0);
        auto* grade = new GradeTexto(3, 2, true, grupo);
        grade->setObjectName(QString::fromLatin1(nomeGrade));
        grade->setMinimumHeight(90);
        (new QVBoxLayout(grupo))->addWidget(grade);
        return std::pair{painel, grade};
    };
    auto [Panel15, grade1] = grupoDados("Panel15", "GroupBox1", "StringGrid1");
    StringGrid1 = grade1;
    // Stretch 2 here and 3 for the items' grid divide the spare height in the ratio 2 to 3.
    colunaInstancia->addWidget(Panel15, 2);

    QFrame* Panel16 = Painel("Panel16", Panel1);
    Label14 =
        LinhaContagem(Panel16, "Label13", QStringLiteral("Número de Itens:"), "Label14", contagem);
    colunaInstancia->addWidget(Panel16);

    auto [Panel14, grade4] = grupoDados("Panel14", "GroupBox3", "StringGrid4");
    StringGrid4 = grade4;
    colunaInstancia->addWidget(Panel14, 3);
    criaCamposGeometria(colunaInstancia, Panel1);

    const int largura1[] = {55, 73, 77};
    const int largura4[] = {53, 85, 87};
    for (int c = 0; c < 3; ++c) {
        StringGrid1->defineLargura(c, largura1[c]);
        StringGrid4->defineLargura(c, largura4[c]);
    }
    // The objects' grid opens its editor on the current cell at once, the items' grid on a double
    // click or a key. habilitaEntrada has to restore this same difference after a run.
    StringGrid1->permiteEdicao(true, true);
    StringGrid4->permiteEdicao(true);
    divisor->addWidget(Panel1);
}

// Kerf, trims, minimum offcut and unit under the grids; an edit counts as a grid edit does.
void JanelaPrincipal::criaCamposGeometria(QVBoxLayout* coluna, QWidget* dono) {
    QFrame* painel = Painel("PainelGeometria", dono);
    auto* grupo = new QGroupBox(QStringLiteral("Serra e sobras:"), painel);
    grupo->setObjectName(QStringLiteral("GrupoGeometria"));
    (new QVBoxLayout(painel))->addWidget(grupo);
    painel->layout()->setContentsMargins(0, 0, 0, 0);
    auto* grade = new QGridLayout(grupo);
    grade->setHorizontalSpacing(6);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    campos_ = std::make_unique<CamposGeometria>(grupo, grade);
    coluna->addWidget(painel);

    // A pointer to member lets one lambda serve the three integer fields. The new value goes into
    // a copy, because geometriaEditada compares it with the current instance and may still refuse
    // it.
    auto liga = [this](QSpinBox* campo, int Instancia::*valor) {
        connect(campo, &QSpinBox::valueChanged, this, [this, valor](int novo) {
            Instancia nova = inst_;
            nova.*valor = novo;
            geometriaEditada(nova);
        });
    };
    liga(campos_->kerf, &Instancia::Kerf);
    liga(campos_->refilo, &Instancia::Refilo);
    liga(campos_->sobraMinima, &Instancia::SobraMinima);
    // The combo box signal carries an index and not the unit, so the unit is asked from the fields
    // object; from there on the path is the same as for the numbers.
    connect(campos_->unidadeCampo, &QComboBox::currentIndexChanged, this, [this] {
        Instancia nova = inst_;
        nova.Unidade = campos_->unidade();
        geometriaEditada(nova);
    });
    // The fields stay off until there is data; mostraGeometria turns them on.
    campos_->habilita(false);
}

void JanelaPrincipal::criaPainelSolucao(QSplitter* divisor) {
    QFrame* Panel2 = Painel("Panel2", divisor);
    auto* linha2 = new QHBoxLayout(Panel2);
    linha2->setContentsMargins(6, 0, 6, 6);
    linha2->setSpacing(0);

    GroupBox2 = new QGroupBox(QStringLiteral("Solução:"), Panel2);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    QFont negrito = font();
    negrito.setBold(true);
    GroupBox2->setFont(negrito);
    linha2->addWidget(GroupBox2, 1);
    Panel2->setMinimumWidth(420);
    divisor->addWidget(Panel2);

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
    // The order of these calls is the order of the tabs, and the table must stay first:
    // mostraResultado returns to index 0 when the comparison is in front.
    criaAbaTabela();
    criaAbaDiagrama();
    criaAbaListaCorte();
    criaAbaComparacao();
    colunaSolucao->addWidget(AbasSolucao, 1);
    criaValoresSolucao(colunaSolucao, conteudo);
}

void JanelaPrincipal::criaAbaTabela() {
    QFrame* Panel8 = Painel("Panel8", AbasSolucao);
    QFrame* Panel10 = Painel("Panel10", Panel8);
    (new QVBoxLayout(Panel8))->addWidget(Panel10);
    Panel8->layout()->setContentsMargins(0, 0, 0, 0);
    // No fixed column in this grid, so the object ID is an ordinary cell and the grid column
    // equals the table column. The row still differs by one because of the heading.
    StringGrid3 = new GradeTexto(3, 2, false, Panel10);
    StringGrid3->setObjectName(QStringLiteral("StringGrid3"));
    (new QVBoxLayout(Panel10))->addWidget(StringGrid3);
    Panel10->layout()->setContentsMargins(0, 0, 0, 0);
    const int largura3[] = {68, 86, 61};
    for (int c = 0; c < 3; ++c) StringGrid3->defineLargura(c, largura3[c]);
    StringGrid3->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    AbasSolucao->addTab(Panel8, QStringLiteral("Tabela"));
}

void JanelaPrincipal::criaAbaDiagrama() {
    // The diagram grows with the patterns and the legend; it scrolls rather than widen the
    // window.
    auto* rolagem = new QScrollArea(AbasSolucao);
    rolagem->setObjectName(QStringLiteral("RolagemDiagrama"));
    // A resizable widget fills the visible area, and scroll bars appear once its minimum size
    // exceeds that area.
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    diagrama_ = new DiagramaCorte(rolagem);
    rolagem->setWidget(diagrama_);
    AbasSolucao->addTab(rolagem, QStringLiteral("Diagrama"));
}

void JanelaPrincipal::criaAbaListaCorte() {
    listaCorte_ = new ListaCorteTela(AbasSolucao);
    // The tab only asks for these actions; the dialogs, the printer and the writing of files
    // belong to the window.
    connect(listaCorte_, &ListaCorteTela::imprimir, this, &JanelaPrincipal::imprimeLista);
    connect(listaCorte_, &ListaCorteTela::salvarPdf, this, &JanelaPrincipal::salvaListaPdf);
    connect(listaCorte_, &ListaCorteTela::salvarCsv, this, &JanelaPrincipal::salvaListaCsv);
    AbasSolucao->addTab(listaCorte_, QStringLiteral("Lista de Corte"));
}

void JanelaPrincipal::criaAbaComparacao() {
    // This tab is filled by report runs and lives longer than the rest of the panel: LimpaSolucao
    // leaves it alone, and dadosMudaram empties it when its figures no longer match the data.
    comparacao_ = new TabelaComparacao(AbasSolucao);
    comparacao_->setToolTip(
        QStringLiteral("Os nove métodos do último relatório, lado a lado. Clique "
                       "num título para ordenar."));
    AbasSolucao->addTab(comparacao_, QStringLiteral("Comparação"));
}

void JanelaPrincipal::criaValoresSolucao(QVBoxLayout* coluna, QWidget* dono) {
    QFrame* Panel7 = Painel("Panel7", dono);
    auto* valores = new QGridLayout(Panel7);
    valores->setContentsMargins(8, 8, 8, 8);
    valores->setHorizontalSpacing(8);
    const QFont normal = dono->font();
    // Adds one caption and value row and returns the value label, which starts at "0" and keeps
    // room for 16 digits.
    auto linhaValor = [&](int linha, const char* nomeRotulo, const QString& texto,
                          const char* nomeValor) {
        valores->addWidget(Rotulo(nomeRotulo, texto, Panel7, normal), linha, 0);
        QLabel* valor = Rotulo(nomeValor, QStringLiteral("0"), Panel7, normal);
        NaoAlarga(valor, 16);
        valores->addWidget(valor, linha, 1);
        return valor;
    };
    Label6 =
        linhaValor(0, "Label5", QStringLiteral("Número de objetos a serem cortados: "), "Label6");
    Label8 = linhaValor(1, "Label7", QStringLiteral("Número de padrões de Corte:"), "Label8");
    Label10 = linhaValor(2, "Label9", QStringLiteral("Perda Total:"), "Label10");
    Label12 = linhaValor(3, "Label11", QStringLiteral("Tempo de Execução:"), "Label12");
    // A searching method's outcome; hidden for the others.
    situacao_ = linhaValor(4, "RotuloSituacao", QStringLiteral("Situação:"), "Situacao");
    limiteInferior_ = linhaValor(5, "RotuloLimiteInferior",
                                 QStringLiteral("Limite inferior da perda:"), "LimiteInferior");
    // The helper returned the value labels alone, so the captions are looked up by name;
    // escondeSituacao and mostraSituacao must switch each caption together with its value.
    rotuloSituacao_ = Panel7->findChild<QLabel*>(QStringLiteral("RotuloSituacao"));
    rotuloLimiteInferior_ = Panel7->findChild<QLabel*>(QStringLiteral("RotuloLimiteInferior"));
    const QString dicaLimite = QStringLiteral(
        "Nenhum plano perde menos que isso. A lacuna é quanto a perda do plano mostrado pode "
        "estar acima da menor possível; 0 % quando o ótimo foi provado.");
    rotuloLimiteInferior_->setToolTip(dicaLimite);
    limiteInferior_->setToolTip(dicaLimite);
    valores->setColumnStretch(1, 1);
    Button3 = new QPushButton(QStringLiteral("&Sair"), Panel7);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setMinimumSize(89, 33);
    // The button spans rows 1 and 2 of the third column, which leaves row 3, beside the run time,
    // for the time limit.
    valores->addWidget(Button3, 1, 2, 2, 1, Qt::AlignRight | Qt::AlignVCenter);

    // Beside the run time: how long a searching method may run.
    auto* limite = new QWidget(Panel7);
    auto* linhaLimite = new QHBoxLayout(limite);
    linhaLimite->setContentsMargins(0, 0, 0, 0);
    auto* rotuloLimite =
        Rotulo("RotuloLimiteTempo", QStringLiteral("Limite de tempo (s):"), limite, normal);
    limiteTempo_ = new QSpinBox(limite);
    limiteTempo_->setObjectName(QStringLiteral("LimiteTempo"));
    // From one second to one day, 86400 seconds.
    limiteTempo_->setRange(1, 24 * 3600);
    // Set before the signal is connected below, so loading the preference does not store it again.
    limiteTempo_->setValue(preferencias_.limiteSegundos());
    limiteTempo_->setAccelerated(true);
    rotuloLimite->setBuddy(limiteTempo_);
    const QString dicaTempo = QStringLiteral(
        "Quanto tempo os métodos exatos podem buscar o plano ótimo. Esgotado o tempo (ou com "
        "Cancelar), fica o melhor plano encontrado, com o limite inferior da perda.");
    rotuloLimite->setToolTip(dicaTempo);
    limiteTempo_->setToolTip(dicaTempo);
    linhaLimite->addWidget(rotuloLimite);
    linhaLimite->addWidget(limiteTempo_);
    valores->addWidget(limite, 3, 2, Qt::AlignRight | Qt::AlignVCenter);
    // A change is stored as it happens, so closing the window needs no extra step for it.
    connect(limiteTempo_, &QSpinBox::valueChanged, this,
            [this](int segundos) { preferencias_.defineLimiteSegundos(segundos); });

    coluna->addWidget(Panel7);
    connect(Button3, &QPushButton::clicked, this, &JanelaPrincipal::Button3Click);
}

void JanelaPrincipal::criaBarraEstado() {
    QStatusBar* barra = statusBar();
    barra->setObjectName(QStringLiteral("BarraEstado"));
    rotuloDados_ = new QLabel(barra);
    rotuloDados_->setObjectName(QStringLiteral("RotuloDados"));
    NaoAlarga(rotuloDados_, 10);
    barra->addWidget(rotuloDados_, 1);

    faixaExecucao_ = new QWidget(barra);
    faixaExecucao_->setObjectName(QStringLiteral("FaixaExecucao"));
    auto* linha = new QHBoxLayout(faixaExecucao_);
    linha->setContentsMargins(0, 0, 0, 0);
    rotuloExecucao_ = new QLabel(faixaExecucao_);
    rotuloExecucao_->setObjectName(QStringLiteral("RotuloExecucao"));
    rotuloBusca_ = new QLabel(faixaExecucao_);
    rotuloBusca_->setObjectName(QStringLiteral("RotuloBusca"));
    separadorBusca_ = new QFrame(faixaExecucao_);
    separadorBusca_->setFrameShape(QFrame::VLine);
    separadorBusca_->setFrameShadow(QFrame::Sunken);
    barraProgresso_ = new QProgressBar(faixaExecucao_);
    barraProgresso_->setObjectName(QStringLiteral("BarraProgresso"));
    // %v and %m stand for the bar's value and maximum, so a value of 3 with a maximum of 9 reads
    // "3 de 9 métodos".
    barraProgresso_->setFormat(QStringLiteral("%v de %m métodos"));
    barraProgresso_->setMinimumWidth(160);
    botaoCancelar_ = new QPushButton(QStringLiteral("Cancelar"), faixaExecucao_);
    botaoCancelar_->setObjectName(QStringLiteral("BotaoCancelar"));
    botaoCancelar_->setToolTip(QStringLiteral("Interrompe a execução"));
    linha->addWidget(rotuloExecucao_);
    linha->addWidget(separadorBusca_);
    linha->addWidget(rotuloBusca_);
    linha->addWidget(barraProgresso_);
    linha->addWidget(botaoCancelar_);
    // A permanent widget is not covered by temporary messages, so the Cancel button stays
    // reachable while showMessage has a text on display. The data label, an ordinary widget, is
    // covered for that time.
    barra->addPermanentWidget(faixaExecucao_);
    faixaExecucao_->hide();
    connect(botaoCancelar_, &QPushButton::clicked, this, &JanelaPrincipal::CancelarClick);

    relogioTela_ = new QTimer(this);
    // Four ticks a second keep the displayed seconds from lagging visibly. The timer runs from
    // comecaExecucao until the end of the run or the closing of the window.
    relogioTela_->setInterval(250);
    connect(relogioTela_, &QTimer::timeout, this, &JanelaPrincipal::atualizaRelogio);
}

namespace {

QMenu* MenuPrincipal(QMenuBar* barra, const char* nome, const QString& rotulo, bool habilitado) {
    QMenu* m = barra->addMenu(rotulo);
    m->setObjectName(QString::fromLatin1(nome));
    // A menu is switched through its own action, which greys its title in the bar; habilitaMetodos
    // and habilitaEntrada use the same handle.
    m->menuAction()->setEnabled(habilitado);
    m->setToolTipsVisible(true);
    return m;
}

}  // namespace

void JanelaPrincipal::criaMenuEntrada() {
    QMenuBar* MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // The lambda reads Arquivo1 when it is called, so the menu has to be assigned before the first
    // call. An empty key sequence means that the action gets no shortcut.
    auto acao = [&](const char* nome, const QString& rotulo, const QKeySequence& atalho,
                    void (JanelaPrincipal::*manipulador)()) {
        QAction* a = Arquivo1->addAction(rotulo);
        a->setObjectName(QString::fromLatin1(nome));
        if (!atalho.isEmpty()) a->setShortcut(atalho);
        connect(a, &QAction::triggered, this, manipulador);
        return a;
    };

    Arquivo1 = MenuPrincipal(MainMenu1, "Arquivo1", QStringLiteral("&Entrada de Dados"), true);
    acoesEntrada_ << acao("EntrarcomDados1", QStringLiteral("Entrar com Dados"),
                          QKeySequence(Qt::CTRL | Qt::Key_E),
                          &JanelaPrincipal::EntrarcomDados1Click);
    acoesEntrada_ << acao("GerarDados1", QStringLiteral("Gerar Dados "),
                          QKeySequence(Qt::CTRL | Qt::Key_G), &JanelaPrincipal::GerarDados1Click);
    acoesEntrada_ << acao("LerArq", QStringLiteral("Ler de Arquivo"),
                          QKeySequence(Qt::CTRL | Qt::Key_L), &JanelaPrincipal::LerArqClick);
    recentes_ = Arquivo1->addMenu(QStringLiteral("Arquivos Recentes"));
    recentes_->setObjectName(QStringLiteral("ArquivosRecentes"));
    recentes_->setToolTipsVisible(true);
    // A submenu is represented by its action; listing that action lets a run disable the recent
    // files together with the other data commands.
    acoesEntrada_ << recentes_->menuAction();
    QAction* importar = acao("ImportarCsv", QStringLiteral("Importar CSV…"), QKeySequence(),
                             &JanelaPrincipal::ImportarCsvClick);
    importar->setToolTip(QStringLiteral(
        "Itens (comprimento;demanda) e, se quiser, barras (comprimento;estoque) de planilhas CSV"));
    acoesEntrada_ << importar;
    QAction* salvar =
        acao("SalvarDados", QStringLiteral("Salvar Dados…"),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &JanelaPrincipal::SalvarDadosClick);
    salvar->setToolTip(QStringLiteral(
        "Grava a instância atual (com as edições) no formato do arquivo de entrada"));
    acoesEntrada_ << salvar;
    Arquivo1->addSeparator()->setObjectName(QStringLiteral("N1"));
    // Left out of acoesEntrada_ on purpose of the lock: leaving must stay possible during a run,
    // where encerraComConfirmacao asks the question about interrupting it.
    acao("Sair2", QStringLiteral("Sair"), QKeySequence(Qt::CTRL | Qt::Key_S),
         &JanelaPrincipal::Sair2Click);
    atualizaRecentes();

    // Opening the menu empties the solution panel, before the next choice.
    connect(Arquivo1, &QMenu::aboutToShow, this, [this] {
        // This menu can still be opened during a run, and then the panel is left as it is.
        if (!emExecucao()) LimpaSolucao();
    });
}

void JanelaPrincipal::criaMenusMetodos() {
    // The method menus and the report menu start disabled; habilitaMetodos enables them after a
    // data command.
    MtododeResoluo1 =
        MenuPrincipal(menuBar(), "MtododeResoluo1", QStringLiteral("&Métodos Residuais"), false);
    FFD = MenuPrincipal(menuBar(), "FFD", QStringLiteral("Métodos de &Construtivos"), false);
    MetodosExatos =
        MenuPrincipal(menuBar(), "MetodosExatos", QStringLiteral("Métodos E&xatos"), false);
    menusMetodos_ = {MtododeResoluo1, FFD, MetodosExatos};
    // One item per method, from the method table, in the menu of its group.
    for (const DescricaoMetodo& metodo : Metodos()) {
        // A group other than the two named here falls into the residual methods' menu, so a new
        // group needs its own branch.
        QMenu* dono = metodo.grupo == GrupoMetodo::Construtivos ? FFD
                      : metodo.grupo == GrupoMetodo::Exatos     ? MetodosExatos
                                                                : MtododeResoluo1;
        QAction* a = dono->addAction(Texto(metodo.rotuloMenu));
        a->setObjectName(Texto(metodo.itemMenu));
        a->setToolTip(Texto(metodo.dica));
        a->setStatusTip(Texto(metodo.dica));
        // The action and later the run keep this pointer, so the entries returned by Metodos()
        // must stay in place while the window lives.
        const DescricaoMetodo* descricao = &metodo;
        connect(a, &QAction::triggered, this, [this, descricao] { executaMetodo(*descricao); });
    }
    for (QMenu* m : menusMetodos_)
        connect(m, &QMenu::aboutToShow, this, [this] {
            if (!emExecucao()) LimpaSolucao();
        });
}

void JanelaPrincipal::criaMenuRelatorios() {
    Relatrios1 = MenuPrincipal(menuBar(), "Relatrios1", QStringLiteral("Relatórios"), false);
    QAction* a =
        Relatrios1->addAction(QStringLiteral("Cria Relatório com Soluçôes de todos os Métodos"));
    a->setObjectName(QStringLiteral("ResolvetodaseGerarelatrio1"));
    a->setToolTip(
        QStringLiteral("Roda os nove métodos, grava o relatório comparativo e mostra os "
                       "resultados lado a lado na aba Comparação"));
    connect(a, &QAction::triggered, this, &JanelaPrincipal::ResolvetodaseGerarelatrio1Click);
}

void JanelaPrincipal::criaMenuAjuda() {
    Sobre1 = MenuPrincipal(menuBar(), "Sobre1", QStringLiteral("Ajuda"), true);
    auto acao = [&](const char* nome, const QString& rotulo,
                    void (JanelaPrincipal::*manipulador)()) {
        QAction* a = Sobre1->addAction(rotulo);
        a->setObjectName(QString::fromLatin1(nome));
        connect(a, &QAction::triggered, this, manipulador);
    };
    acao("Contedo1", QStringLiteral("Conteúdo"), &JanelaPrincipal::Contedo1Click);
    acao("Sobre2", QStringLiteral("Instruções para Criar Arquivo de Entrada "),
         &JanelaPrincipal::Sobre2Click);
    acao("N2", QStringLiteral("Sobre"), &JanelaPrincipal::N2Click);
}

void JanelaPrincipal::criaDialogosArquivo() {
    // The default filter and suffix fit instance and report files; the CSV and PDF dialogs pass
    // their own. The suffix is added to a name typed without one, so "dados" becomes "dados.txt".
    // The dialogs live as long as the window and are reused, which is why escolheArquivo sets the
    // folder and the name again at each use.
    auto dialogo = [&](const char* nome, const QString& titulo, QFileDialog::AcceptMode modo,
                       const QString& filtro = QStringLiteral("Arquivos texto (*.txt)"),
                       const QString& sufixo = QStringLiteral("txt")) {
        auto* d = new QFileDialog(this, titulo);
        d->setObjectName(QString::fromLatin1(nome));
        d->setAcceptMode(modo);
        d->setNameFilter(filtro);
        d->setDefaultSuffix(sufixo);
        d->setFileMode(modo == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
        return d;
    };
    // Saving over an existing file asks first (the dialogs' own question).
    OpenDialog1 = dialogo("OpenDialog1", QStringLiteral("Abrir"), QFileDialog::AcceptOpen);
    SaveDialog1 = dialogo("SaveDialog1", QStringLiteral("Salvar como"), QFileDialog::AcceptSave);
    SaveDialog2 =
        dialogo("SaveDialog2", QStringLiteral("Salvar relatório como"), QFileDialog::AcceptSave);
    dialogoCsv_ = dialogo("DialogoImportarCsv", QStringLiteral("Importar CSV"),
                          QFileDialog::AcceptOpen,
                          QStringLiteral("Planilhas CSV (*.csv *.txt);;Todos os arquivos (*)"),
                          QStringLiteral("csv"));
    dialogoPdf_ = dialogo("DialogoListaPdf", QStringLiteral("Salvar lista de corte como PDF"),
                          QFileDialog::AcceptSave, QStringLiteral("Documentos PDF (*.pdf)"),
                          QStringLiteral("pdf"));
    dialogoListaCsv_ =
        dialogo("DialogoListaCsv", QStringLiteral("Salvar lista de corte como CSV"),
                QFileDialog::AcceptSave, QStringLiteral("Planilhas CSV (*.csv)"), QStringLiteral("csv"));
}

void JanelaPrincipal::criaEdicaoGrades() {
    // cellChanged also fires when the program writes a cell; celulaEditada tells the two apart
    // with preenchendo_ and blocks signals during its own corrections. The positions delivered
    // here are table positions, without the headings.
    connect(StringGrid1, &QTableWidget::cellChanged, this,
            [this](int linha, int coluna) { celulaEditada(StringGrid1, linha, coluna); });
    connect(StringGrid4, &QTableWidget::cellChanged, this,
            [this](int linha, int coluna) { celulaEditada(StringGrid4, linha, coluna); });
    // The actions are added to the grid itself, which offers them as its context menu under the
    // policy set below. acoesGrades_ collects them so that a run can disable them.
    auto acao = [&](GradeTexto* grade, const char* nome, const QString& rotulo, auto manipulador) {
        auto* a = new QAction(rotulo, grade);
        a->setObjectName(QString::fromLatin1(nome));
        grade->addAction(a);
        connect(a, &QAction::triggered, this, manipulador);
        acoesGrades_ << a;
    };
    acao(StringGrid1, "InserirObjeto", QStringLiteral("Inserir tipo de objeto"),
         [this] { insereLinha(true); });
    acao(StringGrid1, "RemoverObjeto", QStringLiteral("Remover tipo de objeto"),
         [this] { removeLinha(true); });
    acao(StringGrid4, "InserirItem", QStringLiteral("Inserir tipo de item"),
         [this] { insereLinha(false); });
    acao(StringGrid4, "RemoverItem", QStringLiteral("Remover tipo de item"),
         [this] { removeLinha(false); });
    for (GradeTexto* g : {StringGrid1, StringGrid4})
        g->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void JanelaPrincipal::restauraGeometria() {
    // Data that Qt cannot restore makes restoreGeometry return false, and the default size below
    // is used as on a first start.
    if (!preferencias_.geometria().isEmpty() && restoreGeometry(preferencias_.geometria())) return;
    // A size that suits 1366 x 768 and grows no larger than the screen.
    QSize tamanho(1180, 700);
    if (const QScreen* tela = screen()) {
        // Leaves a margin of 8 % of the free area: with 1280 x 720 available the bound is 1178 x
        // 662, so the wanted 1180 x 700 shrinks to that.
        const QSize livre = tela->availableGeometry().size() * 0.92;
        tamanho = tamanho.boundedTo(livre);
    }
    // The layout's minimum has the last word, even when it is larger than the screen bound.
    resize(tamanho.expandedTo(minimumSizeHint()));
}

// ---- Solution panel -------------------------------------------------------------------------

void JanelaPrincipal::LimpaSolucao() {
    GroupBox2->setTitle(QStringLiteral("Solução:"));
    // Shrinking the grid keeps the texts of the cells that remain, so the four cells left, two
    // headings and one row of two, are blanked one by one afterwards.
    StringGrid3->defineLinhas(2);
    StringGrid3->defineColunas(2);
    for (int c = 0; c <= 1; ++c)
        for (int l = 0; l <= 1; ++l) StringGrid3->defineCelula(c, l, QString());
    for (QLabel* valor : {Label6, Label8, Label10, Label12}) {
        valor->setText(QStringLiteral("0"));
        // The tip may hold the exact figure of the previous plan and has to go with its text.
        valor->setToolTip(QString());
    }
    escondeSituacao();
    diagrama_->limpa();
    listaCorte_->limpa();
}

void JanelaPrincipal::escondeSituacao() {
    for (QLabel* l : {rotuloSituacao_, situacao_, rotuloLimiteInferior_, limiteInferior_})
        l->hide();
}

void JanelaPrincipal::MostraSolucao(const DescricaoMetodo& metodo, const ResultadoMetodo& r) {
    escondeSituacao();  // an earlier result's; mostraResultado shows this one's
    const bool relaxacao = EhRelaxacao(metodo);
    const SolucaoCorte& sol = r.plano;
    const int m = inst_.m;
    const int padroes = sol.NumPadroes;
    // Painting is held back while the cells are written, so a plan with many patterns is drawn
    // once at the end.
    StringGrid3->setUpdatesEnabled(false);
    // One row per pattern plus the heading, one column per item plus the ID and the quantity: 3
    // patterns with 4 items need 4 rows and 6 columns.
    StringGrid3->defineLinhas(padroes + 1);
    StringGrid3->defineColunas(m + 2);
    StringGrid3->defineCelula(0, 0, QStringLiteral("ID Objeto"));
    StringGrid3->defineCelula(1, 0, QStringLiteral("Quantidade:"));
    for (int c = 2; c <= m + 1; ++c)
        StringGrid3->defineCelula(c, 0, QStringLiteral("Item ") + QString::number(c - 1));
    for (int j = 1; j <= padroes; ++j) {
        StringGrid3->defineCelula(0, j, QString::number(sol.ObjetoPadrao[j]));
        const double q = sol.QuantPadrao[j];
        const QString texto = TextoValorPlano(q, relaxacao);
        StringGrid3->defineCelula(1, j, texto);
        const QString exato = TextoExato(q);
        // The tip carries the exact figure when the displayed text differs from it. Otherwise an
        // empty tip is set, because the cell may be reused from an earlier plan and still hold
        // that plan's tip.
        StringGrid3->defineDica(1, j, exato == texto ? QString() : exato);
        // The matrix is indexed by item and pattern, the grid by column and row: item 2 of pattern
        // 5 goes to column 3, row 5.
        for (int i = 1; i <= m; ++i)
            StringGrid3->defineCelula(i + 1, j, QString::number(sol.MatrizPadroes(i, j)));
    }
    StringGrid3->setUpdatesEnabled(true);
    auto valor = [&](QLabel* rotulo, double v) {
        rotulo->setText(TextoValorPlano(v, relaxacao));
        const QString exato = TextoExato(v);
        rotulo->setToolTip(exato == rotulo->text() ? QString() : exato);
    };
    valor(Label6, r.objetos);
    Label8->setText(QString::number(padroes));
    valor(Label10, r.perda);
    Label12->setText(TextoTempo(r.tempo));
    diagrama_->mostra(inst_, sol);

    // The heading goes to the cutting list together with the plan, so that printed pages and the
    // PDF tell by themselves which instance and method they came from.
    CabecalhoDocumento cabecalho;
    cabecalho.instancia = nomeInstancia();
    cabecalho.metodo = Texto(metodo.rotuloMenu);
    // The printed list has no panel title beside it, so an interrupted result has to be marked in
    // the method's name.
    if (r.status == StatusMetodo::Cancelado)
        cabecalho.metodo += QStringLiteral(" (interrompido: o melhor plano encontrado)");
    else if (r.status == StatusMetodo::Limite)
        cabecalho.metodo += QStringLiteral(" (limite de tempo: o melhor plano encontrado)");
    // The moment the plan was put on screen, not the moment of printing.
    cabecalho.data = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    listaCorte_->mostra(MontaListaCorte(inst_, sol), cabecalho);
}

// ---- Data grids -----------------------------------------------------------------------------

void JanelaPrincipal::PreencheGradesDados(bool identificadoresDaInstancia) {
    // While this is set, celulaEditada ignores the cell changes made here; otherwise filling the
    // grids would be taken for a series of edits by the user.
    preenchendo_ = true;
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
        // With false the rows are numbered 1 to Nb, as abreArquivo asks for a file just read; the
        // other callers show the identifiers stored in the instance. This affects the display
        // alone, the instance is not changed.
        const int id = identificadoresDaInstancia ? inst_.IdObjeto[k] : k;
        StringGrid1->defineCelula(0, k, QString::number(id));
        StringGrid1->defineCelula(1, k, QString::number(inst_.ComprimentoObjeto[k]));
        StringGrid1->defineCelula(2, k, QString::number(inst_.EstoqueObjeto[k]));
    }
    preenchendo_ = false;
    mostraGeometria();
}

void JanelaPrincipal::mostraContagens() {
    Label2->setText(QString::number(inst_.Nb));
    Label14->setText(QString::number(inst_.m));
}

void JanelaPrincipal::mostraGeometria() {
    campos_->mostra(inst_);
    // The fields need an instance to act on, and they stay locked during a run even if the data
    // are shown again meanwhile.
    campos_->habilita(!emExecucao() && inst_.Nb >= 1 && inst_.m >= 1);
}

void JanelaPrincipal::habilitaMetodos() {
    if (emExecucao()) return;  // the end of the run enables them
    for (QMenu* m : menusMetodos_ + QList<QMenu*>{Relatrios1}) m->menuAction()->setEnabled(true);
}

// Common ending of a change to the instance. Call it once the instance holds the new values and
// arquivoAtual_, origemDados_ and alterada_ are set, because the counts, fields and status bar
// shown here are read from them.
void JanelaPrincipal::dadosMudaram() {
    // The number is what exposes an outdated result: a run started at generation 4 still reports
    // 4, and terminouExecucao drops it once this has become 5.
    ++geracao_;
    // A run on the old data is worth nothing now; its end will be dropped.
    execucao_->cancela();
    // The table, the diagram, the cutting list and the comparison describe the previous data, so
    // they are emptied together.
    LimpaSolucao();
    comparacao_->limpa();
    mostraContagens();
    mostraGeometria();
    atualizaBarraEstado();
}

void JanelaPrincipal::atualizaBarraEstado() {
    QString texto;
    // An instance counts as present when it has at least one type of object and one of item;
    // saving, inserting and removing rows use the same test.
    if (inst_.Nb < 1 || inst_.m < 1) {
        texto = QStringLiteral("Sem dados: entre com dados, gere um exemplo ou leia um arquivo.");
    } else {
        // Typed, generated and imported data have no file of their own, and origemDados_ names
        // their source instead.
        QString origem = arquivoAtual_.isEmpty() ? origemDados_ : NomeDoArquivo(arquivoAtual_);
        if (alterada_) origem += QStringLiteral(" (alterado)");
        texto = QStringLiteral("%1 — %2 tipos de objetos, %3 tipos de itens")
                    .arg(origem)
                    .arg(inst_.Nb)
                    .arg(inst_.m);
        const QString geometria = ResumoGeometria(inst_);
        if (!geometria.isEmpty()) texto += QStringLiteral(" — ") + geometria;
    }
    rotuloDados_->setText(texto);
    // The label shows the bare file name, so the full path is kept for the tip.
    rotuloDados_->setToolTip(arquivoAtual_.isEmpty() ? QString()
                                                     : QDir::toNativeSeparators(arquivoAtual_));
}

void JanelaPrincipal::atualizaRecentes() {
    // The submenu is rebuilt from the preferences as a whole, which keeps the numbers in step with
    // the order after an entry is added or removed.
    recentes_->clear();
    const QStringList lista = preferencias_.recentes();
    for (int n = 0; n < lista.size(); ++n) {
        const QString caminho = lista[n];
        QString nome = NomeDoArquivo(caminho);
        nome.replace(QLatin1Char('&'), QStringLiteral("&&"));  // not a mnemonic
        // The position serves as the keyboard mnemonic: the first entry is built as "&1
        // dados.txt".
        QAction* a = recentes_->addAction(QStringLiteral("&%1  %2").arg(n + 1).arg(nome));
        a->setToolTip(QDir::toNativeSeparators(caminho));
        a->setStatusTip(QDir::toNativeSeparators(caminho));
        a->setData(caminho);
        // The path is captured by value, because this handler may rebuild the very list it came
        // from and still needs the path for its message.
        connect(a, &QAction::triggered, this, [this, caminho] {
            // Checked at the click and not when the submenu is built, since the file may disappear
            // in between; an entry found missing is taken off the list.
            if (!QFileInfo::exists(caminho)) {
                preferencias_.removeRecente(caminho);
                atualizaRecentes();
                MostraInformacao(this,
                                 QStringLiteral("O arquivo %1 não existe mais.").arg(caminho));
                return;
            }
            abreArquivo(caminho);
        });
    }
    recentes_->setEnabled(!lista.isEmpty());
}

// ---- Grid edits -----------------------------------------------------------------------------

void JanelaPrincipal::celulaEditada(GradeTexto* grade, int linhaTabela, int colunaTabela) {
    if (preenchendo_) return;
    const bool objetos = grade == StringGrid1;
    // Table positions leave out the headings: table row 0 is entry 1 of the instance, table column
    // 0 is the length and column 1 the stock or the demand.
    const int linha = linhaTabela + 1;
    // The blank row shown before there is data lies beyond the instance's count, so typing in it
    // changes nothing.
    if (linha > (objetos ? inst_.Nb : inst_.m) || colunaTabela < 0 || colunaTabela > 1) return;
    const CampoInstancia campo =
        objetos ? (colunaTabela == 0 ? CampoInstancia::ComprimentoObjeto
                                     : CampoInstancia::EstoqueObjeto)
                : (colunaTabela == 0 ? CampoInstancia::TamanhoItem : CampoInstancia::DemandaItem);
    QTableWidgetItem* item = grade->item(linhaTabela, colunaTabela);
    if (!item) return;
    // A reference into the instance: it supplies the old value for a refusal, and the assignment
    // further down changes the instance itself.
    int& guardado = Valor(inst_, campo, linha);
    const ValorDigitado digitado = ValidaValor(campo, item->text());
    // Until this method returns, correcting the cell's text does not raise cellChanged again.
    const QSignalBlocker bloqueio(grade);
    if (!digitado.valor) {
        // Refused: the cell shows the instance's value again, and the status bar says why.
        item->setText(QString::number(guardado));
        statusBar()->showMessage(digitado.motivo, 10000);
        return;
    }
    // The geometry is judged on a copy, so a refused value does not touch the instance.
    Instancia nova = inst_;
    Valor(nova, campo, linha) = *digitado.valor;
    if (const auto recusa = recusaGeometria(nova)) {
        item->setText(QString::number(guardado));
        statusBar()->showMessage(*recusa, 10000);
        return;
    }
    // The cell gets the number as the program writes it, even when the value turns out to be
    // unchanged.
    item->setText(QString::number(*digitado.valor));
    // Retyping the same value is not a change: the results on screen and the generation number
    // stay.
    if (*digitado.valor == guardado) return;
    guardado = *digitado.valor;
    alterada_ = true;
    dadosMudaram();
}

void JanelaPrincipal::insereLinha(bool objetos) {
    if (emExecucao() || inst_.Nb < 1 || inst_.m < 1) return;
    // An editor still open is stored first, since it may change the length copied below, and the
    // refill of the grids would overwrite its cell.
    confirmaEdicoes();
    GradeTexto* grade = objetos ? StringGrid1 : StringGrid4;
    const int total = objetos ? inst_.Nb : inst_.m;
    // The new row goes after the current one, or after the last when there is no current cell and
    // currentRow() is -1. With table row 1 current, atual is 2 and the new entry becomes number 3.
    const int atual = grade->currentRow() >= 0 ? std::min(grade->currentRow() + 1, total) : total;
    // The new type starts with the length of the row it follows.
    const int comprimento = objetos ? inst_.ComprimentoObjeto[atual] : inst_.TamanhoItem[atual];
    if (!aplicaMudancaDeLinhas(objetos ? InsereObjeto(inst_, atual, comprimento)
                                       : InsereItem(inst_, atual, comprimento)))
        return;
    // Table rows count from 0, so table row atual is entry atual + 1, the one just inserted. The
    // row exists only after the grids were refilled, hence the order.
    grade->setCurrentCell(atual, 0);
    statusBar()->showMessage(
        objetos ? QStringLiteral("Tipo de objeto %1 inserido, com estoque 0.").arg(atual + 1)
                : QStringLiteral("Tipo de item %1 inserido, com demanda 0.").arg(atual + 1),
        10000);
}

void JanelaPrincipal::removeLinha(bool objetos) {
    if (emExecucao() || inst_.Nb < 1 || inst_.m < 1) return;
    confirmaEdicoes();
    GradeTexto* grade = objetos ? StringGrid1 : StringGrid4;
    // Without a current cell currentRow() is -1, which gives 0 here and is answered with a request
    // to choose a row.
    const int linha = grade->currentRow() + 1;
    if (linha < 1) {
        statusBar()->showMessage(QStringLiteral("Escolha a linha a remover."), 10000);
        return;
    }
    aplicaMudancaDeLinhas(objetos ? RemoveObjeto(inst_, linha) : RemoveItem(inst_, linha));
}

// After a row was inserted or removed: the refusal in the status bar, or the grids refilled
// and the instance marked as changed. True when the change was made.
bool JanelaPrincipal::aplicaMudancaDeLinhas(const std::optional<QString>& recusa) {
    if (recusa) {
        statusBar()->showMessage(*recusa, 10000);
        return false;
    }
    // A refill is simpler than shifting rows and renumbers the items after the change; true keeps
    // showing the objects' stored identifiers.
    PreencheGradesDados(true);
    alterada_ = true;
    dadosMudaram();
    return true;
}

// Brings the instance up to date with what is still being typed. The grids' commits reach
// celulaEditada before these calls return, so commands that read or replace the instance call this
// first and then look at it.
void JanelaPrincipal::confirmaEdicoes() {
    StringGrid1->confirmaEdicao();
    StringGrid4->confirmaEdicao();
    campos_->confirma();
}

// A shop-floor field changed: `nova` is the instance with the new value.
void JanelaPrincipal::geometriaEditada(const Instancia& nova) {
    if (preenchendo_) return;
    if (const auto recusa = recusaGeometria(nova)) {
        // The field already displays the refused value, so the fields are set back from the
        // untouched instance.
        campos_->mostra(inst_);
        statusBar()->showMessage(*recusa, 10000);
        return;
    }
    // Stops signals that bring no new value, so that showing the instance's own figures in the
    // fields does not mark it as changed or discard the results.
    if (nova.Kerf == inst_.Kerf && nova.Refilo == inst_.Refilo &&
        nova.SobraMinima == inst_.SobraMinima && nova.Unidade == inst_.Unidade)
        return;
    // Only the four shop-floor fields are taken over from the copy; lengths, stocks and demands
    // are not edited on this path.
    inst_.Kerf = nova.Kerf;
    inst_.Refilo = nova.Refilo;
    inst_.SobraMinima = nova.SobraMinima;
    inst_.Unidade = nova.Unidade;
    alterada_ = true;
    dadosMudaram();
}

std::optional<QString> JanelaPrincipal::recusaGeometria(const Instancia& nova) const {
    // An instance the check already refuses is not made worse by one edit: that edit may be
    // the way out (a smaller trim, a longer bar). The run names what is still wrong.
    if (VerificaGeometria(inst_)) return std::nullopt;
    // Reached only when the current instance passes the check, so an error found here was brought
    // in by the edit itself.
    if (const auto erro = VerificaGeometria(nova)) return MotivoRecusa(*erro);
    return std::nullopt;
}

// ---- Handlers -------------------------------------------------------------------------------

void JanelaPrincipal::EntrarcomDados1Click() {
    ExecutaComando(this, [this] {
        confirmaEdicoes();
        // The dialog's return code is not consulted; comparing the instance before and after
        // decides whether the data changed. Confirming identical data therefore keeps the file
        // name and the generation number.
        const Instancia antes = inst_;
        form2_->defineModoEntrada(ModoEntradaManual);
        form2_->exec();
        mostraContagens();
        // The grids are refreshed once the grid dialog has ever been prepared for an entry.
        const GradeTexto* objetos = form3_->gradeObjetos();
        if (objetos->linhas() > 1 && !objetos->celula(0, 1).isEmpty()) PreencheGradesDados(true);
        if (!MesmaInstancia(antes, inst_)) {
            arquivoAtual_.clear();
            origemDados_ = QStringLiteral("Dados digitados");
            alterada_ = false;
            dadosMudaram();
        }
        // Runs even when nothing was entered. That is harmless for the menus, because the run
        // commands check the data again before they start.
        habilitaMetodos();
    });
}

void JanelaPrincipal::GerarDados1Click() {
    ExecutaComando(this, [this] {
        confirmaEdicoes();
        form2_->defineModoEntrada(ModoEntradaGerador);
        // Cancelled anywhere (counts, class): nothing changed, nothing to ask.
        if (form2_->exec() != QDialog::Accepted) return;
        PreencheGradesDados(true);
        // The old file name has to go before dadosMudaram refreshes the status bar, which prefers
        // a file name to the text of origemDados_.
        arquivoAtual_.clear();
        origemDados_ = QStringLiteral("Dados gerados");
        alterada_ = false;
        dadosMudaram();
        habilitaMetodos();
        // Any other answer keeps the generated data in use, without a file.
        if (Confirma(this, QStringLiteral("Deseja salvar os dados gerados em arquivo?")) !=
            Resposta::Sim)
            return;
        salvaDados();
    });
}

void JanelaPrincipal::LerArqClick() {
    const QString caminho = escolheArquivo(OpenDialog1, preferencias_.pastaDados(), QString());
    if (!caminho.isEmpty()) abreArquivo(caminho);
}

// Shared by the open dialog, the recent files and a dropped file. A file that was read but
// rejected shows its message and leaves the grids, the file name and the recent list as they were.
void JanelaPrincipal::abreArquivo(const QString& caminho) {
    ExecutaComando(this, [this, caminho] {
        // A file that cannot be read raises here, before anything on screen changes.
        if (auto rejeicao = CarregaArquivo(caminho.toStdString(), inst_)) {
            MostraInformacao(this, QString::fromStdString(*rejeicao));
        } else {
            // Stored as an absolute path, so the recent list stays valid if the working directory
            // changes.
            arquivoAtual_ = QFileInfo(caminho).absoluteFilePath();
            alterada_ = false;
            PreencheGradesDados(false);
            dadosMudaram();
            preferencias_.acrescentaRecente(arquivoAtual_);
            preferencias_.definePastaDados(QFileInfo(arquivoAtual_).absolutePath());
            atualizaRecentes();
        }
        habilitaMetodos();
    });
}

void JanelaPrincipal::SalvarDadosClick() {
    ExecutaComando(this, [this] {
        confirmaEdicoes();
        if (inst_.Nb < 1 || inst_.m < 1) {
            MostraInformacao(this, QStringLiteral("Não há dados para salvar."));
            return;
        }
        salvaDados();
    });
}

void JanelaPrincipal::ImportarCsvClick() {
    ExecutaComando(this, [this] {
        confirmaEdicoes();
        // One dialog serves both files, so its title is what tells the user which of them is being
        // asked for.
        dialogoCsv_->setWindowTitle(QStringLiteral("Importar CSV: itens (comprimento;demanda)"));
        const QString itens = escolheArquivo(dialogoCsv_, preferencias_.pastaDados(), QString());
        if (itens.isEmpty()) return;
        // Read and checked before anything else is asked: a bad file changes nothing.
        const std::vector<LinhaCsv> linhasItens = LeArquivoCsv(itens.toStdString());
        const bool temInstancia = inst_.Nb >= 1 && inst_.m >= 1;
        // Without a current instance there are no bars to keep, so the question is skipped and the
        // second file is required.
        bool comBarras = true;
        if (temInstancia) {
            const QString geometria = ResumoGeometria(inst_);
            const Resposta r = Confirma(
                this, QStringLiteral("Importar também as barras (comprimento;estoque) de outro "
                                     "arquivo CSV?\n\nCom \"Não\", os %1 tipos de barras atuais "
                                     "ficam%2 e só os itens são trocados.")
                          .arg(inst_.Nb)
                          .arg(geometria.isEmpty() ? QString()
                                                   : QStringLiteral(" (%1)").arg(geometria)));
            // Cancel gives up the import as a whole, while "Não" goes on with the items and the
            // current bars.
            if (r == Resposta::Cancelar) return;
            comBarras = r == Resposta::Sim;
        }
        // No value means that the current bars are kept; lines read from a file replace them.
        std::optional<std::vector<LinhaCsv>> linhasBarras;
        QString barras;
        if (comBarras) {
            dialogoCsv_->setWindowTitle(
                QStringLiteral("Importar CSV: barras em estoque (comprimento;estoque)"));
            // The second dialog opens in the folder of the items' file, not in the stored data
            // folder.
            barras = escolheArquivo(dialogoCsv_, QFileInfo(itens).absolutePath(), QString());
            // Giving up the second file abandons the import, items included; nothing was stored up
            // to here, so the old data remain.
            if (barras.isEmpty()) {
                if (!temInstancia)
                    MostraInformacao(this, QStringLiteral("Não há barras atuais para manter: "
                                                          "importe também o CSV das barras "
                                                          "(comprimento;estoque)."));
                return;
            }
            linhasBarras = LeArquivoCsv(barras.toStdString());
        }
        // New bars make a new instance from nothing, as `corte importar` does; kept bars keep
        // the instance's saw, trims and minimum offcut.
        Instancia nova = ImportaCsv(linhasItens, linhasBarras, linhasBarras ? Instancia{} : inst_);
        // The instance is replaced in one step after the import has returned, so an error raised
        // while reading or combining the files leaves the data as they were.
        inst_ = std::move(nova);
        preferencias_.definePastaDados(QFileInfo(itens).absolutePath());
        arquivoAtual_.clear();
        // The status bar shows the sources in place of a file name, for example "Importado de
        // itens.csv e barras.csv". With the file name empty, saving will not propose to write over
        // either of them.
        origemDados_ = QStringLiteral("Importado de %1").arg(NomeDoArquivo(itens));
        if (!barras.isEmpty()) origemDados_ += QStringLiteral(" e %1").arg(NomeDoArquivo(barras));
        alterada_ = false;
        PreencheGradesDados(true);
        dadosMudaram();
        habilitaMetodos();
        statusBar()->showMessage(
            linhasBarras ? QStringLiteral("%1 tipos de itens e %2 tipos de barras importados.")
                               .arg(inst_.m)
                               .arg(inst_.Nb)
                         : QStringLiteral("%1 tipos de itens importados; as barras foram mantidas.")
                               .arg(inst_.m),
            10000);
    });
}

// Asks for a file and writes the instance there; true when written. Raises on a write error.
bool JanelaPrincipal::salvaDados() {
    // Proposes the current file; after typed, generated or imported data there is none, and the
    // name field starts empty.
    const QString caminho = escolheArquivo(SaveDialog1, preferencias_.pastaDados(), arquivoAtual_);
    if (caminho.isEmpty()) return false;
    // An error raised here skips the lines below, so the window does not claim a file that was not
    // written and the change mark remains.
    GravarArquivo(inst_, caminho.toStdString());
    arquivoAtual_ = QFileInfo(caminho).absoluteFilePath();
    alterada_ = false;
    preferencias_.acrescentaRecente(arquivoAtual_);
    preferencias_.definePastaDados(QFileInfo(arquivoAtual_).absolutePath());
    atualizaRecentes();
    atualizaBarraEstado();
    statusBar()->showMessage(
        QStringLiteral("Dados gravados em %1.").arg(QDir::toNativeSeparators(arquivoAtual_)),
        10000);
    return true;
}

QString JanelaPrincipal::escolheArquivo(QFileDialog* dialogo, const QString& pasta,
                                        const QString& proposto) {
    // A remembered folder that no longer exists is ignored, and the dialog stays in the folder it
    // had.
    if (!pasta.isEmpty() && QFileInfo(pasta).isDir()) dialogo->setDirectory(pasta);
    // Only what the caller proposes is offered; a name left from an earlier use is not.
    dialogo->selectFile(proposto.isEmpty() ? QString() : NomeDoArquivo(proposto));
    if (dialogo->exec() != QDialog::Accepted) return QString();
    // An empty selection gives an empty string, which the callers treat like a cancelled dialog.
    return dialogo->selectedFiles().value(0);
}

// ---- Cutting list ----------------------------------------------------------------------------

QString JanelaPrincipal::nomeInstancia() const {
    if (arquivoAtual_.isEmpty()) return QStringLiteral("sem nome");
    // The mark tells the reader of a printed list that its figures may differ from the file it
    // names.
    return NomeDoArquivo(arquivoAtual_) + (alterada_ ? QStringLiteral(" (alterado)") : QString());
}

void JanelaPrincipal::imprimeLista() {
    if (listaCorte_->vazia()) return;
    // Copies: the preview repaints whenever asked, even after another plan reached the tab.
    const CabecalhoDocumento cabecalho = listaCorte_->cabecalho();
    const ListaCorte lista = listaCorte_->lista();
    const PinturaDiagrama pintura = diagrama_->pintura();
    const char separador = SeparadorDecimal();
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(QStringLiteral("Lista de corte — %1").arg(cabecalho.instancia));
    QPrintPreviewDialog previa(&impressora, this);
    previa.setObjectName(QStringLiteral("PreviaImpressao"));
    previa.setWindowTitle(QStringLiteral("Imprimir lista de corte"));
    previa.resize(size() * 0.85);  // pages readable without resizing first
    // The handler below captures these locals by reference. That holds because the preview is
    // itself a local and exec() does not return until it is closed.
    bool falhou = false;
    connect(&previa, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* p) {
        // The preview may ask for the pages several times. A failure is only noted here and
        // reported once after closing, so no message box opens in the middle of a repaint.
        if (!ImprimeDocumento(*p, cabecalho, lista, pintura, separador)) falhou = true;
    });
    previa.exec();
    if (falhou) MostraErro(this, QStringLiteral("Não foi possível imprimir a lista de corte."));
}

QString JanelaPrincipal::escolheArquivoLista(QFileDialog* dialogo, const QString& sufixo) {
    // Until a list has been saved, the data folder serves as the starting point.
    const QString pasta =
        preferencias_.pastaLista().isEmpty() ? preferencias_.pastaDados() : preferencias_.pastaLista();
    // Only the last extension is dropped: "corte.v2.txt" proposes "corte.v2-lista.pdf", beside the
    // instance's name and not over its file.
    const QString base = arquivoAtual_.isEmpty()
                             ? QStringLiteral("lista-de-corte")
                             : QFileInfo(arquivoAtual_).completeBaseName() + QStringLiteral("-lista");
    const QString caminho = escolheArquivo(dialogo, pasta, base + QLatin1Char('.') + sufixo);
    if (!caminho.isEmpty()) preferencias_.definePastaLista(QFileInfo(caminho).absolutePath());
    return caminho;
}

void JanelaPrincipal::gravaLista(const QString& caminho, const std::string& conteudo) {
    // The message follows the write, so an error raised there reaches the callers' ExecutaComando
    // without a word of success being shown.
    GravaArquivoSeguro(caminho.toStdString(), conteudo);
    statusBar()->showMessage(
        QStringLiteral("Lista de corte gravada em %1.").arg(QDir::toNativeSeparators(caminho)),
        10000);
}

void JanelaPrincipal::salvaListaPdf() {
    ExecutaComando(this, [this] {
        if (listaCorte_->vazia()) return;
        const QString caminho = escolheArquivoLista(dialogoPdf_, QStringLiteral("pdf"));
        if (caminho.isEmpty()) return;
        const QByteArray pdf = PdfDocumento(listaCorte_->cabecalho(), listaCorte_->lista(),
                                            diagrama_->pintura(), SeparadorDecimal());
        // An empty result means that the drawing failed. Raising the error now keeps a file
        // already present at that path from being replaced by an empty one.
        if (pdf.isEmpty())
            throw ErroEntrada("Não foi possível desenhar o PDF \"" + caminho.toStdString() + "\".");
        // The length is given explicitly because PDF data may contain zero bytes.
        gravaLista(caminho, std::string(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    });
}

void JanelaPrincipal::salvaListaCsv() {
    ExecutaComando(this, [this] {
        if (listaCorte_->vazia()) return;
        const QString caminho = escolheArquivoLista(dialogoListaCsv_, QStringLiteral("csv"));
        if (caminho.isEmpty()) return;
        gravaLista(caminho, CsvListaCorte(listaCorte_->lista()));
    });
}

// ---- Runs -----------------------------------------------------------------------------------

bool JanelaPrincipal::emExecucao() const {
    return execucao_->ativa();
}

void JanelaPrincipal::executaMetodo(const DescricaoMetodo& metodo) {
    if (emExecucao()) return;
    confirmaEdicoes();
    // An enabled menu says nothing about the values, so they are checked at each start, after the
    // open editors were stored.
    if (auto erro = ErroDosDados(inst_)) {
        MostraErro(this, QString::fromStdString(*erro));
        return;
    }
    limiteTempo_->interpretText();  // a value still being typed counts
    const int limite = limiteTempo_->value();
    comecaExecucao(Texto(metodo.rotuloMenu), false);
    // comecaExecucao resets the limit and hides the search label, so a searching method sets both
    // up afterwards; the others keep a limit of 0 and show elapsed time alone.
    if (metodo.usaLimiteDeTempo) {
        limiteExecucao_ = limite;
        rotuloBusca_->setText(QStringLiteral("Preparando a busca…"));
        rotuloBusca_->show();
        separadorBusca_->show();
        atualizaRelogio();
    }
    // The run works on a copy of the instance. The generation number travels with it and comes
    // back at the end, where it is compared with the current one.
    execucao_->iniciaMetodo(metodo, inst_, geracao_, limite);
}

void JanelaPrincipal::ResolvetodaseGerarelatrio1Click() {
    if (emExecucao()) return;
    confirmaEdicoes();
    if (auto erro = ErroDosDados(inst_)) {
        MostraErro(this, QString::fromStdString(*erro));
        return;
    }
    // Its own dialog, in the reports' folder: the open instance file is never proposed.
    const QString pasta = preferencias_.pastaRelatorio().isEmpty() ? preferencias_.pastaDados()
                                                                   : preferencias_.pastaRelatorio();
    // Asked before comecaExecucao, so cancelling the dialog leaves the window unlocked and the
    // previous comparison in place.
    const QString caminho = escolheArquivo(SaveDialog2, pasta, QString());
    if (caminho.isEmpty()) return;
    preferencias_.definePastaRelatorio(QFileInfo(caminho).absolutePath());
    comecaExecucao(QStringLiteral("Relatório"), true);
    // Prepares the comparison for the methods to come; their figures then arrive one at a time
    // through progressoRelatorio.
    comparacao_->iniciaRelatorio(MetodosDoRelatorio());
    AbasSolucao->setCurrentWidget(comparacao_);
    execucao_->iniciaRelatorio(inst_, caminho, geracao_);
}

// Common opening of both kinds of run: it resets what the previous run left in the strip and locks
// data entry. The caller starts the worker afterwards.
void JanelaPrincipal::comecaExecucao(const QString& descricao, bool relatorio) {
    descricaoExecucao_ = descricao;
    limiteExecucao_ = 0;
    rotuloBusca_->clear();
    rotuloBusca_->hide();
    separadorBusca_->hide();
    barraProgresso_->setVisible(relatorio);
    // Gives the bar its total before the first progress signal, so it can show 0 methods done from
    // the beginning.
    barraProgresso_->setRange(0, static_cast<int>(MetodosDoRelatorio().size()));
    barraProgresso_->setValue(0);
    metodosConcluidos_.clear();
    barraProgresso_->setToolTip(QString());
    // A previous cancelled run left the button disabled. Its state is also read by
    // atualizaRelogio, which would otherwise report the new run as being interrupted.
    botaoCancelar_->setEnabled(true);
    faixaExecucao_->show();
    habilitaEntrada(false);
    relogioTela_->start();
    atualizaRelogio();
}

// Switches the commands, grids and fields that change the data or start a run. A dropped file and
// the row commands test emExecucao on their own as well.
void JanelaPrincipal::habilitaEntrada(bool habilitada) {
    for (QAction* a : acoesEntrada_) a->setEnabled(habilitada);
    for (QAction* a : acoesGrades_) a->setEnabled(habilitada);
    // The loop above also enabled the recent files' submenu; rebuilding it disables it again when
    // the list is empty.
    if (habilitada) atualizaRecentes();
    for (QMenu* m : menusMetodos_ + QList<QMenu*>{Relatrios1})
        m->menuAction()->setEnabled(habilitada);
    limiteTempo_->setEnabled(habilitada);
    for (GradeTexto* g : {StringGrid1, StringGrid4}) {
        // Stored and closed before the edit triggers are removed, so no editor stays open over a
        // locked grid.
        if (!habilitada) g->confirmaEdicao();
        // Only the objects' grid gets back the editor that opens at once; the items' grid returns
        // to a double click or a key.
        g->permiteEdicao(habilitada, habilitada && g == StringGrid1);
    }
    campos_->habilita(habilitada && inst_.Nb >= 1 && inst_.m >= 1);
}

void JanelaPrincipal::atualizaRelogio() {
    // Whole seconds, rounded down: 1999 ms show as 1 s. With a limit of 120 s, a run at 65 s reads
    // "1 min 5 s de 2 min".
    QString tempo = TextoDuracao(execucao_->decorridoMs() / 1000);
    if (limiteExecucao_ > 0) tempo += QStringLiteral(" de ") + TextoDuracao(limiteExecucao_);
    rotuloExecucao_->setText(
        botaoCancelar_->isEnabled()
            ? QStringLiteral("Executando: %1 — %2").arg(descricaoExecucao_, tempo)
            : QStringLiteral("Interrompendo: %1 — %2").arg(descricaoExecucao_, tempo));
}

// The bar counts the report's methods done; its tip names them, in the order they ended,
// and the ones still running or waiting, in the report's order. The comparison fills in as
// they end.
void JanelaPrincipal::progressoRelatorio(int feitos, int total, const ResumoMetodo& resumo) {
    barraProgresso_->setRange(0, total);
    barraProgresso_->setValue(feitos);
    comparacao_->acrescenta(resumo);
    // Signals come in the order in which the methods end, and the tip keeps that order.
    metodosConcluidos_ << Texto(resumo.metodo->rotuloMenu);
    QStringList faltam;
    for (const DescricaoMetodo* d : MetodosDoRelatorio()) {
        const QString nome = Texto(d->rotuloMenu);
        // Methods are matched by their menu label, so the labels of the report's methods must
        // differ from one another.
        if (!metodosConcluidos_.contains(nome)) faltam << nome;
    }
    QString dica = QStringLiteral("Concluídos: ") + metodosConcluidos_.join(QStringLiteral("; "));
    if (!faltam.isEmpty()) dica += QStringLiteral("\nEm curso ou por começar: ") + faltam.join(QStringLiteral("; "));
    barraProgresso_->setToolTip(dica);
}

void JanelaPrincipal::progressoBusca(const ProgressoMetodo& figuras) {
    QStringList partes;
    // A plan gives its loss as the first part; a bound without a plan says that there is none yet.
    // When both figures are present the two parts are joined on one line.
    if (figuras.melhorPerda)
        partes << QStringLiteral("Melhor perda: ") + TextoValorPlano(*figuras.melhorPerda, false);
    else if (figuras.limiteInferior)
        partes << QStringLiteral("Nenhum plano ainda");
    if (figuras.limiteInferior)
        partes << QStringLiteral("Limite inferior: ") + TextoValorPlano(LimiteInferiorInteiro(*figuras.limiteInferior), false);
    // No figures (lengths the solver sees transformed by the saw): only that it searches.
    rotuloBusca_->setText(partes.isEmpty() ? QStringLiteral("Buscando o plano ótimo…")
                                           : partes.join(QStringLiteral(" · ")));
}

void JanelaPrincipal::CancelarClick() {
    if (!emExecucao()) return;
    // This is only a request: the strip stays visible and data entry stays locked until the end
    // arrives in terminouExecucao.
    execucao_->cancela();
    // Prevents a second request and turns the text refreshed next into "Interrompendo".
    botaoCancelar_->setEnabled(false);
    atualizaRelogio();
}

void JanelaPrincipal::terminouExecucao(const FimExecucao& fim) {
    relogioTela_->stop();
    faixaExecucao_->hide();
    // Done before the branches, so the window is usable again whatever the outcome, including a
    // result that is dropped.
    habilitaEntrada(true);
    // A report that stopped early leaves methods without figures, and the comparison is told that
    // no more will come.
    if (fim.tipo == FimExecucao::Tipo::Relatorio && (fim.cancelado || !fim.erro.isEmpty()))
        comparacao_->interrompe();
    // Tested first because dadosMudaram cancels the run as well: such an end must be reported as
    // outdated data, not as an ordinary interruption or an error.
    if (fim.geracao != geracao_) {
        statusBar()->showMessage(
            QStringLiteral("Resultado descartado: os dados mudaram durante a execução."), 10000);
    } else if (!fim.erro.isEmpty()) {
        MostraErro(this, fim.erro);
    } else if (fim.tipo == FimExecucao::Tipo::Metodo) {
        mostraResultado(*fim.metodo, fim.resultado, fim.cancelado);
    } else {
        mostraRelatorio(fim);
    }
    // Emitted last, when the outcome has already been handled.
    emit execucaoTerminada();
}

void JanelaPrincipal::mostraResultado(const DescricaoMetodo& metodo, const ResultadoMetodo& r,
                                      bool cancelado) {
    // Either the Cancel flag or the method's own status makes the result an interrupted one. In
    // the wording a reached time limit wins over the flag.
    const bool interrompido =
        cancelado || r.status == StatusMetodo::Cancelado || r.status == StatusMetodo::Limite;
    const QString aviso = r.status == StatusMetodo::Limite
                              ? QStringLiteral("Limite de tempo atingido")
                              : QStringLiteral("Interrompido");
    if (r.temPlano) {
        MostraSolucao(metodo, r);
        // The comparison does not show this plan, so the table comes to the front in its place. If
        // another tab is open, the user stays there.
        if (AbasSolucao->currentWidget() == comparacao_) AbasSolucao->setCurrentIndex(0);
        GroupBox2->setTitle(Texto(metodo.tituloPainel) +
                            (interrompido ? QStringLiteral(" ") + aviso : QString()));
        // Must follow MostraSolucao, which hides these rows at its start.
        mostraSituacao(metodo, r);
        if (interrompido)
            statusBar()->showMessage(
                aviso + QStringLiteral(": o melhor plano encontrado é mostrado."), 10000);
        return;
    }
    // Stopped without a plan: the panel is emptied so that an older plan is not mistaken for this
    // run's result, and then only the title, the time and the situation are filled in.
    if (interrompido) {
        LimpaSolucao();
        GroupBox2->setTitle(Texto(metodo.tituloPainel) + QStringLiteral(" ") + aviso);
        Label12->setText(TextoTempo(r.tempo));
        mostraSituacao(metodo, r);
        statusBar()->showMessage(aviso + QStringLiteral(": nenhum plano."), 10000);
        return;
    }
    if (metodo.usaLimiteDeTempo) {
        // Behind the message: whether "no plan" was proven or only not found.
        LimpaSolucao();
        GroupBox2->setTitle(Texto(metodo.tituloPainel));
        Label12->setText(TextoTempo(r.tempo));
        mostraSituacao(metodo, r);
    }
    // Reached when the run finished without a plan and was not interrupted, so the method's own
    // message about infeasibility applies.
    MostraMensagem(this, Texto(metodo.mensagemInfactivel));
}

void JanelaPrincipal::mostraSituacao(const DescricaoMetodo& metodo, const ResultadoMetodo& r) {
    // For a method that does not search under a limit the rows stay hidden.
    if (!metodo.usaLimiteDeTempo) return;
    situacao_->setText(QString::fromStdString(DescricaoSituacao(metodo, r)));
    rotuloSituacao_->show();
    situacao_->show();
    // The situation can be known without a bound; then the bound's row remains hidden.
    if (!r.limiteInferior) return;
    limiteInferior_->setText(
        QString::fromStdString(TextoLimiteInferior(r, SeparadorDecimal())));
    rotuloLimiteInferior_->show();
    limiteInferior_->show();
}

void JanelaPrincipal::mostraRelatorio(const FimExecucao& fim) {
    // The comparison was already told in terminouExecucao, so the status bar message is enough.
    if (fim.cancelado) {
        statusBar()->showMessage(QStringLiteral("Interrompido: o relatório não foi gravado."),
                                 10000);
        return;
    }
    // Replaces the rows gathered during the run, which came in order of completion, with the final
    // figures in the report's order.
    comparacao_->mostra(fim.resumos);
    AbasSolucao->setCurrentWidget(comparacao_);
    MostraMensagem(this,
                   QString::fromStdString(MensagemRelatorioCriado(fim.caminho.toStdString())));
}

// ---- Closing, drops ---------------------------------------------------------------------------

void JanelaPrincipal::encerraComConfirmacao() {
    const QString pergunta =
        emExecucao() ? kPerguntaExecucao : QStringLiteral("Deseja realmente encerrar o progama?");
    if (Confirma(this, pergunta) != Resposta::Sim) return;
    // Tells closeEvent that the question was already answered, so the user is not asked twice.
    encerramentoConfirmado_ = true;
    close();
}

void JanelaPrincipal::closeEvent(QCloseEvent* evento) {
    // Reads and clears the mark in one step, so an answer given for one closing cannot count for a
    // later one.
    const bool confirmado = std::exchange(encerramentoConfirmado_, false);
    // Without a run, closing by the title bar asks nothing; the plain question belongs to the exit
    // commands.
    if (emExecucao() && !confirmado && Confirma(this, kPerguntaExecucao) != Resposta::Sim) {
        evento->ignore();
        return;
    }
    // Tested again because the run may have ended while the question was on screen, in which case
    // its normal end has already restored the window.
    if (emExecucao()) {
        execucao_->interrompeEAguarda();
        // The end of an interrupted run is not delivered, so terminouExecucao will not do this
        // cleanup; it is repeated here in case the window is shown again.
        relogioTela_->stop();
        faixaExecucao_->hide();
        habilitaEntrada(true);
    }
    // Placed after the refusal above, so a closing that the user takes back does not store the
    // geometry.
    preferencias_.defineGeometria(saveGeometry());
    evento->accept();
}

void JanelaPrincipal::dragEnterEvent(QDragEnterEvent* evento) {
    const QList<QUrl> urls = evento->mimeData()->urls();
    // Anything other than a single local file is left unaccepted, and so is a file dragged in
    // during a run.
    if (!emExecucao() && urls.size() == 1 && urls.first().isLocalFile())
        evento->acceptProposedAction();
}

void JanelaPrincipal::dropEvent(QDropEvent* evento) {
    const QList<QUrl> urls = evento->mimeData()->urls();
    // The test is repeated at the drop, because a run may have started or ended since the drag
    // entered the window.
    if (emExecucao() || urls.size() != 1 || !urls.first().isLocalFile()) return;
    evento->acceptProposedAction();
    const QString caminho = urls.first().toLocalFile();
    // Loaded after the drop has returned: a message box must not run inside the drag.
    QTimer::singleShot(0, this, [this, caminho] { abreArquivo(caminho); });
}

void JanelaPrincipal::Sair2Click() {
    encerraComConfirmacao();
}
void JanelaPrincipal::Button3Click() {
    encerraComConfirmacao();
}

// exec() keeps the main window waiting until the dialog, received through usa, is closed; the next
// two handlers work the same way.
void JanelaPrincipal::Contedo1Click() {
    form5_->exec();
}
void JanelaPrincipal::Sobre2Click() {
    form7_->exec();
}
void JanelaPrincipal::N2Click() {
    form6_->exec();
}

}  // namespace tirvano
