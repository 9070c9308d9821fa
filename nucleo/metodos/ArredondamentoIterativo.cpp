// Heuristic Nova 3: the iterative rounding of ArredondaNova, visiting the candidates of each
// residual relaxation by decreasing fractional part, so that those closest to the next whole
// number are rounded up first and whole-numbered ones come last.

#include "metodos/ArredondamentoIterativo.h"

#include <vector>

#include "metodos/Construtivas.h"

namespace tirvano {

Vetor OrdenaPorParteFracionaria(const Instancia&, const SolucaoCorte& trabalho,
                                int numCandidatos) {
    std::vector<double> fracao(static_cast<std::size_t>(numCandidatos) + 1, 0);
    for (int c = 1; c <= numCandidatos; ++c) {
        const double q = trabalho.QuantPadrao[c];
        const long long inteira = static_cast<long long>(q);
        fracao[static_cast<std::size_t>(c)] = q - static_cast<double>(inteira);
    }

    // Insertion sort: an entry passes only strictly smaller fractional parts, so equal ones
    // keep increasing column order.
    Vetor ordem(numCandidatos);
    for (int p = 1; p <= numCandidatos; ++p) ordem[p] = p;
    for (int p = 2; p <= numCandidatos; ++p) {
        const std::int32_t c = ordem[p];
        const double f = fracao[static_cast<std::size_t>(c)];
        int q = p - 1;
        while (q >= 1 && fracao[static_cast<std::size_t>(ordem[q])] < f) {
            ordem[q + 1] = ordem[q];
            --q;
        }
        ordem[q + 1] = c;
    }
    return ordem;
}

void HeuristicaNova3(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                     const Vetor& estoque) {
    ArredondaNova(inst, sol, demanda, estoque, OrdenaPorParteFracionaria);
}

}  // namespace tirvano
