// The printable plan: the same document drawn to a PDF in memory, to a printer writing a PDF
// file, and to a print preview, all without a printer.

#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "desenho/DocumentoCorte.h"
#include "metodos/Executor.h"
#include "metodos/TabelaMetodos.h"

using namespace tirvano;

namespace {

Instancia Oficina() {
    Instancia inst = CriaInstancia({6000, 5000}, {10, 5}, {1200, 850, 50}, {6, 6, 90});
    inst.Kerf = 3;
    inst.Refilo = 10;
    inst.SobraMinima = 300;
    inst.Unidade = "mm";
    return inst;
}

struct Documento {
    CabecalhoDocumento cabecalho;
    ListaCorte lista;
    PinturaDiagrama diagrama;
};

Documento Monta(const Instancia& inst, std::string_view metodo) {
    Documento d;
    const ResultadoMetodo r = ExecutaMetodo(*MetodoPorIdentificador(metodo), inst);
    d.cabecalho = {"oficina.txt", "Heurística", "01/02/2025 10:00", {}};
    d.lista = MontaListaCorte(inst, r.plano);
    d.diagrama.mostra(inst, r.plano, ',');
    return d;
}

}  // namespace

class TesteImpressao : public QObject {
    Q_OBJECT

private slots:
    void pdfEmMemoria() {
        const Documento d = Monta(Oficina(), "ffd");
        const QByteArray pdf = PdfDocumento(d.cabecalho, d.lista, d.diagrama);
        QVERIFY(pdf.size() > 1000);
        QVERIFY(pdf.startsWith("%PDF-"));
        // A plan that has none says so, on one page.
        CabecalhoDocumento sem = d.cabecalho;
        sem.semPlano = "O problema não tem solução factível";
        const QByteArray vazio = PdfDocumento(sem, ListaCorte{}, PinturaDiagrama{});
        QVERIFY(vazio.startsWith("%PDF-"));
    }

    // The window's "Imprimir…" and "Salvar como PDF…" draw through ImprimeDocumento on a
    // QPrinter; a preview asks for the pages the same way.
    void impressoraEPrevia() {
        const Documento d = Monta(Oficina(), "gulosa");
        QTemporaryDir dir;
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(dir.filePath("impresso.pdf"));
        QVERIFY(ImprimeDocumento(impressora, d.cabecalho, d.lista, d.diagrama));
        QFile arquivo(dir.filePath("impresso.pdf"));
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        QVERIFY(arquivo.read(5) == "%PDF-");

        QPrinter semImpressora(QPrinter::HighResolution);
        QPrintPreviewWidget previa(&semImpressora);
        int pedidos = 0;
        connect(&previa, &QPrintPreviewWidget::paintRequested, this, [&](QPrinter* p) {
            ++pedidos;
            QVERIFY(ImprimeDocumento(*p, d.cabecalho, d.lista, d.diagrama));
        });
        previa.updatePreview();
        QVERIFY(pedidos >= 1);
        // The list, then the diagram on a page of its own.
        QVERIFY2(previa.pageCount() >= 2, qPrintable(QString::number(previa.pageCount())));
    }
};

QTEST_MAIN(TesteImpressao)
#include "Impressao.moc"
