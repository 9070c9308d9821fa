// The manual entry (dimensions dialog, grid dialog) and the generator path, driven from
// the main window's menu as a user drives them.

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QStatusBar>
#include <QTest>
#include <memory>

#include "Auxiliar.h"
#include "janela/GradeTexto.h"
#include "janela/JanelaPrincipal.h"
#include "janela/Programa.h"
#include "janela/DialogoDimensoes.h"
#include "janela/DialogoGrade.h"
#include "janela/DialogoGerador.h"
#include "io/ArquivoInstancia.h"

using namespace tirvano;
using teste::CaixaVista;

// Drives the main window's menu actions as a user would, then checks what reaches the stored
// instance and the window. A test arms a handler for the next modal dialog before it triggers the
// action; that handler types, arms the one for the dialog after it, and clicks on. Handlers carry
// their findings out in locals captured by reference, checked once trigger() has returned, because
// a failing QVERIFY inside a lambda leaves just that lambda. init and cleanup open and close a
// program around each test function and data row, while the temporary folder is shared by the
// whole run.
class EntradaDados : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramaTirvano> programa;
    // Declared after programa, so it is destroyed before it if both are still held when the test
    // object goes.
    std::unique_ptr<teste::Vigia> vigia;
    // One folder for the whole test object, so a file written by one test or data row is still
    // there in the next. File names must therefore differ wherever a test checks that a file is
    // absent.
    QTemporaryDir pasta;

    JanelaPrincipal* janela() { return programa->principal; }
    // Finds a component by type and object name at any depth below dono. A missing one ends the
    // whole run through qFatal, so callers use the result without a null check. Being static, it
    // also works in lambdas that capture nothing.
    template <typename T>
    static T* em(QWidget* dono, const char* nome) {
        T* w = dono->findChild<T*>(QString::fromLatin1(nome));
        if (!w) qFatal("sem o componente %s", nome);
        return w;
    }
    // The search starts at the central widget because object names repeat between windows:
    // StringGrid1, for one, exists both here and in the grid dialog.
    QString rotuloPrincipal(const char* nome) { return em<QLabel>(janela()->centralWidget(), nome)->text(); }
    GradeTexto* gradePrincipal(const char* nome) { return em<GradeTexto>(janela()->centralWidget(), nome); }
    QAction* acao(const char* nome) { return em<QAction>(janela(), nome); }
    // Reads a single menu, FFD, as the sign for the method menus as a group.
    bool metodosHabilitados() {
        return janela()->menuBar()->findChild<QMenu*>("FFD")->menuAction()->isEnabled();
    }

    // Types both counts into the dimensions dialog (which must be the active dialog).
    static void digitaContagens(const QString& Nb, const QString& m) {
        // The cast gives null when another kind of dialog, or none, is active. The QVERIFY below
        // then records the failure but returns from this helper alone; the calling handler goes
        // on.
        auto* d = qobject_cast<DialogoDimensoes*>(QApplication::activeModalWidget());
        QVERIFY(d);
        QLineEdit* e1 = em<QLineEdit>(d, "Edit1");
        QLineEdit* e2 = em<QLineEdit>(d, "Edit2");
        // The dialog keeps its text between entries, so the old text is selected for the typing to
        // replace it. Without this, typing 1 over a kept 2 would not give a plain 1.
        e1->selectAll();
        QTest::keyClicks(e1, Nb);
        // Typing an empty string sends no key and would leave the selected old text in place, so
        // an empty count needs an explicit clear().
        if (Nb.isEmpty()) e1->clear();
        e2->selectAll();
        QTest::keyClicks(e2, m);
        if (m.isEmpty()) e2->clear();
    }

