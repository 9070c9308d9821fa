#include "solver/GeracaoColunas.h"

// The linear relaxation of cutting stock with several object types in limited stock.
//
// Rows (n = m + Nb):
//   item i = 1..m:      sum_j a(i,j) x(j)                  = demand(i)
//   object m+t:         sum_{j cut from t} x(j) + s(t)     = stock(t)
// Columns: a pattern j cut from object type k (pieces a(i,j), 1 in row m+k, cost its loss
// L(k) - sum_i l(i) a(i,j)); the slack s(t) of each object row (cost 0); and one artificial
// column (-1 in the row of the longest object type g, cost P = 10000) that absorbs a
// shortfall of that type's stock at the start. Minimising the loss minimises the length cut.
//
// Revised simplex with a dense explicit inverse B^-1 (n x n), updated in place by every
// pivot in O(n^2) and never refactorised. The duals pi are carried along with the pivots.
// The starting basis is closed-form: for each item a homogeneous pattern of the longest
// object type, plus the object slacks (or the artificial column in place of the slack of g
// when g's stock cannot cover the homogeneous patterns).
//
// Column generation: an object slack enters while its dual is above 1e-5 (the largest
// first); otherwise every object type k prices a pattern with the bounded knapsack, item
// prices l(i) + pi(i) and bounds = demand, reduced cost L(k) - value - pi(m+k); the most
// negative one enters if it is -1e-5 or less (a type whose knapsack bound, the relaxation
// with the critical item taken whole or not at all, shows that it cannot be the one is not
// solved at all). Because the knapsack can miss the best pattern
// when some prices are not positive, optimality is declared only after a second pricing
// that keeps the items of positive price alone. The ratio test takes the first row within
// 1e-5 of the smallest ratio under 20000 (any ratio when none is under it); if a run of
// degenerate pivots ever brings back a basis seen since the last proper step, the rest of
// the solve uses a lexicographic ratio test, which cannot cycle.
//
// When the artificial column ends basic above 1e-5 and 100 x the longest object exceeds
// the fixed penalty, the solve is repeated with that larger penalty before the instance is
// declared infeasible (a penalty of 10000 is too small for bars measured in millimetres).
// At the end the pattern columns of positive quantity are moved to the front in basis order.

#include <algorithm>
#include <atomic>
#include <cassert>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "modelo/GeometriaPadrao.h"
#include "solver/InstrucoesVetoriais.h"
#include "solver/InversaBase.h"
#include "solver/MemoriaBases.h"
#include "solver/Mochila.h"
#include "solver/TesteRazao.h"
#include "solver/TarefaAuxiliar.h"
#include "solver/GeracaoColunasDetalhada.h"

namespace tirvano {

namespace {

constexpr double kTolerancia = 1e-5;
constexpr double kPenalidade = 10000;           // cost of the artificial column
constexpr double kCustoReduzidoInicial = 10000;  // starting d of pattern pricing
constexpr double kTetoRazao = 20000;             // ratios at or above it are not taken first
constexpr double kSemTeto = std::numeric_limits<double>::infinity();

enum class FimSolucao { Otimo, SemLinhaQueSai };

#ifdef TIRVANO_X86
// preco[i] = l[i] + pi[i] (the length made a double, then the sum) from i = 1, four at a time;
// returns the first i left undone.
__attribute__((target("avx2"))) int SomaComprimentosAvx2(double* preco, const std::int32_t* l,
                                                         const double* pi, int m) {
    int i = 1;
    for (; i + 3 <= m; i += 4) {
        const __m128i li = _mm_loadu_si128(reinterpret_cast<const __m128i*>(l + i));
        _mm256_storeu_pd(preco + i, _mm256_add_pd(_mm256_cvtepi32_pd(li), _mm256_loadu_pd(pi + i)));
    }
    return i;
}
#endif

// The longest object type, the first among equals: the starting basis cuts its patterns.
int ObjetoMaisLongo(const Instancia& inst) {
    const Vetor& L = inst.ComprimentoObjeto;
    int g = 1;
    for (int k = 2; k <= inst.Nb; ++k)
        if (L[g] < L[k]) g = k;
    return g;
}

// Whether pricing on the helper pays, decided by the clock window by window: it does when
// the second processor is free, and not when another program keeps it busy. Now and then
// the other way is tried again, since that can change during a solve: after 8 windows, and
// twice as many after each try that confirms the choice (up to 64), since a try costs what
// the slower way loses. A pivot's cost drifts as the solve goes on, so each way's last
// windows are compared with the other's, and the first pivots after a change of way (caches
// and spinning settle) are not timed. A busy machine mostly makes a window slower, not
// faster, so the way in use counts its best of its last three windows: one slow window of it
// does not make the other way look faster. Only the speed depends on it, never the result.
class EscolhaAuxiliar {
public:
    bool usa() const { return usa_; }

    void AposPivo() {
        ++pivos_;
        if (pivos_ == kAquecimento) inicio_ = std::chrono::steady_clock::now();
        if (pivos_ < kAquecimento + kJanela) return;
        const auto agora = std::chrono::steady_clock::now();
        (usa_ ? comAuxiliar_ : sozinho_)
            .Anota(std::chrono::duration<double>(agora - inicio_).count() / kJanela);
        ++janelas_;
        bool usa;
        if (sozinho_.vazia() || comAuxiliar_.vazia()) {
            usa = comAuxiliar_.vazia();  // the first two windows: one each way
        } else {
            // The way in use before this window (the other one when it was a try).
            const bool emUsoCom = tentou_ ? !usa_ : usa_;
            const double com = emUsoCom ? comAuxiliar_.Melhor() : comAuxiliar_.ultima();
            const double so = emUsoCom ? sozinho_.ultima() : sozinho_.Melhor();
            const bool melhorCom = com < so;
            if (tentou_)
                intervalo_ = melhorCom == melhorAntes_ ? std::min(2 * intervalo_, kIntervaloMaximo)
                                                       : kIntervaloMinimo;
            tentou_ = janelas_ - ultimaTentativa_ >= intervalo_;
            // The faster way, or the other one for a try.
            usa = tentou_ ? !melhorCom : melhorCom;
            if (tentou_) {
                ultimaTentativa_ = janelas_;
                melhorAntes_ = melhorCom;
            }
            // A way taken up counts its best only over the windows it makes from now on: the
            // others are from long ago, or a try, which may have been a lucky one (another
            // program on the helper's processor leaves it alone now and then).
            if (melhorCom != emUsoCom) (melhorCom ? comAuxiliar_ : sozinho_).Recomeca();
        }
        pivos_ = usa == usa_ ? kAquecimento : 0;
        inicio_ = agora;
        usa_ = usa;
    }

private:
    static constexpr int kAquecimento = 16;  // pivots not timed after a change of way
    static constexpr int kJanela = 128;      // pivots timed per window
    static constexpr long long kIntervaloMinimo = 8, kIntervaloMaximo = 64;  // windows
    bool usa_ = true;
    int pivos_ = 0;
    long long janelas_ = 0;
    long long ultimaTentativa_ = 0;  // the window of the last try of the slower way
    long long intervalo_ = kIntervaloMinimo;  // windows from a try to the next
    bool tentou_ = false;  // the window under way is a try
    bool melhorAntes_ = false;  // the faster way before that try: with the helper
    // Seconds per pivot of a way's last windows.
    class Janelas {
    public:
        void Anota(double t) {
            ultima_ = (ultima_ + 1) % kGuardadas;
            valores_[ultima_] = t;
            vazia_ = false;
            recentes_ = std::min(recentes_ + 1, kGuardadas);
        }
        bool vazia() const { return vazia_; }
        double ultima() const { return valores_[ultima_]; }
        // The best of the windows since Recomeca (the last one when there is none).
        double Melhor() const {
            double melhor = ultima();
            for (int j = 1; j < recentes_; ++j)
                melhor = std::min(melhor, valores_[(ultima_ + kGuardadas - j) % kGuardadas]);
            return melhor;
        }
        // The windows so far no longer count for Melhor.
        void Recomeca() { recentes_ = 0; }

