#include "metodos/CorrecaoValores.h"

// Sequential value correction (Mukhacheva, Belov and others; for several stock lengths in
// limited supply, Cui and Tang).
//
// Each item type i has a value y(i), at first l(i)^1.1 (a slight preference for long items).
// One pass builds a whole plan from the demand d and the stock e:
//
//   while demand remains:
//     for every object type k in stock: a(k) = argmax { y a : l a <= L(k), 0 <= a <= d }
//     take the type of largest y a(k) / L(k) (ties: smaller loss, then lower index) and
//     cut its pattern q = min(e(k), min_i d(i) / a(i)) times; d -= q a, e(k) -= q.
//
// On every other pass the pattern must hold one piece of a priority item (the hardest item
// is placed first, in the object where it fits best). The passes run in three chains, each
// from the first values, that differ in that item: the largest y / l still to be cut, the
// largest cost per length in the last pass, or the largest one met so far; each chain's
// best plan is improved and the best of all is kept.
// After a pass every item's value moves toward what it cost in that pass: its length times
// the mean of L / (used length) over the objects it was cut from, that is its length plus
// its share of their loss in proportion to length:
//
//   y(i) <- (1 - w) y(i) + w l(i) mean(L / used),   w = max(1 / (pass + 1), 0.02),
//
// so the values settle as the passes go on. A pass that ends with demand left (no object
// in stock can cut it) has failed: its items are corrected the same way, and the items
// left uncut have their value raised by half, so that the next pass cuts them earlier,
// while the objects they need are still in stock. While every pass has failed, every third
// pass uses the stock another way (`ModoDaPassagem`): first-fit-decreasing patterns of
// least loss, or the types filled to their last object in order of length. A chain's plan
// of least loss is improved by repacking pairs of its objects (`MelhoraPlano`).
//
// Cost: a pass is at most m + Nb cuts (each one uses up an item or a type's stock), each
// needing knapsacks. A type's last pattern stays optimal while it fits the demand left
// (the values do not change within a pass), and its value bounds the next one from above,
// so only types whose bound can still win are solved again, at most kAvaliacoesPorCorte of
// them per cut, each enumeration capped at kPadroesPorMochila patterns. Each chain stops
// early when the work (patterns enumerated, plus the per-call overhead) passes its share of
// kOrcamento, which keeps the largest instances under a second; past it a pass still running
// (the first, on huge instances) finishes with one cheap knapsack per cut, and when no
// plan was found the first-fit-decreasing pass, which solves no knapsack, is still tried.
// Everything is deterministic: no clock, no random numbers.
//
// On large demands the greedy passes take a poor mix of patterns and object types: what the
// relaxation shows at once takes them many passes to learn, if ever. So where the relaxation
// is cheap (kMaisItensComRelaxacao) it is solved first. Its patterns, cut their quantity
// rounded down (less 0 or 1), leave a residual of small demands, where the passes do well;
// each such plan competes with the passes over the whole instance. The relaxation's loss,
// rounded up, also bounds every plan: passes stop when one reaches it.

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

#include "metodos/PlanoParcial.h"
#include "metodos/RelaxacaoArredondada.h"
#include "metodos/ResultadoMetodo.h"
#include "solver/GeracaoColunasDetalhada.h"
#include "solver/Mochila.h"
#include "modelo/GeometriaPadrao.h"

namespace tirvano {

namespace {

// Three chains of passes, each from the first values, differ in the item a priority pass
// places first: the largest value per length, the largest cost per length in the last pass,
// or the largest such cost met so far (ties: longer first). Each keeps its best plan.
enum class Prioridade { Valor, UltimoCusto, PiorCusto };
constexpr Prioridade kCadeias[] = {Prioridade::Valor, Prioridade::UltimoCusto, Prioridade::PiorCusto};
constexpr int kPassagens = 200;  // per chain
constexpr double kExpoenteInicial = 1.1;
constexpr double kPesoMinimo = 0.02;
constexpr double kAumentoNaoCortado = 1.5;
constexpr int kAvaliacoesPorCorte = 6;
constexpr std::uint64_t kPadroesPorMochila = 10000;
constexpr std::uint64_t kPadroesEconomicos = 50;
constexpr double kOrcamento = 2e6;
// Up to this many item types the relaxation is solved first (measured at 300 object types:
// 0.09 s at most, class 2); the budget is then split, half for the passes over the whole
// instance and a quarter for each residual.
constexpr int kMaisItensComRelaxacao = 100;
constexpr std::int64_t kMaiorFolga = 1;
// Patterns the relaxation's pricing may enumerate before the method does without it: extreme
// data (objects near 2^31, prices far apart) can keep one knapsack busy for hours. Measured:
// at most 6 million on the generated instances of up to 100 item types (about 0.15 s),
// 20 million take about 0.5 s.
constexpr std::uint64_t kTrabalhoRelaxacao = 20'000'000;
// The repacking: pairs of objects whose pieces number at most kPecasTroca, within
// kOrcamentoTroca elementary steps.
constexpr int kPecasTroca = 10;
constexpr long long kOrcamentoTroca = 2000000;

// A plan of one pass. Pattern p holds the pieces of item i at pecas[p * (m + 1) + i]
// (entry p * (m + 1) is a spare slot, so that a 1-based pointer to a pattern stays inside
// the array).
struct PlanoPassagem {
    std::vector<std::int32_t> pecas;
    std::vector<int> tipo;
    std::vector<std::int64_t> quant;
    std::vector<std::int64_t> usado;  // length of the pieces of one object
    std::int64_t perda = 0;