private slots:
    // Qt Test calls this before each test function and each data row, so a test starts from an
    // empty instance and from dialogs that have not been used. If the check fails here, the test
    // function itself is not run.
    void init() {
        QVERIFY(teste::AbrePrograma(programa, vigia));
    }
    void cleanup() { teste::FechaPrograma(programa, vigia); }

    // OK is usable only once both fields were edited, and stays so for good.
    void okDependeDosDoisCampos() {
        // Each flag starts at the opposite of the value expected below, so a handler that never
        // runs makes the test fail instead of passing by default.
        bool inicial = true, soUm = true, ambos = false, esvaziados = false, reaberto = false;
        teste::QuandoModal([&](QWidget* w) {
            auto* d = qobject_cast<DialogoDimensoes*>(w);
            QPushButton* ok = em<QPushButton>(d, "Button1");
            inicial = ok->isEnabled();
            QTest::keyClicks(em<QLineEdit>(d, "Edit1"), "4");
            soUm = ok->isEnabled();
            QTest::keyClicks(em<QLineEdit>(d, "Edit2"), "7");
            ambos = ok->isEnabled();
            em<QLineEdit>(d, "Edit1")->clear();
            em<QLineEdit>(d, "Edit2")->clear();
            esvaziados = ok->isEnabled();
            em<QPushButton>(d, "Button2")->click();  // Cancelar
        });
        acao("EntrarcomDados1")->trigger();
        QVERIFY(!inicial);
        QVERIFY(!soUm);
        QVERIFY(ambos);
        QVERIFY(esvaziados);
        // Nothing is typed in this second opening, so an enabled Button1 can only be left over
        // from the first one.
        teste::QuandoModal([&](QWidget* w) {
            reaberto = em<QPushButton>(w, "Button1")->isEnabled();
            em<QPushButton>(w, "Button2")->click();
        });
        acao("EntrarcomDados1")->trigger();
        QVERIFY(reaberto);
        // A cancelled first entry still enables the method menus, on the empty instance.
        QVERIFY(metodosHabilitados());
        QCOMPARE(rotuloPrincipal("Label2"), QStringLiteral("0"));
    }

    // In "0 e 0" both counts are out of range, yet the message about objects is expected: the
    // object count is judged first. "1 e 0" has an acceptable object count and so reaches the
    // check on items.
    void contagensRejeitadas_data() {
        QTest::addColumn<QString>("Nb");
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("mensagem");
        const QString objetos = "Número de tipos de objetos inválido! (Deve ser menor que 300)";
        const QString itens = "Número de tipos de itens! (Deve ser menor que 300)";
        QTest::newRow("301 objetos") << "301" << "3" << objetos;
        QTest::newRow("0 e 0") << "0" << "0" << objetos;
        QTest::newRow("1 e 0") << "1" << "0" << itens;
        QTest::newRow("2 e 301") << "2" << "301" << itens;
    }
    void contagensRejeitadas() {
        QFETCH(QString, Nb);
        QFETCH(QString, m);
        QFETCH(QString, mensagem);
        CaixaVista info;
        bool fechou = false;
        teste::QuandoModal([&](QWidget* w) {
            digitaContagens(Nb, m);
            // fechou is written by the box's callback and again after click() returns, and the
            // later of the two stands. Both ask the same thing: whether the dimensions dialog is
            // already hidden.
            teste::RespondeCaixa(&info, QStringLiteral("OK"), [&] { fechou = !w->isVisible(); });
            em<QPushButton>(w, "Button1")->click();
            fechou = !w->isVisible();
        });
        acao("EntrarcomDados1")->trigger();
        QVERIFY(info.apareceu);
        QCOMPARE(info.texto, mensagem);
        QCOMPARE(info.icone, QMessageBox::Information);
        QVERIFY(fechou);
        // A rejected pair stores neither count, even when one of them was acceptable, as the 3 in
        // "301 objetos" or the 2 in "2 e 301".
        QCOMPARE(programa->instancia.Nb, 0);
        QCOMPARE(programa->instancia.m, 0);
        QCOMPARE(rotuloPrincipal("Label2"), QStringLiteral("0"));
    }

    // A count that is not an integer: the error box names the text; the dialog stays open.
    void contagemNaoInteira() {
        CaixaVista erro;
        bool continuaAberto = false;
        teste::QuandoModal([&](QWidget* w) {
            digitaContagens("abc", "3");
            teste::RespondeCaixa(&erro, QStringLiteral("OK"));
            em<QPushButton>(w, "Button1")->click();
            // Unlike a count out of range, which closes the dialog, text that is not an integer
            // leaves it open. The handler must then cancel it by hand, or trigger() would not
            // return.
            continuaAberto = w->isVisible();
            em<QPushButton>(w, "Button2")->click();
        });
        acao("EntrarcomDados1")->trigger();
        QVERIFY(erro.apareceu);
        QCOMPARE(erro.texto, QStringLiteral("'abc' não é um valor inteiro válido."));
        QCOMPARE(erro.icone, QMessageBox::Critical);
        QVERIFY(continuaAberto);
        QCOMPARE(programa->instancia.Nb, 0);
    }

    // Both dialogs, typed as a user types, end in the instance and the main window.
    void entradaManualCompleta() {
        QStringList rotulos, ids, cabecalho;
        int linhasObjetos = 0, linhasItens = 0;
        bool okAntes = true, okDepois = false;
        teste::QuandoModal([&](QWidget* w) {
            digitaContagens("2", "3");
            // Armed before Button1 is clicked, because that click is what leads to the grid
            // dialog. Note that the button names swap roles: Button1 is OK in the dimensions
            // dialog, but in the grid dialog OK is Button2 and Button1 cancels.
            teste::QuandoModal([&](QWidget* w3) {
                auto* f3 = qobject_cast<DialogoGrade*>(w3);
                QVERIFY(f3);
                rotulos << em<QLabel>(f3, "Label3")->text() << em<QLabel>(f3, "Label4")->text();
                GradeTexto* g1 = em<GradeTexto>(f3, "StringGrid1");
                GradeTexto* g2 = em<GradeTexto>(f3, "StringGrid2");
                // Row 0 holds the headings, so a grid has one row more than there are types: 2
                // object types give 3 rows and 3 item types give 4.
                linhasObjetos = g1->linhas();
                linhasItens = g2->linhas();
                // celula takes the column first, then the row. Column 0 carries the identifiers,
                // padded with two spaces here, while the main window's grid shows a plain "2".
                ids << g1->celula(0, 1) << g1->celula(0, 2) << g2->celula(0, 3);
                cabecalho << g1->celula(0, 0) << g1->celula(1, 0) << g1->celula(2, 0)
                          << g2->celula(0, 0) << g2->celula(1, 0) << g2->celula(2, 0);
                okAntes = em<QPushButton>(f3, "Button2")->isEnabled();
                // Each pair is length then stock for objects, and size then demand for items. The
                // loops count from 1 because of the heading row and column, so k = 2, c = 1 types
                // objetos[1][0], "460", which must end in ComprimentoObjeto[2].
                const char* objetos[2][2] = {{"500", "12"}, {"460", "10"}};
                const char* itens[3][2] = {{"120", "5"}, {"80", "10"}, {"50", "20"}};
                for (int k = 1; k <= 2; ++k)
                    for (int c = 1; c <= 2; ++c) teste::DigitaCelula(g1, c, k, objetos[k - 1][c - 1]);
                // Read when the object grid is full and the item grid still untouched: OK does not
                // wait for the items.
                okDepois = em<QPushButton>(f3, "Button2")->isEnabled();
                for (int i = 1; i <= 3; ++i)
                    for (int c = 1; c <= 2; ++c) teste::DigitaCelula(g2, c, i, itens[i - 1][c - 1]);
                em<QPushButton>(f3, "Button2")->click();
            });
            em<QPushButton>(w, "Button1")->click();
        });
        acao("EntrarcomDados1")->trigger();

        QCOMPARE(rotulos, QStringList({"2", "3"}));
        QCOMPARE(linhasObjetos, 3);
        QCOMPARE(linhasItens, 4);
        QCOMPARE(ids, QStringList({"  1", "  2", "  3"}));
        QCOMPARE(cabecalho, QStringList({" ID", " Tamanho", " Estoque ", " Item", " Tamanho", " Demanda"}));
        QVERIFY(!okAntes);
        QVERIFY(okDepois);

        // The instance's arrays are used from index 1, in step with the grid rows. TamanhoItem[2]
        // is thus the second item's 80, and DemandaItem[3] the third one's 20.
        const Instancia& inst = programa->instancia;
        QCOMPARE(inst.Nb, 2);
        QCOMPARE(inst.m, 3);
        QCOMPARE(inst.ComprimentoObjeto[2], 460);
        QCOMPARE(inst.EstoqueObjeto[1], 12);
        QCOMPARE(inst.TamanhoItem[2], 80);
        QCOMPARE(inst.DemandaItem[3], 20);
        QCOMPARE(inst.IdObjeto[2], 2);
        // Label2 shows the number of object types and Label14 the number of item types.
        QCOMPARE(rotuloPrincipal("Label2"), QStringLiteral("2"));
        QCOMPARE(rotuloPrincipal("Label14"), QStringLiteral("3"));
        GradeTexto* dados = gradePrincipal("StringGrid1");
        QCOMPARE(dados->celula(0, 2), QStringLiteral("2"));
        QCOMPARE(dados->celula(1, 2), QStringLiteral("460"));
        QCOMPARE(gradePrincipal("StringGrid4")->celula(2, 3), QStringLiteral("20"));
        QVERIFY(metodosHabilitados());
    }

    // The dialogs live for the whole run: a second entry with fewer types shows what was typed
    // before, and Ok (usable since the first edit) stores those values unchanged.
    void segundaEntradaMantemValores() {
        // Runs one full manual entry, with naGrade as the handler for the grid dialog. The outer
        // handler captures by copy, so it holds its own counts and its own naGrade rather than
        // references to this call's parameters.
        auto entrada = [&](const QString& Nb, const QString& m, std::function<void(QWidget*)> naGrade) {
            teste::QuandoModal([=](QWidget* w) {
                digitaContagens(Nb, m);
                teste::QuandoModal(naGrade);
                em<QPushButton>(w, "Button1")->click();
            });
            acao("EntrarcomDados1")->trigger();
        };
        entrada("2", "2", [](QWidget* w3) {
            GradeTexto* g1 = em<GradeTexto>(w3, "StringGrid1");
            GradeTexto* g2 = em<GradeTexto>(w3, "StringGrid2");
            // The same pairs go into both grids, which is why 700 is expected later both as an
            // object length and as an item size.
            const char* valores[2][2] = {{"700", "3"}, {"650", "8"}};
            for (int k = 1; k <= 2; ++k)
                for (int c = 1; c <= 2; ++c) {
                    teste::DigitaCelula(g1, c, k, valores[k - 1][c - 1]);
                    teste::DigitaCelula(g2, c, k, valores[k - 1][c - 1]);
                }
            em<QPushButton>(w3, "Button2")->click();
        });
        QString edit1, celula;
        bool okHabilitado = false;
        teste::QuandoModal([&](QWidget* w) {
            // Must be read before digitaContagens overwrites the field; it still shows the 2 of
            // the first entry.
            edit1 = em<QLineEdit>(w, "Edit1")->text();
            digitaContagens("1", "1");
            // This handler types nothing, so the 700 in the cell and the enabled OK both come from
            // the first entry, and the click stores the cells as they stand.
            teste::QuandoModal([&](QWidget* w3) {
                celula = em<GradeTexto>(w3, "StringGrid1")->celula(1, 1);
                okHabilitado = em<QPushButton>(w3, "Button2")->isEnabled();
                em<QPushButton>(w3, "Button2")->click();
            });
            em<QPushButton>(w, "Button1")->click();
        });
        acao("EntrarcomDados1")->trigger();
        QCOMPARE(edit1, QStringLiteral("2"));
        QCOMPARE(celula, QStringLiteral("700"));
        QVERIFY(okHabilitado);
        const Instancia& inst = programa->instancia;
        QCOMPARE(inst.Nb, 1);
        QCOMPARE(inst.ComprimentoObjeto[1], 700);
        QCOMPARE(inst.EstoqueObjeto[1], 3);
        QCOMPARE(inst.TamanhoItem[1], 700);
        // The main window's grid follows the new count: one object type plus the heading row.
        QCOMPARE(gradePrincipal("StringGrid1")->linhas(), 2);
    }

    // A bad cell ends the Ok at that cell: earlier cells are stored, the dialog stays open.
    // Cancelling then keeps the new counts with what was stored.
    void celulaRuimECancelamento() {
        CaixaVista erro;
        bool continuaAberto = false;
        teste::QuandoModal([&](QWidget* w) {
            digitaContagens("2", "1");
            teste::QuandoModal([&](QWidget* w3) {
                GradeTexto* g1 = em<GradeTexto>(w3, "StringGrid1");
                GradeTexto* g2 = em<GradeTexto>(w3, "StringGrid2");
                teste::DigitaCelula(g1, 1, 1, "300");
                teste::DigitaCelula(g1, 2, 1, "4");
                // OK reads the object grid row by row: 300 and 4 are stored, then x1 stops it.
                // Object 2 keeps length 0, and the valid 50 in the item grid is not reached, so
                // TamanhoItem[1] stays 0 too.
                teste::DigitaCelula(g1, 1, 2, "x1");
                teste::DigitaCelula(g2, 1, 1, "50");
                teste::RespondeCaixa(&erro, QStringLiteral("OK"));
                em<QPushButton>(w3, "Button2")->click();
                continuaAberto = w3->isVisible();
                em<QPushButton>(w3, "Button1")->click();  // Cancelar
            });
            em<QPushButton>(w, "Button1")->click();
        });
        acao("EntrarcomDados1")->trigger();
        QVERIFY(erro.apareceu);
        QCOMPARE(erro.texto, QStringLiteral("'x1' não é um valor inteiro válido."));
        QVERIFY(continuaAberto);
        const Instancia& inst = programa->instancia;
        // The counts were stored although the grid dialog was cancelled, and the labels of the
        // main window show them as well.
        QCOMPARE(inst.Nb, 2);
        QCOMPARE(inst.m, 1);
        QCOMPARE(inst.ComprimentoObjeto[1], 300);
        QCOMPARE(inst.EstoqueObjeto[1], 4);
        QCOMPARE(inst.ComprimentoObjeto[2], 0);
        QCOMPARE(inst.TamanhoItem[1], 0);
        QCOMPARE(rotuloPrincipal("Label2"), QStringLiteral("2"));
        QCOMPARE(rotuloPrincipal("Label14"), QStringLiteral("1"));
    }

    // The grid dialog takes kerf, trims, minimum offcut and unit with the rest, once they suit
    // the typed lengths; the next entry starts again from none.
    void entradaComSerraESobras() {
        // Selecting the old value first makes the typing replace it; otherwise the 10 typed later
        // would be mixed with the 350 already in the field.
        auto digita = [](QWidget* dono, const char* nome, const QString& texto) {
            QSpinBox* campo = em<QSpinBox>(dono, nome);
            campo->setFocus();
            campo->selectAll();
            QTest::keyClicks(campo, texto);
        };
        CaixaVista erro;
        bool continuaAberto = false;
        teste::QuandoModal([&](QWidget* w) {
            digitaContagens("1", "1");
            teste::QuandoModal([&](QWidget* w3) {
                GradeTexto* g1 = em<GradeTexto>(w3, "StringGrid1");
                GradeTexto* g2 = em<GradeTexto>(w3, "StringGrid2");
                teste::DigitaCelula(g1, 1, 1, "600");
                teste::DigitaCelula(g1, 2, 1, "2");
                teste::DigitaCelula(g2, 1, 1, "100");
                teste::DigitaCelula(g2, 2, 1, "3");
                digita(w3, "CampoKerf", "3");
                // Two trims of 350 would take 700 from a bar of 600, so OK must refuse. With the
                // 10 typed afterwards they take 20 and leave 580, enough for the item of 100.
                digita(w3, "CampoRefilo", "350");  // more than half the bar
                teste::RespondeCaixa(&erro, QStringLiteral("OK"));
                em<QPushButton>(w3, "Button2")->click();
                continuaAberto = w3->isVisible();
                // Only the trim is typed again: the kerf of 3 and the grid cells must survive the
                // refusal, as the checks on the instance confirm.
                digita(w3, "CampoRefilo", "10");
                em<QComboBox>(w3, "CampoUnidade")->setCurrentText(QStringLiteral("cm"));
                em<QPushButton>(w3, "Button2")->click();
            });
            em<QPushButton>(w, "Button1")->click();
        });
        acao("EntrarcomDados1")->trigger();
        QVERIFY(erro.apareceu);
        QVERIFY2(erro.texto.startsWith(QStringLiteral("O refilo de 350 em cada ponta")), qPrintable(erro.texto));
        QVERIFY(continuaAberto);
        const Instancia& inst = programa->instancia;
        QCOMPARE(inst.Kerf, 3);
        QCOMPARE(inst.Refilo, 10);
        // The minimum offcut was never typed, so it stays 0, and the ending of the status text
        // below does not mention it.
        QCOMPARE(inst.SobraMinima, 0);
        QCOMPARE(inst.Unidade, std::string("cm"));
        QCOMPARE(em<QSpinBox>(janela()->centralWidget(), "CampoRefilo")->value(), 10);
        QVERIFY(janela()->statusBar()->findChild<QLabel*>("RotuloDados")->text().endsWith(
            QStringLiteral("— serra 3 cm · refilo 10 cm")));

        // -1 is not an expected kerf, so the later comparison with 0 also proves that the handler
        // ran.
        int kerfMostrado = -1;
        QString unidadeMostrada;
        teste::QuandoModal([&](QWidget* w) {
            digitaContagens("1", "1");
            teste::QuandoModal([&](QWidget* w3) {
                kerfMostrado = em<QSpinBox>(w3, "CampoKerf")->value();
                unidadeMostrada = em<QComboBox>(w3, "CampoUnidade")->currentText();
                // Accepted without typing anything in the grid dialog. The cells keep the earlier
                // entry, so the length is still 600, while kerf, trim and unit fall back to none.
                em<QPushButton>(w3, "Button2")->click();
            });
            em<QPushButton>(w, "Button1")->click();
        });
        acao("EntrarcomDados1")->trigger();
        QCOMPARE(kerfMostrado, 0);
        QCOMPARE(unidadeMostrada, QStringLiteral("nenhuma"));
        QCOMPARE(inst.Kerf, 0);
        QCOMPARE(inst.Refilo, 0);
        // No unit is an empty string in the instance but the word "nenhuma" in the combo box.
        QCOMPARE(inst.Unidade, std::string());
        QCOMPARE(inst.ComprimentoObjeto[1], 600);
        QCOMPARE(em<QSpinBox>(janela()->centralWidget(), "CampoKerf")->value(), 0);
    }

    // A generated instance has no shop-floor values, whatever the one before had.
    void geradoSemValoresAnteriores() {
        const QString arquivo = pasta.filePath("oficina.txt");
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1\n\n1 6000 10\n\n1\n\n1 1200 6\n\nkerf 3\nrefilo 10\nunidade mm\n");
        // Closing writes out the buffered text before the program opens the same file.
        f.close();
        teste::RespondeArquivo(arquivo);
        acao("LerArq")->trigger();
        // Proves that the file really brought in a kerf; without it, the zeros checked after the
        // generator would show nothing.
        QCOMPARE(programa->instancia.Kerf, 3);
        CaixaVista pergunta;
        // Four object types: the lengths are drawn from the clock, and with fewer the average
        // can come out too short for the items (a refusal the generator is right to give).
        teste::QuandoModal([&](QWidget* w) {
            digitaContagens("4", "3");
            teste::QuandoModal([&](QWidget* w4) {
                em<QRadioButton>(w4, "Item0")->click();
                em<QPushButton>(w4, "Button2")->click();
            });
            em<QPushButton>(w, "Button1")->click();
            teste::RespondeCaixa(&pergunta, QStringLiteral("Não"));
        });
        acao("GerarDados1")->trigger();
        const Instancia& inst = programa->instancia;
        QCOMPARE(inst.Nb, 4);
        QCOMPARE(inst.Kerf, 0);
        QCOMPARE(inst.Refilo, 0);
        QCOMPARE(inst.Unidade, std::string());
        QCOMPARE(em<QSpinBox>(janela()->centralWidget(), "CampoKerf")->value(), 0);
        QCOMPARE(em<QComboBox>(janela()->centralWidget(), "CampoUnidade")->currentText(), QStringLiteral("nenhuma"));
    }

    // "Gerar Dados ": counts, a class, a random instance within the counts, the save question.
    void geradorComGravacao_data() {
        QTest::addColumn<QString>("resposta");
        QTest::newRow("sim") << "Sim";
        QTest::newRow("não") << "Não";
    }
    void geradorComGravacao() {
        QFETCH(QString, resposta);
        // The answer is part of the name because both rows share the folder: with one name, the
        // file saved by "Sim" would still exist when "Não" checks that there is none.
        const QString caminho = pasta.filePath("gerado-" + resposta + ".txt");
        CaixaVista pergunta;
        QString tituloGerador;
        teste::QuandoModal([&](QWidget* w) {
            digitaContagens("3", "4");
            teste::QuandoModal([&](QWidget* w4) {
                tituloGerador = w4->windowTitle();
                em<QRadioButton>(w4, "Item0")->click();
                em<QPushButton>(w4, "Button2")->click();
            });
            em<QPushButton>(w, "Button1")->click();
            // Armed after Button1's click has returned, so it answers a box that comes once the
            // two dialogs are done with. The file chooser gets an answer for "Sim" alone, since
            // "Não" must not open one.
            teste::RespondeCaixa(&pergunta, resposta, [&] {
                if (resposta == "Sim") teste::RespondeArquivo(caminho);
            });
        });
        acao("GerarDados1")->trigger();

        QCOMPARE(tituloGerador, QStringLiteral("Gerador de Exemplos Aleatórios"));
        QVERIFY(pergunta.apareceu);
        QCOMPARE(pergunta.texto, QStringLiteral("Deseja salvar os dados gerados em arquivo?"));
        const Instancia& inst = programa->instancia;
        QCOMPARE(inst.Nb, 3);
        QCOMPARE(inst.m, 4);
        // The values are random, so the checks test a range, or compare the instance with the
        // grids and the file, instead of naming numbers.
        for (int i = 1; i <= 4; ++i) QVERIFY(inst.DemandaItem[i] >= 1 && inst.DemandaItem[i] <= 9);
        QCOMPARE(rotuloPrincipal("Label2"), QStringLiteral("3"));
        QCOMPARE(rotuloPrincipal("Label14"), QStringLiteral("4"));
        GradeTexto* objetos = gradePrincipal("StringGrid1");
        QCOMPARE(objetos->linhas(), 4);
        QCOMPARE(objetos->celula(1, 3), QString::number(inst.ComprimentoObjeto[3]));
        QCOMPARE(gradePrincipal("StringGrid4")->celula(2, 4), QString::number(inst.DemandaItem[4]));
        QVERIFY(metodosHabilitados());
        // The optional tells class 0, a valid choice, from no confirmed class, which is nullopt.
        QCOMPARE(programa->gerador->classeConfirmada(), std::optional<int>(0));

        QCOMPARE(QFile::exists(caminho), resposta == "Sim");
        if (resposta == "Sim") {
            // Reads the saved file back with the program's own reader, so writer and reader must
            // agree on the counts, the stocks and the item sizes.
            const DadosArquivo lido = LerArquivo(caminho.toStdString());
            QCOMPARE(lido.Nb, 3);
            QCOMPARE(lido.m, 4);
            for (int k = 1; k <= 3; ++k) QCOMPARE(lido.EstoqueObjeto[k], inst.EstoqueObjeto[k]);
            for (int i = 1; i <= 4; ++i) QCOMPARE(lido.TamanhoItem[i], inst.TamanhoItem[i]);
        }
    }

    // Cancel in the generator: nothing generated, nothing asked, the counts, the instance and
    // the menus as they were.
    void geradorCanceladoNaoMudaNada() {
        bool fechou = false;
        teste::QuandoModal([&](QWidget* w) {
            digitaContagens("2", "2");
            teste::QuandoModal([&](QWidget* w4) {
                em<QRadioButton>(w4, "Item1")->click();
                em<QPushButton>(w4, "Button1")->click();  // Cancelar
            });
            em<QPushButton>(w, "Button1")->click();
            // Cancelling the generator closes the dimensions dialog too; the user is not taken
            // back to the counts.
            fechou = !w->isVisible();
        });
        acao("GerarDados1")->trigger();  // the Vigia fails the test on any box left open
        QVERIFY(fechou);
        QCOMPARE(programa->instancia.Nb, 0);
        QCOMPARE(programa->instancia.m, 0);
        QCOMPARE(rotuloPrincipal("Label2"), QStringLiteral("0"));
        // Differs from manual entry, where cancelling the dimensions dialog does enable the method
        // menus.
        QVERIFY(!metodosHabilitados());
        // Item1 was selected before the cancel, so choosing a class is not enough: it counts as
        // confirmed only through OK.
        QCOMPARE(programa->gerador->classeConfirmada(), std::nullopt);
    }

    // OK is enabled only once a class is chosen.
    void geradorOkPedeClasse() {
        bool okAntes = true, okDepois = false;
        CaixaVista pergunta;
        // Four object types, as above: with one, a length drawn below 4 (one run in 250) left
        // this class no two item lengths.
        teste::QuandoModal([&](QWidget* w) {
            digitaContagens("4", "2");
            teste::QuandoModal([&](QWidget* w4) {
                // Read before any radio button is touched: the generator opens with OK disabled.
                okAntes = em<QPushButton>(w4, "Button2")->isEnabled();
                em<QRadioButton>(w4, "Item3")->click();
                okDepois = em<QPushButton>(w4, "Button2")->isEnabled();
                em<QPushButton>(w4, "Button2")->click();
            });
            em<QPushButton>(w, "Button1")->click();
            teste::RespondeCaixa(&pergunta, QStringLiteral("Não"));
        });
        acao("GerarDados1")->trigger();
        QVERIFY(!okAntes);
        QVERIFY(okDepois);
        QVERIFY(pergunta.apareceu);
        QCOMPARE(programa->gerador->classeConfirmada(), std::optional<int>(3));
        QCOMPARE(programa->instancia.Nb, 4);
        // The length is random, so being positive is all that can be asked of it.
        QVERIFY(programa->instancia.ComprimentoObjeto[1] > 0);
        QCOMPARE(gradePrincipal("StringGrid1")->celula(0, 1), QStringLiteral("1"));
    }
};

// Supplies a main() that creates the QApplication the widgets need and runs the private slots. The
// .moc include after it is required because a Q_OBJECT class defined in a .cpp file has its
// meta-object code compiled in that same file.
QTEST_MAIN(EntradaDados)
#include "EntradaDados.moc"
