#include "solver/InversaBase.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include "solver/InstrucoesVetoriais.h"

namespace tirvano {

namespace {

// Pivots taken by a column in one pass over it: each entry gains its products one after the
// other, as in separate passes, while it sits in a register. Eight: the column is loaded and
// stored once for all of them, and the products still fit in the registers of SSE2 and AVX2.
constexpr int kGrupo = 8;
// The ring of pending pivots holds at most this many.
constexpr int kAtrasoMaximo = 64;

// Entry-wise kernels. Each entry gets exactly the operations of the scalar loop it
// replaces; the vector forms only do several entries at once.

// y[i] = -soma[i] - obj[i], i = 1..n.
void FechaEscalar(double* y, const double* soma, const double* obj, int inicio, int n) {
    for (int i = inicio; i <= n; ++i) y[i] = -soma[i] - obj[i];
}

// col[i] = (...((col[i] + y[0][i] x p[0]) + y[1][i] x p[1]) ...) + y[G-1][i] x p[G-1] for
// i = 0..tamanho-1. A zero y[a][i] leaves the entry as it was (p finite), so the rows a
// pivot leaves alone need no test.
template <int G>
void PassaEscalar(double* col, const double* const* y, const double* p, std::size_t tamanho) {
    for (std::size_t i = 0; i < tamanho; ++i) {
        double v = col[i];
        for (int a = 0; a < G; ++a) v = v + y[a][i] * p[a];
        col[i] = v;
    }
}

#ifdef TIRVANO_X86

void FechaSse2(double* y, const double* soma, const double* obj, int n) {
    const __m128d sinal = _mm_set1_pd(-0.0);
    int i = 1;
    for (; i + 1 <= n; i += 2)
        _mm_storeu_pd(y + i, _mm_sub_pd(_mm_xor_pd(_mm_loadu_pd(soma + i), sinal),
                                        _mm_loadu_pd(obj + i)));
    FechaEscalar(y, soma, obj, i, n);
}

template <int G>
void PassaSse2(double* col, const double* const* y, const double* p, std::size_t tamanho) {
    const double* yl[G];
    __m128d pl[G];
#pragma GCC unroll 8
    for (int a = 0; a < G; ++a) {
        yl[a] = y[a];
        pl[a] = _mm_set1_pd(p[a]);
    }
    for (std::size_t i = 0; i < tamanho; i += 2) {
        __m128d v = _mm_loadu_pd(col + i);
#pragma GCC unroll 8
        for (int a = 0; a < G; ++a) v = _mm_add_pd(v, _mm_mul_pd(_mm_loadu_pd(yl[a] + i), pl[a]));
        _mm_storeu_pd(col + i, v);
    }
}

__attribute__((target("avx2"))) void FechaAvx2(double* y, const double* soma, const double* obj,
                                                int n) {
    const __m256d sinal = _mm256_set1_pd(-0.0);
    int i = 1;
    for (; i + 3 <= n; i += 4)
        _mm256_storeu_pd(y + i, _mm256_sub_pd(_mm256_xor_pd(_mm256_loadu_pd(soma + i), sinal),
                                              _mm256_loadu_pd(obj + i)));
    FechaEscalar(y, soma, obj, i, n);
}

template <int G>
__attribute__((target("avx2"))) void PassaAvx2(double* col, const double* const* y,
                                                const double* p, std::size_t tamanho) {
    const double* yl[G];
    __m256d pl[G];
#pragma GCC unroll 8
    for (int a = 0; a < G; ++a) {
        yl[a] = y[a];
        pl[a] = _mm256_set1_pd(p[a]);
    }
    for (std::size_t i = 0; i < tamanho; i += 4) {
        __m256d v = _mm256_loadu_pd(col + i);
#pragma GCC unroll 8
        for (int a = 0; a < G; ++a)
            v = _mm256_add_pd(v, _mm256_mul_pd(_mm256_loadu_pd(yl[a] + i), pl[a]));
        _mm256_storeu_pd(col + i, v);
    }
}

template <int G>
__attribute__((target("avx512f"))) void PassaAvx512(double* col, const double* const* y,
                                                    const double* p, std::size_t tamanho) {
    const double* yl[G];
    __m512d pl[G];
#pragma GCC unroll 8
    for (int a = 0; a < G; ++a) {
        yl[a] = y[a];
        pl[a] = _mm512_set1_pd(p[a]);
    }
    for (std::size_t i = 0; i < tamanho; i += 8) {
        __m512d v = _mm512_loadu_pd(col + i);
#pragma GCC unroll 8
        for (int a = 0; a < G; ++a)
            v = _mm512_add_pd(v, _mm512_mul_pd(_mm512_loadu_pd(yl[a] + i), pl[a]));
        _mm512_storeu_pd(col + i, v);
    }
}

// p[i] = -linha[i] / y, i = 1..n.
__attribute__((target("avx2"))) void NovaLinhaAvx2(double* p, const double* linha, double y,
                                                    int n) {
    const __m256d sinal = _mm256_set1_pd(-0.0);
    const __m256d vy = _mm256_set1_pd(y);
    int i = 1;
    for (; i + 3 <= n; i += 4)
        _mm256_storeu_pd(p + i,
                         _mm256_div_pd(_mm256_xor_pd(_mm256_loadu_pd(linha + i), sinal), vy));
    for (; i <= n; ++i) p[i] = -linha[i] / y;
}

// destino[k] = destino[k] + fator x v[k] where v[k] != 0, k = 1.., four at a time; returns
// the first k left undone.
__attribute__((target("avx2"))) int SomaOndeNaoNuloAvx2(double* destino, const double* v,
                                                         double fator, int n) {
    const __m256d vf = _mm256_set1_pd(fator);
    const __m256d zero = _mm256_setzero_pd();
    int k = 1;
    for (; k + 3 <= n; k += 4) {
        const __m256d p = _mm256_loadu_pd(v + k);
        const __m256d antes = _mm256_loadu_pd(destino + k);
        const __m256d depois = _mm256_add_pd(antes, _mm256_mul_pd(vf, p));
        // Not equal, or unordered: a NaN entry is not 0 either.
        const __m256d muda = _mm256_cmp_pd(p, zero, _CMP_NEQ_UQ);
        _mm256_storeu_pd(destino + k, _mm256_blendv_pd(antes, depois, muda));
    }
    return k;
}

#endif

template <int G>
void Passa(int vetor, double* col, const double* const* y, const double* p, std::size_t tamanho) {
#ifdef TIRVANO_X86
    if (vetor == 2) return PassaAvx512<G>(col, y, p, tamanho);
    if (vetor == 1) return PassaAvx2<G>(col, y, p, tamanho);
    return PassaSse2<G>(col, y, p, tamanho);
#else
    (void)vetor;
    PassaEscalar<G>(col, y, p, tamanho);
#endif
}

// Passa for a group of 1..kGrupo.
void PassaGrupo(int vetor, double* col, const double* const* y, const double* p, int G,
                std::size_t tamanho) {
    switch (G) {
        case 1: return Passa<1>(vetor, col, y, p, tamanho);
        case 2: return Passa<2>(vetor, col, y, p, tamanho);
        case 3: return Passa<3>(vetor, col, y, p, tamanho);
        case 4: return Passa<4>(vetor, col, y, p, tamanho);
        case 5: return Passa<5>(vetor, col, y, p, tamanho);
        case 6: return Passa<6>(vetor, col, y, p, tamanho);
        case 7: return Passa<7>(vetor, col, y, p, tamanho);
        default: return Passa<8>(vetor, col, y, p, tamanho);
    }
}

// A group of G pivots, in order, on one column: y[a] is pivot a's updated column (0 in the
// rows it leaves alone, its pivot row linha[a] included), p[a] the column's entry of its new
// pivot row (not 0). `distintas`: no two of the pivots share a pivot row. Unrolled for each
// size: a group mostly holds eight.
template <int G>
void AplicaGrupoDe(int vetor, double* col, const double* const* y, const double* p,
                   const int* linha, std::size_t tamanho, bool distintas) {
    bool finitos = true;
#pragma GCC unroll 8
    for (int a = 0; a < G; ++a) finitos &= std::isfinite(p[a]);
    if (!finitos) {
        // 0 x p is not 0 here: only the rows a pivot changes are touched.
        for (int a = 0; a < G; ++a) {
            for (std::size_t i = 0; i < tamanho; ++i)
                if (y[a][i] != 0) col[i] = col[i] + y[a][i] * p[a];
            col[linha[a]] = p[a];
        }
        return;
    }
    Passa<G>(vetor, col, y, p, tamanho);
    // A pivot row's entry is replaced by the pivot, then changed by the later pivots of the
    // group: done again from the last pivot that replaced it (what came before is lost).
#pragma GCC unroll 8
    for (int a = 0; a < G; ++a) {
        const int rho = linha[a];
        if (!distintas && std::find(linha + a + 1, linha + G, rho) != linha + G) continue;
        double v = p[a];
#pragma GCC unroll 8
        for (int b = a + 1; b < G; ++b) v = v + y[b][rho] * p[b];
        col[rho] = v;
    }
}

// AplicaGrupoDe for a group of 1..kGrupo.
void AplicaGrupo(int vetor, double* col, const double* const* y, const double* p,
                 const int* linha, int G, std::size_t tamanho, bool distintas) {
    switch (G) {
        case 1: return AplicaGrupoDe<1>(vetor, col, y, p, linha, tamanho, distintas);
        case 2: return AplicaGrupoDe<2>(vetor, col, y, p, linha, tamanho, distintas);
        case 3: return AplicaGrupoDe<3>(vetor, col, y, p, linha, tamanho, distintas);
        case 4: return AplicaGrupoDe<4>(vetor, col, y, p, linha, tamanho, distintas);
        case 5: return AplicaGrupoDe<5>(vetor, col, y, p, linha, tamanho, distintas);
        case 6: return AplicaGrupoDe<6>(vetor, col, y, p, linha, tamanho, distintas);
        case 7: return AplicaGrupoDe<7>(vetor, col, y, p, linha, tamanho, distintas);
        default: return AplicaGrupoDe<8>(vetor, col, y, p, linha, tamanho, distintas);
    }
}

// One pending pivot's effect on the row being computed: its new pivot row, the row's entry
// of its updated column, whether the row is its pivot row (then replaced), its number.
struct MudancaLinha {
    const double* p;
    double y;
    bool troca;
    std::uint64_t pivo;
};

// linha[q] for q = inicio..fim takes, in order, the pivots of `mudancas` that column q has
// not taken (aplicados[q] <= the pivot's number).
void MudaLinhaEscalar(double* linha, const std::uint64_t* aplicados, int inicio, int fim,
                      const MudancaLinha* mudancas, int numMudancas) {
    for (int q = inicio; q <= fim; ++q) {
        double v = linha[q];
        for (int a = 0; a < numMudancas; ++a) {
            const MudancaLinha& m = mudancas[a];
            if (aplicados[q] > m.pivo) continue;
            v = m.troca ? m.p[q] : v + m.y * m.p[q];
        }
        linha[q] = v;
    }
}

#ifdef TIRVANO_X86
// The same, four columns at a time; returns the first column left undone.
__attribute__((target("avx2"))) int MudaLinhaAvx2(double* linha, const std::uint64_t* aplicados,
                                                   int inicio, int fim,
                                                   const MudancaLinha* mudancas,
                                                   int numMudancas) {
    assert(numMudancas > 0);  // the callers leave out a block with nothing to apply
    int q = inicio;
    // The changes come in the order of their pivots: four columns that have taken the last
    // one have taken them all (while the helper prices, most columns are brought up to date).
    const __m256i ultima = _mm256_set1_epi64x(static_cast<long long>(mudancas[numMudancas - 1].pivo));
    for (; q + 3 <= fim; q += 4) {
        const __m256i feitos =
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(aplicados + q));
        if (_mm256_movemask_pd(_mm256_castsi256_pd(_mm256_cmpgt_epi64(feitos, ultima))) == 0xF)
            continue;
        __m256d v = _mm256_loadu_pd(linha + q);
        for (int a = 0; a < numMudancas; ++a) {
            const MudancaLinha& m = mudancas[a];
            const __m256d p = _mm256_loadu_pd(m.p + q);
            const __m256d novo =
                m.troca ? p : _mm256_add_pd(v, _mm256_mul_pd(_mm256_set1_pd(m.y), p));
            const __m256d tomado = _mm256_castsi256_pd(_mm256_cmpgt_epi64(
                feitos, _mm256_set1_epi64x(static_cast<long long>(m.pivo))));
            v = _mm256_blendv_pd(novo, v, tomado);
        }
        _mm256_storeu_pd(linha + q, v);
    }
    return q;
}
#endif

}  // namespace