    int Num() const { return static_cast<int>(tipo.size()); }
    void Limpa() {
        pecas.clear();
        tipo.clear();
        quant.clear();
        usado.clear();
        perda = 0;
    }
    const std::int32_t* Padrao(int p, int m) const {
        return pecas.data() + static_cast<std::size_t>(p) * (static_cast<std::size_t>(m) + 1);
    }
    void Acrescenta(const std::int32_t* padrao, int m, int k, std::int64_t q, std::int64_t uso,
                    std::int64_t L) {
        pecas.push_back(0);
        pecas.insert(pecas.end(), padrao + 1, padrao + m + 1);
        tipo.push_back(k);
        quant.push_back(q);
        usado.push_back(uso);
        perda += (L - uso) * q;
    }
};

class CorrecaoValores {
public:
    // Passes over `demanda` and `estoque` with `orcamento` work; they stop early when a plan
    // loses no more than `limite`, a bound on every plan's loss.
    CorrecaoValores(const Instancia& inst, const Vetor& demanda, const Vetor& estoque,
                    double orcamento, std::int64_t limite, const Cancelamento* cancelamento)
        : inst_(inst), m_(inst.m), Nb_(inst.Nb), demanda_(demanda), estoque_(estoque),
          orcamento_(orcamento), limite_(limite), cancelamento_(cancelamento),
          capacidade_(inst), valor_(inst.m), demandaRes_(inst.m),
          estoqueRes_(inst.Nb), padrao_(inst.m), escolhido_(inst.m),
          cacheValido_(static_cast<std::size_t>(inst.Nb) + 1, 0),
          cacheValor_(static_cast<std::size_t>(inst.Nb) + 1, 0.0),
          cachePerda_(static_cast<std::size_t>(inst.Nb) + 1, 0),
          cachePadrao_((static_cast<std::size_t>(inst.Nb) + 1) * (static_cast<std::size_t>(inst.m) + 1), 0) {
        espaco_.cancelamento = cancelamento;
        for (int i = 1; i <= m_; ++i)
            valor_[i] = std::pow(static_cast<double>(inst.TamanhoItem[i]), kExpoenteInicial);
        for (int k = 1; k <= Nb_; ++k) tiposCrescentes_.push_back(k);
        std::stable_sort(tiposCrescentes_.begin(), tiposCrescentes_.end(), [&](int a, int b) {
            return inst.ComprimentoObjeto[a] < inst.ComprimentoObjeto[b];
        });
        for (int i = 1; i <= m_; ++i) itensDecrescentes_.push_back(i);
        std::stable_sort(itensDecrescentes_.begin(), itensDecrescentes_.end(), [&](int a, int b) {
            return inst.TamanhoItem[a] > inst.TamanhoItem[b];
        });
        tiposDecrescentes_ = tiposCrescentes_;
        std::stable_sort(tiposDecrescentes_.begin(), tiposDecrescentes_.end(), [&](int a, int b) {
            return inst.ComprimentoObjeto[a] > inst.ComprimentoObjeto[b];
        });
    }

