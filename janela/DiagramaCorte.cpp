/*
 * Shows the cutting-plan diagram in two scroll areas, bars above and legend below, and saves it as
 * PNG or SVG. The two inner widgets keep no plan data: they read pintura_ from the owner and take
 * positions from geometriaTela, which caches one geometry for each of them by width. A change of
 * plan, font, palette or locale ends in atualizaTela, which drops that cache before it sets sizes
 * and repaints. Export paints the same pintura_ at a fixed width in the light style, so neither
 * window size nor palette affects the file.
 */
#include "janela/DiagramaCorte.h"

#include <QAction>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QImage>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdint>

#if __has_include(<QSvgGenerator>)
#include <QSvgGenerator>
#define TIRVANO_COM_SVG 1
#else
#define TIRVANO_COM_SVG 0
#endif


namespace tirvano {

namespace {

constexpr int LarguraExportada = 1000;
constexpr double ResolucaoExportada = 96;

// Takes the locale's separator when it is a single ASCII character, as "," in Brazilian
// Portuguese. A longer one, or one outside ASCII such as the Arabic U+066B, gives '.'.
QChar SeparadorDecimal() {
    const QString ponto = QLocale().decimalPoint();
    if (ponto.size() == 1 && ponto.at(0).unicode() < 128) return ponto.at(0);
    return '.';
}

}  // namespace

// The bars, in a scroll area. Paints only the rows the paint event asks for.
class TelaDiagrama : public QWidget {
public:
    explicit TelaDiagrama(DiagramaCorte* dono) : QWidget(dono), dono_(dono) {
        setObjectName("TelaDiagrama");
    }

protected:
    void paintEvent(QPaintEvent* evento) override {
        QPainter p(this);
        const EstiloDiagrama e = PinturaDiagrama::EstiloDaPaleta(palette());
        const QRect area = evento->rect();
        p.fillRect(area, e.fundo);
        const PinturaDiagrama& pintura = dono_->pintura_;
        if (pintura.barras().empty()) {
            // Without a solution the area stays blank; a solution that holds no patterns gets the
            // text below.
            if (!pintura.mostrando()) return;
            p.setPen(palette().color(QPalette::Disabled, QPalette::Text));
            p.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::AlignTop,
                       "Nenhum padrão de corte.");
            return;
        }
        const auto& g = dono_->geometriaTela(width());
        // QRect::bottom() is the last row inside the rectangle while yMax is exclusive, hence the
        // + 1: an area with top 0 and height 50 has bottom 49 and passes 50.
        pintura.desenhaBarras(p, g, e, 0, area.top(), area.bottom() + 1, width());
    }

    void resizeEvent(QResizeEvent* evento) override {
        QWidget::resizeEvent(evento);
        update();
    }

    bool event(QEvent* evento) override {
        if (evento->type() == QEvent::ToolTip) {
            auto* ajuda = static_cast<QHelpEvent*>(evento);
            std::size_t barra = 0;
            int parte = ParteNenhuma;
            const PinturaDiagrama& pintura = dono_->pintura_;
            if (pintura.localiza(dono_->geometriaTela(width()), ajuda->pos(), barra, parte)) {
                QString texto = pintura.dicaParte(barra, parte);
                if (!texto.isEmpty()) texto += '\n';
                QToolTip::showText(ajuda->globalPos(), texto + pintura.dica(barra), this);
            } else {
                // Off the bars, a tip still on screen is hidden; ignoring the event lets Qt offer
                // it to the parent widget.
                QToolTip::hideText();
                evento->ignore();
            }
            return true;
        }
        return QWidget::event(evento);
    }

private:
    DiagramaCorte* dono_;
};

// The item colours, wrapped to the width of their own small scroll area.
class LegendaDiagrama : public QWidget {
public:
    explicit LegendaDiagrama(DiagramaCorte* dono) : QWidget(dono), dono_(dono) {
        setObjectName("LegendaDiagrama");
    }

    // With no items the height is 0. Otherwise it follows from the legend's own width, through
    // cache slot 1, because the bars may have another width. It runs again on resize, since a new
    // width can change how many cells fit in a line.
    void ajustaAltura() {
        const PinturaDiagrama& pintura = dono_->pintura_;
        const int altura = !pintura.temItens() ? 0 : pintura.alturaLegenda(dono_->geometriaTela(width(), 1));
        if (altura != minimumHeight()) setMinimumHeight(altura);
    }

protected:
    void paintEvent(QPaintEvent* evento) override {
        QPainter p(this);
        const EstiloDiagrama e = PinturaDiagrama::EstiloDaPaleta(palette());
        p.fillRect(evento->rect(), e.fundo);
        const PinturaDiagrama& pintura = dono_->pintura_;
        if (!pintura.temItens()) return;
        pintura.desenhaLegenda(p, dono_->geometriaTela(width(), 1), e, 0, evento->rect().top(),
                               evento->rect().bottom() + 1);
    }

