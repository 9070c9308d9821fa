#include <string>

#include "corte/Corte.h"
#include "corte/Interrupcao.h"
#include "corte/Opcoes.h"
#include "estudo/RelatorioComparativo.h"

namespace tirvano::corte {

namespace {

// "Solução da Heurística Nova 1: " -> "Solução da Heurística Nova 1".
std::string SemDoisPontos(std::string_view titulo) {
    while (!titulo.empty() && (titulo.back() == ' ' || titulo.back() == ':'))
        titulo.remove_suffix(1);
    return std::string(titulo);
}

constexpr Opcao kOpcoes[] = {{"--kerf", true}, {"--refilo", true}, {"--sobra-minima", true}};

}  // namespace

// corte relatorio ARQUIVO SAIDA [--kerf N] [--refilo N] [--sobra-minima N]: the window's
// report, one progress line per method on standard error, the window's closing message on
// standard output.
int ComandoRelatorio(const Argumentos& todos, std::ostream& saida, std::ostream& erro) {
    const std::optional<LinhaDeComando> linha = AnalisaLinha(todos, kOpcoes);
    if (!linha || linha->posicionais.size() != 2) return ErroDeUso(erro);
    const Argumentos& argumentos = linha->posicionais;
    const Instancia inst = LeInstanciaParaResolver(argumentos[0], *linha);
    const InterrupcaoPeloTeclado interrupcao;
    ParametrosExecucao parametros;
    parametros.cancelamento = interrupcao.token();
    try {
        CriaRelatorio(inst, argumentos[1], parametros,
                      [&erro](const DescricaoMetodo& metodo, const ResultadoMetodo&, int, int) {
                          erro << "Concluído: " << SemDoisPontos(metodo.tituloRelatorio) << '\n'
                               << std::flush;
                      });
    } catch (const ExecucaoCancelada&) {
        erro << "Relatório interrompido: " << argumentos[1] << " não foi gravado.\n";
        return kInterrompido;
    }
    saida << MensagemRelatorioCriado(argumentos[1]) << '\n';
    return kSucesso;
}

}  // namespace tirvano::corte
