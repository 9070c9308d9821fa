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

void InversaBase::Redimensiona(int n) {
    assert(n >= 1);
    n_ = n;
    // Column k starts at a multiple of 4 doubles from the array's start.
    passo_ = (static_cast<std::size_t>(n) + 1 + 3) / 4 * 4;
    dados_.assign(passo_ * static_cast<std::size_t>(n), 0.0);
    mascara_.assign(static_cast<std::size_t>(n) + 1, 0);
    soma_.assign(static_cast<std::size_t>(n) + 1, 0.0);
#ifdef TIRVANO_X86
    avx2_ = TemAvx2();
    avx512_ = TemAvx512();
#endif
    bits_.assign(static_cast<std::size_t>(n) / 8 + 1, 0);
}

void InversaBase::Zera() { std::fill(dados_.begin(), dados_.end(), 0.0); }

void InversaBase::ColunaAtualizada(const std::vector<int>& naoNulos, const double* c,
                                   int colunaObjeto, double* y) {
    double* soma = soma_.data();
    std::fill(soma + 1, soma + n_ + 1, 0.0);
    for (const int j : naoNulos) {
#ifdef TIRVANO_X86
        if (avx2_)
            AcumulaAvx2(soma, coluna(j), c[j], n_);
        else
            AcumulaSse2(soma, coluna(j), c[j], n_);
#else
        AcumulaEscalar(soma, coluna(j), c[j], 1, n_);
#endif
    }
#ifdef TIRVANO_X86
    if (avx2_)
        FechaAvx2(y, soma, coluna(colunaObjeto), n_);
    else
        FechaSse2(y, soma, coluna(colunaObjeto), n_);
#else
    FechaEscalar(y, soma, coluna(colunaObjeto), 1, n_);
#endif
}

void InversaBase::PreparaPivo(int r, const double* y, double* pivo,
                              std::vector<int>& naoNulosPivo) {
    const double yr = y[r];
    naoNulosPivo.clear();
    for (int k = 1; k <= n_; ++k) {
        double& entrada = coluna(k)[r];
        entrada = -entrada / yr;
        pivo[k] = entrada;
        if (entrada != 0) naoNulosPivo.push_back(k);
    }
    std::uint64_t* mascara = mascara_.data();
    for (int i = 1; i <= n_; ++i) mascara[i] = (i != r && y[i] != 0) ? ~std::uint64_t{0} : 0;
    if (avx512_) {
        std::uint8_t* bits = bits_.data();
        for (int i = 1, b = 0; i + 7 <= n_; i += 8, ++b) {
            unsigned v = 0;
            for (int j = 0; j < 8; ++j) v |= (mascara[i + j] != 0 ? 1u : 0u) << j;
            bits[b] = static_cast<std::uint8_t>(v);
        }
    }
    y_ = y;
    pivo_ = pivo;
    colunasPivo_ = &naoNulosPivo;
}

void InversaBase::AplicaPivo() {
    const std::vector<int>& colunasPivo = *colunasPivo_;
    const bool todas = !(colunasPivo.size() * 2 < static_cast<std::size_t>(n_));
    const int colunas = todas ? n_ : static_cast<int>(colunasPivo.size());
    const std::uint64_t* mascara = mascara_.data();
    for (int q = 0; q < colunas; ++q) {
        const int k = todas ? q + 1 : colunasPivo[static_cast<std::size_t>(q)];
        double* col = coluna(k);
#ifdef TIRVANO_X86
        if (avx512_)
            AtualizaColunaAvx512(col, y_, bits_.data(), mascara, pivo_[k], n_);
        else if (avx2_)
            AtualizaColunaAvx2(col, y_, mascara, pivo_[k], n_);
        else
            AtualizaColunaSse2(col, y_, mascara, pivo_[k], n_);
#else
        AtualizaColunaEscalar(col, y_, mascara, pivo_[k], 1, n_);
#endif
    }
}

}  // namespace tirvano
