/*
 * Turns a cutting plan into a diagram of one bar per pattern, with a legend. mostra copies the
 * plan into bars and prepares colours and labels; calculaGeometria then measures those labels and
 * fixes the scale and columns. The drawing methods and localiza all take that geometry, so what is
 * painted and what the mouse hits agree only when both use the same one. It has to be computed
 * again after mostra or limpa, since it holds one width per item. Lengths stay in the plan's own
 * units until the moment they are drawn.
 */
#include "desenho/PinturaDiagrama.h"

#include <QLineF>
#include <QPainter>
#include <QRectF>
#include <QVarLengthArray>
#include <algorithm>
#include <cassert>
#include <cmath>

#include "io/Formato.h"
#include "io/ListaCorte.h"
#include "modelo/GeometriaPadrao.h"

namespace tirvano {

namespace {

constexpr int LadoAmostra = 12;  // legend swatch
constexpr int PassoHachura = 6;  // pixels between hatch lines

// The legend cells that follow the items. Their order here does not set the order on screen;
// celulasExtras does.
enum Celula { CelulaPerda, CelulaSobra, CelulaSerra, CelulaRefilo };

// FormatoGeral and QuantidadeLista are given a plain char, so a separator outside ASCII falls back
// to a point.
char Separador(QChar c) { return c.unicode() < 128 ? static_cast<char>(c.unicode()) : '.'; }

QString Geral(double valor, QChar separador) {
    return QString::fromStdString(FormatoGeral(valor, Separador(separador)));
}

// The exact value: the shortest text that reads back the same double.
QString Exato(double valor, QChar separador) {
    QString s = QString::fromStdString(FormatoCurto(valor));
    // The swap is done on the QString, so here any separator works, even one that Separador would
    // turn into a point.
    s.replace('.', separador);
    return s;
}

// Linear blend of each channel: t = 0 gives a, t = 1 gives b. White and black at 0.04 give a grey
// of 0.96.
QColor Mistura(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - t) + b.redF() * t),
                            static_cast<float>(a.greenF() * (1 - t) + b.greenF() * t),
                            static_cast<float>(a.blueF() * (1 - t) + b.blueF() * t));
}

// 45-degree hatch lines clipped by hand to the rectangle: pattern brushes and clip
// paths do not survive every export format.
void Hachura(QPainter& p, const QRectF& r) {
    if (r.width() <= 0 || r.height() <= 0) return;
    QVarLengthArray<QLineF, 256> linhas;
    const double h = r.height();
    // Each line starts at x = t on the bottom edge and climbs to the right; u is how far along it
    // is, cut to the part inside the rectangle. With left 0, right 20 and height 10, t = -4 keeps
    // u from 4 to 10, so the line enters at the left edge and leaves at the top. Starting at left
    // - h covers the upper left corner.
    for (double t = r.left() - h; t < r.right(); t += PassoHachura) {
        const double u0 = std::max(0.0, r.left() - t);
        const double u1 = std::min(h, r.right() - t);
        if (u1 <= u0) continue;
        linhas.append(QLineF(t + u0, r.bottom() - u0, t + u1, r.bottom() - u1));
    }
    p.drawLines(linhas.constData(), static_cast<int>(linhas.size()));
}

}  // namespace

