// The main window driven as a user drives it: file load, method runs, the solution panel,
// the report, the exit question and the errors of a bad file.

#include <QAction>
#include <QFile>
#include <QMimeData>
#include <QProgressBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <cmath>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "Auxiliar.h"
#include "janela/DiagramaCorte.h"
#include "metodos/Executor.h"
#include "io/Formato.h"
#include "janela/GradeTexto.h"
#include "janela/JanelaPrincipal.h"
#include "janela/Programa.h"
#include "io/ArquivoInstancia.h"
#include "estudo/Gerador.h"
#include "janela/NumerosTela.h"
#include "janela/TabelaComparacao.h"

using namespace tirvano;
using teste::CaixaVista;

namespace {

// Drives the application's main window through its menus, buttons, grids and dialogs and compares
// what the screen shows with the instance in memory, with files on disk or with a method run
// directly. A typical test loads a small text file, triggers a method's menu item, waits for the
// worker to finish and reads the solution grid, labels and bar diagram. Dialogs and message boxes
// are modal, so their answers are arranged before the action that opens them. The program is
// opened afresh for each test, while one temporary folder is shared by them all. Tests of progress
// and cancellation need instances slow enough to be still running when the check is made.
const QString kEntrada = QStringLiteral(TIRVANO_EXEMPLOS "/Entrada.txt");
// Shared by the two answers in fecharDuranteExecucao. Leaving while idle asks a different
// question, which sairPergunta checks.
const QString kPerguntaExecucao =
    QStringLiteral("Há uma execução em andamento. Deseja interrompê-la e encerrar o programa?");

}  // namespace

// Qt Test calls the private slots in order, with init before and cleanup after each one and each
// of its data rows; a slot ending in _data supplies the rows for the slot of the same name. The
// members above the slots are plain helpers and are not run as tests. Since the program is rebuilt
// every time, no test may count on data another one loaded.
class TesteJanelaPrincipal : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramaTirvano> programa;
    // Opened and closed together with the program: init hands both to AbrePrograma and cleanup
    // hands both to FechaPrograma.
    std::unique_ptr<teste::Vigia> vigia;
    // Lives as long as the test object, so files written by one test are still there in the next.
    // Tests that write the same name, such as pouco.txt, simply replace it, and a test about files
    // not being created has to compare listings instead of expecting an empty folder.
    QTemporaryDir pasta;

    // Read through the program at each call and not kept, because arquivosRecentes replaces the
    // program halfway through and a stored pointer would then dangle.
    JanelaPrincipal* janela() { return programa->principal; }
    template <typename T>
    T* peca(const char* nome) {
        // The search starts at the central widget, so anything outside it, such as the status
        // bar's labels or the actions, has to be looked up from the window itself. A missing name
        // or a wrong type ends the whole run at once, which is clearer than a null pointer used
        // later.
        T* w = janela()->centralWidget()->findChild<T*>(QString::fromLatin1(nome));
        if (!w) qFatal("sem o componente %s", nome);
        return w;
    }
    QString rotulo(const char* nome) { return peca<QLabel>(nome)->text(); }
    GradeTexto* grade(const char* nome) { return peca<GradeTexto>(nome); }
    // Searches the whole window, unlike peca, since the actions do not belong to the central
    // widget. As there, a wrong name is fatal.
    QAction* acao(const char* nome) {
        auto* a = janela()->findChild<QAction*>(QString::fromLatin1(nome));
        if (!a) qFatal("sem a ação %s", nome);
        return a;
    }
    // Returns null for an unknown name, without the fatal message of peca and acao. The popup
    // menus carry no enabled state of interest here; the tests read that from menuAction(), the
    // entry shown in the menu bar.
    QMenu* menu(const char* nome) { return janela()->menuBar()->findChild<QMenu*>(QString::fromLatin1(nome)); }

    // Opening for writing empties an existing file first. The file is closed, and so flushed, when
    // f goes out of scope on return, so the caller can load the path straight away.
    QString escreve(const char* nome, const QByteArray& conteudo) {
        const QString caminho = pasta.filePath(QString::fromLatin1(nome));
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly)) qFatal("não gravou %s", nome);
        f.write(conteudo);
        return caminho;
    }

    // "Ler de Arquivo" answered with `caminho`.
    void carrega(const QString& caminho) {
        // The answer has to be arranged first: trigger() runs the handler synchronously and does
        // not return until the modal dialog has been dealt with.
        teste::RespondeArquivo(caminho);
        acao("LerArq")->trigger();
    }

    // The table holds string views, which carry a length and promise no terminating zero, so the
    // name is copied into a QByteArray, which adds one. The temporary lives until the end of the
    // full expression, long enough for the lookup in acao.
    QAction* acaoMetodo(const DescricaoMetodo& metodo) {
        return acao(QByteArray(metodo.itemMenu.data(), static_cast<qsizetype>(metodo.itemMenu.size())).constData());
    }

    // Runs in the worker end on the GUI thread, message boxes included.
    void esperaFim() { QTRY_VERIFY_WITH_TIMEOUT(!janela()->emExecucao(), 120000); }

    // Runs a method from its menu item to its end; returns the message box it showed, if any.
    CaixaVista executa(const DescricaoMetodo& metodo, bool esperaCaixa) {
        // Filled through a pointer while the box is on screen, so it must stay alive until
        // esperaFim returns. The answer is arranged before the trigger because the box may open as
        // soon as events are processed.
        CaixaVista caixa;
        if (esperaCaixa) teste::RespondeCaixa(&caixa, QStringLiteral("OK"));
        acaoMetodo(metodo)->trigger();
        esperaFim();
        return caixa;
    }

    // A generated instance whose report runs for tens of seconds, loaded from a file.
    void carregaInstanciaGrande() {
        // Reports and heavy methods on this instance are still running when a test clicks Cancel
        // or tries to close. The object count is checked at the end so that a failed load does not
        // turn up later as a puzzling run on empty data.
        const QString caminho = pasta.filePath(QStringLiteral("grande.txt"));
        GravarArquivo(InstanciaGerada(2, 300, 300, 7), caminho.toStdString());
        carrega(caminho);
        QCOMPARE(rotulo("Label2"), QStringLiteral("300"));
    }

    // Small, but the exact method cannot prove its optimum in minutes.
    void carregaInstanciaDificil() {
        // Used where the search must still be open after a second, or until Cancel is clicked. Few
        // object types keep the file small; the difficulty lies in proving the optimum, not in
        // reading the data.
        const QString caminho = pasta.filePath(QStringLiteral("dificil.txt"));
        GravarArquivo(InstanciaGerada(2, 5, 20, 7), caminho.toStdString());
        carrega(caminho);
    }

    // Hidden is reported as empty text, so a test can compare one string instead of checking
    // visibility and content apart. In Qt a widget counts as visible only if its ancestors are
    // too, so this also reads empty while another tab covers the panel.
    QString situacao() {
        return peca<QLabel>("Situacao")->isVisible() ? rotulo("Situacao") : QString();
    }
    // Same convention as situacao: an empty string means that the line is not being shown,
    // whatever text the label still holds.
    QString limiteInferior() {
        return peca<QLabel>("LimiteInferior")->isVisible() ? rotulo("LimiteInferior") : QString();
    }

    // True only if the reading action, the typing action, two method menus, the time limit and the
    // items grid all accept input. Its negation therefore proves that at least one of them is
    // locked, not that all are; the positive form is the strong check, used after a run to see
    // that everything came back.
    bool entradaHabilitada() {
        return acao("LerArq")->isEnabled() && acao("EntrarcomDados1")->isEnabled() &&
               menu("FFD")->menuAction()->isEnabled() &&
               menu("MetodosExatos")->menuAction()->isEnabled() &&
               peca<QSpinBox>("LimiteTempo")->isEnabled() &&
               grade("StringGrid4")->editTriggers() != QAbstractItemView::NoEditTriggers;
    }
    // The status bar holds one temporary message at a time, so this must be read before another
    // action replaces it.
    QString mensagemEstado() { return janela()->statusBar()->currentMessage(); }
    // The label with the file's name, its counts and the "(alterado)" mark; it is outside the
    // central widget's lookup, hence the search from the window.
    QString rotuloDados() { return janela()->findChild<QLabel*>(QStringLiteral("RotuloDados"))->text(); }

    // Defines what an empty panel is: the plain caption, a blank grid of two by two, four labels
    // at zero and no bars in the diagram. The grid never shrinks to nothing, so emptiness has to
    // be read from the cells. It does not look at the search status or the lower bound.
    void confereSolucaoVazia() {
        QCOMPARE(peca<QGroupBox>("GroupBox2")->title(), QStringLiteral("Solução:"));
        GradeTexto* g = grade("StringGrid3");
        QCOMPARE(g->linhas(), 2);
        QCOMPARE(g->colunas(), 2);
        // celula takes the column first and the row second, with row 0 as the heading row. The
        // same order holds in all the tests below.
        for (int c = 0; c <= 1; ++c)
            for (int l = 0; l <= 1; ++l) QCOMPARE(g->celula(c, l), QString());
        for (const char* nome : {"Label6", "Label8", "Label10", "Label12"})
            QCOMPARE(rotulo(nome), QStringLiteral("0"));
        QVERIFY(janela()->findChild<DiagramaCorte*>()->barras().empty());
    }

