#include "solver/MemoriaBases.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tirvano {
namespace {

constexpr int kLinhas = 4;
constexpr double kTolerancia = 1e-5;

// The column at position r: the given (row, pieces), zero elsewhere.
void PoeColuna(SolucaoCorte& sol, int r, int objeto,
               const std::vector<std::pair<int, int>>& pecas) {
    for (int i = 1; i <= kLinhas; ++i) sol.MatrizPadroes(i, r) = 0;
    for (const auto& [i, q] : pecas) sol.MatrizPadroes(i, r) = q;
    sol.ObjetoPadrao[r] = objeto;
}

std::vector<int> LinhasNaoNulas(const SolucaoCorte& sol, int r) {
    std::vector<int> linhas;
    for (int i = 1; i <= kLinhas; ++i)
        if (sol.MatrizPadroes(i, r) != 0) linhas.push_back(i);
    return linhas;
}

// A degenerate return to a basis of the run is seen after many proper steps made the store
// clean itself: the columns kept then (met first on every row, later on their nonzero rows
// only) are still the same columns. A basis that differs in one entry, or only in the object
// of a column, is not taken for it.
TEST(MemoriaBases, VoltaDegeneradaVistaDepoisDaLimpeza) {
    SolucaoCorte sol;
    sol.garanteLinhas(kLinhas + 1);
    sol.garanteColunas(kLinhas + 1);
    for (int r = 1; r <= kLinhas; ++r) PoeColuna(sol, r, 0, {{r, 1}});
    PoeColuna(sol, 2, 1, {{1, 3}, {4, 1}});
    MemoriaBases memoria;
    memoria.Inicia(sol, kLinhas);

    const auto pivo = [&](int r, int objeto, const std::vector<std::pair<int, int>>& pecas,
                          double passo) {
        PoeColuna(sol, r, objeto, pecas);
        return memoria.AposPivo(sol, r, passo, kTolerancia, LinhasNaoNulas(sol, r));
    };
    // Far more distinct columns than twice a basis, each after a proper step.
    for (int c = 1; c <= 60; ++c) EXPECT_FALSE(pivo(1, 1, {{1, c}, {3, 2}}, 1.0));

    EXPECT_FALSE(pivo(2, 1, {{2, 5}}, 0.0));
    EXPECT_FALSE(pivo(2, 2, {{1, 3}, {4, 1}}, 0.0));  // another object
    EXPECT_FALSE(pivo(2, 1, {{1, 3}, {4, 2}}, 0.0));  // another count
    EXPECT_TRUE(pivo(2, 1, {{1, 3}, {4, 1}}, 0.0));   // the run's first basis again
    // A proper step starts a new run: nothing before it is remembered.
    EXPECT_FALSE(pivo(3, 1, {{3, 7}}, 1.0));
    EXPECT_FALSE(pivo(3, 0, {{3, 1}}, 0.0));
    EXPECT_TRUE(pivo(3, 1, {{3, 7}}, 0.0));
}

}  // namespace
}  // namespace tirvano
