#pragma once
// A method's result written out: as a readable table (the window's solution panel in text) or
// as one JSON object for scripts. Chosen by name, so a new format is one entry here.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "metodos/ResultadoMetodo.h"
#include "metodos/TabelaMetodos.h"
#include "modelo/Instancia.h"

namespace tirvano {

enum class FormatoPlano { Texto, Json };

// "texto" or "json"; nothing for any other name.
std::optional<FormatoPlano> FormatoPlanoPorNome(std::string_view nome);

// For the methods that search until proven or stopped, what the status says beyond "a plan"
// or "no plan": "ótimo provado", "interrompido pelo limite de tempo"...; empty for the others.
std::string DescricaoSituacao(const DescricaoMetodo& metodo, const ResultadoMetodo& resultado);

// The lower bound on the loss and, with a plan, the gap: "20 (lacuna 0 %)", "0 (lacuna 100 %)";
// empty when the method gives no bound.
std::string TextoLimiteInferior(const ResultadoMetodo& resultado, char separadorDecimal = '.');

void EscrevePlano(std::ostream& saida, FormatoPlano formato, const DescricaoMetodo& metodo,
                  const Instancia& inst, const ResultadoMetodo& resultado);

}  // namespace tirvano
