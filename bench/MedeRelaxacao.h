#pragma once
// The relaxation timed on one instance, with the counters that tell a change in speed from a
// change in the solve itself: pivots, objects and patterns of the result.

#include <benchmark/benchmark.h>

#include "modelo/SolucaoCorte.h"
#include "solver/GeracaoColunasDetalhada.h"

namespace tirvano {

// `duasThreads`: as `corte resolver` and the window solve it, pricing on a second processor
// when the instance is large enough.
inline void MedeRelaxacao(benchmark::State& estado, const Instancia& inst,
                          bool duasThreads = false) {
    SolucaoCorte sol(inst);
    DiagnosticoGeracao diagnostico;
    bool factivel = false;
    OpcoesGeracao opcoes;
    opcoes.duasThreads = duasThreads;
    for (auto _ : estado) {
        factivel = GeracaoColunasDetalhada(inst, sol, inst.DemandaItem, inst.EstoqueObjeto,
                                           opcoes, &diagnostico);
        benchmark::ClobberMemory();
    }
    estado.counters["pivos"] = diagnostico.pivos;
    estado.counters["objetos"] = factivel ? SomaQuantidades(sol) : -1;
    estado.counters["padroes"] = factivel ? sol.NumPadroes : 0;
}

}  // namespace tirvano
