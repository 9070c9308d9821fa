#pragma once
// Number formats shown to the user and written to files.

#include <string>

namespace tirvano {

// General real format: shortest general notation with up to 15 significant digits, no
// trailing zeros, no thousands separator, the given decimal separator (12.0 -> "12").
std::string FormatoGeral(double valor, char separadorDecimal = '.');

// Fixed notation right-aligned in at least `largura` characters with `decimais` digits
// after a point (never a comma, whatever the locale), rounded.
std::string FormatoFixo(double valor, int largura, int decimais);

// Shortest text that reads back to the same double (as std::to_chars writes it).
std::string FormatoCurto(double valor);

}  // namespace tirvano
