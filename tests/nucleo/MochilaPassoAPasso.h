/*
 * Solves a bounded knapsack by depth-first search over items ordered by price per length. A greedy
 * fill gives the first pattern; each later step takes a piece from the last used position and
 * refills behind it, or clears that position when a bound rules it out. The best pattern is
 * finally mapped back to the original item numbering.
 */
#pragma once
// The knapsack enumeration written out step by step, with no shortcut: it sorts the item
// data in place, sums every position, and puts everything back. Tests hold the fast routine
// to it bit for bit.

#include <algorithm>
#include <cmath>
#include <vector>

#include "modelo/Instancia.h"
#include "modelo/Vetor.h"

namespace tirvano {

inline double MochilaPassoAPasso(const Instancia& inst, const VetorReal& precoEntrada, Vetor& padrao,
                          const Vetor& limiteEntrada, int k) {
    const int m = inst.m;
    std::vector<double> p(m + 2), razao(m + 2);
    std::vector<long long> l(m + 2), u(m + 2), a(m + 2, 0), melhor(m + 2, 0);
    std::vector<int> item(m + 2);
    for (int i = 1; i <= m; ++i) {
        p[i] = precoEntrada[i];
        l[i] = inst.TamanhoItem[i];
        u[i] = limiteEntrada[i];
        razao[i] = p[i] / static_cast<double>(l[i]);
        item[i] = i;
    }
    for (int j = 2; j <= m; ++j) {  // insertion sort, strict comparison
        const double r = razao[j];
        const double pj = p[j];
        const long long lj = l[j], uj = u[j];
        const int ij = item[j];
        int i = j - 1;
        // Equal ratios keep item order. A NaN ratio makes the test false, so nothing moves past it
        // and a NaN entry stays put.
        while (i >= 1 && razao[i] < r) {
            razao[i + 1] = razao[i];
            p[i + 1] = p[i];
            l[i + 1] = l[i];
            u[i + 1] = u[i];
            item[i + 1] = item[i];
            --i;
        }
        razao[i + 1] = r;
        p[i + 1] = pj;
        l[i + 1] = lj;
        u[i + 1] = uj;
        item[i + 1] = ij;
    }
    const long long L = inst.ComprimentoObjeto[k];
    auto preenche = [&](int desde) {
        for (int j = desde; j <= m; ++j) {
            long long usado = 0;
            for (int i = 1; i < j; ++i) usado += l[i] * a[i];
            // Lengths 6, 5, 4 with one of each and L = 10 give 1, 0, 1: the 5 no longer fits in
            // the remaining 4.
            a[j] = std::min(u[j], static_cast<long long>(std::trunc(
                                      static_cast<double>(L - usado) / static_cast<double>(l[j]))));
        }
    };
    preenche(1);
    double melhorValor = 0;
    bool avalia = true;
    for (;;) {
        if (avalia) {
            double v = 0;
            for (int i = 1; i <= m; ++i) v += static_cast<double>(a[i]) * p[i];
            // Strict, so the first of equally valued patterns is kept, and the empty pattern
            // stands unless some value exceeds 0.
            if (v > melhorValor) {
                melhorValor = v;
                melhor = a;
            }
        }
        int r = 0;
        for (int i = m; i >= 1; --i)
            if (a[i] != 0) {
                r = i;
                break;
            }
        if (r == 0) break;
        // Value with one piece fewer at r, the freed length priced at the next position's ratio.
        // In the example above, at r = 1 this is 10, which does not beat 10.
        double limitante = 0;
        long long residuo = L;
        for (int i = 1; i < r; ++i) {
            limitante += static_cast<double>(a[i]) * p[i];
            residuo -= l[i] * a[i];
        }
        limitante += static_cast<double>(a[r] - 1) * p[r];
        residuo -= l[r] * (a[r] - 1);
        if (r < m) limitante += (p[r + 1] / static_cast<double>(l[r + 1])) * static_cast<double>(residuo);
        if (limitante > melhorValor) {
            a[r] -= 1;
            preenche(r + 1);
            avalia = true;
        } else {
            // The shortened pattern is not evaluated; the next pass backtracks to an earlier
            // position.
            a[r] = 0;
            avalia = false;
        }
    }
    padrao.garante(m);
    for (int pos = 1; pos <= m; ++pos) padrao[item[pos]] = static_cast<int>(melhor[pos]);
    return melhorValor;
}

}  // namespace tirvano
