#pragma once
// Revised simplex with an explicit dense basis inverse, and the column generation that
// solves the linear relaxation of the cutting stock problem with limited stocks.

#include "modelo/SolucaoCorte.h"
#include "modelo/Cancelamento.h"
#include "modelo/Instancia.h"
#include "modelo/Vetor.h"

namespace tirvano {

// Solves the relaxation for `demanda` and `estoque` into `sol`. On success returns true,
// sol.NumPadroes = K and the pattern columns of positive quantity stand in columns 1..K (the
// other basic columns follow, up to m + Nb); the fractional number of objects is the sum of
// their quantities. With no feasible solution returns false and sol.NumPadroes is unchanged.
// `demanda` and `estoque` are never changed. The record grows to m + Nb rows and columns.
// Throws ExecucaoCancelada when `cancelamento` is set during the solve.
bool GeracaoColunas(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                    const Vetor& estoque, const Cancelamento* cancelamento = nullptr);

// Exchanges columns a and b of the record: matrix rows 1..m + Nb, object type and quantity.
void TrocaColunas(const Instancia& inst, int a, int b, SolucaoCorte& sol);

}  // namespace tirvano
