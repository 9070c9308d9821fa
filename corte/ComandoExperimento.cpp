#include "corte/Corte.h"

namespace tirvano::corte {

int ComandoExperimento(const Argumentos&, std::ostream&, std::ostream& erro) {
    erro << "Comando ainda não disponível.\n";
    return kEntradaInvalida;
}

}  // namespace tirvano::corte
