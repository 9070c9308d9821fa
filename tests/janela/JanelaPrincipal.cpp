// The main window driven as a user drives it: file load, method runs, the solution panel,
// the report, the exit question and the errors of a bad file.

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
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

using namespace tirvano;
using teste::CaixaVista;

namespace {

const QString kEntrada = QStringLiteral(TIRVANO_EXEMPLOS "/Entrada.txt");

}  // namespace

class TesteJanelaPrincipal : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramaTirvano> programa;
    std::unique_ptr<teste::Vigia> vigia;
    QTemporaryDir pasta;

    JanelaPrincipal* janela() { return programa->principal; }
    template <typename T>
    T* peca(const char* nome) {
        T* w = janela()->centralWidget()->findChild<T*>(QString::fromLatin1(nome));
        if (!w) qFatal("sem o componente %s", nome);
        return w;
    }
    QString rotulo(const char* nome) { return peca<QLabel>(nome)->text(); }
    GradeTexto* grade(const char* nome) { return peca<GradeTexto>(nome); }
    QAction* acao(const char* nome) {
        auto* a = janela()->findChild<QAction*>(QString::fromLatin1(nome));
        if (!a) qFatal("sem a ação %s", nome);
        return a;
    }
    QMenu* menu(const char* nome) { return janela()->menuBar()->findChild<QMenu*>(QString::fromLatin1(nome)); }

    QString escreve(const char* nome, const QByteArray& conteudo) {
        const QString caminho = pasta.filePath(QString::fromLatin1(nome));
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly)) qFatal("não gravou %s", nome);
        f.write(conteudo);
        return caminho;
    }

    // "Ler de Arquivo" answered with `caminho`.
    void carrega(const QString& caminho) {
        teste::RespondeArquivo(caminho);
        acao("LerArq")->trigger();
    }

    // Runs a method from its menu item; returns the message box it showed, if any.
    CaixaVista executa(const DescricaoMetodo& metodo, bool esperaCaixa) {
        CaixaVista caixa;
        if (esperaCaixa) teste::RespondeCaixa(&caixa, QStringLiteral("OK"));
        acao(QString::fromUtf8(metodo.itemMenu.data(), metodo.itemMenu.size()).toLatin1().constData())
            ->trigger();
        return caixa;
    }

    void confereSolucaoVazia() {
        QCOMPARE(peca<QGroupBox>("GroupBox2")->title(), QStringLiteral("Solução:"));
        GradeTexto* g = grade("StringGrid3");
        QCOMPARE(g->linhas(), 2);
        QCOMPARE(g->colunas(), 2);
        for (int c = 0; c <= 1; ++c)
            for (int l = 0; l <= 1; ++l) QCOMPARE(g->celula(c, l), QString());
        for (const char* nome : {"Label6", "Label8", "Label10", "Label12"})
            QCOMPARE(rotulo(nome), QStringLiteral("0"));
        QVERIFY(janela()->findChild<DiagramaCorte*>()->barras().empty());
    }

