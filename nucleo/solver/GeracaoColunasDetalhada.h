#pragma once
// Inside view of the column generation, for tests and diagnostics: the final dual values
// and what happened during the solve, and a switch to leave out the second pricing.

#include <atomic>
#include <cstdint>

#include "modelo/SolucaoCorte.h"
#include "modelo/Cancelamento.h"
#include "modelo/Instancia.h"
#include "modelo/Vetor.h"

namespace tirvano {

struct OpcoesGeracao {
    // Before declaring optimality, price once more with only the items of positive price
    // (the knapsack can miss the best pattern when some prices are not positive).
    bool segundaPrecificacao = true;
    // Polled once per pivot and inside the pricing knapsack.
    const Cancelamento* cancelamento = nullptr;
    // Price the next pattern on a helper thread while the pivot is applied to the inverse,
    // when the machine has a second processor and the solve has at least this many rows
    // (m + Nb; on smaller ones the hand-over costs more than it saves). The result is the
    // same either way.
    bool duasThreads = false;
    int linhasParaDuasThreads = 300;
    // Processors the run has free now (a report's worker with nothing left to start, or one
    // waiting for a relaxation another method is solving). While the count is positive a
    // solve without `duasThreads` may take one for its helper, at any pivot; it gives it
    // back when it ends.
    std::atomic<int>* processadoresLivres = nullptr;
    // Leave the rows of the items without demand out of the inverse: they never change, and
    // a residual solve has many. The result is the same either way.
    bool omiteItensSemDemanda = true;
    // When nonzero, the solve throws TrabalhoEsgotado (solver/Mochila.h) once its pricing
    // knapsacks have enumerated more patterns than this: work counted, not timed.
    std::uint64_t limiteTrabalho = 0;
};

struct DiagnosticoGeracao {
    VetorReal duais;            // rows 1..m + Nb of the last basis
    int pivos = 0;              // pivots of the last solve
    int pivosSegundaPrecificacao = 0;  // of which entered through the second pricing
    bool ciclou = false;        // the last solve met a basis again and went lexicographic
    bool penalidadeAumentada = false;  // solved a second time with a larger penalty
    double penalidade = 0;      // the artificial column's cost in the last solve
};

bool GeracaoColunasDetalhada(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                             const Vetor& estoque, const OpcoesGeracao& opcoes,
                             DiagnosticoGeracao* diagnostico);

}  // namespace tirvano
