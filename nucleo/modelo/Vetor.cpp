/*
 * Grows the pattern matrix in place when only columns are added; more rows change the column
 * stride and force a copy.
 */
#include "modelo/Vetor.h"

#include <algorithm>

namespace tirvano {

void MatrizInteira::garante(int linhas, int colunas) {
    if (linhas <= linhas_ && colunas <= colunas_) return;
    if (linhas <= linhas_) {
        // Same column height: appending columns keeps the layout.
        colunas_ = colunas;
        dados_.resize(static_cast<std::size_t>(linhas_ + 1) * static_cast<std::size_t>(colunas_), 0);
        return;
    }
    // Neither dimension shrinks: a 3x5 matrix asked for (4, 2) becomes 4x5.
    MatrizInteira maior(std::max(linhas, linhas_), std::max(colunas, colunas_));
    for (int j = 1; j <= colunas_; ++j)
        std::copy(coluna(j) + 1, coluna(j) + 1 + linhas_, maior.coluna(j) + 1);
    *this = std::move(maior);
}

}  // namespace tirvano
