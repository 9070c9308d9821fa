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
    // a method's error, the program stopped) leaves the old file as it was. A folder that
    // cannot take the file is reported before any solve.
    ConfereGravacao(caminho);
    std::string texto = TextoDadosRelatorio(inst);
    const std::vector<const DescricaoMetodo*> metodos = MetodosDoRelatorio();
    const int total = static_cast<int>(metodos.size());
    int feitos = 0;
    for (const DescricaoMetodo* metodo : metodos) {
        const ResultadoMetodo r = ExecutaMetodo(*metodo, inst, parametros);
        texto += TextoSolucaoRelatorio(inst, metodo->tituloRelatorio, r);
        if (progresso) progresso(*metodo, r, ++feitos, total);
    }
    GravaArquivoSeguro(caminho, texto);
}

std::string MensagemRelatorioCriado(const std::string& caminho) {
    return "O Arquivo " + caminho + " foi criado ! ";
}

}  // namespace tirvano