    private:
        static constexpr int kGuardadas = 3;
        double valores_[kGuardadas] = {};
        int ultima_ = 0;
        int recentes_ = 0;
        bool vazia_ = true;
    };
    Janelas comAuxiliar_, sozinho_;
    std::chrono::steady_clock::time_point inicio_ = std::chrono::steady_clock::now();
};

// Working data of one solve: the kernel's arrays plus the pricing's.
// A pattern one thread shows the other while it goes on working: its type, items and
// pieces. A sequence lock: the version is odd while it is written, and a copy read across a
// change is dropped. In 8-byte words from the start of a cache line: the version, the type
// and number of items, the pattern's reduced cost, then the (item, pieces) pairs, two to a
// word when both numbers fit in 16 bits, so that a pattern of up to ten items (five
// otherwise) is written to one line. (The reader's copy of every line written goes stale, and
// the writer's stores wait for it to go, line by line.)
class PreviaPadrao {
public:
    // For up to m items; `curtos`: no item nor count of pieces above 65535.
    void Dimensiona(int m, bool curtos) {
        curtos_ = curtos;
        constexpr std::size_t kPorLinha = 64 / sizeof(std::uint64_t);
        palavras_ = std::vector<std::atomic<std::uint64_t>>(static_cast<std::size_t>(m) +
                                                            kCabeca + kPorLinha);
        const auto endereco = reinterpret_cast<std::uintptr_t>(palavras_.data());
        inicio_ = (64 - endereco % 64) % 64 / sizeof(std::uint64_t);
    }
    std::uint32_t Versao() const {
        return static_cast<std::uint32_t>(palavra(0).load(std::memory_order_acquire));
    }
    // Shows a pattern of type t and reduced cost d: n items, item(j) and pecas(j) for
    // j = 0..n-1.
    template <typename Item, typename Pecas>
    void Escreve(int t, double d, int n, Item item, Pecas pecas) {
        const auto v = static_cast<std::uint32_t>(palavra(0).load(std::memory_order_relaxed));
        palavra(0).store(static_cast<std::uint32_t>(v + 1), std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_release);
        palavra(1).store(Par(t, n), std::memory_order_relaxed);
        palavra(2).store(std::bit_cast<std::uint64_t>(d), std::memory_order_relaxed);
        if (curtos_) {
            for (int j = 0; j < n; j += 2) {
                std::uint64_t w = Curto(item(j), pecas(j));
                if (j + 1 < n) w |= std::uint64_t{Curto(item(j + 1), pecas(j + 1))} << 32;
                palavra(kCabeca + static_cast<std::size_t>(j / 2))
                    .store(w, std::memory_order_relaxed);
            }
        } else {
            for (int j = 0; j < n; ++j)
                palavra(kCabeca + static_cast<std::size_t>(j))
                    .store(Par(item(j), pecas(j)), std::memory_order_relaxed);
        }
        palavra(0).store(static_cast<std::uint32_t>(v + 2), std::memory_order_release);
    }
    // The pattern of version v (even, from Versao) into t, d and `lidos` (item, pieces);
    // false when it changed meanwhile.
    bool Le(std::uint32_t v, int& t, double& d, std::vector<std::pair<int, int>>& lidos) const {
        const std::uint64_t cabeca = palavra(1).load(std::memory_order_relaxed);
        t = Primeiro(cabeca);
        const int n = Segundo(cabeca);
        d = std::bit_cast<double>(palavra(2).load(std::memory_order_relaxed));
        lidos.clear();
        for (int j = 0; j < n; ++j) {
            if (curtos_) {
                const std::uint64_t w = palavra(kCabeca + static_cast<std::size_t>(j / 2))
                                            .load(std::memory_order_relaxed);
                const auto c = static_cast<std::uint32_t>(j % 2 == 0 ? w : w >> 32);
                lidos.emplace_back(static_cast<int>(c >> 16), static_cast<int>(c & 0xFFFF));
            } else {
                const std::uint64_t par = palavra(kCabeca + static_cast<std::size_t>(j))
                                              .load(std::memory_order_relaxed);
                lidos.emplace_back(Primeiro(par), Segundo(par));
            }
        }
        std::atomic_thread_fence(std::memory_order_acquire);
        return static_cast<std::uint32_t>(palavra(0).load(std::memory_order_relaxed)) == v;
    }

private:
    static constexpr std::size_t kCabeca = 3;  // words before the items
    static std::uint64_t Par(int a, int b) {
        return (std::uint64_t{static_cast<std::uint32_t>(a)} << 32) | static_cast<std::uint32_t>(b);
    }
    static int Primeiro(std::uint64_t par) {
        return static_cast<int>(static_cast<std::uint32_t>(par >> 32));
    }
    static int Segundo(std::uint64_t par) {
        return static_cast<int>(static_cast<std::uint32_t>(par));
    }
    static std::uint32_t Curto(int item, int pecas) {
        return (static_cast<std::uint32_t>(item) << 16) | static_cast<std::uint32_t>(pecas);
    }
    std::atomic<std::uint64_t>& palavra(std::size_t i) { return palavras_[inicio_ + i]; }
    const std::atomic<std::uint64_t>& palavra(std::size_t i) const {
        return palavras_[inicio_ + i];
    }

