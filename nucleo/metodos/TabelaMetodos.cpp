/*
 * Holds the fixed table of cutting methods and answers look-ups on it: all rows, the report's rows
 * in report order, one row by identifier, or the list of identifiers. Each row joins its texts and
 * settings to a function that runs the method, and these functions share one shape, taking the
 * instance and the run's parameters and filling a result. Small templates adapt heuristics of
 * other shapes to it, giving each run its own demand and stock and turning the returned bool into
 * a status. The look-ups hand out pointers and a span into the table itself, which is constant and
 * lasts as long as the program.
 */
#include "metodos/TabelaMetodos.h"

#include <algorithm>
#include <array>
#include <string>

#include "metodos/ArredondamentoIterativo.h"
#include "metodos/ArredondamentoResidual.h"
#include "metodos/Construtivas.h"
#include "metodos/MetodoExato.h"
#include "metodos/CorrecaoValores.h"
#include "metodos/Stadtler.h"
#include "metodos/RelaxacoesPartilhadas.h"

namespace tirvano {

namespace {

// The constructive heuristics' shape: a record to append to and their own copies of demand
// and stock, true when they cut the whole demand.
using Heuristica = bool (*)(const Instancia&, SolucaoCorte&, Vetor&, Vetor&,
                            const Cancelamento*);
// The same for the methods that solve relaxations (through the run's shared ones, if any).
using HeuristicaComRelaxacoes = bool (*)(const Instancia&, SolucaoCorte&, Vetor&, Vetor&,
                                         const ContextoMetodo&);

// Turns a heuristic's bool into the result's status. Failure becomes SemSolucao and not
// Infactivel, because a heuristic that finds no plan has not proven that none exists. Objects,
// loss and time are left as they were.
void Conclui(bool temPlano, ResultadoMetodo& r) {
    r.temPlano = temPlano;
    r.status = temPlano ? StatusMetodo::Factivel : StatusMetodo::SemSolucao;
}

// The heuristic is a template argument, so each instantiation is a separate plain function that
// already knows which heuristic to call and can sit in a table row with nothing stored beside it.
template <Heuristica heuristica>
void ComCopias(const Instancia& inst, const ParametrosExecucao& parametros, ResultadoMetodo& r) {
    // The heuristic takes both vectors by non-const reference and may use them up as it cuts,
    // while the instance must keep its full demand and stock for the next method.
    Vetor demanda = inst.DemandaItem;
    Vetor estoque = inst.EstoqueObjeto;
    Conclui(heuristica(inst, r.plano, demanda, estoque, parametros.cancelamento), r);
}

template <HeuristicaComRelaxacoes heuristica>
void ComRelaxacoes(const Instancia& inst, const ParametrosExecucao& parametros,
                   ResultadoMetodo& r) {
    Vetor demanda = inst.DemandaItem;
    Vetor estoque = inst.EstoqueObjeto;
    // The values are matched to ContextoMetodo's fields by position, so a change in the order of
    // those fields must be repeated here. The last two are addresses inside the caller's
    // parameters and result: the context must not outlive this call, and time taken from shared
    // solves lands directly in the result.
    const ContextoMetodo contexto{parametros.cancelamento, parametros.duasThreads,
                                  parametros.relaxacoes, &parametros.relogio, &r.tempoDeOutros};
    Conclui(heuristica(inst, r.plano, demanda, estoque, contexto), r);
}

// The relaxation and the Nova family only read demand and stock.
bool Relaxacao(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque,
               const ContextoMetodo& contexto) {
    // ResolveRelaxacao takes the context first and const vectors, and a function given as template
    // argument must match the pointer type exactly, hence this wrapper.
    return ResolveRelaxacao(contexto, inst, sol, demanda, estoque);
}
bool Nova1(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque,
           const ContextoMetodo& contexto) {
    return HeuristicaNova1(inst, sol, demanda, estoque, contexto);
}
bool Nova2(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque,
           const ContextoMetodo& contexto) {
    return HeuristicaNova2(inst, sol, demanda, estoque, contexto);
}
bool Nova3(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque,
           const ContextoMetodo& contexto) {
    return HeuristicaNova3(inst, sol, demanda, estoque, contexto);
}

constexpr std::string_view kSemSolucao = "Não existe solução factível!";
using enum GrupoMetodo;

// The order of the rows is the order in which Metodos and ListaIdentificadores give them. The
// report's order is the separate whole number in each row: "ffd" stands eighth here but has 2,
// while "correcao" and "otimo" have 0 and stay out of the report. Fields are filled by position
// and trailing ones may be omitted, so "stadtler" writes {} for the field where "gulosa-residual"
// names "ffd-residual", just to reach the flag after it. "otimo" needs no adapter and so does not
// pass through Conclui.
const std::array kMetodos = {
    DescricaoMetodo{"relaxado", "Geraode1", "Solução do Problema Relaxado (Geração de Colunas)",
                    "Solução do problema relaxado:", "O problema não tem solução factível",
                    "Solução do Problema relaxado: ", 1, Residuais, false, false,
                    ComRelaxacoes<Relaxacao>,
                    "Relaxação linear por geração de colunas: quantidades fracionárias, que não se"
                    " cortam como estão; sua perda é a menor possível (limitante inferior)"},
    DescricaoMetodo{"ffd-residual", "SimplexInteirocomHeursticaFFD1", "Heurística FFD Residual",
                    "Solução da Heurística FFD Residual:", kSemSolucao,
                    "Solução da Heurística FFD Residual: ", 4, Residuais, false, true,
                    ComRelaxacoes<FFDResidual>,
                    "Resolve a relaxação, arredonda as quantidades para baixo e repete com a "
                    "demanda que resta; a FFD construtiva corta o que faltar"},
    DescricaoMetodo{"gulosa-residual", "SimplexInteirocomHeursticaGulosa1",
                    "Heurística Gulosa Residual", "Solução da Heurística Gulosa Residual:",
                    kSemSolucao, "Solução da Heurística Gulosa Residual: ", 5, Residuais, false, true,
                    ComRelaxacoes<GulosaResidual>,
                    "Resolve a relaxação, arredonda as quantidades para baixo e repete com a "
                    "demanda que resta; a gulosa construtiva corta o que faltar",
                    "ffd-residual"},
    DescricaoMetodo{"nova1", "SimplexInteirocomHeursticadoBelvio1", "Heurística Nova 1",
                    "Solução da Heurística Nova 1:", kSemSolucao, "Solução da Heurística Nova 1: ",
                    6, Residuais, false, true, ComRelaxacoes<Nova1>,
                    "A cada relaxação da demanda que resta, arredonda para cima os padrões em "
                    "ordem decrescente de quantidade, baixando até caber no estoque"},
    DescricaoMetodo{"nova2", "SimplexInteirocomHeursticaNovaverso21", "Heurística Nova 2",
                    "Solução da Heurística Nova 2:", kSemSolucao, "Solução da Heurística Nova 2: ",
                    7, Residuais, false, true, ComRelaxacoes<Nova2>,
                    "A cada relaxação da demanda que resta, arredonda para cima os padrões em "
                    "ordem crescente de perda, baixando até caber no estoque"},
    DescricaoMetodo{"stadtler", "HeursticaStadtler1", "Heurística Stadtler com FFD",
                    "Solução da Heurística de Stadtler:", kSemSolucao,
                    "Solução da Heurística do Stadtler com FFD: ", 8, Residuais, false, true,
                    ComRelaxacoes<HeuristicaStadtler>,
                    "A cada relaxação, fixa os padrões inteiros e arredonda para cima o de maior "
                    "parte fracionária; retira o excesso e a FFD corta o que faltar",
                    {}, true},
    DescricaoMetodo{"nova3", "HeursticaNova31", "Heurística Nova 3",
                    "Solução da Heurística Nova 3:", kSemSolucao, "Solução da Heurística Nova 3: ",
                    9, Residuais, false, true, ComRelaxacoes<Nova3>,
                    "A cada relaxação da demanda que resta, arredonda para cima os padrões em "
                    "ordem decrescente de parte fracionária, baixando até caber no estoque"},
    DescricaoMetodo{"ffd", "HeursticadoQuelbiocomFFD1", "Heurística Construtiva FFD",
                    "Solução da Heurística Construtiva FFD:", kSemSolucao,
                    "Solução da Heurística Construtiva FFD: ", 2, Construtivos, false, true,
                    ComCopias<HeuristicaFFD>,
                    "Sem relaxação: cada objeto propõe um padrão com os itens maiores primeiro; "
                    "corta o de menor perda tantas vezes quanto puder"},
    DescricaoMetodo{"gulosa", "Gulosa", "Heurística Construtiva Gulosa",
                    "Solução da Heurística Construtiva:", kSemSolucao,
                    "Solução da Heurística Construtiva Gulosa: ", 3, Construtivos, false, true,
                    ComCopias<HeuristicaGulosa>,
                    "Sem relaxação: cada objeto propõe o padrão que mais ocupa seu comprimento "
                    "(mochila); corta o de menor perda tantas vezes quanto puder"},
    DescricaoMetodo{"correcao", "HeuristicadeCorrecaodeValores1",
                    "Heurística de Correção de Valores",
                    "Solução da Heurística de Correção de Valores:", kSemSolucao, "", 0,
                    Construtivos, false, true, ComCopias<HeuristicaCorrecaoValores>,
                    "Sem relaxação: várias passadas construtivas que corrigem o valor de cada "
                    "item pelo que ele custou; fica com o plano de menor perda"},
    DescricaoMetodo{"otimo", "SolucaoOtimaFluxoemArcos1", "Solução Ótima (Fluxo em Arcos)",
                    "Solução Ótima (Fluxo em Arcos):", kSemSolucao, "", 0, Exatos, true, true,
                    ResolveOtimo,
                    "Modelo de fluxo em arcos resolvido pelo CBC: prova a menor perda possível "
                    "ou, no limite de tempo, dá o melhor plano achado e quanto ele pode distar "
                    "do ótimo"},
};

}  // namespace

// A view, not a copy: it stays valid for the whole run of the program.
std::span<const DescricaoMetodo> Metodos() { return kMetodos; }

std::vector<const DescricaoMetodo*> MetodosDoRelatorio() {
    std::vector<const DescricaoMetodo*> ordem;
    // The loop variable must stay a reference: the address of a copy would dangle once its
    // iteration ended.
    for (const DescricaoMetodo& d : kMetodos)
        if (d.ordemRelatorio > 0) ordem.push_back(&d);
    // std::sort may reorder equals, but the numbers 1 to 9 are each used once, so the order is
    // fully determined: relaxado, ffd, gulosa, ffd-residual and so on up to nova3. A new row with
    // a repeated number would have no certain place beside its twin.
    std::sort(ordem.begin(), ordem.end(), [](const DescricaoMetodo* a, const DescricaoMetodo* b) {
        return a->ordemRelatorio < b->ordemRelatorio;
    });
    return ordem;
}

// The match is exact, case included: "ffd" finds its row, "FFD" gives nullptr, which the caller
// must check for before using the result.
const DescricaoMetodo* MetodoPorIdentificador(std::string_view identificador) {
    for (const DescricaoMetodo& d : kMetodos)
        if (d.identificador == identificador) return &d;
    return nullptr;
}

std::string ListaIdentificadores() {
    std::string lista;
    for (const DescricaoMetodo& d : kMetodos) {
        // The separator goes before every identifier but the first, so the text starts "relaxado,
        // ffd-residual" and ends in "otimo" with no trailing comma.
        if (!lista.empty()) lista += ", ";
        lista += d.identificador;
    }
    return lista;
}

}  // namespace tirvano
