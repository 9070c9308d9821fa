#pragma once
// The cutting-plan diagram widget: one bar per pattern of a solution, drawn to scale by the
// shared painter (desenho/PinturaDiagrama), in a scroll area, with the legend, tooltips and
// PNG/SVG saving.

#include <QColor>
#include <QFontMetrics>
#include <QPalette>
#include <QWidget>
#include <cstddef>
#include <vector>

#include "desenho/PinturaDiagrama.h"
#include "modelo/SolucaoCorte.h"
#include "modelo/Instancia.h"

class QAction;
class QPainter;
class QPushButton;
class QScrollArea;

namespace tirvano {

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
    const std::vector<BarraDiagrama>& barras() const { return pintura_.barras(); }
    // The painter itself, for printing or a PDF of what the widget shows.
    const PinturaDiagrama& pintura() const { return pintura_; }

    // The whole diagram (every bar and the legend), whatever part is on screen.
    bool salvaPng(const QString& caminho);
    bool salvaSvg(const QString& caminho);

    // Fill colour of an item type; distinct hues for neighbouring item numbers.
    static QColor CorItem(int item) { return PinturaDiagrama::CorItem(item); }
    // Black or white, whichever reads better on `fundo`.
    static QColor CorTexto(const QColor& fundo) { return PinturaDiagrama::CorTexto(fundo); }

    // The exact figures of bar `barra` (index into barras()), shown as its tooltip.
    QString dica(std::size_t barra) const { return pintura_.dica(barra); }

public slots:
    // Asks for a file name (PNG or SVG) and writes the diagram there.
    void salvaDiagrama();

protected:
    void changeEvent(QEvent* evento) override;

private:
    friend class TelaDiagrama;
    friend class LegendaDiagrama;

    // Cached per on-screen widget (0: bars, 1: legend), recomputed when its width changes.
    const GeometriaDiagrama& geometriaTela(int largura, int qual = 0);
    void preparaTextos();
    void atualizaTela();
    QSize tamanhoExportado(const QFontMetrics& fm) const;

    PinturaDiagrama pintura_;
    GeometriaDiagrama geoTela_[2];
    int larguraGeoTela_[2] = {-1, -1};

    TelaDiagrama* tela_ = nullptr;
    LegendaDiagrama* legenda_ = nullptr;
    QScrollArea* rolagem_ = nullptr;
    QScrollArea* rolagemLegenda_ = nullptr;
    QPushButton* botaoSalvar_ = nullptr;
    QAction* acaoSalvar_ = nullptr;
};

}  // namespace tirvano
