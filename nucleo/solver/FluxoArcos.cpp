// Arc-flow model for cutting stock with several object types in limited stock.
//
// A graph whose node labels are positions along a bar: an item arc (u, v, i) with
// label(v) - label(u) >= l(i) cuts one piece of item i; a chain of loss arcs joins the
// nodes in label order (a path may skip ahead: that is waste); the end arc of object type
// k leaves the graph from the node standing for L(k) (label <= L(k)) and carries z(k),
// the objects of type k cut.
//   min  sum_k L(k) z(k)
//   s.t. flow in = flow out at every node but the source (end arcs count as out);
//        sum of the flow on the arcs of item i = d(i);
//        0 <= z(k) <= e(k); every flow integer.
// Every arc advances at least its item's length, so every path from the source to the
// end of type k is a pattern that fits in L(k); every pattern, its pieces in
// non-increasing length, is such a path. Hence the integer optimum is the problem's
// optimum and the linear relaxation a valid bound (loss = objective - sum d l).
//
// Construction, step by step: items in non-increasing length (ties by index); item i adds
// chains of at most min(d(i), fit) arcs from every position reachable with longer items.
// Compression (Brandao & Pedroso 2016): backward, each node (position, stage) is
// relabelled with the largest position from which every continuation still fits, and
// equal labels merge across stages; forward, each node is relabelled with the longest
// path from the source, and equal labels merge; parallel identical arcs merge.
//
// Layout, chosen by measurement (bench/exato/MedeExato.cpp, --leiaute): one graph shared
// by all object lengths, its nodes capped by the next object length at or above them, the
// end arcs of each length at its node. One graph per length compresses each graph against
// its own length but repeats the short positions in every graph. On generated instances
// (classes 0-5, Nb = 5, m = 20 and Nb = 10, m = 50, 3 seeds, 5 s each) the per-length
// graphs had 1.2 to 5 times the arcs after compression (mean 43 300 against 12 800; root
// LP 5 s against 0.6 s on the largest) and proved no more: 5 optima against 4 there, 10
// against 10 on the 20 instances of classes 4-5 (5, 20), where graphs are small and each
// layout won some the other lost. Per length stays as an option; past the arc limit it
// switches to the shared graph.
//
// Primal side: the caller's starting plan (the heuristics' best) goes to CBC as its first
// incumbent. Without one, a residual rounding dive on the LP supplies it.
//
// Fallback (price-and-branch): when the step-by-step graph or the compressed one exceeds
// the arc limit, or the flow LP alone takes half the time, an integer program over the
// caller's candidate patterns; its bound is the caller's relaxation, never CBC's bound
// over those patterns alone.

#include "solver/FluxoArcos.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <functional>

#include "CbcEventHandler.hpp"
#include "CbcHeuristic.hpp"
#include "CbcHeuristicDiveCoefficient.hpp"
#include "CbcHeuristicFPump.hpp"
#include "CbcHeuristicRINS.hpp"
#include "CbcModel.hpp"
#include "ClpEventHandler.hpp"
#include "CglGomory.hpp"
#include "CglKnapsackCover.hpp"
#include "CglMixedIntegerRounding2.hpp"
#include "CoinPackedMatrix.hpp"
#include "CoinPackedVector.hpp"
#include "OsiClpSolverInterface.hpp"

#include "modelo/Cancelamento.h"

namespace tirvano {
namespace {

using Int128 = __int128;
using Relogio = std::chrono::steady_clock;
constexpr double Infinito = std::numeric_limits<double>::infinity();

// ---- Geometry ----------------------------------------------------------------------------

// Length left in an object of length comprimento after the pieces, or -1 if they do not
// fit. Overflow-safe for any non-negative counts.
std::int64_t Sobra(const ProblemaCorte& p, const std::vector<std::int64_t>& pecas,
                   std::int64_t comprimento) {
    std::int64_t resta = comprimento;
    for (std::size_t i = 0; i < pecas.size(); ++i) {
        if (pecas[i] == 0) continue;
        if (p.tamanhoItem[i] > resta / pecas[i]) return -1;
        resta -= pecas[i] * p.tamanhoItem[i];
    }
    return resta;
}

Int128 ComprimentoItens(const ProblemaCorte& p) {
    Int128 soma = 0;
    for (std::size_t i = 0; i < p.tamanhoItem.size(); ++i)
        soma += Int128(p.tamanhoItem[i]) * p.demandaItem[i];
    return soma;
}

void VerificaEntrada(const ProblemaCorte& p) {
    if (p.comprimentoObjeto.size() != p.estoqueObjeto.size() ||
        p.tamanhoItem.size() != p.demandaItem.size())
        throw std::invalid_argument("ProblemaCorte: list sizes differ");
    if (p.comprimentoObjeto.size() > std::size_t(std::numeric_limits<int>::max()) / 2 ||
        p.tamanhoItem.size() > std::size_t(std::numeric_limits<int>::max()) / 2)
        throw std::invalid_argument("ProblemaCorte: too many types");
    for (std::size_t k = 0; k < p.comprimentoObjeto.size(); ++k)
        if (p.comprimentoObjeto[k] < 0 || p.estoqueObjeto[k] < 0)
            throw std::invalid_argument("ProblemaCorte: negative object length or stock");
    for (std::size_t i = 0; i < p.tamanhoItem.size(); ++i)
        if (p.tamanhoItem[i] < 1 || p.demandaItem[i] < 0)
            throw std::invalid_argument("ProblemaCorte: item length < 1 or negative demand");
}

// ---- Time, cancellation and progress -----------------------------------------------------

struct Controle {
    Relogio::time_point prazo;
    const OpcoesExato& opcoes;
    double somaItens;  // objective - somaItens = loss
    bool interrompido = false;  // by the clock or by the caller
    bool cancelado = false;     // by the caller
    bool lpsCortados = false;   // LPs inside CBC were stopped: its bound does not hold
    double ultimaPerda = Infinito, ultimoLimite = -Infinito;  // as last reported
    double limiteVisto = -Infinito;  // best objective bound reported before any interruption
    // The most the reported loss bound may say: over candidate patterns, CBC's bound covers
    // those patterns only, and the caller's bound is what holds.
    double tetoLimite = Infinito;

    Controle(const OpcoesExato& o, double soma)
        : prazo(DaquiA(o.limiteSegundos)),
          opcoes(o),
          somaItens(soma) {}

