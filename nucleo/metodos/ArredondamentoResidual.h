#pragma once
// Residual rounding: solve the relaxation, round every pattern quantity down, keep the
// patterns cut at least once and solve again for the residual demand and stock, until the
// demand is covered or the rounding keeps nothing; a constructive heuristic (FFD or greedy)
// then cuts what is left.

#include "metodos/RelaxacoesPartilhadas.h"
#include "modelo/Instancia.h"
#include "modelo/SolucaoCorte.h"
#include "modelo/Vetor.h"

namespace tirvano {

// Every quantity 1..NumPadroes becomes Trunc(q + 0.00001).
void ArredondaParaBaixo(SolucaoCorte& sol);

// After ArredondaParaBaixo, which lifts a quantity within 0.00001 below a whole number: walks
// patterns 1..NumPadroes in order, lowering each quantity to what the residual demand still
// left by the patterns before it can take (the floor of R_i / a(i, j) over its items). A
// rounding that cuts no more than the demand is left as it is.
void LimitaPelaDemanda(const Instancia& inst, SolucaoCorte& trabalho, const Vetor& DemandaResidual);

// How the rounding ends: the demand is covered, residual demand is left for a constructive
// completion (then `demanda` and `estoque` hold it), or a relaxation had no feasible solution.
enum class FimArredondamento { Coberta, Resta, SemSolucao };

// The rounding alone: appends the kept patterns to `sol` (from column 1).
FimArredondamento ArredondaResidual(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda,
                                    Vetor& estoque, const ContextoMetodo& contexto = {});

// The whole method with each completion. False when no feasible plan was found (the
// patterns appended so far stay). `demanda` and `estoque` are consumed.
bool FFDResidual(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque,
                 const ContextoMetodo& contexto = {});
bool GulosaResidual(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque,
                    const ContextoMetodo& contexto = {});

}  // namespace tirvano
