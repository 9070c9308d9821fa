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
    // n x n zeros.
    void Redimensiona(int n);
    void Zera();
    int n() const { return n_; }

    // B^-1[i, k], 1-based.
    double& operator()(int i, int k) { return coluna(k)[i]; }
    double valor(int i, int k) const { return coluna(k)[i]; }

    // y[i] = -(sum over j in naoNulos, in that order, of B^-1[i, j] c[j]) - B^-1[i, colunaObjeto]
    // for i = 1..n, the sum starting from 0.
    void ColunaAtualizada(const std::vector<int>& naoNulos, const double* c, int colunaObjeto,
                          double* y);

    // The pivot on row r with the updated column y (y[r] != 0), in two steps. PreparaPivo:
    // row r becomes -row r / y[r] (left in pivo[1..n], its nonzero columns in naoNulosPivo).
    // AplicaPivo: when fewer than half of those entries are nonzero, every row i != r with
    // y[i] != 0 gains y[i] x pivo[k] in those columns k only, otherwise in every column. In
    // between the caller may do work that reads neither the inverse nor y, pivo and
    // naoNulosPivo.
    void PreparaPivo(int r, const double* y, double* pivo, std::vector<int>& naoNulosPivo);
    void AplicaPivo();

private:
    double* coluna(int k) { return dados_.data() + static_cast<std::size_t>(k - 1) * passo_; }
    const double* coluna(int k) const {
        return dados_.data() + static_cast<std::size_t>(k - 1) * passo_;
    }

    int n_ = 0;
    std::size_t passo_ = 0;  // doubles per column: n + 1 (slot 0 spare) rounded up
    std::vector<double> dados_;
    std::vector<std::uint64_t> mascara_;  // all ones for the rows a pivot changes
    std::vector<double> soma_;
    std::vector<std::uint8_t> bits_;      // the same, 8 rows to a byte
    bool avx2_ = false;
    bool avx512_ = false;

    // The pivot between PreparaPivo and AplicaPivo.
    const double* y_ = nullptr;
    const double* pivo_ = nullptr;
    const std::vector<int>* colunasPivo_ = nullptr;
};

}  // namespace tirvano
