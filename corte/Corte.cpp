#include "corte/Corte.h"

#include <exception>
#include <string_view>

#include "modelo/Erros.h"
#include "io/ArquivoInstancia.h"

namespace tirvano::corte {

std::string TextoUso() {
    return "Uso:\n"
           "  corte ler ARQUIVO\n"
           "  corte resolver METODO ARQUIVO [--json]\n"
           "  corte relatorio ARQUIVO SAIDA\n"
           "  corte gerar CLASSE NB M SAIDA [--semente N]\n"
           "  corte experimento [--classes C,...] [--nb NB,...] [--m M,...] [--instancias N]\n"
           "                    [--semente N] [--metodos METODO,...] [--threads N]\n"
           "                    [--csv ARQUIVO]\n"
           "  corte --help\n"
           "\n"
           "METODO: relaxado, ffd-residual, gulosa-residual, nova1, nova2, stadtler, nova3,\n"
           "        ffd, gulosa\n"
           "CLASSE: 0 a 5 (0 Itens P - Demandas P, 1 Itens P - Demandas G,\n"
           "        2 Itens M - Demandas P, 3 Itens M - Demandas G,\n"
           "        4 Itens G - Demandas P, 5 Itens G - Demandas G)\n"
           "\n"
           "experimento: compara os métodos em instâncias geradas; cada NB é combinado com\n"
           "cada M. Padrões: --classes 0,1,2,3,4,5 --nb 5 --m 20 --instancias 10 --semente 1,\n"
           "todos os métodos, --threads conforme os núcleos (até 4). --csv grava uma linha por\n"
           "instância e método, com a semente da instância (para corte gerar --semente).\n";
}

Instancia LeInstancia(const std::string& caminho) {
    Instancia inst;
    if (auto mensagem = CarregaArquivo(caminho, inst)) throw ErroEntrada(*mensagem);
    return inst;
}

int ErroDeUso(std::ostream& erro) {
    erro << TextoUso();
    return kUsoIncorreto;
}

int ExecutaCorte(const Argumentos& argumentos, std::ostream& saida, std::ostream& erro) {
    if (argumentos.empty()) return ErroDeUso(erro);
    const std::string_view verbo = argumentos.front();
    const Argumentos resto(argumentos.begin() + 1, argumentos.end());
    try {
        if (verbo == "--help" || verbo == "-h") {
            saida << TextoUso();
            return kSucesso;
        }
        if (verbo == "ler") return ComandoLer(resto, saida, erro);
        if (verbo == "resolver") return ComandoResolver(resto, saida, erro);
        if (verbo == "relatorio") return ComandoRelatorio(resto, saida, erro);
        if (verbo == "gerar") return ComandoGerar(resto, saida, erro);
        if (verbo == "experimento") return ComandoExperimento(resto, saida, erro);
        return ErroDeUso(erro);
    } catch (const ErroEntrada& e) {
        erro << e.what() << '\n';
        return kEntradaInvalida;
    } catch (const std::exception& e) {
        // Not the user's fault, but still one readable line instead of an abort.
        erro << "Erro interno: " << e.what() << '\n';
        return kEntradaInvalida;
    }
}

}  // namespace tirvano::corte
