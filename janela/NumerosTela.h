#pragma once
// Numbers as the window shows them: the user's decimal separator, no floating-point noise.
// Files (the report, the instance file) keep their own formats; these are for the screen only.

#include <QString>

namespace tirvano {

// The user's regional decimal separator (QLocale()), '.' when it is not a single ASCII mark.
char SeparadorDecimal();

// General format (up to 15 significant digits, no trailing zeros) with that separator.
QString TextoReal(double valor);

// The shortest text that reads back to the same double, with that separator: the exact value
// behind a rounded one, for tooltips.
QString TextoExato(double valor);

// A quantity, an object count or a loss of a plan. Relaxation values (fractional by nature)
// show at most 4 decimals; values of the integer methods show as whole numbers when they lie
// within 1e-9 of one.
QString TextoValorPlano(double valor, bool relaxacao);

// A time in seconds, at most 3 decimals (the clocks measure whole milliseconds).
QString TextoTempo(double segundos);

}  // namespace tirvano