// Replaces whatever was shown before. The steps depend on each other: the longest length is found
// before overfull patterns may extend it, and the texts come last because they are sized from the
// finished items and bars.
void PinturaDiagrama::mostra(const Instancia& inst, const SolucaoCorte& sol, QChar separadorDecimal) {
    barras_.clear();
    mostrando_ = true;
    kerf_ = inst.Kerf;
    refilo_ = inst.Refilo;
    sobraMinima_ = inst.SobraMinima;
    // Takes no more items than the size table holds, and turns a negative count into 0 before it
    // becomes an unsigned size.
    const int m = std::max(0, std::min(inst.m, inst.TamanhoItem.tamanho()));
    tamanhoItem_.assign(static_cast<std::size_t>(m), 0);
    // The instance counts items from 1, while the vectors here count from 0: item i sits at i - 1
    // in the sizes, colours and labels.
    for (int i = 1; i <= m; ++i) tamanhoItem_[static_cast<std::size_t>(i - 1)] = inst.TamanhoItem[i];

    // Starts at 1 so that the scale has something to divide by. All stock lengths count, even
    // those no pattern uses, so the scale does not depend on which objects the plan picked.
    maiorComprimento_ = 1;
    const int nb = std::min(inst.Nb, inst.ComprimentoObjeto.tamanho());
    for (int k = 1; k <= nb; ++k) maiorComprimento_ = std::max(maiorComprimento_, inst.ComprimentoObjeto[k]);

    // Patterns are read only as far as all the solution's tables reach.
    const int colunas = std::min({sol.NumPadroes, sol.MatrizPadroes.colunas(), sol.QuantPadrao.tamanho(),
                                  sol.ObjetoPadrao.tamanho()});
    assert(sol.MatrizPadroes.linhas() >= m);
    barras_.reserve(static_cast<std::size_t>(std::max(0, colunas)));
    for (int j = 1; j <= colunas; ++j) {
        const int objeto = sol.ObjetoPadrao[j];
        // A pattern without a valid object gets no bar, so bar index and pattern number can drift
        // apart: if pattern 2 is skipped, pattern 3 is barras_[1]. The number is kept in b.padrao
        // for the tooltip.
        if (objeto < 1 || objeto > nb) continue;
        const CorteBarra c = DescreveCorte(inst, sol.MatrizPadroes.coluna(j), objeto);
        BarraDiagrama b;
        b.padrao = j;
        b.objeto = objeto;
        b.comprimentoObjeto = inst.ComprimentoObjeto[objeto];
        b.quantidade = sol.QuantPadrao[j];
        for (const SequenciaPecas& s : c.pecas) b.pecas.push_back({s.item, s.comprimento, s.vezes});
        b.usado = c.comprimentoPecas;
        // The loss is computed in 64 bits and may be negative for an overfull pattern, so it is
        // held to the int range, not wrapped.
        b.perda = static_cast<int>(std::clamp<std::int64_t>(c.perda, INT32_MIN, INT32_MAX));
        b.refilo = inst.Refilo;
        b.kerf = inst.Kerf;
        b.corteFinal = c.corteFinal;
        b.sobra = c.sobra;
        b.aproveitavel = c.aproveitavel;
        // An overfull pattern still fits on the scale.
        const std::int64_t extensao = c.refilo + c.ocupado;
        if (extensao > maiorComprimento_)
            maiorComprimento_ = static_cast<int>(std::min<std::int64_t>(extensao, INT32_MAX));
        barras_.push_back(std::move(b));
    }
    preparaTextos(separadorDecimal);
}

// Empties the bars and items but keeps the separator. preparaTextos then shrinks the label vectors
// to match.
void PinturaDiagrama::limpa() {
    barras_.clear();
    mostrando_ = false;
    tamanhoItem_.clear();
    maiorComprimento_ = 1;
    kerf_ = refilo_ = sobraMinima_ = 0;
    preparaTextos(separador_);
}

// Rebuilds the colours and labels, which run parallel to tamanhoItem_ and barras_. The drawing
// code indexes them by item or bar, so this must run after either vector changes.
void PinturaDiagrama::preparaTextos(QChar separadorDecimal) {
    separador_ = separadorDecimal;
    const std::size_t m = tamanhoItem_.size();
    cores_.resize(m);
    coresTexto_.resize(m);
    rotuloItem_.resize(m);
    rotuloCurto_.resize(m);
    rotuloLegenda_.resize(m);
    for (std::size_t i = 0; i < m; ++i) {
        const int item = static_cast<int>(i) + 1;
        cores_[i] = CorItem(item);
        coresTexto_[i] = CorTexto(cores_[i]);
        rotuloCurto_[i] = QString::number(item);
        rotuloItem_[i] = QString("%1 (%2)").arg(item).arg(tamanhoItem_[i]);
        rotuloLegenda_[i] = QString("Item %1 (%2)").arg(item).arg(tamanhoItem_[i]);
    }
    rotuloObjeto_.resize(barras_.size());
    rotuloQuantidade_.resize(barras_.size());
    for (std::size_t j = 0; j < barras_.size(); ++j) {
        rotuloObjeto_[j] = QString("Obj. %1").arg(barras_[j].objeto);
        // At most 4 decimals on the bar; the tooltip has the exact value.
        rotuloQuantidade_[j] =
            QString::fromStdString(QuantidadeLista(barras_[j].quantidade, Separador(separador_))) + " ×";
    }
}

