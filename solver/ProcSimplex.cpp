/*
 * Both functions throw std::logic_error at once, naming themselves in the message and leaving the
 * SolucaoCorte argument unmodified.
 */
#include "solver/ProcSimplex.h"

#include <stdexcept>

namespace tirvano {

void GeracaoColunas(const Instancia&, SolucaoCorte&, const Vetor&, const Vetor&) {
    throw std::logic_error("GeracaoColunas: em construção");
}

void TrocaColunas(const Instancia&, int, int, SolucaoCorte&) {
    throw std::logic_error("TrocaColunas: em construção");
}

}  // namespace tirvano
