#include "solver/Mochila.h"

// Bounded knapsack for one object type of length L:
//
//   max  sum_i p(i) a(i)   s.t.  sum_i l(i) a(i) <= L,  0 <= a(i) <= u(i) integer,
//
// solved by the depth-first lexicographic enumeration of Gilmore and Gomory. Items are
// ordered by non-increasing ratio p/l (ties keep the input order). The first pattern is the
// greedy fill; then, repeatedly, the last nonzero count a(r) is lowered by one and the
// positions after r are refilled greedily, unless the bound
//
//   sum_{i<r} a(i) p(i) + (a(r) - 1) p(r) + p(r+1)/l(r+1) x residual
//
// (the ratio of the next position only) does not beat the best value, in which case a(r)
// is zeroed and the previous nonzero count is tried. A pattern replaces the best one only
// when its value is strictly larger. With positive prices the bound is the linear
// relaxation and the result is optimal; with non-positive prices it may fall short.
//
// Cost: the enumeration is exponential in m in the worst case; a caller may cap the number
// of patterns it visits (EspacoMochila::limitePadroes) and take the best one met. The
// result is the first pattern of strictly largest value in enumeration order, so any work
// that cannot change it may be left out, and here it is:
// - the pattern is held as a stack of its nonzero counts, each with the value and length of
//   the prefix ending there; prefix values are summed position by position in sorted order,
//   so they equal bit for bit the sums over all positions (a zero count adds nothing; only a
//   price that is infinite or NaN breaks this, and then the plain enumeration runs);
// - a refill visits only items with a positive bound that fit the residual, jumping over
//   runs of longer items, and stops when nothing more fits;
// - besides the bound above, which is kept exactly (it decides which patterns are met), a
//   subtree is also skipped when the relaxation with the real bounds u(i), plus a margin for
//   rounding, shows that nothing in it beats the best value: the enumeration would only
//   have walked through it. With small bounds this removes most of the nodes.

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

#include "modelo/GeometriaPadrao.h"
#include "solver/InstrucoesVetoriais.h"

namespace tirvano {

namespace {

void GaranteTamanho(EspacoMochila& e, int m) {
    const auto t = static_cast<std::size_t>(m) + 2;
    if (e.itemDaPosicao.size() >= t) return;
    e.vetor = VetorDoProcessador();
    e.itemDaPosicao.resize(t);
    e.itemForaDaPosicao.resize(t);
    e.razaoAntesDaPosicao.resize(t);
    e.todosItens.resize(t);
    std::iota(e.todosItens.begin(), e.todosItens.end(), 1);
    e.razao.resize(t);
    e.preco.resize(t);
    e.tamanho.resize(t);
    e.limite.resize(t);
    e.ativas.resize(t);
    e.tamanhoAtiva.resize(t + 3);  // read four at a time up to the end mark
    e.limiteAtiva.resize(t);
    e.precoAtiva.resize(t);
    e.razaoAtiva.resize(t);
    e.menorTamanhoDesde.resize(t);
    e.proximoMaisCurto.resize(t, {0, 0, 0});
    e.pilhaMaisCurto.resize(t);
    e.pilhaAtiva.resize(t);
    e.pilhaQuant.resize(t);
    e.pilhaComprimento.resize(t);
    e.pilhaValor.resize(t);
    e.melhorAtiva.resize(t);
    e.melhorQuant.resize(t);
    e.atual.resize(t);
    e.auxiliar.resize(t);
    e.chaves.resize(t);
    e.chavesAuxiliar.resize(t);
    e.palavrasOrdem.resize(2 * t);
    e.comprimentoAcumulado.resize(t);
    e.valorAcumulado.resize(t);
    e.razaoItem.resize(t);
    e.razaoAnterior.resize(t);
    e.precoItem.resize(t);
    e.tamanhoItem.resize(t);
    e.pecasNoMaior.resize(t);
    e.limiteNoMaior.resize(t);
    e.razaoDepoisAtiva.resize(t);
}

// a before b in the order of the stable sort of entries given in item order: larger ratio
// first, the lower item among equal ratios (no NaN here).
bool Antes(const EspacoMochila::Chave& a, const EspacoMochila::Chave& b) {
    // Without a branch: where it is used the outcomes are close to random.
    return (a.razao > b.razao) | (!(b.razao > a.razao) & (a.item < b.item));
}

// Sorts the n <= kGrupoOrdenado entries of g into saida by counting, for every entry, the
// entries that come before it: the comparisons are independent of each other, unlike those
// of a merge, and the order is strict, so the places are distinct.
constexpr int kGrupoOrdenado = 8;

void OrdenaGrupo(const EspacoMochila::Chave* g, int n, EspacoMochila::Chave* saida) {
    int posicao[kGrupoOrdenado] = {};
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            const bool depois = Antes(g[b], g[a]);
            posicao[a] += depois;
            posicao[b] += !depois;
        }
    for (int a = 0; a < n; ++a) saida[posicao[a]] = g[a];
}

// The stable merge of two sorted runs whose lengths differ by at most 1, done from both ends
// at once: the front takes the first entries of the merge, the back as many of the last, as
// two independent chains, each as long as the shorter run, so that neither can run past its
// run; an odd total leaves one entry in the middle, the one neither took.
struct Mescla {
    const EspacoMochila::Chave *a, *b, *ua, *ub;
    EspacoMochila::Chave *frente, *fundo;
    int passos;

    Mescla(const EspacoMochila::Chave* esquerda, int n, const EspacoMochila::Chave* direita,
           int nd, EspacoMochila::Chave* saida)
        : a(esquerda), b(direita), ua(esquerda + n - 1), ub(direita + nd - 1), frente(saida),
          fundo(saida + n + nd - 1), passos(std::min(n, nd)) {}

    void Passo() {
        // Front: the right entry first only when its ratio is strictly larger.
        const bool direitaAntes = b->razao > a->razao;
        *frente++ = *(direitaAntes ? b : a);
        b += direitaAntes;
        a += !direitaAntes;
        // Back: the left entry last only when its ratio is strictly smaller.
        const bool esquerdaDepois = ua->razao < ub->razao;
        *fundo-- = *(esquerdaDepois ? ua : ub);
        ua -= esquerdaDepois;
        ub -= !esquerdaDepois;
    }

