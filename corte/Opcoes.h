#pragma once
// The command line of a `corte` subcommand: positional arguments and `--name [value]`
// options, in any order. Unknown, repeated or valueless options are wrong usage.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "corte/Corte.h"
#include "modelo/Instancia.h"

namespace tirvano::corte {

struct Opcao {
    std::string_view nome;  // with its leading "--"
    bool temValor;
};

struct LinhaDeComando {
    std::vector<std::string> posicionais;
    std::map<std::string, std::string, std::less<>> valores;  // options with a value
    std::vector<std::string> bandeiras;                        // options without one

    bool tem(std::string_view nome) const;
    // The option's value, if it was given.
    std::optional<std::string> valor(std::string_view nome) const;
};

// Nothing when the arguments are wrong usage.
std::optional<LinhaDeComando> AnalisaLinha(const Argumentos& argumentos,
                                           std::span<const Opcao> opcoes);

// An option's whole-number value in [minimo, maximo]; anything else is bad input, with a
// message naming the option and the accepted range.
std::int64_t InteiroDaOpcao(std::string_view opcao, std::string_view texto, std::int64_t minimo,
                            std::int64_t maximo);

// --kerf N, --refilo N, --sobra-minima N (whole numbers from 0): when given, they replace
// the values in kerf, refilo and sobraMinima. A bad value is bad input.
void AplicaGeometria(const LinhaDeComando& linha, int& kerf, int& refilo, int& sobraMinima);
// The same on an instance's values, over what its file said.
void AplicaGeometria(const LinhaDeComando& linha, Instancia& inst);

// The instance of a command that solves: read as `corte ler` reads it, the file's kerf, trim
// and minimum offcut replaced by the options given, then checked (the values the methods need
// and the geometry), every refusal naming the file.
Instancia LeInstanciaParaResolver(const std::string& caminho, const LinhaDeComando& linha);

}  // namespace tirvano::corte
