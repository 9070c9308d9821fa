/*
 * Splits a subcommand's arguments into positionals, flags and options with values, then applies
 * the geometry options over an instance. AnalisaLinha checks only the shape of the line and
 * answers wrong usage with nullopt. Values stay text there; InteiroDaOpcao converts the geometry
 * ones and throws ErroEntrada on a bad one. LeInstanciaParaResolver joins loading, overriding and
 * checking.
 */
#include "corte/Opcoes.h"

#include <algorithm>
#include <cstdint>

#include "io/Numeros.h"
#include "modelo/Erros.h"
#include "modelo/GeometriaPadrao.h"

namespace tirvano::corte {

bool LinhaDeComando::tem(std::string_view nome) const {
    return valores.find(nome) != valores.end() ||
           std::find(bandeiras.begin(), bandeiras.end(), nome) != bandeiras.end();
}

std::optional<std::string> LinhaDeComando::valor(std::string_view nome) const {
    const auto it = valores.find(nome);
    if (it == valores.end()) return std::nullopt;
    return it->second;
}

std::optional<LinhaDeComando> AnalisaLinha(const Argumentos& argumentos,
                                           std::span<const Opcao> opcoes) {
    LinhaDeComando linha;
    for (std::size_t n = 0; n < argumentos.size(); ++n) {
        const std::string& a = argumentos[n];
        // Only two leading dashes mark an option: - and -5 are positionals, while a bare -- is
        // looked up and refused unless opcoes lists it.
        if (a.size() < 2 || a[0] != '-' || a[1] != '-') {
            linha.posicionais.push_back(a);
            continue;
        }
        const auto opcao = std::find_if(opcoes.begin(), opcoes.end(),
                                        [&](const Opcao& o) { return o.nome == a; });
        if (opcao == opcoes.end() || linha.tem(a)) return std::nullopt;
        if (!opcao->temValor) {
            linha.bandeiras.push_back(a);
        } else {
            if (n + 1 >= argumentos.size()) return std::nullopt;
            // The next argument is the value whatever it looks like: in --csv --json, --json
            // becomes the file name and sets no flag.
            linha.valores.emplace(a, argumentos[++n]);
        }
    }
    return linha;
}

std::int64_t InteiroDaOpcao(std::string_view opcao, std::string_view texto, std::int64_t minimo,
                            std::int64_t maximo) {
    if (auto v = LeInteiro(texto, minimo, maximo)) return *v;
    throw ErroEntrada("Valor inválido em " + std::string(opcao) + ": \"" + std::string(texto) +
                      "\" (use um número inteiro de " + std::to_string(minimo) + " a " +
                      std::to_string(maximo) + ").");
}

void AplicaGeometria(const LinhaDeComando& linha, int& kerf, int& refilo, int& sobraMinima) {
    const auto aplica = [&](std::string_view opcao, int& valor) {
        // An absent option leaves valor as it was; the upper bound INT32_MAX makes the cast
        // lossless.
        if (const auto texto = linha.valor(opcao))
            valor = static_cast<int>(InteiroDaOpcao(opcao, *texto, 0, INT32_MAX));
    };
    aplica("--kerf", kerf);
    aplica("--refilo", refilo);
    aplica("--sobra-minima", sobraMinima);
}

void AplicaGeometria(const LinhaDeComando& linha, Instancia& inst) {
    AplicaGeometria(linha, inst.Kerf, inst.Refilo, inst.SobraMinima);
}

Instancia LeInstanciaParaResolver(const std::string& caminho, const LinhaDeComando& linha) {
    Instancia inst = LeInstancia(caminho);
    // Options go in before the checks, so what is checked is the instance that will be solved.
    // VerificaGeometria runs only once the values have passed.
    AplicaGeometria(linha, inst);
    auto mensagem = VerificaValores(inst);
    if (!mensagem) mensagem = VerificaGeometria(inst);
    if (mensagem) throw ErroEntrada(caminho + ": " + *mensagem);
    return inst;
}

}  // namespace tirvano::corte
