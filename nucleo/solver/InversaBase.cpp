#include "solver/InversaBase.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TIRVANO_X86 1
#endif

namespace tirvano {

namespace {

// Entry-wise kernels. Each entry gets exactly the operations of the scalar loop it
// replaces; the vector forms only do several entries at once.

// col[i] = mascara[i] ? col[i] + y[i] x p : col[i], i = 1..n.
void AtualizaColunaEscalar(double* col, const double* y, const std::uint64_t* mascara, double p,
                           int inicio, int n) {
    for (int i = inicio; i <= n; ++i)
        if (mascara[i] != 0) col[i] = col[i] + y[i] * p;
}

// soma[i] = soma[i] + col[i] x c, i = 1..n.
void AcumulaEscalar(double* soma, const double* col, double c, int inicio, int n) {
    for (int i = inicio; i <= n; ++i) soma[i] = soma[i] + col[i] * c;
}

// y[i] = -soma[i] - obj[i], i = 1..n.
void FechaEscalar(double* y, const double* soma, const double* obj, int inicio, int n) {
    for (int i = inicio; i <= n; ++i) y[i] = -soma[i] - obj[i];
}

#ifdef TIRVANO_X86

void AtualizaColunaSse2(double* col, const double* y, const std::uint64_t* mascara, double p,
                        int n) {
    const __m128d vp = _mm_set1_pd(p);
    int i = 1;
    for (; i + 1 <= n; i += 2) {
        const __m128d antigo = _mm_loadu_pd(col + i);
        const __m128d novo = _mm_add_pd(antigo, _mm_mul_pd(_mm_loadu_pd(y + i), vp));
        const __m128d m = _mm_loadu_pd(reinterpret_cast<const double*>(mascara + i));
        _mm_storeu_pd(col + i, _mm_or_pd(_mm_and_pd(m, novo), _mm_andnot_pd(m, antigo)));
    }
    AtualizaColunaEscalar(col, y, mascara, p, i, n);
}

void AcumulaSse2(double* soma, const double* col, double c, int n) {
    const __m128d vc = _mm_set1_pd(c);
    int i = 1;
    for (; i + 1 <= n; i += 2)
        _mm_storeu_pd(soma + i,
                      _mm_add_pd(_mm_loadu_pd(soma + i), _mm_mul_pd(_mm_loadu_pd(col + i), vc)));
    AcumulaEscalar(soma, col, c, i, n);
}

void FechaSse2(double* y, const double* soma, const double* obj, int n) {
    const __m128d sinal = _mm_set1_pd(-0.0);
    int i = 1;
    for (; i + 1 <= n; i += 2)
        _mm_storeu_pd(y + i, _mm_sub_pd(_mm_xor_pd(_mm_loadu_pd(soma + i), sinal),
                                        _mm_loadu_pd(obj + i)));
    FechaEscalar(y, soma, obj, i, n);
}

__attribute__((target("avx2"))) void AtualizaColunaAvx2(double* col, const double* y,
                                                         const std::uint64_t* mascara, double p,
                                                         int n) {
    const __m256d vp = _mm256_set1_pd(p);
    int i = 1;
    for (; i + 3 <= n; i += 4) {
        const __m256d antigo = _mm256_loadu_pd(col + i);
        const __m256d novo = _mm256_add_pd(antigo, _mm256_mul_pd(_mm256_loadu_pd(y + i), vp));
        const __m256d m = _mm256_loadu_pd(reinterpret_cast<const double*>(mascara + i));
        _mm256_storeu_pd(col + i, _mm256_blendv_pd(antigo, novo, m));
    }
    AtualizaColunaEscalar(col, y, mascara, p, i, n);
}

__attribute__((target("avx2"))) void AcumulaAvx2(double* soma, const double* col, double c,
                                                  int n) {
    const __m256d vc = _mm256_set1_pd(c);
    int i = 1;
    for (; i + 3 <= n; i += 4)
        _mm256_storeu_pd(soma + i, _mm256_add_pd(_mm256_loadu_pd(soma + i),
                                                 _mm256_mul_pd(_mm256_loadu_pd(col + i), vc)));
    AcumulaEscalar(soma, col, c, i, n);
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

// The rows to change, 8 to a byte (row 1 + 8b + j in bit j of byte b).
__attribute__((target("avx512f"))) void AtualizaColunaAvx512(double* col, const double* y,
                                                             const std::uint8_t* bits,
                                                             const std::uint64_t* mascara,
                                                             double p, int n) {
    const __m512d vp = _mm512_set1_pd(p);
    int i = 1;
    for (int b = 0; i + 7 <= n; i += 8, ++b) {
        const __mmask8 m = bits[b];
        if (m == 0) continue;
        const __m512d antigo = _mm512_loadu_pd(col + i);
        const __m512d novo = _mm512_add_pd(antigo, _mm512_mul_pd(_mm512_loadu_pd(y + i), vp));
        _mm512_storeu_pd(col + i, _mm512_mask_mov_pd(antigo, m, novo));
    }
    AtualizaColunaEscalar(col, y, mascara, p, i, n);
}

bool TemAvx512() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f");
}

bool TemAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

#endif

}  // namespace

void InversaBase::Redimensiona(int n, const std::vector<int>& inertes, int espelho) {
    assert(n >= 1);
    n_ = n;
    espelho_ = espelho;
    inertes_ = inertes;
    compacta_.assign(static_cast<std::size_t>(n) + 1, 1);
    compacta_[0] = 0;
    for (const int i : inertes) {
        assert(i >= 1 && i <= n && i != espelho);
        compacta_[static_cast<std::size_t>(i)] = 0;
    }
    guardada_.assign(1, 0);
    for (int i = 1; i <= n; ++i)
        if (compacta_[static_cast<std::size_t>(i)] != 0) {
            compacta_[static_cast<std::size_t>(i)] = static_cast<int>(guardada_.size());
            guardada_.push_back(i);
        }
    nc_ = static_cast<int>(guardada_.size()) - 1;
    assert(inertes.empty() || (espelho >= 1 && compacta_[static_cast<std::size_t>(espelho)] != 0));
    const auto t = static_cast<std::size_t>(nc_) + 1;
    // Column q starts at a multiple of 4 doubles from the array's start.
    passo_ = (t + 3) / 4 * 4;
    dados_.assign(passo_ * static_cast<std::size_t>(nc_), 0.0);
    mascara_.assign(t, 0);
    soma_.assign(t, 0.0);
    y_.assign(t, 0.0);
    pivo_.assign(t, 0.0);
    colunasPivo_.clear();
    colunasPivo_.reserve(t);
#ifdef TIRVANO_X86
    avx2_ = TemAvx2();
    avx512_ = TemAvx512();
#endif
    bits_.assign(static_cast<std::size_t>(nc_) / 8 + 1, 0);
}

void InversaBase::Zera() { std::fill(dados_.begin(), dados_.end(), 0.0); }

void InversaBase::Define(int i, int k, double v) {
    const int qi = compacta_[static_cast<std::size_t>(i)];
    const int qk = compacta_[static_cast<std::size_t>(k)];
    if (qi != 0 && qk != 0) coluna(qk)[qi] = v;
}

double InversaBase::valor(int i, int k) const {
    const int qi = compacta_[static_cast<std::size_t>(i)];
    if (qi == 0) return i == k ? 1.0 : 0.0;
    const int qk = compacta_[static_cast<std::size_t>(k)];
    if (qk == 0) return -coluna(compacta_[static_cast<std::size_t>(espelho_)])[qi];
    return coluna(qk)[qi];
}

void InversaBase::ColunaAtualizada(const std::vector<int>& naoNulos, const double* c,
                                   int colunaObjeto, double* y) {
    const int nc = nc_;
    double* soma = soma_.data();
    std::fill(soma + 1, soma + nc + 1, 0.0);
    for (const int j : naoNulos) {
        const double* col = coluna(compacta_[static_cast<std::size_t>(j)]);
#ifdef TIRVANO_X86
        if (avx2_)
            AcumulaAvx2(soma, col, c[j], nc);
        else
            AcumulaSse2(soma, col, c[j], nc);
#else
        AcumulaEscalar(soma, col, c[j], 1, nc);
#endif
    }
    double* yc = y_.data();
    const double* obj = coluna(compacta_[static_cast<std::size_t>(colunaObjeto)]);
#ifdef TIRVANO_X86
    if (avx2_)
        FechaAvx2(yc, soma, obj, nc);
    else
        FechaSse2(yc, soma, obj, nc);
#else
    FechaEscalar(yc, soma, obj, 1, nc);
#endif
    for (int q = 1; q <= nc; ++q) y[guardada_[static_cast<std::size_t>(q)]] = yc[q];
    // An inert row's sum is 0 + 0 x c(j) + ..., and -0 - 0 is -0.
    for (const int i : inertes_) y[i] = -0.0;
}

void InversaBase::PreparaPivo(int r, const double* y, double* pivo,
                              std::vector<int>& naoNulosPivo) {
    const int nc = nc_;
    const int rq = compacta_[static_cast<std::size_t>(r)];
    assert(rq != 0);
    const double yr = y[r];
    double* pivoc = pivo_.data();
    colunasPivo_.clear();
    for (int q = 1; q <= nc; ++q) {
        double& entrada = coluna(q)[rq];
        entrada = -entrada / yr;
        pivoc[q] = entrada;
        pivo[guardada_[static_cast<std::size_t>(q)]] = entrada;
        if (entrada != 0) colunasPivo_.push_back(q);
    }
    // -(-a) / y(r) is exactly -(-a / y(r)): an inert column stays the mirror's negative.
    for (const int i : inertes_) pivo[i] = -pivo[espelho_];
    naoNulosPivo.clear();
    for (int k = 1; k <= n_; ++k)
        if (pivo[k] != 0) naoNulosPivo.push_back(k);
    double* yc = y_.data();
    std::uint64_t* mascara = mascara_.data();
    for (int q = 1; q <= nc; ++q) {
        yc[q] = y[guardada_[static_cast<std::size_t>(q)]];
        mascara[q] = (q != rq && yc[q] != 0) ? ~std::uint64_t{0} : 0;
    }
    if (avx512_) {
        std::uint8_t* bits = bits_.data();
        for (int i = 1, b = 0; i + 7 <= nc; i += 8, ++b) {
            unsigned v = 0;
            for (int j = 0; j < 8; ++j) v |= (mascara[i + j] != 0 ? 1u : 0u) << j;
            bits[b] = static_cast<std::uint8_t>(v);
        }
    }
}

void InversaBase::AplicaPivo() {
    const int nc = nc_;
    const bool todas = !(colunasPivo_.size() * 2 < static_cast<std::size_t>(nc));
    const int colunas = todas ? nc : static_cast<int>(colunasPivo_.size());
    const std::uint64_t* mascara = mascara_.data();
    const double* y = y_.data();
    const double* pivo = pivo_.data();
    for (int q = 0; q < colunas; ++q) {
        const int k = todas ? q + 1 : colunasPivo_[static_cast<std::size_t>(q)];
        double* col = coluna(k);
#ifdef TIRVANO_X86
        if (avx512_)
            AtualizaColunaAvx512(col, y, bits_.data(), mascara, pivo[k], nc);
        else if (avx2_)
            AtualizaColunaAvx2(col, y, mascara, pivo[k], nc);
        else
            AtualizaColunaSse2(col, y, mascara, pivo[k], nc);
#else
        AtualizaColunaEscalar(col, y, mascara, pivo[k], 1, nc);
#endif
    }
}

}  // namespace tirvano
