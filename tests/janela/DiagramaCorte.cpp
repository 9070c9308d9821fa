// The cutting-plan diagram: its model, clearing, tooltips figures, colours and export.

#include "janela/DiagramaCorte.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLocale>
#include <QHelpEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QXmlStreamReader>
#include <QtTest>
#include <csignal>
#include <set>

#include <sys/resource.h>

using namespace tirvano;

namespace {

// Items 1..4 of lengths 50, 120, 80, 120: longest-first order differs from item order
// and items 2 and 4 tie.
Instancia InstanciaPequena() { return CriaInstancia({500, 460}, {12, 10}, {50, 120, 80, 120}, {20, 5, 10, 4}); }

void Coluna(SolucaoCorte& sol, int j, int objeto, double quantidade, std::vector<int> pecas) {
    sol.garanteColunas(j);
    sol.ObjetoPadrao[j] = objeto;
    sol.QuantPadrao[j] = quantidade;
    for (int i = 1; i <= static_cast<int>(pecas.size()); ++i) sol.MatrizPadroes(i, j) = pecas[static_cast<std::size_t>(i - 1)];
}

// Seven columns, of which the artificial, the slack, an unknown object type and a column
// after NumPadroes are not patterns.
SolucaoCorte SolucaoPequena(const Instancia& inst) {
    SolucaoCorte sol(inst);
    Coluna(sol, 1, 1, 2, {1, 1, 2, 1});      // 50 + 240 + 160 = 450 of 500
    Coluna(sol, 2, 0, 1.5, {3, 0, 0, 0});    // artificial
    Coluna(sol, 3, -2, 4, {0, 0, 0, 0});     // slack of object 2
    Coluna(sol, 4, 2, 2.5, {0, 0, 0, 3});    // 360 of 460
    Coluna(sol, 5, 3, 1, {1, 0, 0, 0});      // no object type 3
    Coluna(sol, 6, 2, 0, {0, 0, 0, 0});      // cut zero times, holds nothing
    sol.NumPadroes = 6;
    Coluna(sol, 7, 1, 9, {10, 0, 0, 0});     // leftover after the solution
    return sol;
}

std::vector<int> Campos(const PecaDiagrama& p) { return {p.item, p.comprimento, p.vezes}; }

}  // namespace

class TesteDiagramaCorte : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void modeloUmaBarraPorPadraoReal() {
        const Instancia inst = InstanciaPequena();
        DiagramaCorte d;
        d.mostra(inst, SolucaoPequena(inst));
        const auto& barras = d.barras();
        QCOMPARE(barras.size(), std::size_t{3});

        QCOMPARE(barras[0].padrao, 1);
        QCOMPARE(barras[0].objeto, 1);
        QCOMPARE(barras[0].comprimentoObjeto, 500);
        QCOMPARE(barras[0].quantidade, 2.0);
        QCOMPARE(barras[0].pecas.size(), std::size_t{4});
        // Longest first; the tie between items 2 and 4 in item order.
        QCOMPARE(Campos(barras[0].pecas[0]), (std::vector<int>{2, 120, 1}));
        QCOMPARE(Campos(barras[0].pecas[1]), (std::vector<int>{4, 120, 1}));
        QCOMPARE(Campos(barras[0].pecas[2]), (std::vector<int>{3, 80, 2}));
        QCOMPARE(Campos(barras[0].pecas[3]), (std::vector<int>{1, 50, 1}));
        QCOMPARE(barras[0].perda, 50);

        QCOMPARE(barras[1].padrao, 4);
        QCOMPARE(barras[1].objeto, 2);
        QCOMPARE(barras[1].comprimentoObjeto, 460);
        QCOMPARE(barras[1].quantidade, 2.5);
        QCOMPARE(barras[1].pecas.size(), std::size_t{1});
        QCOMPARE(Campos(barras[1].pecas[0]), (std::vector<int>{4, 120, 3}));
        QCOMPARE(barras[1].perda, 100);

        // An empty pattern is still a pattern: all of its object is loss.
        QCOMPARE(barras[2].padrao, 6);
        QVERIFY(barras[2].pecas.empty());
        QCOMPARE(barras[2].perda, 460);

