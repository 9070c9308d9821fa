#pragma once
// What the heuristics share while they build a plan: appending a column, clearing a working
// record, the objects a plan has taken so far and the stock it leaves. Internal to metodos/.

#include <cstdint>
#include <vector>

#include "modelo/Instancia.h"
#include "modelo/SolucaoCorte.h"
#include "modelo/Vetor.h"

namespace tirvano {

// Quantities below this count as zero in the iterative heuristics (compared in long double).
constexpr long double kQuantidadeNula = 1e-6L;

// Whole part of a real, truncated toward zero.
inline long long Trunca(double x) { return static_cast<long long>(x); }

// Appends a new column with the pieces pecas[1..m]; the record grows as needed.
void AcrescentaColuna(const Instancia& inst, SolucaoCorte& sol, const std::int32_t* pecas,
                      double quantidade, int objeto);

// Zeroes quantity, object type and matrix rows 1..n of columns 1..n, growing the record
// first so that nothing is written past an end.
void LimpaRegistro(SolucaoCorte& trabalho, int n);

// Zeroes every quantity of the record.
void LimpaQuantidades(SolucaoCorte& trabalho);

// Objects of each type (1..Nb) taken by patterns 1..NumPadroes: the sum of their truncated
// quantities.
std::vector<long long> ObjetosTomados(const Instancia& inst, const SolucaoCorte& sol);

// The stock not yet taken by the plan: the stock given minus the objects its patterns take.
void RecalculaEstoqueResidual(const Instancia& inst, const SolucaoCorte& plano,
                              const Vetor& estoque, Vetor& EstoqueResidual);

bool TodosNulos(const Vetor& v, int n);
bool MesmosValores(const Vetor& a, const Vetor& b, int n);

}  // namespace tirvano
