#pragma once
// The Nova family of iterative rounding heuristics. Each iteration solves the relaxation of
// what is still to be cut, visits its candidate patterns in an order of its own, sets each to
// Trunc(quantity) + 1 and lowers it until the iteration fits the residual demand and stock.
// Nova 1 visits by decreasing quantity, Nova 2 by increasing pattern loss, Nova 3 by
// decreasing fractional part.

#include "metodos/RelaxacoesPartilhadas.h"
#include "modelo/Instancia.h"
#include "modelo/SolucaoCorte.h"
#include "modelo/Vetor.h"

namespace tirvano {

// An ordering of the candidates 1..numCandidatos of `trabalho`: the order list, entry k
// holding the candidate visited in place k.
using Ordenacao = Vetor (*)(const Instancia& inst, const SolucaoCorte& trabalho,
                            int numCandidatos);

// Decreasing relaxed quantity; equal quantities by column.
Vetor OrdenaPorQuantidade(const Instancia& inst, const SolucaoCorte& trabalho, int numCandidatos);
// Increasing loss of the pattern; equal losses as OrdenaPorQuantidade puts them.
Vetor OrdenaPorPerda(const Instancia& inst, const SolucaoCorte& trabalho, int numCandidatos);
// Decreasing fractional part of the relaxed quantity; equal parts by column.
Vetor OrdenaPorParteFracionaria(const Instancia& inst, const SolucaoCorte& trabalho,
                                int numCandidatos);

// One iteration's rounding: candidates visited in `ordem`, each set to Trunc(quantity) + 1
// and lowered until the whole iteration fits the residual demand and stock. Returns the
// rounded quantity of every candidate 1..numCandidatos.
VetorReal ArredondaCandidatos(const Instancia& inst, const SolucaoCorte& trabalho,
                              int numCandidatos, const Vetor& ordem,
                              const Vetor& DemandaResidual, const Vetor& EstoqueResidual);

// Iterative rounding up of residual relaxations until the demand is cut. False when a
// residual relaxation has no feasible solution (the patterns appended so far stay). Demand
// and stock are only read.
bool ArredondaNova(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                   const Vetor& estoque, Ordenacao ordenacao,
                   const ContextoMetodo& contexto = {});
bool HeuristicaNova1(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                     const Vetor& estoque, const ContextoMetodo& contexto = {});
bool HeuristicaNova2(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                     const Vetor& estoque, const ContextoMetodo& contexto = {});
bool HeuristicaNova3(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                     const Vetor& estoque, const ContextoMetodo& contexto = {});

}  // namespace tirvano
