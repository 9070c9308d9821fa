/*
 * Builds the text that tells the user a report file was created, with its path in the middle.
 */
#include "app/Relatorio.h"

#include <stdexcept>

namespace tirvano {

void CriaRelatorio(const Instancia&, const std::string&, const Relogio&, const ProgressoRelatorio&) { throw std::logic_error("CriaRelatorio: em construção"); }

std::string MensagemRelatorioCriado(const std::string& caminho) {
    return "O Arquivo " + caminho + " foi criado ! ";
}

}  // namespace tirvano
