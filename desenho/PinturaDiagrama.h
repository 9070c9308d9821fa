#pragma once
// The cutting-plan diagram as a drawing, apart from any widget: one bar per pattern drawn to
// scale (trims, pieces, saw cuts, the offcut usable or waste) and the legend. Needs Qt Gui
// only; the window's widget, the PNG/SVG export and the PDF all paint through it.

#include <QColor>
#include <QFontMetrics>
#include <QPalette>
#include <QPoint>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "modelo/Instancia.h"
#include "modelo/SolucaoCorte.h"

class QPainter;

namespace tirvano {

// A run of equal pieces inside a pattern. Runs keep the model (and the drawing work)
// proportional to the item types of a pattern, not to its piece count, which a short
// item on a long object can make huge.
struct PecaDiagrama {
    int item = 0;         // item type, 1-based
    int comprimento = 0;  // its length
    int vezes = 1;        // equal pieces in a row
};

struct BarraDiagrama {
    int padrao = 0;             // column of the solution record
    int objeto = 0;             // object type, 1-based
    int comprimentoObjeto = 0;  // its length
    double quantidade = 0;      // times the pattern is cut
    std::vector<PecaDiagrama> pecas;  // cutting order: longest pieces first, ties by item
    std::int64_t usado = 0;     // length the pieces take of one object (their sum)
    int perda = 0;              // what is not a piece: length - usado
    // Layout of one object (modelo/GeometriaPadrao): trims at both ends, a kerf between two
    // pieces, the last cut, then the offcut.
    int refilo = 0;
    int kerf = 0;
    std::int64_t corteFinal = 0;
    std::int64_t sobra = 0;
    bool aproveitavel = false;  // the offcut reaches the minimum
};

// What lies under a point of a bar (localiza).
enum ParteBarra : int {
    ParteNenhuma = -1,   // left of the bar, or past the object's end
    PartePerda = -2,     // the offcut, as waste
    ParteSobra = -3,     // the offcut, usable
    ParteSerra = -4,     // a saw cut
    ParteRefilo = -5,    // a trim
};

struct EstiloDiagrama {
    QColor fundo, alternado, texto, contorno, perdaFundo, hachura, sobra, serra, refilo;
};

// Positions that depend on the font and the width; item label widths are kept here so that
// painting measures no text.
struct GeometriaDiagrama {
    int margem = 8;
    int alturaLinha = 24;
    int xQuantidade = 0;  // right edge of the quantity column
    int xBarra = 0;
    int larguraBarra = 0;
    double escala = 0;  // pixels per length unit
    std::vector<int> larguraRotulo, larguraCurto;  // per item, index item - 1
    // Legend cells.
    int larguraCelula = 0;
    int alturaCelula = 0;
    int colunasLegenda = 1;
};

class PinturaDiagrama {
public:
    // Copies what it draws of patterns 1..NumPadroes of `sol`. Columns whose object type is
    // not a real one (slack, artificial, cleared) are not patterns. Labels use the decimal
    // separator given.
    void mostra(const Instancia& inst, const SolucaoCorte& sol, QChar separadorDecimal = '.');
    void limpa();
    // Rebuilds the labels (colours, quantity texts) for another decimal separator.
    void preparaTextos(QChar separadorDecimal);

    const std::vector<BarraDiagrama>& barras() const { return barras_; }
    bool mostrando() const { return mostrando_; }  // a solution is shown, maybe of no patterns
    bool temItens() const { return !tamanhoItem_.empty(); }

    // Fill colour of an item type; distinct hues for neighbouring item numbers.
    static QColor CorItem(int item);
    // Black or white, whichever reads better on `fundo`.
    static QColor CorTexto(const QColor& fundo);
    static EstiloDiagrama EstiloDaPaleta(const QPalette& paleta);
    // Black on white: for files and paper.
    static EstiloDiagrama EstiloClaro();

    // The exact figures of bar `barra` (index into barras()), shown as its tooltip.
    QString dica(std::size_t barra) const;
    // The quantity beside bar `barra` ("2,3333 ×"): at most 4 decimals.
    QString rotuloQuantidade(std::size_t barra) const {
        return barra < rotuloQuantidade_.size() ? rotuloQuantidade_[barra] : QString();
    }
    // The first line of the tooltip for a part of a bar found by localiza, or empty.
    QString dicaParte(std::size_t barra, int parte) const;

    GeometriaDiagrama calculaGeometria(const QFontMetrics& fm, int largura) const;
    int alturaBarras(const GeometriaDiagrama& g) const;
    int alturaLegenda(const GeometriaDiagrama& g) const;

    // The rows whose band meets [yMin, yMax), the first row's top at `topo` + margin.
    void desenhaBarras(QPainter& p, const GeometriaDiagrama& g, const EstiloDiagrama& e, int topo,
                       int yMin, int yMax, int largura) const;
    void desenhaLegenda(QPainter& p, const GeometriaDiagrama& g, const EstiloDiagrama& e, int topo,
                        int yMin, int yMax) const;
    // Every bar, then the legend, on a background, from (0, 0).
    void desenhaTudo(QPainter& p, const QFontMetrics& fm, int largura, const EstiloDiagrama& e) const;
    // Width and height of desenhaTudo at the given width.
    QSize tamanhoTudo(const QFontMetrics& fm, int largura) const;

    // Where a point falls (in the coordinates of desenhaBarras with topo 0): the bar index
    // and the run index (>= 0) or a ParteBarra.
    bool localiza(const GeometriaDiagrama& g, QPoint ponto, std::size_t& barra, int& parte) const;

private:
    void desenhaBarra(QPainter& p, const GeometriaDiagrama& g, const EstiloDiagrama& e,
                      const BarraDiagrama& b, int y, int altura) const;
    // Legend cells after the items: the loss, then the usable offcut, the kerf and the trims
    // when the instance has them.
    std::vector<int> celulasExtras() const;

    std::vector<BarraDiagrama> barras_;
    bool mostrando_ = false;
    std::vector<int> tamanhoItem_;  // item lengths for the legend, index item - 1
    int maiorComprimento_ = 1;
    int kerf_ = 0, refilo_ = 0, sobraMinima_ = 0;

    // Display cache, rebuilt by mostra and preparaTextos.
    std::vector<QColor> cores_, coresTexto_;
    std::vector<QString> rotuloItem_, rotuloCurto_, rotuloLegenda_;
    std::vector<QString> rotuloObjeto_, rotuloQuantidade_;
    QChar separador_ = '.';
};

}  // namespace tirvano
