#include "metodos/MetodoExato.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <new>
#include <optional>
#include <stop_token>
#include <thread>

#include "metodos/Executor.h"
#include "metodos/PlanoParcial.h"
#include "metodos/RelaxacaoArredondada.h"
#include "metodos/TabelaMetodos.h"
#include "solver/BuscaEnchimento.h"

namespace tirvano {

namespace {

using Agora = std::chrono::steady_clock;

// The residuals: the relaxation's quantities rounded down less 0, 1, ... this many.
constexpr std::int64_t kMaiorFolga = 2;

// What the other methods give the exact one: the best plan among the fast heuristics, and
// the candidate columns and bound for the fallback over patterns.
struct Preparo {
    std::vector<PadraoCorte> melhorPlano;
    double melhorPerda = std::numeric_limits<double>::infinity();
    std::vector<PadraoCorte> colunas;
    std::optional<double> perdaRelaxada;
    SolucaoCorte relaxacao;  // the relaxation's plan, when perdaRelaxada is set

    // Keeps the plan when it is valid and loses less; true when it was kept.
    bool Considera(const ProblemaCorte& problema, std::vector<PadraoCorte> plano) {
        const double perda = PerdaPlano(problema, plano);
        if (!(perda < melhorPerda) || !PlanoValido(problema, plano)) return false;
        melhorPerda = perda;
        melhorPlano = std::move(plano);
        return true;
    }
    void Informa(const std::function<void(const ProgressoMetodo&)>& progresso) const {
        if (!progresso || !std::isfinite(melhorPerda)) return;
        ProgressoMetodo informe;
        informe.melhorPerda = melhorPerda;
        if (perdaRelaxada) informe.limiteInferior = LimiteDaRelaxacao();
        progresso(informe);
    }
    double LimiteDaRelaxacao() const {
        return tirvano::LimiteDaRelaxacao(*perdaRelaxada);
    }
    bool NoLimite() const { return perdaRelaxada && melhorPerda <= LimiteDaRelaxacao(); }
};

// Another method through the runner, stopped by `limite`.
ResultadoMetodo ExecutaAte(const DescricaoMetodo& d, const Instancia& inst,
                           const Cancelamento& limite) {
    ParametrosExecucao parametros;
    parametros.cancelamento = &limite;
    parametros.relogio = RelogioContinuo();
    return ExecutaMetodo(d, inst, parametros);
}

// The best plan of the fast constructive heuristics for `inst`, if any finished in time.
std::vector<PadraoCorte> MelhorConstrutivo(const Instancia& inst, const Cancelamento& limite) {
    std::vector<PadraoCorte> melhor;
    double menorPerda = std::numeric_limits<double>::infinity();
    for (const DescricaoMetodo& d : Metodos()) {
        if (d.grupo != GrupoMetodo::Construtivos || limite.cancelado()) continue;
        const ResultadoMetodo r = ExecutaAte(d, inst, limite);
        if (r.temPlano && r.perda < menorPerda) {
            menorPerda = r.perda;
            melhor = PadroesDe(inst, r.plano);
        }
    }
    return melhor;
}

// A plan meeting a proven bound on the loss (`limite`) outright: the residual filled by the
// search for full objects within the loss the rounded-down patterns leave to the bound.
std::optional<std::vector<PadraoCorte>> PlanoCheio(const Instancia& inst, const Preparo& p,
                                                   std::int64_t folga, double limite,
                                                   const std::function<bool()>& parar) {
    RelaxacaoArredondada a = ArredondaRelaxacao(inst, p.relaxacao, folga);
    const double perdaPermitida = limite - PerdaPlano(ProblemaDe(inst), a.plano);
    if (perdaPermitida < 0) return std::nullopt;
    auto cheio = BuscaPlanoCheio(ProblemaDe(a.residuo), std::int64_t(perdaPermitida), parar);
    if (!cheio) return std::nullopt;
    a.plano.insert(a.plano.end(), cheio->begin(), cheio->end());
    return std::move(a.plano);
}

// A start for the search: the residual cut by the constructive heuristics' best plan for it
// (incomplete when none finished; the caller checks the plan).
std::vector<PadraoCorte> PlanoArredondado(const Instancia& inst, const Preparo& p,
                                          std::int64_t folga, const Cancelamento& limite) {
    RelaxacaoArredondada a = ArredondaRelaxacao(inst, p.relaxacao, folga);
    const std::vector<PadraoCorte> resto = MelhorConstrutivo(a.residuo, limite);
    a.plano.insert(a.plano.end(), resto.begin(), resto.end());
    return std::move(a.plano);
}

// The search for full objects again, beside the arc-flow search (on the other core): turns
// over the three residuals, each turn twice as long as the last, until a plan meets the
// bound or `parada` is requested. Given time, the search often gets there. Each try aims at
// the best bound proven so far (`limite`, raised by the arc-flow search as it goes).
std::optional<std::vector<PadraoCorte>> PlanoCheioEmTurnos(const Instancia& inst,
                                                           const Preparo& p,
                                                           const std::atomic<double>& limite,
                                                           const std::stop_token& parada,
                                                           double primeiroTurno) {
    for (double turno = primeiroTurno; !parada.stop_requested(); turno *= 2)
        for (std::int64_t folga = 0; folga <= kMaiorFolga; ++folga) {
            const auto fim = DaquiA(turno);
            auto plano = PlanoCheio(inst, p, folga, limite.load(), [&] {
                return parada.stop_requested() || Agora::now() >= fim;
            });
            if (plano || parada.stop_requested()) return plano;
        }
    return std::nullopt;
}

// The fast constructive heuristics first (their best plan is the search's start), then the
// relaxation, then the search for full objects, then the heuristics that round the
// relaxation and the rounded-down relaxation completed by the constructive ones. Each runs
// with a token that also ends at a deadline (the later steps' are earlier than the
// search's); a run cut short just gives nothing. Every better plan is reported as progress.
Preparo Prepara(const Instancia& inst, const ProblemaCorte& problema,
                const Cancelamento& limite, const Cancelamento& limiteExtras,
                double segundosPorBusca,
                const std::function<void(const ProgressoMetodo&)>& progresso) {
    Preparo p;
    // True when the method's plan became the best.
    auto considera = [&](const DescricaoMetodo& d, const Cancelamento& limite) {
        if (limite.cancelado()) return false;
        ResultadoMetodo r = ExecutaAte(d, inst, limite);
        if (!r.temPlano) return false;
        if (!d.planoInteiro) {
            const std::vector<PadraoCorte> colunas = PadroesDe(inst, r.plano, true);
            p.colunas.insert(p.colunas.end(), colunas.begin(), colunas.end());
            p.perdaRelaxada = r.perda;
            p.relaxacao = std::move(r.plano);
            return false;
        }
        std::vector<PadraoCorte> plano = PadroesDe(inst, r.plano);
        p.colunas.insert(p.colunas.end(), plano.begin(), plano.end());
        return p.Considera(problema, std::move(plano));
    };
    for (const DescricaoMetodo& d : Metodos())
        if (d.grupo == GrupoMetodo::Construtivos) considera(d, limite);
    for (const DescricaoMetodo& d : Metodos())
        if (EhRelaxacao(d)) considera(d, limite);
    p.Informa(progresso);
    // A plan that meets the bound ends the method at once: the search for full objects over
    // the residuals of the rounded relaxation, each within segundosPorBusca.
    for (std::int64_t folga = 0; folga <= kMaiorFolga && !p.NoLimite(); ++folga) {
        const Cancelamento limiteBusca(&limite, DaquiA(segundosPorBusca));
        if (!p.perdaRelaxada || limiteBusca.cancelado()) break;
        if (auto plano = PlanoCheio(inst, p, folga, p.LimiteDaRelaxacao(),
                                    [&] { return limiteBusca.cancelado(); }))
            if (p.Considera(problema, std::move(*plano))) p.Informa(progresso);
    }
    if (p.NoLimite()) return p;
    // The heuristics built on the relaxation often start the search lower still (measured:
    // up to a third less loss on small instances), when they fit in the time given to them.
    for (const DescricaoMetodo& d : Metodos())
        if (d.grupo == GrupoMetodo::Residuais && !EhRelaxacao(d) && considera(d, limiteExtras))
            p.Informa(progresso);
    // And the relaxation rounded down, the rest cut by the constructive heuristics (measured:
    // on some instances a loss of 2 where the search from the other starts stopped at 21).
    for (std::int64_t folga = 0; folga <= kMaiorFolga && !p.NoLimite(); ++folga) {
        if (!p.perdaRelaxada || limiteExtras.cancelado()) break;
        if (p.Considera(problema, PlanoArredondado(inst, p, folga, limiteExtras)))
            p.Informa(progresso);
    }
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
    // The rounding heuristics only add to the start: done by a quarter of the time. The
    // search for full objects first gets a 128th per try (measured: when it finds a plan, it
    // mostly does in hundredths of a second; when not, the time is the arc-flow search's),
    // then, beside the arc-flow search, turns from a 32nd up.
    const Cancelamento limiteExtras(parametros.cancelamento,
                                    DaquiA(parametros.limiteSegundos / 4));
    const double segundosPorBusca = parametros.limiteSegundos / 128;
    const double primeiroTurno = parametros.limiteSegundos / 32;
    const ProblemaCorte problema = ProblemaDe(inst);
    const Preparo preparo = Prepara(inst, problema, limite, limiteExtras, segundosPorBusca,
                                    parametros.progresso);

    OpcoesExato opcoes;
    opcoes.limiteSegundos =
        std::max(0.0, std::chrono::duration<double>(prazo - Agora::now()).count());
    // A plan that meets the bound from the search beside it ends the arc-flow search.
    std::optional<std::vector<PadraoCorte>> cheio;
    std::atomic<bool> achouCheio{false};
    std::atomic<double> limiteProvado{preparo.perdaRelaxada ? preparo.LimiteDaRelaxacao() : 0.0};
    std::jthread aoLado;
    if (preparo.perdaRelaxada && !preparo.NoLimite())
        aoLado = std::jthread([&](std::stop_token parada) {
            try {
                cheio = PlanoCheioEmTurnos(inst, preparo, limiteProvado, parada,
                                           primeiroTurno);
            } catch (const std::bad_alloc&) {
                cheio.reset();  // the arc-flow search goes on alone
            }
            if (cheio && PlanoValido(problema, *cheio)) achouCheio = true;
        });
    opcoes.cancelado = [&] { return parametros.cancelado() || achouCheio.load(); };
    opcoes.progresso = [&](double melhorPerda, double limiteInferior) {
        const double perdaMinima = LimiteInferiorInteiro(limiteInferior);
        if (perdaMinima > limiteProvado.load()) limiteProvado = perdaMinima;
        if (!parametros.progresso) return;
        ProgressoMetodo p;
        if (std::isfinite(melhorPerda)) p.melhorPerda = melhorPerda;
        p.limiteInferior = limiteInferior;
        parametros.progresso(p);
    };
    opcoes.planoInicial = preparo.melhorPlano;
    opcoes.colunasCandidatas = preparo.colunas;
    opcoes.limiteInferiorRelaxacao = preparo.perdaRelaxada;

    ResultadoExato exato = ResolveExato(problema, opcoes);
    if (aoLado.joinable()) {
        aoLado.request_stop();
        aoLado.join();
    }
    if (achouCheio) {
        // Its loss is at most a proven bound: optimal.
        exato.plano = std::move(*cheio);
        exato.perda = exato.limiteInferior = PerdaPlano(problema, exato.plano);
        exato.status = StatusExato::Otimo;
    }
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