QColor PinturaDiagrama::CorItem(int item) {
    // Golden-angle hues keep neighbouring item numbers apart; three lightness and
    // saturation steps separate items whose hues come close (there are up to 300).
    constexpr double angulo = 0.38196601125010515;  // 1 - 1/phi of a full turn
    const int n = std::max(item, 1) - 1;
    const double matiz = std::fmod(n * angulo, 1.0);
    static constexpr double luz[3] = {0.55, 0.40, 0.70};
    static constexpr double saturacao[3] = {0.70, 0.60, 0.80};
    // Adding n / 3 shifts the pattern after every three items; n % 3 alone would give items 1, 4
    // and 7 the same step. As it is, items 1 to 6 get steps 0, 1, 2, 1, 2, 0. The colour depends
    // only on the item number, so it is the same in every plan.
    const int passo = (n / 3 + n) % 3;
    return QColor::fromHslF(static_cast<float>(matiz), static_cast<float>(saturacao[passo]),
                            static_cast<float>(luz[passo]));
}

// Undoes the sRGB curve to get the relative luminance of the background, then compares contrasts.
// White has luminance 1, so black scores 1.05 / 0.05 = 21 against 1 for white. The choice flips
// near a luminance of 0.18, and a tie goes to black.
QColor PinturaDiagrama::CorTexto(const QColor& fundo) {
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const double lum =
        0.2126 * linear(fundo.redF()) + 0.7152 * linear(fundo.greenF()) + 0.0722 * linear(fundo.blueF());
    // Contrast ratios against black and white; the larger one wins.
    const double comPreto = (lum + 0.05) / 0.05;
    const double comBranco = 1.05 / (lum + 0.05);
    return comPreto >= comBranco ? QColor(Qt::black) : QColor(Qt::white);
}

// Apart from the green of the usable offcut, every shade is a mix of the palette's base and text
// colours, so a dark palette gives a dark diagram with the same contrasts.
EstiloDiagrama PinturaDiagrama::EstiloDaPaleta(const QPalette& paleta) {
    EstiloDiagrama e;
    e.fundo = paleta.color(QPalette::Base);
    e.texto = paleta.color(QPalette::Text);
    e.alternado = Mistura(e.fundo, e.texto, 0.04);
    e.contorno = Mistura(e.fundo, e.texto, 0.75);
    e.perdaFundo = Mistura(e.fundo, e.texto, 0.08);
    e.hachura = Mistura(e.fundo, e.texto, 0.45);
    // A usable offcut is stock again: a pale green that reads on light and dark bases.
    e.sobra = Mistura(e.fundo, QColor(60, 170, 90), 0.35);
    e.serra = Mistura(e.fundo, e.texto, 0.9);
    e.refilo = Mistura(e.fundo, e.texto, 0.55);
    return e;
}

// Sets both colours that EstiloDaPaleta reads, so the result does not follow the desktop's theme;
// the printed document relies on this.
EstiloDiagrama PinturaDiagrama::EstiloClaro() {
    QPalette claro(QColor(Qt::white));
    claro.setColor(QPalette::Base, Qt::white);
    claro.setColor(QPalette::Text, Qt::black);
    return EstiloDaPaleta(claro);
}

