/*
 * Gives each of the file reading and writing functions a body that throws std::logic_error with
 * the function's own name in the message. The parameters are unnamed and unread, so a call changes
 * nothing and leaves the caller only the exception.
 */
#include "dados/LeEscArq.h"

#include <stdexcept>

namespace tirvano {

DadosArquivo LerArquivo(const std::string&) { throw std::logic_error("LerArquivo: em construção"); }
std::optional<std::string> CarregaArquivo(const std::string&, Instancia&) { throw std::logic_error("CarregaArquivo: em construção"); }
std::string TextoArquivo(const Instancia&) { throw std::logic_error("TextoArquivo: em construção"); }
void GravarArquivo(const Instancia&, const std::string&) { throw std::logic_error("GravarArquivo: em construção"); }
void GravarDadosRelatorio(const std::string&, const Instancia&) { throw std::logic_error("GravarDadosRelatorio: em construção"); }
void GravarSolucaoRelatorio(const std::string&, const Instancia&, std::string_view, const SolucaoCorte&, double, double) { throw std::logic_error("GravarSolucaoRelatorio: em construção"); }

}  // namespace tirvano
