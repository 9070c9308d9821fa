#pragma once
// The scan of the simplex ratio test, on its own so that its vector form can be checked
// against the plain one.

#include <vector>

namespace tirvano {

// The first row, in increasing order, of those with y(i) < -tolerancia, whose ratio
// -x(i) / y(i) is below the smallest so far minus tolerancia, the smallest starting at
// `teto`: returns it (0 when none) with its ratio in `theta` (teto when none). Only the rows
// listed in `linhas` (increasing) are looked at, and y must be 0 (or -0) in every other row
// of 1..n: with `vetor` >= 1 (AVX2, where the processor has it) every row of 1..n is
// scanned, four at a time, with the same result.
int PrimeiraMenorRazao(const double* x, const double* y, const std::vector<int>& linhas, int n,
                       double teto, double tolerancia, int vetor, double& theta);

}  // namespace tirvano
