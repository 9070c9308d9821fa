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
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <cstdint>

#if __has_include(<QSvgGenerator>)
#include <QSvgGenerator>
#define TIRVANO_COM_SVG 1
#else
#define TIRVANO_COM_SVG 0
#endif

#include "io/Formato.h"

namespace tirvano {

namespace {

constexpr int LadoAmostra = 12;     // legend swatch
constexpr int PassoHachura = 6;     // pixels between hatch lines
constexpr int LarguraExportada = 1000;
constexpr double ResolucaoExportada = 96;

char SeparadorDecimal() {
    const QString ponto = QLocale().decimalPoint();
    if (ponto.size() == 1 && ponto.at(0).unicode() < 128) return static_cast<char>(ponto.at(0).unicode());
    return '.';
}

QString Geral(double valor) { return QString::fromStdString(FormatoGeral(valor, SeparadorDecimal())); }

std::int64_t UsadoPorObjeto(const BarraDiagrama& b) {
    std::int64_t usado = 0;
    for (const PecaDiagrama& p : b.pecas) usado += static_cast<std::int64_t>(p.comprimento) * p.vezes;
    return usado;
}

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
    for (double t = r.left() - h; t < r.right(); t += PassoHachura) {
        const double u0 = std::max(0.0, r.left() - t);
        const double u1 = std::min(h, r.right() - t);
        if (u1 <= u0) continue;
        linhas.append(QLineF(t + u0, r.bottom() - u0, t + u1, r.bottom() - u1));
    }
    p.drawLines(linhas.constData(), static_cast<int>(linhas.size()));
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
        const DiagramaCorte::Estilo e = DiagramaCorte::EstiloDaPaleta(palette());
        const QRect area = evento->rect();
        p.fillRect(area, e.fundo);
        if (dono_->barras_.empty()) {
            if (!dono_->mostrando_) return;
            p.setPen(palette().color(QPalette::Disabled, QPalette::Text));
            p.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::AlignTop,
                       "Nenhum padrão de corte.");
            return;
        }
        const auto& g = dono_->geometriaTela(width());
        dono_->desenhaBarras(p, g, e, 0, area.top(), area.bottom() + 1, width());
    }

    void resizeEvent(QResizeEvent* evento) override {
        QWidget::resizeEvent(evento);
        update();
    }

    bool event(QEvent* evento) override {
        if (evento->type() == QEvent::ToolTip) {
            auto* ajuda = static_cast<QHelpEvent*>(evento);
            std::size_t barra = 0;
            int peca = -1;
            if (dono_->localiza(ajuda->pos(), barra, peca)) {
                QString texto;
                const BarraDiagrama& b = dono_->barras_[barra];
                if (peca >= 0) {
                    const PecaDiagrama& pc = b.pecas[static_cast<std::size_t>(peca)];
                    texto = QString("Peça: item %1, comprimento %2\n").arg(pc.item).arg(pc.comprimento);
                } else if (peca == -2) {
                    texto = QString("Perda: %1\n").arg(b.perda);
                }
                QToolTip::showText(ajuda->globalPos(), texto + dono_->dica(barra), this);
            } else {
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

    void ajustaAltura() {
        const int altura =
            dono_->tamanhoItem_.empty() ? 0 : dono_->alturaLegenda(dono_->geometriaTela(width(), 1));
        if (altura != minimumHeight()) setMinimumHeight(altura);
    }

protected:
    void paintEvent(QPaintEvent* evento) override {
        QPainter p(this);
        const DiagramaCorte::Estilo e = DiagramaCorte::EstiloDaPaleta(palette());
        p.fillRect(evento->rect(), e.fundo);
        if (dono_->tamanhoItem_.empty()) return;
        dono_->desenhaLegenda(p, dono_->geometriaTela(width(), 1), e, 0, evento->rect().top(),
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

    auto* rodape = new QHBoxLayout;
    rodape->setContentsMargins(0, 0, 0, 0);
    rodape->addWidget(rolagemLegenda_, 1);
    rodape->addWidget(botaoSalvar_, 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rolagem_, 1);
    layout->addLayout(rodape);

    preparaTextos();
    atualizaTela();
}

void DiagramaCorte::mostra(const Instancia& inst, const SolucaoCorte& sol) {
    barras_.clear();
    mostrando_ = true;
    const int m = std::max(0, std::min(inst.m, inst.TamanhoItem.tamanho()));
    tamanhoItem_.assign(static_cast<std::size_t>(m), 0);
    for (int i = 1; i <= m; ++i) tamanhoItem_[static_cast<std::size_t>(i - 1)] = inst.TamanhoItem[i];

    maiorComprimento_ = 1;
    const int nb = std::min(inst.Nb, inst.ComprimentoObjeto.tamanho());
    for (int k = 1; k <= nb; ++k) maiorComprimento_ = std::max(maiorComprimento_, inst.ComprimentoObjeto[k]);

    const int colunas = std::min({sol.NumPadroes, sol.MatrizPadroes.colunas(), sol.QuantPadrao.tamanho(),
                                  sol.ObjetoPadrao.tamanho()});
    const int linhas = std::min(m, sol.MatrizPadroes.linhas());
    barras_.reserve(static_cast<std::size_t>(std::max(0, colunas)));
    for (int j = 1; j <= colunas; ++j) {
        const int objeto = sol.ObjetoPadrao[j];
        if (objeto < 1 || objeto > nb) continue;
        BarraDiagrama b;
        b.padrao = j;
        b.objeto = objeto;
        b.comprimentoObjeto = inst.ComprimentoObjeto[objeto];
        b.quantidade = sol.QuantPadrao[j];
        const std::int32_t* padrao = sol.MatrizPadroes.coluna(j);
        for (int i = 1; i <= linhas; ++i)
            if (padrao[i] > 0) b.pecas.push_back({i, inst.TamanhoItem[i], padrao[i]});
        // Longest first, as the pieces would be cut; item order breaks ties.
        std::stable_sort(b.pecas.begin(), b.pecas.end(),
                         [](const PecaDiagrama& x, const PecaDiagrama& y) { return x.comprimento > y.comprimento; });
        const std::int64_t usado = UsadoPorObjeto(b);
        b.perda = static_cast<int>(std::clamp<std::int64_t>(b.comprimentoObjeto - usado, INT32_MIN, INT32_MAX));
        // An overfull pattern still fits on the scale.
        if (usado > maiorComprimento_) maiorComprimento_ = static_cast<int>(std::min<std::int64_t>(usado, INT32_MAX));
        barras_.push_back(std::move(b));
    }
    preparaTextos();
    atualizaTela();
}

void DiagramaCorte::limpa() {
    barras_.clear();
    mostrando_ = false;
    tamanhoItem_.clear();
    maiorComprimento_ = 1;
    preparaTextos();
    atualizaTela();
}

QColor DiagramaCorte::CorItem(int item) {
    // Golden-angle hues keep neighbouring item numbers apart; three lightness and
    // saturation steps separate items whose hues come close (there are up to 300).
    constexpr double angulo = 0.38196601125010515;  // 1 - 1/phi of a full turn
    const int n = std::max(item, 1) - 1;
    const double matiz = std::fmod(n * angulo, 1.0);
    static constexpr double luz[3] = {0.55, 0.40, 0.70};
    static constexpr double saturacao[3] = {0.70, 0.60, 0.80};
    const int passo = (n / 3 + n) % 3;
    return QColor::fromHslF(static_cast<float>(matiz), static_cast<float>(saturacao[passo]),
                            static_cast<float>(luz[passo]));
}

QColor DiagramaCorte::CorTexto(const QColor& fundo) {
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const double lum =
        0.2126 * linear(fundo.redF()) + 0.7152 * linear(fundo.greenF()) + 0.0722 * linear(fundo.blueF());
    // Contrast ratios against black and white; the larger one wins.
    const double comPreto = (lum + 0.05) / 0.05;
    const double comBranco = 1.05 / (lum + 0.05);
    return comPreto >= comBranco ? QColor(Qt::black) : QColor(Qt::white);
}

QString DiagramaCorte::dica(std::size_t indice) const {
    if (indice >= barras_.size()) return {};
    const BarraDiagrama& b = barras_[indice];
    QString pecas;
    for (const PecaDiagrama& p : b.pecas) {
        if (!pecas.isEmpty()) pecas += ", ";
        pecas += QString("%1 × item %2 (%3)").arg(p.vezes).arg(p.item).arg(p.comprimento);
    }
    if (pecas.isEmpty()) pecas = "nenhuma";
    const double perdaTotal = static_cast<double>(b.perda) * b.quantidade;
    return QString("Padrão %1: objeto %2, comprimento %3\n"
                   "Quantidade: %4\n"
                   "Peças por objeto: %5\n"
                   "Usado por objeto: %6\n"
                   "Perda por objeto: %7\n"
                   "Perda × quantidade: %8")
        .arg(b.padrao)
        .arg(b.objeto)
        .arg(b.comprimentoObjeto)
        .arg(Geral(b.quantidade), pecas)
        .arg(static_cast<qlonglong>(UsadoPorObjeto(b)))
        .arg(b.perda)
        .arg(Geral(perdaTotal));
}

void DiagramaCorte::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::LocaleChange) preparaTextos();
    if (evento->type() == QEvent::FontChange || evento->type() == QEvent::PaletteChange ||
        evento->type() == QEvent::LocaleChange)
        atualizaTela();
}

DiagramaCorte::Estilo DiagramaCorte::EstiloDaPaleta(const QPalette& paleta) {
    Estilo e;
    e.fundo = paleta.color(QPalette::Base);
    e.texto = paleta.color(QPalette::Text);
    e.alternado = Mistura(e.fundo, e.texto, 0.04);
    e.contorno = Mistura(e.fundo, e.texto, 0.75);
    e.perdaFundo = Mistura(e.fundo, e.texto, 0.08);
    e.hachura = Mistura(e.fundo, e.texto, 0.45);
    return e;
}

DiagramaCorte::Estilo DiagramaCorte::EstiloClaro() {
    QPalette claro(QColor(Qt::white));
    claro.setColor(QPalette::Base, Qt::white);
    claro.setColor(QPalette::Text, Qt::black);
    return EstiloDaPaleta(claro);
}

void DiagramaCorte::preparaTextos() {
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
        rotuloQuantidade_[j] = Geral(barras_[j].quantidade) + " ×";
    }
}

void DiagramaCorte::atualizaTela() {
    larguraGeoTela_[0] = larguraGeoTela_[1] = -1;
    const Geometria g = calculaGeometria(fontMetrics(), std::max(tela_->width(), 1));
    tela_->setMinimumHeight(barras_.empty() ? 0 : alturaBarras(g));
    tela_->setMinimumWidth(g.xBarra + 120 + g.margem);
    legenda_->ajustaAltura();
    // Up to three legend lines in view; the rest scrolls.
    rolagemLegenda_->setMaximumHeight(tamanhoItem_.empty() ? 0 : 3 * g.alturaCelula + 4);
    rolagemLegenda_->setVisible(!tamanhoItem_.empty());
    botaoSalvar_->setEnabled(!barras_.empty());
    acaoSalvar_->setEnabled(!barras_.empty());
    tela_->updateGeometry();
    tela_->update();
    legenda_->update();
}

DiagramaCorte::Geometria DiagramaCorte::calculaGeometria(const QFontMetrics& fm, int largura) const {
    Geometria g;
    g.alturaLinha = std::max(22, fm.height() + 10);
    int larguraObjeto = 0;
    int larguraQuantidade = 0;
    for (std::size_t j = 0; j < rotuloObjeto_.size(); ++j) {
        larguraObjeto = std::max(larguraObjeto, fm.horizontalAdvance(rotuloObjeto_[j]));
        larguraQuantidade = std::max(larguraQuantidade, fm.horizontalAdvance(rotuloQuantidade_[j]));
    }
    g.xQuantidade = g.margem + larguraObjeto + 8 + larguraQuantidade;
    g.xBarra = g.xQuantidade + 8;
    g.larguraBarra = std::max(120, largura - g.xBarra - g.margem);
    g.escala = static_cast<double>(g.larguraBarra) / std::max(maiorComprimento_, 1);

    const std::size_t m = tamanhoItem_.size();
    g.larguraRotulo.resize(m);
    g.larguraCurto.resize(m);
    int maiorLegenda = fm.horizontalAdvance("Perda");
    for (std::size_t i = 0; i < m; ++i) {
        g.larguraRotulo[i] = fm.horizontalAdvance(rotuloItem_[i]);
        g.larguraCurto[i] = fm.horizontalAdvance(rotuloCurto_[i]);
        maiorLegenda = std::max(maiorLegenda, fm.horizontalAdvance(rotuloLegenda_[i]));
    }
    g.larguraCelula = LadoAmostra + 5 + maiorLegenda + 16;
    g.alturaCelula = std::max(LadoAmostra, fm.height()) + 4;
    g.colunasLegenda = std::max(1, (largura - 2 * g.margem + 16) / g.larguraCelula);
    return g;
}

const DiagramaCorte::Geometria& DiagramaCorte::geometriaTela(int largura, int qual) {
    if (largura != larguraGeoTela_[qual]) {
        geoTela_[qual] = calculaGeometria(fontMetrics(), largura);
        larguraGeoTela_[qual] = largura;
    }
    return geoTela_[qual];
}

int DiagramaCorte::alturaBarras(const Geometria& g) const {
    return 2 * g.margem + static_cast<int>(barras_.size()) * g.alturaLinha;
}

int DiagramaCorte::alturaLegenda(const Geometria& g) const {
    const int celulas = static_cast<int>(tamanhoItem_.size()) + 1;  // the items and the loss
    const int linhas = (celulas + g.colunasLegenda - 1) / g.colunasLegenda;
    return linhas * g.alturaCelula + 4;
}

void DiagramaCorte::desenhaBarras(QPainter& p, const Geometria& g, const Estilo& e, int topo, int yMin,
                                  int yMax, int largura) const {
    const int n = static_cast<int>(barras_.size());
    const int inicio = topo + g.margem;
    const int primeira = std::max(0, (yMin - inicio) / g.alturaLinha);
    const int ultima = std::min(n - 1, (yMax - inicio) / g.alturaLinha);
    for (int r = primeira; r <= ultima; ++r) {
        const auto idx = static_cast<std::size_t>(r);
        const int y = inicio + r * g.alturaLinha;
        if (r % 2 == 1) p.fillRect(QRect(0, y, largura, g.alturaLinha), e.alternado);
        p.setPen(e.texto);
        p.drawText(QRect(g.margem, y, g.xQuantidade - g.margem, g.alturaLinha), Qt::AlignLeft | Qt::AlignVCenter,
                   rotuloObjeto_[idx]);
        p.drawText(QRect(g.margem, y, g.xQuantidade - g.margem, g.alturaLinha), Qt::AlignRight | Qt::AlignVCenter,
                   rotuloQuantidade_[idx]);
        desenhaBarra(p, g, e, barras_[idx], y + 3, g.alturaLinha - 6);
    }
}

void DiagramaCorte::desenhaBarra(QPainter& p, const Geometria& g, const Estilo& e, const BarraDiagrama& b, int y,
                                 int altura) const {
    const double x0 = g.xBarra;
    const double xObjeto = x0 + b.comprimentoObjeto * g.escala;
    const auto x = [&](std::int64_t pos) { return std::round(x0 + static_cast<double>(pos) * g.escala); };

    const std::int64_t usado = UsadoPorObjeto(b);
    if (b.perda > 0) {
        const QRectF resto(QPointF(x(usado), y), QPointF(std::round(xObjeto), y + altura));
        p.fillRect(resto, e.perdaFundo);
        p.setPen(QPen(e.hachura, 1));
        Hachura(p, resto);
    }

    std::int64_t pos = 0;
    for (const PecaDiagrama& pc : b.pecas) {
        const auto i = static_cast<std::size_t>(pc.item - 1);
        const QColor& cor = i < cores_.size() ? cores_[i] : e.perdaFundo;
        const double largura = pc.comprimento * g.escala;
        if (largura < 3) {
            // Too narrow to tell apart: the run is one block.
            const std::int64_t fim = pos + static_cast<std::int64_t>(pc.comprimento) * pc.vezes;
            p.fillRect(QRectF(QPointF(x(pos), y), QPointF(x(fim), y + altura)), cor);
            pos = fim;
            continue;
        }
        const QColor divisa = cor.darker(150);
        for (int k = 0; k < pc.vezes; ++k) {
            const double xa = x(pos);
            const double xb = x(pos + pc.comprimento);
            const QRectF r(QPointF(xa, y), QPointF(xb, y + altura));
            p.fillRect(r, cor);
            p.setPen(divisa);
            p.drawLine(QPointF(xb - 0.5, y), QPointF(xb - 0.5, y + altura - 1));
            if (i < cores_.size()) {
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
        }
    }

    p.setPen(QPen(e.contorno, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(x0 + 0.5, y + 0.5, std::round(xObjeto) - x0 - 1, altura - 1));
}

void DiagramaCorte::desenhaLegenda(QPainter& p, const Geometria& g, const Estilo& e, int topo, int yMin,
                                   int yMax) const {
    const int celulas = static_cast<int>(tamanhoItem_.size()) + 1;
    for (int c = 0; c < celulas; ++c) {
        const int linha = c / g.colunasLegenda;
        const int y = topo + 2 + linha * g.alturaCelula;
        if (y + g.alturaCelula < yMin || y > yMax) continue;
        const int xc = g.margem + (c % g.colunasLegenda) * g.larguraCelula;
        const QRect amostra(xc, y + (g.alturaCelula - LadoAmostra) / 2, LadoAmostra, LadoAmostra);
        const bool perda = c == celulas - 1;
        if (perda) {
            p.fillRect(amostra, e.perdaFundo);
            p.setPen(QPen(e.hachura, 1));
            Hachura(p, QRectF(amostra));
        } else {
            p.fillRect(amostra, cores_[static_cast<std::size_t>(c)]);
        }
        p.setPen(e.contorno);
        p.setBrush(Qt::NoBrush);
        p.drawRect(amostra.adjusted(0, 0, -1, -1));
        p.setPen(e.texto);
        p.drawText(QRect(xc + LadoAmostra + 5, y, g.larguraCelula - LadoAmostra - 5, g.alturaCelula),
                   Qt::AlignLeft | Qt::AlignVCenter, perda ? QString("Perda") : rotuloLegenda_[static_cast<std::size_t>(c)]);
    }
}

QSize DiagramaCorte::tamanhoExportado(const QFontMetrics& fm) const {
    const Geometria g = calculaGeometria(fm, LarguraExportada);
    return {LarguraExportada, alturaBarras(g) + alturaLegenda(g) + g.margem};
}

void DiagramaCorte::desenhaTudo(QPainter& p, const QFontMetrics& fm, int largura, const Estilo& e) const {
    const Geometria g = calculaGeometria(fm, largura);
    const int alturaB = alturaBarras(g);
    const int altura = alturaB + alturaLegenda(g) + g.margem;
    p.fillRect(QRect(0, 0, largura, altura), e.fundo);
    desenhaBarras(p, g, e, 0, 0, alturaB, largura);
    desenhaLegenda(p, g, e, alturaB, alturaB, altura);
}

bool DiagramaCorte::salvaPng(const QString& caminho) {
    QImage imagem(1, 1, QImage::Format_ARGB32_Premultiplied);
    const int pontosPorMetro = static_cast<int>(std::lround(ResolucaoExportada / 0.0254));
    imagem.setDotsPerMeterX(pontosPorMetro);
    imagem.setDotsPerMeterY(pontosPorMetro);
    const QFontMetrics fm(font(), &imagem);
    const QSize tamanho = tamanhoExportado(fm);
    imagem = QImage(tamanho, QImage::Format_ARGB32_Premultiplied);
    if (imagem.isNull()) return false;
    imagem.setDotsPerMeterX(pontosPorMetro);
    imagem.setDotsPerMeterY(pontosPorMetro);
    {
        QPainter p(&imagem);
        p.setFont(font());
        p.setRenderHint(QPainter::TextAntialiasing);
        desenhaTudo(p, fm, tamanho.width(), EstiloClaro());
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
    desenhaTudo(p, fm, tamanho.width(), EstiloClaro());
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
    if (sufixo != "png" && sufixo != "svg") {
        sufixo = filtro.contains("svg") ? "svg" : "png";
        caminho += "." + sufixo;
    }
    const bool ok = sufixo == "svg" ? salvaSvg(caminho) : salvaPng(caminho);
    if (!ok) QMessageBox::warning(this, "Salvar diagrama", "Não foi possível salvar o diagrama em\n" + caminho);
}

bool DiagramaCorte::localiza(QPoint ponto, std::size_t& barra, int& peca) {
    const Geometria& g = geometriaTela(tela_->width());
    const int rel = ponto.y() - g.margem;
    if (rel < 0) return false;
    const auto r = static_cast<std::size_t>(rel / g.alturaLinha);
    if (r >= barras_.size()) return false;
    barra = r;
    peca = -1;
    const BarraDiagrama& b = barras_[r];
    const double pos = (ponto.x() - g.xBarra) / g.escala;
    if (pos < 0) return true;
    double fim = 0;
    for (std::size_t k = 0; k < b.pecas.size(); ++k) {
        fim += static_cast<double>(b.pecas[k].comprimento) * b.pecas[k].vezes;
        if (pos < fim) {
            peca = static_cast<int>(k);
            return true;
        }
    }
    if (pos < b.comprimentoObjeto) peca = -2;
    return true;
}

}  // namespace tirvano
