// The three boxes of the "Ajuda" menu: each opens modally from its item, shows its texts
// and closes with its only button, any number of times.

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "Auxiliar.h"
#include "janela/ajuda/Sobre.h"
#include "janela/ajuda/InstrucoesArquivo.h"
#include "janela/JanelaPrincipal.h"
#include "janela/Programa.h"

using namespace tirvano;

// Each test, and each data row, gets its own program: init opens it with the watch and cleanup
// destroys both. Widgets are found by object name, so renaming one in a form breaks the lookups
// here.
class Ajuda : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramaTirvano> programa;
    std::unique_ptr<teste::Vigia> vigia;

private slots:
    void init() {
        QVERIFY(teste::AbrePrograma(programa, vigia));
    }
    void cleanup() { teste::FechaPrograma(programa, vigia); }

    // Qt Test calls this first because of the _data suffix, then runs abreEFecha once per row.
    void abreEFecha_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("formulario");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("conteúdo") << "Contedo1" << "Form5" << "Conteúdo" << "Label1"
                                  << "O programa resolve o  problema de corte de estoque  unidimensional";
        QTest::newRow("instruções") << "Sobre2" << "Form7"
                                    << "Instruções para criação de um arquivo de entrada de dados"
                                    << "Label3" << "ID do Objeto    Comprimento    Estoque";
        QTest::newRow("sobre") << "N2" << "Form6" << "Sobre" << "Label1" << "Tirvano";
    }
    void abreEFecha() {
        QFETCH(QString, item);
        QFETCH(QString, formulario);
        QFETCH(QString, titulo);
        QFETCH(QString, rotulo);
        QFETCH(QString, texto);
        QAction* acao = programa->principal->findChild<QAction*>(item);
        QVERIFY(acao);
        // The second pass shows that a closed box can be opened again. The captured values are
        // declared inside the loop, so nothing seen in the first pass can satisfy the second.
        for (int vez = 0; vez < 2; ++vez) {
            QString nome, tituloVisto, textoVisto;
            bool bloqueia = false;
            // Must be set up before the trigger, which does not return until the box closes; the
            // timer behind QuandoModal fires inside the box's own event loop and clicks Button1
            // there.
            teste::QuandoModal([&](QWidget* w) {
                nome = w->objectName();
                tituloVisto = w->windowTitle();
                bloqueia = w->isModal() && QApplication::activeModalWidget() == w;
                // A missing label leaves textoVisto empty, and the comparison below then fails.
                if (auto* l = w->findChild<QLabel*>(rotulo)) textoVisto = l->text();
                w->findChild<QPushButton*>("Button1")->click();
            });
            acao->trigger();
            QCOMPARE(nome, formulario);
            QCOMPARE(tituloVisto, titulo);
            QCOMPARE(textoVisto, texto);
            QVERIFY(bloqueia);
            QVERIFY(!QApplication::activeModalWidget());
        }
    }

    // The about box shows the three pictures kept in the resources.
    void sobreMostraFiguras() {
        for (const char* nome : {"Image1", "Image2", "Image3"}) {
            auto* figura = programa->sobre->findChild<QLabel*>(nome);
            // QVERIFY2 returns from the test on failure, so the pointer is checked before pixmap
            // is read.
            QVERIFY2(figura, nome);
            QVERIFY2(!figura->pixmap().isNull(), nome);
        }
    }

    // The example file as the instructions box shows it, with its empty lines as gaps.
    void instrucoesMostramExemplo() {
        // Label8 to Label14 hold the seven non-empty lines in order: a count of 2 with its two
        // lines, then a count of 3 with its three. The comparison is exact, including the spacing.
        QStringList linhas;
        for (int n = 8; n <= 14; ++n)
            linhas << programa->instrucoes->findChild<QLabel*>(QStringLiteral("Label%1").arg(n))->text();
        QCOMPARE(linhas, QStringList({"2", "1  500   12", "2  460   10", "3", "1  120   5", "2   80  10",
                                      "3   50  20"}));
    }
};

// Supplies main with a QApplication. The moc output is included below because the Q_OBJECT class
// is declared in a source file.
QTEST_MAIN(Ajuda)
#include "Ajuda.moc"
