#include "estudo/RelatorioComparativo.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "io/ArquivoTexto.h"
#include "io/EscritaRelatorio.h"
#include "metodos/Executor.h"
#include "metodos/RelaxacoesPartilhadas.h"
#include "modelo/Erros.h"
#include "modelo/GeometriaPadrao.h"
#include "solver/TarefaAuxiliar.h"

namespace tirvano {

namespace {

// The order in which the workers take the methods: the ones that solve the relaxation many
// times first, the longest chain of them before all, so that the long runs start early and the
// short ones fill in at the end; last, the ones that repeat another's relaxations, which by
// then are mostly solved and kept.
std::vector<std::size_t> OrdemDeExecucao(const std::vector<const DescricaoMetodo*>& metodos) {
    std::vector<std::size_t> ordem(metodos.size());
    for (std::size_t i = 0; i < ordem.size(); ++i) ordem[i] = i;
    std::stable_sort(ordem.begin(), ordem.end(), [&](std::size_t a, std::size_t b) {
        const auto peso = [](const DescricaoMetodo& d) {
            if (d.cadeiaMaisLonga) return -1;
            if (!d.repeteRelaxacoesDe.empty()) return 3;
            if (d.grupo == GrupoMetodo::Construtivos) return 2;
            return EhRelaxacao(d) ? 1 : 0;
        };
        return peso(*metodos[a]) < peso(*metodos[b]);
    });
    return ordem;
}

// The whole report lands at once; a cancelled report is not written at all, since its
// cancelled methods would read as having no feasible solution.
void GravaRelatorio(const std::string& caminho, const std::string& texto,
                    const ParametrosExecucao& parametros) {
    if (parametros.cancelado()) throw ExecucaoCancelada();
    GravaArquivoSeguro(caminho, texto);
}

}  // namespace

void CriaRelatorio(const Instancia& inst, const std::string& caminho,
                   const ParametrosExecucao& parametros, const ProgressoRelatorio& progresso,
                   int threads) {
    if (auto erro = VerificaValores(inst)) throw ErroEntrada(*erro);
    if (auto erro = VerificaGeometria(inst)) throw ErroEntrada(*erro);

    // The report lands whole when every method is done; a failure on the way (a full disk,
    // a method's error, the program stopped) leaves the old file as it was. A folder that
    // cannot take the file is reported before any solve.
    ConfereGravacao(caminho);
    std::string texto = TextoDadosRelatorio(inst);
    const std::vector<const DescricaoMetodo*> metodos = MetodosDoRelatorio();
    const int total = static_cast<int>(metodos.size());
    // Each relaxation of this instance is solved once for all the methods.
    RelaxacoesPartilhadas partilhadas;
    if (threads <= 0) threads = ProcessadoresDisponiveis();
    threads = std::min(threads, total);
    // Processors no worker uses are free from the start for the solves under way.
    const int semTrabalhador = ProcessadoresDisponiveis() - threads;
    if (semTrabalhador > 0) partilhadas.ProcessadorLivre(semTrabalhador);

    if (threads == 1) {
        ParametrosExecucao comPartilhadas = parametros;
        comPartilhadas.relaxacoes = &partilhadas;
        int feitos = 0;
        for (const DescricaoMetodo* metodo : metodos) {
            const ResultadoMetodo r = ExecutaMetodo(*metodo, inst, comPartilhadas);
            texto += TextoSolucaoRelatorio(inst, metodo->tituloRelatorio, r);
            if (progresso) progresso(*metodo, r, ++feitos, total);
        }
        GravaRelatorio(caminho, texto, parametros);
        return;
    }

    // Workers run the methods; this thread waits, adds the sections in the report's order as
    // soon as each one and all before it are done, and calls `progresso` as each method
    // finishes. An internal token lets an error or the caller's cancellation stop every
    // running method.
    Cancelamento interno;
    ParametrosExecucao paraMetodos = parametros;
    paraMetodos.cancelamento = &interno;
    paraMetodos.relaxacoes = &partilhadas;
    std::mutex travaProgressoMetodo;
    if (parametros.progresso)
        paraMetodos.progresso = [&](const ProgressoMetodo& p) {
            const std::lock_guard<std::mutex> guarda(travaProgressoMetodo);
            parametros.progresso(p);
        };

    const std::vector<std::size_t> ordem = OrdemDeExecucao(metodos);
    // Finished results travel from the workers under the lock; only this thread reads them.
    std::vector<std::pair<std::size_t, ResultadoMetodo>> concluidos;  // not yet taken
    std::vector<std::optional<ResultadoMetodo>> resultados(metodos.size());
    std::exception_ptr falha;
    std::size_t proximo = 0;
    std::mutex trava;
    std::condition_variable mudou;

    auto trabalha = [&] {
        for (;;) {
            std::size_t i;
            {
                const std::lock_guard<std::mutex> guarda(trava);
                if (proximo == ordem.size() || falha) {
                    // This processor stays idle: the methods still running may use it.
                    partilhadas.ProcessadorLivre();
                    return;
                }
                i = ordem[proximo++];
            }
            std::optional<ResultadoMetodo> r;
            std::exception_ptr erro;
            try {
                r = ExecutaMetodo(*metodos[i], inst, paraMetodos);
            } catch (...) {
                erro = std::current_exception();
            }
            {
                const std::lock_guard<std::mutex> guarda(trava);
                if (erro) {
                    if (!falha) falha = erro;
                } else {
                    concluidos.emplace_back(i, std::move(*r));
                }
            }
            if (erro) interno.cancela();
            mudou.notify_one();
        }
    };

    if (parametros.cancelado()) interno.cancela();
    std::vector<std::thread> trabalhadores;
    for (int t = 0; t < threads; ++t) trabalhadores.emplace_back(trabalha);

    std::size_t escritos = 0;
    int feitos = 0;
    try {
        std::unique_lock<std::mutex> guarda(trava);
        while (escritos < metodos.size() && !falha) {
            mudou.wait_for(guarda, std::chrono::milliseconds(50),
                           [&] { return !concluidos.empty() || falha; });
            // The caller's token is passed on to the running methods.
            if (parametros.cancelado()) interno.cancela();
            std::vector<std::pair<std::size_t, ResultadoMetodo>> novos;
            novos.swap(concluidos);
            guarda.unlock();
            for (auto& [i, r] : novos) {
                resultados[i] = std::move(r);
                if (progresso) progresso(*metodos[i], *resultados[i], ++feitos, total);
            }
            while (escritos < metodos.size() && resultados[escritos]) {
                texto += TextoSolucaoRelatorio(inst, metodos[escritos]->tituloRelatorio,
                                               *resultados[escritos]);
                resultados[escritos].reset();
                ++escritos;
            }
            guarda.lock();
        }
    } catch (...) {
        {
            const std::lock_guard<std::mutex> guarda(trava);
            if (!falha) falha = std::current_exception();
        }
        interno.cancela();
    }
    for (std::thread& t : trabalhadores) t.join();
    if (falha) std::rethrow_exception(falha);
    GravaRelatorio(caminho, texto, parametros);
}

std::string MensagemRelatorioCriado(const std::string& caminho) {
    return "O Arquivo " + caminho + " foi criado ! ";
}

}  // namespace tirvano
