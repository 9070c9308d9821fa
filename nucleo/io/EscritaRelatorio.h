#pragma once
// The comparative report's text: the header with the instance, then one section per method.
// Windows-1252 text, CRLF line ends. CriaRelatorio writes it to its file.

#include <string>
#include <string_view>

#include "metodos/ResultadoMetodo.h"
#include "modelo/Instancia.h"

namespace tirvano {

// The header: the instance's objects and items.
std::string TextoDadosRelatorio(const Instancia& inst);

// One method's section: its patterns, objects, patterns count, loss and time, or the line
// saying it found no feasible solution.
std::string TextoSolucaoRelatorio(const Instancia& inst, std::string_view titulo,
                                  const ResultadoMetodo& resultado);

}  // namespace tirvano
