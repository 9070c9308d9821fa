#pragma once
// A search for plans that fill their objects (almost) exactly: when the relaxation loses
// (almost) nothing, the optimum must fill nearly every object to the last unit, and the
// integer program's generic heuristics rarely find such a plan, while a search built for it
// does in a fraction of a second on the small residual problems where it is used.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "solver/FluxoArcos.h"

namespace tirvano {

// A plan for `problema` losing at most `perdaMaxima` in all, or nothing when the search
// ended (by `parar`, polled at every step, or by running out of choices) without one.
// Each step completes an object around the longest piece left; the completions that lose
// least come first, and the search departs from that first choice at most 0, 1, 2, ...
// times along a path (limited discrepancy search).
std::optional<std::vector<PadraoCorte>> BuscaPlanoCheio(const ProblemaCorte& problema,
                                                        std::int64_t perdaMaxima,
                                                        const std::function<bool()>& parar);

}  // namespace tirvano
