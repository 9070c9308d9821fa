// The Nova family: iterative rounding up of residual relaxations. Each iteration rounds
// every candidate up by one in the order an ordering gives, lowering each until the
// iteration fits what is left of the demand and the stock, appends the rounded patterns and
// solves again for the rest.

#include "metodos/ArredondamentoIterativo.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "metodos/ColunasCandidatas.h"
#include "metodos/PlanoParcial.h"
#include "modelo/GeometriaPadrao.h"

namespace tirvano {

Vetor OrdenaPorQuantidade(const Instancia&, const SolucaoCorte& trabalho, int numCandidatos) {
    Vetor ordem(numCandidatos);
    for (int p = 1; p <= numCandidatos; ++p) ordem[p] = p;
    for (int p = 2; p <= numCandidatos; ++p) {
        const std::int32_t c = ordem[p];
        const double quantidade = trabalho.QuantPadrao[c];
        int q = p - 1;
        while (q >= 1 && trabalho.QuantPadrao[ordem[q]] < quantidade) {
            ordem[q + 1] = ordem[q];
            --q;
        }
        ordem[q + 1] = c;
    }
    return ordem;
}

Vetor OrdenaPorPerda(const Instancia& inst, const SolucaoCorte& trabalho, int numCandidatos) {
    Vetor ordem = OrdenaPorQuantidade(inst, trabalho, numCandidatos);
    std::vector<long long> perda(static_cast<std::size_t>(numCandidatos) + 1, 0);
    for (int c = 1; c <= numCandidatos; ++c)
        perda[static_cast<std::size_t>(c)] =
            PerdaPadrao(inst, trabalho.MatrizPadroes.coluna(c), trabalho.ObjetoPadrao[c]);
    for (int p = 2; p <= numCandidatos; ++p) {
        const std::int32_t c = ordem[p];
        const long long perdaC = perda[static_cast<std::size_t>(c)];
        int q = p - 1;
        while (q >= 1 && perda[static_cast<std::size_t>(ordem[q])] > perdaC) {
            ordem[q + 1] = ordem[q];
            --q;
        }
        ordem[q + 1] = c;
    }
    return ordem;
}

VetorReal ArredondaCandidatos(const Instancia& inst, const SolucaoCorte& trabalho,
                              int numCandidatos, const Vetor& ordem,
                              const Vetor& DemandaResidual, const Vetor& EstoqueResidual) {
    const int m = inst.m;
    VetorReal arredondada(numCandidatos);
    // Pieces and objects of the candidates already rounded.
    std::vector<long long> pecasFixadas(static_cast<std::size_t>(m) + 1, 0);
    std::vector<long long> objetosFixados(static_cast<std::size_t>(inst.Nb) + 1, 0);
    for (int k = 1; k <= numCandidatos; ++k) {
        const int j = ordem[k];
        const std::int32_t* pecas = trabalho.MatrizPadroes.coluna(j);
        const int b = trabalho.ObjetoPadrao[j];
        // Start one above the whole part and lower until the iteration fits the residual
        // demand and stock. Every count grows with the quantity of j and the state before
        // j fits, so the largest fitting quantity is found directly instead of one step at a
        // time (a lowering can run to the whole demand).
        long long x = Trunca(trabalho.QuantPadrao[j]) + 1;
        for (int i = 1; i <= m; ++i) {
            if (pecas[i] > 0) {
                const long long folga = DemandaResidual[i] - pecasFixadas[static_cast<std::size_t>(i)];
                x = std::min(x, folga / pecas[i]);
            }
        }
        x = std::min(x, EstoqueResidual[b] - objetosFixados[static_cast<std::size_t>(b)]);
        x = std::max(x, 0LL);
        arredondada[j] = static_cast<double>(x);
        for (int i = 1; i <= m; ++i) pecasFixadas[static_cast<std::size_t>(i)] += pecas[i] * x;
        objetosFixados[static_cast<std::size_t>(b)] += x;
    }
    return arredondada;
}

bool ArredondaNova(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                   const Vetor& estoque, Ordenacao ordenacao, const ContextoMetodo& contexto) {
    const int m = inst.m;

    sol.NumPadroes = 0;
    SolucaoCorte trabalho(inst);
    Vetor DemandaResidual = demanda;
    Vetor EstoqueResidual = estoque;

    while (true) {
        const std::optional<int> lista =
            ColunasCandidatas(inst, trabalho, DemandaResidual, EstoqueResidual, contexto);
        if (!lista) return false;
        const int candidatos = *lista;

        const Vetor ordem = ordenacao(inst, trabalho, candidatos);
        const VetorReal arredondada = ArredondaCandidatos(inst, trabalho, candidatos, ordem,
                                                          DemandaResidual, EstoqueResidual);

        // What the whole iteration cuts leaves the residual demand.
        for (int c = 1; c <= candidatos; ++c) {
            const std::int32_t* pecas = trabalho.MatrizPadroes.coluna(c);
            for (int i = 1; i <= m; ++i)
                DemandaResidual[i] -=
                    static_cast<std::int32_t>(Trunca(static_cast<double>(pecas[i]) * arredondada[c]));
        }

        const int antes = sol.NumPadroes;
        for (int c = 1; c <= candidatos; ++c)
            if (static_cast<long double>(arredondada[c]) > kQuantidadeNula)
                AcrescentaColuna(inst, sol, trabalho.MatrizPadroes.coluna(c), arredondada[c],
                                 trabalho.ObjetoPadrao[c]);

        RecalculaEstoqueResidual(inst, sol, estoque, EstoqueResidual);

        if (TodosNulos(DemandaResidual, m)) return true;
        // Nothing appended: the residual problem is the same as before and would be solved
        // the same way for ever. Numerically degenerate relaxations only.
        if (sol.NumPadroes == antes) return false;
        LimpaQuantidades(trabalho);
    }
}

bool HeuristicaNova1(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                     const Vetor& estoque, const ContextoMetodo& contexto) {
    return ArredondaNova(inst, sol, demanda, estoque, OrdenaPorQuantidade, contexto);
}

bool HeuristicaNova2(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                     const Vetor& estoque, const ContextoMetodo& contexto) {
    return ArredondaNova(inst, sol, demanda, estoque, OrdenaPorPerda, contexto);
}

// Nova 3 visits those closest to the next whole number first; whole-numbered ones come last.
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

bool HeuristicaNova3(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                     const Vetor& estoque, const ContextoMetodo& contexto) {
    return ArredondaNova(inst, sol, demanda, estoque, OrdenaPorParteFracionaria, contexto);
}

}  // namespace tirvano
