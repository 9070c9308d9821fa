#pragma once
// Whole numbers as the program reads them everywhere (instance files, command-line options,
// grid cells): an optional '+' or '-' sign, then decimal digits, nothing else. "+5" and "-5"
// read; "5a", "0x10", " 5" and "" do not. Any length is read; magnitudes beyond 64 bits
// saturate, so they are simply out of every range.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tirvano {

// Byte-by-byte conversion, for readers that see a token one byte at a time.
class ConversaoInteira {
public:
    void acrescenta(char c);
    // The text so far has the shape of a whole number.
    bool valida() const { return !invalida_ && digitos_ > 0; }
    // The value, when the text is valid and the value lies in [minimo, maximo].
    std::optional<std::int64_t> valor(std::int64_t minimo, std::int64_t maximo) const;
    // The value, when the text is valid and not negative ("-0" is 0).
    std::optional<std::uint64_t> natural() const;

private:
    std::uint64_t modulo_ = 0;
    bool excede_ = false;  // the magnitude does not fit in 64 bits
    bool negativo_ = false;
    bool invalida_ = false;
    long long bytes_ = 0;
    long long digitos_ = 0;
};

std::optional<std::int64_t> LeInteiro(std::string_view texto, std::int64_t minimo,
                                      std::int64_t maximo);
std::optional<std::uint64_t> LeNatural(std::string_view texto);

}  // namespace tirvano
