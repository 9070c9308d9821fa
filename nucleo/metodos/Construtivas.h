#pragma once
// Constructive heuristics: the plan is built one pattern per iteration. Every object type
// still in stock proposes one pattern (FFD: longest items first; greedy: the knapsack that
// fills the most length); the one with the smallest loss wins and is cut as often as the
// remaining demand and its stock allow.

#include "modelo/Cancelamento.h"
#include "modelo/Instancia.h"
#include "modelo/SolucaoCorte.h"
#include "modelo/Vetor.h"

namespace tirvano {

// Appends one pattern (pieces of items 1..m) as a new column; never merges equal patterns.
void AdicionaPadrao(const Instancia& inst, SolucaoCorte& sol, const Vetor& padrao,
                    double quantidade, int objeto);

// Append after sol.NumPadroes, consuming `demanda` and `estoque`. False when some demand is
// left that no object in stock can cut (the patterns appended so far stay). Throw
// ExecucaoCancelada when `cancelamento` is set.
bool HeuristicaFFD(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque,
                   const Cancelamento* cancelamento = nullptr);
bool HeuristicaGulosa(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque,
                      const Cancelamento* cancelamento = nullptr);

}  // namespace tirvano
