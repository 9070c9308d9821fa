#include "corte/Corte.h"

namespace tirvano::corte {

int ComandoLer(const Argumentos&, std::ostream&, std::ostream& erro) {
    erro << "Comando ainda não disponível.\n";
    return kEntradaInvalida;
}

}  // namespace tirvano::corte
