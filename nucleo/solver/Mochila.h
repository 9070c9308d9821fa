#pragma once
// Bounded integer knapsack that prices one cutting pattern for object type k.

#include <cstdint>
#include <exception>
#include <vector>

#include "modelo/Cancelamento.h"
#include "modelo/Instancia.h"
#include "modelo/Vetor.h"

namespace tirvano {

// One pattern on its own, with a workspace of its own; a caller that prices many object
// types should use the three steps below.
// Maximises sum preco[i] x a[i] subject to sum TamanhoItem[i] x a[i] <= ComprimentoObjeto[k]
// and 0 <= a[i] <= limite[i], by depth-first lexicographic enumeration over the items sorted
// by non-increasing preco / length. Writes the best pattern (item order, entries 1..m) into
// `padrao` and returns its value. `preco`, `limite` and the instance are left unchanged.
// Needs TamanhoItem[i] >= 1, limite[i] >= 0 and ComprimentoObjeto[k] >= 0.
double Mochila(const Instancia& inst, const VetorReal& preco, Vetor& padrao, const Vetor& limite,
               int k);

struct EspacoMochila;

// Told of each strictly better pattern MochilaOrdenada's search finds, as it finds it: a
// caller on another thread that waits for the result can start on it. `numMelhor` entries:
// ItemDoMelhor and PecasDoMelhor read them (q = 1..numMelhor) during the call only. The last
// call of a search is for the pattern it returns. Nothing is told when a price is not finite
// (that search walks every position, for exactness, not for speed).
class ObservadorMochila {
public:
    virtual void Melhorou(double valor, const EspacoMochila& espaco, int numMelhor) = 0;

protected:
    ~ObservadorMochila() = default;
};

// Reusable working storage of the knapsack, so that a caller pricing many object types with
// the same prices sorts once and allocates nothing per call. The three steps below give
// exactly the result of Mochila (with no limit on the patterns enumerated):
//   OrdenaPorRazao(inst, preco, espaco);      // once per set of prices
//   FixaLimites(limite, espaco);              // once per set of bounds
//   MochilaOrdenada(inst, k, padrao, espaco); // once per object type
struct EspacoMochila {
    int m = 0;
    int vetor = 0;  // the processor's widest vector instructions, found when first sized
    // The items the order may hold: all of them (todosItens: 1..m), or only those that
    // RestringeItens kept (itensDaOrdem); those it left out (itensFora; none: no restriction),
    // both in increasing order. The ones left out are also kept in ratio order (foraEmOrdem,
    // below, and their items by position in itemForaDaPosicao, 1..), valid while
    // foraEmOrdemValida: made by the last call, with the ratios razaoAnterior holds.
    std::vector<int> todosItens, itensDaOrdem, itensFora;
    bool ordemRestrita = false;  // the current order holds only itensDaOrdem
    bool foraEmOrdemValida = false;
    // The item at each sorted position 1..numPosicoes (entry 0 unused). Positions
    // 1..posicoesComSeguinte have an item after them in the order of all items, whose ratio
    // the bound of the enumeration reads: the next position's, unless the order is
    // restricted, and then the ratio of the first item after position p - 1 is kept at
    // entry p (2..numPosicoes + 1).
    int numPosicoes = 0;
    int posicoesComSeguinte = 0;
    std::vector<int> itemDaPosicao, itemForaDaPosicao;
    std::vector<double> razaoAntesDaPosicao;
    // Prices and lengths by item, as OrdenaPorRazao was given them, and the pieces of each
    // that the longest object holds (for that longest length).
    std::vector<double> precoItem;
    std::vector<std::int64_t> tamanhoItem;
    std::vector<std::int64_t> pecasNoMaior;
    std::int64_t maiorObjetoDasPecas = -1;
    // Positions with a positive bound, in sorted order (index j = 0, 1, ...), with their
    // length, bound and price side by side; the ratio of the position right after each
    // (the bound of the enumeration reads it); the shortest length among entries j.. of that
    // list (a residual below it fits nothing more); and the next entry after j that is
    // strictly shorter than entry j (entries in between cannot fit where j does not).
    std::vector<int> ativas;
    std::vector<std::int64_t> tamanhoAtiva, limiteAtiva;
    std::vector<double> precoAtiva, razaoAtiva;  // razaoAtiva: precoAtiva / tamanhoAtiva
    std::vector<double> razaoDepoisAtiva;
    std::vector<std::int64_t> menorTamanhoDesde;
    // (The next shorter entry is kept with its length, so that a jump is one load. It is
    // found by FixaLimites or by the first enumeration that needs it, and holds while its
    // `geracao` is geracaoLimites, which each FixaLimites advances.)
    struct MaisCurto {
        std::int64_t tamanho;
        int ativa;
        std::uint32_t geracao;
    };
    std::vector<MaisCurto> proximoMaisCurto, pilhaMaisCurto;
    std::uint32_t geracaoLimites = 0;
    // How the links of a round are found: the links found on demand in the last such round
    // and its active entries; the rounds since then that found them all at once.
    bool maisCurtosSobDemanda = false;  // this round's links are found as needed
    int maisCurtosAchados = 0;
    int ativasDaRodada = 0;
    int rodadasDeUmaVez = 0;
    static constexpr int kRodadasDeUmaVez = 15;
    // The enumeration keeps only the nonzero counts of the current pattern, as a stack of
    // (index into `ativas`, count, value and length of the prefix ending there).
    std::vector<int> pilhaAtiva;
    std::vector<std::int64_t> pilhaQuant, pilhaComprimento;
    std::vector<double> pilhaValor;
    std::vector<int> melhorAtiva;
    std::vector<std::int64_t> melhorQuant;
    // The plain enumeration's pattern, and its data by position.
    std::vector<std::int64_t> atual;
    std::vector<double> razao, preco;
    std::vector<std::int64_t> tamanho, limite;
    // Sort buffers (ratio and item side by side) and a scratch stack.
    struct Chave {
        double razao;
        int item;
    };
    std::vector<Chave> chaves, chavesAuxiliar;
    std::vector<std::uint64_t> palavrasOrdem;  // the digit sort's two lists
    // The items left out by the order, sorted by their ratios as of that sort, then an end
    // mark that comes after every item.
    std::vector<Chave> foraEmOrdem;
    // Each item's ratio as of the last sort, that of the order (razaoAnterior, by item), and
    // the new ones while a call of OrdenaPorRazao compares them (razaoItem, scratch), and
    // whether that sort's order (itemDaPosicao) can be repaired instead of redone.
    std::vector<double> razaoItem, razaoAnterior;
    bool ordemValida = false;
    std::vector<int> auxiliar;
    // For the bound of the linear relaxation: the leading active entries of positive price,
    // their cumulative length u' x l and value u' x p, with u' = min(u, longest object / l)
    // (no pattern holds more); the largest |p / l| of all active entries; whether the bound
    // is usable (every ratio finite and positive ones normal).
    std::int64_t maiorObjeto = 0;
    bool precoNaoFinito = false;  // some price is infinite or NaN
    int numPositivas = 0;
    std::vector<std::int64_t> limiteNoMaior;  // u' of each active entry
    std::vector<std::int64_t> comprimentoAcumulado;
    std::vector<double> valorAcumulado;
    double maiorRazaoAbsoluta = 0;
    bool limitanteUtil = false;
    // Polled every few thousand patterns of the enumeration, which can run long on
    // extreme data.
    const Cancelamento* cancelamento = nullptr;
    // Told of the better patterns as MochilaOrdenada finds them (none: not told).
    ObservadorMochila* observador = nullptr;
    // For callers that trade optimality for a bounded time: when nonzero, the enumeration
    // stops after this many patterns and returns the best one met so far (then the result
    // is no longer proven optimal). Zero: no limit, the exact search.
    std::uint64_t limitePadroes = 0;
    // Patterns enumerated by every call so far: a measure of the work done that does not
    // depend on the clock. Only ever increased here; the caller may reset it.
    std::uint64_t padroesVisitados = 0;
    // When nonzero, a poll that finds more patterns than this enumerated in all (this call's
    // included) throws TrabalhoEsgotado: a bound on the work of a whole solve, for callers
    // that would rather do without the result than wait for it.
    std::uint64_t limiteTrabalho = 0;
};

class TrabalhoEsgotado : public std::exception {
public:
    const char* what() const noexcept override { return "limite de trabalho atingido"; }
};

void OrdenaPorRazao(const Instancia& inst, const VetorReal& preco, EspacoMochila& espaco);
void FixaLimites(const Vetor& limite, EspacoMochila& espaco);

// Declares that, until it is called again, every bound given to FixaLimites is 0 wherever
// limiteMaximo is 0 (a solve whose demand stays calls it once with that demand). The order
// then keeps only the other items, and each call of OrdenaPorRazao and FixaLimites walks only
// those: the ones left out count only as the next ratio after a position, for the bound of
// the enumeration. Results are unchanged.
void RestringeItens(const Instancia& inst, const Vetor& limiteMaximo, EspacoMochila& espaco);

// The item and pieces of entry q of the pattern an ObservadorMochila is told of.
int ItemDoMelhor(const EspacoMochila& espaco, int q);
std::int64_t PecasDoMelhor(const EspacoMochila& espaco, int q);

// When `itens` is given, it receives the items with pieces in the pattern, in no set order.
double MochilaOrdenada(const Instancia& inst, int k, Vetor& padrao, EspacoMochila& espaco,
                       std::vector<int>* itens = nullptr);

// Whether MochilaOrdenada(inst, k, ...) surely returns `alvo` or less, shown by a search
// that only proves it: cheaper than the knapsack when the answer is yes, and stopped as soon
// as it meets a pattern worth more. False means "not shown", not "more". Counts the patterns
// it visits like MochilaOrdenada.
bool MochilaNaoPassaDe(const Instancia& inst, int k, EspacoMochila& espaco, double alvo);

// A number that MochilaOrdenada(inst, k, ...) never exceeds for an object of length L:
// the linear relaxation (items in ratio order, the last one fractional), tightened on that
// last item (taken whole or not at all), plus a margin that covers every rounding of the
// enumeration's sums. +infinity when no such bound is known.
// Lets a caller that only wants the best of several object types skip the hopeless ones.
double LimitanteMochila(const EspacoMochila& espaco, std::int64_t L);

// LimitanteMochila(espaco, comprimentos[k]) into limitante[k] for every k of
// `tiposCrescentes` (object types in non-decreasing order of length), in one sweep.
void LimitantesMochila(const EspacoMochila& espaco, const Vetor& comprimentos,
                       const std::vector<int>& tiposCrescentes, double* limitante);

}  // namespace tirvano