    void Termina() {
        if (frente == fundo) *frente = a <= ua ? *a : *b;
    }
};

// Sort by non-increasing ratio of entries given in item order, ties keeping that order: the
// order of an insertion sort that moves an entry past its predecessors only while their
// ratio is strictly smaller. The entries are cut into 2^L stretches of nearly equal length
// (at most 8), each sorted by counting, then merged pairwise level by level between two
// buffers, so that m = 300 costs m log m instead of m^2 per call. The merges pick their
// source without a branch (the ratios are close to random, so a branch would mostly be
// mispredicted), and two merges of a level run side by side, four chains in all.
// Returns the buffer that holds the result.
EspacoMochila::Chave* OrdenaPorMescla(EspacoMochila::Chave* v, EspacoMochila::Chave* aux, int m) {
    int trechos = 1;
    while (m > kGrupoOrdenado * trechos) trechos *= 2;
    // Stretch j of `numero` is [limite(j), limite(j + 1)): lengths differ by at most 1.
    const auto limite = [m](int j, int numero) {
        return static_cast<int>(static_cast<long long>(j) * m / numero);
    };
    for (int j = 0; j < trechos; ++j)
        OrdenaGrupo(v + limite(j, trechos), limite(j + 1, trechos) - limite(j, trechos),
                    aux + limite(j, trechos));
    std::swap(v, aux);
    for (int numero = trechos; numero > 1; numero /= 2) {
        const auto mescla = [&](int par) {
            const int inicio = limite(2 * par, numero);
            const int meio = limite(2 * par + 1, numero);
            const int fim = limite(2 * par + 2, numero);
            return Mescla(v + inicio, meio - inicio, v + meio, fim - meio, aux + inicio);
        };
        int par = 0;
        for (; par + 1 < numero / 2; par += 2) {
            Mescla primeira = mescla(par);
            Mescla segunda = mescla(par + 1);
            const int comum = std::min(primeira.passos, segunda.passos);
            for (int passo = 0; passo < comum; ++passo) {
                primeira.Passo();
                segunda.Passo();
            }
            for (int passo = comum; passo < primeira.passos; ++passo) primeira.Passo();
            for (int passo = comum; passo < segunda.passos; ++passo) segunda.Passo();
            primeira.Termina();
            segunda.Termina();
        }
        if (par < numero / 2) {
            Mescla ultima = mescla(par);
            for (int passo = 0; passo < ultima.passos; ++passo) ultima.Passo();
            ultima.Termina();
        }
        std::swap(v, aux);
    }
    return v;
}

// The ratio as a key whose unsigned order is the order of the sort: larger ratios first,
// -0 and 0 alike.
std::uint64_t ChaveDecrescente(double razao) {
    const auto b = std::bit_cast<std::uint64_t>(razao == 0 ? 0.0 : razao);
    const std::uint64_t negativo = 0 - (b >> 63);
    return ~(b ^ (negativo | (std::uint64_t{1} << 63)));
}

// Each of three lists of 256 counts into the sum of the counts before each one (the first
// place of each bucket), the lists side by side as three independent chains; four counts at a
// time where SSE2 is there (every x86-64): their sums within the vector in two shifted adds,
// plus the total so far.
void PrimeirosLugares(int* a, int* b, int* c) {
#ifdef TIRVANO_X86
    __m128i totalA = _mm_setzero_si128(), totalB = totalA, totalC = totalA;
    const auto quatro = [](int* p, __m128i& total) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i s = _mm_add_epi32(x, _mm_slli_si128(x, 4));
        s = _mm_add_epi32(_mm_add_epi32(s, _mm_slli_si128(s, 8)), total);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_sub_epi32(s, x));
        total = _mm_shuffle_epi32(s, 0xFF);
    };
    for (int bk = 0; bk < 256; bk += 4) {
        quatro(a + bk, totalA);
        quatro(b + bk, totalB);
        quatro(c + bk, totalC);
    }
#else
    int somaA = 0, somaB = 0, somaC = 0;
    for (int bk = 0; bk < 256; ++bk) {
        const int x = a[bk], y = b[bk], z = c[bk];
        a[bk] = somaA;
        b[bk] = somaB;
        c[bk] = somaC;
        somaA += x;
        somaB += y;
        somaC += z;
    }
#endif
}

// The same order by the keys' digits (a stable sort by counting per digit, least significant
// first), for the longer lists: three linear passes instead of a merge per level. Only the 24
// bits of the key from its highest bit that differs between entries are sorted by, each with
// the entry's place in v below them (8 bytes a move instead of the entry's 16); entries that
// agree in those bits are mostly few, and an insertion sort on the whole key then puts them in
// place (at worst n^2 / 2 moves, when all agree). `a` and `b` take n words each. The result
// goes to aux.
EspacoMochila::Chave* OrdenaPorDigitos(const EspacoMochila::Chave* v, EspacoMochila::Chave* aux,
                                       int n, std::uint64_t* a, std::uint64_t* b) {
    constexpr int kBits = 8;
    constexpr int kBaldes = 1 << kBits;
    constexpr int kDigitos = 3;
    constexpr int kTopo = kBits * kDigitos;
    constexpr std::uint64_t kLugar = 0xffffffff;
    std::uint64_t difere = 0;
    const std::uint64_t primeira = ChaveDecrescente(v[0].razao);
    for (int q = 0; q < n; ++q) {
        const std::uint64_t k = ChaveDecrescente(v[q].razao);
        b[q] = k;
        difere |= k ^ primeira;
    }
    const int desde = std::max(0, static_cast<int>(std::bit_width(difere)) - kTopo);
    int contagem[kDigitos][kBaldes] = {};
    for (int q = 0; q < n; ++q) {
        const std::uint64_t topo = (b[q] >> desde) & ((std::uint64_t{1} << kTopo) - 1);
        a[q] = topo << 32 | static_cast<std::uint64_t>(q);
        for (int d = 0; d < kDigitos; ++d) ++contagem[d][(topo >> (kBits * d)) & (kBaldes - 1)];
    }
    bool iguais[kDigitos];  // every entry has the same digit d: that pass changes nothing
    for (int d = 0; d < kDigitos; ++d)
        iguais[d] = contagem[d][(a[0] >> (32 + kBits * d)) & (kBaldes - 1)] == n;
    static_assert(kDigitos == 3 && kBaldes == 256);
    PrimeirosLugares(contagem[0], contagem[1], contagem[2]);
    for (int d = 0; d < kDigitos; ++d) {
        if (iguais[d]) continue;
        const int deslocamento = 32 + kBits * d;
        int* inicio = contagem[d];
        for (int q = 0; q < n; ++q) b[inicio[(a[q] >> deslocamento) & (kBaldes - 1)]++] = a[q];
        std::swap(a, b);
    }
    if (desde > 0) {
        // Only entries of equal leading bits can be out of order; those keep v's order.
        const auto chave = [v](std::uint64_t x) { return ChaveDecrescente(v[x & kLugar].razao); };
        for (int j = 1; j < n; ++j) {
            const std::uint64_t x = a[j];
            int i = j - 1;
            while (i >= 0 && (a[i] >> 32) == (x >> 32) && chave(a[i]) > chave(x)) {
                a[i + 1] = a[i];
                --i;
            }
            a[i + 1] = x;
        }
    }
    for (int q = 0; q < n; ++q) aux[q] = v[a[q] & kLugar];
    return aux;
}

// Sort by non-increasing ratio of entries given in item order, ties keeping that order, in
// whichever way is cheaper for the length. Returns the buffer that holds the result.
constexpr int kMinimoPorDigitos = 128;

EspacoMochila::Chave* OrdenaEstavel(EspacoMochila& e, EspacoMochila::Chave* v,
                                    EspacoMochila::Chave* aux, int n) {
    if (n < kMinimoPorDigitos) return OrdenaPorMescla(v, aux, n);
    std::uint64_t* palavras = e.palavrasOrdem.data();
    return OrdenaPorDigitos(v, aux, n, palavras, palavras + n);
}

// The insertion sort as the enumeration defines it: each entry moves up past the entries
// whose ratio is strictly smaller (ties keep the input order). Used only when a ratio is
// NaN, where no other sort is guaranteed to give the same order.
void InsercaoDoEnunciado(EspacoMochila::Chave* v, int m) {
    for (int j = 1; j < m; ++j) {
        const EspacoMochila::Chave x = v[j];
        int i = j - 1;
        while (i >= 0 && v[i].razao < x.razao) {
            v[i + 1] = v[i];
            --i;
        }
        v[i + 1] = x;
    }
}

}  // namespace

