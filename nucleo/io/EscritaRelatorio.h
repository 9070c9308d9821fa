#pragma once
// The comparative report's writer: the header with the instance, then one section per method.
// Windows-1252 text, CRLF line ends. Failures raise ErroEntrada; what was written stays.

#include <string>
#include <string_view>

#include "metodos/ResultadoMetodo.h"
#include "modelo/Instancia.h"

namespace tirvano {

// Creates or empties the file and writes the header.
void GravarDadosRelatorio(const std::string& caminho, const Instancia& inst);

// Appends one method's section: its patterns, objects, patterns count, loss and time, or the
// line saying it found no feasible solution. The file must exist.
void GravarSolucaoRelatorio(const std::string& caminho, const Instancia& inst,
                            std::string_view titulo, const ResultadoMetodo& resultado);

}  // namespace tirvano