// An index past the last bar gives an empty text. The part about saw, trims and offcut is added
// only when the bar or the instance uses one of them.
QString PinturaDiagrama::dica(std::size_t indice) const {
    if (indice >= barras_.size()) return {};
    const BarraDiagrama& b = barras_[indice];
    QString pecas;
    for (const PecaDiagrama& p : b.pecas) {
        if (!pecas.isEmpty()) pecas += ", ";
        pecas += QString("%1 × item %2 (%3)").arg(p.vezes).arg(p.item).arg(p.comprimento);
    }
    if (pecas.isEmpty()) pecas = "nenhuma";
    // Multiplied as double because the quantity can be fractional: a loss of 30 over 2.5 bars is
    // 75.
    const double perdaTotal = static_cast<double>(b.perda) * b.quantidade;
    QString texto = QString("Padrão %1: objeto %2, comprimento %3\n"
                            "Quantidade: %4\n"
                            "Peças por objeto: %5\n"
                            "Usado por objeto: %6\n"
                            "Perda por objeto: %7\n"
                            "Perda × quantidade: %8")
                        .arg(b.padrao)
                        .arg(b.objeto)
                        .arg(b.comprimentoObjeto)
                        .arg(Exato(b.quantidade, separador_), pecas)
                        .arg(static_cast<qlonglong>(b.usado))
                        .arg(b.perda)
                        .arg(Geral(perdaTotal, separador_));
    if (b.kerf > 0 || b.refilo > 0 || sobraMinima_ > 0)
        texto += QString("\nSerra (kerf): %1; refilo: %2 em cada ponta\nSobra: %3 (%4)")
                     .arg(b.kerf)
                     .arg(b.refilo)
                     .arg(static_cast<qlonglong>(b.sobra))
                     .arg(b.aproveitavel ? "aproveitável" : "descarte");
    return texto;
}

// Takes `parte` as localiza sets it: an index into the bar's runs, tested first, or one of the
// Parte codes. A run's text describes a single piece, without its count.
QString PinturaDiagrama::dicaParte(std::size_t barra, int parte) const {
    if (barra >= barras_.size()) return {};
    const BarraDiagrama& b = barras_[barra];
    if (parte >= 0 && static_cast<std::size_t>(parte) < b.pecas.size()) {
        const PecaDiagrama& pc = b.pecas[static_cast<std::size_t>(parte)];
        return QString("Peça: item %1, comprimento %2").arg(pc.item).arg(pc.comprimento);
    }
    switch (parte) {
        case PartePerda:
            // Without kerf and trims the offcut is the whole loss of the bar.
            if (b.kerf == 0 && b.refilo == 0 && sobraMinima_ == 0) return QString("Perda: %1").arg(b.perda);
            return QString("Sobra (descarte): %1").arg(static_cast<qlonglong>(b.sobra));
        case ParteSobra: return QString("Sobra aproveitável: %1").arg(static_cast<qlonglong>(b.sobra));
        case ParteSerra: return QString("Corte da serra: %1").arg(b.kerf);
        case ParteRefilo: return QString("Refilo: %1").arg(b.refilo);
        default: return {};
    }
}

// Loss is listed in every legend, the rest only when the instance has a value for it. Width,
// height and drawing of the legend all go through this list, so a new cell has to be added here
// and in RotuloCelula and desenhaLegenda.
std::vector<int> PinturaDiagrama::celulasExtras() const {
    std::vector<int> c{CelulaPerda};
    if (sobraMinima_ > 0) c.push_back(CelulaSobra);
    if (kerf_ > 0) c.push_back(CelulaSerra);
    if (refilo_ > 0) c.push_back(CelulaRefilo);
    return c;
}

namespace {

QString RotuloCelula(int celula) {
    switch (celula) {
        case CelulaSobra: return "Sobra aproveitável";
        case CelulaSerra: return "Serra (kerf)";
        case CelulaRefilo: return "Refilo";
        default: return "Perda";
    }
}

}  // namespace