namespace {

// A merge of two sorted runs, one entry a step, forward from the given entries or backward
// from them, writing the items to `saida` in the same direction. With the marks the runs
// have at both ends it needs no bounds checks.
struct MesclaAdiante {
    const EspacoMochila::Chave *a, *b;
    int* saida;
    void Passo() {
        const bool primeira = Antes(*a, *b);
        *saida++ = primeira ? a->item : b->item;
        a += primeira;
        b += !primeira;
    }
};

struct MesclaAtras {
    const EspacoMochila::Chave *a, *b;
    int* saida;
    void Passo() {
        // The entry of `a` goes last only when the one of `b` comes before it.
        const bool primeira = Antes(*b, *a);
        *saida-- = primeira ? a->item : b->item;
        a -= primeira;
        b -= !primeira;
    }
};

// The items of the stable merge of runs a (na entries) and b (nb) into saida[0..na+nb), both
// runs with marks before their first entry and after their last: four independent chains,
// each a quarter of the merge long, since a step waits on the one before it. The order is
// strict, so the merge is unique: its first h = (na + nb) / 2 entries are the h first of
// the union, found by bisection on how many of them come from a; each half is then merged
// from both of its ends.
void MesclaEmQuatro(const EspacoMochila::Chave* a, int na, const EspacoMochila::Chave* b, int nb,
                    int* saida) {
    const int n = na + nb;
    const int h = n / 2;
    // Entry k of a is among the first h exactly when it comes before entry h - k - 1 of b.
    int baixo = std::max(0, h - nb), alto = std::min(h, na);
    while (baixo < alto) {
        const int k = (baixo + alto) / 2;
        if (Antes(a[k], b[h - k - 1]))
            baixo = k + 1;
        else
            alto = k;
    }
    const int deA = baixo, deB = h - baixo;
    MesclaAdiante primeiro{a, b, saida};
    MesclaAtras segundo{a + deA - 1, b + deB - 1, saida + h - 1};
    MesclaAdiante terceiro{a + deA, b + deB, saida + h};
    MesclaAtras quarto{a + na - 1, b + nb - 1, saida + n - 1};
    const int n1 = h / 2, n2 = h - n1, n3 = (n - h) / 2, n4 = n - h - n3;
    for (int passo = 0; passo < n1; ++passo) {
        primeiro.Passo();
        segundo.Passo();
        terceiro.Passo();
        quarto.Passo();
    }
    for (int passo = n1; passo < n2; ++passo) segundo.Passo();
    for (int passo = n1; passo < n3; ++passo) terceiro.Passo();
    for (int passo = n1; passo < n4; ++passo) quarto.Passo();
}

// The order of the last call over the n items of `itens` (in increasing order), in
// ordem[1..n], repaired for the new ratios: the items whose ratio changed are taken out,
// sorted, and merged back with the others in their old order, in O(n + k log k) for k
// changed items. The order is a strict total one, so this gives exactly the stable sort's
// result. False when nearly every item changed: a full sort is then as cheap. `nenhuma`:
// no ratio changed (the order is then left as it was).
bool ReparaOrdem(EspacoMochila& e, const int* itens, int n, int* ordem, bool& nenhuma) {
    const int m = e.m;
    // Both lists start at entry 1 of their buffer: entry 0 takes a mark for the merge.
    EspacoMochila::Chave* mudadas = e.chaves.data() + 1;
    int numMudadas = 0;
    const double* nova = e.razaoItem.data();
    const double* anterior = e.razaoAnterior.data();
    // Collected without a branch: about half of the items change, at random.
    for (int q = 0; q < n; ++q) {
        const int i = itens[q];
        mudadas[numMudadas] = {nova[i], i};
        numMudadas += nova[i] != anterior[i];
    }
    nenhuma = numMudadas == 0;
    if (numMudadas > n - n / 8) return false;
    if (numMudadas == 0) return true;
    // Collected in item order, so the stable sort breaks ties by the lower item.
    mudadas = OrdenaEstavel(e, mudadas, e.chavesAuxiliar.data() + 1, numMudadas);
    // The unchanged entries in their old order, then merged with the changed ones.
    EspacoMochila::Chave* fixas = mudadas == e.chaves.data() + 1 ? e.chavesAuxiliar.data() + 1
                                                                  : e.chaves.data() + 1;
    int numFixas = 0;
    for (int pos = 1; pos <= n; ++pos) {
        const int item = ordem[pos];
        fixas[numFixas] = {nova[item], item};
        numFixas += nova[item] == anterior[item];
    }
    // Marks that come after every entry at the ends and before every entry at the starts,
    // so that the merge needs no bounds checks.
    constexpr double kInfinito = std::numeric_limits<double>::infinity();
    fixas[numFixas] = {-kInfinito, m + 1};
    mudadas[numMudadas] = {-kInfinito, m + 1};
    fixas[-1] = {kInfinito, 0};
    mudadas[-1] = {kInfinito, 0};
    MesclaEmQuatro(fixas, numFixas, mudadas, numMudadas, ordem + 1);
    return true;
}

// ordem[1..n]: the n items of `itens` (in increasing order) by ratio, repaired from the last
// call's order when `reparavel`, else sorted afresh; with a NaN ratio always by the insertion
// sort that defines the order. True when it was repaired and no ratio had changed.
bool OrdenaItens(EspacoMochila& e, const int* itens, int n, int* ordem, bool reparavel,
                 bool temNaN) {
    bool nenhuma = false;
    if (!temNaN && reparavel && ReparaOrdem(e, itens, n, ordem, nenhuma)) return nenhuma;
    const double* razao = e.razaoItem.data();
    EspacoMochila::Chave* chaves = e.chaves.data();
    for (int q = 0; q < n; ++q) chaves[q] = {razao[itens[q]], itens[q]};
    if (temNaN)
        InsercaoDoEnunciado(chaves, n);
    else
        chaves = OrdenaEstavel(e, chaves, e.chavesAuxiliar.data(), n);
    for (int q = 0; q < n; ++q) ordem[q + 1] = chaves[q].item;
    return false;
}

// With a restricted order, the ratio of the first item after each position in the order of
// all items: the next position's, unless an item left out comes between them. The items
// left out are kept sorted apart, their order repaired from the last call's like the
// other one (their duals move too, a part of them each round; mostly none in a residual
// problem, and then their list stays as it was too), and walked beside the order.
void SeguintesNaOrdem(EspacoMochila& e) {
    const int n = e.numPosicoes;
    const double* nova = e.razaoItem.data();
    const int numFora = static_cast<int>(e.itensFora.size());
    const int* itensFora = e.itensFora.data();
    int* ordemFora = e.itemForaDaPosicao.data();  // positions 1..numFora
    const bool iguais = OrdenaItens(e, itensFora, numFora, ordemFora, e.foraEmOrdemValida, false);
    e.foraEmOrdemValida = true;
    std::vector<EspacoMochila::Chave>& fora = e.foraEmOrdem;
    if (!iguais || fora.size() != static_cast<std::size_t>(numFora) + 1) {
        fora.resize(static_cast<std::size_t>(numFora) + 1);
        for (int q = 0; q < numFora; ++q)
            fora[static_cast<std::size_t>(q)] = {nova[ordemFora[q + 1]], ordemFora[q + 1]};
        // After every item, so that the walk below needs no bounds check.
        fora[static_cast<std::size_t>(numFora)] = {-std::numeric_limits<double>::infinity(),
                                                   e.m + 1};
    }
    const int* item = e.itemDaPosicao.data();
    double* antes = e.razaoAntesDaPosicao.data();
    const EspacoMochila::Chave fim = fora[static_cast<std::size_t>(numFora)];
    const EspacoMochila::Chave* z = fora.data();
    for (int pos = 1; pos <= n; ++pos) {
        const EspacoMochila::Chave atual{nova[item[pos]], item[pos]};
        // z: the first item left out after position pos - 1.
        antes[pos] = Antes(*z, atual) ? z->razao : atual.razao;
        while (Antes(*z, atual)) ++z;
    }
    antes[n + 1] = z->razao;
    e.posicoesComSeguinte = n - 1 + (z->item != fim.item);
}

#ifdef TIRVANO_X86
// The ratios and copies of OrdenaPorRazao four items at a time, from item 1 on, each with the
// scalar loop's operations (the length made a double, then the quotient); the flags only
// gain. Returns the first item left undone.
__attribute__((target("avx2"))) int RazoesAvx2(const double* preco, const std::int32_t* tamanho,
                                               int m, double* razao, double* precoCopia,
                                               std::int64_t* tamanhoCopia, bool& temNaN,
                                               bool& naoFinito, bool& outrosTamanhos) {
    const __m256d semSinal = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffff));
    const __m256d infinito = _mm256_set1_pd(std::numeric_limits<double>::infinity());
    __m256d nan = _mm256_setzero_pd(), infinitos = _mm256_setzero_pd();
    __m256i outros = _mm256_setzero_si256();
    __m128i menor = _mm_set1_epi32(std::numeric_limits<std::int32_t>::max());
    int i = 1;
    for (; i + 3 <= m; i += 4) {
        const __m256d p = _mm256_loadu_pd(preco + i);
        const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tamanho + i));
        const __m256d r = _mm256_div_pd(p, _mm256_cvtepi32_pd(l));
        _mm256_storeu_pd(razao + i, r);
        _mm256_storeu_pd(precoCopia + i, p);
        const __m256i l64 = _mm256_cvtepi32_epi64(l);
        __m256i* copia = reinterpret_cast<__m256i*>(tamanhoCopia + i);
        outros = _mm256_or_si256(outros, _mm256_xor_si256(_mm256_loadu_si256(copia), l64));
        _mm256_storeu_si256(copia, l64);
        nan = _mm256_or_pd(nan, _mm256_cmp_pd(r, r, _CMP_UNORD_Q));
        // Not below infinity in magnitude: infinite or NaN.
        infinitos = _mm256_or_pd(
            infinitos, _mm256_cmp_pd(_mm256_and_pd(p, semSinal), infinito, _CMP_NLT_UQ));
        menor = _mm_min_epi32(menor, l);
    }
    alignas(16) std::int32_t menores[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(menores), menor);
    assert(std::min(std::min(menores[0], menores[1]), std::min(menores[2], menores[3])) >= 1);
    (void)menores;
    temNaN |= _mm256_movemask_pd(nan) != 0;
    naoFinito |= _mm256_movemask_pd(infinitos) != 0;
    outrosTamanhos |= _mm256_testz_si256(outros, outros) == 0;
    return i;
}
#endif

}  // namespace