    bool Parar() {
        if (!interrompido && opcoes.cancelado && opcoes.cancelado()) interrompido = cancelado = true;
        if (!interrompido && Relogio::now() >= prazo) interrompido = true;
        return interrompido;
    }
    double SegundosRestantes() const {
        return std::chrono::duration<double>(prazo - Relogio::now()).count();
    }
    // Objective values in; the callback gets losses, and only improvements.
    void Informa(double melhorObjetivo, double limiteObjetivo) {
        if (!interrompido) limiteVisto = std::max(limiteVisto, limiteObjetivo);
        double perda = melhorObjetivo - somaItens;
        double limite = std::max(0.0, limiteObjetivo - somaItens);
        limite = std::min({limite, perda, tetoLimite});
        if (perda < ultimaPerda - 1e-9 || limite > ultimoLimite + 1e-9) {
            ultimaPerda = std::min(ultimaPerda, perda);
            ultimoLimite = std::max(ultimoLimite, limite);
            if (opcoes.progresso) opcoes.progresso(ultimaPerda, ultimoLimite);
        }
    }
};

// Polls Controle from inside the simplex iterations, at most every 10 ms: CBC only sees
// its own events between nodes, and the root node (cuts, strong branching, heuristics)
// can take seconds. Outside CBC the LP in progress stops (its caller sees it unsolved).
// Inside CBC the search is told to end; on a cancel, or 50 ms past the clock, its LPs
// stop too (CBC's bound is then not trusted); before that they finish normally and CBC's
// own checks end the search.
class VigiaLp : public ClpEventHandler {
public:
    VigiaLp(Controle* c, CbcModel* cbc) : controle_(c), cbc_(cbc) {}
    int event(Event evento) override {
        if (evento != endOfIteration) return -1;
        const Relogio::time_point agora = Relogio::now();
        if (agora < proxima_) return -1;
        proxima_ = agora + std::chrono::milliseconds(10);
        if (!controle_->Parar()) return -1;
        if (!cbc_) return 5;  // stopped by an event
        cbc_->sayEventHappened();
        cbc_->setMaximumSeconds(0);
        if (controle_->cancelado || agora > controle_->prazo + std::chrono::milliseconds(50))
            controle_->lpsCortados = true;
        return controle_->lpsCortados ? 5 : -1;
    }
    ClpEventHandler* clone() const override { return new VigiaLp(*this); }

private:
    Controle* controle_;
    CbcModel* cbc_;
    Relogio::time_point proxima_{};
};

// ---- The instance as the models see it ----------------------------------------------------

struct InstanciaAtiva {
    std::vector<int> itens;        // demanded items, non-increasing length, ties by index
    std::vector<int> objetos;      // object types with stock that hold the shortest item
    std::vector<std::int64_t> comprimentos;  // their distinct lengths, ascending
    Int128 somaItens = 0;          // sum d l
    std::int64_t mdc = 0;          // gcd of the usable lengths: objective values are multiples
    bool infactivel = false;       // proven by counting alone
    // The totals of object length a plan may cut, sum L(k) z(k) with z(k) up to the stock, as a
    // bitset over [0, somaItens + folgaTotais]; empty when too large to tabulate. The objective
    // is such a total, so a bound on it rounds up to the next one: with few object types this
    // alone often proves the starting plan optimal.
    std::vector<std::uint64_t> totais;
    std::int64_t folgaTotais = 0;
};

InstanciaAtiva Ativa(const ProblemaCorte& p) {
    InstanciaAtiva a;
    for (std::size_t i = 0; i < p.tamanhoItem.size(); ++i)
        if (p.demandaItem[i] > 0) a.itens.push_back(int(i));
    std::stable_sort(a.itens.begin(), a.itens.end(),
                     [&](int x, int y) { return p.tamanhoItem[x] > p.tamanhoItem[y]; });
    a.somaItens = ComprimentoItens(p);
    if (a.itens.empty()) return a;
    std::int64_t menor = p.tamanhoItem[a.itens.back()], maior = p.tamanhoItem[a.itens.front()];
    Int128 capacidade = 0;
    for (std::size_t k = 0; k < p.comprimentoObjeto.size(); ++k) {
        if (p.estoqueObjeto[k] == 0 || p.comprimentoObjeto[k] < menor) continue;
        a.objetos.push_back(int(k));
        a.comprimentos.push_back(p.comprimentoObjeto[k]);
        a.mdc = std::gcd(a.mdc, p.comprimentoObjeto[k]);
        capacidade += Int128(p.comprimentoObjeto[k]) * p.estoqueObjeto[k];
    }
    std::sort(a.comprimentos.begin(), a.comprimentos.end());
    a.comprimentos.erase(std::unique(a.comprimentos.begin(), a.comprimentos.end()),
                         a.comprimentos.end());
    a.infactivel = a.comprimentos.empty() || a.comprimentos.back() < maior ||
                   capacidade < a.somaItens;
    return a;
}

// Tabulates the totals a plan may cut up to somaItens + folga, when that stays cheap
// (bounded multiplicities by binary splitting, one shift-or of the bitset per part).
void TabulaTotais(InstanciaAtiva& a, const ProblemaCorte& p, std::int64_t folga) {
    a.totais.clear();
    if (folga < 0 || a.itens.empty() || a.infactivel) return;
    const Int128 teto = a.somaItens + folga;
    constexpr Int128 kMaxBits = Int128(1) << 26;        // 8 MB
    constexpr double kMaxOperacoes = 6e7;               // words shifted, about 0.1 s
    if (teto >= kMaxBits) return;
    const std::int64_t n = std::int64_t(teto) + 1;
    std::vector<std::int64_t> partes;
    for (int k : a.objetos) {
        const std::int64_t L = p.comprimentoObjeto[k];
        if (L <= 0) continue;
        std::int64_t resta = std::min<std::int64_t>(p.estoqueObjeto[k], std::int64_t(teto) / L);
        for (std::int64_t c = 1; resta > 0; c *= 2) {
            const std::int64_t vezes = std::min(c, resta);
            partes.push_back(vezes * L);
            resta -= vezes;
        }
    }
    const std::size_t palavras = std::size_t((n + 63) / 64);
    if (double(partes.size()) * double(palavras) > kMaxOperacoes) return;
    std::vector<std::uint64_t> bits(palavras, 0);
    bits[0] = 1;  // no object cut
    for (std::int64_t parte : partes) {
        const std::size_t q = std::size_t(parte / 64);
        const unsigned r = unsigned(parte % 64);
        // Highest word first: each reads only lower words, still as before this part.
        for (std::size_t i = palavras; i-- > q;) {
            std::uint64_t v = bits[i - q] << r;
            if (r != 0 && i > q) v |= bits[i - q - 1] >> (64 - r);
            bits[i] |= v;
        }
    }
    if (n % 64 != 0) bits.back() &= (std::uint64_t(1) << (n % 64)) - 1;
    a.totais = std::move(bits);
    a.folgaTotais = folga;
}

// Smallest objective value not below the bound, allowing for LP round-off: a multiple of
// the gcd and, where tabulated, a total some choice of objects reaches.
double ArredondaLimite(double limiteObjetivo, const InstanciaAtiva& a) {
    if (!(limiteObjetivo > -Infinito) || a.mdc <= 0) return limiteObjetivo;
    double folga = 1e-9 * std::max(1.0, std::fabs(limiteObjetivo)) + 1e-6;
    const double multiplo =
        std::ceil((limiteObjetivo - folga) / double(a.mdc)) * double(a.mdc);
    if (a.totais.empty()) return multiplo;
    const double soma = double(a.somaItens);
    const double teto = soma + double(a.folgaTotais);
    if (multiplo > teto) return multiplo;
    // Every plan cuts at least the items' length.
    std::int64_t t = std::int64_t(std::max(multiplo, soma));
    const std::int64_t fim = std::int64_t(teto);
    for (; t <= fim; ++t) {
        const std::uint64_t palavra = a.totais[std::size_t(t / 64)] >> (t % 64);
        if (palavra == 0) {
            t += 63 - t % 64;  // the rest of this word is empty
            continue;
        }
        if (palavra & 1) return double(t);
    }
    return double(fim + 1);  // nothing reachable up to the table's end
}

bool LimiteAtinge(double perda, double limite) {
    return limite >= perda - 1e-6 * std::max(1.0, std::fabs(perda));
}

// ---- Step-by-step graph ------------------------------------------------------------------

// Arc of item `item` from position index cauda to position index cabeca.
struct ArcoPassos {
    int cauda, cabeca, item;
};

// Positions ascending (the first is 0). Arcs grouped by stage (the j-th item in
// non-increasing length), tails ascending within a stage; an arc of stage j starts at a
// position reached with the items of stages < j and earlier arcs of its own chain. Node
// and arc counts are at most (m + 1) x (largest length + 1).
struct GrafoPassos {
    std::vector<std::int64_t> posicoes;
    std::vector<ArcoPassos> arcos;
    std::vector<std::size_t> inicioEstagio;  // stage j: arcos[inicio[j], inicio[j+1])
    bool abandonado = false;                 // stopped at the arc limit or by Controle
};

GrafoPassos ConstroiPassoAPasso(const ProblemaCorte& p, const InstanciaAtiva& a,
                                std::size_t maxArcos, Controle& controle) {
    GrafoPassos g;
    const std::int64_t maior = a.comprimentos.back();
    std::vector<std::int64_t> atual{0}, proximo;
    struct Pendente { std::int64_t posicao, copias; };
    std::vector<Pendente> fila;  // positions reached by this item's chains, ascending
    std::vector<std::int64_t> caudas;  // tail positions, turned into indices at the end
    std::size_t passos = 0;
    for (int i : a.itens) {
        g.inicioEstagio.push_back(caudas.size());
        const std::int64_t w = p.tamanhoItem[std::size_t(i)];
        const std::int64_t copias = std::min(p.demandaItem[std::size_t(i)], maior / w);
        proximo.clear();
        fila.clear();
        std::size_t s = 0, f = 0;
        // Merge the old positions (0 copies so far) with the chain heads, both ascending.
        while (s < atual.size() || f < fila.size()) {
            std::int64_t pos, usadas;
            if (f == fila.size() || (s < atual.size() && atual[s] <= fila[f].posicao)) {
                pos = atual[s++];
                usadas = 0;
                if (f < fila.size() && fila[f].posicao == pos) ++f;
            } else {
                pos = fila[f].posicao;
                usadas = fila[f++].copias;
            }
            proximo.push_back(pos);
            if (usadas < copias && pos <= maior - w) {
                caudas.push_back(pos);
                fila.push_back({pos + w, usadas + 1});
            }
            if ((++passos & 4095) == 0 && (caudas.size() > maxArcos || controle.Parar())) {
                g.abandonado = true;
                g.arcos.resize(caudas.size());  // for the count only
                return g;
            }
        }
        atual.swap(proximo);
    }
    g.inicioEstagio.push_back(caudas.size());
    g.posicoes = std::move(atual);
    g.abandonado = caudas.size() > maxArcos;
    g.arcos.resize(caudas.size());
    if (g.abandonado) return g;
    for (std::size_t j = 0; j < a.itens.size(); ++j) {
        // Tails and heads both ascend within a stage: two cursors, no search.
        const int i = a.itens[j];
        std::size_t t = 0, h = 0;
        for (std::size_t x = g.inicioEstagio[j]; x < g.inicioEstagio[j + 1]; ++x) {
            while (g.posicoes[t] < caudas[x]) ++t;
            while (g.posicoes[h] < caudas[x] + p.tamanhoItem[std::size_t(i)]) ++h;
            g.arcos[x] = {int(t), int(h), i};
        }
    }
    return g;
}

// ---- Flow graphs ----------------------------------------------------------------------------

struct Arco {
    int cauda, cabeca, item;  // item -1: loss arc
    auto operator<=>(const Arco&) const = default;
};

struct Fim {
    int no, objeto;
};

// One graph of the model, reaching up to its longest object length: item arcs, a chain of
// loss arcs through all nodes in label order (the source included), and the end arc of
// each object type at the node labelled with its length. Labels are positions: a path
// that ends at the node of length L holds pieces of total length <= L. Columns: arcos
// (sorted), then fins; rows: the nodes 1..n-1.
struct GrafoModelo {
    std::vector<std::int64_t> rotulo;
    std::vector<Arco> arcos;
    std::vector<Fim> fins;
    // Per step-by-step arc: its tail and head nodes here, or -1 when beyond this graph.
    std::vector<std::pair<int, int>> noDoArco;
    std::int64_t alcance = 0;
    std::size_t colunaInicial = 0, linhaInicial = 0;