// Measures everything the drawing needs with the font given, which must be the one set on the
// painter later, or labels will not fit the space reserved for them.
GeometriaDiagrama PinturaDiagrama::calculaGeometria(const QFontMetrics& fm, int largura) const {
    GeometriaDiagrama g;
    g.alturaLinha = std::max(22, fm.height() + 10);
    int larguraObjeto = 0;
    int larguraQuantidade = 0;
    for (std::size_t j = 0; j < rotuloObjeto_.size(); ++j) {
        larguraObjeto = std::max(larguraObjeto, fm.horizontalAdvance(rotuloObjeto_[j]));
        larguraQuantidade = std::max(larguraQuantidade, fm.horizontalAdvance(rotuloQuantidade_[j]));
    }
    // Both label columns are as wide as their widest text with 8 between them, so the object name
    // and the quantity, drawn left and right in one rectangle, do not overlap.
    g.xQuantidade = g.margem + larguraObjeto + 8 + larguraQuantidade;
    g.xBarra = g.xQuantidade + 8;
    // The bars keep at least 120 even when `largura` is too small for them; the drawing is then
    // wider than asked.
    g.larguraBarra = std::max(120, largura - g.xBarra - g.margem);
    // One scale for all bars, so their lengths can be compared by eye: 600 pixels for a longest
    // length of 6000 give 0.1 pixel per unit.
    g.escala = static_cast<double>(g.larguraBarra) / std::max(maiorComprimento_, 1);

    const std::size_t m = tamanhoItem_.size();
    g.larguraRotulo.resize(m);
    g.larguraCurto.resize(m);
    int maiorLegenda = 0;
    for (const int c : celulasExtras()) maiorLegenda = std::max(maiorLegenda, fm.horizontalAdvance(RotuloCelula(c)));
    for (std::size_t i = 0; i < m; ++i) {
        g.larguraRotulo[i] = fm.horizontalAdvance(rotuloItem_[i]);
        g.larguraCurto[i] = fm.horizontalAdvance(rotuloCurto_[i]);
        maiorLegenda = std::max(maiorLegenda, fm.horizontalAdvance(rotuloLegenda_[i]));
    }
    // Swatch, gap of 5, the widest label and 16 to the next cell. All cells share this width so
    // that the columns line up.
    g.larguraCelula = LadoAmostra + 5 + maiorLegenda + 16;
    g.alturaCelula = std::max(LadoAmostra, fm.height()) + 4;
    // The last column needs no gap after it, hence the extra 16. With 484 available and cells of
    // 100, (484 + 16) / 100 gives 5 columns, where 484 / 100 would give 4.
    g.colunasLegenda = std::max(1, (largura - 2 * g.margem + 16) / g.larguraCelula);
    return g;
}

// One margin above the rows and one below, the same layout that desenhaBarras and the page chunks
// assume.
int PinturaDiagrama::alturaBarras(const GeometriaDiagrama& g) const {
    return 2 * g.margem + static_cast<int>(barras_.size()) * g.alturaLinha;
}

int PinturaDiagrama::alturaLegenda(const GeometriaDiagrama& g) const {
    const int celulas = static_cast<int>(tamanhoItem_.size() + celulasExtras().size());
    // Rounds up to whole rows: 10 cells in 4 columns make (10 + 3) / 4 = 3. The 4 added below is
    // split into 2 above the cells, where desenhaLegenda starts, and 2 under them.
    const int linhas = (celulas + g.colunasLegenda - 1) / g.colunasLegenda;
    return linhas * g.alturaCelula + 4;
}

// `topo` is where the whole block of bars would begin and may lie above the visible area; yMin and
// yMax bound the band to paint. Rows outside the band are skipped, which serves both scrolling and
// printing in chunks.
void PinturaDiagrama::desenhaBarras(QPainter& p, const GeometriaDiagrama& g, const EstiloDiagrama& e,
                                    int topo, int yMin, int yMax, int largura) const {
    const int n = static_cast<int>(barras_.size());
    const int inicio = topo + g.margem;
    // With rows of 24 and a band from 50 to 100 below `inicio`, rows 50 / 24 = 2 to 100 / 24 = 4
    // are drawn, including those only partly inside.
    const int primeira = std::max(0, (yMin - inicio) / g.alturaLinha);
    const int ultima = std::min(n - 1, (yMax - inicio) / g.alturaLinha);
    for (int r = primeira; r <= ultima; ++r) {
        const auto idx = static_cast<std::size_t>(r);
        const int y = inicio + r * g.alturaLinha;
        // The stripe follows the row's number in the plan, not its place in the band, so it does
        // not flicker or shift when only part is painted.
        if (r % 2 == 1) p.fillRect(QRect(0, y, largura, g.alturaLinha), e.alternado);
        p.setPen(e.texto);
        p.drawText(QRect(g.margem, y, g.xQuantidade - g.margem, g.alturaLinha), Qt::AlignLeft | Qt::AlignVCenter,
                   rotuloObjeto_[idx]);
        p.drawText(QRect(g.margem, y, g.xQuantidade - g.margem, g.alturaLinha), Qt::AlignRight | Qt::AlignVCenter,
                   rotuloQuantidade_[idx]);
        desenhaBarra(p, g, e, barras_[idx], y + 3, g.alturaLinha - 6);
    }
}

