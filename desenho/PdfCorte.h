#pragma once
// The PDF of a plan for programs without a window (`corte`): no Qt type in this header.

#include <string>

#include "modelo/Instancia.h"
#include "modelo/SolucaoCorte.h"

namespace tirvano {

struct DadosPdf {
    std::string instancia;  // a name for the instance
    std::string metodo;     // the method's caption
    std::string data;       // when the plan was made
    std::string semPlano;   // when not empty: there is no plan (`plano` is ignored), and why
};

// Builds the cutting list and the diagram of `plano` and writes the document as PDF to
// `caminho` through the core's file writer. Starts a Qt Gui application for the drawing when
// the program has none (AplicacaoGuiSobDemanda). Throws ErroEntrada when the file cannot be
// written or the PDF cannot be drawn.
void GravaPdfCorte(const std::string& caminho, const Instancia& inst, const SolucaoCorte& plano,
                   const DadosPdf& dados);

}  // namespace tirvano
