#pragma once
// What a method run takes and gives back: parameters (time limit, cancellation, progress,
// clock) and a typed result (status, plan, objects, loss, time, lower bound).

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "modelo/Cancelamento.h"
#include "metodos/Relogio.h"
#include "modelo/SolucaoCorte.h"

namespace tirvano {

class RelaxacoesPartilhadas;

enum class StatusMetodo {
    Factivel,    // a plan that cuts the demand within the stock
    Otimo,       // a plan proven to lose the least
    SemSolucao,  // the method found no feasible plan (one may still exist)
    Infactivel,  // proven: no plan can cut the demand within the stock
    Limite,      // stopped by the time limit; the best plan so far, if any
    Cancelado,   // stopped on request; the best plan so far, if any
};

// How far a long run has come, for a progress display. Called from the run's thread.
struct ProgressoMetodo {
    std::optional<double> melhorPerda;
    std::optional<double> limiteInferior;
};

struct ParametrosExecucao {
    double limiteSegundos = 60;  // for methods that search until proven or stopped
    const Cancelamento* cancelamento = nullptr;
    std::function<void(const ProgressoMetodo&)> progresso;
    Relogio relogio = RelogioLocal();
    // A report's or an experiment's store of the relaxations its methods share (nullptr:
    // each method solves its own).
    RelaxacoesPartilhadas* relaxacoes = nullptr;
    // The run has the machine to itself (one method in the window or `corte resolver`): its
    // large relaxations may use a second processor. Off where runs go side by side.
    bool duasThreads = false;

    bool cancelado() const { return cancelamento != nullptr && cancelamento->cancelado(); }
};

struct ResultadoMetodo {
    StatusMetodo status = StatusMetodo::SemSolucao;
    bool temPlano = false;  // Factivel and Otimo always; Limite and Cancelado when one was found
    SolucaoCorte plano;     // patterns 1..NumPadroes; meaningful only when temPlano
    double objetos = -1;    // objects cut (the sum of the quantities); -1 without a plan
    double perda = 0;       // total loss of the plan; 0 without a plan
    double tempo = 0;       // seconds, from the run's clock
    // Of `tempo`: the solve time of relaxations taken from other methods' solves (less the
    // wait for them), so that `tempo` is the run's time as if it had run alone.
    double tempoDeOutros = 0;
    std::optional<double> limiteInferior;  // no plan loses less, when the method knows
};

// A bound on a loss as a whole number: losses are whole (the lengths are), so a solver's bound
// rounds up, allowing for its round-off.
inline double LimiteInferiorInteiro(double limite) {
    return std::ceil(limite - 1e-6 * std::max(1.0, std::fabs(limite)));
}

// The relaxation's loss, rounded up, bounds every plan's (and no loss is negative).
inline double LimiteDaRelaxacao(double perdaRelaxada) {
    return std::max(0.0, LimiteInferiorInteiro(perdaRelaxada));
}

}  // namespace tirvano