// Paints from left to right in cutting order: leading trim, pieces with a saw cut between them,
// the final cut and the offcut. `pos` carries the place along the bar in length units through all
// of these steps.
void PinturaDiagrama::desenhaBarra(QPainter& p, const GeometriaDiagrama& g, const EstiloDiagrama& e,
                                   const BarraDiagrama& b, int y, int altura) const {
    const double x0 = g.xBarra;
    const double xObjeto = x0 + b.comprimentoObjeto * g.escala;
    // Rounds each edge from its exact position, so errors do not add up and neighbours share an
    // edge. At a scale of 0.25, three pieces of 18 without kerf end at 5, 9 and 14 pixels;
    // rounding each width to 5 would reach 15.
    const auto x = [&](std::int64_t pos) { return std::round(x0 + static_cast<double>(pos) * g.escala); };
    const auto faixa = [&](std::int64_t a, std::int64_t b2) { return QRectF(QPointF(x(a), y), QPointF(x(b2), y + altura)); };
    // A saw cut is drawn at least one pixel wide, so that it shows at any scale.
    const auto corte = [&](std::int64_t a, std::int64_t largura) {
        if (largura <= 0) return;
        QRectF r = faixa(a, a + largura);
        if (r.width() < 1) r.setWidth(1);
        p.fillRect(r, e.serra);
    };

    const std::int64_t fimUtil = static_cast<std::int64_t>(b.comprimentoObjeto) - b.refilo;
    std::int64_t pos = b.refilo;
    if (b.refilo > 0) {
        // The trims are drawn at both ends of the object at once; `pos` already starts after the
        // first.
        for (const QRectF& r : {faixa(0, b.refilo), faixa(fimUtil, b.comprimentoObjeto)}) p.fillRect(r, e.refilo);
    }

    // Counts the pieces left in the whole bar, not in the run, since a kerf follows every piece
    // but the last. With runs of 2 and 1 there are two cuts between pieces, and the cut after the
    // third is corteFinal.
    std::int64_t restantes = 0;
    for (const PecaDiagrama& pc : b.pecas) restantes += pc.vezes;
    for (const PecaDiagrama& pc : b.pecas) {
        const auto i = static_cast<std::size_t>(pc.item - 1);
        // An item number outside the known sizes, 0 included since the subtraction wraps to a huge
        // index, gets the loss colour and no label.
        const QColor& cor = i < cores_.size() ? cores_[i] : e.perdaFundo;
        const double largura = pc.comprimento * g.escala;
        if (largura < 3) {
            // Too narrow to tell apart: the run and the cuts inside it are one block.
            const std::int64_t fim =
                pos + static_cast<std::int64_t>(pc.comprimento) * pc.vezes + static_cast<std::int64_t>(b.kerf) * (pc.vezes - 1);
            // The run spans its pieces and the cuts between them: 10 pieces of 4 with a kerf of 1
            // take 40 + 9 = 49. The cut after the run is drawn apart, and only if more pieces
            // follow.
            p.fillRect(faixa(pos, fim), cor);
            pos = fim;
            restantes -= pc.vezes;
            if (restantes > 0) {
                corte(pos, b.kerf);
                pos += b.kerf;
            }
            continue;
        }
        const QColor divisa = cor.darker(150);
        for (int k = 0; k < pc.vezes; ++k) {
            const QRectF r = faixa(pos, pos + pc.comprimento);
            const double xb = r.right();
            p.fillRect(r, cor);
            p.setPen(divisa);
            // Drawn half a pixel inside the right edge, so that equal neighbours can be told apart
            // even without a kerf and the next piece does not cover the line.
            p.drawLine(QPointF(xb - 0.5, y), QPointF(xb - 0.5, y + altura - 1));
            if (i < cores_.size()) {
                // Leaves 2 pixels on each side. The full label is tried first, then the item
                // number alone; if neither fits, the piece stays blank and the tooltip has to
                // tell.
                const double livre = r.width() - 4;
                const QString* texto = nullptr;
                if (g.larguraRotulo[i] <= livre) texto = &rotuloItem_[i];
                else if (g.larguraCurto[i] <= livre) texto = &rotuloCurto_[i];
                if (texto) {
                    p.setPen(coresTexto_[i]);
                    p.drawText(r, Qt::AlignCenter, *texto);
                }
            }
            pos += pc.comprimento;
            if (--restantes > 0) {
                corte(pos, b.kerf);
                pos += b.kerf;
            }
        }
    }
    // The cut that frees the offcut has its own length, taken from DescreveCorte; when it is 0,
    // nothing is drawn and `pos` stays.
    corte(pos, b.corteFinal);
    pos += b.corteFinal;

    if (b.sobra > 0) {
        const QRectF resto = faixa(pos, pos + b.sobra);
        // A usable offcut is a plain fill and waste is hatched, so the two differ without relying
        // on colour alone.
        if (b.aproveitavel) {
            p.fillRect(resto, e.sobra);
        } else {
            p.fillRect(resto, e.perdaFundo);
            p.setPen(QPen(e.hachura, 1));
            Hachura(p, resto);
        }
    }

    p.setPen(QPen(e.contorno, 1));
    p.setBrush(Qt::NoBrush);
    // The outline comes last so that no fill covers it. It follows the object's real length, so
    // the pieces of an overfull pattern are seen to stick out past it. The half pixels centre the
    // thin line on whole pixels.
    p.drawRect(QRectF(x0 + 0.5, y + 0.5, std::round(xObjeto) - x0 - 1, altura - 1));
}