void InversaBase::Redimensiona(int n, const std::vector<int>& inertes, int espelho, int atraso,
                               const std::vector<int>& adormecidas) {
    assert(n >= 1 && atraso >= 1 && atraso <= kAtrasoMaximo && (atraso & (atraso - 1)) == 0);
    n_ = n;
    espelho_ = espelho;
    inertes_ = inertes;
    std::vector<char> guarda(static_cast<std::size_t>(n) + 1, 1);
    for (const int i : inertes) {
        assert(i >= 1 && i <= n && i != espelho);
        guarda[static_cast<std::size_t>(i)] = 0;
    }
    assert(inertes.empty() || (espelho >= 1 && guarda[static_cast<std::size_t>(espelho)]));
    std::vector<char> dorme(static_cast<std::size_t>(n) + 1, 0);
    for (const int i : adormecidas)
        if (guarda[static_cast<std::size_t>(i)]) dorme[static_cast<std::size_t>(i)] = 1;
    // Rows and columns alike: the stored ones that start awake in order, then the asleep ones.
    std::vector<int> ordem(1, 0);
    for (int passada = 0; passada < 2; ++passada)
        for (int i = 1; i <= n; ++i)
            if (guarda[static_cast<std::size_t>(i)] &&
                dorme[static_cast<std::size_t>(i)] == passada)
                ordem.push_back(i);
    nc_ = static_cast<int>(ordem.size()) - 1;
    acordadasInicial_ = nc_ - static_cast<int>(std::count(dorme.begin(), dorme.end(), 1));
    std::vector<int> lugar(static_cast<std::size_t>(n) + 1, 0);
    for (int v = 1; v <= nc_; ++v)
        lugar[static_cast<std::size_t>(ordem[static_cast<std::size_t>(v)])] = v;
    ordemInicial_ = ordem;
    lugarInicial_ = lugar;
    const auto t = static_cast<std::size_t>(nc_) + 1;
    // Whole vectors of 8 doubles per column: the passes run over the spare slot 0 and the
    // padding too, where every column and every pending y hold 0.
    passo_ = (t + 7) / 8 * 8;
    dados_.assign(passo_ * static_cast<std::size_t>(nc_), 0.0);
    soma_.assign(passo_, 0.0);
    somaAlemDasAcordadas_ = false;
    yc_.assign(t, 0.0);
    linha_.assign(t, 0.0);
    vetor_ = std::min(VetorDoProcessador(), vetorMaximo_);
    atraso_ = atraso;
    yPendente_.assign(passo_ * static_cast<std::size_t>(atraso), 0.0);
    pPendente_.assign(passo_ * static_cast<std::size_t>(atraso), 0.0);
    linhaPendente_.assign(static_cast<std::size_t>(atraso), 0);
    aplicados_.assign(t, 0);
    emDiaBloco_.assign(static_cast<std::size_t>(atraso), 0);
    total_ = 0;
    linhasDistintas_ = true;
    preparado_ = {};
    PoeComoNoInicio();
}

