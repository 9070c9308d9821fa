// Shop-floor data in the main window: the kerf, trim, minimum offcut and unit fields, the
// "Lista de Corte" tab with its printing and saving, and the CSV import, driven as a user
// drives them.

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "Auxiliar.h"
#include "io/ArquivoInstancia.h"
#include "io/ListaCorte.h"
#include "janela/GradeTexto.h"
#include "janela/JanelaPrincipal.h"
#include "janela/ListaCorteTela.h"
#include "janela/NumerosTela.h"
#include "janela/Programa.h"
#include "metodos/Executor.h"

using namespace tirvano;
using teste::CaixaVista;

namespace {

const QString kEntrada = QStringLiteral(TIRVANO_EXEMPLOS "/Entrada.txt");

// Bars of 6000 and 5000 mm, three items, with the block of shop-floor values.
const QByteArray kOficina =
    "2\n\n1 6000 10\n2 5000 5\n\n3\n\n1 1200 6\n2 850 6\n3 50 90\n\n"
    "kerf 3\nrefilo 10\nsobra-minima 300\nunidade mm\n";

QString Texto(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Types into a spin box as a user does: the text replaces what is there, Enter takes it.
void DigitaCampo(QSpinBox* campo, const QString& texto) {
    campo->setFocus();
    campo->selectAll();
    QTest::keyClicks(campo, texto);
    QTest::keyClick(campo, Qt::Key_Return);
}

QByteArray Conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class DadosOficina : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramaTirvano> programa;
    std::unique_ptr<teste::Vigia> vigia;
    QTemporaryDir pasta;

    JanelaPrincipal* janela() { return programa->principal; }
    template <typename T>
    T* peca(const char* nome) {
        T* w = janela()->findChild<T*>(QString::fromLatin1(nome));
        if (!w) qFatal("sem o componente %s", nome);
        return w;
    }
    QSpinBox* campo(const char* nome) { return peca<QSpinBox>(nome); }
    QAction* acao(const char* nome) { return peca<QAction>(nome); }
    ListaCorteTela* lista() { return peca<ListaCorteTela>("ListaCorte"); }
    QString rotuloDados() { return peca<QLabel>("RotuloDados")->text(); }
    QString mensagemEstado() { return janela()->statusBar()->currentMessage(); }
    const Instancia& inst() { return programa->instancia; }

    QString escreve(const char* nome, const QByteArray& conteudo) {
        const QString caminho = pasta.filePath(QString::fromLatin1(nome));
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly)) qFatal("não gravou %s", nome);
        f.write(conteudo);
        return caminho;
    }
    void carrega(const QString& caminho) {
        teste::RespondeArquivo(caminho);
        acao("LerArq")->trigger();
    }
    // Runs a method from its menu item to its end; returns what its runner returns.
    ResultadoMetodo executa(const char* identificador) {
        const DescricaoMetodo& metodo = *MetodoPorIdentificador(identificador);
        ResultadoMetodo esperado = ExecutaMetodo(metodo, inst());
        acao(Texto(metodo.itemMenu).toLatin1().constData())->trigger();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!janela()->emExecucao(), 60000); }();
        return esperado;
    }
    // The list tab shows a plan: its table, totals and buttons are there.
    bool listaMostrada() {
        return !lista()->vazia() && lista()->tabela()->isVisibleTo(lista()) &&
               peca<QPushButton>("SalvarListaPdf")->isEnabled();
    }

