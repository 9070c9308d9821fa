#pragma once
// The candidate columns of a residual relaxation, shared by the iterative heuristics (Nova 1,
// 2, 3 and Stadtler): solve the relaxation of what is still to be cut and keep its pattern
// columns of positive quantity.

#include <optional>

#include "metodos/RelaxacoesPartilhadas.h"
#include "modelo/Instancia.h"
#include "modelo/SolucaoCorte.h"
#include "modelo/Vetor.h"

namespace tirvano {

// Solves the relaxation of the residual problem into `trabalho` and reduces its columns to
// the candidate list 1..result. Nothing when the relaxation has no feasible solution.
std::optional<int> ColunasCandidatas(const Instancia& inst, SolucaoCorte& trabalho,
                                     const Vetor& DemandaResidual, const Vetor& EstoqueResidual,
                                     const ContextoMetodo& contexto = {});

// The steps of ColunasCandidatas after the solve: pattern columns (object type >= 1) of
// 1..m+Nb to the front in their order, then the columns of quantity below 1e-6 dropped by
// moving the last candidate into their place (the last place is never examined). Returns
// the candidate count.
int SelecionaCandidatos(const Instancia& inst, SolucaoCorte& trabalho);

}  // namespace tirvano
