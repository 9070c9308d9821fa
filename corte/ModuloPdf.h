#pragma once
// The PDF of `corte --pdf` is drawn with Qt Gui, which takes longer to load than most runs
// take to solve: it lives in a module of its own (libtirvano_pdf.so, built from
// ModuloPdf.cpp), loaded from beside the program, or from ../lib/tirvano, when --pdf asks for
// it. Both sides are built together from these declarations.

#include <cstddef>
#include <string>

#include "desenho/PdfCorte.h"
#include "modelo/Instancia.h"
#include "modelo/SolucaoCorte.h"

namespace tirvano::corte {

struct PedidoPdf {
    const std::string* caminho;
    const Instancia* instancia;
    const SolucaoCorte* plano;
    const DadosPdf* dados;
};

// The module's one entry: 0 when the PDF is written; otherwise the message of the error, cut to
// fit `erro` (tamanho bytes, the last a 0).
using FuncaoGravaPdf = int (*)(const PedidoPdf* pedido, char* erro, std::size_t tamanho);
inline constexpr const char* kModuloPdf = "libtirvano_pdf.so";
// The number changes with PedidoPdf or anything it points to, so that a module left from
// another build is refused instead of read wrongly.
inline constexpr const char* kFuncaoGravaPdf = "tirvano_grava_pdf_1";

// Loads the module, once; throws ErroEntrada when it is not there. Called before anything is
// solved, so that a missing module stops the run first.
void CarregaModuloPdf();
// GravaPdfCorte through the module (loaded by then); throws ErroEntrada as it does.
void GravaPdf(const std::string& caminho, const Instancia& inst, const SolucaoCorte& plano,
              const DadosPdf& dados);

}  // namespace tirvano::corte
