#pragma once
// Stadtler's heuristic with an FFD completion. Each iteration solves the relaxation of what is
// still to be cut, keeps its whole-numbered candidates (as whole numbers) and rounds up the
// one with the largest fractional part; then the surplus the rounding cut beyond the demand is removed one object
// at a time, and FFD cuts whatever demand is left.

#include "metodos/RelaxacoesPartilhadas.h"
#include "modelo/Instancia.h"
#include "modelo/SolucaoCorte.h"
#include "modelo/Vetor.h"

namespace tirvano {

// One iteration of Stadtler's rounding: appends the candidates whose fractional part is
// below 1e-5 with their whole part, then the one with the largest fractional part
// rounded up; a candidate longer than its object is never appended. Then lowers the last
// pattern once for every object type taken beyond `estoque`.
void AcrescentaCandidatosStadtler(const Instancia& inst, SolucaoCorte& sol,
                                  const SolucaoCorte& trabalho, int numCandidatos,
                                  const Vetor& estoque);

// Stadtler's surplus phase: while some item is cut beyond `demanda`, lowers by one object the
// pattern with the largest score (the highest column among equals), giving the object back
// to `estoque` and removing a pattern left below 1e-5. Then overwrites `demanda` with the
// demand not yet cut.
void RetiraExcesso(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque);

// The rounding iterations; leaves in `estoque` the stock the plan has not taken. Stops early,
// keeping its patterns, when a residual relaxation has no feasible solution.
void ArredondaStadtler(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                       Vetor& estoque, const ContextoMetodo& contexto = {});

// The whole method. False when the FFD completion finds no feasible plan.
bool HeuristicaStadtler(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque,
                        const ContextoMetodo& contexto = {});

}  // namespace tirvano
