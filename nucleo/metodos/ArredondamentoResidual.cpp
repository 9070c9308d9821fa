/*
 * Builds a plan in two stages: rounds that fix whole pattern quantities from relaxations, then a
 * constructive heuristic for the residue. The caller's demand and stock vectors link the stages,
 * since the rounding works on copies and writes back only when it ends with Resta. Both stages
 * append to the same plan, which the rounding empties first, so anything already in it is lost.
 */
#include "metodos/ArredondamentoResidual.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "metodos/Construtivas.h"
#include "metodos/PlanoParcial.h"

namespace tirvano {

namespace {

using Completacao = bool (*)(const Instancia&, SolucaoCorte&, Vetor&, Vetor&,
                             const Cancelamento*);

bool ArredondaECompleta(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda,
                        Vetor& estoque, Completacao completa, const ContextoMetodo& contexto) {
    switch (ArredondaResidual(inst, sol, demanda, estoque, contexto)) {
        case FimArredondamento::Coberta: return true;
        case FimArredondamento::SemSolucao: return false;
        case FimArredondamento::Resta: break;
    }
    return completa(inst, sol, demanda, estoque, contexto.cancelamento);
}

}  // namespace

void LimitaPelaDemanda(const Instancia& inst, SolucaoCorte& trabalho,
                       const Vetor& DemandaResidual) {
    std::vector<long long> resto(static_cast<std::size_t>(inst.m) + 1, 0);
    for (int i = 1; i <= inst.m; ++i) resto[static_cast<std::size_t>(i)] = DemandaResidual[i];
    for (int j = 1; j <= trabalho.NumPadroes; ++j) {
        const std::int32_t* pecas = trabalho.MatrizPadroes.coluna(j);
        double q = trabalho.QuantPadrao[j];
        // Integer division gives the whole number of repeats. With 7 pieces left and 2 per object,
        // a quantity of 4 drops to 3; that takes 6 pieces, so a later pattern needing 2 of this
        // item drops to 0.
        for (int i = 1; i <= inst.m; ++i)
            if (pecas[i] > 0)
                q = std::min(q, static_cast<double>(resto[static_cast<std::size_t>(i)] / pecas[i]));
        trabalho.QuantPadrao[j] = q;
        const auto vezes = static_cast<long long>(q);
        for (int i = 1; i <= inst.m; ++i)
            resto[static_cast<std::size_t>(i)] -= static_cast<long long>(pecas[i]) * vezes;
    }
}

FimArredondamento ArredondaResidual(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda,
                                    Vetor& estoque, const ContextoMetodo& contexto) {
    const int m = inst.m;
    const int Nb = inst.Nb;

    sol.NumPadroes = 0;
    Vetor DemandaResidual = demanda;
    Vetor EstoqueResidual = estoque;
    SolucaoCorte trabalho(inst);

    while (true) {
        LimpaRegistro(trabalho, 2 * m);

        if (!ResolveRelaxacao(contexto, inst, trabalho, DemandaResidual, EstoqueResidual))
            return FimArredondamento::SemSolucao;

        ArredondaParaBaixo(trabalho);
        // Rounding 19.99999 up to 20 can cut more than the residual demand when pieces are
        // many per object.
        LimitaPelaDemanda(inst, trabalho, DemandaResidual);
        const int K = trabalho.NumPadroes;

        bool nadaCortado = true;
        // Quantities are whole by now, so this threshold and the one below only separate 0 from 1
        // or more. A round that gets past this test therefore appends at least one pattern.
        for (int j = 1; j <= K; ++j)
            if (!(trabalho.QuantPadrao[j] < 1e-8)) nadaCortado = false;
        if (nadaCortado) {
            // The only write to the caller's vectors. Until here they must keep their starting
            // values, because every round subtracts the whole plan from them; updating them
            // earlier would count the same cuts twice.
            for (int i = 1; i <= m; ++i) demanda[i] = DemandaResidual[i];
            for (int k = 1; k <= Nb; ++k) estoque[k] = EstoqueResidual[k];
            return FimArredondamento::Resta;
        }

        for (int j = 1; j <= K; ++j)
            if (trabalho.QuantPadrao[j] > 1e-6)
                AcrescentaColuna(inst, sol, trabalho.MatrizPadroes.coluna(j),
                                 trabalho.QuantPadrao[j], trabalho.ObjetoPadrao[j]);

        // Residual demand and stock from scratch, over the whole plan so far.
        for (int i = 1; i <= m; ++i) {
            // For example, a demand of 20 and one pattern with 2 pieces cut 7 times give 14 cut
            // and 6 left.
            double cortadas = 0;
            for (int j = 1; j <= sol.NumPadroes; ++j)
                cortadas += static_cast<double>(sol.MatrizPadroes(i, j)) * sol.QuantPadrao[j];
            DemandaResidual[i] = static_cast<std::int32_t>(demanda[i] - Trunca(cortadas));
        }
        RecalculaEstoqueResidual(inst, sol, estoque, EstoqueResidual);

        if (TodosNulos(DemandaResidual, m)) return FimArredondamento::Coberta;
    }
}

void ArredondaParaBaixo(SolucaoCorte& sol) {
    // The small shift absorbs solver noise: 2.999995 becomes 3, while 2.7 still becomes 2.
    for (int j = 1; j <= sol.NumPadroes; ++j)
        sol.QuantPadrao[j] = std::trunc(sol.QuantPadrao[j] + 0.00001);
}

bool FFDResidual(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque,
                 const ContextoMetodo& contexto) {
    return ArredondaECompleta(inst, sol, demanda, estoque, HeuristicaFFD, contexto);
}

// Differs from FFDResidual only in the completion, which runs solely when the rounding ends with
// Resta.
bool GulosaResidual(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque,
                    const ContextoMetodo& contexto) {
    return ArredondaECompleta(inst, sol, demanda, estoque, HeuristicaGulosa, contexto);
}

}  // namespace tirvano
