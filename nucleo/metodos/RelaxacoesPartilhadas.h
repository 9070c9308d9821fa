#pragma once
// The relaxations solved for one instance, kept for the other methods of the same report or
// experiment. Every residual and iterative method starts from the same relaxation, and FFD
// and greedy residual share their whole rounding phase: on the largest instances that is most
// of a report's work. A solve depends only on the instance, the demand and the stock, so a
// kept one gives the very record a new solve would.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "metodos/Relogio.h"
#include "modelo/Cancelamento.h"
#include "modelo/Instancia.h"
#include "modelo/SolucaoCorte.h"
#include "modelo/Vetor.h"

namespace tirvano {

// Thread-safe: a relaxation under way in another method is waited for, not solved twice.
class RelaxacoesPartilhadas {
public:
    // Kept records stop being added past this many bytes (solves go on, unkept).
    explicit RelaxacoesPartilhadas(std::size_t limiteBytes = std::size_t{96} << 20);
    RelaxacoesPartilhadas(const RelaxacoesPartilhadas&) = delete;
    RelaxacoesPartilhadas& operator=(const RelaxacoesPartilhadas&) = delete;

    // GeracaoColunas(inst, sol, demanda, estoque, cancelamento), solved at most once for each
    // (instance, demand, stock) that has a solution. A relaxation taken from another method
    // adds to `tempoDeOutros` the time its solve took, less the time spent here waiting for it
    // and copying it: the caller's time stays what it would be alone. Relaxations with no
    // feasible solution, and instances other than the first one seen, are solved here unkept.
    bool Resolve(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                 const Vetor& estoque, const Cancelamento* cancelamento, const Relogio& relogio,
                 double& tempoDeOutros);

    // A processor of the run has nothing left to start (a report's worker with no method
    // left): from now on one large solve here at a time may price on a second thread, as a
    // run alone does. A method waiting here for another's solve frees its processor the
    // same way while it waits. Only the speed depends on it.
    void ProcessadorLivre(int quantos = 1) {
        processadoresLivres_.fetch_add(quantos, std::memory_order_relaxed);
    }

    // Relaxations kept and relaxations handed out without a solve, for tests and measurement.
    int guardadas() const;
    int reaproveitadas() const;

private:
    struct Guardada;
    using Chave = std::vector<std::int32_t>;  // demand 1..m, then stock 1..Nb

    std::shared_ptr<Guardada> Procura(const Chave& chave, const Cancelamento* cancelamento,
                                      std::unique_lock<std::mutex>& guarda);

    const std::size_t limiteBytes_;
    mutable std::mutex trava_;
    std::condition_variable mudou_;
    std::optional<Instancia> instancia_;
    std::map<Chave, std::shared_ptr<Guardada>> guardadas_;
    std::size_t bytes_ = 0;
    int reaproveitadas_ = 0;
    std::atomic<int> processadoresLivres_{0};
};

// What a method's steps take from its run to solve relaxations: the run's cancellation token
// and, in a report or an experiment, the relaxations its methods share.
struct ContextoMetodo {
    const Cancelamento* cancelamento = nullptr;
    // The run has the machine to itself: a large relaxation may price on a second processor.
    bool duasThreads = false;
    RelaxacoesPartilhadas* partilhadas = nullptr;  // nullptr: every relaxation is solved here
    const Relogio* relogio = nullptr;              // the run's clock, needed with `partilhadas`
    double* tempoDeOutros = nullptr;               // where shared solves add their time
};

// The relaxation solve of every method: GeracaoColunas, through the shared relaxations when
// the context has them (those are for runs side by side, so on one thread each).
bool ResolveRelaxacao(const ContextoMetodo& contexto, const Instancia& inst, SolucaoCorte& sol,
                      const Vetor& demanda, const Vetor& estoque);

}  // namespace tirvano