void InversaBase::PoeComoNoInicio() {
    linhaNaVaga_ = ordemInicial_;
    vagaDaLinha_ = lugarInicial_;
    guardada_ = ordemInicial_;
    compacta_ = lugarInicial_;
    PoeAcordadas(acordadasInicial_);
    linhasAcordadas_.assign(linhaNaVaga_.begin() + 1, linhaNaVaga_.begin() + 1 + acordadas_);
}

void InversaBase::PoeAcordadas(int acordadas) {
    acordadas_ = acordadas;
    // Whole vectors, slot 0 included.
    tamanhoAcordado_ = (static_cast<std::size_t>(acordadas) + 1 + 7) / 8 * 8;
}

void InversaBase::Zera() {
    std::fill(dados_.begin(), dados_.end(), 0.0);
    std::fill(aplicados_.begin(), aplicados_.end(), 0);
    std::fill(emDiaBloco_.begin(), emDiaBloco_.end(), 0);
    std::fill(yPendente_.begin(), yPendente_.end(), 0.0);
    somaAlemDasAcordadas_ = true;
    total_ = 0;
    linhasDistintas_ = true;
    preparado_ = {};
    PoeComoNoInicio();
}

void InversaBase::Acorda(int v) {
    assert(v > acordadas_);
    const int a = acordadas_ + 1;
    PoeAcordadas(a);
    const int iv = linhaNaVaga_[static_cast<std::size_t>(v)];
    linhasAcordadas_.insert(std::lower_bound(linhasAcordadas_.begin(), linhasAcordadas_.end(), iv),
                            iv);
    if (v != a) {
        // Both rows are asleep: no pending pivot changes either, so their entries are current
        // in every column, lagging or not, and trade places as they are.
        for (int q = 1; q <= nc_; ++q) std::swap(coluna(q)[v], coluna(q)[a]);
        for (int s = 0; s < atraso_; ++s) std::swap(yPendente(s)[v], yPendente(s)[a]);
        const int ia = linhaNaVaga_[static_cast<std::size_t>(a)];
        std::swap(linhaNaVaga_[static_cast<std::size_t>(v)],
                  linhaNaVaga_[static_cast<std::size_t>(a)]);
        vagaDaLinha_[static_cast<std::size_t>(iv)] = a;
        vagaDaLinha_[static_cast<std::size_t>(ia)] = v;
    }
    // Its column wakes with it (once awake the row can be a pivot row, where the column is
    // not 0) and takes position a too. Both columns are asleep: every pivot so far left them
    // as they were, so they are up to date, and they trade places as they are.
    const int q = compacta_[static_cast<std::size_t>(iv)];
    assert(q >= a);
    aplicados_[static_cast<std::size_t>(q)] = total_;
    aplicados_[static_cast<std::size_t>(a)] = total_;
    if (q == a) return;
    std::swap_ranges(coluna(q), coluna(q) + passo_, coluna(a));
    for (int s = 0; s < atraso_; ++s) std::swap(pPendente(s)[q], pPendente(s)[a]);
    const int kq = guardada_[static_cast<std::size_t>(q)];
    const int ka = guardada_[static_cast<std::size_t>(a)];
    std::swap(guardada_[static_cast<std::size_t>(q)], guardada_[static_cast<std::size_t>(a)]);
    compacta_[static_cast<std::size_t>(kq)] = a;
    compacta_[static_cast<std::size_t>(ka)] = q;
}

