#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "corte/Corte.h"
#include "modelo/Erros.h"
#include "io/ArquivoInstancia.h"
#include "estudo/Gerador.h"

namespace tirvano::corte {

namespace {

// A whole decimal number, optionally signed with '+' or '-', and nothing else.
template <typename Inteiro>
std::optional<Inteiro> ConverteInteiro(const std::string& texto) {
    const char* inicio = texto.data();
    const char* fim = texto.data() + texto.size();
    if (inicio != fim && *inicio == '+') {
        ++inicio;
        if (inicio == fim || *inicio == '-') return std::nullopt;
    }
    Inteiro valor{};
    const auto [ptr, ec] = std::from_chars(inicio, fim, valor);
    if (ec != std::errc{} || ptr != fim) return std::nullopt;
    return valor;
}

int ConverteContagem(const std::string& texto, const char* nome) {
    if (auto valor = ConverteInteiro<int>(texto)) return *valor;
    throw ErroEntrada(std::string(nome) + " inválido: \"" + texto +
                      "\" não é um número inteiro.");
}

}  // namespace

// corte gerar CLASSE NB M SAIDA [--semente N]. A bad --semente value is bad input (exit 1),
// like a bad class or count; a --semente without a value, or an unknown option, is wrong
// usage (exit 2).
int ComandoGerar(const Argumentos& argumentos, std::ostream&, std::ostream& erro) {
    Argumentos posicionais;
    std::optional<std::string> textoSemente;
    for (std::size_t n = 0; n < argumentos.size(); ++n) {
        const std::string& a = argumentos[n];
        if (a == "--semente") {
            if (n + 1 >= argumentos.size() || textoSemente) return ErroDeUso(erro);
            textoSemente = argumentos[++n];
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            return ErroDeUso(erro);
        } else {
            posicionais.push_back(a);
        }
    }
    if (posicionais.size() != 4) return ErroDeUso(erro);

    const auto classe = ConverteInteiro<int>(posicionais[0]);
    if (!classe || *classe < 0 || *classe >= static_cast<int>(ClassesGerador().size()))
        throw ErroEntrada("Classe inválida: \"" + posicionais[0] +
                          "\". Use um número de 0 a 5 (veja corte --help).");
    const int Nb = ConverteContagem(posicionais[1], "Número de tipos de objetos (NB)");
    const int m = ConverteContagem(posicionais[2], "Número de tipos de itens (M)");
    if (auto mensagem = VerificaDimensoes(Nb, m)) {
        erro << *mensagem << '\n';
        return kEntradaInvalida;
    }
    std::uint64_t semente = 0;
    if (textoSemente) {
        const auto valor = ConverteInteiro<std::uint64_t>(*textoSemente);
        if (!valor)
            throw ErroEntrada("Semente inválida: \"" + *textoSemente +
                              "\". Use um número inteiro de 0 a 18446744073709551615.");
        semente = *valor;
    } else {
        semente = SementeDoRelogio();
    }

    Instancia inst;
    inst.Nb = Nb;
    inst.m = m;
    const ClasseGerador& c = ClassesGerador()[static_cast<std::size_t>(*classe)];
    GerarExemplo(inst, c.a, c.f1, c.f2, semente);
    GravarArquivo(inst, posicionais[3]);
    return kSucesso;
}

}  // namespace tirvano::corte
