#include "metodos/ColunasCandidatas.h"

#include "metodos/PlanoParcial.h"
#include "solver/GeracaoColunas.h"

namespace tirvano {

std::optional<int> ColunasCandidatas(const Instancia& inst, SolucaoCorte& trabalho,
                                     const Vetor& DemandaResidual, const Vetor& EstoqueResidual,
                                     const ContextoMetodo& contexto) {
    if (!ResolveRelaxacao(contexto, inst, trabalho, DemandaResidual, EstoqueResidual))
        return std::nullopt;
    return SelecionaCandidatos(inst, trabalho);
}

int SelecionaCandidatos(const Instancia& inst, SolucaoCorte& trabalho) {
    // Pattern columns (object type >= 1) to the front, in the order the solve left them.
    const int n = inst.m + inst.Nb;
    int candidatos = 0;
    for (int i = 1; i <= n; ++i) {
        if (trabalho.ObjetoPadrao[i] >= 1) {
            ++candidatos;
            TrocaColunas(inst, candidatos, i, trabalho);
        }
    }

    // Drop quantities near zero by moving the last candidate into their place. The last
    // place is never examined, so the list may end with one such column.
    auto nula = [&](int p) {
        return static_cast<long double>(trabalho.QuantPadrao[p]) < kQuantidadeNula;
    };
    int p = 1;
    while (p < candidatos) {
        while (nula(p) && p < candidatos) {
            TrocaColunas(inst, p, candidatos, trabalho);
            --candidatos;
        }
        ++p;
    }
    return candidatos;
}

}  // namespace tirvano