void InversaBase::Define(int i, int k, double v) {
    assert(total_ == 0);
    const int qi = vagaDaLinha_[static_cast<std::size_t>(i)];
    const int qk = compacta_[static_cast<std::size_t>(k)];
    // An asleep row and its column are 0 outside their common entry.
    assert(i == k || v == 0 || (qi <= acordadas_ && qk <= acordadas_));
    if (qi != 0 && qk != 0) coluna(qk)[qi] = v;
}

double InversaBase::valor(int i, int k) {
    const int qi = vagaDaLinha_[static_cast<std::size_t>(i)];
    if (qi == 0) return i == k ? 1.0 : 0.0;
    const int qk = compacta_[static_cast<std::size_t>(k)];
    if (qk == 0) {
        const int qe = compacta_[static_cast<std::size_t>(espelho_)];
        PoeEmDia(qe);
        return -coluna(qe)[qi];
    }
    PoeEmDia(qk);
    return coluna(qk)[qi];
}

void InversaBase::PoeEmDia(int q, int maximo) {
    std::uint64_t p = aplicados_[static_cast<std::size_t>(q)];
    if (p == total_) return;
    // An asleep column's entry in every pivot row so far was 0: no pivot changed it.
    if (q > acordadas_) {
        aplicados_[static_cast<std::size_t>(q)] = total_;
        return;
    }
    double* col = coluna(q);
    const double* y[kGrupo];
    double valores[kGrupo];
    int linhas[kGrupo];
    int G = 0;
    int aplicadas = 0;
    for (int s = Vaga(p); p < total_ && aplicadas < maximo; ++p, s = VagaSeguinte(s)) {
        const double v = pPendente(s)[q];
        // A zero entry of the pivot row adds nothing to the column.
        if (v == 0) continue;
        y[G] = yPendente(s);
        valores[G] = v;
        linhas[G] = linhaPendente_[static_cast<std::size_t>(s)];
        ++aplicadas;
        if (++G == kGrupo) {
            AplicaGrupo(vetor_, col, y, valores, linhas, G, tamanhoAcordado_, linhasDistintas_);
            G = 0;
        }
    }
    if (G > 0) AplicaGrupo(vetor_, col, y, valores, linhas, G, tamanhoAcordado_, linhasDistintas_);
    aplicados_[static_cast<std::size_t>(q)] = p;
}