    std::vector<std::atomic<std::uint64_t>> palavras_;
    std::size_t inicio_ = 0;  // the word at the start of a line
    bool curtos_ = false;
};

class Simplex final : private ObservadorMochila {
public:
    Simplex(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda, const Vetor& estoque,
            const OpcoesGeracao& opcoes)
        : inst_(inst), sol_(sol), demanda_(demanda), estoque_(estoque), opcoes_(opcoes),
          m_(inst.m), Nb_(inst.Nb), n_(inst.m + inst.Nb) {
        ObjetoMaior_ = ObjetoMaisLongo(inst);
        // An item without demand is never in an entering column, so its homogeneous
        // pattern stays basic at 0 and its row of the inverse never changes: the inverse
        // leaves it out. Its column stays the negative of the longest object's row, which
        // holds for the starting inverse either way.
        std::vector<int> inertes;
        if (opcoes.omiteItensSemDemanda)
            for (int i = 1; i <= m_; ++i)
                if (demanda[i] == 0) inertes.push_back(i);
        // The object rows but the longest one's start as unit rows of slacks, and most of
        // them stay so for the whole solve: they start asleep.
        std::vector<int> adormecidas;
        for (int t = 1; t <= Nb_; ++t)
            if (t != ObjetoMaior_) adormecidas.push_back(m_ + t);
        InversaBase_.Redimensiona(n_, inertes, m_ + ObjetoMaior_, InversaBase::kAtrasoPadrao,
                                  adormecidas);
        pivo_ = VetorReal(n_);
        VetorDual_ = VetorReal(n_);
        CustoBase_ = VetorReal(n_);
        ColunaEntrante_ = VetorReal(n_);
        ColunaAtualizada_ = VetorReal(n_);
        PrecoItem_ = VetorReal(m_);
        padrao_ = Vetor(m_);
        itensPadrao_.reserve(static_cast<std::size_t>(m_));
        itensMelhor_.reserve(static_cast<std::size_t>(m_));
        // No pattern holds more pieces of an item than its demand.
        const std::int32_t* d = demanda.base1();
        previa_.Dimensiona(m_, m_ <= 0xFFFF && *std::max_element(d + 1, d + m_ + 1) <= 0xFFFF);
        especulacao_.itens.reserve(static_cast<std::size_t>(m_));
        especulacao_.lidos.reserve(static_cast<std::size_t>(m_));
        especulacao_.coluna = VetorReal(n_);
        especulacao_.y = VetorReal(n_);
        especulacao_.duais = VetorReal(n_);
        limitePositivos_ = Vetor(m_);
        naoNulos_.reserve(static_cast<std::size_t>(n_));
        limiteInferior_.resize(static_cast<std::size_t>(Nb_) + 1);
        // Items without demand never have a positive bound in this solve's knapsacks.
        RestringeItens(inst, demanda, mochila_);
        mochila_.cancelamento = opcoes.cancelamento;
        mochila_.limiteTrabalho = opcoes.limiteTrabalho;
        ordemTipos_.reserve(static_cast<std::size_t>(Nb_));
        limitanteTipo_.resize(static_cast<std::size_t>(Nb_) + 1);
        for (int k = 1; k <= Nb_; ++k) tiposPorComprimento_.push_back(k);
        std::stable_sort(tiposPorComprimento_.begin(), tiposPorComprimento_.end(),
                         [&inst](int a, int b) {
                             return inst.ComprimentoObjeto[a] < inst.ComprimentoObjeto[b];
                         });
        podeAuxiliar_ = n_ >= opcoes.linhasParaDuasThreads &&
                        (opcoes.duasThreads || opcoes.processadoresLivres != nullptr) &&
                        HaProcessadorParaAuxiliar();
        if (opcoes.duasThreads && podeAuxiliar_) IniciaAuxiliar();
    }

    FimSolucao Resolve(double penalidade);

    int ObjetoMaior() const { return ObjetoMaior_; }
    const VetorReal& VetorDual() const { return VetorDual_; }
    int pivos() const { return pivos_; }
    int pivosSegundaPrecificacao() const { return pivosSegunda_; }
    bool ciclou() const { return ciclando_; }

private:
    void Limpa();
    void BaseInicial();
    void SolucaoBasicaInicial();
    void InversaInicial();
    void CustosIniciais(double penalidade);
    void DuaisIniciais(double penalidade);

    int PrecificaFolgas() const;
    void EntraFolga(int t);
    void PrecificaPadroes(double& d, int& t);
    bool SegundaPrecificacao(double& d, int& t);
    template <typename Inutil>
    void MelhorTipo(double inicial, Inutil inutil, double& d, int& t);
    template <typename Inutil>
    double ValorQueNaoServe(int k, double d, int t, Inutil inutil) const;
    void EntraPadrao(const Vetor& padrao, const std::vector<int>& itens, int t);
    void PublicaPrevia(int t, double d);
    void Melhorou(double valor, const EspacoMochila& espaco, int numMelhor) override;
    bool LePrevia();
    bool Especula();

    void IniciaAuxiliar();
    void TomaProcessadorLivre();

    void AtualizaColuna(int t);
    int TesteRazao(const double* y, double& theta) const;
    int TesteRazao(const double* y, double teto, double& theta) const;
    int TesteRazaoLexicografico(double& theta);
    bool LexicograficamenteMenor(int i, int b);
    void AtualizaDuais(int r, double d, bool linhaPronta);
    void AtualizaPrimal(int r, double theta, int t);

    const Instancia& inst_;
    SolucaoCorte& sol_;
    const Vetor& demanda_;
    const Vetor& estoque_;
    const OpcoesGeracao& opcoes_;
    const int m_, Nb_, n_;
    const int vetor_ = VetorDoProcessador();  // widest vector instructions: 0, 1 AVX2, 2

    InversaBase InversaBase_;
    VetorReal pivo_;  // the last pivot row of B^-1
    VetorReal VetorDual_, CustoBase_, ColunaEntrante_, ColunaAtualizada_;
    int ObjetoMaior_ = 0;
    int SituacaoInicial_ = 0;

    Vetor limitePositivos_;
    std::vector<int> naoNulos_;    // item rows of the entering column with pieces
    std::vector<int> linhasColuna_;  // rows where the last entering column is not zero
    std::vector<int> tiposPorComprimento_;  // object types by non-decreasing length
    MemoriaBases memoria_;
    bool ciclando_ = false;
    int pivos_ = 0;
    int pivosSegunda_ = 0;

    // What the pattern pricing writes, on the helper when there is one: on cache lines of
    // its own, apart from what this thread writes meanwhile, so that neither processor's
    // writes keep taking lines from the other.
    alignas(64) VetorReal PrecoItem_;
    Vetor padrao_;
    Vetor melhorPadrao_;
    std::vector<int> itensPadrao_;  // the items with pieces in padrao_, in no set order
    std::vector<int> itensMelhor_;  // those of melhorPadrao_, likewise
    std::vector<double> limiteInferior_;  // per object type, for the pricing order
    std::vector<int> ordemTipos_;
    std::vector<double> limitanteTipo_;     // knapsack bound per object type
    bool primeiroFoiUtil_ = false;  // the first type solved in the last pricing was of use
    // The type whose knapsack runs, and the best (d, t) before it: what Melhorou compares a
    // better pattern with; whether it showed one.
    struct CandidatoPrevia {
        int k = 0;
        double d = 0;
        int t = 0;
        bool mostrou = false;
    } candidato_;
    EspacoMochila mochila_;
    // With two threads the next round's pattern pricing runs on a helper while this one
    // applies the pivot to the inverse (it reads only the duals); its result lands here.
    double dAuxiliar_ = 0;
    int tAuxiliar_ = 0;

