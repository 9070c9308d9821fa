#pragma once
// Random instances of six classes (item size small/medium/large x demand small/large).

#include <array>
#include <cstdint>
#include <string_view>

#include "modelo/Instancia.h"

namespace tirvano {

struct ClasseGerador {
    std::string_view texto;  // item text of the generator dialog
    int a;                   // demand bound: demands in 1..a-1
    double f1, f2;           // item lengths strictly between A x f1 and A x f2
};

// The six classes, by the generator dialog's item index 0..5.
const std::array<ClasseGerador, 6>& ClassesGerador();

// Fills inst's object and item entries for its current Nb and m with a random instance,
// from one generator seeded once with `semente`. Throws ErroEntrada, leaving inst exactly as
// it was, when the counts make the generation impossible.
void GerarExemplo(Instancia& inst, int a, double f1, double f2, std::uint64_t semente);

// A new instance of class `classe` (0..5) with Nb object and m item types, as GerarExemplo
// makes it (and refuses it).
Instancia InstanciaGerada(int classe, int Nb, int m, std::uint64_t semente);

// A seed from the clock, for runs that need not be repeated.
std::uint64_t SementeDoRelogio();

}  // namespace tirvano