void InversaBase::LinhaAtual(int rq, double* linha) {
    const int nc = nc_;
    // An asleep column is 0 in every awake row, the pivot row among them: not read, and no
    // pending pivot changes that.
    const int acordadas = acordadas_;
    for (int q = 1; q <= acordadas; ++q) linha[q] = coluna(q)[rq];
    std::fill(linha + acordadas + 1, linha + nc + 1, 0.0);
    // The pending pivots that change row rq: those whose pivot row it is, and those whose
    // updated column is not 0 there. A column takes those it still lacks.
    const auto atraso = static_cast<std::uint64_t>(atraso_);
    const std::uint64_t desde = total_ > atraso ? total_ - atraso : 0;
    MudancaLinha mudancas[kAtrasoMaximo];
    int numMudancas = 0;
    int s = Vaga(desde);
    for (std::uint64_t p = desde; p < total_; ++p, s = VagaSeguinte(s)) {
        const bool troca = linhaPendente_[static_cast<std::size_t>(s)] == rq;
        const double y = yPendente(s)[rq];
        if (troca || y != 0) mudancas[numMudancas++] = {pPendente(s), y, troca, p};
    }
    if (numMudancas == 0) return;
    // Block by block: a block takes only the pivots made since it was last brought up to
    // date as a whole, the end of the list.
    const int bloco = TamanhoDoBloco();
    for (int b = 0; b * bloco < nc; ++b) {
        int primeira = 0;
        while (primeira < numMudancas && mudancas[primeira].pivo < emDiaBloco_[static_cast<std::size_t>(b)])
            ++primeira;
        if (primeira == numMudancas) continue;
        const int inicio = b * bloco + 1;
        const int fim = std::min(acordadas, (b + 1) * bloco);
        if (fim < inicio) continue;
        int q = inicio;
#ifdef TIRVANO_X86
        if (vetor_ >= 1)
            q = MudaLinhaAvx2(linha, aplicados_.data(), inicio, fim, mudancas + primeira,
                              numMudancas - primeira);
#endif
        MudaLinhaEscalar(linha, aplicados_.data(), q, fim, mudancas + primeira,
                         numMudancas - primeira);
    }
}

