/*
 * Converts decimal text to 64-bit integers one byte at a time, without exceptions. acrescenta
 * gathers sign, magnitude and error flags, and valor and natural judge them only when asked, so a
 * value can be read after any byte. LeInteiro and LeNatural feed a whole text through the same
 * class.
 */
#include "io/Numeros.h"

#include <limits>

namespace tirvano {

void ConversaoInteira::acrescenta(char c) {
    if (bytes_++ == 0 && (c == '-' || c == '+')) {
        negativo_ = c == '-';
        return;
    }
    if (c < '0' || c > '9') {
        invalida_ = true;
        return;
    }
    ++digitos_;
    const auto digito = static_cast<std::uint64_t>(c - '0');
    constexpr std::uint64_t kMaximo = std::numeric_limits<std::uint64_t>::max();
    // Tests before multiplying, since unsigned overflow would wrap unnoticed. After
    // 1844674407370955161 a 5 still fits and a 6 does not. Once set, the flag stays, whatever
    // digits follow.
    if (excede_ || modulo_ > (kMaximo - digito) / 10)
        excede_ = true;
    else
        modulo_ = modulo_ * 10 + digito;
}

std::optional<std::int64_t> ConversaoInteira::valor(std::int64_t minimo,
                                                    std::int64_t maximo) const {
    if (!valida() || excede_) return std::nullopt;
    // |INT64_MIN| = 2^63: the one magnitude that fits only when negative.
    constexpr std::uint64_t kMaiorModulo = std::uint64_t{1} << 63;
    if (modulo_ > kMaiorModulo || (!negativo_ && modulo_ == kMaiorModulo)) return std::nullopt;
    // Subtracting as unsigned is defined even for 2^63, which maps to INT64_MIN; negating it as a
    // signed value would overflow.
    const std::int64_t v = negativo_ ? static_cast<std::int64_t>(0 - modulo_)
                                     : static_cast<std::int64_t>(modulo_);
    if (v < minimo || v > maximo) return std::nullopt;
    return v;
}

std::optional<std::uint64_t> ConversaoInteira::natural() const {
    if (!valida() || excede_ || (negativo_ && modulo_ != 0)) return std::nullopt;
    return modulo_;
}

namespace {

ConversaoInteira Converte(std::string_view texto) {
    ConversaoInteira c;
    for (const char ch : texto) c.acrescenta(ch);
    return c;
}

}  // namespace

std::optional<std::int64_t> LeInteiro(std::string_view texto, std::int64_t minimo,
                                      std::int64_t maximo) {
    return Converte(texto).valor(minimo, maximo);
}

std::optional<std::uint64_t> LeNatural(std::string_view texto) { return Converte(texto).natural(); }

}  // namespace tirvano