    // The chains of passes; true when some pass cut the whole demand.
    bool Executa() {
        if (SemPlanoPossivel()) return false;
        bool achou = false, maioresPrimeiro = false;
        for (std::size_t c = 0; c < std::size(kCadeias); ++c) {
            prioridade_ = kCadeias[c];
            limiteTrabalho_ = orcamento_ * static_cast<double>(c + 1) / std::size(kCadeias);
            PlanoPassagem& melhorCadeia = cadeia_;
            bool achouCadeia = false;
            for (int i = 1; i <= m_; ++i) {
                valor_[i] = std::pow(static_cast<double>(inst_.TamanhoItem[i]), kExpoenteInicial);
                custoRelativo_[static_cast<std::size_t>(i)] = 1;
            }
            for (int passagem = 1; passagem <= kPassagens; ++passagem) {
                Modo modo = ModoDaPassagem(passagem, achou || achouCadeia);
                if (Trabalho() > limiteTrabalho_) {
                    // Out of time: a last, cheap try when nothing was found.
                    if (achou || achouCadeia || maioresPrimeiro) break;
                    modo = Modo::MaioresPrimeiro;
                }
                if (modo == Modo::MaioresPrimeiro && maioresPrimeiro) continue;  // no values: once
                maioresPrimeiro = maioresPrimeiro || modo == Modo::MaioresPrimeiro;
                VerificaCancelamento(cancelamento_);
                const bool completo = ConstroiPlano(modo);
                if (completo && (!achouCadeia || atual_.perda < melhorCadeia.perda)) {
                    std::swap(melhorCadeia, atual_);
                    achouCadeia = true;
                    CorrigeValores(melhorCadeia, passagem);
                } else if (completo) {
                    CorrigeValores(atual_, passagem);
                } else {
                    CorrigeValores(atual_, passagem);
                    for (int i = 1; i <= m_; ++i)
                        if (demandaRes_[i] > 0) valor_[i] *= kAumentoNaoCortado;
                }
                if (achouCadeia && melhorCadeia.perda <= limite_) break;  // nothing can do better
            }
            if (!achouCadeia) continue;
            MelhoraPlano(melhorCadeia, kOrcamentoTroca / static_cast<long long>(std::size(kCadeias)));
            if (!achou || melhorCadeia.perda < melhor_.perda) std::swap(melhor_, melhorCadeia);
            achou = true;
            if (melhor_.perda <= limite_) break;
        }
        return achou;
    }

    const PlanoPassagem& Melhor() const { return melhor_; }

private:
    // Proofs that no plan exists: an item that fits no object in stock, or less length in
    // stock than the demand asks for.
    bool SemPlanoPossivel() const {
        std::int64_t maior = 0, estocado = 0, pedido = 0;
        for (int k = 1; k <= Nb_; ++k) {
            if (estoque_[k] <= 0) continue;
            maior = std::max<std::int64_t>(maior, inst_.ComprimentoObjeto[k]);
            estocado += static_cast<std::int64_t>(estoque_[k]) * inst_.ComprimentoObjeto[k];
        }
        for (int i = 1; i <= m_; ++i) {
            if (demanda_[i] <= 0) continue;
            if (inst_.TamanhoItem[i] > maior) return true;
            pedido += static_cast<std::int64_t>(demanda_[i]) * inst_.TamanhoItem[i];
        }
        return pedido > estocado;
    }

    // Patterns enumerated plus the per-call overhead (about m / 10 patterns' worth).
    double Trabalho() const {
        return static_cast<double>(espaco_.padroesVisitados) +
               static_cast<double>(chamadas_) * m_ / 10.0;
    }

    // ---- One pass -----------------------------------------------------------------------

    enum class Modo { Livre, Prioritario, MaioresPrimeiro, CurtosPrimeiro, LongosPrimeiro };

    // Free and priority passes alternate. While no pass has cut the whole demand, every
    // third pass tries another way to use barely enough stock: once, every type proposes
    // its first-fit-decreasing pattern and the one that loses least is cut (it needs no
    // values); after that, the types are filled in order of length, each to its last
    // object, shortest first (the short objects get the pieces only they can take) and
    // longest first, in turn.
    static Modo ModoDaPassagem(int passagem, bool achou) {
        if (!achou && passagem % 3 == 0) {
            if (passagem == 3) return Modo::MaioresPrimeiro;
            return (passagem / 3) % 2 == 0 ? Modo::CurtosPrimeiro : Modo::LongosPrimeiro;
        }
        return passagem % 2 == 0 ? Modo::Prioritario : Modo::Livre;
    }

    bool ConstroiPlano(Modo modo) {
        atual_.Limpa();
        std::int64_t pecasRestantes = 0;
        for (int i = 1; i <= m_; ++i) {
            demandaRes_[i] = demanda_[i];
            pecasRestantes += demanda_[i];
        }
        for (int k = 1; k <= Nb_; ++k) estoqueRes_[k] = estoque_[k];
        OrdenaPorRazao(inst_, valor_, espaco_);
        EsqueceCaches(-1);
        while (pecasRestantes > 0) {
            VerificaCancelamento(cancelamento_);
            int k = 0;
            if (modo == Modo::MaioresPrimeiro)
                k = MenorPerdaMaioresPrimeiro();
            else if (modo == Modo::CurtosPrimeiro || modo == Modo::LongosPrimeiro)
                k = PrimeiroTipoEmOrdem(modo == Modo::CurtosPrimeiro);
            else
                k = EscolhePadrao(modo == Modo::Prioritario ? ItemPrioritario() : 0);
            if (k == 0) return false;
            pecasRestantes -= CortaPadrao(k);
            InvalidaCaches();
        }
        return true;
    }