    // The best pattern so far of the pricing under way (its type, items and pieces): the
    // last one shown is the one that enters.
    PreviaPadrao previa_;
    // This thread's updated column, ratio test, pivot row and new duals for the helper's best
    // pattern so far, made in steps while it waits (the steps also bring that pattern's
    // columns of the inverse up to date first): when that pattern enters, the pivot takes
    // them as they are, or finishes the first two. The result is the same either way.
    struct Especulacao {
        // In order: the updated column under way, its ratio test, done (r, theta), the pivot
        // row prepared, the new duals made.
        enum class Etapa { Nenhuma, Coluna, Razao, Pronta, Linha, Duais };
        Etapa etapa = Etapa::Nenhuma;
        std::uint32_t versao = 0;  // of the pattern
        int t = 0;
        std::vector<int> itens;  // increasing
        std::vector<std::pair<int, int>> lidos;  // (item, pieces) as read
        VetorReal coluna, y;  // the entering column and its updated column
        int r = 0;
        double theta = 0;
        double d = 0;      // the pattern's reduced cost
        VetorReal duais;   // the duals after its pivot
    };
    alignas(64) Especulacao especulacao_;
    bool UsaEspeculacao(int t, double d, double& theta, int& r, Especulacao::Etapa& feito);
    std::uint32_t previaVista_ = 0;  // the last version this thread looked at
    alignas(64) bool podeAuxiliar_ = false;
    EscolhaAuxiliar escolhaAuxiliar_;
    // A free processor of the run taken for the helper, given back once the helper is gone.
    struct ProcessadorTomado {
        std::atomic<int>* livres = nullptr;
        ~ProcessadorTomado() {
            if (livres != nullptr) livres->fetch_add(1, std::memory_order_relaxed);
        }
    } processadorTomado_;
    // Last, so that it is destroyed first: a pricing under way is waited for.
    std::optional<TarefaAuxiliar> auxiliar_;
};

void Simplex::IniciaAuxiliar() {
    escolhaAuxiliar_ = EscolhaAuxiliar{};
    auxiliar_.emplace([this] {
        // The knapsacks show their better patterns as they find them (Melhorou); on this
        // thread only, even when the pricing stops with an exception.
        struct Observando {
            EspacoMochila& mochila;
            ~Observando() { mochila.observador = nullptr; }
        } observando{mochila_};
        mochila_.observador = this;
        PrecificaPadroes(dAuxiliar_, tAuxiliar_);
    });
}

// Takes a processor the run has free, when there is one, and starts the helper on it.
void Simplex::TomaProcessadorLivre() {
    if (auxiliar_ || !podeAuxiliar_ || opcoes_.processadoresLivres == nullptr) return;
    std::atomic<int>& livres = *opcoes_.processadoresLivres;
    int v = livres.load(std::memory_order_relaxed);
    while (v > 0 && !livres.compare_exchange_weak(v, v - 1, std::memory_order_relaxed)) {
    }
    if (v <= 0) return;
    processadorTomado_.livres = &livres;
    IniciaAuxiliar();
}

// Step 1: the n x n part of the record and every working array.
void Simplex::Limpa() {
    for (int j = 1; j <= n_; ++j) {
        std::int32_t* coluna = sol_.MatrizPadroes.coluna(j);
        std::fill(coluna + 1, coluna + n_ + 1, 0);
    }
    InversaBase_.Zera();
    for (int i = 1; i <= n_; ++i) {
        sol_.QuantPadrao[i] = 0;
        VetorDual_[i] = 0;
        ColunaEntrante_[i] = 0;
        ColunaAtualizada_[i] = 0;
        CustoBase_[i] = 0;
        sol_.ObjetoPadrao[i] = 0;
    }
}

// Homogeneous patterns of the longest object type g (the first of equal lengths) and the
// object slacks.
void Simplex::BaseInicial() {
    const Vetor& L = inst_.ComprimentoObjeto;
    const int g = ObjetoMaior_;
    MatrizInteira& M = sol_.MatrizPadroes;
    for (int i = 1; i <= m_; ++i) {
        sol_.ObjetoPadrao[i] = g;
        // Lengths are >= 1 and L >= 0: integer division is the truncated real quotient.
        M(i, i) = std::min(L[g] / inst_.TamanhoItem[i], demanda_[i]);
        if (M(i, i) == 0) M(i, i) = 1;
    }
    for (int j = 1; j <= m_; ++j) M(m_ + g, j) = 1;
    for (int t = 1; t <= Nb_; ++t) {
        sol_.ObjetoPadrao[m_ + t] = -t;
        M(m_ + t, m_ + t) = 1;
    }
}

// Situation 1 when g's stock covers the homogeneous patterns (its slack takes the rest),
// situation 2 otherwise (the artificial column takes the shortfall).
void Simplex::SolucaoBasicaInicial() {
    const int g = ObjetoMaior_;
    MatrizInteira& M = sol_.MatrizPadroes;
    VetorReal& x = sol_.QuantPadrao;
    for (int i = 1; i <= n_; ++i) x[i] = 0;
    for (int i = 1; i <= m_; ++i)
        x[i] = static_cast<double>(demanda_[i]) / static_cast<double>(M(i, i));
    double S = 0;
    for (int i = 1; i <= m_; ++i) S += x[i];
    const double estoqueG = estoque_[g];
    if (estoqueG >= S) {
        x[m_ + g] = estoqueG - S;
        SituacaoInicial_ = 1;
    } else {
        M(m_ + g, m_ + g) = -1;
        x[m_ + g] = S - estoqueG;
        sol_.ObjetoPadrao[m_ + g] = 0;
        SituacaoInicial_ = 2;
    }
    for (int t = 1; t <= Nb_; ++t)
        if (t != g) x[m_ + t] = estoque_[t];
}

void Simplex::InversaInicial() {
    const int g = ObjetoMaior_;
    const MatrizInteira& M = sol_.MatrizPadroes;
    InversaBase_.Zera();
    for (int i = 1; i <= m_; ++i) InversaBase_.Define(i, i, 1.0 / M(i, i));
    for (int i = m_ + 1; i <= n_; ++i) InversaBase_.Define(i, i, 1);
    if (SituacaoInicial_ == 1) {
        for (int j = 1; j <= m_; ++j) InversaBase_.Define(m_ + g, j, -1.0 / M(j, j));
    } else {
        InversaBase_.Define(m_ + g, m_ + g, -1);
        for (int j = 1; j <= m_; ++j) InversaBase_.Define(m_ + g, j, 1.0 / M(j, j));
    }
}

// The loss of each homogeneous pattern (negative for a piece longer than the object).
void Simplex::CustosIniciais(double penalidade) {
    const MatrizInteira& M = sol_.MatrizPadroes;
    for (int i = 1; i <= m_; ++i)
        CustoBase_[i] = static_cast<double>(PerdaPadrao(inst_, M.coluna(i), sol_.ObjetoPadrao[i]));
    for (int t = 1; t <= Nb_; ++t) CustoBase_[m_ + t] = 0;
    if (SituacaoInicial_ == 2) CustoBase_[m_ + ObjetoMaior_] = penalidade;
}

// pi = c_B B^-1 in closed form.
void Simplex::DuaisIniciais(double penalidade) {
    const MatrizInteira& M = sol_.MatrizPadroes;
    for (int i = 1; i <= n_; ++i) VetorDual_[i] = 0;
    if (SituacaoInicial_ == 1) {
        for (int i = 1; i <= m_; ++i) VetorDual_[i] = CustoBase_[i] / M(i, i);
    } else {
        for (int i = 1; i <= m_; ++i) VetorDual_[i] = (CustoBase_[i] + penalidade) / M(i, i);
        VetorDual_[m_ + ObjetoMaior_] = -penalidade;
    }
}

// The object row with the largest dual above 1e-5 (the lowest t among equals), or 0.
int Simplex::PrecificaFolgas() const {
    const double* piObjeto = VetorDual_.base1() + m_;
    int escolhida = 0;
    for (int t = 1; t <= Nb_; ++t) {
        const double pi = piObjeto[t];
        if (pi > kTolerancia && (escolhida == 0 || pi > piObjeto[escolhida])) escolhida = t;
    }
    return escolhida;
}

void Simplex::EntraFolga(int t) {
    std::fill(ColunaEntrante_.base1() + 1, ColunaEntrante_.base1() + n_ + 1, 0.0);
    ColunaEntrante_[m_ + t] = 1;
    naoNulos_.clear();
}

// The pattern's column; `itens`, its items with pieces, spare reading all of the pattern,
// which the helper may have written. They are kept in increasing order, as the updated
// column sums them.
void Simplex::EntraPadrao(const Vetor& padrao, const std::vector<int>& itens, int t) {
    double* c = ColunaEntrante_.base1();
    const std::int32_t* pecas = padrao.base1();
    std::fill(c + 1, c + n_ + 1, 0.0);
    for (const int i : itens) c[i] = pecas[i];
    c[m_ + t] = 1;
    naoNulos_.assign(itens.begin(), itens.end());
    std::sort(naoNulos_.begin(), naoNulos_.end());
}

// The pricing's best pattern so far, of type t and reduced cost d.
void Simplex::PublicaPrevia(int t, double d) {
    previa_.Escreve(
        t, d, static_cast<int>(itensMelhor_.size()),
        [this](int j) { return itensMelhor_[static_cast<std::size_t>(j)]; },
        [this](int j) { return melhorPadrao_[itensMelhor_[static_cast<std::size_t>(j)]]; });
}

// A better pattern the knapsack of the type under way has just found: shown when the type
// would win with it, as the knapsack's result if the search ended now. Its reduced cost only
// falls as the search goes on, so once one is shown so are the later ones, and the last one
// shown is the knapsack's result, which then wins.
void Simplex::Melhorou(double valor, const EspacoMochila& espaco, int numMelhor) {
    CandidatoPrevia& c = candidato_;
    const double G = inst_.ComprimentoObjeto[c.k] - valor - VetorDual_[m_ + c.k];
    if (!(G < c.d || (G == c.d && c.k < c.t))) return;
    previa_.Escreve(
        c.k, G, numMelhor, [&espaco](int j) { return ItemDoMelhor(espaco, j + 1); },
        [&espaco](int j) { return static_cast<int>(PecasDoMelhor(espaco, j + 1)); });
    c.mostrou = true;
}

// A pattern shown since the last look, when there is one (and not while it is rewritten):
// its entering column, and the first step of its updated column.
bool Simplex::LePrevia() {
    const std::uint32_t v = previa_.Versao();
    if ((v & 1) != 0 || v == previaVista_) return false;
    Especulacao& e = especulacao_;
    int t = 0;
    double d = 0;
    if (!previa_.Le(v, t, d, e.lidos)) return false;
    previaVista_ = v;
    // In item order, as the pivot's own updated column sums them.
    std::sort(e.lidos.begin(), e.lidos.end());
    double* c = e.coluna.base1();
    std::fill(c + 1, c + n_ + 1, 0.0);
    e.itens.clear();
    for (const auto& [item, pecas] : e.lidos) {
        e.itens.push_back(item);
        c[item] = pecas;
    }
    c[m_ + t] = 1;
    e.versao = v;
    e.t = t;
    e.d = d;
    InversaBase_.IniciaColuna(e.itens, c, m_ + t, e.y.base1());
    e.etapa = Especulacao::Etapa::Coluna;
    return true;
}

// One short step of the updated column, ratio test, pivot row and new duals for the helper's
// best pattern so far; false when there is nothing left to do. Not once the solve cycles
// (its ratio test is another).
bool Simplex::Especula() {
    if (ciclando_) return false;
    if (LePrevia()) return true;
    Especulacao& e = especulacao_;
    switch (e.etapa) {
        case Especulacao::Etapa::Coluna:
            if (!InversaBase_.PassoColuna()) e.etapa = Especulacao::Etapa::Razao;
            return true;
        case Especulacao::Etapa::Razao:
            e.r = TesteRazao(e.y.base1(), e.theta);
            e.etapa = Especulacao::Etapa::Pronta;
            return true;
        case Especulacao::Etapa::Pronta:
            if (e.r == 0) return false;
            // Nothing but these steps uses the inverse until the pivot (AdiantaColuna only
            // brings columns up to date), so the row stays the one the pivot would make.
            InversaBase_.PreparaPivo(e.r, e.y.base1(), pivo_.base1());
            e.etapa = Especulacao::Etapa::Linha;
            return true;
        case Especulacao::Etapa::Linha:
            std::copy(VetorDual_.base1() + 1, VetorDual_.base1() + n_ + 1, e.duais.base1() + 1);
            InversaBase_.SomaOndeNaoNulo(e.duais.base1(), pivo_.base1(), e.d);
            e.etapa = Especulacao::Etapa::Duais;
            return true;
        default:
            return false;
    }
}

// When the pattern that enters (of type t and reduced cost d, from the helper) is the one
// the steps were for: they are finished, their entering and updated columns become the
// pivot's, and r and theta are their ratio test's; `feito` tells whether the pivot row is
// prepared too (Linha), and the new duals made, for reduced cost d (Duais: the caller takes
// them), or neither (Nenhuma). Whatever the outcome, the steps are over and every pattern
// shown so far has been looked at.
bool Simplex::UsaEspeculacao(int t, double d, double& theta, int& r, Especulacao::Etapa& feito) {
    Especulacao& e = especulacao_;
    const std::uint32_t versao = previa_.Versao();
    const bool mesma =
        e.etapa != Especulacao::Etapa::Nenhuma && !ciclando_ && e.t == t && e.versao == versao;
    previaVista_ = versao;
    if (mesma) {
        if (e.etapa == Especulacao::Etapa::Coluna)
            while (InversaBase_.PassoColuna()) {
            }
        std::swap(ColunaAtualizada_, e.y);
        // The pattern shown is the one that enters: its column, made here, is the pivot's
        // (not read again from what the helper wrote, on the other processor).
        std::swap(ColunaEntrante_, e.coluna);
        std::swap(naoNulos_, e.itens);
        if (e.etapa >= Especulacao::Etapa::Pronta) {
            r = e.r;
            theta = e.theta;
        } else {
            r = TesteRazao(ColunaAtualizada_.base1(), theta);
        }
        if (e.etapa == Especulacao::Etapa::Linha ||
            (e.etapa == Especulacao::Etapa::Duais && e.d != d))
            feito = Especulacao::Etapa::Linha;
        else if (e.etapa == Especulacao::Etapa::Duais)
            feito = Especulacao::Etapa::Duais;
    }
    e.etapa = Especulacao::Etapa::Nenhuma;
    return mesma;
}

// One knapsack per object type with prices l(i) + pi(i) and bounds = demand; the most
// negative reduced cost L(k) - F - pi(m+k), strictly below the starting 10000, wins (the
// lowest k among equals), its pattern left in melhorPadrao_. Every type shares one sort of
// the items. (The entering column is written by the caller: on the helper it would be
// written on one processor to be read on the other.)
void Simplex::PrecificaPadroes(double& d, int& t) {
    const std::int32_t* l = inst_.TamanhoItem.base1();
    const double* pi = VetorDual_.base1();
    double* preco = PrecoItem_.base1();
    int i = 1;
#ifdef TIRVANO_X86
    if (vetor_ >= 1) i = SomaComprimentosAvx2(preco, l, pi, m_);
#endif
    for (; i <= m_; ++i) preco[i] = l[i] + pi[i];
    OrdenaPorRazao(inst_, PrecoItem_, mochila_);
    FixaLimites(demanda_, mochila_);
    // Only a reduced cost of -1e-5 or less is ever used (anything above sends the solve to
    // the second pricing), so types that cannot reach it need no knapsack.
    MelhorTipo(kCustoReduzidoInicial, [](double limite) { return limite > -kTolerancia; }, d, t);
}

// The most negative reduced cost over the object types, the lowest k among equals, as if
// every type were priced in order with `d` starting at `inicial` and replaced only when
// strictly smaller. Types are priced in the order of a lower bound on their reduced cost,
// (L(k) - bound of the knapsack) - pi(m+k), which is never above the true one; a type is
// skipped when that bound shows it cannot win, or cannot be of use (`inutil`). Leaves the
// winner's pattern in melhorPadrao_; t = 0 when no type was taken.
template <typename Inutil>
void Simplex::MelhorTipo(double inicial, Inutil inutil, double& d, int& t) {
    LimitantesMochila(mochila_, inst_.ComprimentoObjeto, tiposPorComprimento_,
                      limitanteTipo_.data());
    // Only the types that can be of use are sorted: `inutil` holds for every bound above
    // some value, so in the full order they would all come after the last useful one.
    // (Raw pointers and a count, so that nothing is loaded again per type.)
    const std::int32_t* L = inst_.ComprimentoObjeto.base1();
    const double* limitante = limitanteTipo_.data();
    const double* piObjeto = VetorDual_.base1() + m_;
    double* inferior = limiteInferior_.data();
    ordemTipos_.resize(static_cast<std::size_t>(Nb_));
    int* uteis = ordemTipos_.data();
    int numUteis = 0;
    // Taken in the order of (bound, k): the first, the lowest, found in the same scan (as
    // std::min_element would: the first useful type, replaced only by a strictly lower
    // bound, so the lowest k among equals); after its knapsack only the types that can still
    // come before the best (d, t) are kept, in a heap. The loop mostly stops after a few
    // types, so a sort, or a heap of all, would be wasted.
    int lugarMenor = 0;
    double menor = 0;
    for (int k = 1; k <= Nb_; ++k) {
        const double inferiorK = L[k] - limitante[k] - piObjeto[k];
        inferior[k] = inferiorK;
        uteis[numUteis] = k;
        const bool util = !inutil(inferiorK);
        const bool primeiroMenor = util & ((numUteis == 0) | (inferiorK < menor));
        menor = primeiroMenor ? inferiorK : menor;
        lugarMenor = primeiroMenor ? numUteis : lugarMenor;
        numUteis += util;
    }
    ordemTipos_.resize(static_cast<std::size_t>(numUteis));
    const auto depois = [inferior](int a, int b) {
        return inferior[b] < inferior[a] || (inferior[b] == inferior[a] && b < a);
    };
    d = inicial;
    t = 0;
    // Whether type j comes after the best (d, t) in that order, so that it cannot win.
    const auto depoisDoMelhor = [&](int j) {
        return inferior[j] > d || (inferior[j] == d && j > t);
    };
    bool primeiro = true;
    while (!ordemTipos_.empty()) {
        int k;
        if (primeiro) {
            // Until a knapsack is solved (a proof may rule the first ones out) the next is
            // the lowest of those left, found by a scan but the first time.
            if (lugarMenor < 0)
                lugarMenor = static_cast<int>(
                    std::min_element(ordemTipos_.begin(), ordemTipos_.end(),
                                     [&depois](int a, int b) { return depois(b, a); }) -
                    ordemTipos_.begin());
            int& menorTipo = ordemTipos_[static_cast<std::size_t>(lugarMenor)];
            k = menorTipo;
            menorTipo = ordemTipos_.back();
            ordemTipos_.pop_back();
            lugarMenor = -1;
        } else {
            std::pop_heap(ordemTipos_.begin(), ordemTipos_.end(), depois);
            k = ordemTipos_.back();
            ordemTipos_.pop_back();
        }
        // In order of (bound, k): once one type is out, every later one is too.
        if (inutil(inferior[k]) || depoisDoMelhor(k)) break;
        // A knapsack that cannot reach the value this type needs to win, or to be of use at
        // all, is not solved: proving that it cannot is cheaper. Leaving out a type that
        // cannot win changes neither the winner nor, when there is none of use, the outcome.
        // (With a work limit every pattern of the plain pricing is counted, so it stays plain.)
        // Until a knapsack is solved the only target is to be of use, and the lowest type
        // mostly is: its proof is not tried while the last such type was of use.
        if (opcoes_.limiteTrabalho == 0 && !(primeiro && primeiroFoiUtil_) &&
            MochilaNaoPassaDe(inst_, k, mochila_, ValorQueNaoServe(k, d, t, inutil)))
            continue;
        candidato_ = {k, d, t, false};
        const double F = MochilaOrdenada(inst_, k, padrao_, mochila_, &itensPadrao_);
        const double G = inst_.ComprimentoObjeto[k] - F - VetorDual_[m_ + k];
        if (primeiro) primeiroFoiUtil_ = !inutil(G);
        if (G < d || (G == d && k < t)) {
            d = G;
            t = k;
            // Traded, not copied: the next knapsack writes all of padrao_ anyway.
            std::swap(melhorPadrao_, padrao_);
            std::swap(itensMelhor_, itensPadrao_);
            // Shown already when the knapsack showed its patterns: the last one is this.
            if (!candidato_.mostrou) PublicaPrevia(k, G);
        }
        if (primeiro) {
            // (d, t) only falls: a type that would stop the loop now would stop it later.
            // Kept in order without a branch (most go, but not in a pattern).
            int* resta = ordemTipos_.data();
            int numResta = 0;
            for (const int j : ordemTipos_) {
                resta[numResta] = j;
                numResta += !depoisDoMelhor(j);
            }
            ordemTipos_.resize(static_cast<std::size_t>(numResta));
            std::make_heap(ordemTipos_.begin(), ordemTipos_.end(), depois);
            primeiro = false;
        }
    }
}

// A knapsack value F at or below which type k neither wins against (d, t) nor is of use:
// its reduced cost G = L(k) - F - pi(m+k) is then above d, or equal to it with k after t, or
// `inutil`. G only grows as F falls, and `inutil` holds for every G above some value, so the
// largest such F found is a threshold for all below it. -infinity when none is found.
template <typename Inutil>
double Simplex::ValorQueNaoServe(int k, double d, int t, Inutil inutil) const {
    const double L = inst_.ComprimentoObjeto[k];
    const double pi = VetorDual_[m_ + k];
    const auto naoServe = [&](double F) {
        const double G = L - F - pi;
        return inutil(G) || G > d || (G == d && k > t);
    };
    // The lower of the two thresholds, d and the one of `inutil` (-1e-5).
    double F = L - pi - std::min(d, -kTolerancia);
    for (int passo = 0; passo < 8 && std::isfinite(F); ++passo) {
        if (naoServe(F)) return F;
        F = std::nextafter(F, -std::numeric_limits<double>::infinity());
    }
    return -std::numeric_limits<double>::infinity();
}

// The check before declaring optimality: the same pricing with the bound of every item of
// non-positive price set to 0, the smallest reduced cost winning (a later type only when
// strictly smaller). Returns true, its pattern in melhorPadrao_, when that cost is below -1e-5.
// When every item with demand already has a positive price the bounds are those of the
// first pricing and so is every result: nothing is solved again.
bool Simplex::SegundaPrecificacao(double& d, int& t) {
    bool mudou = false;
    for (int i = 1; i <= m_; ++i) {
        const bool positivo = PrecoItem_[i] > 0;
        limitePositivos_[i] = positivo ? demanda_[i] : 0;
        if (!positivo && demanda_[i] != 0) mudou = true;
    }
    if (!mudou) return false;
    FixaLimites(limitePositivos_, mochila_);
    double menor = 0;
    int tipo = 0;
    MelhorTipo(std::numeric_limits<double>::infinity(),
               [](double limite) { return limite >= -kTolerancia; }, menor, tipo);
    if (tipo == 0 || !(menor < -kTolerancia)) return false;
    d = menor;
    t = tipo;
    return true;
}

// y = -B^-1 (entering column): minus the sum over the item rows with pieces, then minus
// the object row's column of B^-1. Terms with no pieces add nothing and are skipped.
void Simplex::AtualizaColuna(int t) {
    InversaBase_.ColunaAtualizada(naoNulos_, ColunaEntrante_.base1(), m_ + t,
                                  ColunaAtualizada_.base1());
}

// The first row within 1e-5 of the smallest ratio -x(i)/y(i) over the rows with
// y(i) < -1e-5, among ratios below teto - 1e-5. Returns 0 when no row qualifies.
int Simplex::TesteRazao(const double* y, double teto, double& theta) const {
    return PrimeiraMenorRazao(sol_.QuantPadrao.base1(), y, InversaBase_.LinhasAcordadas(), n_,
                              teto, kTolerancia, vetor_, theta);
}

// The ratios under 20000 first, any ratio when none is.
int Simplex::TesteRazao(const double* y, double& theta) const {
    const int r = TesteRazao(y, kTetoRazao, theta);
    return r != 0 ? r : TesteRazao(y, kSemTeto, theta);
}

// Row i before row b in the lexicographic order of (B^-1[i, 1..n] / -y(i)).
bool Simplex::LexicograficamenteMenor(int i, int b) {
    const double* y = ColunaAtualizada_.base1();
    const double yi = -y[i];
    const double yb = -y[b];
    for (int k = 1; k <= n_; ++k) {
        const double vi = InversaBase_.valor(i, k) / yi;
        const double vb = InversaBase_.valor(b, k) / yb;
        if (vi < vb) return true;
        if (vb < vi) return false;
    }
    return false;
}

// Once the solve cycles: among the rows within 1e-5 of the smallest ratio (no cap), the
// lexicographically smallest row of B^-1 / -y(i), the first on full equality.
int Simplex::TesteRazaoLexicografico(double& theta) {
    const double* x = sol_.QuantPadrao.base1();
    const double* y = ColunaAtualizada_.base1();
    bool algum = false;
    double menor = 0;
    const std::vector<int>& acordadas = InversaBase_.LinhasAcordadas();
    for (const int i : acordadas) {
        if (y[i] < -kTolerancia) {
            const double rho = -x[i] / y[i];
            if (!algum || rho < menor) menor = rho;
            algum = true;
        }
    }
    if (!algum) return 0;
    int r = 0;
    for (const int i : acordadas) {
        if (y[i] < -kTolerancia) {
            const double rho = -x[i] / y[i];
            if (rho <= menor + kTolerancia && (r == 0 || LexicograficamenteMenor(i, r))) r = i;
        }
    }
    theta = -x[r] / y[r];
    return r;
}

// The entering column takes position r. Row r of B^-1 is divided by -y(r) (unless that row
// is prepared already, in pivo_) and pi follows; the other rows of B^-1 are left to the
// caller (InversaBase::AplicaPivo): each row i gains y(i) times row r, in O(n^2). The next
// pricing reads only pi, so it can start here.
void Simplex::AtualizaDuais(int r, double d, bool linhaPronta) {
    if (!linhaPronta) InversaBase_.PreparaPivo(r, ColunaAtualizada_.base1(), pivo_.base1());
    InversaBase_.SomaOndeNaoNulo(VetorDual_.base1(), pivo_.base1(), d);
}

// The rest of the pivot: the entering column's pieces and object in position r, and x.
void Simplex::AtualizaPrimal(int r, double theta, int t) {
    std::int32_t* coluna = sol_.MatrizPadroes.coluna(r);
    const double* c = ColunaEntrante_.base1();
    // Whole numbers: the pieces of the item rows listed, 1 in the object row, 0 elsewhere
    // (those rows kept, in increasing order, for the memory of bases).
    std::fill(coluna + 1, coluna + n_ + 1, 0);
    for (const int i : naoNulos_) coluna[i] = static_cast<std::int32_t>(c[i]);
    coluna[m_ + t] = static_cast<std::int32_t>(c[m_ + t]);
    linhasColuna_.assign(naoNulos_.begin(), naoNulos_.end());
    linhasColuna_.push_back(m_ + t);
    sol_.ObjetoPadrao[r] = t;

    // Only the rows with y(i) != 0 change (none outside the inverse's awake rows), and row r
    // takes theta.
    double* x = sol_.QuantPadrao.base1();
    InversaBase_.SomaOndeNaoNulo(x, ColunaAtualizada_.base1(), theta);
    x[r] = theta;
}

FimSolucao Simplex::Resolve(double penalidade) {
    Limpa();
    BaseInicial();
    SolucaoBasicaInicial();
    InversaInicial();
    CustosIniciais(penalidade);
    DuaisIniciais(penalidade);
    memoria_.Inicia(sol_, n_);
    ciclando_ = false;
    pivos_ = 0;
    pivosSegunda_ = 0;
    especulacao_.etapa = Especulacao::Etapa::Nenhuma;
    previaVista_ = previa_.Versao();

    bool precificada = false;  // this round's pattern pricing ran on the helper
    for (;;) {
        if (precificada) {
            // While the helper prices, this thread works ahead on the pivot of the helper's
            // best pattern so far (Especula), and otherwise the columns of the inverse catch
            // up on their pivots: the next updated column and pivot row read them.
            while (!auxiliar_->Concluida() && (Especula() || InversaBase_.AdiantaColuna())) {
            }
            auxiliar_->Espera();
        }
        VerificaCancelamento(opcoes_.cancelamento);
        if (opcoes_.limiteTrabalho != 0 && mochila_.padroesVisitados > opcoes_.limiteTrabalho)
            throw TrabalhoEsgotado();
        double d = 0;
        int t = 0;
        bool folga = false;
        if (precificada) {
            d = dAuxiliar_;
            t = tAuxiliar_;
        } else {
            t = PrecificaFolgas();
            folga = t != 0;
            if (folga) {
                d = -VetorDual_[m_ + t];
                EntraFolga(t);
            } else {
                PrecificaPadroes(d, t);
            }
        }
        if (!folga && d > -kTolerancia) {
            if (!opcoes_.segundaPrecificacao || !SegundaPrecificacao(d, t)) break;
            ++pivosSegunda_;
        }
        double theta = 0;
        int r = 0;
        Especulacao::Etapa feito = Especulacao::Etapa::Nenhuma;
        if (folga || !UsaEspeculacao(t, d, theta, r, feito)) {
            if (!folga) EntraPadrao(melhorPadrao_, itensMelhor_, t);
            AtualizaColuna(t);
            if (ciclando_)
                r = TesteRazaoLexicografico(theta);
            else
                r = TesteRazao(ColunaAtualizada_.base1(), theta);
        }
        if (r == 0) return FimSolucao::SemLinhaQueSai;

        if (feito == Especulacao::Etapa::Duais)
            std::swap(VetorDual_, especulacao_.duais);
        else
            AtualizaDuais(r, d, feito == Especulacao::Etapa::Linha);
        // With the new duals the next round is decided: no slack enters, so patterns are
        // priced, on the helper while the rest of the pivot is made.
        TomaProcessadorLivre();
        precificada = auxiliar_ && escolhaAuxiliar_.usa() && PrecificaFolgas() == 0;
        if (precificada) auxiliar_->Inicia();
        AtualizaPrimal(r, theta, t);
        if (folga) sol_.ObjetoPadrao[r] = -t;
        InversaBase_.AplicaPivo();
        ++pivos_;
        if (auxiliar_) escolhaAuxiliar_.AposPivo();
        if (!ciclando_) ciclando_ = memoria_.AposPivo(sol_, r, theta, kTolerancia, linhasColuna_);
    }
    return FimSolucao::Otimo;
}

// Whether some item with demand is longer than every object type: no pattern can cut it.
bool ItemNaoCabeEmNenhumObjeto(const Instancia& inst, const Vetor& demanda) {
    const int maior = inst.ComprimentoObjeto[ObjetoMaisLongo(inst)];
    for (int i = 1; i <= inst.m; ++i)
        if (demanda[i] > 0 && inst.TamanhoItem[i] > maior) return true;
    return false;
}

bool ArtificialNaBase(const SolucaoCorte& sol, int posicao) {
    return sol.ObjetoPadrao[posicao] == 0 && sol.QuantPadrao[posicao] > kTolerancia;
}

// Moves the pattern columns of positive quantity to the front, keeping their order.
void Compacta(const Instancia& inst, SolucaoCorte& sol, int n) {
    for (int i = 1; i <= n; ++i) {
        if (sol.ObjetoPadrao[i] > 0 && !(sol.QuantPadrao[i] < kTolerancia)) continue;
        for (int j = i + 1; j <= n; ++j) {
            if (sol.ObjetoPadrao[j] > 0 && sol.QuantPadrao[j] >= kTolerancia) {
                TrocaColunas(inst, i, j, sol);
                break;
            }
        }
    }
}

int ContaPadroes(const SolucaoCorte& sol, int n) {
    int K = 0;
    while (K < n && sol.ObjetoPadrao[K + 1] > 0 && sol.QuantPadrao[K + 1] > kTolerancia) ++K;
    return K;
}

}  // namespace

bool GeracaoColunasDetalhada(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                             const Vetor& estoque, const OpcoesGeracao& opcoes,
                             DiagnosticoGeracao* diagnostico) {
    assert(inst.m >= 1 && inst.Nb >= 1);
    const int n = inst.m + inst.Nb;
    sol.garanteLinhas(n);
    sol.garanteColunas(n);

    if (ItemNaoCabeEmNenhumObjeto(inst, demanda)) return false;

    Simplex simplex(inst, sol, demanda, estoque, opcoes);
    double penalidade = kPenalidade;
    FimSolucao fim = simplex.Resolve(penalidade);
    bool aumentada = false;
    if (fim == FimSolucao::Otimo && ArtificialNaBase(sol, inst.m + simplex.ObjetoMaior())) {
        const double escalada = 100.0 * inst.ComprimentoObjeto[simplex.ObjetoMaior()];
        if (escalada > kPenalidade) {
            penalidade = escalada;
            aumentada = true;
            fim = simplex.Resolve(penalidade);
        }
    }
    if (diagnostico != nullptr) {
        diagnostico->duais = simplex.VetorDual();
        diagnostico->pivos = simplex.pivos();
        diagnostico->pivosSegundaPrecificacao = simplex.pivosSegundaPrecificacao();
        diagnostico->ciclou = simplex.ciclou();
        diagnostico->penalidadeAumentada = aumentada;
        diagnostico->penalidade = penalidade;
    }
    if (fim == FimSolucao::SemLinhaQueSai || ArtificialNaBase(sol, inst.m + simplex.ObjetoMaior()))
        return false;

    Compacta(inst, sol, n);
    sol.NumPadroes = ContaPadroes(sol, n);
    return true;
}

bool GeracaoColunas(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                    const Vetor& estoque, const Cancelamento* cancelamento) {
    OpcoesGeracao opcoes;
    opcoes.cancelamento = cancelamento;
    return GeracaoColunasDetalhada(inst, sol, demanda, estoque, opcoes, nullptr);
}

void TrocaColunas(const Instancia& inst, int a, int b, SolucaoCorte& sol) {
    if (a == b) return;
    const int n = inst.m + inst.Nb;
    std::int32_t* ca = sol.MatrizPadroes.coluna(a);
    std::int32_t* cb = sol.MatrizPadroes.coluna(b);
    assert(n <= sol.MatrizPadroes.linhas());
    std::swap_ranges(ca + 1, ca + n + 1, cb + 1);
    std::swap(sol.ObjetoPadrao[a], sol.ObjetoPadrao[b]);
    std::swap(sol.QuantPadrao[a], sol.QuantPadrao[b]);
}

}  // namespace tirvano