private slots:
    void init() {
        QLocale::setDefault(QLocale::c());
        QVERIFY(teste::AbrePrograma(programa, vigia));
    }
    // Runs even when the test failed halfway, so a window left open or a run left going does not
    // reach the next test.
    void cleanup() { teste::FechaPrograma(programa, vigia); }

    // Describes the window before any data: zero counts, data entry and the about menu available,
    // and the menus that need an instance disabled.
    void estadoInicial() {
        QCOMPARE(janela()->windowTitle(),
                 QStringLiteral("Problema de Corte de Estoque (unidimensional) com Múltiplos Objetos em Estoque"));
        QCOMPARE(rotulo("Label2"), QStringLiteral("0"));
        QCOMPARE(rotulo("Label14"), QStringLiteral("0"));
        QVERIFY(menu("Arquivo1")->menuAction()->isEnabled());
        QVERIFY(menu("Sobre1")->menuAction()->isEnabled());
        // These four stay disabled until a load has been attempted and answered.
        // carregaEntradaMostraDados and contagemRejeitadaHabilitaMenus check the other side of
        // this rule, and aberturaCanceladaNaoMudaNada shows that a cancelled dialog does not lift
        // it.
        for (const char* nome : {"MtododeResoluo1", "FFD", "MetodosExatos", "Relatrios1"})
            QVERIFY2(!menu(nome)->menuAction()->isEnabled(), nome);
        QCOMPARE(acao("EntrarcomDados1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
        QCOMPARE(acao("GerarDados1")->text(), QStringLiteral("Gerar Dados "));
        QCOMPARE(acao("LerArq")->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
        QCOMPARE(acao("Sair2")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        // Every method has its item, in the menu its kind belongs to.
        for (const DescricaoMetodo& m : Metodos()) {
            // Here the lookup is spelled out with the item's name from the table; acao is fatal if
            // a method was added to the table without a menu item.
            QAction* a = acao(QByteArray(m.itemMenu.data(), m.itemMenu.size()).constData());
            QCOMPARE(a->text(), QString::fromUtf8(m.rotuloMenu.data(), m.rotuloMenu.size()));
            // Two groups have menus of their own and whatever is left falls to the first menu. A
            // new group in the table would be looked for there until this choice is extended.
            const char* dono = m.grupo == GrupoMetodo::Construtivos ? "FFD"
                               : m.grupo == GrupoMetodo::Exatos     ? "MetodosExatos"
                                                                    : "MtododeResoluo1";
            // Finding the action in the window is not enough, as it could hang from the wrong
            // menu; membership in the expected one is checked too.
            QVERIFY2(menu(dono)->actions().contains(a), dono);
            // Its one-line hint, from the method table.
            QVERIFY(!m.dica.empty());
            QCOMPARE(a->toolTip(), QString::fromUtf8(m.dica.data(), m.dica.size()));
        }
        // Qt menus do not show the tool tips of their actions unless told to, so without this
        // setting the hints checked above would exist but never appear.
        for (const char* nome : {"MtododeResoluo1", "FFD", "MetodosExatos"})
            QVERIFY2(menu(nome)->toolTipsVisible(), nome);
        // A separator is an action as well and would be counted, so these totals change with any
        // entry added to a menu, not just with a new method.
        QCOMPARE(menu("MtododeResoluo1")->actions().size(), 7);
        QCOMPARE(menu("FFD")->actions().size(), 3);
        QCOMPARE(menu("MetodosExatos")->actions().size(), 1);
        QCOMPARE(menu("MetodosExatos")->title(), QStringLiteral("Métodos E&xatos"));
        // The menus in that order, after the data entry.
        QList<QAction*> barra = janela()->menuBar()->actions();
        // Adjacent positions in the bar, not just the right order: another menu placed between the
        // two would fail here.
        QCOMPARE(barra.indexOf(menu("FFD")->menuAction()) + 1,
                 barra.indexOf(menu("MetodosExatos")->menuAction()));
        auto* limite = peca<QSpinBox>("LimiteTempo");
        // The default is in seconds. progressoECancelamentoDoExato relies on it too, as it expects
        // the running label to end in " de 1 min".
        QCOMPARE(limite->value(), 60);
        QCOMPARE(limite->minimum(), 1);
    }

    // Follows the sample file from disk to the labels, the two input grids and the instance.
    // Label2 counts object types and Label14 item types; many later tests use these two as a quick
    // sign of which data are loaded.
    void carregaEntradaMostraDados() {
        carrega(kEntrada);
        QCOMPARE(rotulo("Label2"), QStringLiteral("2"));
        QCOMPARE(rotulo("Label14"), QStringLiteral("3"));
        GradeTexto* objetos = grade("StringGrid1");
        GradeTexto* itens = grade("StringGrid4");
        // One row more than the number of types, because row 0 holds the headings: two objects
        // give 3 rows and three items give 4.
        QCOMPARE(objetos->linhas(), 3);
        QCOMPARE(itens->linhas(), 4);
        // The leading blank is part of the heading text, so the comparison fails without it.
        const QStringList cabecalhoObjetos = {" ID", " Tamanho", " Estoque"};
        const QStringList cabecalhoItens = {" Item", " Tamanho", " Demanda"};
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(objetos->celula(c, 0), cabecalhoObjetos[c]);
            QCOMPARE(itens->celula(c, 0), cabecalhoItens[c]);
        }
        const QStringList linhasObjetos = {"1 500 12", "2 460 10"};
        const QStringList linhasItens = {"1 120 5", "2 80 10", "3 50 20"};
        // The three cells of a row are joined with blanks to be compared at once. Data rows start
        // at 1 and the expected lists at 0, hence k - 1.
        for (int k = 1; k <= 2; ++k)
            QCOMPARE(QStringList({objetos->celula(0, k), objetos->celula(1, k), objetos->celula(2, k)})
                         .join(' '),
                     linhasObjetos[k - 1]);
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(QStringList({itens->celula(0, i), itens->celula(1, i), itens->celula(2, i)}).join(' '),
                     linhasItens[i - 1]);
        for (const char* nome : {"MtododeResoluo1", "FFD", "MetodosExatos", "Relatrios1"})
            QVERIFY2(menu(nome)->menuAction()->isEnabled(), nome);
        // The screen could be right with the instance wrong, so the memory is checked as well. The
        // instance's arrays count from 1: DemandaItem[3] is the third item's demand, 20.
        QCOMPARE(programa->instancia.Nb, 2);
        QCOMPARE(programa->instancia.DemandaItem[3], 20);
    }

    // Every method item shows exactly the record its runner returns.
    void executaMetodoMostraSolucao_data() {
        // The rows carry an index into the method table, a plain int that Qt Test can store
        // without registering a type. Each row is named after its menu item, so a failure says
        // which method it was and one method can be run alone.
        QTest::addColumn<int>("indice");
        for (int i = 0; i < static_cast<int>(Metodos().size()); ++i)
            QTest::newRow(Metodos()[static_cast<std::size_t>(i)].itemMenu.data()) << i;
    }
    void executaMetodoMostraSolucao() {
        QFETCH(int, indice);
        const DescricaoMetodo& metodo = Metodos()[static_cast<std::size_t>(indice)];
        // Set after init chose the C locale, so that values on screen take a decimal comma. The
        // checks below depend on it: a point found in a value means that the regional separator
        // was skipped.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        carrega(kEntrada);
        ResultadoMetodo esperado;
        // The expected plan comes from calling the method directly on the instance just loaded,
        // with no window involved. Comparing it cell by cell with the run from the menu requires
        // the method to give the same plan both times for the same data.
        QVERIFY_THROWS_NO_EXCEPTION(esperado = ExecutaMetodo(metodo, programa->instancia));
        QVERIFY(esperado.temPlano);
        const CaixaVista caixa = executa(metodo, false);
        QVERIFY(!caixa.apareceu);

        QCOMPARE(peca<QGroupBox>("GroupBox2")->title(),
                 QString::fromUtf8(metodo.tituloPainel.data(), metodo.tituloPainel.size()));
        // Only a searching method adds how its run ended; the others' panels are as they were.
        QCOMPARE(peca<QLabel>("RotuloSituacao")->isVisible(), metodo.usaLimiteDeTempo);
        QCOMPARE(peca<QLabel>("RotuloLimiteInferior")->isVisible(), metodo.usaLimiteDeTempo);
        const SolucaoCorte& sol = esperado.plano;
        GradeTexto* g = grade("StringGrid3");
        QCOMPARE(g->linhas(), sol.NumPadroes + 1);
        // One column for each of the three items, after the object's ID and the quantity. Item i
        // is therefore in column i + 1, which puts the heading "Item 3" in column 4.
        QCOMPARE(g->colunas(), 3 + 2);
        QCOMPARE(g->celula(0, 0), QStringLiteral("ID Objeto"));
        QCOMPARE(g->celula(1, 0), QStringLiteral("Quantidade:"));
        QCOMPARE(g->celula(4, 0), QStringLiteral("Item 3"));
        // Relaxation values read to 4 decimals at most, the others as whole numbers; both with
        // the regional separator.
        const bool relaxacao = EhRelaxacao(metodo);
        // Takes the text on screen and the number behind it. No rounded text is built here to
        // compare with; for a relaxation the text is read back and its distance to the value is
        // measured.
        auto confereValor = [&](const QString& texto, double valor) {
            QVERIFY2(!texto.contains('.'), qPrintable(texto));
            if (relaxacao) {
                // section(',', 1) is what follows the first comma and is empty when there is none,
                // so a relaxation value that happens to be whole passes as well.
                QVERIFY2(texto.section(',', 1).size() <= 4, qPrintable(texto));
                // Rounding to 4 decimals moves a value by half of the last place at most. For
                // 4.785714 the screen reads 4,7857, which is 0.000014 away and within the 0.00005
                // allowed.
                QVERIFY2(std::fabs(QString(texto).replace(',', '.').toDouble() - valor) <= 0.5e-4, qPrintable(texto));
            } else {
                // Integer plans are stored as doubles and may carry a little noise, so the value
                // must first lie close to a whole number; just then is the rounded number compared
                // as text.
                QVERIFY(std::fabs(valor - std::nearbyint(valor)) <= 1e-9);
                QCOMPARE(texto, QString::number(static_cast<qint64>(std::nearbyint(valor))));
            }
        };
        for (int j = 1; j <= sol.NumPadroes; ++j) {
            // Patterns count from 1, as the grid's data rows do, so pattern j is in row j without
            // any shift.
            QCOMPARE(g->celula(0, j), QString::number(sol.ObjetoPadrao[j]));
            confereValor(g->celula(1, j), sol.QuantPadrao[j]);
            for (int i = 1; i <= 3; ++i)
                QCOMPARE(g->celula(i + 1, j), QString::number(sol.MatrizPadroes(i, j)));
        }
        confereValor(rotulo("Label6"), esperado.objetos);
        QCOMPARE(rotulo("Label8"), QString::number(sol.NumPadroes));
        confereValor(rotulo("Label10"), esperado.perda);
        // The time is not compared with the direct run, since two runs never take quite the same
        // time. What can be checked is its form: no point and at most 3 decimals after the comma.
        QVERIFY(!rotulo("Label12").contains('.'));
        QVERIFY(rotulo("Label12").section(',', 1).size() <= 3);
        // One bar is drawn for each pattern, not for each object cut, so the diagram and the grid
        // must agree in number.
        QCOMPARE(static_cast<int>(janela()->findChild<DiagramaCorte*>()->barras().size()), sol.NumPadroes);
    }

    // No feasible solution: the method's message. The plan of the data loaded before is gone
    // from the panel as soon as the new data arrive. The exact method says it was proven.
    void semSolucaoFactivel_data() {
        // The third column is empty for methods that do not search; the test reads that as "no
        // status line expected".
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("situacao");
        // The relaxation has a message of its own, while the other three rows share theirs.
        QTest::newRow("relaxado") << QStringLiteral("relaxado")
                                  << QStringLiteral("O problema não tem solução factível") << QString();
        QTest::newRow("ffd") << QStringLiteral("ffd") << QStringLiteral("Não existe solução factível!") << QString();
        QTest::newRow("nova1") << QStringLiteral("nova1") << QStringLiteral("Não existe solução factível!") << QString();
        QTest::newRow("otimo") << QStringLiteral("otimo") << QStringLiteral("Não existe solução factível!")
                               << QStringLiteral("não existe plano factível (provado)");
    }
    void semSolucaoFactivel() {
        QFETCH(QString, metodo);
        QFETCH(QString, mensagem);
        QFETCH(QString, situacao);
        // A plan is put in the panel first, so that finding it empty after the next load shows
        // that the load cleared it.
        carrega(kEntrada);
        executa(*MetodoPorIdentificador("ffd"), false);
        QVERIFY(grade("StringGrid3")->linhas() > 1);

        // One bar of 100 in stock, far too little for the demand.
        carrega(escreve("pouco.txt", "1\n\n1 100 1\n\n2\n\n1 60 5\n2 30 4\n"));
        QCOMPARE(rotulo("Label2"), QStringLiteral("1"));
        // Checked before any method runs on the new data: clearing belongs to the load and does
        // not wait for the next result. The demand is 5 x 60 + 2 rows' worth of 4 x 30, 420 in
        // all, against a single bar of 100.
        confereSolucaoVazia();
        const CaixaVista caixa = executa(*MetodoPorIdentificador(metodo.toStdString()), true);
        QVERIFY(caixa.apareceu);
        QCOMPARE(caixa.texto, mensagem);
        QCOMPARE(caixa.botoes, QStringList{QStringLiteral("OK")});
        // The local variable fetched from the row hides the helper of the same name, so this-> is
        // needed to call the helper.
        QCOMPARE(this->situacao(), situacao);
        // The exact method leaves a status line behind, so its row is held just to the grid's size
        // below; the others must leave the whole panel empty.
        if (situacao.isEmpty()) confereSolucaoVazia();
        QCOMPARE(grade("StringGrid3")->linhas(), 2);
    }

    // One row for each of the four menus whose opening has to clear the panel: data entry and the
    // three menus of methods.
    void abrirMenuLimpaPainel_data() {
        QTest::addColumn<QString>("nome");
        QTest::newRow("entrada") << QStringLiteral("Arquivo1");
        QTest::newRow("residuais") << QStringLiteral("MtododeResoluo1");
        QTest::newRow("construtivos") << QStringLiteral("FFD");
        QTest::newRow("exatos") << QStringLiteral("MetodosExatos");
    }
    void abrirMenuLimpaPainel() {
        QFETCH(QString, nome);
        carrega(kEntrada);
        // The exact method is used because it also fills the status line, so the panel is as full
        // as it can get before the menu opens.
        executa(*MetodoPorIdentificador("otimo"), false);
        QVERIFY(grade("StringGrid3")->linhas() > 1);
        QVERIFY(!situacao().isEmpty());
        QMenu* m = menu(nome.toLatin1().constData());
        // popup() returns at once, while exec() would block until the menu was closed. No item is
        // chosen: opening the menu must be enough to clear the panel.
        m->popup(janela()->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(m->isVisible());
        m->hide();
        confereSolucaoVazia();
    }

    // The exact method from its menu: the least loss, proven, and a bound that meets it.
    void otimoProvado() {
        carrega(kEntrada);
        QVERIFY(!executa(*MetodoPorIdentificador("otimo"), false).apareceu);
        // The pieces add up to 5 x 120 + 10 x 80 + 20 x 50 = 2400. The shortest total of 500 and
        // 460 bars that reaches this is 3 x 500 + 2 x 460 = 2420, so no plan can lose less than
        // 20.
        QCOMPARE(rotulo("Label10"), QStringLiteral("20"));
        QCOMPARE(situacao(), QStringLiteral("ótimo provado"));
        // The gap compares the best loss with the bound; with both at 20 it is 0 %, which is what
        // proves the optimum.
        QCOMPARE(limiteInferior(), QStringLiteral("20 (lacuna 0 %)"));
        // Another method's panel has no such lines.
        executa(*MetodoPorIdentificador("ffd"), false);
        // The status belongs to the run shown, so a method without a search must hide the lines
        // left by the previous one.
        QCOMPARE(situacao(), QString());
        QCOMPARE(limiteInferior(), QString());
    }

    // The time limit typed in the window bounds the run: a second instead of the default
    // minute ends it with the best plan found and the bound.
    void limiteDeTempoChegaAoMetodo() {
        carregaInstanciaDificil();
        auto* limite = peca<QSpinBox>("LimiteTempo");
        // Set before the run starts, as the method menus and this field are part of the entry that
        // is locked meanwhile.
        limite->setValue(1);
        QElapsedTimer relogio;
        relogio.start();
        executa(*MetodoPorIdentificador("otimo"), false);
        // The ceiling lies below the default of 60 seconds, so a run that ignored the typed limit
        // would fail here. It is far above one second so that a slow machine does not.
        QVERIFY2(relogio.elapsed() < 30000, qPrintable(QString::number(relogio.elapsed())));
        QCOMPARE(situacao(), QStringLiteral("interrompido pelo limite de tempo"));
        // The cause is told twice, in the status line and at the end of the panel's caption.
        // Stopping at the limit still leaves a plan in the grid, unlike cancelling before one was
        // found, as in metodoCancelado.
        QVERIFY(peca<QGroupBox>("GroupBox2")->title().endsWith(QStringLiteral(" Limite de tempo atingido")));
        QVERIFY(grade("StringGrid3")->linhas() > 1);
        QVERIFY2(limiteInferior().contains(QStringLiteral(" (lacuna ")), qPrintable(limiteInferior()));
    }

    // While the search runs its best loss and bound show beside the clock; Cancel keeps the
    // best plan. The next run starts without the old figures.
    void progressoECancelamentoDoExato() {
        carregaInstanciaDificil();
        const DescricaoMetodo& otimo = *MetodoPorIdentificador("otimo");
        // Triggered directly and not through executa, which would wait for the end; the checks
        // that follow need the run in progress.
        acaoMetodo(otimo)->trigger();
        auto* busca = janela()->findChild<QLabel*>(QStringLiteral("RotuloBusca"));
        QVERIFY(busca->isVisible());
        QVERIFY2(janela()->findChild<QLabel*>(QStringLiteral("RotuloExecucao"))->text().endsWith(" de 1 min"),
                 qPrintable(janela()->findChild<QLabel*>(QStringLiteral("RotuloExecucao"))->text()));
        // The figures come from the worker and arrive through the event loop, so they have to be
        // waited for. Cancelling before they appear could leave no best plan to keep.
        QTRY_VERIFY_WITH_TIMEOUT(busca->text().startsWith(QStringLiteral("Melhor perda: ")), 30000);
        QVERIFY2(busca->text().contains(QStringLiteral(" · Limite inferior: ")), qPrintable(busca->text()));
        // Copied before Cancel, because the label is used again by the next run.
        const QString figuras = busca->text();
        janela()->findChild<QPushButton*>(QStringLiteral("BotaoCancelar"))->click();
        esperaFim();
        QCOMPARE(situacao(), QStringLiteral("interrompido"));
        QCOMPARE(peca<QGroupBox>("GroupBox2")->title(),
                 QString::fromUtf8(otimo.tituloPainel.data(), otimo.tituloPainel.size()) +
                     QStringLiteral(" Interrompido"));
        QVERIFY(grade("StringGrid3")->linhas() > 1);
        // The loss shown in the panel is no more than the best loss the search reported.
        QVERIFY(rotulo("Label10").toDouble() <= figuras.section(' ', 2, 2).toDouble());

        acaoMetodo(otimo)->trigger();
        // Read right after the trigger, with no events processed in between, so the start of the
        // run itself must have replaced the old figures.
        QCOMPARE(busca->text(), QStringLiteral("Preparando a busca…"));
        janela()->findChild<QPushButton*>(QStringLiteral("BotaoCancelar"))->click();
        esperaFim();
        // A method that does not search has no figures, so the label must be hidden from the start
        // of its run.
        acaoMetodo(*MetodoPorIdentificador("ffd"))->trigger();
        QVERIFY(!busca->isVisible());
        esperaFim();
    }

    void relatorioGravaArquivo() {
        carrega(kEntrada);
        const QString caminho = pasta.filePath(QStringLiteral("relatorio.txt"));
        CaixaVista fim;
        // Two windows follow one another here, the file dialog and then the closing message. The
        // second answer is handed over as the follow-up of the first, so that each one meets the
        // window it is meant for.
        teste::RespondeArquivo(caminho, [&] { teste::RespondeCaixa(&fim, QStringLiteral("OK")); });
        acao("ResolvetodaseGerarelatrio1")->trigger();
        // While it runs the comparison shows the nine methods, each "Em curso" until it ends.
        auto* tabela = janela()->findChild<TabelaComparacao*>(QStringLiteral("TabelaComparacao"));
        // Results of the worker are delivered on this same thread by the event loop, which does
        // not run again until esperaFim. That is why all nine rows can be expected to read "Em
        // curso", even if a method has already ended.
        QVERIFY(tabela);
        QCOMPARE(peca<QTabWidget>("AbasSolucao")->currentWidget(), tabela);
        QCOMPARE(tabela->rowCount(), 9);
        for (int l = 0; l < tabela->rowCount(); ++l)
            QCOMPARE(tabela->item(l, TabelaComparacao::ColFactivel)->text(), QStringLiteral("Em curso"));
        esperaFim();
        QVERIFY(fim.apareceu);
        QCOMPARE(fim.texto, QStringLiteral("O Arquivo ") + caminho + QStringLiteral(" foi criado ! "));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray conteudo = f.readAll();
        // Checked as bytes in binary mode, so the line ends must be written as CR LF on any
        // platform.
        QVERIFY(conteudo.startsWith("\r\nDados do Problema de Corte de Estoque:\r\n"));
        // The text searched for stops before the accented letters, so the count does not depend on
        // how the report encodes them. It appears once for each of the nine methods.
        QCOMPARE(conteudo.count("Tempo de Execu"), 9);
        // The progress bar's tip names every method done, and none left.
        const QString dica =
            janela()->findChild<QProgressBar*>(QStringLiteral("BarraProgresso"))->toolTip();
        QVERIFY2(dica.startsWith(QStringLiteral("Concluídos: ")), qPrintable(dica));
        QVERIFY2(!dica.contains(QStringLiteral("Em curso")), qPrintable(dica));
        for (const DescricaoMetodo* d : MetodosDoRelatorio())
            QVERIFY2(dica.contains(QString::fromUtf8(d->rotuloMenu.data(), d->rotuloMenu.size())),
                     qPrintable(dica));
        // The report leaves the solution panel alone and shows the nine results side by side,
        // in the report's order; the least loss of an integer plan stands out.
        confereSolucaoVazia();
        QCOMPARE(peca<QTabWidget>("AbasSolucao")->currentWidget(), tabela);
        const std::vector<const DescricaoMetodo*> ordem = MetodosDoRelatorio();
        QCOMPARE(tabela->rowCount(), static_cast<int>(ordem.size()));
        // A start value above any real loss, so the first integer plan replaces it. Relaxations
        // are left out, as their loss is a bound and not a plan one could cut.
        double menor = 1e300;
        for (int l = 0; l < tabela->rowCount(); ++l) {
            QCOMPARE(tabela->item(l, TabelaComparacao::ColMetodo)->text(),
                     QString::fromUtf8(ordem[l]->rotuloMenu.data(), ordem[l]->rotuloMenu.size()));
            QCOMPARE(tabela->item(l, TabelaComparacao::ColFactivel)->text(), QStringLiteral("Sim"));
            if (!EhRelaxacao(*ordem[l]))
                menor = std::min(menor, tabela->item(l, TabelaComparacao::ColPerda)->text().toDouble());
        }
        int destacadas = 0;
        for (int l = 0; l < tabela->rowCount(); ++l) {
            // Exact equality of doubles is sound here, because both sides are read from the same
            // cells with the same conversion. Methods that tie for the least loss must all stand
            // out, which is why the count below asks for at least one and not for exactly one.
            const bool melhor = !EhRelaxacao(*ordem[l]) &&
                                tabela->item(l, TabelaComparacao::ColPerda)->text().toDouble() == menor;
            QCOMPARE(tabela->destacada(l), melhor);
            destacadas += melhor;
        }
        QVERIFY(destacadas >= 1);
        // Sorting by loss puts the least first, the relaxation (a bound) included.
        tabela->sortByColumn(TabelaComparacao::ColPerda, Qt::AscendingOrder);
        for (int l = 1; l < tabela->rowCount(); ++l)
            QVERIFY(tabela->item(l - 1, TabelaComparacao::ColPerda)->text().toDouble() <=
                    tabela->item(l, TabelaComparacao::ColPerda)->text().toDouble());
        // New data empty it.
        carrega(kEntrada);
        QCOMPARE(tabela->rowCount(), 0);
    }

    void relatorioCanceladoNaoGrava() {
        carrega(kEntrada);
        // The folder still holds files of earlier tests, so the listing before and after is
        // compared.
        const QStringList antes = QDir(pasta.path()).entryList(QDir::Files);
        // An empty path stands for a dialog that was cancelled.
        teste::RespondeArquivo(QString());
        acao("ResolvetodaseGerarelatrio1")->trigger();
        // No waiting is needed: a run that had started would already be reported as soon as
        // trigger() returned.
        QVERIFY(!janela()->emExecucao());
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files), antes);
        confereSolucaoVazia();
    }

    void sairPergunta_data() {
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("fecha");
        // The button and the menu item must lead to the same question, and both "Não" and
        // "Cancelar" must keep the window open.
        QTest::newRow("botão, não") << "Button3" << "Não" << false;
        QTest::newRow("botão, cancelar") << "Button3" << "Cancelar" << false;
        QTest::newRow("menu, não") << "Sair2" << "Não" << false;
        QTest::newRow("menu, sim") << "Sair2" << "Sim" << true;
    }
    void sairPergunta() {
        QFETCH(QString, origem);
        QFETCH(QString, resposta);
        QFETCH(bool, fecha);
        carrega(kEntrada);
        CaixaVista caixa;
        teste::RespondeCaixa(&caixa, resposta);
        if (origem == "Button3")
            peca<QPushButton>("Button3")->click();
        else
            acao("Sair2")->trigger();
        QVERIFY(caixa.apareceu);
        QCOMPARE(caixa.texto, QStringLiteral("Deseja realmente encerrar o progama?"));
        QStringList botoes = caixa.botoes;  // their order on screen is the platform's
        botoes.sort();
        QCOMPARE(botoes, QStringList({"Cancelar", "Não", "Sim"}));
        // Closing hides the window but does not destroy it, which is why the label can still be
        // read below even in the row that answers "Sim".
        QCOMPARE(janela()->isVisible(), !fecha);
        QCOMPARE(rotulo("Label2"), QStringLiteral("2"));
    }

    // A file that cannot be read: the error box, and nothing on screen or in memory changes.
    void arquivoRuimMostraErro() {
        carrega(kEntrada);
        executa(*MetodoPorIdentificador("ffd"), false);
        // A copy, not a reference, so that it keeps the values from before the failed load.
        const Instancia antes = programa->instancia;
        const int linhasSolucao = grade("StringGrid3")->linhas();
        CaixaVista erro;
        // The first object row is good and the second has a word where a number belongs. A reader
        // that filled the instance as it went would already have left 3 types and a bar of 700;
        // the checks below still expect 2 and 500.
        teste::RespondeArquivo(escreve("ruim.txt", "3\n\n1 700 4\n2 abc 5\n3 300 6\n\n1\n\n1 50 2\n"),
                               [&] { teste::RespondeCaixa(&erro, QStringLiteral("OK")); });
        acao("LerArq")->trigger();
        QVERIFY(erro.apareceu);
        QCOMPARE(erro.icone, QMessageBox::Critical);
        QVERIFY2(erro.texto.contains(QStringLiteral("abc")), qPrintable(erro.texto));
        QCOMPARE(programa->instancia.Nb, antes.Nb);
        QCOMPARE(programa->instancia.ComprimentoObjeto, antes.ComprimentoObjeto);
        QCOMPARE(programa->instancia.TamanhoItem, antes.TamanhoItem);
        QCOMPARE(rotulo("Label2"), QStringLiteral("2"));
        QCOMPARE(grade("StringGrid1")->celula(1, 1), QStringLiteral("500"));
        // The plan stays as well: a load that failed leaves the data it was computed from in
        // place.
        QCOMPARE(grade("StringGrid3")->linhas(), linhasSolucao);
    }

    // Counts out of range: the check's message; the instance stays, the menus are enabled.
    void arquivoComContagemRejeitada_data() {
        // In contrast to a file that cannot be read, these can be read but hold a count outside
        // the limits, and the box is an information and not an error.
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("sem objetos") << QByteArray("0\n\n")
                                     << "Número de tipos de objetos inválido! (Deve ser menor que 300)";
        // The first count that is refused, since linhasInseridasERemovidas loads a file with 300
        // object types.
        QTest::newRow("objetos demais") << QByteArray("301\n\n")
                                        << "Número de tipos de objetos inválido! (Deve ser menor que 300)";
        // Its objects are valid and the fault comes after them. The bar of 100 must not replace
        // the 200 loaded before, so nothing may be taken over until both counts have passed.
        QTest::newRow("sem itens") << QByteArray("1\n\n1 100 3\n\n0\n\n")
                                   << "Número de tipos de itens! (Deve ser menor que 300)";
    }
    void arquivoComContagemRejeitada() {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, mensagem);
        carrega(escreve("primeiro.txt", "1\n\n1 200 7\n\n1\n\n1 50 3\n"));
        CaixaVista info;
        teste::RespondeArquivo(escreve("rejeitado.txt", conteudo),
                               [&] { teste::RespondeCaixa(&info, QStringLiteral("OK")); });
        acao("LerArq")->trigger();
        QVERIFY(info.apareceu);
        QCOMPARE(info.texto, mensagem);
        QCOMPARE(info.icone, QMessageBox::Information);
        QCOMPARE(programa->instancia.Nb, 1);
        QCOMPARE(programa->instancia.ComprimentoObjeto[1], 200);
        QCOMPARE(grade("StringGrid1")->celula(1, 1), QStringLiteral("200"));
        QCOMPARE(rotulo("Label14"), QStringLiteral("1"));
    }

    // A first load that is rejected still enables the method menus.
    void contagemRejeitadaHabilitaMenus() {
        // Starts from a program without data, so enabled menus can come from nothing but this
        // rejected load. The counts must stay at zero all the same.
        CaixaVista info;
        teste::RespondeArquivo(escreve("vazio.txt", "0\n"),
                               [&] { teste::RespondeCaixa(&info, QStringLiteral("OK")); });
        acao("LerArq")->trigger();
        QVERIFY(info.apareceu);
        QCOMPARE(rotulo("Label2"), QStringLiteral("0"));
        for (const char* nome : {"MtododeResoluo1", "FFD", "MetodosExatos", "Relatrios1"})
            QVERIFY2(menu(nome)->menuAction()->isEnabled(), nome);
    }

    void aberturaCanceladaNaoMudaNada() {
        // The counterpart of the test above: with no file chosen the program stays as it started,
        // with the method menus still disabled.
        teste::RespondeArquivo(QString());
        acao("LerArq")->trigger();
        QVERIFY(!menu("FFD")->menuAction()->isEnabled());
        QCOMPARE(rotulo("Label2"), QStringLiteral("0"));
    }

    void dialogosDeArquivo() {
        for (const char* nome : {"OpenDialog1", "SaveDialog1", "SaveDialog2"}) {
            auto* d = janela()->findChild<QFileDialog*>(QString::fromLatin1(nome));
            QVERIFY(d);
            // The same filter and suffix for opening and for both saves. The suffix is added to a
            // name typed without one, and with DontConfirmOverwrite off the dialog itself asks
            // before replacing a file.
            QCOMPARE(d->nameFilters(), QStringList{QStringLiteral("Arquivos texto (*.txt)")});
            QCOMPARE(d->defaultSuffix(), QStringLiteral("txt"));
            QVERIFY(!d->testOption(QFileDialog::DontConfirmOverwrite));
        }
    }

    // Screen numbers: no floating-point noise, the regional separator.
    void numerosNaTela_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("ponto");
        QTest::addColumn<QString>("virgula");
        // Relaxation values keep up to 4 decimals and drop trailing zeros, so 4.78571428571429
        // becomes 4.7857 and 3.00000000001 becomes 3. A value below half of the fourth place, such
        // as 0.00004, reads as plain 0.
        QTest::newRow("relaxação") << "relaxacao" << 4.78571428571429 << "4.7857" << "4,7857";
        QTest::newRow("relaxação inteira") << "relaxacao" << 3.00000000001 << "3" << "3";
        QTest::newRow("relaxação pequena") << "relaxacao" << 0.00004 << "0" << "0";
        QTest::newRow("inteiro com ruído") << "inteiro" << 1.0000000000000002 << "1" << "1";
        QTest::newRow("inteiro abaixo") << "inteiro" << 11.999999999999 << "12" << "12";
        // A value expected to be whole loses its noise, but one that really is not whole keeps its
        // decimals instead of being rounded to a wrong count.
        QTest::newRow("não inteiro") << "inteiro" << 2.5 << "2.5" << "2,5";
        // Times are cut to 3 decimals: 0.1519999999962 rounds to 0.152.
        QTest::newRow("tempo com ruído") << "tempo" << 0.1519999999962 << "0.152" << "0,152";
        QTest::newRow("tempo inteiro") << "tempo" << 2.0 << "2" << "2";
    }
    void numerosNaTela() {
        QFETCH(QString, tipo);
        QFETCH(double, valor);
        QFETCH(QString, ponto);
        QFETCH(QString, virgula);
        // Captures by reference and is called twice, once under each locale, so the formatting
        // functions must look up the default locale at each call and not keep it from the first.
        auto texto = [&] {
            return tipo == "tempo" ? TextoTempo(valor) : TextoValorPlano(valor, tipo == "relaxacao");
        };
        QCOMPARE(texto(), ponto);
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QCOMPARE(texto(), virgula);
    }

    // A report cancelled right away: no file (an old one survives), "Interrompido", entry back.
    void relatorioCancelado() {
        carregaInstanciaGrande();
        const QString caminho = escreve("relatorio-antigo.txt", "antigo");
        QString pergunta;
        // The user agrees to replace the old report and then cancels the run. The old content must
        // still be there afterwards, so the file may not be emptied when the run starts.
        teste::RespondeArquivoSubstituindo(caminho, true, &pergunta);
        acao("ResolvetodaseGerarelatrio1")->trigger();
        QVERIFY(janela()->emExecucao());
        // While it runs: what runs and for how long, a bar of the nine methods, no data entry.
        QVERIFY(!entradaHabilitada());
        auto* faixa = janela()->findChild<QWidget*>(QStringLiteral("FaixaExecucao"));
        QVERIFY(faixa->isVisible());
        QVERIFY(janela()->findChild<QLabel*>(QStringLiteral("RotuloExecucao"))->text().startsWith("Executando: "));
        auto* barra = janela()->findChild<QProgressBar*>(QStringLiteral("BarraProgresso"));
        QVERIFY(barra->isVisible());
        QCOMPARE(barra->maximum(), 9);
        // Leaving stays possible during a run; fecharDuranteExecucao checks what it then asks.
        QVERIFY(acao("Sair2")->isEnabled());

        // Cancel is a request: the worker stops a little later and its end arrives through the
        // event loop, so the results have to wait for esperaFim.
        janela()->findChild<QPushButton*>(QStringLiteral("BotaoCancelar"))->click();
        esperaFim();
        QVERIFY2(mensagemEstado().startsWith(QStringLiteral("Interrompido")), qPrintable(mensagemEstado()));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("antigo"));
        // The methods that had not ended read "Interrompido", none "Em curso".
        auto* tabela = janela()->findChild<TabelaComparacao*>(QStringLiteral("TabelaComparacao"));
        QCOMPARE(tabela->rowCount(), 9);
        int interrompidos = 0;
        for (int l = 0; l < tabela->rowCount(); ++l) {
            const QString situacao = tabela->item(l, TabelaComparacao::ColFactivel)->text();
            QVERIFY2(situacao != QStringLiteral("Em curso"), qPrintable(situacao));
            // Adds 1 for each match. Some methods may have ended before the click, so just one
            // interrupted row is required.
            interrompidos += situacao == QStringLiteral("Interrompido");
        }
        QVERIFY(interrompidos >= 1);
        QVERIFY(!faixa->isVisible());
        QVERIFY(entradaHabilitada());
        confereSolucaoVazia();
    }

    // A method cancelled right away: "Interrompido" in the panel's caption, no plan.
    void metodoCancelado() {
        carregaInstanciaGrande();
        const DescricaoMetodo& nova3 = *MetodoPorIdentificador("nova3");
        acaoMetodo(nova3)->trigger();
        QVERIFY(janela()->emExecucao());
        // A single method has no count of steps to show, so the bar stays hidden; it belongs to
        // the report, where it runs to 9.
        QVERIFY(!janela()->findChild<QProgressBar*>(QStringLiteral("BarraProgresso"))->isVisible());
        janela()->findChild<QPushButton*>(QStringLiteral("BotaoCancelar"))->click();
        esperaFim();
        QCOMPARE(peca<QGroupBox>("GroupBox2")->title(),
                 QString::fromUtf8(nova3.tituloPainel.data(), nova3.tituloPainel.size()) +
                     QStringLiteral(" Interrompido"));
        QCOMPARE(grade("StringGrid3")->linhas(), 2);
        QVERIFY(janela()->findChild<DiagramaCorte*>()->barras().empty());
        QVERIFY(entradaHabilitada());
    }

    // A result computed for data that changed meanwhile is never shown.
    void dadosMudamDuranteExecucao() {
        carrega(kEntrada);
        const QString outro = escreve("outro.txt", "1\n\n1 300 9\n\n1\n\n1 70 4\n");
        // The run counts as going until its end is delivered by the event loop, so even a method
        // that has already finished in the worker is still seen as running on the next line.
        acaoMetodo(*MetodoPorIdentificador("ffd"))->trigger();
        QVERIFY(janela()->emExecucao());
        // Before the run's end can be delivered, new data arrive (as from a drop).
        janela()->abreArquivo(outro);
        QCOMPARE(rotulo("Label2"), QStringLiteral("1"));
        esperaFim();
        confereSolucaoVazia();
        QVERIFY(mensagemEstado().startsWith(QStringLiteral("Resultado descartado")));
        // The new data solve as usual.
        executa(*MetodoPorIdentificador("ffd"), false);
        // A bar of 300 holds 4 pieces of 70, since 4 x 70 = 280, and the demand is 4, so a single
        // pattern covers it. Column 2 is item 1.
        QCOMPARE(grade("StringGrid3")->celula(2, 1), QStringLiteral("4"));
    }

    // Closing during a run asks; No keeps it running, Yes cancels it and closes.
    void fecharDuranteExecucao() {
        carregaInstanciaGrande();
        acaoMetodo(*MetodoPorIdentificador("nova3"))->trigger();
        QVERIFY(janela()->emExecucao());
        // Two records, because the question is put twice and each answer fills its own. Each
        // arrives before the click or trigger returns, as the question is modal.
        CaixaVista primeira, segunda;
        teste::RespondeCaixa(&primeira, QStringLiteral("Não"));
        peca<QPushButton>("Button3")->click();
        QCOMPARE(primeira.texto, kPerguntaExecucao);
        QVERIFY(janela()->isVisible());
        // The run goes on behind the question, so the instance must be large enough not to finish
        // while it is being answered.
        QVERIFY(janela()->emExecucao());
        teste::RespondeCaixa(&segunda, QStringLiteral("Sim"));
        acao("Sair2")->trigger();
        QCOMPARE(segunda.texto, kPerguntaExecucao);
        QVERIFY(!janela()->isVisible());
        // Read without waiting: by the time the exit action returns, the worker must have stopped,
        // not merely have been asked to.
        QVERIFY(!janela()->emExecucao());
    }

    // Grid edits: a refused one restores the cell and says why; an accepted one is solved.
    void edicaoDasGrades() {
        carrega(kEntrada);
        executa(*MetodoPorIdentificador("ffd"), false);
        GradeTexto* objetos = grade("StringGrid1");
        GradeTexto* itens = grade("StringGrid4");
        // Kept to show that refused edits leave the plan in place, while the accepted one further
        // down clears it.
        const int linhasPlano = grade("StringGrid3")->linhas();

        // Column 1 of data row 1 is the first object's length. Text that is no number and a number
        // out of range take different paths, with different messages, and both put the old value
        // back.
        teste::DigitaCelula(objetos, 1, 1, QStringLiteral("abc"));
        QCOMPARE(objetos->celula(1, 1), QStringLiteral("500"));
        QCOMPARE(mensagemEstado(), QStringLiteral("'abc' não é um valor inteiro válido."));
        teste::DigitaCelula(itens, 1, 2, QStringLiteral("0"));
        QCOMPARE(itens->celula(1, 2), QStringLiteral("80"));
        QVERIFY2(mensagemEstado().startsWith(QStringLiteral("O tamanho de um item deve estar entre 1 e")),
                 qPrintable(mensagemEstado()));
        QCOMPARE(programa->instancia.ComprimentoObjeto[1], 500);
        QCOMPARE(programa->instancia.TamanhoItem[2], 80);
        QCOMPARE(grade("StringGrid3")->linhas(), linhasPlano);  // nothing changed, plan stays

        // Column 2 of row 1 is the demand of item 1, raised from 5 to 50. The pieces now add up to
        // 50 x 120 + 800 + 1000 = 7800, still within the stock of 12 x 500 + 10 x 460 = 10600, so
        // a plan can exist.
        teste::DigitaCelula(itens, 2, 1, QStringLiteral("50"));
        QCOMPARE(programa->instancia.DemandaItem[1], 50);
        confereSolucaoVazia();
        QVERIFY2(rotuloDados().contains(QStringLiteral("Entrada.txt (alterado)")), qPrintable(rotuloDados()));
        executa(*MetodoPorIdentificador("ffd"), false);
        // The plan cuts the edited demand: 50 pieces of item 1.
        GradeTexto* plano = grade("StringGrid3");
        qint64 pecas = 0;
        // Column 1 is how often a pattern is cut and column 2 how many pieces of item 1 it holds,
        // so their product summed over the rows is the number of pieces made.
        for (int j = 1; j < plano->linhas(); ++j) pecas += plano->celula(1, j).toLongLong() * plano->celula(2, j).toLongLong();
        QCOMPARE(pecas, 50);
    }

    // Rows from the grids' context actions; the counts keep to 1..300.
    void linhasInseridasERemovidas() {
        carrega(kEntrada);
        GradeTexto* itens = grade("StringGrid4");
        // setCurrentCell takes the row first and counts from 0 without the headings, so row 0 is
        // item 1. This differs from celula, where the column comes first and row 0 is the heading.
        itens->setCurrentCell(0, 0);
        acao("InserirItem")->trigger();
        QCOMPARE(programa->instancia.m, 4);
        // The new row goes below the current one and copies its size, with a demand of 0 so that
        // the problem itself is unchanged. Sizes go from 120, 80, 50 to 120, 120, 80, 50.
        QCOMPARE(programa->instancia.TamanhoItem[2], 120);
        QCOMPARE(programa->instancia.DemandaItem[2], 0);
        QCOMPARE(programa->instancia.TamanhoItem[3], 80);
        QCOMPARE(itens->linhas(), 5);
        QCOMPARE(rotulo("Label14"), QStringLiteral("4"));
        // Row 3 is the fourth item, of size 50; removing it leaves 120, 120, 80, so the third size
        // is still 80.
        itens->setCurrentCell(3, 0);
        acao("RemoverItem")->trigger();
        QCOMPARE(programa->instancia.m, 3);
        QCOMPARE(programa->instancia.TamanhoItem[3], 80);

        GradeTexto* objetos = grade("StringGrid1");
        objetos->setCurrentCell(0, 0);
        acao("RemoverObjeto")->trigger();
        QCOMPARE(programa->instancia.Nb, 1);
        QCOMPARE(programa->instancia.ComprimentoObjeto[1], 460);
        // The IDs are positions and not names: with the first object gone, the bar of 460 moves up
        // and becomes number 1.
        QCOMPARE(objetos->celula(0, 1), QStringLiteral("1"));
        objetos->setCurrentCell(0, 0);
        // Refused, because an instance needs at least one object type. The count stays and the
        // reason goes to the status bar, with no message box to answer.
        acao("RemoverObjeto")->trigger();
        QCOMPARE(programa->instancia.Nb, 1);
        QCOMPARE(mensagemEstado(), QStringLiteral("A instância precisa de pelo menos um tipo de objeto."));

        // Builds a file with exactly 300 object types, the largest count that loads, so that the
        // next insertion is the first one over the limit.
        QByteArray cheio = "300\n\n";
        for (int k = 1; k <= 300; ++k) cheio += QByteArray::number(k) + " 100 1\n";
        cheio += "\n1\n\n1 10 1\n";
        carrega(escreve("cheio.txt", cheio));
        acao("InserirObjeto")->trigger();
        QCOMPARE(programa->instancia.Nb, 300);
        QCOMPARE(mensagemEstado(), QStringLiteral("Número de tipos de objetos inválido! (Deve ser menor que 300)"));
    }

    // Saving over a file asks first; "Salvar Dados…" writes the instance as edited.
    void salvarPerguntaAntesDeSubstituir_data() {
        QTest::addColumn<bool>("substitui");
        QTest::newRow("sim") << true;
        QTest::newRow("não") << false;
    }
    void salvarPerguntaAntesDeSubstituir() {
        QFETCH(bool, substitui);
        carrega(kEntrada);
        // Changes the second object's stock from 10 to 7, so the file read back later shows
        // whether the edited instance was written or the one first loaded.
        teste::DigitaCelula(grade("StringGrid1"), 2, 2, QStringLiteral("7"));
        const QString caminho = escreve("existente.txt", "conteúdo antigo");
        QString pergunta;
        teste::RespondeArquivoSubstituindo(caminho, substitui, &pergunta);
        acao("SalvarDados")->trigger();
        QVERIFY2(pergunta.contains(QStringLiteral("existente.txt")), qPrintable(pergunta));
        // A refused replacement must leave both sides alone: the old file untouched and the data
        // still marked as altered, since they have not been saved anywhere.
        if (!substitui) {
            QFile f(caminho);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(f.readAll()), QStringLiteral("conteúdo antigo"));
            QVERIFY(rotuloDados().contains(QStringLiteral("(alterado)")));
            return;
        }
        // Read with the reader alone, apart from the window, so the check covers what is on disk.
        // The third demand, never edited, shows that the rest was written too.
        const DadosArquivo lido = LerArquivo(caminho.toStdString());
        QCOMPARE(lido.Nb, 2);
        QCOMPARE(lido.EstoqueObjeto[2], 7);
        QCOMPARE(lido.DemandaItem[3], 20);
        QVERIFY2(rotuloDados().startsWith(QStringLiteral("existente.txt — 2 tipos de objetos, 3 tipos de itens")),
                 qPrintable(rotuloDados()));

        // The report's dialog never proposes the instance file just saved.
        QString nomeProposto = QStringLiteral("?"), titulo;
        // Looks into the dialog while it is open and then rejects it, without which trigger()
        // would never return. fileNameEdit is the object name of the name field in Qt's own file
        // dialog, so the lookup does not work with a native one.
        teste::QuandoModal([&](QWidget* w) {
            titulo = w->windowTitle();
            nomeProposto = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            qobject_cast<QDialog*>(w)->reject();
        });
        acao("ResolvetodaseGerarelatrio1")->trigger();
        QCOMPARE(titulo, QStringLiteral("Salvar relatório como"));
        QCOMPARE(nomeProposto, QString());
    }

    // Long numbers in the panel never widen the window.
    void numerosLongosNaoAlargam() {
        carrega(kEntrada);
        const DescricaoMetodo& relaxado = *MetodoPorIdentificador("relaxado");
        // A real result supplies a plan of the right shape; then the figures are replaced by
        // extreme ones and shown directly, as no sensible instance would produce them.
        ResultadoMetodo r = ExecutaMetodo(relaxado, programa->instancia);
        r.objetos = 123456789012.34567;
        r.perda = -1.2345678901234567e20;
        r.tempo = 123456.789;
        r.plano.QuantPadrao[1] = 4.78571428571429e9;
        // At its smallest width the window has no slack, so a label asking for more room would
        // force it to grow.
        janela()->resize(janela()->minimumSizeHint().width(), janela()->height());
        // The resize takes effect on processing events; the width is read after that, so that it
        // is the settled one.
        QCoreApplication::processEvents();
        const int largura = janela()->width();
        janela()->MostraSolucao(relaxado, r);
        QTest::qWait(50);  // the layouts settle
        QCOMPARE(janela()->width(), largura);
        QVERIFY(janela()->minimumSizeHint().width() <= largura);
        // Long values are shown in full and not in exponent form: 4785714285.71429 keeps its ten
        // whole digits and is rounded to 4 decimals. The point comes from the C locale set in
        // init.
        QCOMPARE(grade("StringGrid3")->celula(1, 1), QStringLiteral("4785714285.7143"));
        QCOMPARE(rotulo("Label12"), QStringLiteral("123456.789"));
    }

    // A file dropped on the window is read as "Ler de Arquivo" reads it.
    void arquivoSoltoNaJanela() {
        QMimeData dados;
        dados.setUrls({QUrl::fromLocalFile(kEntrada)});
        // Both events point to the same mime data without owning it, so it must outlive them. The
        // enter event comes first, as in a real drag, and must be accepted for a drop to be
        // allowed.
        QDragEnterEvent entrada(QPoint(50, 50), Qt::CopyAction, &dados, Qt::LeftButton, {});
        QApplication::sendEvent(janela(), &entrada);
        QVERIFY(entrada.isAccepted());
        QDropEvent soltura(QPointF(50, 50), Qt::CopyAction, &dados, Qt::LeftButton, {});
        QApplication::sendEvent(janela(), &soltura);
        // Waits instead of comparing at once, so the window is free to load the file after the
        // drop event has returned.
        QTRY_COMPARE(rotulo("Label2"), QStringLiteral("2"));
        QCOMPARE(programa->instancia.DemandaItem[3], 20);
        QVERIFY(rotuloDados().startsWith(QStringLiteral("Entrada.txt — 2 tipos de objetos")));
    }

    // The recent files, the last folder and the size outlive the window; settings go to a
    // scratch folder, never the user's.
    void arquivosRecentes() {
        // All of this comes before the program is built, because QSettings takes its path and
        // organization name from the state at the time it is created.
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.filePath("config"));
        QCoreApplication::setOrganizationName(QStringLiteral("TirvanoTeste"));
        const QString pouco = escreve("pouco.txt", "1\n\n1 100 1\n\n2\n\n1 60 5\n2 30 4\n");
        // Replaces the program that init opened under the earlier settings. With a fresh folder
        // the list of recent files has to be empty, and its menu disabled.
        programa = std::make_unique<ProgramaTirvano>();
        QVERIFY(menu("Arquivo1")->findChild<QMenu*>(QStringLiteral("ArquivosRecentes")));
        QVERIFY(!janela()->findChild<QMenu*>(QStringLiteral("ArquivosRecentes"))->isEnabled());
        carrega(kEntrada);
        carrega(pouco);
        peca<QSpinBox>("LimiteTempo")->setValue(5);
        janela()->resize(700, 520);
        // The settings have to be on record by the time close() returns: the next make_unique
        // builds the new program before the old one is destroyed, so saving in a destructor would
        // be too late.
        janela()->close();

        programa = std::make_unique<ProgramaTirvano>();
        janela()->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela()));
        QMenu* recentes = janela()->findChild<QMenu*>(QStringLiteral("ArquivosRecentes"));
        const QList<QAction*> lista = recentes->actions();
        // The last file loaded comes first, so pouco.txt precedes Entrada.txt. The text of an
        // entry is its number, marked with & as the keyboard shortcut, and the file name; the full
        // path is kept in the action's data.
        QCOMPARE(lista.size(), 2);
        QCOMPARE(lista[0]->data().toString(), QFileInfo(pouco).absoluteFilePath());
        QCOMPARE(lista[1]->text(), QStringLiteral("&2  Entrada.txt"));
        QCOMPARE(janela()->size(), QSize(700, 520));
        QCOMPARE(peca<QSpinBox>("LimiteTempo")->value(), 5);
        // Loads without a dialog and makes the sample the last file used, which decides the folder
        // expected below.
        lista[1]->trigger();
        QCOMPARE(rotulo("Label2"), QStringLiteral("2"));
        QVERIFY(rotuloDados().startsWith(QStringLiteral("Entrada.txt")));
        // The file dialog opens in the folder of the last file.
        QString pastaAberta;
        teste::QuandoModal([&](QWidget* w) {
            pastaAberta = qobject_cast<QFileDialog*>(w)->directory().absolutePath();
            qobject_cast<QDialog*>(w)->reject();
        });
        acao("LerArq")->trigger();
        QCOMPARE(pastaAberta, QFileInfo(kEntrada).absolutePath());
        // Guards the user's own settings: the file in use must lie in the scratch folder, and on
        // the next line it must exist, so something was really written there.
        QVERIFY(QSettings().fileName().startsWith(pasta.filePath("config/TirvanoTeste/")));
        QVERIFY(QFile::exists(QSettings().fileName()));
        // The name belongs to the whole process, so it is cleared again for whatever runs
        // afterwards.
        QCoreApplication::setOrganizationName(QString());
    }
};

// Creates the application object, runs the slots above and returns the number of failures as the
// exit code. The include after it brings in the meta-object code, needed because a class with
// Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TesteJanelaPrincipal)
#include "JanelaPrincipal.moc"