    // The item still to be cut that the chain's rule puts first (ties: lower index, or the
    // longer item for the worst cost).
    int ItemPrioritario() const {
        int melhor = 0;
        double melhorChave = 0;
        for (int i = 1; i <= m_; ++i) {
            if (demandaRes_[i] <= 0) continue;
            const double l = inst_.TamanhoItem[i];
            double chave = valor_[i] / l;
            if (prioridade_ != Prioridade::Valor) chave = custoRelativo_[static_cast<std::size_t>(i)];
            const bool empate = melhor != 0 && chave == melhorChave && prioridade_ == Prioridade::PiorCusto &&
                                inst_.TamanhoItem[i] > inst_.TamanhoItem[melhor];
            if (melhor == 0 || chave > melhorChave || empate) {
                melhor = i;
                melhorChave = chave;
            }
        }
        return melhor;
    }

    void EsqueceCaches(int prioritario) {
        std::fill(cacheValido_.begin(), cacheValido_.end(), 0);
        std::fill(cacheValor_.begin(), cacheValor_.end(), std::numeric_limits<double>::infinity());
        prioritarioCache_ = prioritario;
    }

    // The object type whose pattern has the best value per unit of length (holding one
    // piece of item p when p != 0), left in escolhido_; 0 when no type in stock fits.
    int EscolhePadrao(int p) {
        if (p != prioritarioCache_) EsqueceCaches(p);
        if (p != 0) demandaRes_[p] -= 1;
        FixaLimites(demandaRes_, espaco_);
        if (p != 0) demandaRes_[p] += 1;
        const std::int64_t lp = p != 0 ? inst_.TamanhoItem[p] : 0;
        const double vp = p != 0 ? valor_[p] : 0.0;

        // Bounds: a valid cache is exact, a stale one bounds from above, and so does the
        // knapsack's relaxation.
        candidatos_.clear();
        for (int k = 1; k <= Nb_; ++k) {
            const std::int64_t L = inst_.ComprimentoObjeto[k];
            if (estoqueRes_[k] <= 0 || L <= 0 || L < lp) continue;
            double limite = cacheValor_[k];
            if (!cacheValido_[k]) limite = std::min(limite, LimitanteMochila(espaco_, L - lp) + vp);
            candidatos_.push_back({limite / static_cast<double>(L), k});
        }
        std::sort(candidatos_.begin(), candidatos_.end(), [](const Candidato& a, const Candidato& b) {
            return a.razao > b.razao || (a.razao == b.razao && a.tipo < b.tipo);
        });

        const bool economico = Trabalho() > limiteTrabalho_;
        const int maxAvaliacoes = economico ? 1 : kAvaliacoesPorCorte;
        espaco_.limitePadroes = economico ? kPadroesEconomicos : kPadroesPorMochila;
        int melhor = 0, avaliados = 0;
        double melhorRazao = 0;
        for (const Candidato& c : candidatos_) {
            if (melhor != 0 && c.razao < melhorRazao) break;  // no later type can win or tie
            const int k = c.tipo;
            if (!cacheValido_[k]) {
                if (melhor != 0 && avaliados >= maxAvaliacoes) continue;
                ++avaliados;
                AvaliaTipo(k, p, lp, vp);
            }
            const double v = cacheValor_[k];
            if (!(v > 0)) continue;  // nothing fits
            const double razao = v / static_cast<double>(inst_.ComprimentoObjeto[k]);
            if (melhor == 0 || razao > melhorRazao ||
                (razao == melhorRazao && (cachePerda_[k] < cachePerda_[melhor] ||
                                          (cachePerda_[k] == cachePerda_[melhor] && k < melhor)))) {
                melhor = k;
                melhorRazao = razao;
            }
        }
        if (melhor != 0) {
            const std::int32_t* cp = Cache(melhor);
            for (int i = 1; i <= m_; ++i) escolhido_[i] = cp[i];
        }
        return melhor;
    }

