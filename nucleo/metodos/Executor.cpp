#include "metodos/Executor.h"

#include "modelo/Erros.h"
#include "metodos/Construtivas.h"
#include "metodos/ArredondamentoIterativo.h"
#include "solver/GeracaoColunas.h"

namespace tirvano {

namespace {

// Adapters to the common solver shape. The relaxation and the Nova family read demand and
// stock only.
void ResolveRelaxado(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque) {
    GeracaoColunas(inst, sol, demanda, estoque);
}
void ResolveNova1(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque) {
    HeuristicaNova1(inst, sol, demanda, estoque);
}
void ResolveNova2(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque) {
    HeuristicaNova2(inst, sol, demanda, estoque);
}
void ResolveNova3(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque) {
    HeuristicaNova3(inst, sol, demanda, estoque);
}

constexpr std::string_view kSemSolucao = "Não existe solução factível!";

const std::array<DescricaoMetodo, 9> kMetodos = {{
    {Metodo::Relaxado, "relaxado", "Geraode1", "Solução do Problema Relaxado (Geração de Colunas)",
     "Solução do problema relaxado:", "O problema não tem solução factível",
     "Solução do Problema relaxado: ", PreparoRegistro::NumPadroesM, true, false, false,
     ResolveRelaxado},
    {Metodo::FFDResidual, "ffd-residual", "SimplexInteirocomHeursticaFFD1",
     "Heurística FFD Residual", "Solução da Heurística FFD Residual:", kSemSolucao,
     "Solução da Heurística FFD Residual: ", PreparoRegistro::NumPadroesIntocado, true, true,
     false, FFDResidual},
    {Metodo::GulosaResidual, "gulosa-residual", "SimplexInteirocomHeursticaGulosa1",
     "Heurística Gulosa Residual", "Solução da Heurística Gulosa Residual:", kSemSolucao,
     "Solução da Heurística Gulosa Residual: ", PreparoRegistro::NumPadroesM, true, true, true,
     GulosaResidual},
    {Metodo::Nova1, "nova1", "SimplexInteirocomHeursticadoBelvio1", "Heurística Nova 1",
     "Solução da Heurística Nova 1:", kSemSolucao, "Solução da Heurística Nova 1: ",
     PreparoRegistro::NumPadroesM, true, false, true, ResolveNova1},
    {Metodo::Nova2, "nova2", "SimplexInteirocomHeursticaNovaverso21", "Heurística Nova 2",
     "Solução da Heurística Nova 2:", kSemSolucao, "Solução da Heurística Nova 2: ",
     PreparoRegistro::NumPadroesM, true, false, true, ResolveNova2},
    {Metodo::Stadtler, "stadtler", "HeursticaStadtler1", "Heurística Stadtler com FFD",
     "Solução da Heurística de Stadtler:", kSemSolucao,
     "Solução da Heurística do Stadtler com FFD: ", PreparoRegistro::NumPadroesZero, false, true,
     true, HeuristicaStadtler},
    {Metodo::Nova3, "nova3", "HeursticaNova31", "Heurística Nova 3",
     "Solução da Heurística Nova 3:", kSemSolucao, "Solução da Heurística Nova 3: ",
     PreparoRegistro::NumPadroesM, true, false, true, ResolveNova3},
    {Metodo::FFD, "ffd", "HeursticadoQuelbiocomFFD1", "Heurística Construtiva FFD",
     "Solução da Heurística Construtiva FFD:", kSemSolucao,
     "Solução da Heurística Construtiva FFD: ", PreparoRegistro::NumPadroesZero, false, true,
     true, HeuristicaFFD},
    {Metodo::Gulosa, "gulosa", "Gulosa", "Heurística Construtiva Gulosa",
     "Solução da Heurística Construtiva:", kSemSolucao,
     "Solução da Heurística Construtiva Gulosa: ", PreparoRegistro::NumPadroesZero, false, true,
     true, HeuristicaGulosa},
}};

}  // namespace

const std::array<DescricaoMetodo, 9>& Metodos() { return kMetodos; }

const DescricaoMetodo& DescricaoDe(Metodo metodo) {
    for (const DescricaoMetodo& d : kMetodos)
        if (d.metodo == metodo) return d;
    return kMetodos[0];  // unreachable: every enumerator has a row
}

const std::array<const DescricaoMetodo*, 9>& MetodosDoRelatorio() {
    static const std::array<const DescricaoMetodo*, 9> ordem = {
        &DescricaoDe(Metodo::Relaxado),       &DescricaoDe(Metodo::FFD),
        &DescricaoDe(Metodo::Gulosa),         &DescricaoDe(Metodo::FFDResidual),
        &DescricaoDe(Metodo::GulosaResidual), &DescricaoDe(Metodo::Nova1),
        &DescricaoDe(Metodo::Nova2),          &DescricaoDe(Metodo::Stadtler),
        &DescricaoDe(Metodo::Nova3),
    };
    return ordem;
}

const DescricaoMetodo* MetodoPorIdentificador(std::string_view identificador) {
    for (const DescricaoMetodo& d : kMetodos)
        if (d.identificador == identificador) return &d;
    return nullptr;
}

ResultadoExecucao ExecutaMetodo(const DescricaoMetodo& metodo, const Instancia& inst,
                                const Relogio& relogio) {
    if (auto erro = VerificaValores(inst)) throw ErroEntrada(*erro);

    ResultadoExecucao r;
    const double antes = relogio();

    r.solucao = SolucaoCorte(inst);
    SolucaoCorte& sol = r.solucao;
    switch (metodo.preparo) {
        case PreparoRegistro::NumPadroesM: sol.NumPadroes = inst.m; break;
        case PreparoRegistro::NumPadroesZero: sol.NumPadroes = 0; break;
        case PreparoRegistro::NumPadroesIntocado: break;
    }
    sol.ValorObjetivo = 0;
    Vetor demanda = inst.DemandaItem;
    Vetor estoque = inst.EstoqueObjeto;

    metodo.resolver(inst, sol, demanda, estoque);

    if (metodo.perdaCronometrada) r.perda = PerdaTotal(inst, sol);
    r.tempo = TempoDecorrido(antes, relogio());

    r.factivel = sol.ValorObjetivo != -1;
    if (!r.factivel) return r;
    if (metodo.executorSoma) sol.ValorObjetivo = SomaQuantidades(sol);
    if (!metodo.perdaCronometrada) r.perda = PerdaTotal(inst, sol);
    return r;
}

}  // namespace tirvano
