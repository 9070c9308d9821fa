#pragma once
// The relaxation's patterns, each cut its quantity rounded down (less a margin) as far as the
// demand and stock left allow, and the residual they leave. On large demands the rounded
// part is nearly optimal and the residual, of small demands, is where the search methods do
// well; the exact method and the value correction both start from it.

#include <cstdint>
#include <vector>

#include "modelo/Instancia.h"
#include "modelo/SolucaoCorte.h"
#include "solver/FluxoArcos.h"

namespace tirvano {

struct RelaxacaoArredondada {
    std::vector<PadraoCorte> plano;  // the rounded-down patterns, object types 0-based
    Instancia residuo;               // the instance with the demand and stock they leave
};

// Pattern j of `relaxacao` is cut floor(x + 1e-6) - folga times, fewer when the demand or
// stock that `inst` still has after patterns 1..j-1 does not allow as many.
RelaxacaoArredondada ArredondaRelaxacao(const Instancia& inst, const SolucaoCorte& relaxacao,
                                        std::int64_t folga);

}  // namespace tirvano