    // Every type in stock fills one object with the longest pieces first (each as many times
    // as fit and remain); the pattern that loses least (ties: lower index) is left in
    // escolhido_. 0 when no type fits any piece.
    int MenorPerdaMaioresPrimeiro() {
        int melhor = 0;
        std::int64_t melhorPerda = 0;
        for (int k = 1; k <= Nb_; ++k) {
            if (estoqueRes_[k] <= 0) continue;
            std::int64_t livre = inst_.ComprimentoObjeto[k];
            bool vazio = true;
            for (const int i : itensDecrescentes_) {
                padrao_[i] = static_cast<std::int32_t>(
                    std::min<std::int64_t>(demandaRes_[i], livre / inst_.TamanhoItem[i]));
                livre -= static_cast<std::int64_t>(padrao_[i]) * inst_.TamanhoItem[i];
                vazio = vazio && padrao_[i] == 0;
            }
            if (vazio || (melhor != 0 && livre >= melhorPerda)) continue;
            melhor = k;
            melhorPerda = livre;
            for (int i = 1; i <= m_; ++i) escolhido_[i] = padrao_[i];
        }
        return melhor;
    }

    // The first type in order of length (ties: lower index first) with stock whose pattern
    // holds a piece, left in escolhido_; 0 when none.
    int PrimeiroTipoEmOrdem(bool curtosPrimeiro) {
        FixaLimites(demandaRes_, espaco_);
        espaco_.limitePadroes = Trabalho() > limiteTrabalho_ ? kPadroesEconomicos : kPadroesPorMochila;
        for (std::size_t n = 0; n < tiposCrescentes_.size(); ++n) {
            const int k = curtosPrimeiro ? tiposCrescentes_[n]
                                         : tiposDecrescentes_[n];
            if (estoqueRes_[k] <= 0 || inst_.ComprimentoObjeto[k] <= 0) continue;
            if (!cacheValido_[k]) AvaliaTipo(k, 0, 0, 0.0);
            if (!(cacheValor_[k] > 0)) continue;
            const std::int32_t* cp = Cache(k);
            for (int i = 1; i <= m_; ++i) escolhido_[i] = cp[i];
            return k;
        }
        return 0;
    }

    std::int32_t* Cache(int k) {
        return cachePadrao_.data() + static_cast<std::size_t>(k) * (static_cast<std::size_t>(m_) + 1);
    }

    // Solves the knapsack of type k (one piece of p set aside) into its cache.
    void AvaliaTipo(int k, int p, std::int64_t lp, double vp) {
        const std::int64_t L = inst_.ComprimentoObjeto[k];
        capacidade_.ComprimentoObjeto[k] = static_cast<std::int32_t>(L - lp);
        ++chamadas_;
        double v = MochilaOrdenada(capacidade_, k, padrao_, espaco_);
        if (p != 0) {
            v += vp;
            padrao_[p] += 1;
        }
        std::int32_t* cp = Cache(k);
        for (int i = 1; i <= m_; ++i) cp[i] = padrao_[i];
        cacheValor_[k] = v;
        cacheValido_[k] = 1;
        cachePerda_[k] = L - Usado(cp);
    }

    std::int64_t Usado(const std::int32_t* padrao) const { return ComprimentoPadrao(inst_, padrao); }

    // Cuts escolhido_ from type k as often as demand and stock allow; returns the pieces cut.
    std::int64_t CortaPadrao(int k) {
        std::int64_t q = estoqueRes_[k];
        for (int i = 1; i <= m_; ++i)
            if (escolhido_[i] > 0) q = std::min<std::int64_t>(q, demandaRes_[i] / escolhido_[i]);
        assert(q >= 1);
        std::int64_t pecas = 0;
        for (int i = 1; i <= m_; ++i) {
            const std::int64_t cortadas = q * escolhido_[i];
            demandaRes_[i] -= static_cast<std::int32_t>(cortadas);
            pecas += cortadas;
        }
        estoqueRes_[k] -= static_cast<std::int32_t>(q);
        atual_.Acrescenta(escolhido_.base1(), m_, k, q, Usado(escolhido_.base1()),
                          inst_.ComprimentoObjeto[k]);
        return pecas;
    }

    // A cached pattern that no longer fits the demand left becomes a bound (the feasible
    // set only shrinks within a pass); only the items just cut can have made it so.
    void InvalidaCaches() {
        cortados_.clear();
        for (int i = 1; i <= m_; ++i)
            if (escolhido_[i] > 0) cortados_.push_back(i);
        for (int k = 1; k <= Nb_; ++k) {
            if (!cacheValido_[k]) continue;
            const std::int32_t* cp = Cache(k);
            for (const int i : cortados_)
                if (cp[i] > demandaRes_[i]) {
                    cacheValido_[k] = 0;
                    break;
                }
        }
    }

    // ---- Between passes -----------------------------------------------------------------