// Cells run row by row, items first and then the extra ones. With 3 columns, cell 7 falls in row
// 2, column 1, both counted from 0.
void PinturaDiagrama::desenhaLegenda(QPainter& p, const GeometriaDiagrama& g, const EstiloDiagrama& e, int topo,
                                     int yMin, int yMax) const {
    const std::vector<int> extras = celulasExtras();
    const int itens = static_cast<int>(tamanhoItem_.size());
    const int celulas = itens + static_cast<int>(extras.size());
    for (int c = 0; c < celulas; ++c) {
        const int linha = c / g.colunasLegenda;
        const int y = topo + 2 + linha * g.alturaCelula;
        // Skips cells wholly outside the band, so only the visible part of a long legend is
        // painted.
        if (y + g.alturaCelula < yMin || y > yMax) continue;
        const int xc = g.margem + (c % g.colunasLegenda) * g.larguraCelula;
        const QRect amostra(xc, y + (g.alturaCelula - LadoAmostra) / 2, LadoAmostra, LadoAmostra);
        QString rotulo;
        if (c < itens) {
            p.fillRect(amostra, cores_[static_cast<std::size_t>(c)]);
            rotulo = rotuloLegenda_[static_cast<std::size_t>(c)];
        } else {
            const int extra = extras[static_cast<std::size_t>(c - itens)];
            rotulo = RotuloCelula(extra);
            switch (extra) {
                case CelulaSobra: p.fillRect(amostra, e.sobra); break;
                // Narrowed from 12 to 4 pixels, so that it looks like a cut and not like a piece.
                case CelulaSerra: p.fillRect(amostra.adjusted(4, 0, -4, 0), e.serra); break;
                case CelulaRefilo: p.fillRect(amostra, e.refilo); break;
                default:
                    p.fillRect(amostra, e.perdaFundo);
                    p.setPen(QPen(e.hachura, 1));
                    Hachura(p, QRectF(amostra));
            }
        }
        p.setPen(e.contorno);
        p.setBrush(Qt::NoBrush);
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's size, so the
        // size is reduced to keep the outline on the swatch.
        p.drawRect(amostra.adjusted(0, 0, -1, -1));
        p.setPen(e.texto);
        p.drawText(QRect(xc + LadoAmostra + 5, y, g.larguraCelula - LadoAmostra - 5, g.alturaCelula),
                   Qt::AlignLeft | Qt::AlignVCenter, rotulo);
    }
}

