#pragma once
// The runner: the one function that runs any method, for the window, `corte`, the report
// and the experiment.

#include "metodos/ResultadoMetodo.h"
#include "metodos/TabelaMetodos.h"
#include "modelo/Instancia.h"

namespace tirvano {

// Runs one method on the instance, timing the preparation, the solve and the loss. Throws
// ErroEntrada, solving nothing, when the instance holds values the solvers cannot work with
// (VerificaValores, VerificaGeometria). With kerf or trims the method solves the transformed
// instance (InstanciaDosMetodos); the plan's loss and objects are in real lengths. An integer
// method's quantities come back whole (VerificaPlano's tolerance); a plan that fails
// VerificaPlano throws std::logic_error naming the method and the fault.
ResultadoMetodo ExecutaMetodo(const DescricaoMetodo& metodo, const Instancia& inst,
                              const ParametrosExecucao& parametros = {});

}  // namespace tirvano