void InversaBase::ColunaAtualizada(const std::vector<int>& naoNulos, const double* c,
                                   int colunaObjeto, double* y) {
    IniciaColuna(naoNulos, c, colunaObjeto, y);
    while (PassoColuna()) {
    }
}

void InversaBase::IniciaColuna(const std::vector<int>& naoNulos, const double* c,
                               int colunaObjeto, double* y) {
    // The awake places, whole vectors: an awake column is 0 in the asleep rows, the spare
    // slot and the padding, and so are the sums there (the piece counts are finite); they
    // are left 0 from before unless a sum went past them.
    const std::size_t ate = somaAlemDasAcordadas_ ? passo_ : tamanhoAcordado_;
    std::fill(soma_.begin(), soma_.begin() + static_cast<std::ptrdiff_t>(ate), 0.0);
    somaAlemDasAcordadas_ = false;
    static_assert(ColunaEmPassos::kGrupo == kGrupo);
    passos_.naoNulos = &naoNulos;
    passos_.c = c;
    passos_.colunaObjeto = colunaObjeto;
    passos_.y = y;
    passos_.proxima = 0;
    passos_.G = 0;
    passos_.comAdormecida = false;
    passos_.ativa = true;
}

// A group of columns in one pass over the sums: each sum takes its products in the order of
// naoNulos, as one pass per column would. A step takes one column (and adds a full group),
// the last one closes the column.
bool InversaBase::PassoColuna() {
    assert(passos_.ativa);
    ColunaEmPassos& e = passos_;
    const std::vector<int>& naoNulos = *e.naoNulos;
    if (e.proxima < naoNulos.size()) {
        const int j = naoNulos[e.proxima++];
        const int q = compacta_[static_cast<std::size_t>(j)];
        PoeEmDia(q);
        e.colunas[e.G] = coluna(q);
        e.fatores[e.G] = e.c[j];
        e.comAdormecida |= q > acordadas_;
        if (++e.G == kGrupo) SomaGrupo();
        return true;
    }
    if (e.G > 0) SomaGrupo();
    FechaColuna();
    e.ativa = false;
    return false;
}

