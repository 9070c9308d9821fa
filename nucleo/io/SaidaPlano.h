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

// What the status says beyond "a plan" or "no plan", for the methods that prove or stop:
// "Situação: ótimo provado" and the like; empty for the plain outcomes of a heuristic.
std::string TextoSituacao(const DescricaoMetodo& metodo, const ResultadoMetodo& resultado);

// "Limite inferior da perda: 20 (lacuna 0 %)"; empty when the method gives no bound.
std::string TextoLimiteInferior(const ResultadoMetodo& resultado, char separadorDecimal = '.');

void EscrevePlano(std::ostream& saida, FormatoPlano formato, const DescricaoMetodo& metodo,
                  const Instancia& inst, const ResultadoMetodo& resultado);

}  // namespace tirvano
