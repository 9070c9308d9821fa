#include "solver/TesteRazao.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "solver/InstrucoesVetoriais.h"

namespace tirvano {
namespace {

// The vector scan against the plain one on the listed rows, y 0 or -0 elsewhere: the same
// row and the same ratio, bit for bit. Ratios near each other within the tolerance (the first
// of them is taken, the ones after it must not replace it), a cap that rules out some, no cap,
// NaN and infinite entries, and lengths that leave rows after the last block of four.
TEST(TesteRazao, VetorialIgualAoEscalar) {
    if (VetorDoProcessador() < 1) GTEST_SKIP() << "sem AVX2";
    std::mt19937 g(7);
    const double tolerancia = 1e-5;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    int achadas = 0;
    for (int caso = 0; caso < 3000; ++caso) {
        const int n = 1 + static_cast<int>(g() % 40);
        std::vector<double> x(static_cast<std::size_t>(n) + 1), y(x.size());
        std::vector<int> linhas;
        for (int i = 1; i <= n; ++i) {
            const auto sorteio = g() % 16;
            x[i] = static_cast<double>(g() % 5) + (g() % 3) * 0.4e-5;
            if (sorteio == 0) x[i] = nan;
            if (g() % 4 == 0) {
                y[i] = g() % 2 ? 0.0 : -0.0;  // not in the list: y is 0 there
                continue;
            }
            linhas.push_back(i);
            y[i] = sorteio == 1   ? nan
                   : sorteio == 2 ? -inf
                   : sorteio == 3 ? -tolerancia
                                  : -0.5 - static_cast<double>(g() % 4) + (g() % 2) * 2.0;
        }
        for (const double teto : {20000.0, 2.0, inf}) {
            double esperado = 0, obtido = 0;
            const int r0 = PrimeiraMenorRazao(x.data(), y.data(), linhas, n, teto, tolerancia, 0,
                                              esperado);
            const int r1 = PrimeiraMenorRazao(x.data(), y.data(), linhas, n, teto, tolerancia, 1,
                                              obtido);
            const std::string onde = "caso " + std::to_string(caso) + ", teto " +
                                     std::to_string(teto);
            ASSERT_EQ(r1, r0) << onde;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(obtido), std::bit_cast<std::uint64_t>(esperado))
                << onde;
            achadas += r0 != 0;
        }
    }
    EXPECT_GT(achadas, 3000);
}

}  // namespace
}  // namespace tirvano
