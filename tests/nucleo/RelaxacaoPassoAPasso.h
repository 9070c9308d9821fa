/*
 * Solves the linear relaxation of a cutting stock problem by the revised simplex method and writes
 * the result into a SolucaoCorte. Rows 1 to m are item demands and rows m + 1 to m + Nb object
 * stocks, so a basis has n = m + Nb columns. Resolve builds a starting basis, then repeats
 * pricing, ratio test and pivot, keeping the inverse, duals and quantities in step.
 * GeracaoColunasPassoAPasso calls it with one penalty, perhaps again with a larger one, then moves
 * the used patterns to the front.
 */
#pragma once
// The column generation written out step by step, with no shortcut: a dense inverse updated
// entry by entry, every sum over every position, the plain knapsack enumeration called once
// per object type, the second pricing always run, and every remembered basis kept as a full
// copy. Tests hold the fast solver to it bit for bit.

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "modelo/SolucaoCorte.h"
#include "modelo/Instancia.h"
#include "MochilaPassoAPasso.h"

namespace tirvano {

namespace passo {

// Equality goes by position: the same columns held in another order count as a different basis.
struct Base {
    std::vector<int> objeto;
    std::vector<std::vector<int>> colunas;
    bool operator==(const Base&) const = default;
};

enum class Fim { Otimo, SemLinha };

// The referenced objects must outlive this one, and the caller must first give sol room for n rows
// and n columns. The vectors are indexed from 1.
struct Resolucao {
    const Instancia& inst;
    SolucaoCorte& sol;
    const Vetor& demanda;
    const Vetor& estoque;
    int m, Nb, n, g = 0, situacao = 0;
    std::vector<std::vector<double>> B;
    std::vector<double> pi, custo, c, y;

    Base BaseAtual() const {
        Base b;
        for (int r = 1; r <= n; ++r) {
            b.objeto.push_back(sol.ObjetoPadrao[r]);
            std::vector<int> col;
            for (int i = 1; i <= n; ++i) col.push_back(sol.MatrizPadroes(i, r));
            b.colunas.push_back(col);
        }
        return b;
    }

    // P is the unit cost of the artificial column. Each call rebuilds basis, inverse and duals
    // from nothing, so a second call with a larger P does not depend on the first.
    Fim Resolve(double P) {
        auto& M = sol.MatrizPadroes;
        auto& x = sol.QuantPadrao;
        const auto& L = inst.ComprimentoObjeto;
        const auto& l = inst.TamanhoItem;
        B.assign(n + 1, std::vector<double>(n + 1, 0.0));
        pi.assign(n + 1, 0.0);
        custo.assign(n + 1, 0.0);
        c.assign(n + 1, 0.0);
        y.assign(n + 1, 0.0);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) M(i, j) = 0;
        for (int i = 1; i <= n; ++i) {
            x[i] = 0;
            sol.ObjetoPadrao[i] = 0;
        }
        // BaseInicial
        g = 1;
        for (int k = 2; k <= Nb; ++k)
            if (L[g] < L[k]) g = k;
        for (int i = 1; i <= m; ++i) {
            sol.ObjetoPadrao[i] = g;
            M(i, i) = std::min(static_cast<int>(std::trunc(static_cast<double>(L[g]) / l[i])), demanda[i]);
            // A demand of 0 would leave a zero on the diagonal, which is divided by below. With
            // one piece instead, the starting quantity is 0 / 1 = 0.
            if (M(i, i) == 0) M(i, i) = 1;
        }
        for (int j = 1; j <= m; ++j) M(m + g, j) = 1;
        for (int t = 1; t <= Nb; ++t) {
            sol.ObjetoPadrao[m + t] = -t;
            M(m + t, m + t) = 1;
        }
        // SolucaoBasicaInicial
        for (int i = 1; i <= m; ++i) x[i] = static_cast<double>(demanda[i]) / M(i, i);
        double S = 0;
        for (int i = 1; i <= m; ++i) S += x[i];
        // If the starting patterns need 7 objects and the stock is 5, a slack would be -2. The
        // position then holds an artificial column with coefficient -1 and quantity 2, marked by
        // object 0; slacks carry -t and patterns a positive type.
        if (estoque[g] >= S) {
            x[m + g] = estoque[g] - S;
            situacao = 1;
        } else {
            M(m + g, m + g) = -1;
            x[m + g] = S - estoque[g];
            sol.ObjetoPadrao[m + g] = 0;
            situacao = 2;
        }
        for (int t = 1; t <= Nb; ++t)
            if (t != g) x[m + t] = estoque[t];
        // InversaInicial
        for (int i = 1; i <= m; ++i) B[i][i] = 1.0 / M(i, i);
        for (int i = m + 1; i <= n; ++i) B[i][i] = 1;
        if (situacao == 1) {
            for (int j = 1; j <= m; ++j) B[m + g][j] = -1.0 / M(j, j);
        } else {
            B[m + g][m + g] = -1;
            for (int j = 1; j <= m; ++j) B[m + g][j] = 1.0 / M(j, j);
        }
        // Costs and duals
        for (int i = 1; i <= m; ++i) custo[i] = L[sol.ObjetoPadrao[i]] - M(i, i) * l[i];
        if (situacao == 2) custo[m + g] = P;
        if (situacao == 1) {
            // Two pieces of 30 from 100 waste 40, so pi is 40 / 2 = 20 and the item is priced at
            // 30 + 20 = 50. The pattern's own reduced cost is then 100 - 2 * 50 = 0, as a basic
            // column requires.
            for (int i = 1; i <= m; ++i) pi[i] = custo[i] / M(i, i);
        } else {
            for (int i = 1; i <= m; ++i) pi[i] = (custo[i] + P) / M(i, i);
            pi[m + g] = -P;
        }