    void resizeEvent(QResizeEvent* evento) override {
        QWidget::resizeEvent(evento);
        ajustaAltura();
    }

private:
    DiagramaCorte* dono_;
};

DiagramaCorte::DiagramaCorte(QWidget* pai) : QWidget(pai) {
    setObjectName("DiagramaCorte");

    tela_ = new TelaDiagrama(this);
    rolagem_ = new QScrollArea(this);
    rolagem_->setObjectName("RolagemDiagrama");
    // The widget follows the viewport's size but not below its own minimum, so the minimum height
    // set in atualizaTela is what makes the bars scroll.
    rolagem_->setWidgetResizable(true);
    rolagem_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rolagem_->setWidget(tela_);

    legenda_ = new LegendaDiagrama(this);
    rolagemLegenda_ = new QScrollArea(this);
    rolagemLegenda_->setObjectName("RolagemLegenda");
    rolagemLegenda_->setWidgetResizable(true);
    rolagemLegenda_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rolagemLegenda_->setFrameShape(QFrame::NoFrame);
    rolagemLegenda_->setWidget(legenda_);

    botaoSalvar_ = new QPushButton("Salvar diagrama…", this);
    botaoSalvar_->setObjectName("SalvarDiagrama");
    botaoSalvar_->setEnabled(false);
    connect(botaoSalvar_, &QPushButton::clicked, this, &DiagramaCorte::salvaDiagrama);

    acaoSalvar_ = new QAction("Salvar diagrama…", tela_);
    acaoSalvar_->setObjectName("AcaoSalvarDiagrama");
    acaoSalvar_->setEnabled(false);
    connect(acaoSalvar_, &QAction::triggered, this, &DiagramaCorte::salvaDiagrama);
    tela_->addAction(acaoSalvar_);
    tela_->setContextMenuPolicy(Qt::ActionsContextMenu);

    // The button sits at the top left, above the bars: however narrow or short the window
    // (or the scroll area holding the diagram), it is the part that stays in view.
    auto* topo = new QHBoxLayout;
    topo->setContentsMargins(0, 0, 0, 0);
    topo->addWidget(botaoSalvar_);
    topo->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(topo);
    layout->addWidget(rolagem_, 1);
    layout->addWidget(rolagemLegenda_);

    preparaTextos();
    atualizaTela();
}

void DiagramaCorte::mostra(const Instancia& inst, const SolucaoCorte& sol) {
    pintura_.mostra(inst, sol, SeparadorDecimal());
    atualizaTela();
}

void DiagramaCorte::limpa() {
    pintura_.limpa();
    atualizaTela();
}

void DiagramaCorte::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::LocaleChange) preparaTextos();
    if (evento->type() == QEvent::FontChange || evento->type() == QEvent::PaletteChange ||
        evento->type() == QEvent::LocaleChange)
        atualizaTela();
}

void DiagramaCorte::preparaTextos() { pintura_.preparaTextos(SeparadorDecimal()); }

void DiagramaCorte::atualizaTela() {
    // -1 matches no widget width, so both slots are recomputed at their next use. This must
    // precede ajustaAltura, which would otherwise size the legend from the geometry of the
    // previous plan or font.
    larguraGeoTela_[0] = larguraGeoTela_[1] = -1;
    const GeometriaDiagrama g = pintura_.calculaGeometria(fontMetrics(), std::max(tela_->width(), 1));
    const bool vazio = pintura_.barras().empty();
    tela_->setMinimumHeight(vazio ? 0 : pintura_.alturaBarras(g));
    // Leaves at least 120 pixels between the start of the bars and the right margin.
    tela_->setMinimumWidth(g.xBarra + 120 + g.margem);
    legenda_->ajustaAltura();
    // Up to three legend lines in view; the rest scrolls.
    rolagemLegenda_->setMaximumHeight(!pintura_.temItens() ? 0 : 3 * g.alturaCelula + 4);
    rolagemLegenda_->setVisible(pintura_.temItens());
    botaoSalvar_->setEnabled(!vazio);
    acaoSalvar_->setEnabled(!vazio);
    tela_->updateGeometry();
    tela_->update();
    legenda_->update();
}