// The group of columns into the sums: over the awake places, or every row when an asleep
// column is among them (its entry in its own row).
void InversaBase::SomaGrupo() {
    ColunaEmPassos& e = passos_;
    const std::size_t tamanho = e.comAdormecida ? passo_ : tamanhoAcordado_;
    PassaGrupo(vetor_, soma_.data(), e.colunas, e.fatores, e.G, tamanho);
    somaAlemDasAcordadas_ |= e.comAdormecida;
    e.G = 0;
    e.comAdormecida = false;
}

// y from the sums: minus the sums, minus the object's column, in every row.
void InversaBase::FechaColuna() {
    const int nc = nc_;
    const double* soma = soma_.data();
    double* y = passos_.y;
    double* yc = yc_.data();
    const int qObjeto = compacta_[static_cast<std::size_t>(passos_.colunaObjeto)];
    PoeEmDia(qObjeto);
    const double* obj = coluna(qObjeto);
#ifdef TIRVANO_X86
    if (vetor_ >= 1)
        FechaAvx2(yc, soma, obj, nc);
    else
        FechaSse2(yc, soma, obj, nc);
#else
    FechaEscalar(yc, soma, obj, 1, nc);
#endif
    for (int v = 1; v <= nc; ++v) y[linhaNaVaga_[static_cast<std::size_t>(v)]] = yc[v];
    // An inert row's sum is 0 + 0 x c(j) + ..., and -0 - 0 is -0.
    for (const int i : inertes_) y[i] = -0.0;
    // The asleep rows this column is not 0 in wake up: the pivot changes them. When only
    // awake columns were summed, the object's own row is the only one that can be (an asleep
    // row is 0 in every other column).
    if (somaAlemDasAcordadas_) {
        for (int v = acordadas_ + 1; v <= nc; ++v)
            if (y[linhaNaVaga_[static_cast<std::size_t>(v)]] != 0) Acorda(v);
    } else if (qObjeto > acordadas_ && y[linhaNaVaga_[static_cast<std::size_t>(qObjeto)]] != 0) {
        Acorda(qObjeto);
    }
}

void InversaBase::PreparaPivo(int r, const double* y, double* pivo) {
    const int nc = nc_;
    assert(vagaDaLinha_[static_cast<std::size_t>(r)] != 0);
    // ColunaAtualizada woke every row where y is not 0, the pivot row among them.
    assert(vagaDaLinha_[static_cast<std::size_t>(r)] <= acordadas_);
    const int rq = vagaDaLinha_[static_cast<std::size_t>(r)];
    const double yr = y[r];
    double* linha = linha_.data();
    LinhaAtual(rq, linha);
    // This pivot's place in the ring holds the pivot made atraso_ pivots ago: every column
    // must have taken it (AplicaPivo sees to that; this only guards the ring, a block at a
    // time).
    if (total_ >= static_cast<std::uint64_t>(atraso_)) {
        const std::uint64_t velho = total_ - static_cast<std::uint64_t>(atraso_);
        for (int b = 0; b < atraso_; ++b)
            if (emDiaBloco_[static_cast<std::size_t>(b)] <= velho) PoeEmDiaBloco(b);
    }
    const int s = Vaga(total_);
    double* P = pPendente(s);
#ifdef TIRVANO_X86
    if (vetor_ >= 1)
        NovaLinhaAvx2(P, linha, yr, nc);
    else
#endif
        for (int q = 1; q <= nc; ++q) P[q] = -linha[q] / yr;
    for (int q = 1; q <= nc; ++q) pivo[guardada_[static_cast<std::size_t>(q)]] = P[q];
    // -(-a) / y(r) is exactly -(-a / y(r)): an inert column stays the mirror's negative.
    for (const int i : inertes_) pivo[i] = -pivo[espelho_];
    // The rest of the pivot's record waits for AplicaPivo: the caller's duals need only the
    // row.
    preparado_ = {y, rq};
}