        std::vector<Base> lembradas{BaseAtual()};
        bool ciclando = false;
        VetorReal preco(m);
        Vetor padrao(m), limite(m);
        for (;;) {
            double d = 0;
            int t = 0;
            bool folga = false;
            // A slack costs nothing, so a positive stock dual gives it the reduced cost -pi. The
            // largest dual wins, the first on ties, and that round needs no knapsack.
            for (int s = 1; s <= Nb; ++s)
                if (pi[m + s] > 1e-5 && (t == 0 || pi[m + s] > pi[m + t])) t = s;
            if (t != 0) {
                folga = true;
                d = -pi[m + t];
                for (int i = 1; i <= n; ++i) c[i] = 0;
                c[m + t] = 1;
            } else {
                for (int i = 1; i <= m; ++i) preco[i] = l[i] + pi[i];
                d = 10000;
                for (int k = 1; k <= Nb; ++k) {
                    const double F = MochilaPassoAPasso(inst, preco, padrao, demanda, k);
                    const double G = L[k] - F - pi[m + k];
                    if (G < d) {
                        d = G;
                        t = k;
                        for (int i = 1; i <= m; ++i) c[i] = padrao[i];
                        for (int i = m + 1; i <= n; ++i) c[i] = 0;
                    }
                }
                if (t != 0) c[m + t] = 1;
                if (d > -1e-5) {
                    // A piece whose price is not positive cannot raise the value of a pattern, so
                    // its limit becomes 0.
                    for (int i = 1; i <= m; ++i) limite[i] = preco[i] > 0 ? demanda[i] : 0;
                    double menor = 0;
                    int tipo = 0;
                    for (int k = 1; k <= Nb; ++k) {
                        const double F = MochilaPassoAPasso(inst, preco, padrao, limite, k);
                        const double G = L[k] - F - pi[m + k];
                        if (k == 1 || G < menor) {
                            menor = G;
                            tipo = k;
                            for (int i = 1; i <= m; ++i) c[i] = padrao[i];
                            for (int i = m + 1; i <= n; ++i) c[i] = 0;
                        }
                    }
                    if (!(menor < -1e-5)) break;
                    c[m + tipo] = 1;
                    d = menor;
                    t = tipo;
                }
            }
            // AtualizaColuna
            for (int i = 1; i <= n; ++i) {
                double soma = 0;
                // Beyond row m the entering column has a single 1, at m + t, so one entry of B
                // stands for the rest of the sum. y is the change in each basic quantity per unit
                // entering, hence the minus signs.
                for (int j = 1; j <= m; ++j) soma += B[i][j] * c[j];
                y[i] = -soma - B[i][m + t];
            }
            // Ratio test
            double theta = 0;
            int r = 0;
            if (!ciclando) {
                // A later row must beat the current ratio by more than 1e-5, so near ties keep the
                // earlier row. The pass without a ceiling runs only when no ratio below 20000 was
                // found.
                for (double teto : {20000.0, std::numeric_limits<double>::infinity()}) {
                    theta = teto;
                    for (int i = 1; i <= n; ++i)
                        if (y[i] < -1e-5 && -x[i] / y[i] < theta - 1e-5) {
                            theta = -x[i] / y[i];
                            r = i;
                        }
                    if (r != 0) break;
                }
            } else {
                // The lexicographic rule against cycling: among rows within 1e-5 of the least
                // ratio, the one that leaves has the smallest row of B divided by -y, compared
                // entry by entry from the left.
                double menor = std::numeric_limits<double>::infinity();
                bool algum = false;
                for (int i = 1; i <= n; ++i)
                    if (y[i] < -1e-5) {
                        algum = true;
                        menor = std::min(menor, -x[i] / y[i]);
                    }
                if (algum) {
                    for (int i = 1; i <= n; ++i) {
                        if (!(y[i] < -1e-5) || !(-x[i] / y[i] <= menor + 1e-5)) continue;
                        bool antes = r == 0;
                        for (int k = 1; k <= n && !antes; ++k) {
                            const double a = B[i][k] / -y[i], b = B[r][k] / -y[r];
                            if (a < b) antes = true;
                            if (b < a) break;
                        }
                        if (antes) r = i;
                    }
                    theta = -x[r] / y[r];
                }
            }
            if (r == 0) return Fim::SemLinha;
            // AtualizaBase
            for (int i = 1; i <= n; ++i) M(i, r) = static_cast<int>(std::trunc(c[i]));
            sol.ObjetoPadrao[r] = t;
            const double yr = y[r];
            // Row r must be scaled first, because the other rows and then the duals are updated
            // from its new values.
            for (int k = 1; k <= n; ++k) B[r][k] = -B[r][k] / yr;
            x[r] = theta;
            for (int i = 1; i <= n; ++i) {
                if (i == r) continue;
                for (int k = 1; k <= n; ++k) B[i][k] = B[i][k] + y[i] * B[r][k];
                x[i] = x[i] + theta * y[i];
            }
            for (int k = 1; k <= n; ++k) pi[k] = pi[k] + d * B[r][k];
            if (folga) sol.ObjetoPadrao[r] = -t;
            // Cycle watch
            if (!ciclando) {
                // A step of real length lowers the cost, so earlier bases cannot return and are
                // forgotten. Once set, ciclando stays on until Resolve returns.
                if (theta > 1e-5) lembradas.clear();
                const Base atual = BaseAtual();
                if (theta <= 1e-5 &&
                    std::find(lembradas.begin(), lembradas.end(), atual) != lembradas.end())
                    ciclando = true;
                lembradas.push_back(atual);
            }
        }
        return Fim::Otimo;
    }
};

}  // namespace passo

