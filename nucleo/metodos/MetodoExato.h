#pragma once
// The exact method: the least-loss plan, proven, or the best plan found with a lower bound
// when the time limit or a cancel comes first. It gathers what the other methods know - the
// best plan of the fast constructive heuristics as a start, the relaxation's patterns and
// loss for the fallback - and hands the problem to the arc-flow solver (solver/FluxoArcos).

#include <vector>

#include "metodos/ResultadoMetodo.h"
#include "modelo/Instancia.h"
#include "modelo/SolucaoCorte.h"
#include "solver/FluxoArcos.h"

namespace tirvano {

// The instance in the solver's plain 0-based terms.
ProblemaCorte ProblemaDe(const Instancia& inst);

// The patterns of a plan with a positive quantity, object types 0-based. With `comoColunas`
// every quantity is 1: the patterns as candidate columns, not as a plan.
std::vector<PadraoCorte> PadroesDe(const Instancia& inst, const SolucaoCorte& plano,
                                   bool comoColunas = false);

// The method of the table: status Otimo (proven), Factivel (a plan with a gap, the search
// ended before the limit without a proof), Infactivel (proven), Limite or Cancelado (with
// the best plan found, if any). The lower bound on the loss is set unless infeasible.
void ResolveOtimo(const Instancia& inst, const ParametrosExecucao& parametros,
                  ResultadoMetodo& resultado);

}  // namespace tirvano