// The height must stay the same sum that desenhaTudo fills, or an image made with this size would
// be cut or keep an unpainted strip.
QSize PinturaDiagrama::tamanhoTudo(const QFontMetrics& fm, int largura) const {
    const GeometriaDiagrama g = calculaGeometria(fm, largura);
    return {largura, alturaBarras(g) + alturaLegenda(g) + g.margem};
}

// Paints the background, the bars from y = 0 and the legend right below them, with one geometry
// for both. `fm` has to match the painter's font, which is not set here.
void PinturaDiagrama::desenhaTudo(QPainter& p, const QFontMetrics& fm, int largura, const EstiloDiagrama& e) const {
    const GeometriaDiagrama g = calculaGeometria(fm, largura);
    const int alturaB = alturaBarras(g);
    const int altura = alturaB + alturaLegenda(g) + g.margem;
    p.fillRect(QRect(0, 0, largura, altura), e.fundo);
    desenhaBarras(p, g, e, 0, 0, alturaB, largura);
    desenhaLegenda(p, g, e, alturaB, alturaB, altura);
}

// Finds the row and the part under a point measured from the top of the block of bars. False means
// no row was hit and leaves both outputs untouched; true with ParteNenhuma means a row was hit but
// no part of its bar, as over the labels.
bool PinturaDiagrama::localiza(const GeometriaDiagrama& g, QPoint ponto, std::size_t& barra, int& parte) const {
    const int rel = ponto.y() - g.margem;
    // Tested before the division, because a small negative distance would be rounded towards zero
    // and taken for row 0.
    if (rel < 0 || g.alturaLinha <= 0) return false;
    const auto r = static_cast<std::size_t>(rel / g.alturaLinha);
    if (r >= barras_.size()) return false;
    barra = r;
    parte = ParteNenhuma;
    const BarraDiagrama& b = barras_[r];
    // The reverse of the drawing: pixels back to length units, without rounding, so near an edge
    // the answer may differ from the painted pixel by a fraction of one.
    const double pos = (ponto.x() - g.xBarra) / g.escala;
    if (pos < 0 || pos >= b.comprimentoObjeto) return true;
    if (pos < b.refilo || pos >= static_cast<double>(b.comprimentoObjeto) - b.refilo) {
        parte = ParteRefilo;
        return true;
    }
    // Walk the layout: each run (with the cuts inside it) and the cut after it.
    double fim = b.refilo;
    std::int64_t restantes = 0;
    for (const PecaDiagrama& pc : b.pecas) restantes += pc.vezes;
    for (std::size_t k = 0; k < b.pecas.size(); ++k) {
        const PecaDiagrama& pc = b.pecas[k];
        // `fim` is the end of what has been walked so far. With a trim of 5, a run of 3 pieces of
        // 20 and a kerf of 2, the run ends at 5 + 60 + 4 = 69, so 50 hits the run and 70 hits the
        // cut after it.
        fim += static_cast<double>(pc.comprimento) * pc.vezes + static_cast<double>(b.kerf) * (pc.vezes - 1);
        if (pos < fim) {
            parte = static_cast<int>(k);
            return true;
        }
        restantes -= pc.vezes;
        // Uses the same rule as desenhaBarra: the kerf while pieces remain in the bar, and
        // corteFinal after the last one. The two have to change together.
        const double corte = restantes > 0 ? b.kerf : static_cast<double>(b.corteFinal);
        fim += corte;
        if (pos < fim) {
            parte = ParteSerra;
            return true;
        }
    }
    // Past the last cut comes the offcut; a point beyond that too keeps ParteNenhuma.
    if (pos < fim + static_cast<double>(b.sobra)) parte = b.aproveitavel ? ParteSobra : PartePerda;
    return true;
}

}  // namespace tirvano
