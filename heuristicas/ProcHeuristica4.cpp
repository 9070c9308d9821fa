/*
 * Ends both routines, an ordering and a heuristic, in std::logic_error with the routine's name,
 * before an argument is read.
 */
#include "heuristicas/ProcHeuristica4.h"

#include <stdexcept>

namespace tirvano {

Vetor OrdenaPorParteFracionaria(const Instancia&, const SolucaoCorte&, int) {
    throw std::logic_error("OrdenaPorParteFracionaria: em construção");
}
void HeuristicaNova3(const Instancia&, SolucaoCorte&, const Vetor&, const Vetor&) {
    throw std::logic_error("HeuristicaNova3: em construção");
}

}  // namespace tirvano
