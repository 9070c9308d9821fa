#pragma once
// Errors the core raises. Each carries a Portuguese message meant for the user.

#include <stdexcept>
#include <string>

namespace tirvano {

// Bad input: a file that cannot be read or written, a token that is not an integer,
// data a method cannot work with, a generation that cannot succeed.
class ErroEntrada : public std::runtime_error {
public:
    explicit ErroEntrada(const std::string& mensagem) : std::runtime_error(mensagem) {}
};

}  // namespace tirvano
