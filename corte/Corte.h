#pragma once
// `corte`: the computing core without a window. Each command takes the arguments after its
// verb and returns the exit status: 0 done, 1 bad input, 2 wrong usage.

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "modelo/Instancia.h"

namespace tirvano::corte {

using Argumentos = std::vector<std::string>;

constexpr int kSucesso = 0;
constexpr int kEntradaInvalida = 1;
constexpr int kUsoIncorreto = 2;

int ExecutaCorte(const Argumentos& argumentos, std::ostream& saida, std::ostream& erro);

// Loads an instance file as the window does. A rejected count is bad input like any other:
// it is thrown as ErroEntrada with the count check's message after the file's name
// ("a.txt: Número de tipos de objetos inválido! ...").
Instancia LeInstancia(const std::string& caminho);

// Wrong usage that deserves its own line before the usage text (a bad --limite, say).
class ErroUso : public std::runtime_error {
public:
    explicit ErroUso(const std::string& mensagem) : std::runtime_error(mensagem) {}
};

// The usage text, also printed by `corte --help`.
std::string TextoUso();
// Prints the usage text to `erro` and returns kUsoIncorreto.
int ErroDeUso(std::ostream& erro);

// A time limit in seconds: a number greater than 0 ("60", "0.5"). Anything else is wrong usage.
double LimiteDeTempo(const std::string& texto);

int ComandoLer(const Argumentos& argumentos, std::ostream& saida, std::ostream& erro);
int ComandoResolver(const Argumentos& argumentos, std::ostream& saida, std::ostream& erro);
int ComandoRelatorio(const Argumentos& argumentos, std::ostream& saida, std::ostream& erro);
int ComandoGerar(const Argumentos& argumentos, std::ostream& saida, std::ostream& erro);
int ComandoExperimento(const Argumentos& argumentos, std::ostream& saida, std::ostream& erro);
int ComandoImportar(const Argumentos& argumentos, std::ostream& saida, std::ostream& erro);

}  // namespace tirvano::corte