// Slot 0 serves the bars and slot 1 the legend; in a single slot, two differing widths would keep
// replacing each other. The key is the width alone, so a change of data or font must reset it
// through atualizaTela. The returned reference shows new contents once its slot is recomputed.
const GeometriaDiagrama& DiagramaCorte::geometriaTela(int largura, int qual) {
    if (largura != larguraGeoTela_[qual]) {
        geoTela_[qual] = pintura_.calculaGeometria(fontMetrics(), largura);
        larguraGeoTela_[qual] = largura;
    }
    return geoTela_[qual];
}

QSize DiagramaCorte::tamanhoExportado(const QFontMetrics& fm) const {
    return pintura_.tamanhoTudo(fm, LarguraExportada);
}

bool DiagramaCorte::salvaPng(const QString& caminho) {
    // This 1 x 1 image exists to measure text at the export resolution: the final size depends on
    // the font metrics, and the real image can't be created without that size. 96 / 0.0254 rounds
    // to 3780 dots per metre.
    QImage imagem(1, 1, QImage::Format_ARGB32_Premultiplied);
    const int pontosPorMetro = static_cast<int>(std::lround(ResolucaoExportada / 0.0254));
    imagem.setDotsPerMeterX(pontosPorMetro);
    imagem.setDotsPerMeterY(pontosPorMetro);
    const QFontMetrics fm(font(), &imagem);
    const QSize tamanho = tamanhoExportado(fm);
    imagem = QImage(tamanho, QImage::Format_ARGB32_Premultiplied);
    if (imagem.isNull()) return false;
    // The new image starts at a default resolution; without these two calls the text could be
    // drawn at another scale than fm measured.
    imagem.setDotsPerMeterX(pontosPorMetro);
    imagem.setDotsPerMeterY(pontosPorMetro);
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&imagem);
        p.setFont(font());
        p.setRenderHint(QPainter::TextAntialiasing);
        pintura_.desenhaTudo(p, fm, tamanho.width(), PinturaDiagrama::EstiloClaro());
    }
    // Written beside the target and renamed over it only when complete: a failed save
    // keeps the old file.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)) return false;
    if (!imagem.save(&arquivo, "PNG")) return false;  // discarded with `arquivo`
    return arquivo.commit();
}

bool DiagramaCorte::salvaSvg(const QString& caminho) {
#if TIRVANO_COM_SVG
    QSaveFile arquivo(caminho);  // as in salvaPng: the old file stays until commit()
    if (!arquivo.open(QIODevice::WriteOnly)) return false;
    QSvgGenerator gerador;
    gerador.setOutputDevice(&arquivo);
    gerador.setResolution(static_cast<int>(ResolucaoExportada));
    gerador.setTitle("Diagrama de corte");
    gerador.setDescription("Padrões de corte desenhados em escala");
    const QFontMetrics fm(font(), &gerador);
    const QSize tamanho = tamanhoExportado(fm);
    gerador.setSize(tamanho);
    gerador.setViewBox(QRect(QPoint(0, 0), tamanho));
    QPainter p;
    if (!p.begin(&gerador)) return false;
    p.setFont(font());
    pintura_.desenhaTudo(p, fm, tamanho.width(), PinturaDiagrama::EstiloClaro());
    // The generator writes its document when painting ends, so end() must come before the size
    // check and commit(); otherwise an incomplete file could replace the old one.
    if (!p.end()) return false;
    return arquivo.size() > 0 && arquivo.commit();
#else
    (void)caminho;
    return false;
#endif
}

void DiagramaCorte::salvaDiagrama() {
    QString filtros = "Imagem PNG (*.png)";
    if (TIRVANO_COM_SVG) filtros += ";;Imagem SVG (*.svg)";
    QString filtro;
    QString caminho = QFileDialog::getSaveFileName(this, "Salvar diagrama", "diagrama.png", filtros, &filtro);
    if (caminho.isEmpty()) return;
    QString sufixo = QFileInfo(caminho).suffix().toLower();
    // A typed png or svg suffix wins over the filter. Another suffix is kept as part of the name
    // and the chosen filter decides: "plano.v2" under the PNG filter becomes "plano.v2.png".
    if (sufixo != "png" && sufixo != "svg") {
        sufixo = filtro.contains("svg") ? "svg" : "png";
        caminho += "." + sufixo;
    }
    // In a build without Qt SVG, a typed .svg still reaches salvaSvg, which returns false, and the
    // warning below appears.
    const bool ok = sufixo == "svg" ? salvaSvg(caminho) : salvaPng(caminho);
    if (!ok) QMessageBox::warning(this, "Salvar diagrama", "Não foi possível salvar o diagrama em\n" + caminho);
}

}  // namespace tirvano
