#pragma once
// Sequential value correction: a constructive heuristic that builds the plan pattern by
// pattern several times, learning between passes what each item costs. Each item type has
// a value; a pass solves, for every object type in stock, the bounded knapsack of the
// remaining demand with those values and cuts the pattern of best value per unit of object
// length as often as demand and stock allow. After a pass each value moves toward the
// item's length plus its share of the loss of the patterns it was cut in. The least-loss
// plan of all passes is kept, after a last repacking of pairs of its objects. Up to 100
// item types the relaxation is solved first: its patterns rounded down, with the residual
// cut by the passes, compete with the passes over the whole instance.

#include "modelo/Cancelamento.h"
#include "modelo/Instancia.h"
#include "modelo/SolucaoCorte.h"
#include "modelo/Vetor.h"

namespace tirvano {

// Appends the best plan after sol.NumPadroes and consumes `demanda` and `estoque` by it.
// False when no pass cut the whole demand within the stock: then nothing is appended and
// `demanda` and `estoque` are left as given. Deterministic. Throws ExecucaoCancelada when
// `cancelamento` is set.
bool HeuristicaCorrecaoValores(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda,
                               Vetor& estoque, const Cancelamento* cancelamento = nullptr);

}  // namespace tirvano
