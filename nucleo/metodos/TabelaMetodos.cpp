#include "metodos/TabelaMetodos.h"

#include <algorithm>
#include <array>
#include <string>

#include "metodos/ArredondamentoIterativo.h"
#include "metodos/ArredondamentoResidual.h"
#include "metodos/Construtivas.h"
#include "metodos/CorrecaoValores.h"
#include "metodos/Stadtler.h"
#include "solver/GeracaoColunas.h"

namespace tirvano {

namespace {

// The heuristics' common shape: a record to append to and their own copies of demand and
// stock, true when they cut the whole demand.
using Heuristica = bool (*)(const Instancia&, SolucaoCorte&, Vetor&, Vetor&,
                            const Cancelamento*);

template <Heuristica heuristica>
void ComCopias(const Instancia& inst, const ParametrosExecucao& parametros, ResultadoMetodo& r) {
    Vetor demanda = inst.DemandaItem;
    Vetor estoque = inst.EstoqueObjeto;
    r.temPlano = heuristica(inst, r.plano, demanda, estoque, parametros.cancelamento);
    r.status = r.temPlano ? StatusMetodo::Factivel : StatusMetodo::SemSolucao;
}

// The relaxation and the Nova family only read demand and stock.
bool Relaxacao(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque,
        const Cancelamento* cancelamento) {
    return GeracaoColunas(inst, sol, demanda, estoque, cancelamento);
}
bool Nova1(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque,
        const Cancelamento* cancelamento) {
    return HeuristicaNova1(inst, sol, demanda, estoque, cancelamento);
}
bool Nova2(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque,
        const Cancelamento* cancelamento) {
    return HeuristicaNova2(inst, sol, demanda, estoque, cancelamento);
}
bool Nova3(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque,
        const Cancelamento* cancelamento) {
    return HeuristicaNova3(inst, sol, demanda, estoque, cancelamento);
}

constexpr std::string_view kSemSolucao = "Não existe solução factível!";
using enum GrupoMetodo;

const std::array kMetodos = {
    DescricaoMetodo{"relaxado", "Geraode1", "Solução do Problema Relaxado (Geração de Colunas)",
                    "Solução do problema relaxado:", "O problema não tem solução factível",
                    "Solução do Problema relaxado: ", 1, Residuais, false, ComCopias<Relaxacao>},
    DescricaoMetodo{"ffd-residual", "SimplexInteirocomHeursticaFFD1", "Heurística FFD Residual",
                    "Solução da Heurística FFD Residual:", kSemSolucao,
                    "Solução da Heurística FFD Residual: ", 4, Residuais, false,
                    ComCopias<FFDResidual>},
    DescricaoMetodo{"gulosa-residual", "SimplexInteirocomHeursticaGulosa1",
                    "Heurística Gulosa Residual", "Solução da Heurística Gulosa Residual:",
                    kSemSolucao, "Solução da Heurística Gulosa Residual: ", 5, Residuais, false,
                    ComCopias<GulosaResidual>},
    DescricaoMetodo{"nova1", "SimplexInteirocomHeursticadoBelvio1", "Heurística Nova 1",
                    "Solução da Heurística Nova 1:", kSemSolucao, "Solução da Heurística Nova 1: ",
                    6, Residuais, false, ComCopias<Nova1>},
    DescricaoMetodo{"nova2", "SimplexInteirocomHeursticaNovaverso21", "Heurística Nova 2",
                    "Solução da Heurística Nova 2:", kSemSolucao, "Solução da Heurística Nova 2: ",
                    7, Residuais, false, ComCopias<Nova2>},
    DescricaoMetodo{"stadtler", "HeursticaStadtler1", "Heurística Stadtler com FFD",
                    "Solução da Heurística de Stadtler:", kSemSolucao,
                    "Solução da Heurística do Stadtler com FFD: ", 8, Residuais, false,
                    ComCopias<HeuristicaStadtler>},
    DescricaoMetodo{"nova3", "HeursticaNova31", "Heurística Nova 3",
                    "Solução da Heurística Nova 3:", kSemSolucao, "Solução da Heurística Nova 3: ",
                    9, Residuais, false, ComCopias<Nova3>},
    DescricaoMetodo{"ffd", "HeursticadoQuelbiocomFFD1", "Heurística Construtiva FFD",
                    "Solução da Heurística Construtiva FFD:", kSemSolucao,
                    "Solução da Heurística Construtiva FFD: ", 2, Construtivos, false,
                    ComCopias<HeuristicaFFD>},
    DescricaoMetodo{"gulosa", "Gulosa", "Heurística Construtiva Gulosa",
                    "Solução da Heurística Construtiva:", kSemSolucao,
                    "Solução da Heurística Construtiva Gulosa: ", 3, Construtivos, false,
                    ComCopias<HeuristicaGulosa>},
    DescricaoMetodo{"correcao", "HeuristicadeCorrecaodeValores1",
                    "Heurística de Correção de Valores",
                    "Solução da Heurística de Correção de Valores:", kSemSolucao, "", 0,
                    Construtivos, false, ComCopias<HeuristicaCorrecaoValores>},
};

}  // namespace

std::span<const DescricaoMetodo> Metodos() { return kMetodos; }

std::vector<const DescricaoMetodo*> MetodosDoRelatorio() {
    std::vector<const DescricaoMetodo*> ordem;
    for (const DescricaoMetodo& d : kMetodos)
        if (d.ordemRelatorio > 0) ordem.push_back(&d);
    std::sort(ordem.begin(), ordem.end(), [](const DescricaoMetodo* a, const DescricaoMetodo* b) {
        return a->ordemRelatorio < b->ordemRelatorio;
    });
    return ordem;
}

const DescricaoMetodo* MetodoPorIdentificador(std::string_view identificador) {
    for (const DescricaoMetodo& d : kMetodos)
        if (d.identificador == identificador) return &d;
    return nullptr;
}

std::string ListaIdentificadores() {
    std::string lista;
    for (const DescricaoMetodo& d : kMetodos) {
        if (!lista.empty()) lista += ", ";
        lista += d.identificador;
    }
    return lista;
}

}  // namespace tirvano
