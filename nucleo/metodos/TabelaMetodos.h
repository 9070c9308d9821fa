#pragma once
// The table of methods: the one place the window, `corte`, the report, the experiment, the
// benchmark and the tests read a method's names, texts and solver from. Adding a method is
// one row here and one function.

#include <span>
#include <string_view>
#include <vector>

#include "metodos/ResultadoMetodo.h"
#include "modelo/Instancia.h"

namespace tirvano {

// Which menu of the window lists the method.
enum class GrupoMetodo { Residuais, Construtivos, Exatos };

// A method fills the result's status, plan (from a fresh record) and, when it has one, its
// lower bound. The runner does the rest: checks, clock, loss, objects.
using FuncaoMetodo = void (*)(const Instancia& inst, const ParametrosExecucao& parametros,
                              ResultadoMetodo& resultado);

struct DescricaoMetodo {
    std::string_view identificador;       // `corte resolver` name
    std::string_view itemMenu;            // object name of the menu action
    std::string_view rotuloMenu;          // menu caption
    std::string_view tituloPainel;        // caption of the solution frame
    std::string_view mensagemInfactivel;  // shown when no feasible solution exists
    std::string_view tituloRelatorio;     // section heading in the report; empty: not in it
    int ordemRelatorio;                   // place of its section in the report (1..9), or 0
    GrupoMetodo grupo;
    bool usaLimiteDeTempo;                // searches until proven or stopped by the limit
    bool planoInteiro;                    // whole quantities (all but the relaxation)
    FuncaoMetodo resolve;
    std::string_view dica;                // one line on what the method does (menu tooltip)
    // A method whose relaxations this one solves again, every one of them: in a report it
    // runs after that one and takes them ready (see RelaxacoesPartilhadas). Empty: none.
    std::string_view repeteRelaxacoesDe = {};
    // It solves the most relaxations, one for every pattern it rounds up, one after the
    // other: in a report it starts first, the longest run of all.
    bool cadeiaMaisLonga = false;
};

// The relaxation: its loss bounds from below the loss of every plan that cuts the demand.
constexpr std::string_view kIdentificadorRelaxacao = "relaxado";
inline bool EhRelaxacao(const DescricaoMetodo& d) { return d.identificador == kIdentificadorRelaxacao; }

// Every method, in menu order.
std::span<const DescricaoMetodo> Metodos();
// The methods of the comparative report, in the report's order.
std::vector<const DescricaoMetodo*> MetodosDoRelatorio();
// nullptr when no method has that identifier.
const DescricaoMetodo* MetodoPorIdentificador(std::string_view identificador);
// The identifiers in menu order, separated by ", ".
std::string ListaIdentificadores();

}  // namespace tirvano
