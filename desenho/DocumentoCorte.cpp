/*
 * Lays out the printable cutting plan and paints it page by page. PdfDocumento sets up an
 * in-memory PDF device and hands it to ImprimeDocumento, which owns the painter and calls
 * DesenhaDocumento. That function writes the header, the totals and the pattern list, then the
 * diagram on pages of its own. All of them advance one shared cursor, kept by Paginas, which
 * decides when a page ends. A page's number is drawn when the page is closed, so every way out of
 * the drawing has to close the last page.
 */
#include "desenho/DocumentoCorte.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <string>
#include <vector>

namespace tirvano {

namespace {

// Everything is laid out in units of 1/96 inch; the painter scales them to the device.
constexpr double kUnidadesPorPolegada = 96;
constexpr int kTamanhoTexto = 11;   // pixel size of the body text
constexpr int kTamanhoTitulo = 16;
constexpr int kEspaco = 6;

// Sizes are in pixels, not points, because pixels here are layout units: the painter's scale turns
// them into device dots, and a point size would bring in the device's resolution a second time.
QFont Fonte(int tamanho, bool negrito = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(tamanho);
    f.setBold(negrito);
    return f;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Pages of a fixed width and height with a cursor going down; a page number at the foot.
class Paginas {
public:
    // Scales the painter once, so that all later coordinates are layout units. At 300 dpi the
    // scale is 300 / 96 = 3.125, and A4 with 15 mm margins gives a page of about 680 by 1009
    // units.
    Paginas(QPainter& p, QPagedPaintDevice& d, QString rodape)
        : p_(p), d_(d), rodape_(std::move(rodape)) {
        const int dpi = std::max(1, d.logicalDpiY());
        const QRect area = d.pageLayout().paintRectPixels(dpi);
        escala_ = dpi / kUnidadesPorPolegada;
        largura_ = static_cast<int>(area.width() / escala_);
        altura_ = static_cast<int>(area.height() / escala_);
        const QFontMetrics fm(Fonte(kTamanhoTexto - 2));
        // The strip kept free at the foot is the page number's height plus a gap; livre()
        // subtracts it, so body text stops above the number.
        alturaRodape_ = fm.height() + kEspaco;
        p_.scale(escala_, escala_);
    }

    int largura() const { return largura_; }
    int y() const { return y_; }
    void avanca(int dy) { y_ += dy; }
    // Room left above the page number.
    int livre() const { return altura_ - alturaRodape_ - y_; }

    // A new page unless `altura` still fits (or the page is empty: then it is cut).
    void garante(int altura) {
        // The test on y_ stops a block taller than a page from leaving a blank page behind it.
        if (altura > livre() && y_ > 0) novaPagina();
    }

    // The footer has to be drawn before newPage(), since the painter cannot go back to a finished
    // page.
    void novaPagina() {
        fechaPagina();
        d_.newPage();
        ++pagina_;
        y_ = 0;
    }

    // Draws only the footer and leaves the cursor alone. The painter's state is saved and restored
    // so that the grey pen and small font do not reach the text that follows.
    void fechaPagina() {
        p_.save();
        p_.setFont(Fonte(kTamanhoTexto - 2));
        p_.setPen(Qt::darkGray);
        p_.drawText(QRect(0, altura_ - alturaRodape_ + kEspaco, largura_, alturaRodape_ - kEspaco),
                    Qt::AlignRight | Qt::AlignVCenter,
                    rodape_ + QStringLiteral(" — página %1").arg(pagina_));
        p_.restore();
    }

    // A paragraph wrapped to the width; breaks the page before it when it does not fit.
    void texto(const QString& s, const QFont& fonte, int recuo = 0) {
        p_.setFont(fonte);
        const QFontMetrics fm(fonte);
        // The box is made far taller than any page so that only the width shapes the paragraph;
        // its measured height then decides the page break and how far the cursor moves.
        const QRect caixa = fm.boundingRect(QRect(0, 0, largura_ - recuo, 1000000),
                                            Qt::TextWordWrap | Qt::AlignLeft, s);
        garante(caixa.height());
        p_.setPen(Qt::black);
        p_.drawText(QRect(recuo, y_, largura_ - recuo, caixa.height()), Qt::TextWordWrap | Qt::AlignLeft, s);
        y_ += caixa.height();
    }

private:
    QPainter& p_;
    QPagedPaintDevice& d_;
    QString rodape_;
    double escala_ = 1;
    int largura_ = 0, altura_ = 0, alturaRodape_ = 0;
    int y_ = 0;
    int pagina_ = 1;
};

// Draws the bars in page-sized chunks, then the legend in one piece. The geometry is computed
// once, so the scale and columns are the same on every page.
void Diagrama(QPainter& p, Paginas& paginas, const PinturaDiagrama& diagrama) {
    const QFont fonte = Fonte(kTamanhoTexto);
    const QFontMetrics fm(fonte);
    p.setFont(fonte);
    const EstiloDiagrama e = PinturaDiagrama::EstiloClaro();
    const int largura = paginas.largura();
    const GeometriaDiagrama g = diagrama.calculaGeometria(fm, largura);
    const int n = static_cast<int>(diagrama.barras().size());
    // Rows in chunks that fit the page; each chunk keeps its own margins.
    int linha = 0;
    while (linha < n) {
        paginas.garante(2 * g.margem + g.alturaLinha);
        // At least one row is taken even when none fits, so the loop moves forward on a very short
        // page.
        const int cabem = std::max(1, (paginas.livre() - 2 * g.margem) / g.alturaLinha);
        const int ate = std::min(n, linha + cabem);
        const int y = paginas.y();
        // desenhaBarras places row r at topo + margem + r * alturaLinha, so topo is moved up by
        // the rows already printed. With linha 40, rows of 24 and y 0, topo is -960 and row 40
        // lands just below the margin.
        const int topo = y - linha * g.alturaLinha;
        p.setFont(fonte);
        // The band ends one unit before row `ate`, because desenhaBarras divides by the row height
        // and would otherwise include that row, which belongs to the next page.
        diagrama.desenhaBarras(p, g, e, topo, y + g.margem, y + g.margem + (ate - linha) * g.alturaLinha - 1,
                               largura);
        paginas.avanca(2 * g.margem + (ate - linha) * g.alturaLinha);
        linha = ate;
        if (linha < n) paginas.novaPagina();
    }
    if (!diagrama.temItens()) return;
    const int alturaLegenda = diagrama.alturaLegenda(g);
    paginas.garante(alturaLegenda);
    p.setFont(fonte);
    diagrama.desenhaLegenda(p, g, e, paginas.y(), paginas.y(), paginas.y() + alturaLegenda);
    paginas.avanca(alturaLegenda);
}

}  // namespace

void DesenhaDocumento(QPainter& p, QPagedPaintDevice& dispositivo, const CabecalhoDocumento& cabecalho,
                      const ListaCorte& lista, const PinturaDiagrama& diagrama, char separadorDecimal) {
    Paginas paginas(p, dispositivo, QStringLiteral("Lista de corte: ") + cabecalho.instancia);
    const QFont corpo = Fonte(kTamanhoTexto);
    const QFont negrito = Fonte(kTamanhoTexto, true);

    paginas.texto(QStringLiteral("Lista de corte"), Fonte(kTamanhoTitulo, true));
    paginas.avanca(kEspaco);
    paginas.texto(QStringLiteral("Instância: ") + cabecalho.instancia, corpo);
    paginas.texto(QStringLiteral("Método: ") + cabecalho.metodo, corpo);
    paginas.texto(QStringLiteral("Data: ") + cabecalho.data, corpo);
    QString valores;
    if (!lista.unidade.empty()) valores += QStringLiteral("Comprimentos em %1.   ").arg(Q(lista.unidade));
    valores += QStringLiteral("Serra (kerf): %1.   Refilo: %2 em cada ponta.   Sobra mínima: %3.")
                   .arg(lista.kerf)
                   .arg(lista.refilo)
                   .arg(lista.sobraMinima > 0 ? QString::number(lista.sobraMinima) : QStringLiteral("nenhuma"));
    paginas.texto(valores, corpo);
    paginas.avanca(kEspaco);

    // Without a plan the document ends here, with the reason in place of totals, list and diagram.
    // The page is closed first so that it still gets its number.
    if (!cabecalho.semPlano.isEmpty()) {
        paginas.texto(cabecalho.semPlano, negrito);
        paginas.fechaPagina();
        return;
    }
    for (const std::string& t : TextoTotaisLista(lista, separadorDecimal)) paginas.texto(Q(t), negrito);
    paginas.avanca(2 * kEspaco);

    paginas.texto(QStringLiteral("Padrões (barras a cortar, peças na ordem de corte, sobra)"), negrito);
    paginas.avanca(kEspaco / 2);
    if (lista.linhas.empty()) paginas.texto(QStringLiteral("Nenhum padrão de corte."), corpo);
    int n = 0;
    for (const LinhaListaCorte& linha : lista.linhas)
        paginas.texto(QStringLiteral("%1. ").arg(++n) + Q(TextoLinhaLista(linha, separadorDecimal)), corpo, 0);

    if (!diagrama.barras().empty()) {
        // The diagram starts on a fresh page; novaPagina also puts the footer on the last page of
        // the list.
        paginas.novaPagina();
        paginas.texto(QStringLiteral("Diagrama de corte"), Fonte(kTamanhoTitulo, true));
        paginas.avanca(kEspaco);
        Diagrama(p, paginas, diagrama);
    }
    paginas.fechaPagina();
}

bool ImprimeDocumento(QPagedPaintDevice& dispositivo, const CabecalhoDocumento& cabecalho,
                      const ListaCorte& lista, const PinturaDiagrama& diagrama, char separadorDecimal) {
    QPainter p;
    if (!p.begin(&dispositivo)) return false;
    DesenhaDocumento(p, dispositivo, cabecalho, lista, diagrama, separadorDecimal);
    // The painter is ended by hand, not by its destructor, so that a failure while finishing the
    // output reaches the caller.
    return p.end();
}

QByteArray PdfDocumento(const CabecalhoDocumento& cabecalho, const ListaCorte& lista,
                        const PinturaDiagrama& diagrama, char separadorDecimal) {
    QByteArray bytes;
    {
        // The buffer writes straight into `bytes`, which is declared outside the block so that it
        // outlives both the buffer and the PDF writer.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        // Page layout and resolution must be set before the painter begins, because Paginas reads
        // both to find its scale and page size.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        pdf.setResolution(300);
        pdf.setTitle(QStringLiteral("Lista de corte: ") + cabecalho.instancia);
        pdf.setCreator(QStringLiteral("Tirvano"));
        // A failed drawing returns an empty array, not the bytes written so far, since the caller
        // tells failure by emptiness.
        if (!ImprimeDocumento(pdf, cabecalho, lista, diagrama, separadorDecimal)) return {};
    }
    return bytes;
}

}  // namespace tirvano