    int NoDoRotulo(std::int64_t r) const {
        auto it = std::lower_bound(rotulo.begin(), rotulo.end(), r);
        return it != rotulo.end() && *it == r ? int(it - rotulo.begin()) : -1;
    }
    // Column of the arc, or -1.
    long Coluna(const Arco& a) const {
        auto it = std::lower_bound(arcos.begin(), arcos.end(), a);
        return it != arcos.end() && *it == a ? long(colunaInicial + (it - arcos.begin())) : -1;
    }
    // Column of the end arc fins[f].
    std::size_t ColunaDoFim(std::size_t f) const { return colunaInicial + arcos.size() + f; }
};

// Adds the chain of loss arcs and the end arcs of the object types whose lengths are in
// `comprimentos`, each at node noDoComprimento(its length).
template <class NoDoComprimento>
void FechaGrafo(GrafoModelo& gm, const ProblemaCorte& p, const InstanciaAtiva& a,
                const std::vector<std::int64_t>& comprimentos, NoDoComprimento noDoComprimento) {
    for (int u = 0; u + 1 < int(gm.rotulo.size()); ++u) gm.arcos.push_back({u, u + 1, -1});
    std::sort(gm.arcos.begin(), gm.arcos.end());
    for (int k : a.objetos) {
        const std::int64_t c = p.comprimentoObjeto[std::size_t(k)];
        if (std::binary_search(comprimentos.begin(), comprimentos.end(), c))
            gm.fins.push_back({noDoComprimento(c), k});
    }
}

std::int64_t Tamanho(const ProblemaCorte& p, const ArcoPassos& x) {
    return p.tamanhoItem[std::size_t(x.item)];
}

// The step-by-step graph as it is, up to the longest of `comprimentos`.
GrafoModelo GrafoSemCompressao(const ProblemaCorte& p, const InstanciaAtiva& a,
                               const GrafoPassos& passos, const std::vector<std::int64_t>& comprimentos) {
    GrafoModelo gm;
    gm.alcance = comprimentos.back();
    gm.rotulo.assign(passos.posicoes.begin(),
                     std::upper_bound(passos.posicoes.begin(), passos.posicoes.end(), gm.alcance));
    gm.rotulo.insert(gm.rotulo.end(), comprimentos.begin(), comprimentos.end());
    std::sort(gm.rotulo.begin(), gm.rotulo.end());
    gm.rotulo.erase(std::unique(gm.rotulo.begin(), gm.rotulo.end()), gm.rotulo.end());
    gm.noDoArco.assign(passos.arcos.size(), {-1, -1});
    for (std::size_t x = 0; x < passos.arcos.size(); ++x) {
        const ArcoPassos& a0 = passos.arcos[x];
        if (passos.posicoes[std::size_t(a0.cabeca)] > gm.alcance) continue;
        gm.noDoArco[x] = {gm.NoDoRotulo(passos.posicoes[std::size_t(a0.cauda)]),
                          gm.NoDoRotulo(passos.posicoes[std::size_t(a0.cabeca)])};
        gm.arcos.push_back({gm.noDoArco[x].first, gm.noDoArco[x].second, a0.item});
    }
    FechaGrafo(gm, p, a, comprimentos, [&](std::int64_t c) { return gm.NoDoRotulo(c); });
    return gm;
}

// Compression of the step-by-step graph (Brandao & Pedroso 2016), up to the longest of
// `comprimentos`. Its nodes are (position, stage): a path at stage j goes on with items of
// stage >= j only. Backward, node (u, j) gets the label
//     r(u, j) = min( r(u, j+1), min over arcs (u -> u + l) of stage j: r(u + l, j) - l ),
// with r(u, after the last stage) = the shortest length in `comprimentos` at or above u:
// the largest position from which every continuation still fits. Nodes with equal labels
// merge, across stages. Forward, each node gets the longest path from the source, along
// item arcs and the chain (so that labels keep their order and a move to a later stage,
// upward in labels, stays a move along the chain); equal labels merge again.
// Cost: O(arcs log arcs).
GrafoModelo GrafoComprimido(const ProblemaCorte& p, const InstanciaAtiva& a,
                            const GrafoPassos& passos, const std::vector<std::int64_t>& comprimentos) {
    GrafoModelo gm;
    gm.alcance = comprimentos.back();
    const std::vector<std::int64_t>& pos = passos.posicoes;
    const std::size_t n = std::size_t(std::upper_bound(pos.begin(), pos.end(), gm.alcance) - pos.begin());
    std::vector<std::int64_t> r(n);
    for (std::size_t u = 0; u < n; ++u)
        r[u] = *std::lower_bound(comprimentos.begin(), comprimentos.end(), pos[u]);
    // Backward over the stages; within a stage, tails descending (heads are done first).
    std::vector<std::pair<std::int64_t, std::int64_t>> rotuloArco(passos.arcos.size(), {-1, -1});
    for (std::size_t j = passos.inicioEstagio.size() - 1; j-- > 0;) {
        const std::size_t ini = passos.inicioEstagio[j], fim = passos.inicioEstagio[j + 1];
        for (std::size_t x = fim; x-- > ini;) {
            const ArcoPassos& a0 = passos.arcos[x];
            if (std::size_t(a0.cabeca) >= n) continue;
            r[std::size_t(a0.cauda)] = std::min(r[std::size_t(a0.cauda)], r[std::size_t(a0.cabeca)] - Tamanho(p, a0));
        }
        for (std::size_t x = ini; x < fim; ++x)
            if (std::size_t(passos.arcos[x].cabeca) < n)
                rotuloArco[x] = {r[std::size_t(passos.arcos[x].cauda)], r[std::size_t(passos.arcos[x].cabeca)]};
    }
    // Nodes after the backward merge: the source, arc ends, object lengths.
    std::vector<std::int64_t> tras{r[0]};
    for (const auto& [u, v] : rotuloArco)
        if (u >= 0) tras.push_back(u), tras.push_back(v);
    tras.insert(tras.end(), comprimentos.begin(), comprimentos.end());
    std::sort(tras.begin(), tras.end());
    tras.erase(std::unique(tras.begin(), tras.end()), tras.end());
    auto indice = [&](std::int64_t rotulo) {
        return int(std::lower_bound(tras.begin(), tras.end(), rotulo) - tras.begin());
    };
    std::vector<Arco> arcosTras;
    for (std::size_t x = 0; x < passos.arcos.size(); ++x)
        if (rotuloArco[x].first >= 0)
            arcosTras.push_back({indice(rotuloArco[x].first), indice(rotuloArco[x].second), passos.arcos[x].item});
    std::sort(arcosTras.begin(), arcosTras.end(),
              [](const Arco& x, const Arco& y) { return x.cabeca < y.cabeca; });
    // Forward: the source (smallest label) gets 0.
    std::vector<std::int64_t> frente(tras.size(), 0);
    for (std::size_t v = 1, x = 0; v < tras.size(); ++v) {
        frente[v] = frente[v - 1];
        for (; x < arcosTras.size() && std::size_t(arcosTras[x].cabeca) == v; ++x)
            frente[v] = std::max(frente[v], frente[std::size_t(arcosTras[x].cauda)] +
                                                p.tamanhoItem[std::size_t(arcosTras[x].item)]);
    }
    // frente ascends: equal labels are runs.
    std::vector<int> final(tras.size());
    for (std::size_t v = 0; v < tras.size(); ++v) {
        if (v == 0 || frente[v] != frente[v - 1]) gm.rotulo.push_back(frente[v]);
        final[v] = int(gm.rotulo.size()) - 1;
    }
    gm.noDoArco.assign(passos.arcos.size(), {-1, -1});
    for (std::size_t x = 0; x < passos.arcos.size(); ++x)
        if (rotuloArco[x].first >= 0)
            gm.noDoArco[x] = {final[std::size_t(indice(rotuloArco[x].first))],
                              final[std::size_t(indice(rotuloArco[x].second))]};
    for (const Arco& x : arcosTras)
        gm.arcos.push_back({final[std::size_t(x.cauda)], final[std::size_t(x.cabeca)], x.item});
    std::sort(gm.arcos.begin(), gm.arcos.end());
    gm.arcos.erase(std::unique(gm.arcos.begin(), gm.arcos.end()), gm.arcos.end());
    // An object length's node carries its forward label now.
    FechaGrafo(gm, p, a, comprimentos, [&](std::int64_t c) { return final[std::size_t(indice(c))]; });
    return gm;
}

// ---- Flow model ---------------------------------------------------------------------------

struct ModeloInteiro {
    int linhas = 0;
    std::vector<double> custo, colunaMin, colunaMax, linhaMin, linhaMax;
    std::vector<int> linha, coluna;  // nonzeros
    std::vector<double> valor;
    // CBC's branching order, lower first; empty: its own choice.
    std::vector<int> prioridade;

    int NovaColuna(double c, double minimo, double maximo) {
        custo.push_back(c);
        colunaMin.push_back(minimo);
        colunaMax.push_back(maximo);
        return int(custo.size()) - 1;
    }
    void Coeficiente(int i, int j, double v) {
        linha.push_back(i);
        coluna.push_back(j);
        valor.push_back(v);
    }
};

struct ModeloFluxo {
    std::vector<GrafoModelo> grafos;
    std::vector<int> linhaDemanda;  // per item, -1 when not demanded
    ModeloInteiro inteiro;