        // The bars account for the loss the panel shows.
        double perda = 0;
        for (const BarraDiagrama& b : barras)
            if (b.quantidade > 0) perda += b.perda * b.quantidade;
        SolucaoCorte real = SolucaoPequena(inst);
        real.ObjetoPadrao[5] = 0;  // the made-up object type has no length to lose
        QCOMPARE(perda, PerdaTotal(inst, real));
    }

    void mostraSubstituiELimpaEsvazia() {
        const Instancia inst = InstanciaPequena();
        DiagramaCorte d;
        auto* salvar = d.findChild<QPushButton*>("SalvarDiagrama");
        QVERIFY(salvar);
        QVERIFY(!salvar->isEnabled());

        d.mostra(inst, SolucaoPequena(inst));
        QCOMPARE(d.barras().size(), std::size_t{3});
        QVERIFY(salvar->isEnabled());

        SolucaoCorte uma(inst);
        Coluna(uma, 1, 2, 1, {0, 1, 0, 0});
        uma.NumPadroes = 1;
        d.mostra(inst, uma);
        QCOMPARE(d.barras().size(), std::size_t{1});
        QCOMPARE(d.barras()[0].perda, 340);

        d.limpa();
        QVERIFY(d.barras().empty());
        QVERIFY(!salvar->isEnabled());

        // A solution of no patterns draws no bar.
        SolucaoCorte vazia(inst);
        d.mostra(inst, vazia);
        QVERIFY(d.barras().empty());
    }

    // The record is copied: changing or dropping it afterwards leaves the diagram alone.
    void guardaCopia() {
        const Instancia inst = InstanciaPequena();
        DiagramaCorte d;
        {
            SolucaoCorte sol = SolucaoPequena(inst);
            d.mostra(inst, sol);
            sol.MatrizPadroes(1, 1) = 7;
            sol.NumPadroes = 0;
        }
        QCOMPARE(d.barras().size(), std::size_t{3});
        QCOMPARE(d.barras()[0].pecas[3].vezes, 1);
    }

    void dicaComNumerosExatosNoSeparadorDoLocal() {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        const Instancia inst = InstanciaPequena();
        DiagramaCorte d;
        d.mostra(inst, SolucaoPequena(inst));
        const QString dica = d.dica(1);
        QVERIFY2(dica.contains("Padrão 4: objeto 2, comprimento 460"), qPrintable(dica));
        QVERIFY2(dica.contains("Quantidade: 2,5"), qPrintable(dica));
        QVERIFY2(dica.contains("Peças por objeto: 3 × item 4 (120)"), qPrintable(dica));
        QVERIFY2(dica.contains("Perda por objeto: 100"), qPrintable(dica));
        QVERIFY2(dica.contains("Perda × quantidade: 250"), qPrintable(dica));
        QVERIFY(d.dica(0).contains("Peças por objeto: 1 × item 2 (120), 1 × item 4 (120), 2 × item 3 (80), 1 × item 1 (50)"));
        QVERIFY(d.dica(3).isEmpty());
    }

    // Hovering names the piece or the loss under the pointer, then the bar's figures.
    void dicaDoPontoSobOCursor() {
        const Instancia inst = InstanciaPequena();
        DiagramaCorte d;
        d.resize(600, 300);
        d.mostra(inst, SolucaoPequena(inst));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QWidget* tela = d.findChild<QWidget*>("TelaDiagrama");
        QVERIFY(tela);
        // Three rows between margins of 8.
        const int alturaLinha = (tela->minimumHeight() - 16) / 3;
        QVERIFY(alturaLinha > 0);
        auto dicaEm = [&](int x, int barra) {
            const QPoint ponto(x, 8 + barra * alturaLinha + alturaLinha / 2);
            QHelpEvent ajuda(QEvent::ToolTip, ponto, tela->mapToGlobal(ponto));
            QApplication::sendEvent(tela, &ajuda);
            return QToolTip::text();
        };
        // Across bar 1, left to right: the pieces longest first, then the loss of 50.
        QStringList vistas;
        for (int x = 0; x < tela->width(); x += 2) {
            const QString texto = dicaEm(x, 0);
            QVERIFY(texto.contains("Padrão 1:"));
            const QString primeira = texto.section('\n', 0, 0);
            if (primeira.startsWith("Padrão")) continue;
            if (vistas.isEmpty() || vistas.back() != primeira) vistas << primeira;
        }
        QCOMPARE(vistas, (QStringList{"Peça: item 2, comprimento 120", "Peça: item 4, comprimento 120",
                                      "Peça: item 3, comprimento 80", "Peça: item 1, comprimento 50",
                                      "Perda: 50"}));
        // Object 2 is shorter than object 1: past its end only the bar's figures.
        const QString texto = dicaEm(tela->width() - 10, 1);
        QVERIFY2(texto.startsWith("Padrão 4:"), qPrintable(texto));
        QToolTip::hideText();
    }

    void coresDistintasETextoLegivel() {
        std::set<QRgb> vistas;
        for (int i = 1; i <= MaxItens; ++i) {
            const QColor cor = DiagramaCorte::CorItem(i);
            QVERIFY2(vistas.insert(cor.rgb()).second, qPrintable(QString("cor repetida no item %1").arg(i)));
            if (i > 1) {
                const QColor anterior = DiagramaCorte::CorItem(i - 1);
                const int distancia = std::abs(cor.red() - anterior.red()) + std::abs(cor.green() - anterior.green()) +
                                      std::abs(cor.blue() - anterior.blue());
                QVERIFY2(distancia > 90, qPrintable(QString("itens %1 e %2 quase iguais").arg(i - 1).arg(i)));
            }
        }
        struct Caso {
            QColor fundo;
            QColor texto;
        };
        for (const Caso& c : {Caso{Qt::white, Qt::black}, Caso{Qt::black, Qt::white}, Caso{Qt::yellow, Qt::black},
                              Caso{QColor(0, 0, 128), Qt::white}, Caso{QColor(0, 200, 0), Qt::black},
                              Caso{QColor(200, 0, 0), Qt::white}})
            QCOMPARE(DiagramaCorte::CorTexto(c.fundo), c.texto);
    }

    // The export holds every bar, not only those in view, plus the legend.
    void salvaPngDesenhaODiagramaInteiro() {
        const Instancia inst = InstanciaPequena();
        SolucaoCorte sol(inst);
        for (int j = 1; j <= 400; ++j) Coluna(sol, j, 1 + j % 2, j, {j % 3, 1, j % 4, 1});
        sol.NumPadroes = 400;
        DiagramaCorte d;
        d.resize(500, 300);
        d.mostra(inst, sol);
        QCOMPARE(d.barras().size(), std::size_t{400});

        QTemporaryDir dir;
        const QString caminho = dir.filePath("diagrama.png");
        QVERIFY(d.salvaPng(caminho));
        QVERIFY(QFileInfo(caminho).size() > 0);
        QImage imagem;
        QVERIFY(imagem.load(caminho, "PNG"));
        QVERIFY(imagem.height() > 400 * 22);
        QVERIFY(imagem.width() >= 500);

        QVERIFY(!d.salvaPng(dir.filePath("nao/existe/diagrama.png")));

        // A save that fails half-way (here past a file size limit) keeps the old file and
        // leaves nothing beside it.
        QFile antigo(dir.filePath("antigo.png"));
        QVERIFY(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo");
        antigo.close();
        rlimit antes{};
        getrlimit(RLIMIT_FSIZE, &antes);
        rlimit limite = antes;
        limite.rlim_cur = 4096;
        const auto sinal = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limite);
        const bool salvou = d.salvaPng(antigo.fileName());
        setrlimit(RLIMIT_FSIZE, &antes);
        std::signal(SIGXFSZ, sinal);
        QVERIFY(!salvou);
        QVERIFY(antigo.open(QIODevice::ReadOnly));
        QCOMPARE(antigo.readAll(), QByteArray("antigo"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"antigo.png", "diagrama.png"}));
    }

    void salvaSvgValido() {
        const Instancia inst = InstanciaPequena();
        DiagramaCorte d;
        d.mostra(inst, SolucaoPequena(inst));
        QTemporaryDir dir;
        const QString caminho = dir.filePath("diagrama.svg");
        QVERIFY(d.salvaSvg(caminho));
        QFile arquivo(caminho);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&arquivo);
        QString raiz;
        int elementos = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement) {
                if (raiz.isEmpty()) raiz = xml.name().toString();
                ++elementos;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(raiz, QString("svg"));
        QVERIFY(elementos > 10);

        QVERIFY(!d.salvaSvg(dir.filePath("nao/existe/diagrama.svg")));
    }

    // The button and the context action open the save dialog; a name without a suffix
    // takes the one of the chosen filter.
    void salvarDiagramaPeloDialogo_data() {
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("botão, png") << "SalvarDiagrama" << "Imagem PNG (*.png)" << "plano.png" << "plano.png";
        QTest::newRow("ação, svg sem sufixo") << "AcaoSalvarDiagrama" << "Imagem SVG (*.svg)" << "plano" << "plano.svg";
    }
    void salvarDiagramaPeloDialogo() {
        QFETCH(QString, objeto);
        QFETCH(QString, filtro);
        QFETCH(QString, nome);
        QFETCH(QString, gravado);
        const Instancia inst = InstanciaPequena();
        DiagramaCorte d;
        auto* acao = d.findChild<QAction*>("AcaoSalvarDiagrama");
        QVERIFY(acao);
        QVERIFY(!acao->isEnabled());
        d.mostra(inst, SolucaoPequena(inst));
        QVERIFY(acao->isEnabled());
        d.show();
        QTemporaryDir dir;
        bool respondido = false;
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialogo) return;
            dialogo->selectNameFilter(filtro);
            dialogo->selectFile(dir.filePath(nome));
            static_cast<QDialog*>(dialogo)->accept();
            respondido = true;
        });
        if (auto* botao = d.findChild<QPushButton*>(objeto)) botao->click();
        else acao->trigger();
        QVERIFY(respondido);
        QVERIFY2(QFileInfo(dir.filePath(gravado)).size() > 0, qPrintable(dir.filePath(gravado)));
    }

    // Kerf, trims and the offcut: the model holds them, and hovering along a bar names each
    // part in cutting order.
    void serraRefiloESobra() {
        Instancia inst = CriaInstancia({6000, 5000}, {5, 5}, {1200, 850}, {4, 4});
        inst.Kerf = 3;
        inst.Refilo = 10;
        inst.SobraMinima = 300;
        SolucaoCorte sol(inst);
        Coluna(sol, 1, 1, 2, {2, 2});   // 5980 - (4100 + 9) - 3 = 1868: usable
        Coluna(sol, 2, 2, 1, {4, 0});   // 4980 - (4800 + 9) - 3 = 168: waste
        sol.NumPadroes = 2;
        DiagramaCorte d;
        d.resize(900, 300);
        d.mostra(inst, sol);
        const auto& barras = d.barras();
        QCOMPARE(barras.size(), std::size_t{2});
        QCOMPARE(barras[0].sobra, std::int64_t{1868});
        QVERIFY(barras[0].aproveitavel);
        QCOMPARE(barras[0].perda, 1900);
        QCOMPARE(barras[0].corteFinal, std::int64_t{3});
        QCOMPARE(barras[1].sobra, std::int64_t{168});
        QVERIFY(!barras[1].aproveitavel);
        QVERIFY(d.dica(1).contains("Sobra: 168 (descarte)"));

        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QWidget* tela = d.findChild<QWidget*>("TelaDiagrama");
        const int alturaLinha = (tela->minimumHeight() - 16) / 2;
        auto partes = [&](int barra) {
            QStringList vistas;
            for (int x = 0; x < tela->width(); ++x) {
                const QPoint ponto(x, 8 + barra * alturaLinha + alturaLinha / 2);
                QHelpEvent ajuda(QEvent::ToolTip, ponto, tela->mapToGlobal(ponto));
                QApplication::sendEvent(tela, &ajuda);
                const QString primeira = QToolTip::text().section('\n', 0, 0);
                if (primeira.startsWith("Padrão")) continue;
                if (vistas.isEmpty() || vistas.back() != primeira) vistas << primeira;
            }
            return vistas;
        };
        // A kerf of 3 is under one pixel at this scale: the cuts between pieces may not be
        // hit, but the trims, the pieces and the offcut are, in this order.
        QStringList bar1 = partes(0);
        bar1.removeAll("Corte da serra: 3");
        QCOMPARE(bar1, (QStringList{"Refilo: 10", "Peça: item 1, comprimento 1200", "Peça: item 2, comprimento 850",
                                    "Sobra aproveitável: 1868", "Refilo: 10"}));
        QStringList bar2 = partes(1);
        bar2.removeAll("Corte da serra: 3");
        QCOMPARE(bar2.back(), QString("Refilo: 10"));
        QVERIFY(bar2.contains("Sobra (descarte): 168"));
        QToolTip::hideText();
        // The legend names the new parts, and the export draws them.
        QTemporaryDir dir;
        QVERIFY(d.salvaPng(dir.filePath("serra.png")));
    }

    // The relaxation's quantities: at most 4 decimals beside the bar, whole numbers plainly,
    // the exact value in the tooltip.
    void quantidadesComQuatroDecimais() {
        const Instancia inst = InstanciaPequena();
        SolucaoCorte sol(inst);
        Coluna(sol, 1, 1, 1.0 / 3, {1, 0, 0, 0});
        Coluna(sol, 2, 1, 2, {1, 0, 0, 0});
        Coluna(sol, 3, 1, 2.5, {1, 0, 0, 0});
        sol.NumPadroes = 3;
        DiagramaCorte d;
        d.mostra(inst, sol);
        QCOMPARE(d.pintura().rotuloQuantidade(0), QString("0.3333 ×"));
        QCOMPARE(d.pintura().rotuloQuantidade(1), QString("2 ×"));
        QCOMPARE(d.pintura().rotuloQuantidade(2), QString("2.5 ×"));
        QVERIFY2(d.dica(0).contains("Quantidade: 0.3333333333333333\n"), qPrintable(d.dica(0)));
    }

    // However narrow the window, the save button stays inside it.
    void botaoSalvarNuncaCortado() {
        const Instancia inst = InstanciaPequena();
        for (const QSize tamanho : {QSize(260, 160), QSize(180, 120), QSize(600, 400)}) {
            QScrollArea janela;  // as the main window holds it
            janela.setWidgetResizable(true);
            auto* d = new DiagramaCorte;
            janela.setWidget(d);
            d->mostra(inst, SolucaoPequena(inst));
            janela.resize(tamanho);
            janela.show();
            QVERIFY(QTest::qWaitForWindowExposed(&janela));
            auto* botao = d->findChild<QPushButton*>("SalvarDiagrama");
            QVERIFY(botao->isVisible());
            const QRect noVisor(botao->mapTo(janela.viewport(), QPoint(0, 0)), botao->size());
            QVERIFY2(janela.viewport()->rect().contains(noVisor),
                     qPrintable(QString("%1x%2: botão em %3,%4 %5x%6, visor %7x%8")
                                    .arg(tamanho.width()).arg(tamanho.height())
                                    .arg(noVisor.x()).arg(noVisor.y()).arg(noVisor.width()).arg(noVisor.height())
                                    .arg(janela.viewport()->width()).arg(janela.viewport()->height())));
        }
    }

    // Hundreds of patterns: the canvas is as tall as all rows and scrolls; showing and
    // painting the part in view works.
    void muitosPadroesRolam() {
        Instancia inst = InstanciaPequena();
        SolucaoCorte sol(inst);
        for (int j = 1; j <= MaxPadroes; ++j) Coluna(sol, j, 1, 1, {9, 0, 0, 0});
        sol.NumPadroes = MaxPadroes;
        DiagramaCorte d;
        d.resize(480, 360);
        d.mostra(inst, sol);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto* rolagem = d.findChild<QScrollArea*>("RolagemDiagrama");
        QVERIFY(rolagem);
        QVERIFY(rolagem->widget()->height() > MaxPadroes * 22);
        QVERIFY(rolagem->verticalScrollBar()->maximum() > 0);
        rolagem->verticalScrollBar()->setValue(rolagem->verticalScrollBar()->maximum() / 2);
        QVERIFY(!d.grab().isNull());
        d.limpa();
        QTRY_COMPARE(rolagem->widget()->height(), rolagem->viewport()->height());
    }
};

QTEST_MAIN(TesteDiagramaCorte)
#include "DiagramaCorte.moc"
