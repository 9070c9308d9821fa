#pragma once
// The comparative report: every method of the report's list on the current instance, each
// from the full demand and stock through the common runner, one section each.

#include <functional>
#include <string>

#include "metodos/ResultadoMetodo.h"
#include "metodos/TabelaMetodos.h"
#include "modelo/Instancia.h"

namespace tirvano {

// Called once per method as soon as it finishes (in the order they finish, which with more
// than one thread need not be the report's order): the method, its result, and how many of
// the report's methods are done out of how many. Always called from the thread that called
// CriaRelatorio, never from two threads at once.
using ProgressoRelatorio = std::function<void(const DescricaoMetodo& metodo,
                                              const ResultadoMetodo& resultado, int feitos,
                                              int total)>;

// Runs the report's methods and writes the header and one section per method, in the
// report's order. The methods are independent: with `threads` > 1 (0: one per processor)
// they run that many at a time, each timed on its own; the file is the same apart from the
// times. parametros.progresso, if set, is called from the worker threads, one call at a
// time; `progresso` from the calling thread as each method finishes. The file is replaced
// only when the whole report is written. The caller's cancellation stops every running
// method and writes nothing (throws ExecucaoCancelada). Throws ErroEntrada on a write error
// or when the instance holds values the solvers cannot work with; either way the old file
// stays as it was.
void CriaRelatorio(const Instancia& inst, const std::string& caminho,
                   const ParametrosExecucao& parametros = {},
                   const ProgressoRelatorio& progresso = {}, int threads = 0);

// The closing message: "O Arquivo <caminho> foi criado ! ".
std::string MensagemRelatorioCriado(const std::string& caminho);

}  // namespace tirvano
