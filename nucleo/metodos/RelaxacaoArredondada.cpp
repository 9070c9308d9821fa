/*
 * Turns a fractional plan into whole cuts in one pass over its columns, charging each accepted
 * pattern to a residual instance at once. Later columns are limited by what earlier ones left, so
 * the order of the columns affects the result.
 */
#include "metodos/RelaxacaoArredondada.h"

#include <algorithm>
#include <cmath>

namespace tirvano {

RelaxacaoArredondada ArredondaRelaxacao(const Instancia& inst, const SolucaoCorte& relaxacao,
                                        std::int64_t folga) {
    RelaxacaoArredondada r{{}, inst};
    Instancia& residuo = r.residuo;
    for (int j = 1; j <= relaxacao.NumPadroes; ++j) {
        const int k = relaxacao.ObjetoPadrao[j];
        const double x = relaxacao.QuantPadrao[j];
        if (k < 1 || !(x > 0)) continue;
        // The 1e-6 lets 6.9999999 count as 7; with folga 2 the pattern is then cut 5 times.
        std::int64_t q = static_cast<std::int64_t>(std::floor(x + 1e-6)) - folga;
        q = std::min<std::int64_t>(q, residuo.EstoqueObjeto[k]);
        for (int i = 1; i <= inst.m; ++i) {
            const std::int64_t a = relaxacao.MatrizPadroes(i, j);
            // With 10 pieces still wanted and 3 per pattern, at most 3 cuts fit. Items absent from
            // the pattern set no limit and would divide by zero.
            if (a > 0) q = std::min<std::int64_t>(q, residuo.DemandaItem[i] / a);
        }
        // A margin above the quantity makes q negative, which would add stock and demand back to
        // the residual.
        if (q <= 0) continue;
        PadraoCorte pp{k - 1, q, {}};
        residuo.EstoqueObjeto[k] -= static_cast<std::int32_t>(q);
        for (int i = 1; i <= inst.m; ++i) {
            const std::int64_t a = relaxacao.MatrizPadroes(i, j);
            residuo.DemandaItem[i] -= static_cast<std::int32_t>(q * a);
            pp.pecas.push_back(a);
        }
        r.plano.push_back(std::move(pp));
    }
    return r;
}

}  // namespace tirvano