private slots:
    void init() {
        QLocale::setDefault(QLocale::c());
        QVERIFY(teste::AbrePrograma(programa, vigia));
    }
    void cleanup() { teste::FechaPrograma(programa, vigia); }

    // A file with the block shows its values in the fields and the status bar; a file
    // without it shows none.
    void valoresDoArquivoNosCampos() {
        QVERIFY(!campo("CampoKerf")->isEnabled());  // no instance yet
        carrega(escreve("oficina.txt", kOficina));
        QCOMPARE(campo("CampoKerf")->value(), 3);
        QCOMPARE(campo("CampoRefilo")->value(), 10);
        QCOMPARE(campo("CampoSobraMinima")->value(), 300);
        QCOMPARE(peca<QComboBox>("CampoUnidade")->currentText(), QStringLiteral("mm"));
        QVERIFY(campo("CampoKerf")->isEnabled());
        QCOMPARE(rotuloDados(), QStringLiteral("oficina.txt — 2 tipos de objetos, 3 tipos de "
                                               "itens — serra 3 mm · refilo 10 mm · sobra mínima 300 mm"));
        // An edited value is saved with the rest ("Salvar Dados…" writes the block).
        DigitaCampo(campo("CampoSobraMinima"), QStringLiteral("250"));
        const QString salvo = pasta.filePath(QStringLiteral("salvo.txt"));
        teste::RespondeArquivo(salvo);
        acao("SalvarDados")->trigger();
        const DadosArquivo lido = LerArquivo(salvo.toStdString());
        QCOMPARE(lido.SobraMinima, 250);
        QCOMPARE(lido.Kerf, 3);
        QCOMPARE(lido.Unidade, std::string("mm"));

        carrega(kEntrada);
        QCOMPARE(campo("CampoKerf")->value(), 0);
        QCOMPARE(campo("CampoSobraMinima")->value(), 0);
        QCOMPARE(peca<QComboBox>("CampoUnidade")->currentText(), QStringLiteral("nenhuma"));
        QCOMPARE(rotuloDados(), QStringLiteral("Entrada.txt — 2 tipos de objetos, 3 tipos de itens"));
    }

    // A kerf typed in counts like a grid edit; one the check refuses goes back, saying why.
    void edicaoDaSerra() {
        carrega(kEntrada);
        executa("ffd");
        QVERIFY(listaMostrada());
        DigitaCampo(campo("CampoKerf"), QStringLiteral("3"));
        QCOMPARE(inst().Kerf, 3);
        QVERIFY(lista()->vazia());
        QVERIFY(peca<QLabel>("DicaLista")->isVisibleTo(lista()));
        QCOMPARE(peca<GradeTexto>("StringGrid3")->linhas(), 2);
        QVERIFY2(rotuloDados().endsWith(QStringLiteral("Entrada.txt (alterado) — 2 tipos de objetos, "
                                                       "3 tipos de itens — serra 3")),
                 qPrintable(rotuloDados()));

        // The kerf beside the longest length passes the largest length there is.
        DigitaCampo(campo("CampoKerf"), QStringLiteral("2147483647"));
        QCOMPARE(inst().Kerf, 3);
        QCOMPARE(campo("CampoKerf")->value(), 3);
        QVERIFY2(mensagemEstado().startsWith(QStringLiteral("A serra (kerf) de 2147483647 somada")),
                 qPrintable(mensagemEstado()));
        QVERIFY2(mensagemEstado().endsWith(QStringLiteral("; o valor anterior foi mantido.")),
                 qPrintable(mensagemEstado()));

        // The new kerf is solved with: the run's plan matches the runner's on the same data.
        const ResultadoMetodo r = executa("ffd");
        QCOMPARE(lista()->lista().perda, r.perda);
    }

    // A trim that leaves a bar no usable length is refused, in its field and in the grid.
    void refiloRecusado() {
        carrega(kEntrada);
        DigitaCampo(campo("CampoRefilo"), QStringLiteral("190"));
        QCOMPARE(inst().Refilo, 190);  // item 1 (120) still fits the 500 bar: 500 - 2 x 190
        DigitaCampo(campo("CampoRefilo"), QStringLiteral("240"));
        QCOMPARE(inst().Refilo, 190);
        QCOMPARE(campo("CampoRefilo")->value(), 190);
        QVERIFY2(mensagemEstado().startsWith(QStringLiteral("O refilo de 240 em cada ponta não deixa "
                                                            "comprimento útil no objeto 2")),
                 qPrintable(mensagemEstado()));
        // A bar shortened below the trims is refused in the grid the same way.
        teste::DigitaCelula(peca<GradeTexto>("StringGrid1"), 1, 2, QStringLiteral("300"));
        QCOMPARE(inst().ComprimentoObjeto[2], 460);
        QCOMPARE(peca<GradeTexto>("StringGrid1")->celula(1, 2), QStringLiteral("460"));
        QVERIFY2(mensagemEstado().contains(QStringLiteral("objeto 2 (comprimento 300)")),
                 qPrintable(mensagemEstado()));
    }

    // After a run the tab lists one row per pattern, and its totals are the plan's figures.
    void listaDeCorteAposExecucao_data() {
        QTest::addColumn<QString>("metodo");
        QTest::newRow("ffd") << "ffd";
        QTest::newRow("relaxado") << "relaxado";
    }
    void listaDeCorteAposExecucao() {
        QFETCH(QString, metodo);
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QVERIFY(lista()->vazia());
        QVERIFY(peca<QLabel>("DicaLista")->isVisibleTo(lista()));
        QVERIFY(!peca<QPushButton>("ImprimirLista")->isEnabled());
        carrega(escreve("oficina.txt", kOficina));
        const ResultadoMetodo r = executa(metodo.toLatin1().constData());
        QVERIFY(r.temPlano);
        QVERIFY(listaMostrada());
        auto* abas = peca<QTabWidget>("AbasSolucao");
        QCOMPARE(abas->tabText(abas->indexOf(lista())), QStringLiteral("Lista de Corte"));

        const ListaCorte esperada = MontaListaCorte(inst(), r.plano);
        QTableWidget* tabela = lista()->tabela();
        int padroes = 0;
        for (int j = 1; j <= r.plano.NumPadroes; ++j) padroes += r.plano.QuantPadrao[j] > 0;
        QCOMPARE(tabela->rowCount(), padroes);
        QCOMPARE(static_cast<int>(esperada.linhas.size()), padroes);
        for (int l = 0; l < padroes; ++l) {
            const LinhaListaCorte& linha = esperada.linhas[static_cast<std::size_t>(l)];
            QCOMPARE(tabela->item(l, ListaCorteTela::ColBarras)->text(),
                     Texto(QuantidadeLista(linha.quantidade, ',')) + QStringLiteral(" ×"));
            QCOMPARE(tabela->item(l, ListaCorteTela::ColBarra)->text(),
                     QStringLiteral("%1 (objeto %2)").arg(linha.comprimentoObjeto).arg(linha.objeto));
            QCOMPARE(tabela->item(l, ListaCorteTela::ColPecas)->text(), Texto(TextoPecasLista(linha.corte)));
            const QString sobra = tabela->item(l, ListaCorteTela::ColSobra)->text();
            QVERIFY2(linha.corte.sobra == 0 ? sobra == QStringLiteral("sem sobra")
                                            : sobra.endsWith(linha.corte.aproveitavel ? "(aproveitável)"
                                                                                      : "(descarte)"),
                     qPrintable(sobra));
        }
        QCOMPARE(tabela->horizontalHeaderItem(ListaCorteTela::ColPecas)->text(),
                 QStringLiteral("Peças na ordem de corte (mm)"));
        // The totals are the plan's objects and loss, to the last bit, and read so.
        QCOMPARE(lista()->lista().barras, r.objetos);
        QCOMPARE(lista()->lista().perda, r.perda);
        QStringList totais;
        for (const std::string& t : TextoTotaisLista(esperada, ',')) totais << Texto(t);
        QCOMPARE(lista()->totais(), totais.join('\n'));
        QVERIFY(lista()->totais().contains(QStringLiteral("Perda total: ") +
                                           QString::number(r.perda, 'g', 15).replace('.', ',')));
        QCOMPARE(lista()->cabecalho().instancia, QStringLiteral("oficina.txt"));
        QCOMPARE(lista()->cabecalho().metodo, Texto(MetodoPorIdentificador(metodo.toStdString())->rotuloMenu));
    }

    // "Salvar como PDF…" and "Salvar como CSV…" write the document and the list's CSV, ask
    // before replacing a file and remember the folder.
    void salvarPdfECsv() {
        carrega(escreve("oficina.txt", kOficina));
        const ResultadoMetodo r = executa("gulosa");
        const QString pdf = pasta.filePath(QStringLiteral("listas/oficina-lista.pdf"));
        QVERIFY(QDir().mkpath(pasta.filePath(QStringLiteral("listas"))));
        QString titulo;
        teste::RespondeArquivo(pdf, {}, &titulo);
        peca<QPushButton>("SalvarListaPdf")->click();
        QCOMPARE(titulo, QStringLiteral("Salvar lista de corte como PDF"));
        const QByteArray bytes = Conteudo(pdf);
        QVERIFY2(bytes.startsWith("%PDF-"), bytes.left(16).constData());
        QVERIFY(bytes.size() > 1000);
        QVERIFY(mensagemEstado().startsWith(QStringLiteral("Lista de corte gravada em")));

        // The CSV dialog opens where the PDF went, proposing the instance's name.
        QString pastaAberta, nomeProposto;
        const QString csv = pasta.filePath(QStringLiteral("listas/oficina-lista.csv"));
        teste::QuandoModal([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            auto* nome = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            pastaAberta = d->directory().absolutePath();
            nomeProposto = nome->text();
            nome->setText(csv);
            QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
        });
        peca<QPushButton>("SalvarListaCsv")->click();
        QCOMPARE(pastaAberta, QFileInfo(pdf).absolutePath());
        QCOMPARE(nomeProposto, QStringLiteral("oficina-lista.csv"));
        QCOMPARE(Conteudo(csv), QByteArray::fromStdString(CsvListaCorte(MontaListaCorte(inst(), r.plano))));

        // An existing file is replaced only when the user says so.
        const QString antigo = escreve("antigo.csv", "antigo");
        QString pergunta;
        teste::RespondeArquivoSubstituindo(antigo, false, &pergunta);
        peca<QPushButton>("SalvarListaCsv")->click();
        QVERIFY2(pergunta.contains(QStringLiteral("antigo.csv")), qPrintable(pergunta));
        QCOMPARE(Conteudo(antigo), QByteArray("antigo"));
    }

    // "Imprimir…" shows a print preview; the pages it asks for are the document, here drawn
    // to a PDF printer instead of paper.
    void imprimirComPrevia() {
        carrega(escreve("oficina.txt", kOficina));
        executa("ffd");
        const QString arquivo = pasta.filePath(QStringLiteral("impresso.pdf"));
        bool previa = false, pronto = false;
        teste::QuandoModal([&](QWidget* w) {
            auto* dialogo = qobject_cast<QPrintPreviewDialog*>(w);
            previa = dialogo != nullptr;
            if (dialogo) {
                QPrinter impressora(QPrinter::HighResolution);
                impressora.setOutputFormat(QPrinter::PdfFormat);
                impressora.setOutputFileName(arquivo);
                emit dialogo->paintRequested(&impressora);
                pronto = true;
            }
            qobject_cast<QDialog*>(w)->reject();
        });
        peca<QPushButton>("ImprimirLista")->click();
        QVERIFY(previa);
        QVERIFY(pronto);
        const QByteArray bytes = Conteudo(arquivo);
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.size() > 1000);
    }

    // Items from a CSV, the bars kept: the new items in the grids, the old bars and their
    // shop-floor values, the panel cleared.
    void importarSoItens() {
        carrega(escreve("oficina.txt", kOficina));
        executa("ffd");
        const QString itens = escreve("itens.csv", "Peça;comprimento;quantidade\nTravessa;1000;4\n"
                                                   "Montante;700;2\n");
        CaixaVista pergunta;
        teste::RespondeArquivo(itens, [&] { teste::RespondeCaixa(&pergunta, QStringLiteral("Não")); });
        acao("ImportarCsv")->trigger();
        QVERIFY(pergunta.apareceu);
        QVERIFY2(pergunta.texto.contains(QStringLiteral("os 2 tipos de barras atuais ficam (serra 3 mm")),
                 qPrintable(pergunta.texto));
        QCOMPARE(inst().m, 2);
        QCOMPARE(inst().TamanhoItem[1], 1000);
        QCOMPARE(inst().DemandaItem[2], 2);
        QCOMPARE(inst().Nb, 2);
        QCOMPARE(inst().ComprimentoObjeto[1], 6000);
        QCOMPARE(inst().EstoqueObjeto[2], 5);
        QCOMPARE(inst().Kerf, 3);
        QCOMPARE(peca<GradeTexto>("StringGrid4")->celula(1, 1), QStringLiteral("1000"));
        QCOMPARE(peca<GradeTexto>("StringGrid4")->linhas(), 3);
        QCOMPARE(peca<QLabel>("Label14")->text(), QStringLiteral("2"));
        QVERIFY(lista()->vazia());
        QVERIFY2(rotuloDados().startsWith(QStringLiteral("Importado de itens.csv — 2 tipos de objetos")),
                 qPrintable(rotuloDados()));
    }

    // A bad line: the message names it, and nothing changes.
    void importarLinhaRuim() {
        carrega(escreve("oficina.txt", kOficina));
        executa("ffd");
        const Instancia antes = inst();
        const int linhas = lista()->tabela()->rowCount();
        const QString itens = escreve("ruim.csv", "comprimento;quantidade\n1000;4\n12,5;2\n");
        CaixaVista erro;
        teste::RespondeArquivo(itens, [&] { teste::RespondeCaixa(&erro, QStringLiteral("OK")); });
        acao("ImportarCsv")->trigger();
        QVERIFY(erro.apareceu);
        QCOMPARE(erro.icone, QMessageBox::Critical);
        QVERIFY2(erro.texto.contains(QStringLiteral("na linha 3")), qPrintable(erro.texto));
        QCOMPARE(inst().m, antes.m);
        QCOMPARE(inst().TamanhoItem, antes.TamanhoItem);
        QCOMPARE(peca<GradeTexto>("StringGrid4")->celula(1, 1), QStringLiteral("1200"));
        QVERIFY(listaMostrada());
        QCOMPARE(lista()->tabela()->rowCount(), linhas);
        QVERIFY(rotuloDados().startsWith(QStringLiteral("oficina.txt — ")));
    }

    // Without an instance there are no bars to keep: the bars CSV is asked for, and without
    // it nothing is imported. With it, a new instance with no shop-floor values.
    void importarSemInstancia() {
        const QString itens = escreve("itens.csv", "1000;4\n700;2\n");
        CaixaVista aviso;
        teste::RespondeArquivo(itens, [&] {
            teste::RespondeArquivo(QString(), [&] { teste::RespondeCaixa(&aviso, QStringLiteral("OK")); });
        });
        acao("ImportarCsv")->trigger();
        QVERIFY(aviso.apareceu);
        QVERIFY2(aviso.texto.startsWith(QStringLiteral("Não há barras atuais para manter")), qPrintable(aviso.texto));
        QCOMPARE(inst().m, 0);

        const QString barras = escreve("barras.csv", "comprimento,estoque\n6000,10\n");
        teste::RespondeArquivo(itens, [&] { teste::RespondeArquivo(barras); });
        acao("ImportarCsv")->trigger();
        QCOMPARE(inst().Nb, 1);
        QCOMPARE(inst().ComprimentoObjeto[1], 6000);
        QCOMPARE(inst().m, 2);
        QCOMPARE(inst().Kerf, 0);
        QVERIFY(campo("CampoKerf")->isEnabled());
        QVERIFY(rotuloDados().startsWith(QStringLiteral("Importado de itens.csv e barras.csv — 1 tipos de objetos")));
        executa("ffd");
        QVERIFY(listaMostrada());
    }
};

QTEST_MAIN(DadosOficina)
#include "DadosOficina.moc"