void OrdenaPorRazao(const Instancia& inst, const VetorReal& preco, EspacoMochila& e) {
    const int m = inst.m;
    GaranteTamanho(e, m);
    const std::int32_t* comprimentoObjeto = inst.ComprimentoObjeto.base1();
    std::int32_t maiorObjeto = 0;
    for (int k = 1; k <= inst.Nb; ++k) maiorObjeto = std::max(maiorObjeto, comprimentoObjeto[k]);
    e.maiorObjeto = maiorObjeto;
    bool temNaN = false;
    bool naoFinito = false;
    double* razaoItem = e.razaoItem.data();
    double* precoCopia = e.precoItem.data();
    std::int64_t* tamanhoCopia = e.tamanhoItem.data();
    const double* precoItem = preco.base1();
    const int* tamanhoItem = inst.TamanhoItem.base1();
    bool outrosTamanhos = false;
    int i = 1;
#ifdef TIRVANO_X86
    if (e.vetor >= 1)
        i = RazoesAvx2(precoItem, tamanhoItem, m, razaoItem, precoCopia, tamanhoCopia, temNaN,
                       naoFinito, outrosTamanhos);
#endif
    for (; i <= m; ++i) {
        assert(tamanhoItem[i] >= 1);
        const double razao = precoItem[i] / tamanhoItem[i];
        razaoItem[i] = razao;
        precoCopia[i] = precoItem[i];
        outrosTamanhos |= tamanhoCopia[i] != tamanhoItem[i];
        tamanhoCopia[i] = tamanhoItem[i];
        temNaN |= std::isnan(razao);
        naoFinito |= !std::isfinite(precoItem[i]);
    }
    e.precoNaoFinito = naoFinito;
    // The most pieces of each item the longest object holds, for the bound: they depend on
    // the lengths only, which mostly stay from call to call.
    if (outrosTamanhos || e.maiorObjetoDasPecas != maiorObjeto) {
        std::int64_t* pecas = e.pecasNoMaior.data();
        for (int i = 1; i <= m; ++i) pecas[i] = maiorObjeto / tamanhoCopia[i];
        e.maiorObjetoDasPecas = maiorObjeto;
    }
    // Only the items RestringeItens kept, but every item when the plain enumeration may
    // run (it walks them all) or a ratio is NaN (only the insertion sort orders those).
    const std::size_t restritos = e.itensDaOrdem.size() + e.itensFora.size();
    const bool restrita = !e.itensFora.empty() && restritos == static_cast<std::size_t>(m) &&
                          !temNaN && !naoFinito;
    if (restrita != e.ordemRestrita || e.m != m) e.ordemValida = false;
    e.ordemRestrita = restrita;
    e.m = m;
    const int* itens = restrita ? e.itensDaOrdem.data() : e.todosItens.data();
    const int n = restrita ? static_cast<int>(e.itensDaOrdem.size()) : m;
    e.numPosicoes = n;
    // Between pricing rounds only the prices of a few items change: the old order is
    // repaired instead of sorting again.
    OrdenaItens(e, itens, n, e.itemDaPosicao.data(), e.ordemValida, temNaN);
    e.ordemValida = !temNaN;
    if (restrita) {
        SeguintesNaOrdem(e);
    } else {
        e.posicoesComSeguinte = n - 1;
        // The order of the items left out is repaired from the ratios of the call before.
        e.foraEmOrdemValida = false;
    }
    // These ratios are now the order's: the next call compares its own with them.
    e.razaoItem.swap(e.razaoAnterior);
}

namespace {

// Rounding margin of a relaxation bound. The enumeration's value is a sum of at most m + 1
// rounded terms whose absolute values add up to at most L x max|p/l|, so its rounding error
// is below (m + 1) x 2^-53 of that; the relaxation's sums (differences of cumulative sums
// of at most m terms) and a near-tie in the ratio order err by as little relative to the
// cumulative total. 1e-10 of the two amounts covers all of them many times over.
double MargemArredondamento(double maiorRazaoAbsoluta, double valorTotal, std::int64_t L) {
    return 1e-10 * (static_cast<double>(L) * maiorRazaoAbsoluta + valorTotal);
}

double MargemArredondamento(const EspacoMochila& e, std::int64_t L) {
    return MargemArredondamento(e.maiorRazaoAbsoluta,
                                e.valorAcumulado[static_cast<std::size_t>(e.numPositivas)], L);
}

// What the bound below reads of the active entries, held apart from the workspace: the sweep
// over the object types stores a bound per type through a double*, which as far as the
// compiler knows may change any array of doubles and the workspace's amounts, so every one
// of them would otherwise be loaded again per type.
struct EntradasDoLimitante {
    const std::int64_t* acumulado;
    const double* valor;
    const std::int64_t* tamanho;
    const double* preco;
    const double* razao;
    int numPositivas;

