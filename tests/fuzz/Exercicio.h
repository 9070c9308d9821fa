#pragma once
// What the fuzz targets do with one input, shared with the regression test that replays the
// inputs they found. Each returns a description of the fault, or nothing when the core
// behaved: a file refused with a message is fine, a crash, an assertion, an exception other
// than ErroEntrada or an invalid plan is not.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "modelo/Instancia.h"

namespace tirvano::fuzz {

// The instance reader on the bytes as a file: read, count check, written back and read again
// to the same instance.
std::optional<std::string> ExercitaLeitura(const std::uint8_t* dados, std::size_t tamanho);

// Size caps that keep one run of every method short: inputs beyond them are skipped.
constexpr int kMaxTipos = 8;            // Nb and m
constexpr int kMaxComprimento = 10000;  // object and item lengths
constexpr int kMaxDemanda = 50;
constexpr int kMaxEstoque = 10000;
// The caps do not bound the work: the knapsack enumeration is exponential in the worst case
// (near-zero prices from a degenerate relaxation can make it visit tens of millions of
// patterns, a fraction of a second in a release build but far longer under the
// sanitizers). Each method gets this many seconds, and the exact method this time limit; a
// method stopped by it reports Cancelado or Limite, which is fine. The methods of one input
// stay well within the fuzzer's timeout: only a method that ignores the request is a fault.
constexpr double kSegundosPorMetodo = 0.5;

// Every method of the table through the runner on an instance the solvers accept, each plan
// checked independently of the runner's own check: an integer plan cuts the demand exactly
// within the stock, with whole quantities and patterns that fit (even those cut zero times,
// since they are listed); the relaxation's patterns fit, its quantities are not negative and
// its loss bounds every integer plan's. A method without a plan must say why.
std::optional<std::string> VerificaMetodos(const Instancia& inst);

// Reads the bytes as an instance file and, within the caps, runs VerificaMetodos.
std::optional<std::string> ExercitaMetodos(const std::uint8_t* dados, std::size_t tamanho);

}  // namespace tirvano::fuzz
