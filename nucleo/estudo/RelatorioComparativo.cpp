#include "estudo/RelatorioComparativo.h"

#include <vector>

#include "io/EscritaRelatorio.h"
#include "metodos/Executor.h"
#include "modelo/Erros.h"
#include "modelo/GeometriaPadrao.h"

namespace tirvano {

void CriaRelatorio(const Instancia& inst, const std::string& caminho,
                   const ParametrosExecucao& parametros, const ProgressoRelatorio& progresso) {
    if (auto erro = VerificaValores(inst)) throw ErroEntrada(*erro);
    if (auto erro = VerificaGeometria(inst)) throw ErroEntrada(*erro);

    GravarDadosRelatorio(caminho, inst);
    const std::vector<const DescricaoMetodo*> metodos = MetodosDoRelatorio();
    const int total = static_cast<int>(metodos.size());
    int feitos = 0;
    for (const DescricaoMetodo* metodo : metodos) {
        const ResultadoMetodo r = ExecutaMetodo(*metodo, inst, parametros);
        GravarSolucaoRelatorio(caminho, inst, metodo->tituloRelatorio, r);
        if (progresso) progresso(*metodo, r, ++feitos, total);
    }
}

std::string MensagemRelatorioCriado(const std::string& caminho) {
    return "O Arquivo " + caminho + " foi criado ! ";
}

}  // namespace tirvano
