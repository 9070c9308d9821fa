/*
 * Turns doubles into text in three styles: general, fixed and shortest round-trip. The first two
 * go through snprintf and then swap a locale's comma for a point, so the later trimming can look
 * for '.' alone; the third uses std::to_chars, which ignores the locale. The general style puts in
 * the caller's decimal separator last, once the trimming is done.
 */
#include "io/Formato.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace tirvano {

namespace {

// %g-style text without relying on the C locale's decimal point.
std::string ComPonto(double valor, const char* formato, int largura, int precisao) {
    std::array<char, 512> texto{};
    std::snprintf(texto.data(), texto.size(), formato, largura, precisao, valor);
    std::string s(texto.data());
    for (char& c : s)
        if (c == ',') c = '.';
    return s;
}

}  // namespace

std::string FormatoGeral(double valor, char separadorDecimal) {
    if (std::isnan(valor)) return "NAN";
    if (std::isinf(valor)) return valor > 0 ? "INF" : "-INF";
    std::string s = ComPonto(valor, "%*.*g", 0, 15);
    // Split off an exponent, drop trailing zeros of the mantissa, tidy the exponent.
    std::string expoente;
    if (const auto e = s.find('e'); e != std::string::npos) {
        expoente = s.substr(e + 1);
        s.erase(e);
        const bool negativo = !expoente.empty() && expoente[0] == '-';
        // Skips the sign and the leading zeros but keeps at least one digit: "-05" becomes "E-5"
        // and "+20" becomes "E20".
        std::size_t inicio = (!expoente.empty() && (expoente[0] == '-' || expoente[0] == '+')) ? 1 : 0;
        while (inicio + 1 < expoente.size() && expoente[inicio] == '0') ++inicio;
        expoente = std::string("E") + (negativo ? "-" : "") + expoente.substr(inicio);
    }
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    for (char& c : s)
        if (c == '.') c = separadorDecimal;
    return s + expoente;
}

std::string FormatoFixo(double valor, int largura, int decimais) {
    return ComPonto(valor, "%*.*f", largura, decimais);
}

std::string FormatoCurto(double valor) {
    // The shortest form of a double takes at most 24 characters, so 64 are enough. to_chars writes
    // no terminator, hence the end pointer below.
    std::array<char, 64> texto{};
    const auto resultado = std::to_chars(texto.data(), texto.data() + texto.size(), valor);
    return std::string(texto.data(), resultado.ptr);
}

}  // namespace tirvano
