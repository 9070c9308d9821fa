#include "solver/TesteRazao.h"

#include <limits>

#include "solver/InstrucoesVetoriais.h"

namespace tirvano {

namespace {

// One row of the scan: `menor` and `r` in locals of the caller, so that they stay in
// registers and the rows' divisions overlap.
inline void ExaminaLinha(const double* x, const double* y, int i, double tolerancia,
                         double& menor, int& r) {
    if (y[i] < -tolerancia) {
        const double rho = -x[i] / y[i];
        if (rho < menor - tolerancia) {
            menor = rho;
            r = i;
        }
    }
}

#ifdef TIRVANO_X86
// Four rows at a time: the quotients of the rows that qualify (+infinity for the others),
// and only a block with one below the smallest so far minus the tolerance is gone through
// row by row (a new smallest is rare, while whether a row qualifies is close to random, so a
// branch on it would mostly be mispredicted).
__attribute__((target("avx2"))) int VarreAvx2(const double* x, const double* y, int n,
                                              double tolerancia, double& menor) {
    const __m256d limiteY = _mm256_set1_pd(-tolerancia);
    const __m256d sinal = _mm256_set1_pd(-0.0);
    const __m256d nenhuma = _mm256_set1_pd(std::numeric_limits<double>::infinity());
    double m = menor;
    int r = 0;
    int i = 1;
    for (; i + 3 <= n; i += 4) {
        const __m256d yv = _mm256_loadu_pd(y + i);
        const __m256d rho = _mm256_div_pd(_mm256_xor_pd(_mm256_loadu_pd(x + i), sinal), yv);
        const __m256d candidata =
            _mm256_blendv_pd(nenhuma, rho, _mm256_cmp_pd(yv, limiteY, _CMP_LT_OQ));
        const __m256d abaixo =
            _mm256_cmp_pd(candidata, _mm256_set1_pd(m - tolerancia), _CMP_LT_OQ);
        if (_mm256_movemask_pd(abaixo) != 0)
            for (int j = i; j < i + 4; ++j) ExaminaLinha(x, y, j, tolerancia, m, r);
    }
    for (; i <= n; ++i) ExaminaLinha(x, y, i, tolerancia, m, r);
    menor = m;
    return r;
}
#endif

}  // namespace

int PrimeiraMenorRazao(const double* x, const double* y, const std::vector<int>& linhas, int n,
                       double teto, double tolerancia, int vetor, double& theta) {
    double menor = teto;
    int r = 0;
#ifdef TIRVANO_X86
    if (vetor >= 1) {
        r = VarreAvx2(x, y, n, tolerancia, menor);
        theta = menor;
        return r;
    }
#else
    (void)n;
    (void)vetor;
#endif
    for (const int i : linhas) ExaminaLinha(x, y, i, tolerancia, menor, r);
    theta = menor;
    return r;
}

}  // namespace tirvano
