/*
 * Holds the fixed table of six generator classes, built once on the first call and shared by
 * reference with every caller. The other two functions throw std::logic_error with their own name
 * and touch no argument.
 */
#include "dados/ProcGerador.h"

#include <stdexcept>

namespace tirvano {

const std::array<ClasseGerador, 6>& ClassesGerador() {
    static const std::array<ClasseGerador, 6> classes = {{
        {"Itens P - Demandas P", 10, 0.01, 0.2},
        {"Itens P - Demandas G", 100, 0.01, 0.2},
        {"Itens M - Demandas P", 10, 0.01, 0.8},
        {"Itens M - Demandas G", 100, 0.01, 0.8},
        {"Itens G - Demandas P", 10, 0.2, 0.8},
        {"Itens G - Demandas G", 100, 0.2, 0.8},
    }};
    return classes;
}

void GerarExemplo(Instancia&, int, double, double, std::uint64_t) { throw std::logic_error("GerarExemplo: em construção"); }
std::uint64_t SementeDoRelogio() { throw std::logic_error("SementeDoRelogio: em construção"); }

}  // namespace tirvano