    std::size_t arcos() const {
        std::size_t n = 0;
        for (const GrafoModelo& gm : grafos) n += gm.arcos.size();
        return n;
    }
};

// CBC branches first on how many objects of each length are cut, the shortest length
// first, and only then on the arcs. The loss is fixed by those counts alone, so the tree
// closes the gap between the bound and the best plan far sooner (measured on 120 generated
// instances with a 10 s limit: 12 more proven, 1 fewer, whose best plan CBC had found by
// branching on arcs; shortest first proved 3 more than longest first or one level for all).
void PrioridadeAosObjetos(ModeloFluxo& mf, const ProblemaCorte& p, const InstanciaAtiva& a) {
    ModeloInteiro& mi = mf.inteiro;
    constexpr int kArcos = 1000;  // CBC's default
    mi.prioridade.assign(mi.custo.size(), kArcos);
    for (const GrafoModelo& gm : mf.grafos)
        for (std::size_t f = 0; f < gm.fins.size(); ++f) {
            const std::size_t j = gm.ColunaDoFim(f);
            const auto c = std::lower_bound(a.comprimentos.begin(), a.comprimentos.end(),
                                            p.comprimentoObjeto[std::size_t(gm.fins[f].objeto)]);
            mi.prioridade[j] = 1 + int(c - a.comprimentos.begin());
        }
}

void MontaLinhasEColunas(ModeloFluxo& mf, const ProblemaCorte& p, const InstanciaAtiva& a) {
    ModeloInteiro& mi = mf.inteiro;
    mf.linhaDemanda.assign(p.tamanhoItem.size(), -1);
    for (int i : a.itens) {
        mf.linhaDemanda[std::size_t(i)] = mi.linhas++;
        mi.linhaMin.push_back(double(p.demandaItem[std::size_t(i)]));
        mi.linhaMax.push_back(double(p.demandaItem[std::size_t(i)]));
    }
    double estoqueTotal = 0;
    for (int k : a.objetos) estoqueTotal += double(p.estoqueObjeto[std::size_t(k)]);
    for (GrafoModelo& gm : mf.grafos) {
        gm.linhaInicial = std::size_t(mi.linhas) - 1;  // row of node u: linhaInicial + u
        int nos = int(gm.rotulo.size());
        for (int u = 1; u < nos; ++u) {
            mi.linhaMin.push_back(0);
            mi.linhaMax.push_back(0);
        }
        mi.linhas += nos - 1;
        gm.colunaInicial = mi.custo.size();
        for (const Arco& x : gm.arcos) {
            double maximo = x.item >= 0 ? double(p.demandaItem[std::size_t(x.item)]) : estoqueTotal;
            int j = mi.NovaColuna(0, 0, maximo);
            if (x.cauda > 0) mi.Coeficiente(int(gm.linhaInicial) + x.cauda, j, -1);
            mi.Coeficiente(int(gm.linhaInicial) + x.cabeca, j, 1);
            if (x.item >= 0) mi.Coeficiente(mf.linhaDemanda[std::size_t(x.item)], j, 1);
        }
        for (const Fim& f : gm.fins) {
            int j = mi.NovaColuna(double(p.comprimentoObjeto[std::size_t(f.objeto)]), 0,
                                  double(p.estoqueObjeto[std::size_t(f.objeto)]));
            if (f.no == 0) throw std::logic_error("FluxoArcos: an object ends at the source");
            mi.Coeficiente(int(gm.linhaInicial) + f.no, j, -1);
        }
    }
    PrioridadeAosObjetos(mf, p, a);
}

// Item and loss arcs of the uncompressed graphs of this layout.
std::size_t ArcosSemCompressao(const InstanciaAtiva& a, const GrafoPassos& passos,
                               LeiauteGrafo leiaute) {
    std::vector<std::int64_t> cabecas;
    cabecas.reserve(passos.arcos.size());
    for (const ArcoPassos& x : passos.arcos) cabecas.push_back(passos.posicoes[std::size_t(x.cabeca)]);
    std::sort(cabecas.begin(), cabecas.end());
    auto ate = [](const std::vector<std::int64_t>& v, std::int64_t limite) {
        return std::size_t(std::upper_bound(v.begin(), v.end(), limite) - v.begin());
    };
    auto noGrafo = [&](std::int64_t alcance, std::size_t comprimentosFora) {
        return ate(cabecas, alcance) + ate(passos.posicoes, alcance) + comprimentosFora - 1;
    };
    auto fora = [&](std::int64_t c) {
        return std::size_t(!std::binary_search(passos.posicoes.begin(), passos.posicoes.end(), c));
    };
    if (leiaute == LeiauteGrafo::Compartilhado) {
        std::size_t f = 0;
        for (std::int64_t c : a.comprimentos) f += fora(c);
        return noGrafo(a.comprimentos.back(), f);
    }
    std::size_t total = 0;
    for (std::int64_t c : a.comprimentos) total += noGrafo(c, fora(c));
    return total;
}

// ---- Starting solution in the flow model -------------------------------------------------

// Column values of the plan as flows, or nothing when a pattern has no path. The pieces go
// in stage order along the step-by-step arcs, moving up the chain between them and to the
// object's node at the end. Patterns with no pieces are dropped (the rest still meets the
// demand within the stock).
std::optional<std::vector<double>> FluxoDoPlano(const ProblemaCorte& p, const InstanciaAtiva& a,
                                                const GrafoPassos& passos, const ModeloFluxo& mf,
                                                const std::vector<PadraoCorte>& plano) {
    std::vector<double> x(mf.inteiro.custo.size(), 0.0);
    for (const PadraoCorte& pp : plano) {
        const std::int64_t comprimento = p.comprimentoObjeto[std::size_t(pp.objeto)];
        auto gm = std::find_if(mf.grafos.begin(), mf.grafos.end(), [&](const GrafoModelo& g) {
            return std::any_of(g.fins.begin(), g.fins.end(), [&](const Fim& f) { return f.objeto == pp.objeto; });
        });
        if (gm == mf.grafos.end()) return std::nullopt;
        const double q = double(pp.quantidade);
        int no = 0;
        auto sobe = [&](int ate) {  // along the chain
            for (; no < ate; ++no) x[std::size_t(gm->Coluna({no, no + 1, -1}))] += q;
            return no == ate;
        };
        std::int64_t posicao = 0;
        for (std::size_t j = 0; j < a.itens.size(); ++j) {
            const int i = a.itens[j];
            for (std::int64_t c = 0; c < pp.pecas[std::size_t(i)]; ++c) {
                auto ini = passos.arcos.begin() + long(passos.inicioEstagio[j]);
                auto fim = passos.arcos.begin() + long(passos.inicioEstagio[j + 1]);
                auto arco = std::lower_bound(ini, fim, posicao, [&](const ArcoPassos& y, std::int64_t v) {
                    return passos.posicoes[std::size_t(y.cauda)] < v;
                });
                if (arco == fim || passos.posicoes[std::size_t(arco->cauda)] != posicao) return std::nullopt;
                auto [cauda, cabeca] = gm->noDoArco[std::size_t(arco - passos.arcos.begin())];
                long coluna = cauda < 0 ? -1 : gm->Coluna({cauda, cabeca, i});
                if (coluna < 0 || !sobe(cauda)) return std::nullopt;
                x[std::size_t(coluna)] += q;
                no = cabeca;
                posicao += p.tamanhoItem[std::size_t(i)];
            }
        }
        if (posicao == 0) continue;  // no pieces
        auto f = std::find_if(gm->fins.begin(), gm->fins.end(), [&](const Fim& e) { return e.objeto == pp.objeto; });
        if (posicao > comprimento || !sobe(f->no)) return std::nullopt;
        x[gm->ColunaDoFim(std::size_t(f - gm->fins.begin()))] += q;
    }
    return x;
}

// ---- Decomposition of an integer flow into patterns --------------------------------------

// Peels paths from the source to an end arc off the flow resta of one graph, each carrying
// its bottleneck; values <= zero count as empty. aoCaminho(pattern, flow, columns) gets each
// path. Returns false when some path could not go on (flow not conserved there); that
// partial path is peeled off unreported and the rest goes on.
template <class T, class F>
bool DescascaCaminhos(const ProblemaCorte& p, const GrafoModelo& gm, std::vector<T>& resta,
                      T zero, F&& aoCaminho) {
    const std::size_t n = gm.rotulo.size(), arcos = gm.arcos.size();
    // Outgoing choices per node: its arcs (sorted by tail), then its end arcs.
    std::vector<std::size_t> inicio(n + 1, 0);
    for (const Arco& x : gm.arcos) ++inicio[std::size_t(x.cauda) + 1];
    for (const Fim& f : gm.fins) ++inicio[std::size_t(f.no) + 1];
    for (std::size_t u = 0; u < n; ++u) inicio[u + 1] += inicio[u];
    std::vector<std::size_t> sai(resta.size()), cursor(inicio.begin(), inicio.end() - 1);
    {
        std::vector<std::size_t> livre = cursor;
        for (std::size_t c = 0; c < arcos; ++c) sai[livre[gm.arcos[c].cauda]++] = c;
        for (std::size_t f = 0; f < gm.fins.size(); ++f) sai[livre[gm.fins[f].no]++] = arcos + f;
    }
    auto proximo = [&](int u) -> long {
        std::size_t& c = cursor[std::size_t(u)];
        while (c < inicio[std::size_t(u) + 1] && resta[sai[c]] <= zero) ++c;
        return c < inicio[std::size_t(u) + 1] ? long(sai[c]) : -1;
    };
    std::vector<std::size_t> caminho;
    bool conservado = true;
    for (long c0; (c0 = proximo(0)) >= 0;) {
        caminho.clear();
        T gargalo = resta[std::size_t(c0)];
        bool preso = false;
        for (long c = c0;;) {
            caminho.push_back(std::size_t(c));
            gargalo = std::min(gargalo, resta[std::size_t(c)]);
            if (std::size_t(c) >= arcos) break;  // end arc
            c = proximo(gm.arcos[std::size_t(c)].cabeca);
            if (c < 0) {
                preso = true;
                break;
            }
        }
        if (preso) {
            conservado = false;
            for (std::size_t c : caminho) resta[c] -= gargalo;
            continue;
        }
        PadraoCorte pp;
        pp.pecas.assign(p.tamanhoItem.size(), 0);
        for (std::size_t c : caminho) {
            resta[c] -= gargalo;
            if (c < arcos && gm.arcos[c].item >= 0) ++pp.pecas[std::size_t(gm.arcos[c].item)];
            if (c >= arcos) pp.objeto = gm.fins[c - arcos].objeto;
        }
        aoCaminho(std::move(pp), gargalo, caminho);
    }
    return conservado;
}

// An integer flow as a plan: every unit of flow on a path is one object cut.
std::vector<PadraoCorte> DecompoeFluxo(const ProblemaCorte& p, const ModeloFluxo& mf,
                                       const double* solucao) {
    std::vector<PadraoCorte> plano;
    for (const GrafoModelo& gm : mf.grafos) {
        std::vector<std::int64_t> resta(gm.arcos.size() + gm.fins.size());
        for (std::size_t c = 0; c < resta.size(); ++c)
            resta[c] = std::llround(solucao[gm.colunaInicial + c]);
        bool inteiro = DescascaCaminhos(
            p, gm, resta, std::int64_t(0),
            [&](PadraoCorte pp, std::int64_t q, const std::vector<std::size_t>&) {
                pp.quantidade = q;
                plano.push_back(std::move(pp));
            });
        if (!inteiro || std::any_of(resta.begin(), resta.end(), [](std::int64_t r) { return r != 0; }))
            throw std::logic_error("FluxoArcos: integer flow not conserved");
    }
    return JuntaIguais(std::move(plano));
}

// A path of a fractional flow, with the model columns it runs through.
struct CaminhoFracionario {
    PadraoCorte padrao;
    double fluxo;
    std::vector<int> colunas;
};

std::vector<CaminhoFracionario> CaminhosFracionarios(const ProblemaCorte& p, const ModeloFluxo& mf,
                                                     const double* solucao) {
    std::vector<CaminhoFracionario> caminhos;
    for (const GrafoModelo& gm : mf.grafos) {
        std::vector<double> resta(solucao + gm.colunaInicial,
                                  solucao + gm.colunaInicial + gm.arcos.size() + gm.fins.size());
        // A path stuck on round-off is dropped: the heuristic only needs some of them.
        DescascaCaminhos(p, gm, resta, 1e-7,
                         [&](PadraoCorte pp, double q, const std::vector<std::size_t>& cs) {
                             if (std::none_of(pp.pecas.begin(), pp.pecas.end(),
                                              [](std::int64_t x) { return x > 0; }))
                                 return;  // an empty object: never worth cutting
                             CaminhoFracionario c{std::move(pp), q, {}};
                             for (std::size_t x : cs) c.colunas.push_back(int(gm.colunaInicial + x));
                             caminhos.push_back(std::move(c));
                         });
    }
    return caminhos;
}

// First-fit decreasing with limited stock: each piece goes to the first open object with
// room, else opens the shortest object type in stock that holds it; then each object is
// moved to the shortest type in stock that holds its pieces. Nothing when stock runs out.
std::vector<PadraoCorte> PrimeiroAjuste(const ProblemaCorte& p, const InstanciaAtiva& a,
                                        std::vector<std::int64_t> demanda,
                                        std::vector<std::int64_t> estoque) {
    struct Aberto { int objeto; std::int64_t sobra; std::vector<std::int64_t> pecas; };
    std::vector<Aberto> abertos;
    std::vector<int> tipos = a.objetos;  // shortest first
    std::stable_sort(tipos.begin(), tipos.end(), [&](int x, int y) {
        return p.comprimentoObjeto[x] < p.comprimentoObjeto[y];
    });
    for (int i : a.itens) {
        const std::int64_t w = p.tamanhoItem[std::size_t(i)];
        for (std::int64_t c = 0; c < demanda[std::size_t(i)]; ++c) {
            auto lugar = std::find_if(abertos.begin(), abertos.end(),
                                      [&](const Aberto& b) { return b.sobra >= w; });
            if (lugar == abertos.end()) {
                auto t = std::find_if(tipos.begin(), tipos.end(), [&](int k) {
                    return estoque[std::size_t(k)] > 0 && p.comprimentoObjeto[std::size_t(k)] >= w;
                });
                if (t == tipos.end()) return {};
                --estoque[std::size_t(*t)];
                abertos.push_back({*t, p.comprimentoObjeto[std::size_t(*t)],
                                   std::vector<std::int64_t>(p.tamanhoItem.size(), 0)});
                lugar = abertos.end() - 1;
            }
            lugar->sobra -= w;
            ++lugar->pecas[std::size_t(i)];
        }
    }
    std::vector<PadraoCorte> plano;
    for (Aberto& b : abertos) {
        const std::int64_t usado = p.comprimentoObjeto[std::size_t(b.objeto)] - b.sobra;
        for (int k : tipos)
            if (p.comprimentoObjeto[std::size_t(k)] >= usado &&
                p.comprimentoObjeto[std::size_t(k)] < p.comprimentoObjeto[std::size_t(b.objeto)] &&
                estoque[std::size_t(k)] > 0) {
                ++estoque[std::size_t(b.objeto)];
                --estoque[std::size_t(k)];
                b.objeto = k;
                break;
            }
        plano.push_back({b.objeto, 1, std::move(b.pecas)});
    }
    return JuntaIguais(std::move(plano));
}

// Residual rounding dive on the LP, for when the caller gives no starting plan: cut
// floor(flow) objects of every path of the LP flow; when no path carries a whole unit, cut
// one object of each path carrying half a unit (or of the heaviest) whose pieces are still
// wanted; when no path qualifies, solve what is left as a problem of its own (resolveResto,
// once), and as a last resort cut the heaviest path with its pieces capped by the demand
// left. Between steps the LP is solved again over the same graph with the residual demand
// and stock. Returns a plan, or nothing (stock ran out, or 40% of the time left was spent).
using ResolveResto = std::function<std::vector<PadraoCorte>(
    const std::vector<std::int64_t>& demanda, const std::vector<std::int64_t>& estoque,
    double segundos)>;

std::vector<PadraoCorte> MergulhoResidual(const ProblemaCorte& p, const ModeloFluxo& mf,
                                          const OsiSolverInterface& raiz, Controle& controle,
                                          ResolveResto resolveResto) {
    std::unique_ptr<OsiSolverInterface> lp(raiz.clone());
    std::vector<std::int64_t> demanda = p.demandaItem, estoque = p.estoqueObjeto;
    std::vector<int> colunaFim(p.comprimentoObjeto.size(), -1);
    for (const GrafoModelo& gm : mf.grafos)
        for (std::size_t f = 0; f < gm.fins.size(); ++f)
            colunaFim[std::size_t(gm.fins[f].objeto)] = int(gm.ColunaDoFim(f));
    std::vector<PadraoCorte> plano;
    std::int64_t faltam = 0;
    for (std::int64_t d : demanda) faltam += d;
    auto copias = [&](const PadraoCorte& pp) {
        std::int64_t q = estoque[std::size_t(pp.objeto)];
        for (std::size_t i = 0; i < pp.pecas.size(); ++i)
            if (pp.pecas[i] > 0) q = std::min(q, demanda[i] / pp.pecas[i]);
        return q;
    };
    auto corta = [&](PadraoCorte pp, std::int64_t q) {
        for (std::size_t i = 0; i < pp.pecas.size(); ++i) {
            demanda[i] -= q * pp.pecas[i];
            faltam -= q * pp.pecas[i];
        }
        estoque[std::size_t(pp.objeto)] -= q;
        pp.quantidade = q;
        plano.push_back(std::move(pp));
    };
    // The dive may take 40% of the time left, its LPs included; CBC gets the rest.
    Controle mergulho = controle;
    mergulho.prazo = DaquiA(0.4 * controle.SegundosRestantes());
    VigiaLp vigia(&mergulho, nullptr);
    dynamic_cast<OsiClpSolverInterface&>(*lp).getModelPtr()->passInEventHandler(&vigia);
    while (faltam > 0) {
        if (mergulho.Parar() || !lp->isProvenOptimal()) {
            controle.Parar();  // a cancel seen here holds for the caller too
            return {};
        }
        std::vector<CaminhoFracionario> caminhos = CaminhosFracionarios(p, mf, lp->getColSolution());
        std::stable_sort(caminhos.begin(), caminhos.end(),
                         [](const auto& a, const auto& b) { return a.fluxo > b.fluxo; });
        bool cortou = false;
        for (const CaminhoFracionario& c : caminhos) {
            std::int64_t q = std::min(std::int64_t(std::floor(c.fluxo + 1e-6)), copias(c.padrao));
            if (q >= 1) corta(c.padrao, q), cortou = true;
        }
        if (!cortou) {
            for (std::size_t k = 0; k < caminhos.size() && caminhos[k].fluxo >= 0.5; ++k)
                if (copias(caminhos[k].padrao) >= 1) corta(caminhos[k].padrao, 1), cortou = true;
            for (std::size_t k = 0; !cortou && k < caminhos.size(); ++k)
                if (copias(caminhos[k].padrao) >= 1) corta(caminhos[k].padrao, 1), cortou = true;
        }
        if (!cortou && resolveResto) {
            // Every path holds more pieces than are left: what remains is small; solve it as
            // a problem of its own (once).
            std::vector<PadraoCorte> resto =
                resolveResto(demanda, estoque, 0.5 * mergulho.SegundosRestantes());
            for (PadraoCorte& pp : resto) corta(pp, pp.quantidade);
            if (faltam == 0) break;
            resolveResto = {};
        }
        for (std::size_t k = 0; !cortou && k < caminhos.size(); ++k) {
            PadraoCorte pp = caminhos[k].padrao;
            if (estoque[std::size_t(pp.objeto)] == 0) continue;
            bool alguma = false;
            for (std::size_t i = 0; i < pp.pecas.size(); ++i) {
                pp.pecas[i] = std::min(pp.pecas[i], demanda[i]);
                alguma |= pp.pecas[i] > 0;
            }
            if (alguma) corta(std::move(pp), 1), cortou = true;
        }
        if (!cortou) return {};
        if (faltam == 0) break;
        for (std::size_t i = 0; i < demanda.size(); ++i)
            if (mf.linhaDemanda[i] >= 0)
                lp->setRowBounds(mf.linhaDemanda[i], double(demanda[i]), double(demanda[i]));
        for (std::size_t k = 0; k < colunaFim.size(); ++k)
            if (colunaFim[k] >= 0) lp->setColUpper(colunaFim[k], double(estoque[k]));
        lp->resolve();
    }
    return JuntaIguais(std::move(plano));
}

// ---- CBC ----------------------------------------------------------------------------------

class Vigia : public CbcEventHandler {
public:
    explicit Vigia(Controle* c) : controle_(c) {}
    CbcAction event(CbcEvent evento) override {
        if (controle_->Parar()) return stop;
        if (evento == node || evento == solution || evento == heuristicSolution) {
            double melhor = model_->bestSolution() ? model_->getObjValue() : Infinito;
            controle_->Informa(melhor, model_->getBestPossibleObjValue());
        }
        return noAction;
    }
    CbcEventHandler* clone() const override { return new Vigia(*this); }

private:
    Controle* controle_;
};

// The rounded solution meets every bound and row (exact: integers in doubles).
bool SolucaoInteiraValida(const ModeloInteiro& mi, const double* x) {
    std::vector<double> atividade(std::size_t(mi.linhas), 0.0);
    for (std::size_t j = 0; j < mi.custo.size(); ++j) {
        const double v = std::round(x[j]);
        if (std::fabs(x[j] - v) > 1e-6 || v < mi.colunaMin[j] || v > mi.colunaMax[j]) return false;
    }
    for (std::size_t e = 0; e < mi.valor.size(); ++e)
        atividade[std::size_t(mi.linha[e])] += mi.valor[e] * std::round(x[mi.coluna[e]]);
    for (int i = 0; i < mi.linhas; ++i)
        if (atividade[std::size_t(i)] < mi.linhaMin[std::size_t(i)] ||
            atividade[std::size_t(i)] > mi.linhaMax[std::size_t(i)])
            return false;
    return true;
}

struct SaidaCbc {
    bool relaxacaoResolvida = false;  // the LP was solved (or proven infeasible)
    bool relaxacaoAbandonada = false; // the LP took its share of the time unsolved
    bool relaxacaoInfactivel = false;
    double relaxacao = -Infinito;     // LP objective
    bool completo = false;            // the search ended by itself, nothing interrupted it
    std::vector<double> solucao;      // best integer solution, empty if none
    double limite = -Infinito;        // best objective bound
};

// Solves the LP, within the share fracaoLp of the time left, and then, unless it settles
// the question, the integer program. inicio is a feasible integer solution (or empty).
// heuristica may offer a solution from the root LP; buscaRaiz, run next when there is a
// solution to beat, may offer a better one and a higher objective bound.
using HeuristicaRaiz = std::function<std::vector<double>(const OsiSolverInterface& raiz)>;

struct SaidaBuscaRaiz {
    std::vector<double> solucao;  // better than the one given, or empty
    double limite = -Infinito;    // proven objective bound
};
using BuscaRaiz = std::function<SaidaBuscaRaiz(const OsiSolverInterface& raiz,
                                               double objetivoMelhor, double limite)>;

SaidaCbc ResolveInteiro(const ModeloInteiro& mi, std::vector<double> inicio, const InstanciaAtiva& a,
                        Controle& controle, double fracaoLp, const HeuristicaRaiz& heuristica = {},
                        const BuscaRaiz& buscaRaiz = {}) {
    SaidaCbc saida;
    const int colunas = int(mi.custo.size());
    CoinPackedMatrix matriz(true, mi.linha.data(), mi.coluna.data(), mi.valor.data(),
                            CoinBigIndex(mi.valor.size()));
    matriz.setDimensions(mi.linhas, colunas);
    OsiClpSolverInterface solver;
    solver.messageHandler()->setLogLevel(0);
    solver.getModelPtr()->setLogLevel(0);
    solver.setHintParam(OsiDoReducePrint, true, OsiHintTry);
    solver.loadProblem(matriz, mi.colunaMin.data(), mi.colunaMax.data(), mi.custo.data(),
                       mi.linhaMin.data(), mi.linhaMax.data());
    for (int j = 0; j < colunas; ++j) solver.setInteger(j);
    if (controle.Parar()) return saida;
    Controle controleLp = controle;
    controleLp.prazo = std::min(controle.prazo, DaquiA(fracaoLp * controle.SegundosRestantes()));
    VigiaLp vigiaLp(&controleLp, nullptr);
    solver.getModelPtr()->passInEventHandler(&vigiaLp);
    const Relogio::time_point inicioLp = Relogio::now();
    solver.initialSolve();
    const double segundosLp = std::chrono::duration<double>(Relogio::now() - inicioLp).count();
    VigiaLp vigiaCopias(&controle, nullptr);  // for the copies made from here on
    solver.getModelPtr()->passInEventHandler(&vigiaCopias);
    if (solver.isProvenPrimalInfeasible()) {
        saida.relaxacaoResolvida = saida.relaxacaoInfactivel = true;
        saida.completo = true;
        return saida;
    }
    if (!solver.isProvenOptimal()) {  // stopped by the clock or a cancel
        saida.relaxacaoAbandonada = !controle.Parar();
        return saida;
    }
    saida.relaxacaoResolvida = true;
    saida.relaxacao = saida.limite = solver.getObjValue();
    auto objetivo = [&](const std::vector<double>& y) {
        return y.empty() ? Infinito : std::inner_product(mi.custo.begin(), mi.custo.end(), y.begin(), 0.0);
    };
    auto provado = [&](double obj) {
        return LimiteAtinge(obj - controle.somaItens,
                            ArredondaLimite(saida.limite, a) - controle.somaItens);
    };
    double objetivoInicio = objetivo(inicio);
    if (!inicio.empty()) controle.Informa(objetivoInicio, saida.limite);
    if (heuristica && !(!inicio.empty() && provado(objetivoInicio))) {
        std::vector<double> y = heuristica(solver);
        if (objetivo(y) < objetivoInicio) {
            inicio = std::move(y);
            objetivoInicio = objetivo(inicio);
            controle.Informa(objetivoInicio, saida.limite);
        }
    }
    if (buscaRaiz && !inicio.empty() && !provado(objetivoInicio)) {
        SaidaBuscaRaiz b = buscaRaiz(solver, objetivoInicio, saida.limite);
        saida.limite = std::max(saida.limite, b.limite);
        if (!b.solucao.empty() && objetivo(b.solucao) < objetivoInicio) {
            inicio = std::move(b.solucao);
            objetivoInicio = objetivo(inicio);
        }
        controle.Informa(objetivoInicio, saida.limite);
    }
    if (!inicio.empty() && provado(objetivoInicio)) {
        saida.solucao = inicio;
        saida.completo = true;
        return saida;
    }
    // CBC starts by solving the LP again: without time for that, it would only overrun.
    if (controle.Parar() || controle.SegundosRestantes() < segundosLp + 0.1) {
        saida.solucao = inicio;
        return saida;
    }

    CbcModel modelo(solver);
    modelo.setLogLevel(0);
    modelo.messageHandler()->setLogLevel(0);
    modelo.solver()->messageHandler()->setLogLevel(0);
    modelo.setUseElapsedTime(true);
    modelo.setMaximumSeconds(std::max(0.0, controle.SegundosRestantes()));
    modelo.setNumberThreads(0);

    // No probing: on large flow models it runs for many seconds without looking at the
    // clock (measured: 40 s past the limit with 150 000 columns).
    CglGomory gomory;
    gomory.setLimit(300);
    CglKnapsackCover mochila;
    CglMixedIntegerRounding2 mir;
    modelo.addCutGenerator(&gomory, -1, "Gomory");
    modelo.addCutGenerator(&mochila, -1, "Knapsack");
    modelo.addCutGenerator(&mir, -1, "MIR2");

    CbcRounding arredonda(modelo);
    CbcHeuristicFPump bomba(modelo);
    CbcHeuristicDiveCoefficient mergulho(modelo);
    CbcHeuristicRINS rins(modelo);
    modelo.addHeuristic(&arredonda);
    modelo.addHeuristic(&bomba);
    modelo.addHeuristic(&mergulho);
    modelo.addHeuristic(&rins);

    Vigia vigia(&controle);
    modelo.passInEventHandler(&vigia);
    VigiaLp vigiaBusca(&controle, &modelo);
    dynamic_cast<OsiClpSolverInterface*>(modelo.solver())->getModelPtr()->passInEventHandler(&vigiaBusca);
    modelo.analyzeObjective();
    if (!mi.prioridade.empty()) modelo.passInPriorities(mi.prioridade.data(), false);
    if (!inicio.empty()) modelo.setBestSolution(inicio.data(), colunas, objetivoInicio, true);

    modelo.branchAndBound();

    const bool parou = controle.interrompido || modelo.status() != 0 ||
                       modelo.isSecondsLimitReached();
    saida.completo = !parou && (modelo.isProvenOptimal() || modelo.isProvenInfeasible());
    if (modelo.bestSolution() && modelo.getObjValue() <= objetivoInicio &&
        SolucaoInteiraValida(mi, modelo.bestSolution()))
        saida.solucao.assign(modelo.bestSolution(), modelo.bestSolution() + colunas);
    else if (!inicio.empty())
        saida.solucao = inicio;
    // With LPs cut short, only the bounds seen before the interruption hold.
    double limite = controle.lpsCortados ? controle.limiteVisto : modelo.getBestPossibleObjValue();
    if (saida.completo && !saida.solucao.empty()) limite = modelo.getObjValue();
    if (std::isfinite(limite)) saida.limite = std::max(saida.limite, limite);
    return saida;
}

// ---- Search over object counts ------------------------------------------------------------
//
// The loss is fixed by how many objects of each length are cut, and only some totals
// sum L z are reachable. When few count vectors have a total between the bound and the
// best plan's, this search settles the totals one by one, lowest first. For a total T it
// fixes the counts length by length, shortest first, keeping a count only when the longer
// lengths can still make up T exactly and the flow LP with the counts so far stays feasible;
// each complete vector left is an integer program with every count fixed, which CBC
// settles quickly. The first T with a plan is the optimum; each T refuted raises the bound.
// CBC over the whole model branches on the same counts but cannot see that totals between
// two reachable ones are impossible, and on such instances (a short object that few pieces
// fill exactly, say) it branched for minutes over fractional counts.

struct GrupoComprimento {
    std::int64_t comprimento = 0, estoque = 0;
    std::vector<int> colunas;  // end arcs of the object types of this length
};

// Object lengths in ascending order, each with its stock and end arcs.
std::vector<GrupoComprimento> GruposPorComprimento(const ProblemaCorte& p, const ModeloFluxo& mf) {
    std::map<std::int64_t, GrupoComprimento> porComprimento;
    for (const GrafoModelo& gm : mf.grafos)
        for (std::size_t f = 0; f < gm.fins.size(); ++f) {
            const std::size_t k = std::size_t(gm.fins[f].objeto);
            GrupoComprimento& g = porComprimento[p.comprimentoObjeto[k]];
            g.comprimento = p.comprimentoObjeto[k];
            g.estoque += p.estoqueObjeto[k];
            g.colunas.push_back(int(gm.ColunaDoFim(f)));
        }
    std::vector<GrupoComprimento> grupos;
    for (auto& [c, g] : porComprimento) grupos.push_back(std::move(g));
    return grupos;
}

// Which totals in [0, teto] each suffix of the lengths reaches, as prefix counts: the
// lengths j.. reach some total in [x, y] iff conta[j][y + 1] > conta[j][x].
class SomasAlcancaveis {
public:
    SomasAlcancaveis(const std::vector<GrupoComprimento>& g, std::int64_t teto)
        : conta_(g.size() + 1, std::vector<std::int32_t>(std::size_t(teto) + 2, 0)),
          maximo_(g.size() + 1, 0) {
        const std::size_t n = std::size_t(teto) + 1;
        std::vector<char> alcanca(n, 0), antes(n, 0);
        alcanca[0] = 1;
        Acumula(g.size(), alcanca);
        for (std::size_t j = g.size(); j-- > 0;) {
            antes.swap(alcanca);
            // t is reached iff some t - q c with 0 <= q <= stock was: a sliding window.
            const std::size_t c = std::size_t(g[j].comprimento);
            const std::size_t janela = std::size_t(std::min<std::int64_t>(g[j].estoque, teto / g[j].comprimento) + 1);
            std::vector<std::int32_t> soma(n, 0);
            for (std::size_t t = 0; t < n; ++t) {
                soma[t] = antes[t] + (t >= c ? soma[t - c] : 0) - (t >= janela * c ? antes[t - janela * c] : 0);
                alcanca[t] = soma[t] > 0;
            }
            Acumula(j, alcanca);
        }
    }
    // The largest total the lengths j.. reach.
    std::int64_t Maximo(std::size_t j) const { return maximo_[j]; }
    bool Alcanca(std::size_t j, std::int64_t x, std::int64_t y) const {
        x = std::max<std::int64_t>(x, 0);
        y = std::min<std::int64_t>(y, std::int64_t(conta_[j].size()) - 2);
        return x <= y && conta_[j][std::size_t(y) + 1] > conta_[j][std::size_t(x)];
    }

private:
    void Acumula(std::size_t j, const std::vector<char>& alcanca) {
        for (std::size_t t = 0; t < alcanca.size(); ++t) {
            conta_[j][t + 1] = conta_[j][t] + alcanca[t];
            if (alcanca[t]) maximo_[j] = std::int64_t(t);
        }
    }
    std::vector<std::vector<std::int32_t>> conta_;
    std::vector<std::int64_t> maximo_;
};

// The counts of length j worth trying when the shorter lengths add up to `soma` (<= y) and
// the total must fall in [x, y]: enough that the longer ones can make up the rest, not so
// many that they overshoot.
std::pair<std::int64_t, std::int64_t> FaixaDeContagens(const GrupoComprimento& g,
                                                       const SomasAlcancaveis& somas, std::size_t j,
                                                       std::int64_t soma, std::int64_t x,
                                                       std::int64_t y) {
    const std::int64_t c = g.comprimento;
    const std::int64_t falta = x - soma - somas.Maximo(j + 1);
    return {falta <= 0 ? 0 : (falta + c - 1) / c, std::min(g.estoque, (y - soma) / c)};
}

// Count vectors with a total in [x, y], up to `teto` of them; teto + 1 when there are more,
// or when counting them would take long (many counts to step over).
std::size_t ContaVetores(const std::vector<GrupoComprimento>& g, const SomasAlcancaveis& somas,
                         std::int64_t x, std::int64_t y, std::size_t teto) {
    constexpr std::int64_t kMaxPassos = 20'000'000;
    std::size_t vistos = 0;
    std::int64_t passos = 0;
    std::function<void(std::size_t, std::int64_t)> desce = [&](std::size_t j, std::int64_t soma) {
        if (vistos > teto) return;
        if (j == g.size()) {
            ++vistos;
            return;
        }
        const auto [de, ate] = FaixaDeContagens(g[j], somas, j, soma, x, y);
        for (std::int64_t q = de; q <= ate && vistos <= teto; ++q) {
            if (++passos > kMaxPassos) vistos = teto + 1;
            const std::int64_t s = soma + q * g[j].comprimento;
            if (somas.Alcanca(j + 1, x - s, y - s)) desce(j + 1, s);
        }
    };
    desce(0, 0);
    return std::min(vistos, teto + 1);
}

enum class Veredito { Refutado, Achado, Indeciso };

class BuscaContagens {
public:
    BuscaContagens(const ModeloInteiro& mi, const OsiSolverInterface& raiz,
                   const std::vector<GrupoComprimento>& g, const SomasAlcancaveis& somas,
                   const InstanciaAtiva& a, Controle& controle, std::int64_t teto)
        : mi_(mi), grupos_(g), a_(a), controle_(controle), somas_(somas),
          lp_(raiz.clone()), vigia_(&controle, nullptr), fixo_(mi), z_(grupos_.size(), 0) {
        dynamic_cast<OsiClpSolverInterface&>(*lp_).getModelPtr()->passInEventHandler(&vigia_);
        // One row per length (its count) and one for the total, in the LP and in the
        // integer program of a complete vector.
        linhaGrupo_ = lp_->getNumRows();
        CoinPackedVector total;
        for (const GrupoComprimento& gr : grupos_) {
            CoinPackedVector conta;
            for (int j : gr.colunas) {
                conta.insert(j, 1.0);
                total.insert(j, double(gr.comprimento));
                fixo_.Coeficiente(fixo_.linhas, j, 1.0);
            }
            lp_->addRow(conta, 0.0, double(gr.estoque));
            fixo_.linhaMin.push_back(0);
            fixo_.linhaMax.push_back(double(gr.estoque));
            ++fixo_.linhas;
        }
        lp_->addRow(total, 0.0, double(teto));
        // No progress from a vector's own program: its bounds are not the problem's.
        opcoesFolha_.cancelado = controle.opcoes.cancelado;
    }

