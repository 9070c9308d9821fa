/*
 * Turns the arguments of corte gerar into a random instance and writes it to a file. AnalisaLinha
 * splits off the option, the four positional texts are converted and checked in order, and the
 * seed comes from --semente or the clock. GravarArquivo runs last, so a refused argument leaves
 * SAIDA untouched.
 */
#include <cstdint>
#include <optional>
#include <string>

#include "corte/Corte.h"
#include "corte/Opcoes.h"
#include "io/Numeros.h"
#include "modelo/Erros.h"
#include "io/ArquivoInstancia.h"
#include "estudo/Gerador.h"

namespace tirvano::corte {

namespace {

int ConverteContagem(const std::string& texto, const char* nome) {
    // The bounds are those of a 32-bit int, so the cast loses nothing. Zero and negative counts
    // pass here and are left to VerificaDimensoes.
    if (auto valor = LeInteiro(texto, INT32_MIN, INT32_MAX)) return static_cast<int>(*valor);
    throw ErroEntrada(std::string(nome) + " inválido: \"" + texto +
                      "\" não é um número inteiro.");
}

constexpr Opcao kOpcoes[] = {{"--semente", true}};

}  // namespace

// corte gerar CLASSE NB M SAIDA [--semente N]. A bad --semente value is bad input (exit 1),
// like a bad class or count; a --semente without a value, or an unknown option, is wrong
// usage (exit 2).
int ComandoGerar(const Argumentos& argumentos, std::ostream&, std::ostream& erro) {
    const std::optional<LinhaDeComando> linha = AnalisaLinha(argumentos, kOpcoes);
    if (!linha || linha->posicionais.size() != 4) return ErroDeUso(erro);
    const Argumentos& posicionais = linha->posicionais;
    const std::optional<std::string> textoSemente = linha->valor("--semente");

    // With six classes the bounds are 0 and 5; the message below spells that range out, so both
    // must change together.
    const auto classe = LeInteiro(posicionais[0], 0, static_cast<int>(ClassesGerador().size()) - 1);
    if (!classe)
        throw ErroEntrada("Classe inválida: \"" + posicionais[0] +
                          "\". Use um número de 0 a 5 (veja corte --help).");
    const int Nb = ConverteContagem(posicionais[1], "Número de tipos de objetos (NB)");
    const int m = ConverteContagem(posicionais[2], "Número de tipos de itens (M)");
    if (auto mensagem = VerificaDimensoes(Nb, m)) {
        erro << *mensagem << '\n';
        return kEntradaInvalida;
    }
    std::uint64_t semente = 0;
    // The optional, not the number, tells whether a seed was given: --semente 0 is used as seed 0
    // and does not fall back to the clock.
    if (textoSemente) {
        const auto valor = LeNatural(*textoSemente);
        if (!valor)
            throw ErroEntrada("Semente inválida: \"" + *textoSemente +
                              "\". Use um número inteiro de 0 a 18446744073709551615.");
        semente = *valor;
    } else {
        semente = SementeDoRelogio();
    }

    GravarArquivo(InstanciaGerada(*classe, Nb, m, semente), posicionais[3]);
    return kSucesso;
}

}  // namespace tirvano::corte