    explicit EntradasDoLimitante(const EspacoMochila& e)
        : acumulado(e.comprimentoAcumulado.data()), valor(e.valorAcumulado.data()),
          tamanho(e.tamanhoAtiva.data()), preco(e.precoAtiva.data()),
          razao(e.razaoAtiva.data()), numPositivas(e.numPositivas) {}
};

// A bound on the positive entries first..numPositivas-1 with capacity C, once q is known:
// the entries first..q-1 fit whole and q does not. The linear relaxation would add a
// fraction of q; as Martello and Toth observe, a pattern either takes at most
// z = floor(residual / l(q)) units of q, the rest of the residual being worth at most the
// ratio of q + 1, or it takes z + 1 and gives up the missing length at the ratio of q - 1,
// the lowest of the entries before it. The larger of the two is never above the relaxation.
// (Inlined: the sweep over the object types calls it once per type and round.)
[[gnu::always_inline]] inline double LimitanteCritico(const EntradasDoLimitante& e,
                                                      int primeira, int q, std::int64_t C) {
    const double inteiras = e.valor[q] - e.valor[primeira];
    if (q >= e.numPositivas) return inteiras;
    const std::int64_t residuo = C - (e.acumulado[q] - e.acumulado[primeira]);
    const std::int64_t tamanho = e.tamanho[q];
    const std::int64_t z = residuo / tamanho;
    const std::int64_t sobra = residuo - z * tamanho;
    const double comZ = inteiras + static_cast<double>(z) * e.preco[q];
    double limitante = comZ;
    if (q + 1 < e.numPositivas) limitante += e.razao[q + 1] * static_cast<double>(sobra);
    if (q > primeira) {
        const double comMais =
            comZ + e.preco[q] - e.razao[q - 1] * static_cast<double>(tamanho - sobra);
        limitante = std::max(limitante, comMais);
    }
    return limitante;
}

// The first entry from `primeira` on whose whole block does not fit in C (numPositivas
// when all fit): the largest q with acumulado[q] - acumulado[primeira] <= C.
[[gnu::always_inline]] inline int PrimeiraCortada(const EspacoMochila& e, int primeira,
                                                  std::int64_t C) {
    const std::int64_t* acumulado = e.comprimentoAcumulado.data();
    // The residual is mostly small, so q is near primeira: most often q is primeira itself
    // (tested first), else gallop from there, then bisect.
    const int ultimo = e.numPositivas;
    const std::int64_t alvo = acumulado[primeira] + C;
    if (primeira == ultimo || acumulado[primeira + 1] > alvo) return primeira;
    int passo = 1;
    int baixo = primeira + 1;  // acumulado[baixo] <= alvo
    while (baixo + passo <= ultimo && acumulado[baixo + passo] <= alvo) {
        baixo += passo;
        passo *= 2;
    }
    const int alto = std::min(baixo + passo, ultimo + 1);  // acumulado[alto] > alvo, or the end
    return static_cast<int>(std::upper_bound(acumulado + baixo + 1, acumulado + alto, alvo) -
                            acumulado) - 1;
}

// The linear relaxation over the positive entries first..numPositivas-1 with capacity C:
// whole entries in order while they fit, then a fraction of the next. Unlike the bound
// above it grows by at most the ratio of `primeira` per unit of C, which the enumeration's
// pruning relies on (it bounds a whole subtree by its largest residual).
double RelaxacaoDesde(const EspacoMochila& e, int primeira, std::int64_t C) {
    const int q = PrimeiraCortada(e, primeira, C);
    const std::int64_t* acumulado = e.comprimentoAcumulado.data();
    double relaxacao = e.valorAcumulado[static_cast<std::size_t>(q)] -
                       e.valorAcumulado[static_cast<std::size_t>(primeira)];
    if (q < e.numPositivas)
        relaxacao += e.razaoAtiva[static_cast<std::size_t>(q)] *
                     static_cast<double>(C - (acumulado[q] - acumulado[primeira]));
    return relaxacao;
}

}  // namespace

double LimitanteMochila(const EspacoMochila& e, std::int64_t L) {
    if (!e.limitanteUtil) return std::numeric_limits<double>::infinity();
    return LimitanteCritico(EntradasDoLimitante(e), 0, PrimeiraCortada(e, 0, L), L) +
           MargemArredondamento(e, L);
}

void LimitantesMochila(const EspacoMochila& e, const Vetor& comprimentos,
                       const std::vector<int>& tiposCrescentes, double* limitante) {
    if (!e.limitanteUtil) {
        for (const int k : tiposCrescentes) limitante[k] = std::numeric_limits<double>::infinity();
        return;
    }
    // PrimeiraCortada(e, 0, L) for every L in one sweep: it only moves forward as L grows.
    const EntradasDoLimitante entradas(e);
    const std::int64_t* acumulado = entradas.acumulado;
    const int numPositivas = entradas.numPositivas;
    const double maiorRazao = e.maiorRazaoAbsoluta;
    const double valorTotal = entradas.valor[numPositivas];
    const std::int32_t* comprimento = comprimentos.base1();
    const std::int64_t base = acumulado[0];
    int q = 0;
    for (const int k : tiposCrescentes) {
        const std::int64_t C = comprimento[k];
        while (q < numPositivas && acumulado[q + 1] - base <= C) ++q;
        limitante[k] = LimitanteCritico(entradas, 0, q, C) +
                       MargemArredondamento(maiorRazao, valorTotal, C);
    }
}

void RestringeItens(const Instancia& inst, const Vetor& limiteMaximo, EspacoMochila& e) {
    e.itensDaOrdem.clear();
    e.itensFora.clear();
    for (int i = 1; i <= inst.m; ++i)
        (limiteMaximo[i] > 0 ? e.itensDaOrdem : e.itensFora).push_back(i);
    // The order being repaired may hold other items now.
    e.ordemValida = false;
    e.foraEmOrdemValida = false;
}

namespace {

// FixaLimites' list of the active entries (those with a positive bound) in the order, with
// their data side by side; returns their number. Restrita: the order leaves items out, and
// the ratio after a position is the one OrdenaPorRazao kept for it.
template <bool Restrita>
int ReuneAtivas(const Vetor& limite, EspacoMochila& e) {
    const int n = e.numPosicoes;
    // Raw pointers: stores through them could otherwise alias the vectors' own pointers,
    // which would then be loaded again for every entry.
    const int* itemDaPosicao = e.itemDaPosicao.data();
    const std::int32_t* limiteItem = limite.base1();  // the order holds items 1..m only
    const std::int64_t* tamanhoItem = e.tamanhoItem.data();
    const double* precoItem = e.precoItem.data();
    const double* razaoItem = e.razaoAnterior.data();  // the ratios of the current order
    const double* razaoAntes = e.razaoAntesDaPosicao.data();
    int* ativas = e.ativas.data();
    std::int64_t* tamanhoAtiva = e.tamanhoAtiva.data();
    std::int64_t* limiteAtiva = e.limiteAtiva.data();
    double* precoAtiva = e.precoAtiva.data();
    double* razaoAtiva = e.razaoAtiva.data();
    double* razaoDepois = e.razaoDepoisAtiva.data();
    const std::int64_t* pecasNoMaior = e.pecasNoMaior.data();
    std::int64_t* limiteNoMaior = e.limiteNoMaior.data();
    // The entry of the previous position when it was active, else a spare slot (m + 1):
    // the ratio of the item after that position is, in the order of all items, this
    // position's. Gathered without a branch (in a residual problem the active items come at
    // random): every position is written at the end of the list, which grows only when it
    // is active.
    const int descarte = e.m + 1;
    int anterior = descarte;
    int numAtivas = 0;
    for (int pos = 1; pos <= n; ++pos) {
        const int item = itemDaPosicao[pos];
        const std::int64_t u = limiteItem[item];
        assert(u >= 0);
        const double razao = razaoItem[item];
        razaoDepois[anterior] = Restrita ? razaoAntes[pos] : razao;
        const int j = numAtivas;
        ativas[j] = pos;
        tamanhoAtiva[j] = tamanhoItem[item];
        limiteAtiva[j] = u;
        // No more than the longest object holds: min(u, L / l) is u when u x l <= L.
        limiteNoMaior[j] = std::min(u, pecasNoMaior[item]);
        precoAtiva[j] = precoItem[item];
        // The same quotient as preco / length, computed once by OrdenaPorRazao.
        razaoAtiva[j] = razao;
        const bool ativa = u > 0;
        anterior = ativa ? j : descarte;
        numAtivas += ativa;
    }
    if (Restrita) razaoDepois[anterior] = razaoAntes[n + 1];
    return numAtivas;
}

#ifdef TIRVANO_X86
// Every entry's next shorter entry, from the last entry back: among the four entries after
// j, the first shorter one (the end mark, of length 0, is shorter than all; the list has
// room for four past it); else from the fourth one on, along the links already made, each of
// which skips only entries at least as long as the one it starts from. (The stack below pops
// a varying number of entries per entry, and its loop's end is mostly mispredicted.)
__attribute__((target("avx2"))) void LigaMaisCurtosAvx2(EspacoMochila& e, int numAtivas) {
    const std::int64_t* t = e.tamanhoAtiva.data();
    EspacoMochila::MaisCurto* proximo = e.proximoMaisCurto.data();
    const std::uint32_t geracao = e.geracaoLimites;
    for (int j = numAtivas - 1; j >= 0; --j) {
        const std::int64_t tj = t[j];
        const __m256i seguintes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t + j + 1));
        const int mais = _mm256_movemask_pd(
            _mm256_castsi256_pd(_mm256_cmpgt_epi64(_mm256_set1_epi64x(tj), seguintes)));
        int k;
        if (mais != 0) [[likely]] {
            k = j + 1 + std::countr_zero(static_cast<unsigned>(mais));
        } else {
            k = j + 4;
            while (t[k] >= tj) k = proximo[k].ativa;
        }
        proximo[j] = {t[k], k, geracao};
    }
}
#endif

}  // namespace

