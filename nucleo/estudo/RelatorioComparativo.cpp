#include "estudo/RelatorioComparativo.h"

#include <vector>

#include "io/ArquivoTexto.h"
#include "io/EscritaRelatorio.h"
#include "metodos/Executor.h"
#include "modelo/Erros.h"

namespace tirvano {

void CriaRelatorio(const Instancia& inst, const std::string& caminho,
                   const ParametrosExecucao& parametros, const ProgressoRelatorio& progresso) {
    if (auto erro = VerificaValores(inst)) throw ErroEntrada(*erro);

    // The report lands whole when every method is done; a failure on the way (a full disk,
    // a method's error) leaves the old file as it was. The temporary file is created first,
    // so that a folder that cannot take it is reported before any solve.
    GravacaoSegura arquivo(caminho);
    arquivo.escreve(TextoDadosRelatorio(inst));
    const std::vector<const DescricaoMetodo*> metodos = MetodosDoRelatorio();
    const int total = static_cast<int>(metodos.size());
    int feitos = 0;
    for (const DescricaoMetodo* metodo : metodos) {
        const ResultadoMetodo r = ExecutaMetodo(*metodo, inst, parametros);
        arquivo.escreve(TextoSolucaoRelatorio(inst, metodo->tituloRelatorio, r));
        if (progresso) progresso(*metodo, r, ++feitos, total);
    }
    arquivo.conclui();
}

std::string MensagemRelatorioCriado(const std::string& caminho) {
    return "O Arquivo " + caminho + " foi criado ! ";
}

}  // namespace tirvano
