#include <string>

#include "corte/Corte.h"
#include "estudo/RelatorioComparativo.h"

namespace tirvano::corte {

namespace {

// "Solução da Heurística Nova 1: " -> "Solução da Heurística Nova 1".
std::string SemDoisPontos(std::string_view titulo) {
    while (!titulo.empty() && (titulo.back() == ' ' || titulo.back() == ':'))
        titulo.remove_suffix(1);
    return std::string(titulo);
}

}  // namespace

// corte relatorio ARQUIVO SAIDA: the window's report, one progress line per method on
// standard error, the window's closing message on standard output.
int ComandoRelatorio(const Argumentos& argumentos, std::ostream& saida, std::ostream& erro) {
    if (argumentos.size() != 2) return ErroDeUso(erro);
    const Instancia inst = LeInstanciaParaResolver(argumentos[0]);
    CriaRelatorio(inst, argumentos[1], {},
                  [&erro](const DescricaoMetodo& metodo, const ResultadoMetodo&, int, int) {
                      erro << "Concluído: " << SemDoisPontos(metodo.tituloRelatorio) << '\n'
                           << std::flush;
                  });
    saida << MensagemRelatorioCriado(argumentos[1]) << '\n';
    return kSucesso;
}

}  // namespace tirvano::corte
