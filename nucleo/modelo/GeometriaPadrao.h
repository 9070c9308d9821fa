#pragma once
// Pattern geometry, in one place: what a pattern uses of its object, whether it fits, what it
// loses, and how one bar is laid out when cut. A pattern is a column of pieces per item,
// pecas[1..m].
//
// Kerf and trims. A bar of length L loses Refilo at each end, so its usable length is
// U = L - 2 Refilo. Pieces p1..pn are cut in a row with one saw cut of width Kerf between two
// neighbours; after the last piece one more cut frees the offcut, unless the pieces end
// exactly at the usable end. So the pattern fits when p1 + ... + pn + (n - 1) Kerf <= U.
// Adding Kerf to every item length and to every usable length gives the plain problem with
// exactly the same fitting patterns: the methods solve that one (InstanciaDosMetodos), and
// every result, loss and drawing is given back in real lengths from the real instance.
//
// The offcut ("sobra") of one bar is what is left of U after the last piece and its cut:
// none when the pieces end exactly at U, and a remainder narrower than the kerf is eaten by
// the cut. It is usable when the instance has a minimum offcut (> 0) and the offcut reaches
// it; otherwise it is waste. The loss of a bar is everything that is not a piece: L - sum of
// the pieces (trims, kerfs, the offcut).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modelo/Instancia.h"

namespace tirvano {

// Sum of pieces x item length, in 64 bits: never overflows for 32-bit data.
std::int64_t ComprimentoPadrao(const Instancia& inst, const std::int32_t* pecas);

// How many pieces the pattern cuts from one object.
std::int64_t NumeroPecas(const Instancia& inst, const std::int32_t* pecas);

// What the pieces and the kerfs between them take of the usable length: sum + (n - 1) Kerf,
// 0 for an empty pattern.
std::int64_t ComprimentoOcupado(const Instancia& inst, const std::int32_t* pecas);

// L - 2 Refilo of the object type.
std::int64_t ComprimentoUtil(const Instancia& inst, int objeto);

// The pattern's pieces, with kerfs between them, fit in the usable length of the object type.
bool CabeNoObjeto(const Instancia& inst, const std::int32_t* pecas, int objeto);

// What one object of the given type cut by the pattern leaves unused: L - sum of the pieces.
std::int64_t PerdaPadrao(const Instancia& inst, const std::int32_t* pecas, int objeto);

// The offcut of one object of the given type cut by the pattern (0 when it does not fit).
std::int64_t SobraPadrao(const Instancia& inst, const std::int32_t* pecas, int objeto);

// An offcut of this length is usable: the instance has a minimum (> 0) and it is reached.
bool SobraAproveitavel(const Instancia& inst, std::int64_t sobra);

// Kerf and trims are both 0: the methods solve the instance as it is.
bool SemSerraNemRefilo(const Instancia& inst);

// Shop-floor values the methods cannot work with: a negative kerf, trim or minimum offcut,
// an unknown unit, a trim that leaves no usable length in some object type, a transformed
// length beyond 32 bits, an item with demand that fits some object without kerf and trims
// but none with them. Returns a Portuguese message naming the value, or nothing. Assumes
// VerificaValores accepted the instance.
std::optional<std::string> VerificaGeometria(const Instancia& inst);

// The plain instance the methods solve: Kerf added to every item length, usable length plus
// Kerf as every object length, Kerf, Refilo and SobraMinima 0. Requires VerificaGeometria to
// accept the instance.
Instancia InstanciaDosMetodos(const Instancia& inst);

// A run of equal pieces in cutting order.
struct SequenciaPecas {
    int item = 0;         // item type, 1-based
    int comprimento = 0;  // its length
    std::int32_t vezes = 1;  // equal pieces in a row
};

// The pieces of a pattern in cutting order: longest first, ties by item number.
std::vector<SequenciaPecas> OrdemDeCorte(const Instancia& inst, const std::int32_t* pecas);

// One object cut by a pattern, laid out from the left end: trim, pieces with a kerf between
// two neighbours, the last cut, the offcut, trim.
struct CorteBarra {
    std::vector<SequenciaPecas> pecas;  // cutting order
    std::int64_t comprimento = 0;       // L
    std::int64_t refilo = 0;            // at each end
    std::int64_t kerf = 0;              // between two pieces
    std::int64_t numeroPecas = 0;
    std::int64_t comprimentoPecas = 0;  // sum of the pieces
    std::int64_t ocupado = 0;           // pieces and the kerfs between them
    std::int64_t corteFinal = 0;        // width of the cut after the last piece (<= kerf)
    std::int64_t sobra = 0;
    bool aproveitavel = false;
    std::int64_t perda = 0;             // L - sum of the pieces
    bool cabe = true;
};

CorteBarra DescreveCorte(const Instancia& inst, const std::int32_t* pecas, int objeto);

}  // namespace tirvano
