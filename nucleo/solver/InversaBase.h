#pragma once
// The dense explicit basis inverse of the revised simplex and its two O(n^2) steps: the
// updated entering column and the in-place pivot. Stored column by column, so that both
// steps run down contiguous columns with vector instructions (AVX-512 or AVX2 when the
// processor has them, SSE2 otherwise). Every entry is computed with exactly the operations,
// in exactly the order, of the plain row-by-row loops: one product and one sum per entry,
// never fused, the same rows and columns touched.

#include <cstdint>
#include <vector>

namespace tirvano {

class InversaBase {
public:
    // n x n zeros. The rows listed in `inertes` are those of the basis that no pivot ever
    // touches: never the pivot row, always 0 in the updated column. Their row of B^-1 stays
    // e_i, and their column stays the negative of column `espelho` in every other row (the
    // caller's starting inverse must have that form). Neither is stored, so every O(n^2)
    // step runs over the other rows and columns only.
    void Redimensiona(int n, const std::vector<int>& inertes = {}, int espelho = 0);
    void Zera();
    int n() const { return n_; }

    // B^-1[i, k], 1-based. Writes to an inert row or column are implied and not stored.
    void Define(int i, int k, double v);
    double valor(int i, int k) const;

    // y[i] = -(sum over j in naoNulos, in that order, of B^-1[i, j] c[j]) - B^-1[i, colunaObjeto]
    // for i = 1..n, the sum starting from 0 (-0 in the inert rows). No index of naoNulos nor
    // colunaObjeto may be inert.
    void ColunaAtualizada(const std::vector<int>& naoNulos, const double* c, int colunaObjeto,
                          double* y);

    // The pivot on row r with the updated column y (y[r] != 0, r not inert), in two steps.
    // PreparaPivo: row r becomes -row r / y[r] (left in pivo[1..n], its nonzero columns in
    // naoNulosPivo). AplicaPivo: when fewer than half of those entries are nonzero, every row
    // i != r with y[i] != 0 gains y[i] x pivo[k] in those columns k only, otherwise in every
    // column. In between the caller may do work that reads neither the inverse nor y, pivo
    // and naoNulosPivo.
    void PreparaPivo(int r, const double* y, double* pivo, std::vector<int>& naoNulosPivo);
    void AplicaPivo();

private:
    double* coluna(int k) { return dados_.data() + static_cast<std::size_t>(k - 1) * passo_; }
    const double* coluna(int k) const {
        return dados_.data() + static_cast<std::size_t>(k - 1) * passo_;
    }

    int n_ = 0;
    // The stored rows and columns: position q = 1..nc of the storage holds row (and column)
    // guardada_[q]; compacta_[i] is the position of i, 0 when i is inert.
    int nc_ = 0;
    std::vector<int> guardada_, compacta_;
    int espelho_ = 0;
    std::vector<int> inertes_;
    std::size_t passo_ = 0;  // doubles per column: nc + 1 (slot 0 spare) rounded up
    std::vector<double> dados_;
    std::vector<std::uint64_t> mascara_;  // all ones for the rows a pivot changes
    std::vector<double> soma_;
    std::vector<std::uint8_t> bits_;      // the same, 8 rows to a byte
    bool avx2_ = false;
    bool avx512_ = false;

    // The pivot between PreparaPivo and AplicaPivo, in stored positions.
    std::vector<double> y_, pivo_;
    std::vector<int> colunasPivo_;
};

}  // namespace tirvano