void FixaLimites(const Vetor& limite, EspacoMochila& e) {
    const int numAtivas =
        e.ordemRestrita ? ReuneAtivas<true>(limite, e) : ReuneAtivas<false>(limite, e);
    int* ativas = e.ativas.data();
    std::int64_t* tamanhoAtiva = e.tamanhoAtiva.data();
    const double* precoAtiva = e.precoAtiva.data();
    const double* razaoAtiva = e.razaoAtiva.data();
    const std::int64_t* limiteNoMaior = e.limiteNoMaior.data();
    // Cumulative length and value of the leading entries of positive price (they come
    // first: the order is by ratio and every length is positive), in registers; past a gap
    // in the leading positive entries they are no longer the cumulative ones, but then the
    // bound is not usable anyway.
    bool util = true;
    double maiorRazao = 0;
    int numPositivas = 0;
    std::int64_t* comprimento = e.comprimentoAcumulado.data();
    double* valor = e.valorAcumulado.data();
    std::int64_t somaComprimento = 0;
    double somaValor = 0;
    comprimento[0] = 0;
    valor[0] = 0;
    for (int j = 0; j < numAtivas; ++j) {
        const double razao = razaoAtiva[j];
        if (!std::isfinite(razao)) util = false;
        maiorRazao = std::max(maiorRazao, std::fabs(razao));
        if (precoAtiva[j] > 0) {
            if (numPositivas != j || razao < 1e-100) util = false;
            const std::int64_t u = limiteNoMaior[j];
            somaComprimento = somaComprimento + u * tamanhoAtiva[j];
            somaValor = somaValor + static_cast<double>(u) * precoAtiva[j];
            comprimento[j + 1] = somaComprimento;
            valor[j + 1] = somaValor;
            numPositivas = j + 1;
        }
    }
    e.limitanteUtil = util;
    e.maiorRazaoAbsoluta = maiorRazao;
    e.numPositivas = numPositivas;
    const auto fim = static_cast<std::size_t>(numAtivas);
    ativas[fim] = 0;  // end mark
    // The end mark's length 0 is shorter than every entry: a search for the next shorter
    // entry stops there (the enumeration never reads it: nothing fits where
    // menorTamanhoDesde says so).
    tamanhoAtiva[fim] = 0;
    std::int64_t* menorDesde = e.menorTamanhoDesde.data();
    std::int64_t menor = std::numeric_limits<std::int64_t>::max();
    menorDesde[fim] = menor;
    for (int j = numAtivas - 1; j >= 0; --j) {
        menor = std::min(tamanhoAtiva[j], menor);
        menorDesde[j] = menor;
    }
    // The next shorter entries: found when first needed, when the knapsacks need a few of
    // them (a tenth or fewer in the column generation's rounds), and all at once, in one
    // pass, when they need many (the long searches of long objects). What the last round
    // found on demand tells which; a round on demand every so often keeps that current.
    // (Links of the generation the counter comes back to after it wraps must not count.)
    const bool sobDemanda = e.rodadasDeUmaVez >= EspacoMochila::kRodadasDeUmaVez ||
                            5 * static_cast<std::int64_t>(e.maisCurtosAchados) <= e.ativasDaRodada;
    if (++e.geracaoLimites == 0) {
        for (EspacoMochila::MaisCurto& c : e.proximoMaisCurto) c.geracao = 0;
        e.geracaoLimites = 1;
    }
    e.maisCurtosSobDemanda = sobDemanda;
    if (sobDemanda) {
        e.rodadasDeUmaVez = 0;
        e.maisCurtosAchados = 0;
        e.ativasDaRodada = numAtivas;
        return;
    }
    ++e.rodadasDeUmaVez;
#ifdef TIRVANO_X86
    if (e.vetor >= 1) {
        LigaMaisCurtosAvx2(e, numAtivas);
        return;
    }
#endif
    // With a stack of the candidates (lengths strictly increasing towards the top): a pop
    // reads the stack, not a link just loaded.
    EspacoMochila::MaisCurto* proximo = e.proximoMaisCurto.data();
    EspacoMochila::MaisCurto* pilha = e.pilhaMaisCurto.data();
    const std::uint32_t geracao = e.geracaoLimites;
    int topo = 0;
    pilha[0] = {0, numAtivas, geracao};
    for (int j = numAtivas - 1; j >= 0; --j) {
        const std::int64_t tj = tamanhoAtiva[j];
        while (pilha[topo].tamanho >= tj) --topo;
        proximo[j] = pilha[topo];
        pilha[++topo] = {tj, j, geracao};
    }
}

namespace {

// A proof that a knapsack stays below a value gives up after this many patterns: the
// knapsack itself is then solved, and a long proof would only add to it.
constexpr std::uint64_t kPadroesDaProva = 256;

// The enumeration polls the cancellation token once per this many + 1 patterns.
constexpr std::uint32_t kIntervaloCancelamento = (1u << 14) - 1;

// The poll, after n patterns of this call.
void Sonda(const EspacoMochila& e, std::uint64_t n) {
    VerificaCancelamento(e.cancelamento);
    if (e.limiteTrabalho != 0 && e.padroesVisitados + n > e.limiteTrabalho)
        throw TrabalhoEsgotado();
}

// The enumeration over the prepared order, with raw pointers for the hot loop. SobDemanda:
// FixaLimites left the next shorter entries to be found as needed (otherwise they are all
// there, and the jumps need no check).
template <bool SobDemanda>
class Enumeracao {
public:
    Enumeracao(EspacoMochila& e, std::int64_t L)
        : comSeguinte_(e.posicoesComSeguinte), L_(L), razaoDepois_(e.razaoDepoisAtiva.data()),
          tamanhoAtiva_(e.tamanhoAtiva.data()), limiteAtiva_(e.limiteAtiva.data()),
          precoAtiva_(e.precoAtiva.data()), ativas_(e.ativas.data()),
          menorDesde_(e.menorTamanhoDesde.data()), maisCurto_(e.proximoMaisCurto.data()),
          geracao_(e.geracaoLimites),
          pAtiva_(e.pilhaAtiva.data()),
          pQuant_(e.pilhaQuant.data()), pComp_(e.pilhaComprimento.data()),
          pValor_(e.pilhaValor.data()), mAtiva_(e.melhorAtiva.data()),
          mQuant_(e.melhorQuant.data()), espaco_(e), observador_(e.observador),
          comRelaxacao_(e.limitanteUtil),
          margem_(e.limitanteUtil ? MargemArredondamento(e, L) : 0) {}

    double Executa() {
        Preenche(0, L_);  // SolucaoGulosa
        const std::uint64_t limite = espaco_.limitePadroes;
        std::uint64_t n = 1;
        for (;; ++n) {
            AvaliaSolucao();
            if (!Retrocede() || n == limite) break;
            if ((n & kIntervaloCancelamento) == 0) Sonda(espaco_, n);
        }
        espaco_.padroesVisitados += n;
        return melhorValor_;
    }