    // Total T: a solution found, every vector refuted or left pending (its program not
    // settled in the time it had), or undecided (the clock stopped the LPs).
    Veredito Total(std::int64_t T, std::vector<double>& solucao) {
        total_ = T;
        lp_->setRowBounds(linhaGrupo_ + int(grupos_.size()), double(T), double(T));
        indeciso_ = false;
        if (Desce(0, 0, solucao)) return Veredito::Achado;
        return indeciso_ ? Veredito::Indeciso : Veredito::Refutado;
    }

    // Tries the pending vectors again, lowest total first, while below melhorTotal; each
    // gets an equal share of the time left. Lowers melhorTotal on a solution.
    void RetomaPendentes(std::int64_t& melhorTotal, std::vector<double>& solucao) {
        std::vector<std::pair<std::int64_t, std::vector<std::int64_t>>> vez;
        vez.swap(pendentes_);  // Folha queues the unsettled ones again
        std::stable_sort(vez.begin(), vez.end());
        for (std::size_t k = 0; k < vez.size() && vez[k].first < melhorTotal; ++k) {
            auto& [T, z] = vez[k];
            z_ = z;
            std::size_t restam = 0;
            while (k + restam < vez.size() && vez[k + restam].first < melhorTotal) ++restam;
            if (controle_.Parar())
                pendentes_.emplace_back(T, z);
            else if (Folha(T, 1.0 / double(restam), solucao) == Veredito::Achado)
                melhorTotal = T;
        }
    }