private slots:
    void init() {
        QLocale::setDefault(QLocale::c());
        programa = std::make_unique<ProgramaTirvano>();
        for (QFileDialog* d : janela()->findChildren<QFileDialog*>())
            d->setOption(QFileDialog::DontUseNativeDialog);
        janela()->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela()));
        vigia = std::make_unique<teste::Vigia>();
    }
    void cleanup() {
        vigia.reset();
        programa.reset();
    }

    void estadoInicial() {
        QCOMPARE(janela()->windowTitle(),
                 QStringLiteral("Problema de Corte de Estoque (unidimensional) com Múltiplos Objetos em Estoque"));
        QCOMPARE(rotulo("Label2"), QStringLiteral("0"));
        QCOMPARE(rotulo("Label14"), QStringLiteral("0"));
        QVERIFY(menu("Arquivo1")->menuAction()->isEnabled());
        QVERIFY(menu("Sobre1")->menuAction()->isEnabled());
        for (const char* nome : {"MtododeResoluo1", "FFD", "Relatrios1"})
            QVERIFY2(!menu(nome)->menuAction()->isEnabled(), nome);
        QCOMPARE(acao("EntrarcomDados1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
        QCOMPARE(acao("GerarDados1")->text(), QStringLiteral("Gerar Dados "));
        QCOMPARE(acao("LerArq")->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
        QCOMPARE(acao("Sair2")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        // Every method has its item, in the menu its kind belongs to.
        for (const DescricaoMetodo& m : Metodos()) {
            QAction* a = acao(QByteArray(m.itemMenu.data(), m.itemMenu.size()).constData());
            QCOMPARE(a->text(), QString::fromUtf8(m.rotuloMenu.data(), m.rotuloMenu.size()));
            const bool construtivo = m.grupo == GrupoMetodo::Construtivos;
            QVERIFY(menu(construtivo ? "FFD" : "MtododeResoluo1")->actions().contains(a));
        }
        QCOMPARE(menu("MtododeResoluo1")->actions().size(), 7);
        QCOMPARE(menu("FFD")->actions().size(), 3);
    }

    void carregaEntradaMostraDados() {
        carrega(kEntrada);
        QCOMPARE(rotulo("Label2"), QStringLiteral("2"));
        QCOMPARE(rotulo("Label14"), QStringLiteral("3"));
        GradeTexto* objetos = grade("StringGrid1");
        GradeTexto* itens = grade("StringGrid4");
        QCOMPARE(objetos->linhas(), 3);
        QCOMPARE(itens->linhas(), 4);
        const QStringList cabecalhoObjetos = {" ID", " Tamanho", " Estoque"};
        const QStringList cabecalhoItens = {" Item", " Tamanho", " Demanda"};
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(objetos->celula(c, 0), cabecalhoObjetos[c]);
            QCOMPARE(itens->celula(c, 0), cabecalhoItens[c]);
        }
        const QStringList linhasObjetos = {"1 500 12", "2 460 10"};
        const QStringList linhasItens = {"1 120 5", "2 80 10", "3 50 20"};
        for (int k = 1; k <= 2; ++k)
            QCOMPARE(QStringList({objetos->celula(0, k), objetos->celula(1, k), objetos->celula(2, k)})
                         .join(' '),
                     linhasObjetos[k - 1]);
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(QStringList({itens->celula(0, i), itens->celula(1, i), itens->celula(2, i)}).join(' '),
                     linhasItens[i - 1]);
        for (const char* nome : {"MtododeResoluo1", "FFD", "Relatrios1"})
            QVERIFY2(menu(nome)->menuAction()->isEnabled(), nome);
        QCOMPARE(programa->instancia.Nb, 2);
        QCOMPARE(programa->instancia.DemandaItem[3], 20);
    }

    // Every method item shows exactly the record its runner returns.
    void executaMetodoMostraSolucao_data() {
        QTest::addColumn<int>("indice");
        for (int i = 0; i < static_cast<int>(Metodos().size()); ++i)
            QTest::newRow(Metodos()[static_cast<std::size_t>(i)].itemMenu.data()) << i;
    }
    void executaMetodoMostraSolucao() {
        QFETCH(int, indice);
        const DescricaoMetodo& metodo = Metodos()[static_cast<std::size_t>(indice)];
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        carrega(kEntrada);
        ResultadoMetodo esperado;
        QVERIFY_THROWS_NO_EXCEPTION(esperado = ExecutaMetodo(metodo, programa->instancia));
        QVERIFY(esperado.temPlano);
        const CaixaVista caixa = executa(metodo, false);
        QVERIFY(!caixa.apareceu);

        QCOMPARE(peca<QGroupBox>("GroupBox2")->title(),
                 QString::fromUtf8(metodo.tituloPainel.data(), metodo.tituloPainel.size()));
        const SolucaoCorte& sol = esperado.plano;
        GradeTexto* g = grade("StringGrid3");
        QCOMPARE(g->linhas(), sol.NumPadroes + 1);
        QCOMPARE(g->colunas(), 3 + 2);
        QCOMPARE(g->celula(0, 0), QStringLiteral("ID Objeto"));
        QCOMPARE(g->celula(1, 0), QStringLiteral("Quantidade:"));
        QCOMPARE(g->celula(4, 0), QStringLiteral("Item 3"));
        for (int j = 1; j <= sol.NumPadroes; ++j) {
            QCOMPARE(g->celula(0, j), QString::number(sol.ObjetoPadrao[j]));
            QCOMPARE(g->celula(1, j), QString::fromStdString(FormatoGeral(sol.QuantPadrao[j], ',')));
            for (int i = 1; i <= 3; ++i)
                QCOMPARE(g->celula(i + 1, j), QString::number(sol.MatrizPadroes(i, j)));
        }
        QCOMPARE(rotulo("Label6"), QString::fromStdString(FormatoGeral(esperado.objetos, ',')));
        QCOMPARE(rotulo("Label8"), QString::number(sol.NumPadroes));
        QCOMPARE(rotulo("Label10"), QString::fromStdString(FormatoGeral(esperado.perda, ',')));
        QVERIFY(!rotulo("Label12").contains('.'));
        QCOMPARE(static_cast<int>(janela()->findChild<DiagramaCorte*>()->barras().size()), sol.NumPadroes);
    }

    // No feasible solution: the method's message, and the panel keeps the last solution.
    void semSolucaoFactivelMantemPainel_data() {
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("relaxado") << QStringLiteral("relaxado")
                                  << QStringLiteral("O problema não tem solução factível");
        QTest::newRow("ffd") << QStringLiteral("ffd") << QStringLiteral("Não existe solução factível!");
        QTest::newRow("nova1") << QStringLiteral("nova1") << QStringLiteral("Não existe solução factível!");
    }
    void semSolucaoFactivelMantemPainel() {
        QFETCH(QString, metodo);
        QFETCH(QString, mensagem);
        carrega(kEntrada);
        executa(*MetodoPorIdentificador("ffd"), false);
        GradeTexto* g = grade("StringGrid3");
        const QString titulo = peca<QGroupBox>("GroupBox2")->title();
        const int linhas = g->linhas();
        const QString objetos = rotulo("Label6");
        QVERIFY(linhas > 1);

        // One bar of 100 in stock, far too little for the demand.
        carrega(escreve("pouco.txt", "1\n\n1 100 1\n\n2\n\n1 60 5\n2 30 4\n"));
        QCOMPARE(rotulo("Label2"), QStringLiteral("1"));
        const CaixaVista caixa = executa(*MetodoPorIdentificador(metodo.toStdString()), true);
        QVERIFY(caixa.apareceu);
        QCOMPARE(caixa.texto, mensagem);
        QCOMPARE(caixa.botoes, QStringList{QStringLiteral("OK")});
        QCOMPARE(peca<QGroupBox>("GroupBox2")->title(), titulo);
        QCOMPARE(g->linhas(), linhas);
        QCOMPARE(rotulo("Label6"), objetos);
    }

    void abrirMenuLimpaPainel_data() {
        QTest::addColumn<QString>("nome");
        QTest::newRow("entrada") << QStringLiteral("Arquivo1");
        QTest::newRow("residuais") << QStringLiteral("MtododeResoluo1");
        QTest::newRow("construtivos") << QStringLiteral("FFD");
    }
    void abrirMenuLimpaPainel() {
        QFETCH(QString, nome);
        carrega(kEntrada);
        executa(*MetodoPorIdentificador("gulosa"), false);
        QVERIFY(grade("StringGrid3")->linhas() > 1);
        QMenu* m = menu(nome.toLatin1().constData());
        m->popup(janela()->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(m->isVisible());
        m->hide();
        confereSolucaoVazia();
    }

    void relatorioGravaArquivo() {
        carrega(kEntrada);
        const QString caminho = pasta.filePath(QStringLiteral("relatorio.txt"));
        CaixaVista fim;
        teste::RespondeArquivo(caminho, [&] { teste::RespondeCaixa(&fim, QStringLiteral("OK")); });
        acao("ResolvetodaseGerarelatrio1")->trigger();
        QVERIFY(fim.apareceu);
        QCOMPARE(fim.texto, QStringLiteral("O Arquivo ") + caminho + QStringLiteral(" foi criado ! "));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray conteudo = f.readAll();
        QVERIFY(conteudo.startsWith("\r\nDados do Problema de Corte de Estoque:\r\n"));
        QCOMPARE(conteudo.count("Tempo de Execu"), 9);
        // The report leaves the solution panel alone.
        QCOMPARE(grade("StringGrid3")->colunas(), 3);
    }

    void relatorioCanceladoNaoGrava() {
        carrega(kEntrada);
        const QStringList antes = QDir(pasta.path()).entryList(QDir::Files);
        teste::RespondeArquivo(QString());
        acao("ResolvetodaseGerarelatrio1")->trigger();
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files), antes);
        QCOMPARE(grade("StringGrid3")->colunas(), 3);
    }

    void sairPergunta_data() {
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("fecha");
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
        QCOMPARE(janela()->isVisible(), !fecha);
        QCOMPARE(rotulo("Label2"), QStringLiteral("2"));
    }

    // A file that cannot be read: the error box, and nothing on screen or in memory changes.
    void arquivoRuimMostraErro() {
        carrega(kEntrada);
        executa(*MetodoPorIdentificador("ffd"), false);
        const Instancia antes = programa->instancia;
        const int linhasSolucao = grade("StringGrid3")->linhas();
        CaixaVista erro;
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
        QCOMPARE(grade("StringGrid3")->linhas(), linhasSolucao);
    }

    // Counts out of range: the check's message; the instance stays, the menus are enabled.
    void arquivoComContagemRejeitada_data() {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("sem objetos") << QByteArray("0\n\n")
                                     << "Número de tipos de objetos inválido! (Deve ser menor que 300)";
        QTest::newRow("objetos demais") << QByteArray("301\n\n")
                                        << "Número de tipos de objetos inválido! (Deve ser menor que 300)";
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
        CaixaVista info;
        teste::RespondeArquivo(escreve("vazio.txt", "0\n"),
                               [&] { teste::RespondeCaixa(&info, QStringLiteral("OK")); });
        acao("LerArq")->trigger();
        QVERIFY(info.apareceu);
        QCOMPARE(rotulo("Label2"), QStringLiteral("0"));
        for (const char* nome : {"MtododeResoluo1", "FFD", "Relatrios1"})
            QVERIFY2(menu(nome)->menuAction()->isEnabled(), nome);
    }

    void aberturaCanceladaNaoMudaNada() {
        teste::RespondeArquivo(QString());
        acao("LerArq")->trigger();
        QVERIFY(!menu("FFD")->menuAction()->isEnabled());
        QCOMPARE(rotulo("Label2"), QStringLiteral("0"));
    }

    void dialogosDeArquivo() {
        for (const char* nome : {"OpenDialog1", "SaveDialog1"}) {
            auto* d = janela()->findChild<QFileDialog*>(QString::fromLatin1(nome));
            QVERIFY(d);
            QCOMPARE(d->nameFilters(), QStringList{QStringLiteral("Arquivos texto (*.txt)")});
            QCOMPARE(d->defaultSuffix(), QStringLiteral("txt"));
        }
    }
};

QTEST_MAIN(TesteJanelaPrincipal)
#include "JanelaPrincipal.moc"
