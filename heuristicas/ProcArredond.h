#pragma once
// Integer heuristics: constructive FFD and greedy, residual rounding, the iterative
// rounding of the Nova family, Stadtler's rounding, and the candidate columns they share.
// Every routine writes its plan into the caller's record; the status is sol.ValorObjetivo
// (-1: no feasible solution; -2 from ArredondaResidual: residual demand left).

#include "app/SolucaoCorte.h"
#include "dados/Instancia.h"
#include "dados/Vetor.h"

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

// An ordering of the candidates 1..numCandidatos of `trabalho`: the order list, entry k
// holding the candidate visited in place k.
using Ordenacao = Vetor (*)(const Instancia& inst, const SolucaoCorte& trabalho,
                                       int numCandidatos);

Vetor OrdenaPorQuantidade(const Instancia& inst, const SolucaoCorte& trabalho,
                                     int numCandidatos);
Vetor OrdenaPorPerda(const Instancia& inst, const SolucaoCorte& trabalho,
                                int numCandidatos);

void ArredondaNova(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                   const Vetor& estoque, Ordenacao ordenacao);
void HeuristicaNova1(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                     const Vetor& estoque);
void HeuristicaNova2(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                     const Vetor& estoque);

void ArredondaStadtler(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                       Vetor& estoque);
void HeuristicaStadtler(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque);

}  // namespace tirvano
