#pragma once
// Pattern geometry, in one place: what a pattern uses of its object, whether it fits, what it
// loses. A pattern is a column of pieces per item, pecas[1..m].

#include <cstdint>

#include "modelo/Instancia.h"

namespace tirvano {

// Sum of pieces x item length, in 64 bits: never overflows for 32-bit data.
std::int64_t ComprimentoPadrao(const Instancia& inst, const std::int32_t* pecas);

// The pattern's pieces fit in one object of the given type.
bool CabeNoObjeto(const Instancia& inst, const std::int32_t* pecas, int objeto);

// What one object of the given type cut by the pattern leaves unused.
std::int64_t PerdaPadrao(const Instancia& inst, const std::int32_t* pecas, int objeto);

}  // namespace tirvano