    // The lowest total of a vector still pending below melhorTotal.
    std::int64_t MenorPendente(std::int64_t melhorTotal) const {
        for (const auto& [T, z] : pendentes_) melhorTotal = std::min(melhorTotal, T);
        return melhorTotal;
    }

private:
    bool Desce(std::size_t j, std::int64_t soma, std::vector<double>& solucao) {
        if (j == grupos_.size()) return Folha(total_, 0.25, solucao) == Veredito::Achado;
        const GrupoComprimento& g = grupos_[j];
        bool achou = false;
        const auto [de, ate] = FaixaDeContagens(g, somas_, j, soma, total_, total_);
        for (std::int64_t q = de; !achou && q <= ate; ++q) {
            const std::int64_t resto = total_ - soma - q * g.comprimento;
            if (!somas_.Alcanca(j + 1, resto, resto)) continue;
            if (controle_.Parar()) {
                indeciso_ = true;
                break;
            }
            z_[j] = q;
            lp_->setRowBounds(linhaGrupo_ + int(j), double(q), double(q));
            lp_->resolve();
            if (lp_->isProvenPrimalInfeasible()) continue;
            if (!lp_->isProvenOptimal()) {  // stopped by the clock
                indeciso_ = true;
                break;
            }
            achou = Desce(j + 1, soma + q * g.comprimento, solucao);
        }
        lp_->setRowBounds(linhaGrupo_ + int(j), 0.0, double(g.estoque));
        return achou;
    }

