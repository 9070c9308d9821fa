#include "estudo/RelatorioComparativo.h"

// One working record serves all nine methods: each method starts from a partial reset of
// it (PreparaRegistro) and from fresh copies of demand and stock, never from what the
// previous method consumed. The file is opened and closed once for the header and once
// per section, so it never stays open across a solve.

#include "modelo/Erros.h"
#include "io/ArquivoInstancia.h"

namespace tirvano {

void PreparaRegistro(const Instancia& inst, SolucaoCorte& sol, double& perda, Vetor& demanda,
                     Vetor& estoque) {
    sol.ValorObjetivo = 0;
    perda = 0;
    sol.garanteColunas(2 * inst.m);
    sol.garanteLinhas(inst.m);
    demanda.garante(inst.m);
    estoque.garante(inst.Nb);
    for (int i = 1; i <= inst.m; ++i) {
        sol.QuantPadrao[i] = 0;
        sol.ObjetoPadrao[i] = 0;
        demanda[i] = inst.DemandaItem[i];
        for (int j = 1; j <= 2 * inst.m; ++j) sol.MatrizPadroes(i, j) = 0;
    }
    for (int k = 1; k <= inst.Nb; ++k) estoque[k] = inst.EstoqueObjeto[k];
}

void CriaRelatorio(const Instancia& inst, const std::string& caminho, const Relogio& relogio,
                   const ProgressoRelatorio& progresso) {
    if (auto erro = VerificaValores(inst)) throw ErroEntrada(*erro);

    GravarDadosRelatorio(caminho, inst);

    SolucaoCorte sol(inst);
    Vetor demanda(inst.DemandaItem.tamanho());
    Vetor estoque(inst.EstoqueObjeto.tamanho());
    double perda = 0;
    for (const DescricaoMetodo* metodo : MetodosDoRelatorio()) {
        const std::string_view titulo = metodo->tituloRelatorio;
        const double antes = relogio();
        sol.NumPadroes = inst.m;
        PreparaRegistro(inst, sol, perda, demanda, estoque);
        if (metodo->numPadroesZeroNoRelatorio) sol.NumPadroes = 0;
        metodo->resolver(inst, sol, demanda, estoque);
        perda = PerdaTotal(inst, sol);
        const double tempo = TempoDecorrido(antes, relogio());
        GravarSolucaoRelatorio(caminho, inst, titulo, sol, perda, tempo);
        if (progresso) progresso(*metodo, sol);
    }
}

std::string MensagemRelatorioCriado(const std::string& caminho) {
    return "O Arquivo " + caminho + " foi criado ! ";
}

}  // namespace tirvano