    // Each item cut in the plan: value toward its length times the mean of L / used over
    // its pieces.
    void CorrigeValores(const PlanoPassagem& plano, int passagem) {
        soma_.assign(static_cast<std::size_t>(m_) + 1, 0.0);
        cortadas_.assign(static_cast<std::size_t>(m_) + 1, 0);
        for (int p = 0; p < plano.Num(); ++p) {
            const double razao = static_cast<double>(inst_.ComprimentoObjeto[plano.tipo[p]]) /
                                 static_cast<double>(plano.usado[p]);
            const std::int32_t* padrao = plano.Padrao(p, m_);
            for (int i = 1; i <= m_; ++i) {
                if (padrao[i] == 0) continue;
                const std::int64_t n = padrao[i] * plano.quant[p];
                soma_[i] += static_cast<double>(n) * razao;
                cortadas_[i] += n;
            }
        }
        const double w = std::max(kPesoMinimo, 1.0 / (passagem + 1));
        for (int i = 1; i <= m_; ++i) {
            if (cortadas_[i] == 0) continue;
            const double custo = static_cast<double>(inst_.TamanhoItem[i]) * soma_[i] /
                                 static_cast<double>(cortadas_[i]);
            valor_[i] = (1 - w) * valor_[i] + w * custo;
            // Cost per length to two decimals, so that near-equal items fall back on the tie.
            const double relativo = std::round(custo / inst_.TamanhoItem[i] * 100) / 100;
            double& guardado = custoRelativo_[static_cast<std::size_t>(i)];
            guardado = prioridade_ == Prioridade::PiorCusto ? std::max(guardado, relativo) : relativo;
        }
    }

    // ---- Repacking pairs of objects -------------------------------------------------------

    // The shortest type of length >= need with at least n objects available; 0 when none.
    int TipoMaisCurto(std::int64_t need, std::int64_t n, const std::vector<std::int64_t>& disp,
                      long long& trabalho) const {
        auto it = std::lower_bound(tiposCrescentes_.begin(), tiposCrescentes_.end(), need,
                                   [&](int k, std::int64_t v) { return inst_.ComprimentoObjeto[k] < v; });
        for (; it != tiposCrescentes_.end(); ++it) {
            ++trabalho;
            if (disp[static_cast<std::size_t>(*it)] >= n) return *it;
        }
        return 0;
    }

    // The pieces of one object of patterns a and b may fit in shorter objects: every split
    // of them into two groups (one may be empty) is tried, each group in the shortest type
    // with objects to spare, and the split that saves the most length is applied r times,
    // r = the objects both patterns share. Repeated until no pair saves anything or the
    // work budget ends. The items cut do not change, so the loss falls by the length saved.
    void MelhoraPlano(PlanoPassagem& plano, long long orcamento) {
        std::vector<std::int64_t> disp(static_cast<std::size_t>(Nb_) + 1, 0);
        for (int k = 1; k <= Nb_; ++k) disp[static_cast<std::size_t>(k)] = estoque_[k];
        for (int j = 0; j < plano.Num(); ++j) disp[static_cast<std::size_t>(plano.tipo[j])] -= plano.quant[j];
        std::vector<int> pecas;
        Vetor grupo(m_);
        long long trabalho = 0;
        bool melhorou = true;
        while (melhorou && trabalho < orcamento) {
            melhorou = false;
            for (int a = 0; a < plano.Num() && trabalho < orcamento; ++a) {
                for (int b = a; b < plano.Num() && plano.quant[a] > 0; ++b) {
                    const std::int64_t r = a == b ? plano.quant[a] / 2 : std::min(plano.quant[a], plano.quant[b]);
                    if (r == 0) continue;
                    // Count before listing: a pattern may hold hundreds of millions of pieces.
                    std::int64_t total = 0;
                    for (const int j : {a, b}) total += NumeroPecas(inst_, plano.Padrao(j, m_));
                    if (total > kPecasTroca) continue;
                    pecas.clear();
                    for (const int j : {a, b}) {
                        const std::int32_t* padrao = plano.Padrao(j, m_);
                        for (int i = 1; i <= m_; ++i)
                            for (int c = 0; c < padrao[i]; ++c) pecas.push_back(i);
                    }
                    const int n = static_cast<int>(pecas.size());
                    const auto ta = static_cast<std::size_t>(plano.tipo[a]);
                    const auto tb = static_cast<std::size_t>(plano.tipo[b]);
                    const std::int64_t antes =
                        std::int64_t{inst_.ComprimentoObjeto[plano.tipo[a]]} +
                        inst_.ComprimentoObjeto[plano.tipo[b]];
                    disp[ta] += r;  // the objects freed may be taken again
                    disp[tb] += r;
                    std::int64_t melhorGanho = 0;
                    unsigned melhorMascara = 0;
                    int t1 = 0, t2 = 0;
                    // Piece 0 is always in the first group; bit q - 1 puts piece q there.
                    for (unsigned mascara = 0; mascara < (1u << (n - 1)); ++mascara) {
                        trabalho += n;
                        std::int64_t l1 = inst_.TamanhoItem[pecas[0]], l2 = 0;
                        for (int q = 1; q < n; ++q)
                            (((mascara >> (q - 1)) & 1u) ? l1 : l2) += inst_.TamanhoItem[pecas[q]];
                        const int k1 = TipoMaisCurto(l1, r, disp, trabalho);
                        if (k1 == 0) continue;
                        std::int64_t depois = inst_.ComprimentoObjeto[k1];
                        int k2 = 0;
                        if (l2 > 0) {
                            disp[static_cast<std::size_t>(k1)] -= r;
                            k2 = TipoMaisCurto(l2, r, disp, trabalho);
                            disp[static_cast<std::size_t>(k1)] += r;
                            if (k2 == 0) continue;
                            depois += inst_.ComprimentoObjeto[k2];
                        }
                        if (antes - depois > melhorGanho) {
                            melhorGanho = antes - depois;
                            melhorMascara = mascara;
                            t1 = k1;
                            t2 = k2;
                        }
                    }
                    if (melhorGanho == 0) {
                        disp[ta] -= r;
                        disp[tb] -= r;
                        continue;
                    }
                    plano.quant[a] -= r;
                    plano.quant[b] -= r;
                    for (const int lado : {1, 2}) {
                        const int t = lado == 1 ? t1 : t2;
                        if (t == 0) continue;
                        for (int i = 1; i <= m_; ++i) grupo[i] = 0;
                        for (int q = 0; q < n; ++q) {
                            const bool primeiro = q == 0 || ((melhorMascara >> (q - 1)) & 1u);
                            if (primeiro == (lado == 1)) grupo[pecas[q]] += 1;
                        }
                        plano.Acrescenta(grupo.base1(), m_, t, r, Usado(grupo.base1()),
                                         inst_.ComprimentoObjeto[t]);
                        disp[static_cast<std::size_t>(t)] -= r;
                    }
                    // Acrescenta added the new objects' loss; take away the old ones'.
                    plano.perda -= (antes - plano.usado[static_cast<std::size_t>(a)] -
                                    plano.usado[static_cast<std::size_t>(b)]) * r;
                    melhorou = true;
                }
            }
        }
        RetiraVazios(plano);
    }

