#pragma once
// Heuristic Nova 3: the iterative rounding with candidates by decreasing fractional part.

#include "modelo/SolucaoCorte.h"
#include "modelo/Instancia.h"
#include "modelo/Vetor.h"

namespace tirvano {

// Decreasing fractional part of the relaxed quantity; equal parts by column.
Vetor OrdenaPorParteFracionaria(const Instancia& inst, const SolucaoCorte& trabalho,
                                int numCandidatos);

void HeuristicaNova3(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                     const Vetor& estoque);

}  // namespace tirvano