    // Every count fixed (z_, total T): CBC over the flow, a feasibility problem, with the
    // share `fracao` of the time left. Unsettled, the vector waits in pendentes_.
    Veredito Folha(std::int64_t T, double fracao, std::vector<double>& solucao) {
        for (std::size_t j = 0; j < grupos_.size(); ++j) {
            const std::size_t linha = std::size_t(mi_.linhas) + j;
            fixo_.linhaMin[linha] = fixo_.linhaMax[linha] = double(z_[j]);
        }
        Controle folha(opcoesFolha_, controle_.somaItens);
        folha.prazo = std::min(controle_.prazo, DaquiA(fracao * controle_.SegundosRestantes()));
        SaidaCbc s = ResolveInteiro(fixo_, {}, a_, folha, 1.0);
        if (folha.cancelado) controle_.Parar();
        if (!s.solucao.empty() && SolucaoInteiraValida(mi_, s.solucao.data())) {
            solucao = std::move(s.solucao);
            return Veredito::Achado;
        }
        if (s.completo || s.relaxacaoInfactivel) return Veredito::Refutado;
        pendentes_.emplace_back(T, z_);
        return Veredito::Indeciso;
    }

    const ModeloInteiro& mi_;
    const std::vector<GrupoComprimento>& grupos_;
    const InstanciaAtiva& a_;
    Controle& controle_;
    const SomasAlcancaveis& somas_;
    std::unique_ptr<OsiSolverInterface> lp_;
    VigiaLp vigia_;
    ModeloInteiro fixo_;
    OpcoesExato opcoesFolha_;
    int linhaGrupo_ = 0;
    std::int64_t total_ = 0;
    std::vector<std::int64_t> z_;  // the counts fixed so far
    bool indeciso_ = false;
    std::vector<std::pair<std::int64_t, std::vector<std::int64_t>>> pendentes_;  // (total, counts)
};

// The search over counts for ResolveInteiro, when it is cheap enough to try: the totals
// fit a small table and at most kMaxVetores count vectors lie between bound and plan. It
// takes at most 75% of the time left; CBC goes on from what it found.
BuscaRaiz BuscaPorContagens(const ModeloInteiro& mi, std::vector<GrupoComprimento> grupos,
                            const InstanciaAtiva& a, Controle& controle) {
    return [&mi, grupos = std::move(grupos), &a, &controle](const OsiSolverInterface& raiz,
                                                              double objetivoMelhor, double limite) {
        constexpr double kMaxEntradas = 1 << 23;  // of the table of totals, 32 MB
        constexpr std::size_t kMaxVetores = 4000;
        SaidaBuscaRaiz saida;
        const std::int64_t teto = std::llround(objetivoMelhor) - 1;
        const std::int64_t inicio = std::int64_t(ArredondaLimite(limite, a));
        if (grupos.empty() || teto < inicio || double(teto + 2) * double(grupos.size() + 1) > kMaxEntradas)
            return saida;
        const SomasAlcancaveis somas(grupos, teto);
        if (ContaVetores(grupos, somas, inicio, teto, kMaxVetores) > kMaxVetores) return saida;
        Controle busca = controle;
        busca.prazo = std::min(controle.prazo, DaquiA(0.75 * controle.SegundosRestantes()));
        BuscaContagens b(mi, raiz, grupos, somas, a, busca, teto);
        // Totals lowest first, up to the first with a solution; every total below
        // `varrido` was tried (its vectors refuted or pending).
        std::int64_t melhorTotal = teto + 1, varrido = inicio;
        auto informa = [&] {
            saida.limite = double(b.MenorPendente(std::min(varrido, melhorTotal)));
            controle.Informa(double(melhorTotal), saida.limite);
        };
        for (; varrido <= teto; ++varrido) {
            if (!somas.Alcanca(0, varrido, varrido)) continue;
            const Veredito v = busca.Parar() ? Veredito::Indeciso : b.Total(varrido, saida.solucao);
            if (v == Veredito::Achado) melhorTotal = varrido;
            if (v != Veredito::Refutado) break;
            informa();
        }
        b.RetomaPendentes(melhorTotal, saida.solucao);
        informa();
        if (busca.cancelado) controle.Parar();
        return saida;
    };
}

// ---- Shared result assembly --------------------------------------------------------------

ResultadoExato ComPlano(const ProblemaCorte& p, std::vector<PadraoCorte> plano,
                        double limiteInferior, bool otimoProvado) {
    std::string motivo;
    if (!PlanoValido(p, plano, &motivo))
        throw std::logic_error("FluxoArcos: returned plan failed its check: " + motivo);
    ResultadoExato r;
    r.plano = std::move(plano);
    r.perda = PerdaPlano(p, r.plano);
    r.limiteInferior = std::clamp(limiteInferior, 0.0, r.perda);
    if (otimoProvado || LimiteAtinge(r.perda, r.limiteInferior)) {
        r.status = StatusExato::Otimo;
        r.limiteInferior = r.perda;
    } else {
        r.status = StatusExato::FactivelComLacuna;
    }
    return r;
}

// The caller's starting plan if it is valid, with its empty patterns dropped.
std::vector<PadraoCorte> InicioValido(const ProblemaCorte& p, const OpcoesExato& o) {
    return PlanoValido(p, o.planoInicial) ? JuntaIguais(o.planoInicial) : std::vector<PadraoCorte>{};
}

// Outcomes settled before any model: nothing to cut, or proven infeasible by counting.
std::optional<ResultadoExato> CasoTrivial(const InstanciaAtiva& a) {
    ResultadoExato r;
    if (a.itens.empty()) {
        r.status = StatusExato::Otimo;
        return r;
    }
    if (a.infactivel) {
        r.status = StatusExato::Infactivel;
        return r;
    }
    return std::nullopt;
}

// Objective bound -> loss bound, rounded to the objective's granularity.
double LimitePerda(double limiteObjetivo, const InstanciaAtiva& a) {
    return ArredondaLimite(limiteObjetivo, a) - double(a.somaItens);
}

// How far above the items' length the tabulated totals must reach: the start's loss, which
// no better plan exceeds; -1 (nothing tabulated) without a start.
std::int64_t FolgaDoInicio(const ProblemaCorte& p, const std::vector<PadraoCorte>& inicio) {
    if (inicio.empty()) return -1;
    const double perda = PerdaPlano(p, inicio);
    if (!(perda >= 0) || perda > 9e15) return -1;
    return std::int64_t(std::llround(perda));
}

// When nothing better is known: the starting plan (never worse than it), or no plan.
ResultadoExato SemSolucao(const ProblemaCorte& p, const std::vector<PadraoCorte>& inicio,
                          double limiteInferior) {
    if (!inicio.empty()) return ComPlano(p, inicio, limiteInferior, false);
    ResultadoExato r;
    r.status = StatusExato::SemPlano;
    r.limiteInferior = std::max(0.0, limiteInferior);
    return r;
}

}  // namespace

// ---- Public functions ---------------------------------------------------------------------

bool PlanoValido(const ProblemaCorte& p, const std::vector<PadraoCorte>& plano,
                 std::string* motivo) {
    auto falha = [&](std::string texto) {
        if (motivo) *motivo = std::move(texto);
        return false;
    };
    const std::size_t nb = p.comprimentoObjeto.size(), m = p.tamanhoItem.size();
    std::vector<Int128> usados(nb, 0), cortadas(m, 0);
    for (std::size_t j = 0; j < plano.size(); ++j) {
        const PadraoCorte& pp = plano[j];
        const std::string nome = "padrão " + std::to_string(j + 1) + ": ";
        if (pp.objeto < 0 || std::size_t(pp.objeto) >= nb)
            return falha(nome + "tipo de objeto " + std::to_string(pp.objeto + 1) + " inexistente");
        if (pp.quantidade < 1) return falha(nome + "quantidade menor que 1");
        if (pp.pecas.size() != m) return falha(nome + "número de itens diferente da instância");
        for (std::int64_t a : pp.pecas)
            if (a < 0) return falha(nome + "número de peças negativo");
        if (Sobra(p, pp.pecas, p.comprimentoObjeto[pp.objeto]) < 0)
            return falha(nome + "as peças não cabem no objeto " + std::to_string(pp.objeto + 1));
        usados[pp.objeto] += pp.quantidade;
        for (std::size_t i = 0; i < m; ++i) {
            cortadas[i] += Int128(pp.quantidade) * pp.pecas[i];
            if (cortadas[i] > p.demandaItem[i])
                return falha("item " + std::to_string(i + 1) + ": peças além da demanda");
        }
        if (usados[pp.objeto] > p.estoqueObjeto[pp.objeto])
            return falha("objeto " + std::to_string(pp.objeto + 1) + ": estoque excedido");
    }
    for (std::size_t i = 0; i < m; ++i)
        if (cortadas[i] != p.demandaItem[i])
            return falha("item " + std::to_string(i + 1) + ": demanda não atendida");
    return true;
}

// Dropping patterns without pieces keeps a plan valid and only lowers its loss.
std::vector<PadraoCorte> JuntaIguais(std::vector<PadraoCorte> plano) {
    std::map<std::pair<int, std::vector<std::int64_t>>, std::int64_t> soma;
    for (PadraoCorte& pp : plano)
        if (std::any_of(pp.pecas.begin(), pp.pecas.end(), [](std::int64_t x) { return x > 0; }))
            soma[{pp.objeto, std::move(pp.pecas)}] += pp.quantidade;
    std::vector<PadraoCorte> r;
    for (auto& [chave, q] : soma) r.push_back({chave.first, q, chave.second});
    return r;
}

double PerdaPlano(const ProblemaCorte& p, const std::vector<PadraoCorte>& plano) {
    Int128 perda = 0;
    for (const PadraoCorte& pp : plano) {
        std::int64_t sobra = Sobra(p, pp.pecas, p.comprimentoObjeto[pp.objeto]);
        perda += Int128(pp.quantidade) * std::max<std::int64_t>(sobra, 0);
    }
    return double(perda);
}

namespace {

// Price-and-branch over the candidate patterns, within the caller's clock.
ResultadoExato PorColunas(const ProblemaCorte& p, const InstanciaAtiva& a, const OpcoesExato& o,
                          Controle& controle) {
    const std::vector<PadraoCorte> inicio = InicioValido(p, o);
    const double limiteDado =
        o.limiteInferiorRelaxacao
            ? std::max(0.0, LimitePerda(*o.limiteInferiorRelaxacao + double(a.somaItens), a))
            : 0.0;
    controle.tetoLimite = limiteDado;

    // Candidate columns: usable, within the demand, no two alike.
    std::map<std::pair<int, std::vector<std::int64_t>>, int> indice;
    std::vector<const PadraoCorte*> colunas;
    auto candidata = [&](const PadraoCorte& pp) {
        if (pp.objeto < 0 || std::size_t(pp.objeto) >= p.comprimentoObjeto.size() ||
            pp.pecas.size() != p.tamanhoItem.size() || p.estoqueObjeto[pp.objeto] == 0)
            return;
        bool alguma = false;
        for (std::size_t i = 0; i < pp.pecas.size(); ++i) {
            if (pp.pecas[i] < 0 || pp.pecas[i] > p.demandaItem[i]) return;
            alguma |= pp.pecas[i] > 0;
        }
        if (!alguma || Sobra(p, pp.pecas, p.comprimentoObjeto[pp.objeto]) < 0) return;
        if (indice.emplace(std::pair{pp.objeto, pp.pecas}, int(colunas.size())).second)
            colunas.push_back(&pp);
    };
    for (const PadraoCorte& pp : o.colunasCandidatas) candidata(pp);
    for (const PadraoCorte& pp : inicio) candidata(pp);
    if (colunas.empty()) return SemSolucao(p, inicio, 0.0);

    // Rows: demand (== d) per demanded item, stock (<= e) per object type in use.
    ModeloInteiro mi;
    std::vector<int> linhaItem(p.tamanhoItem.size(), -1);
    std::vector<int> linhaObjeto(p.comprimentoObjeto.size(), -1);
    for (int i : a.itens) {
        linhaItem[i] = mi.linhas++;
        mi.linhaMin.push_back(double(p.demandaItem[i]));
        mi.linhaMax.push_back(double(p.demandaItem[i]));
    }
    for (const PadraoCorte* c : colunas) {
        if (linhaObjeto[c->objeto] >= 0) continue;
        linhaObjeto[c->objeto] = mi.linhas++;
        mi.linhaMin.push_back(0);
        mi.linhaMax.push_back(double(p.estoqueObjeto[c->objeto]));
    }
    for (const PadraoCorte* c : colunas) {
        std::int64_t maximo = p.estoqueObjeto[c->objeto];
        for (std::size_t i = 0; i < c->pecas.size(); ++i)
            if (c->pecas[i] > 0) maximo = std::min(maximo, p.demandaItem[i] / c->pecas[i]);
        int j = mi.NovaColuna(double(p.comprimentoObjeto[c->objeto]), 0, double(maximo));
        for (std::size_t i = 0; i < c->pecas.size(); ++i)
            if (c->pecas[i] > 0) mi.Coeficiente(linhaItem[i], j, double(c->pecas[i]));
        mi.Coeficiente(linhaObjeto[c->objeto], j, 1);
    }
    std::vector<double> x;
    if (!inicio.empty()) {
        x.assign(colunas.size(), 0.0);
        for (const PadraoCorte& pp : inicio)
            x[std::size_t(indice.at({pp.objeto, pp.pecas}))] += double(pp.quantidade);
    }

    SaidaCbc s = ResolveInteiro(mi, x, a, controle, 1.0);
    ResultadoExato r;
    if (s.solucao.empty()) {
        r = SemSolucao(p, inicio, limiteDado);
    } else {
        std::vector<PadraoCorte> plano;
        for (std::size_t j = 0; j < colunas.size(); ++j)
            if (std::int64_t q = std::llround(s.solucao[j]); q > 0)
                plano.push_back({colunas[j]->objeto, q, colunas[j]->pecas});
        r = ComPlano(p, JuntaIguais(std::move(plano)), limiteDado, false);
    }
    // CBC's proof covers these patterns only; the given bound must meet the loss as well.
    if (r.status == StatusExato::Otimo && !(s.completo && o.limiteInferiorRelaxacao)) {
        r.status = StatusExato::FactivelComLacuna;
        r.limiteInferior = std::min(limiteDado, r.perda);
    }
    return r;
}

// The better of two results with plans (the first on ties).
ResultadoExato Melhor(ResultadoExato a, ResultadoExato b) { return b.perda < a.perda ? b : a; }

}  // namespace

ResultadoExato ResolvePorColunas(const ProblemaCorte& p, const OpcoesExato& o) {
    VerificaEntrada(p);
    InstanciaAtiva a = Ativa(p);
    if (auto r = CasoTrivial(a)) return *r;
    TabulaTotais(a, p, FolgaDoInicio(p, InicioValido(p, o)));
    Controle controle(o, double(a.somaItens));
    ResultadoExato r = PorColunas(p, a, o, controle);
    r.porColunas = true;
    return r;
}

namespace {

// The arc-flow method proper. At depth 0 a residual dive seeds CBC; its leftover is solved
// by this same function at depth 1 (no dive there) with a share of the remaining time.
ResultadoExato ResolveFluxo(const ProblemaCorte& p, const OpcoesExato& o, int profundidade) {
    InstanciaAtiva a = Ativa(p);
    if (auto r = CasoTrivial(a)) return *r;
    Controle controle(o, double(a.somaItens));
    const std::vector<PadraoCorte> inicio = InicioValido(p, o);
    // No choice of objects cuts less than the start's total: it is optimal as it is.
    TabulaTotais(a, p, FolgaDoInicio(p, inicio));
    if (!inicio.empty()) {
        const double perda = PerdaPlano(p, inicio);
        if (LimiteAtinge(perda, LimitePerda(double(a.somaItens), a)))
            return ComPlano(p, inicio, perda, true);
    }

    GrafoPassos passos = ConstroiPassoAPasso(p, a, o.maxArcos, controle);
    if (controle.interrompido) return SemSolucao(p, inicio, 0.0);
    if (passos.abandonado) {
        ResultadoExato r = PorColunas(p, a, o, controle);
        r.porColunas = true;
        r.arcosSemCompressao = passos.arcos.size();  // as far as it got
        return r;
    }

    // One graph per length repeats the short positions in every graph: past the arc
    // limit, share one graph instead.
    LeiauteGrafo leiaute = o.leiaute;
    std::size_t semCompressao = ArcosSemCompressao(a, passos, leiaute);
    if (leiaute == LeiauteGrafo::PorComprimento && semCompressao > o.maxArcos) {
        leiaute = LeiauteGrafo::Compartilhado;
        semCompressao = ArcosSemCompressao(a, passos, leiaute);
    }
    ModeloFluxo mf;
    auto grafo = [&](const std::vector<std::int64_t>& comprimentos) {
        return o.comprimir ? GrafoComprimido(p, a, passos, comprimentos)
                           : GrafoSemCompressao(p, a, passos, comprimentos);
    };
    if (leiaute == LeiauteGrafo::Compartilhado)
        mf.grafos.push_back(grafo(a.comprimentos));
    else
        for (std::int64_t c : a.comprimentos) mf.grafos.push_back(grafo({c}));
    if (controle.Parar()) return SemSolucao(p, inicio, 0.0);
    if (mf.arcos() > o.maxArcos) {  // compression did not help enough
        ResultadoExato r = PorColunas(p, a, o, controle);
        r.porColunas = true;
        r.arcosSemCompressao = semCompressao;
        r.arcosComCompressao = mf.arcos();
        return r;
    }
    MontaLinhasEColunas(mf, p, a);

    std::vector<double> x;
    if (!inicio.empty())
        if (auto f = FluxoDoPlano(p, a, passos, mf, inicio)) x = std::move(*f);

    auto resto = [&](const std::vector<std::int64_t>& demanda, const std::vector<std::int64_t>& estoque,
                     double segundos) -> std::vector<PadraoCorte> {
        ProblemaCorte r{p.comprimentoObjeto, estoque, p.tamanhoItem, demanda};
        OpcoesExato ro;
        ro.planoInicial = PrimeiroAjuste(r, Ativa(r), demanda, estoque);
        ro.limiteSegundos = segundos;
        ro.cancelado = o.cancelado;
        ro.maxArcos = o.maxArcos;
        ro.comprimir = o.comprimir;
        ro.leiaute = o.leiaute;
        ResultadoExato rr = ResolveFluxo(r, ro, profundidade + 1);
        return rr.plano;
    };
    HeuristicaRaiz mergulho;
    if (profundidade == 0 && x.empty())
        mergulho = [&](const OsiSolverInterface& raiz) {
            std::vector<PadraoCorte> plano = MergulhoResidual(p, mf, raiz, controle, resto);
            if (plano.empty()) return std::vector<double>{};
            std::optional<std::vector<double>> y = FluxoDoPlano(p, a, passos, mf, plano);
            if (!y) throw std::logic_error("FluxoArcos: a pattern of the dive has no path");
            return *y;
        };
    SaidaCbc s = ResolveInteiro(mf.inteiro, x, a, controle, 0.5, mergulho,
                                BuscaPorContagens(mf.inteiro, GruposPorComprimento(p, mf), a, controle));
    if (s.relaxacaoAbandonada) {
        // The flow LP alone would take half the time: the candidate patterns get the rest.
        ResultadoExato r = PorColunas(p, a, o, controle);
        r.porColunas = true;
        r.arcosSemCompressao = semCompressao;
        r.arcosComCompressao = mf.arcos();
        return r;
    }
    const double limite = std::max(0.0, LimitePerda(s.limite, a));
    ResultadoExato r;
    if (s.relaxacaoInfactivel || (s.completo && s.solucao.empty())) {
        if (!inicio.empty())
            throw std::logic_error("FluxoArcos: the flow model refuses a valid starting plan");
        r.status = StatusExato::Infactivel;
    } else if (!s.solucao.empty()) {
        std::vector<PadraoCorte> plano =
            !x.empty() && s.solucao == x ? inicio : DecompoeFluxo(p, mf, s.solucao.data());
        r = ComPlano(p, std::move(plano), limite, s.completo);
        if (!inicio.empty() && x.empty())  // the start did not reach CBC
            r = Melhor(r, ComPlano(p, inicio, limite, false));
    } else {
        r = SemSolucao(p, inicio, limite);
    }
    r.arcosSemCompressao = semCompressao;
    r.arcosComCompressao = mf.arcos();
    return r;
}

}  // namespace

ResultadoExato ResolveExato(const ProblemaCorte& p, const OpcoesExato& o) {
    VerificaEntrada(p);
    return ResolveFluxo(p, o, 0);
}

}  // namespace tirvano
