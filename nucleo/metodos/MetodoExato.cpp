#include "metodos/MetodoExato.h"

#include <chrono>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "metodos/Executor.h"
#include "metodos/PlanoParcial.h"
#include "metodos/TabelaMetodos.h"

namespace tirvano {

namespace {

using Agora = std::chrono::steady_clock;

// What the other methods give the exact one: the best plan among the fast heuristics, and
// the candidate columns and bound for the fallback over patterns.
struct Preparo {
    std::vector<PadraoCorte> melhorPlano;
    double melhorPerda = std::numeric_limits<double>::infinity();
    std::vector<PadraoCorte> colunas;
    std::optional<double> perdaRelaxada;
};

// The fast constructive heuristics first (their best plan is the search's start), then the
// relaxation, then the heuristics that round it. Each runs through the runner with a token
// that also ends at a deadline (the rounding heuristics' is earlier); a run cut short just
// gives nothing.
Preparo Prepara(const Instancia& inst, const ProblemaCorte& problema,
                const Cancelamento& limite, const Cancelamento& limiteExtras) {
    Preparo p;
    auto considera = [&](const DescricaoMetodo& d, const Cancelamento& limite) {
        if (limite.cancelado()) return;
        ParametrosExecucao parametros;
        parametros.cancelamento = &limite;
        parametros.relogio = RelogioContinuo();
        const ResultadoMetodo r = ExecutaMetodo(d, inst, parametros);
        if (!r.temPlano) return;
        if (!d.planoInteiro) {
            const std::vector<PadraoCorte> colunas = PadroesDe(inst, r.plano, true);
            p.colunas.insert(p.colunas.end(), colunas.begin(), colunas.end());
            p.perdaRelaxada = r.perda;
            return;
        }
        const std::vector<PadraoCorte> plano = PadroesDe(inst, r.plano);
        p.colunas.insert(p.colunas.end(), plano.begin(), plano.end());
        if (r.perda < p.melhorPerda && PlanoValido(problema, plano)) {
            p.melhorPerda = r.perda;
            p.melhorPlano = plano;
        }
    };
    for (const DescricaoMetodo& d : Metodos())
        if (d.grupo == GrupoMetodo::Construtivos) considera(d, limite);
    for (const DescricaoMetodo& d : Metodos())
        if (EhRelaxacao(d)) considera(d, limite);
    // Losses are whole: a start at the relaxation's loss rounded up is already optimal.
    if (p.perdaRelaxada &&
        p.melhorPerda <= std::ceil(*p.perdaRelaxada - 1e-6 * std::max(1.0, *p.perdaRelaxada)))
        return p;
    // The heuristics built on the relaxation often start the search lower still (measured:
    // up to a third less loss on small instances), when they fit in the time given to them.
    for (const DescricaoMetodo& d : Metodos())
        if (d.grupo == GrupoMetodo::Residuais && !EhRelaxacao(d)) considera(d, limiteExtras);
    return p;
}

void EscrevePlano(const Instancia& inst, const std::vector<PadraoCorte>& padroes,
                  SolucaoCorte& plano) {
    Vetor pecas(inst.m);
    plano.NumPadroes = 0;
    for (const PadraoCorte& pp : padroes) {
        for (int i = 1; i <= inst.m; ++i)
            pecas[i] = static_cast<std::int32_t>(pp.pecas[static_cast<std::size_t>(i - 1)]);
        AcrescentaColuna(inst, plano, pecas.base1(), static_cast<double>(pp.quantidade),
                         pp.objeto + 1);
    }
}

}  // namespace

ProblemaCorte ProblemaDe(const Instancia& inst) {
    ProblemaCorte p;
    for (int k = 1; k <= inst.Nb; ++k) {
        p.comprimentoObjeto.push_back(inst.ComprimentoObjeto[k]);
        p.estoqueObjeto.push_back(inst.EstoqueObjeto[k]);
    }
    for (int i = 1; i <= inst.m; ++i) {
        p.tamanhoItem.push_back(inst.TamanhoItem[i]);
        p.demandaItem.push_back(inst.DemandaItem[i]);
    }
    return p;
}

std::vector<PadraoCorte> PadroesDe(const Instancia& inst, const SolucaoCorte& plano,
                                   bool comoColunas) {
    std::vector<PadraoCorte> padroes;
    for (int j = 1; j <= plano.NumPadroes; ++j) {
        const double q = plano.QuantPadrao[j];
        if (plano.ObjetoPadrao[j] < 1 || !(q > 0)) continue;
        PadraoCorte pp{plano.ObjetoPadrao[j] - 1, comoColunas ? 1 : std::llround(q), {}};
        for (int i = 1; i <= inst.m; ++i) pp.pecas.push_back(plano.MatrizPadroes(i, j));
        padroes.push_back(std::move(pp));
    }
    return padroes;
}

void ResolveOtimo(const Instancia& inst, const ParametrosExecucao& parametros,
                  ResultadoMetodo& r) {
    const auto prazo = DaquiA(parametros.limiteSegundos);
    const Cancelamento limite(parametros.cancelamento, prazo);
    // The rounding heuristics only add to the start: a quarter of the time at most.
    const Cancelamento limiteExtras(parametros.cancelamento, DaquiA(parametros.limiteSegundos / 4));
    const ProblemaCorte problema = ProblemaDe(inst);
    const Preparo preparo = Prepara(inst, problema, limite, limiteExtras);

    OpcoesExato opcoes;
    opcoes.limiteSegundos =
        std::max(0.0, std::chrono::duration<double>(prazo - Agora::now()).count());
    opcoes.cancelado = [&parametros] { return parametros.cancelado(); };
    if (parametros.progresso)
        opcoes.progresso = [&parametros](double melhorPerda, double limiteInferior) {
            ProgressoMetodo p;
            if (std::isfinite(melhorPerda)) p.melhorPerda = melhorPerda;
            p.limiteInferior = limiteInferior;
            parametros.progresso(p);
        };
    opcoes.planoInicial = preparo.melhorPlano;
    opcoes.colunasCandidatas = preparo.colunas;
    opcoes.limiteInferiorRelaxacao = preparo.perdaRelaxada;

    const ResultadoExato exato = ResolveExato(problema, opcoes);
    r.temPlano = exato.status == StatusExato::Otimo ||
                 exato.status == StatusExato::FactivelComLacuna;
    if (r.temPlano) EscrevePlano(inst, exato.plano, r.plano);
    // A bound on the loss of plans that do not exist says nothing.
    if (exato.status != StatusExato::Infactivel) r.limiteInferior = exato.limiteInferior;

    // Why a search that proved nothing ended: the user, the clock, or neither (the fallback
    // over patterns can finish without a proof).
    const bool cancelado = parametros.cancelado();
    const bool esgotado = Agora::now() >= prazo;
    switch (exato.status) {
        case StatusExato::Otimo: r.status = StatusMetodo::Otimo; break;
        case StatusExato::Infactivel: r.status = StatusMetodo::Infactivel; break;
        case StatusExato::FactivelComLacuna:
        case StatusExato::SemPlano:
            r.status = cancelado  ? StatusMetodo::Cancelado
                       : esgotado ? StatusMetodo::Limite
                       : r.temPlano ? StatusMetodo::Factivel
                                    : StatusMetodo::SemSolucao;
            break;
    }
}

}  // namespace tirvano