    int numMelhor() const { return numMelhor_; }

    // Whether no pattern of the enumeration's tree is worth more than `alvo`: the same walk,
    // pruned only by the relaxation with its rounding margin and with `alvo` in place of the
    // best value, so that whatever it leaves out is worth at most `alvo`. False as soon as a
    // pattern worth more is met, or when the relaxation is not usable.
    bool NenhumAcimaDe(double alvo) {
        if (!comRelaxacao_) return false;
        Preenche(0, L_);
        bool provado = false;
        std::uint64_t n = 1;
        for (;; ++n) {
            if ((topo_ > 0 ? pValor_[topo_] : 0.0) > alvo) break;
            const int passo = RetrocedeAcimaDe(alvo);
            if (passo == 0) {
                provado = true;
                break;
            }
            if (passo < 0 || n == kPadroesDaProva) break;
        }
        espaco_.padroesVisitados += n;
        return provado;
    }

private:
    // The next entry after j strictly shorter than it (the end mark when there is none),
    // kept for the rest of this FixaLimites' knapsacks. It mostly lies a dozen entries on:
    // they are compared four at a time, with one branch (the list has room past the end
    // mark for the last four).
    [[gnu::noinline, gnu::cold]] EspacoMochila::MaisCurto AchaMaisCurto(int j) {
        ++espaco_.maisCurtosAchados;
        const std::int64_t* t = tamanhoAtiva_;
        const std::int64_t tj = t[j];
        int k = j + 1;
        while (!((t[k] < tj) | (t[k + 1] < tj) | (t[k + 2] < tj) | (t[k + 3] < tj))) k += 4;
        while (t[k] >= tj) ++k;
        maisCurto_[j] = {t[k], k, geracao_};
        return maisCurto_[j];
    }

    // Greedy fill of the active positions from index j of the list on, with the given
    // residual: a(pos) = min(u, trunc(residual / l)), residual -= l a(pos). Only entries
    // that fit are visited: one that does not is skipped with all the entries up to the
    // next shorter one.
    void Preenche(int j, std::int64_t residuo) {
        while (residuo >= menorDesde_[j]) {  // something after j still fits
            std::int64_t tamanho = tamanhoAtiva_[j];
            while (tamanho > residuo) {
                EspacoMochila::MaisCurto salto = maisCurto_[j];
                if constexpr (SobDemanda) {
                    if (salto.geracao != geracao_) [[unlikely]]
                        salto = AchaMaisCurto(j);
                }
                j = salto.ativa;
                tamanho = salto.tamanho;
            }
            // min(u, residual / l), dividing only when u pieces do not all fit.
            const std::int64_t u = limiteAtiva_[j];
            const std::int64_t c = u * tamanho <= residuo ? u : residuo / tamanho;
            const double valorAntes = topo_ > 0 ? pValor_[topo_] : 0.0;
            const std::int64_t compAntes = topo_ > 0 ? pComp_[topo_] : 0;
            ++topo_;
            pAtiva_[topo_] = j;
            pQuant_[topo_] = c;
            pValor_[topo_] = valorAntes + static_cast<double>(c) * precoAtiva_[j];
            pComp_[topo_] = compAntes + tamanho * c;
            residuo -= tamanho * c;
            ++j;
        }
    }

    // v = sum of a(i) p(i) over the positions in order; strictly better replaces the best.
    void AvaliaSolucao() {
        const double v = topo_ > 0 ? pValor_[topo_] : 0.0;
        if (v > melhorValor_) {
            melhorValor_ = v;
            numMelhor_ = topo_;
            std::copy(pAtiva_ + 1, pAtiva_ + topo_ + 1, mAtiva_ + 1);
            std::copy(pQuant_ + 1, pQuant_ + topo_ + 1, mQuant_ + 1);
            if (observador_ != nullptr) [[unlikely]]
                observador_->Melhorou(v, espaco_, topo_);
        }
    }

    // UltimoNaoNulo, CalculaLimitante and Retrocede: lowers the last nonzero count whose
    // bound beats the best value (zeroing the others on the way) and refills after it.
    // Returns false when the pattern became empty: the search is over.
    bool Retrocede() {
        while (topo_ > 0) {
            const int j = pAtiva_[topo_];
            const int r = ativas_[j];
            const std::int64_t a = pQuant_[topo_];
            const double valorAntes = topo_ > 1 ? pValor_[topo_ - 1] : 0.0;
            const std::int64_t compAntes = topo_ > 1 ? pComp_[topo_ - 1] : 0;
            const double preco = precoAtiva_[j];
            const std::int64_t tamanho = tamanhoAtiva_[j];
            // CalculaLimitante
            double limitante = valorAntes + static_cast<double>(a - 1) * preco;
            const std::int64_t residuo = L_ - compAntes - tamanho * (a - 1);
            if (r <= comSeguinte_)
                limitante = limitante + razaoDepois_[j] * static_cast<double>(residuo);
            if (limitante > melhorValor_ && !SemMelhoraAbaixo(j, a, valorAntes, residuo)) {
                BaixaEPreenche(j, a, valorAntes, compAntes, residuo);
                return true;
            }
            --topo_;  // a(r) := 0, no evaluation in between
        }
        return false;
    }

    // The top count a of entry j lowered by one (popped when it reaches 0), then the greedy
    // fill after j in the residual.
    void BaixaEPreenche(int j, std::int64_t a, double valorAntes, std::int64_t compAntes,
                        std::int64_t residuo) {
        if (a - 1 == 0) {
            --topo_;
        } else {
            pQuant_[topo_] = a - 1;
            pValor_[topo_] = valorAntes + static_cast<double>(a - 1) * precoAtiva_[j];
            pComp_[topo_] = compAntes + tamanhoAtiva_[j] * (a - 1);
        }
        Preenche(j + 1, residuo);
    }

    // Whether the subtree below the current pattern with a(r) lowered to at most a - 1 holds
    // nothing better than the best value: every pattern there is worth at most the prefix,
    // plus a - 1 units of r when its price is positive, plus the relaxation of the positive
    // entries after r in the residual. Pruning such a subtree changes nothing, since the
    // enumeration would meet no strictly better pattern in it.
    bool SemMelhoraAbaixo(int j, std::int64_t a, double valorAntes, std::int64_t residuo) const {
        return comRelaxacao_ && NadaAcimaAbaixo(j, a, valorAntes, residuo, melhorValor_);
    }

    // Whether every pattern of that subtree is worth at most `valor` (needs comRelaxacao_).
    bool NadaAcimaAbaixo(int j, std::int64_t a, double valorAntes, std::int64_t residuo,
                         double valor) const {
        double resto = 0;
        if (precoAtiva_[j] > 0) {
            resto = static_cast<double>(a - 1) * precoAtiva_[j];
            if (j + 1 <= espaco_.numPositivas) resto += RelaxacaoDesde(espaco_, j + 1, residuo);
        }
        return valorAntes + resto + margem_ <= valor;
    }

    // Retrocede for NenhumAcimaDe: lowers the last count whose subtree may hold a pattern
    // worth more than `alvo` and refills after it (1); 0 when there is none; -1 when such a
    // subtree has only items of price 0 or less after the prefix, which the relaxation does
    // not bound below the prefix: the proof gives up there rather than walk it.
    int RetrocedeAcimaDe(double alvo) {
        while (topo_ > 0) {
            const int j = pAtiva_[topo_];
            const std::int64_t a = pQuant_[topo_];
            const double valorAntes = topo_ > 1 ? pValor_[topo_ - 1] : 0.0;
            const std::int64_t compAntes = topo_ > 1 ? pComp_[topo_ - 1] : 0;
            const std::int64_t tamanho = tamanhoAtiva_[j];
            const std::int64_t residuo = L_ - compAntes - tamanho * (a - 1);
            if (!NadaAcimaAbaixo(j, a, valorAntes, residuo, alvo)) {
                if (!(precoAtiva_[j] > 0)) return -1;
                BaixaEPreenche(j, a, valorAntes, compAntes, residuo);
                return 1;
            }
            --topo_;
        }
        return 0;
    }