void InversaBase::RegistraPivo() {
    assert(preparado_.y != nullptr);
    const int s = Vaga(total_);
    double* Y = yPendente(s);
    const double* y = preparado_.y;
    // Asleep rows are 0 in every pending updated column: written only where awake.
    for (int v = 1; v <= acordadas_; ++v) Y[v] = y[linhaNaVaga_[static_cast<std::size_t>(v)]];
    Y[preparado_.rq] = 0;  // the pivot row is replaced, not added to
    linhaPendente_[static_cast<std::size_t>(s)] = preparado_.rq;
    ++total_;
    preparado_ = {};
    linhasDistintas_ = LinhasDoAnelDistintas();
}

bool InversaBase::LinhasDoAnelDistintas() const {
    // The pivots in the ring: the last atraso_ (fewer at the start).
    const auto noAnel = std::min(total_, static_cast<std::uint64_t>(atraso_));
    for (std::uint64_t a = total_ - noAnel; a < total_; ++a)
        for (std::uint64_t b = a + 1; b < total_; ++b)
            if (linhaPendente_[static_cast<std::size_t>(Vaga(a))] ==
                linhaPendente_[static_cast<std::size_t>(Vaga(b))])
                return false;
    return true;
}

void InversaBase::SomaOndeNaoNulo(double* destino, const double* v, double fator) const {
    int k = 1;
#ifdef TIRVANO_X86
    // Every entry at once, the unchanged ones chosen back by a mask (the zeros come at
    // random: about a third of a pivot row, say).
    if (vetor_ >= 1) k = SomaOndeNaoNuloAvx2(destino, v, fator, n_);
#endif
    for (; k <= n_; ++k)
        if (v[k] != 0) destino[k] = destino[k] + fator * v[k];
}

void InversaBase::AplicaPivo() {
    RegistraPivo();
    // Each column in turn, once every atraso_ pivots: the columns in blocks of about
    // nc / atraso_, neighbours together, block total mod atraso_ now.
    PoeEmDiaBloco(static_cast<int>(total_ % static_cast<std::uint64_t>(atraso_)));
    // AdiantaColuna's round goes on from the block the next pivot brings up to date, then
    // the ones after it: a column taken ahead of time is then one that pivot would otherwise
    // pass over itself, on the way to the next pricing.
    const auto proximo = (total_ + 1) % static_cast<std::uint64_t>(atraso_);
    proximaAdiantada_ = static_cast<int>(proximo) * TamanhoDoBloco() + 1;
}

bool InversaBase::AdiantaColuna() {
    for (int visto = 0; visto < acordadas_; ++visto) {
        const int q = proximaAdiantada_ <= acordadas_ ? proximaAdiantada_ : 1;
        if (aplicados_[static_cast<std::size_t>(q)] != total_) {
            // One group of pivots at a time, so that a call is short (the caller stops as
            // soon as its wait is over); the column stays in turn until it is up to date.
            PoeEmDia(q, kGrupo);
            return true;
        }
        proximaAdiantada_ = q + 1;
    }
    return false;
}

void InversaBase::PoeEmDiaBloco(int b) {
    const int bloco = TamanhoDoBloco();
    const int fim = std::min(nc_, (b + 1) * bloco);
    for (int q = b * bloco + 1; q <= fim; ++q) PoeEmDia(q);
    emDiaBloco_[static_cast<std::size_t>(b)] = total_;
}

}  // namespace tirvano
