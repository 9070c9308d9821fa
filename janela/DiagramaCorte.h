#pragma once
// The cutting-plan diagram: one bar per pattern of a solution, drawn to scale.

#include <QColor>
#include <QFontMetrics>
#include <QPalette>
#include <QWidget>
#include <cstddef>
#include <vector>

#include "modelo/SolucaoCorte.h"
#include "modelo/Instancia.h"

class QAction;
class QPainter;
class QPushButton;
class QScrollArea;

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
    std::vector<PecaDiagrama> pecas;  // longest pieces first, ties by item number
    std::int64_t usado = 0;     // length the pieces take of one object
    int perda = 0;              // leftover length of one object
};

class TelaDiagrama;
class LegendaDiagrama;

class DiagramaCorte : public QWidget {
    Q_OBJECT
public:
    explicit DiagramaCorte(QWidget* pai = nullptr);

    // Shows the patterns 1..NumPadroes of `sol`; copies what it draws. Columns whose
    // object type is not a real one (slack, artificial, cleared) are not patterns.
    void mostra(const Instancia& inst, const SolucaoCorte& sol);
    void limpa();

    // The model the widget draws from.
    const std::vector<BarraDiagrama>& barras() const { return barras_; }

    // The whole diagram (every bar and the legend), whatever part is on screen.
    bool salvaPng(const QString& caminho);
    bool salvaSvg(const QString& caminho);

    // Fill colour of an item type; distinct hues for neighbouring item numbers.
    static QColor CorItem(int item);
    // Black or white, whichever reads better on `fundo`.
    static QColor CorTexto(const QColor& fundo);

    // The exact figures of bar `barra` (index into barras()), shown as its tooltip.
    QString dica(std::size_t barra) const;

public slots:
    // Asks for a file name (PNG or SVG) and writes the diagram there.
    void salvaDiagrama();

protected:
    void changeEvent(QEvent* evento) override;

private:
    friend class TelaDiagrama;
    friend class LegendaDiagrama;

    struct Estilo {
        QColor fundo, alternado, texto, contorno, perdaFundo, hachura;
    };
    // Positions that depend on the font and the width; item label widths are kept here
    // so that painting measures no text.
    struct Geometria {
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

    static Estilo EstiloDaPaleta(const QPalette& paleta);
    static Estilo EstiloClaro();
    Geometria calculaGeometria(const QFontMetrics& fm, int largura) const;
    // Cached per on-screen widget (0: bars, 1: legend), recomputed when its width changes.
    const Geometria& geometriaTela(int largura, int qual = 0);
    int alturaBarras(const Geometria& g) const;
    int alturaLegenda(const Geometria& g) const;
    void preparaTextos();
    void atualizaTela();

    void desenhaBarras(QPainter& p, const Geometria& g, const Estilo& e, int topo, int yMin,
                       int yMax, int largura) const;
    void desenhaBarra(QPainter& p, const Geometria& g, const Estilo& e, const BarraDiagrama& b,
                      int y, int altura) const;
    void desenhaLegenda(QPainter& p, const Geometria& g, const Estilo& e, int topo, int yMin,
                        int yMax) const;
    void desenhaTudo(QPainter& p, const QFontMetrics& fm, int largura, const Estilo& e) const;
    QSize tamanhoExportado(const QFontMetrics& fm) const;

    // Where a point of the canvas falls: bar index and run index (-1: none, -2: the loss).
    bool localiza(QPoint ponto, std::size_t& barra, int& peca);

    std::vector<BarraDiagrama> barras_;
    bool mostrando_ = false;  // a solution is shown, possibly of no patterns
    std::vector<int> tamanhoItem_;  // item lengths for the legend, index item - 1
    int maiorComprimento_ = 1;

    // Display cache, rebuilt by mostra and on font or palette changes.
    std::vector<QColor> cores_, coresTexto_;
    std::vector<QString> rotuloItem_, rotuloCurto_, rotuloLegenda_;
    std::vector<QString> rotuloObjeto_, rotuloQuantidade_;
    Geometria geoTela_[2];
    int larguraGeoTela_[2] = {-1, -1};

    TelaDiagrama* tela_ = nullptr;
    LegendaDiagrama* legenda_ = nullptr;
    QScrollArea* rolagem_ = nullptr;
    QScrollArea* rolagemLegenda_ = nullptr;
    QPushButton* botaoSalvar_ = nullptr;
    QAction* acaoSalvar_ = nullptr;
};

}  // namespace tirvano