    const int comSeguinte_;  // the positions with a next item in the order of all items
    const std::int64_t L_;
    const double* razaoDepois_;  // the ratio of the item after each entry's
    const std::int64_t* tamanhoAtiva_;
    const std::int64_t* limiteAtiva_;
    const double* precoAtiva_;
    const int* ativas_;
    const std::int64_t* menorDesde_;
    EspacoMochila::MaisCurto* maisCurto_;
    const std::uint32_t geracao_;
    int* pAtiva_;
    std::int64_t* pQuant_;
    std::int64_t* pComp_;
    double* pValor_;
    int* mAtiva_;
    std::int64_t* mQuant_;
    EspacoMochila& espaco_;
    ObservadorMochila* const observador_;
    const bool comRelaxacao_;
    const double margem_;
    int topo_ = 0;
    double melhorValor_ = 0;
    int numMelhor_ = 0;
};

}  // namespace

namespace {

// The enumeration position by position, every sum over every position. Only for prices
// that are infinite or NaN: there a zero count times the price is NaN, so the shortcuts of
// the fast search (which leave zero counts out) would not give the same result.
double EnumeracaoPlena(EspacoMochila& e, std::int64_t L, std::int32_t* saida) {
    assert(!e.ordemRestrita);  // a price that is not finite orders every item
    const int m = e.m;
    std::int64_t* a = e.atual.data();
    std::int64_t* melhor = e.melhorQuant.data();
    // Everything by position, the bound 0 where the entry is not active.
    double* p = e.preco.data();
    std::int64_t* l = e.tamanho.data();
    std::int64_t* u = e.limite.data();
    double* razao = e.razao.data();
    for (int pos = 1; pos <= m; ++pos) {
        const int item = e.itemDaPosicao[static_cast<std::size_t>(pos)];
        p[pos] = e.precoItem[static_cast<std::size_t>(item)];
        l[pos] = e.tamanhoItem[static_cast<std::size_t>(item)];
        razao[pos] = e.razaoAnterior[static_cast<std::size_t>(item)];
        u[pos] = 0;
    }
    for (int j = 0; e.ativas[static_cast<std::size_t>(j)] != 0; ++j)
        u[e.ativas[static_cast<std::size_t>(j)]] = e.limiteAtiva[static_cast<std::size_t>(j)];
    auto preenche = [&](int desde) {
        std::int64_t residuo = L;
        for (int i = 1; i < desde; ++i) residuo -= l[i] * a[i];
        for (int j = desde; j <= m; ++j) {
            a[j] = std::min(u[j], residuo / l[j]);
            residuo -= l[j] * a[j];
        }
    };
    std::fill(melhor + 1, melhor + m + 1, 0);
    preenche(1);
    double melhorValor = 0;
    bool avalia = true;
    std::uint64_t n = 1;
    for (;; ++n) {
        if ((n & kIntervaloCancelamento) == 0) Sonda(e, n);
        if (avalia) {
            double v = 0;
            for (int i = 1; i <= m; ++i) v += static_cast<double>(a[i]) * p[i];
            if (v > melhorValor) {
                melhorValor = v;
                std::copy(a + 1, a + m + 1, melhor + 1);
            }
        }
        int r = m;
        while (r >= 1 && a[r] == 0) --r;
        if (r == 0 || n == e.limitePadroes) break;
        double limitante = 0;
        std::int64_t residuo = L;
        for (int i = 1; i < r; ++i) {
            limitante += static_cast<double>(a[i]) * p[i];
            residuo -= l[i] * a[i];
        }
        limitante += static_cast<double>(a[r] - 1) * p[r];
        residuo -= l[r] * (a[r] - 1);
        if (r < m) limitante += razao[r + 1] * static_cast<double>(residuo);
        avalia = limitante > melhorValor;
        if (avalia) {
            a[r] -= 1;
            preenche(r + 1);
        } else {
            a[r] = 0;
        }
    }
    e.padroesVisitados += n;
    for (int pos = 1; pos <= m; ++pos)
        saida[e.itemDaPosicao[static_cast<std::size_t>(pos)]] = static_cast<std::int32_t>(melhor[pos]);
    return melhorValor;
}

}  // namespace

namespace {

// f applied to the enumeration of capacity L in one form, in a function of its own: inlined
// side by side in the caller, the two forms' hot loops would share one register allocation,
// and the compiler spills more in both.
template <bool SobDemanda, typename F>
[[gnu::noinline]] auto ComForma(EspacoMochila& e, std::int64_t L, F f) {
    Enumeracao<SobDemanda> enumeracao(e, L);
    return f(enumeracao);
}

// f applied to the enumeration of capacity L in the form this round's links call for.
template <typename F>
auto ComEnumeracao(EspacoMochila& e, std::int64_t L, F f) {
    if (e.maisCurtosSobDemanda) return ComForma<true>(e, L, f);
    return ComForma<false>(e, L, f);
}

}  // namespace

int ItemDoMelhor(const EspacoMochila& e, int q) {
    const int pos = e.ativas[static_cast<std::size_t>(e.melhorAtiva[static_cast<std::size_t>(q)])];
    return e.itemDaPosicao[static_cast<std::size_t>(pos)];
}

std::int64_t PecasDoMelhor(const EspacoMochila& e, int q) {
    return e.melhorQuant[static_cast<std::size_t>(q)];
}

double MochilaOrdenada(const Instancia& inst, int k, Vetor& padrao, EspacoMochila& e,
                       std::vector<int>* itens) {
    assert(e.m == inst.m);
    assert(k >= 1 && k <= inst.Nb);
    const std::int64_t L = ComprimentoUtil(inst, k);  // the capacity
    assert(L >= 0);
    const int m = e.m;
    padrao.garante(m);
    std::int32_t* saida = padrao.base1();
    std::fill(saida + 1, saida + m + 1, 0);
    if (itens != nullptr) itens->clear();
    if (e.precoNaoFinito) {
        const double valor = EnumeracaoPlena(e, L, saida);
        if (itens != nullptr)
            for (int i = 1; i <= m; ++i)
                if (saida[i] != 0) itens->push_back(i);
        return valor;
    }

    const auto [melhorValor, numMelhor] = ComEnumeracao(e, L, [](auto& enumeracao) {
        const double valor = enumeracao.Executa();
        return std::pair{valor, enumeracao.numMelhor()};
    });

    // RestauraOrdem: the best pattern back in input item order (every count kept is nonzero).
    for (int q = 1; q <= numMelhor; ++q) {
        const int item = ItemDoMelhor(e, q);
        saida[item] = static_cast<std::int32_t>(PecasDoMelhor(e, q));
        if (itens != nullptr) itens->push_back(item);
    }
    return melhorValor;
}

bool MochilaNaoPassaDe(const Instancia& inst, int k, EspacoMochila& e, double alvo) {
    assert(e.m == inst.m);
    assert(k >= 1 && k <= inst.Nb);
    if (e.precoNaoFinito) return false;
    return ComEnumeracao(e, ComprimentoUtil(inst, k),
                         [alvo](auto& enumeracao) { return enumeracao.NenhumAcimaDe(alvo); });
}

double Mochila(const Instancia& inst, const VetorReal& preco, Vetor& padrao, const Vetor& limite,
               int k) {
    EspacoMochila espaco;
    OrdenaPorRazao(inst, preco, espaco);
    FixaLimites(limite, espaco);
    return MochilaOrdenada(inst, k, padrao, espaco);
}

}  // namespace tirvano