inline bool GeracaoColunasPassoAPasso(const Instancia& inst, SolucaoCorte& sol,
                                      const Vetor& demanda, const Vetor& estoque) {
    const int m = inst.m, Nb = inst.Nb, n = m + Nb;
    sol.garanteLinhas(n);
    sol.garanteColunas(n);
    int maior = inst.ComprimentoObjeto[1];
    for (int k = 2; k <= Nb; ++k) maior = std::max(maior, inst.ComprimentoObjeto[k]);
    for (int i = 1; i <= m; ++i)
        if (demanda[i] > 0 && inst.TamanhoItem[i] > maior) return false;
    passo::Resolucao res{inst, sol, demanda, estoque, m, Nb, n, 0, 0, {}, {}, {}, {}, {}};
    passo::Fim fim = res.Resolve(10000);
    // The artificial column starts at m + g and cannot enter again once it has left. Staying in
    // the basis at quantity 0 is accepted.
    auto artificial = [&] {
        return sol.ObjetoPadrao[m + res.g] == 0 && sol.QuantPadrao[m + res.g] > 1e-5;
    };
    // With a longest object of 120 the second penalty is 12000; up to a length of 100 it would not
    // exceed the first, so nothing is repeated.
    if (fim == passo::Fim::Otimo && artificial() && 100.0 * maior > 10000)
        fim = res.Resolve(100.0 * maior);
    if (fim == passo::Fim::SemLinha || artificial()) return false;
    // Each unused position takes the next used pattern, which keeps the used ones in order.
    // Objects (1, -1, 2) with quantities (0, 4, 3) become (2, -1, 1) with (3, 4, 0), and K ends at
    // 1.
    for (int i = 1; i <= n; ++i) {
        if (!(sol.ObjetoPadrao[i] <= 0 || sol.QuantPadrao[i] < 1e-5)) continue;
        for (int j = i + 1; j <= n; ++j)
            if (sol.ObjetoPadrao[j] > 0 && sol.QuantPadrao[j] >= 1e-5) {
                for (int r = 1; r <= n; ++r) std::swap(sol.MatrizPadroes(r, i), sol.MatrizPadroes(r, j));
                std::swap(sol.ObjetoPadrao[i], sol.ObjetoPadrao[j]);
                std::swap(sol.QuantPadrao[i], sol.QuantPadrao[j]);
                break;
            }
    }
    int K = 0;
    while (K < n && sol.ObjetoPadrao[K + 1] > 0 && sol.QuantPadrao[K + 1] > 1e-5) ++K;
    sol.NumPadroes = K;
    return true;
}

}  // namespace tirvano
