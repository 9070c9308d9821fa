/*
 * Picks the command named by the first argument, passes it the rest and turns its exceptions into
 * a message and an exit status. Commands report bad input by throwing ErroEntrada and some wrong
 * usage by throwing ErroUso, and ExecutaCorte is where both become a status. The usage text, the
 * time limit parser and the instance loader that commands share live here too.
 */
#include "corte/Corte.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "modelo/Erros.h"
#include "io/ArquivoInstancia.h"
#include "metodos/TabelaMetodos.h"

namespace tirvano::corte {

namespace {

#if TIRVANO_COM_PDF
constexpr bool kComPdf = true;
#else
constexpr bool kComPdf = false;
#endif

// The identifiers of the methods, wrapped under "METODO: ".
std::string ListaDeMetodos() {
    // Eight spaces, as wide as "METODO: ", so that wrapped lines start under the first identifier.
    const std::string recuo = "        ";
    std::string texto = "METODO: ";
    std::size_t coluna = texto.size();
    bool primeiro = true;
    for (const DescricaoMetodo& d : Metodos()) {
        std::string item = std::string(primeiro ? "" : ", ") + std::string(d.identificador);
        // The extra 1 keeps room for the comma that ends a wrapped line. At column 70 an item of 9
        // characters makes 80 and stays; one of 10 makes 81 and goes to the next line.
        if (coluna + item.size() + 1 > 80) {
            texto += ",\n" + recuo;
            coluna = recuo.size();
            // The comma already stands at the end of the line before, so the item is rebuilt
            // without its separator.
            item = std::string(d.identificador);
        }
        texto += item;
        coluna += item.size();
        primeiro = false;
    }
    return texto + "\n";
}

}  // namespace

// Only the method list and the Qt remark are computed. The options, defaults and class names are
// fixed text, to be changed together with the commands.
std::string TextoUso() {
    return "Uso:\n"
           "  corte ler ARQUIVO\n"
           "  corte resolver METODO ARQUIVO [--json | --lista] [--limite S] [GEOMETRIA]\n"
           "                 [--csv ARQUIVO] [--pdf ARQUIVO]\n"
           "  corte relatorio ARQUIVO SAIDA [GEOMETRIA]\n"
           "  corte gerar CLASSE NB M SAIDA [--semente N]\n"
           "  corte experimento [--classes C,...] [--nb NB,...] [--m M,...] [--instancias N]\n"
           "                    [--semente N] [--metodos METODO,...] [--threads N]\n"
           "                    [--limite S] [--csv ARQUIVO] [GEOMETRIA]\n"
           "  corte importar ITENS.csv [BARRAS.csv] SAIDA\n"
           "  corte --help\n"
           "\n" +
           ListaDeMetodos() +
           "CLASSE: 0 a 5 (0 Itens P - Demandas P, 1 Itens P - Demandas G,\n"
           "        2 Itens M - Demandas P, 3 Itens M - Demandas G,\n"
           "        4 Itens G - Demandas P, 5 Itens G - Demandas G)\n"
           "\n"
           "GEOMETRIA: --kerf N (largura do corte da serra), --refilo N (em cada ponta da\n"
           "barra), --sobra-minima N (menor sobra aproveitável); inteiros >= 0 que\n"
           "substituem os valores do arquivo.\n"
           "\n"
           "resolver: --limite S limita em S segundos os métodos que buscam a solução ótima\n"
           "(padrão 60). --lista imprime a lista de corte; --csv grava uma linha por padrão;\n"
           "--pdf grava a lista e o diagrama em PDF" +
           std::string(kComPdf ? "" : " (indisponível: compilado sem o Qt)") +
           ".\n"
           "importar: ITENS.csv e BARRAS.csv têm linhas comprimento;quantidade (ou com\n"
           "vírgula), com cabeçalho e rótulo opcionais. Sem BARRAS.csv, SAIDA deve ser um\n"
           "arquivo de instância: seus objetos ficam e os itens são trocados.\n"
           "experimento: compara os métodos em instâncias geradas; cada NB é combinado com\n"
           "cada M. Padrões: --classes 0,1,2,3,4,5 --nb 5 --m 20 --instancias 10 --semente 1,\n"
           "os métodos sem limite de tempo, --threads conforme os núcleos (até 4). --csv grava\n"
           "uma linha por instância e método, com a semente da instância (para corte gerar\n"
           "--semente). --limite S vale por execução dos métodos com limite (padrão 60).\n";
}

double LimiteDeTempo(const std::string& texto) {
    char* fim = nullptr;
    // strtod sets errno on overflow but never clears it, so an old error would otherwise refuse a
    // good number.
    errno = 0;
    const double segundos = std::strtod(texto.c_str(), &fim);
    // The whole text must be consumed, so 60s is refused. strtod also accepts inf and nan, which
    // isfinite turns away; 0 and negative numbers fail the next test.
    const bool numero = !texto.empty() && fim == texto.c_str() + texto.size() && errno == 0 &&
                        std::isfinite(segundos);
    if (!numero || !(segundos > 0))
        throw ErroUso("Limite de tempo inválido em --limite: \"" + texto +
                      "\" (use um número de segundos maior que 0, como 60 ou 0.5).");
    return segundos;
}

Instancia LeInstancia(const std::string& caminho) {
    Instancia inst;
    // A message means the file was refused: the path goes in front of it, and whatever was loaded
    // into inst is discarded.
    if (auto mensagem = CarregaArquivo(caminho, inst)) throw ErroEntrada(caminho + ": " + *mensagem);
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
    // Help asked for is not a usage error, wherever it appears.
    for (const std::string& a : argumentos) {
        // Runs before the dispatch, so corte gerar --help prints the usage and generates nothing.
        // Option values and file names are matched too, so none can be exactly -h.
        if (a == "--help" || a == "-h") {
            saida << TextoUso();
            return kSucesso;
        }
    }
    // ErroUso is a std::runtime_error, so its handler must come before the one for std::exception;
    // otherwise wrong usage would exit with 1 and without the usage text.
    try {
        if (verbo == "ler") return ComandoLer(resto, saida, erro);
        if (verbo == "resolver") return ComandoResolver(resto, saida, erro);
        if (verbo == "relatorio") return ComandoRelatorio(resto, saida, erro);
        if (verbo == "gerar") return ComandoGerar(resto, saida, erro);
        if (verbo == "experimento") return ComandoExperimento(resto, saida, erro);
        if (verbo == "importar") return ComandoImportar(resto, saida, erro);
        return ErroDeUso(erro);
    } catch (const ErroUso& e) {
        erro << e.what() << '\n' << TextoUso();
        return kUsoIncorreto;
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