    void RetiraVazios(PlanoPassagem& plano) const {
        PlanoPassagem limpo;
        for (int j = 0; j < plano.Num(); ++j) {
            if (plano.quant[j] == 0) continue;
            limpo.pecas.push_back(0);
            const std::int32_t* padrao = plano.Padrao(j, m_);
            limpo.pecas.insert(limpo.pecas.end(), padrao + 1, padrao + m_ + 1);
            limpo.tipo.push_back(plano.tipo[j]);
            limpo.quant.push_back(plano.quant[j]);
            limpo.usado.push_back(plano.usado[j]);
        }
        limpo.perda = plano.perda;
        plano = std::move(limpo);
    }

    struct Candidato {
        double razao;  // bound of value per length
        int tipo;
    };

    const Instancia& inst_;
    const int m_, Nb_;
    const Vetor& demanda_;
    const Vetor& estoque_;
    const double orcamento_;
    const std::int64_t limite_;
    const Cancelamento* cancelamento_;
    Instancia capacidade_;  // object lengths less the piece set aside
    VetorReal valor_;
    Vetor demandaRes_, estoqueRes_;
    Vetor padrao_, escolhido_;
    EspacoMochila espaco_;
    long long chamadas_ = 0;
    std::vector<int> tiposCrescentes_, tiposDecrescentes_;  // ties: lower index first
    std::vector<int> itensDecrescentes_;                     // longest first, ties by index
    // Per object type: its last pattern, whether it is still optimal, its value (a bound
    // when stale) and its loss; all for the item set aside in prioritarioCache_.
    std::vector<char> cacheValido_;
    std::vector<double> cacheValor_;
    std::vector<std::int64_t> cachePerda_;
    std::vector<std::int32_t> cachePadrao_;
    int prioritarioCache_ = -1;
    std::vector<Candidato> candidatos_;
    std::vector<int> cortados_;
    std::vector<double> soma_;
    std::vector<std::int64_t> cortadas_;
    Prioridade prioridade_ = Prioridade::Valor;
    double limiteTrabalho_ = 0;
    std::vector<double> custoRelativo_ = std::vector<double>(static_cast<std::size_t>(inst_.m) + 1, 1.0);
    PlanoPassagem atual_, cadeia_, melhor_;
};

// The relaxation within kTrabalhoRelaxacao; false when it has no solution or needs more.
bool RelaxacaoSeBarata(const Instancia& inst, SolucaoCorte& relaxacao, const Vetor& demanda,
                       const Vetor& estoque, const Cancelamento* cancelamento) {
    OpcoesGeracao opcoes;
    opcoes.cancelamento = cancelamento;
    opcoes.limiteTrabalho = kTrabalhoRelaxacao;
    try {
        return GeracaoColunasDetalhada(inst, relaxacao, demanda, estoque, opcoes, nullptr);
    } catch (const TrabalhoEsgotado&) {
        return false;
    }
}

// The passes over the whole demand and stock given; nothing when none cut it all.
std::optional<PlanoPassagem> Passagens(const Instancia& inst, const Vetor& demanda,
                                       const Vetor& estoque, double orcamento,
                                       std::int64_t limite, const Cancelamento* cancelamento) {
    CorrecaoValores metodo(inst, demanda, estoque, orcamento, limite, cancelamento);
    if (!metodo.Executa()) return std::nullopt;
    return metodo.Melhor();
}

// The relaxation rounded down less `folga`, its residual cut by the passes.
std::optional<PlanoPassagem> PartindoDaRelaxacao(const Instancia& inst,
                                                 const SolucaoCorte& relaxacao, std::int64_t folga,
                                                 double orcamento, std::int64_t limite,
                                                 const Cancelamento* cancelamento) {
    const RelaxacaoArredondada a = ArredondaRelaxacao(inst, relaxacao, folga);
    PlanoPassagem plano;
    Vetor padrao(inst.m);
    for (const PadraoCorte& p : a.plano) {
        for (int i = 1; i <= inst.m; ++i)
            padrao[i] = static_cast<std::int32_t>(p.pecas[static_cast<std::size_t>(i - 1)]);
        const int k = p.objeto + 1;
        plano.Acrescenta(padrao.base1(), inst.m, k, p.quantidade,
                         ComprimentoPadrao(inst, padrao.base1()), inst.ComprimentoObjeto[k]);
    }
    const auto resto =
        Passagens(inst, a.residuo.DemandaItem, a.residuo.EstoqueObjeto, orcamento,
                  std::max<std::int64_t>(0, limite - plano.perda), cancelamento);
    if (!resto) return std::nullopt;
    for (int p = 0; p < resto->Num(); ++p)
        plano.Acrescenta(resto->Padrao(p, inst.m), inst.m, resto->tipo[p], resto->quant[p],
                         resto->usado[p], inst.ComprimentoObjeto[resto->tipo[p]]);
    return plano;
}

}  // namespace

bool HeuristicaCorrecaoValores(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda,
                               Vetor& estoque, const Cancelamento* cancelamento) {
    // The rounding starts from the demand and stock given, which the caller may have set
    // apart from the instance's.
    Instancia base = inst;
    for (int i = 1; i <= inst.m; ++i) base.DemandaItem[i] = demanda[i];
    for (int k = 1; k <= inst.Nb; ++k) base.EstoqueObjeto[k] = estoque[k];
    // Without a relaxation (too many items, too much work, or none found) the passes alone
    // decide whether a plan exists.
    SolucaoCorte relaxacao;
    const bool comRelaxacao = inst.m <= kMaisItensComRelaxacao &&
                              RelaxacaoSeBarata(inst, relaxacao, demanda, estoque, cancelamento);
    const std::int64_t limite =
        comRelaxacao ? static_cast<std::int64_t>(LimiteDaRelaxacao(PerdaTotal(inst, relaxacao)))
                     : 0;
    std::optional<PlanoPassagem> melhor =
        Passagens(inst, demanda, estoque, comRelaxacao ? kOrcamento / 2 : kOrcamento, limite,
                  cancelamento);
    for (std::int64_t folga = 0; comRelaxacao && folga <= kMaiorFolga; ++folga) {
        if (melhor && melhor->perda <= limite) break;
        auto outro =
            PartindoDaRelaxacao(base, relaxacao, folga, kOrcamento / 4, limite, cancelamento);
        if (outro && (!melhor || outro->perda < melhor->perda)) melhor = std::move(outro);
    }
    if (!melhor) return false;
    const PlanoPassagem& plano = *melhor;
    for (int p = 0; p < plano.Num(); ++p) {
        const std::int32_t* pecas = plano.Padrao(p, inst.m);
        AcrescentaColuna(inst, sol, pecas, static_cast<double>(plano.quant[p]), plano.tipo[p]);
        for (int i = 1; i <= inst.m; ++i)
            demanda[i] -= static_cast<std::int32_t>(pecas[i] * plano.quant[p]);
        estoque[plano.tipo[p]] -= static_cast<std::int32_t>(plano.quant[p]);
    }
    return true;
}

}  // namespace tirvano
