#pragma once
// Integer heuristics: constructive FFD and greedy, residual rounding, the iterative
// rounding of the Nova family, Stadtler's rounding, and the candidate columns they share.
// Every routine writes its plan into the caller's record; the status is sol.ValorObjetivo
// (-1: no feasible solution; -2 from ArredondaResidual: residual demand left).

#include "modelo/SolucaoCorte.h"
#include "modelo/Instancia.h"
#include "modelo/Vetor.h"

namespace tirvano {

// Appends one pattern (pieces of items 1..m) as a new column; never merges equal patterns.
void AdicionaPadrao(const Instancia& inst, SolucaoCorte& sol, const Vetor& padrao,
                    double quantidade, int objeto);

// Constructive heuristics. Append after sol.NumPadroes; consume `demanda` and `estoque`.
void HeuristicaFFD(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque);
void HeuristicaGulosa(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque);

// Residual rounding and its two completions.
void ArredondaParaBaixo(SolucaoCorte& sol);
void ArredondaResidual(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque);
void FFDResidual(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque);
void GulosaResidual(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque);

// Solves the relaxation of the residual problem into `trabalho` and reduces its columns to
// the candidate list 1..result. Writes -1 into `ValorObjetivo` when it has no feasible
// solution (the result is then of no use).
int ColunasCandidatas(const Instancia& inst, SolucaoCorte& trabalho, double& ValorObjetivo,
                      const Vetor& DemandaResidual, const Vetor& EstoqueResidual);

// The steps of ColunasCandidatas after the solve: pattern columns (object type >= 1) of
// 1..m+Nb to the front in their order, then the columns of quantity below 1e-6 dropped by
// moving the last candidate into their place (the last place is never examined). Returns
// the candidate count.
int SelecionaCandidatos(const Instancia& inst, SolucaoCorte& trabalho);

// An ordering of the candidates 1..numCandidatos of `trabalho`: the order list, entry k
// holding the candidate visited in place k.
using Ordenacao = Vetor (*)(const Instancia& inst, const SolucaoCorte& trabalho,
                            int numCandidatos);

// Decreasing relaxed quantity; equal quantities by column.
Vetor OrdenaPorQuantidade(const Instancia& inst, const SolucaoCorte& trabalho, int numCandidatos);
// Increasing loss of the pattern; equal losses as OrdenaPorQuantidade puts them.
Vetor OrdenaPorPerda(const Instancia& inst, const SolucaoCorte& trabalho, int numCandidatos);

// One iteration's rounding: candidates visited in `ordem`, each set to Trunc(quantity) + 1
// and lowered until the whole iteration fits the residual demand and stock. Returns the
// rounded quantity of every candidate 1..numCandidatos.
VetorReal ArredondaCandidatos(const Instancia& inst, const SolucaoCorte& trabalho,
                              int numCandidatos, const Vetor& ordem,
                              const Vetor& DemandaResidual, const Vetor& EstoqueResidual);

// Iterative rounding up of residual relaxations until the demand is cut; -1 when a residual
// relaxation has no feasible solution (the patterns appended so far stay). Demand and stock
// are only read.
void ArredondaNova(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                   const Vetor& estoque, Ordenacao ordenacao);
void HeuristicaNova1(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                     const Vetor& estoque);
void HeuristicaNova2(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                     const Vetor& estoque);

// One iteration of Stadtler's rounding: appends the candidates whose fractional part is
// below 1e-5 with their exact quantity, then the one with the largest fractional part
// rounded up; then lowers the last pattern once for every object type taken beyond `estoque`.
void AcrescentaCandidatosStadtler(const Instancia& inst, SolucaoCorte& sol,
                                  const SolucaoCorte& trabalho, int numCandidatos,
                                  const Vetor& estoque);

// Stadtler's surplus phase: while some item is cut beyond `demanda`, lowers by one object the
// pattern with the largest score (the highest column among equals), giving the object back
// to `estoque` and removing a pattern left below 1e-5. Then overwrites `demanda` with the
// demand not yet cut.
void RetiraExcesso(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque);

void ArredondaStadtler(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                       Vetor& estoque);
void HeuristicaStadtler(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque);

}  // namespace tirvano
