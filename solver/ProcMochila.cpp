/*
 * Throws std::logic_error on each call, leaving the pattern argument untouched.
 */
#include "solver/ProcMochila.h"

#include <stdexcept>

namespace tirvano {

double Mochila(const Instancia&, const VetorReal&, Vetor&, const Vetor&, int) {
    throw std::logic_error("Mochila: em construção");
}

}  // namespace tirvano
