#pragma once
// The comparative report: every method of the report's list on the current instance, each
// from the full demand and stock through the common runner, one section each.

#include <functional>
#include <string>

#include "metodos/ResultadoMetodo.h"
#include "metodos/TabelaMetodos.h"
#include "modelo/Instancia.h"

namespace tirvano {

// Called after each method's section is written: the method, its result, and how many of
// the report's methods are done out of how many.
using ProgressoRelatorio = std::function<void(const DescricaoMetodo& metodo,
                                              const ResultadoMetodo& resultado, int feitos,
                                              int total)>;

// Writes the header, then runs the report's methods in order, one section per method; the
// file is replaced only when the whole report is written. Throws ErroEntrada on a write
// error or when the instance holds values the solvers cannot work with; either way the old
// file stays as it was.
void CriaRelatorio(const Instancia& inst, const std::string& caminho,
                   const ParametrosExecucao& parametros = {},
                   const ProgressoRelatorio& progresso = {});

// The closing message: "O Arquivo <caminho> foi criado ! ".
std::string MensagemRelatorioCriado(const std::string& caminho);

}  // namespace tirvano
