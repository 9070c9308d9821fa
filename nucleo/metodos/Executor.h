#pragma once
// The nine methods and their runner. The table below is the one place the window, `corte`,
// the report and the experiment read a method's names, texts and run rules from.

#include <array>
#include <string_view>

#include "metodos/Relogio.h"
#include "modelo/SolucaoCorte.h"
#include "modelo/Instancia.h"

namespace tirvano {

enum class Metodo { Relaxado, FFDResidual, GulosaResidual, Nova1, Nova2, Stadtler, Nova3, FFD, Gulosa };

// How the runner prepares the record before the call: the pattern count it sets.
enum class PreparoRegistro {
    NumPadroesM,          // NumPadroes := m
    NumPadroesIntocado,   // NumPadroes left as it is
    NumPadroesZero,       // NumPadroes := 0
};

// The solver of a method: fills the record, consuming its own copies of demand and stock.
using Resolvedor = void (*)(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda,
                            Vetor& estoque);

struct DescricaoMetodo {
    Metodo metodo;
    std::string_view identificador;       // `corte resolver` name
    std::string_view itemMenu;            // object name of the menu action
    std::string_view rotuloMenu;          // menu caption
    std::string_view tituloPainel;        // caption of the solution frame
    std::string_view mensagemInfactivel;  // shown when no feasible solution exists
    std::string_view tituloRelatorio;     // section heading in the report
    PreparoRegistro preparo;
    bool perdaCronometrada;       // loss evaluated inside the timed span
    bool executorSoma;            // runner sets ValorObjetivo to the sum of the quantities
    bool numPadroesZeroNoRelatorio;  // report sets NumPadroes := 0 (else m) before the call
    Resolvedor resolver;
};

// The nine methods in menu order (relaxation and the six residual/iterative methods, then
// the two constructive ones).
const std::array<DescricaoMetodo, 9>& Metodos();
// The nine methods in the order of the comparative report.
const std::array<const DescricaoMetodo*, 9>& MetodosDoRelatorio();
const DescricaoMetodo& DescricaoDe(Metodo metodo);
// nullptr when no method has that identifier.
const DescricaoMetodo* MetodoPorIdentificador(std::string_view identificador);

struct ResultadoExecucao {
    SolucaoCorte solucao;   // ValorObjetivo: the number of objects cut, or -1
    bool factivel = false;
    double perda = 0;       // PerdaTotal
    double tempo = 0;       // seconds, from the clock
};

// Runs one method on fresh copies of the instance's demand and stock, timing it as the
// window does. Throws ErroEntrada, solving nothing, when the instance holds values the
// solvers cannot work with.
ResultadoExecucao ExecutaMetodo(const DescricaoMetodo& metodo, const Instancia& inst,
                                const Relogio& relogio = RelogioLocal);

}  // namespace tirvano
