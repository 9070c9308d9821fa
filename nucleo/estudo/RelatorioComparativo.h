#pragma once
// The comparative report: all nine methods on the current instance, one section each.

#include <functional>
#include <string>

#include "metodos/Executor.h"
#include "metodos/Relogio.h"
#include "modelo/Instancia.h"

namespace tirvano {

// Called after each method's section is written.
using ProgressoRelatorio = std::function<void(const DescricaoMetodo& metodo, const SolucaoCorte& sol)>;

// Writes the header, then runs the nine methods in the report's order, each from the full
// demand and stock, appending one section per method. Throws ErroEntrada on a write error
// (what was written stays) or when the instance holds values the solvers cannot work with.
void CriaRelatorio(const Instancia& inst, const std::string& caminho,
                   const Relogio& relogio = RelogioLocal, const ProgressoRelatorio& progresso = {});

// Resets the report's working state before a method: ValorObjetivo and the loss to 0;
// QuantPadrao, ObjetoPadrao 1..m and matrix rows 1..m, columns 1..2m to 0; demand and stock
// copies from the instance. Everything else in the record is left as the last method left it.
void PreparaRegistro(const Instancia& inst, SolucaoCorte& sol, double& perda, Vetor& demanda,
                     Vetor& estoque);

// The closing message: "O Arquivo <caminho> foi criado ! ".
std::string MensagemRelatorioCriado(const std::string& caminho);

}  // namespace tirvano
