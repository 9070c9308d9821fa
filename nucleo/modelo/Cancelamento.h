#pragma once
// A request to stop a long run, set from another thread (the window's Cancel button,
// `corte`'s Ctrl+C) and polled by the solvers and methods in their outer loops. A poll that
// finds it set throws ExecucaoCancelada, which the runner turns into a cancelled result.
// A token may also follow another one (it is set when that one is) and stop by itself at a
// deadline: a time limit is a token like any other.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <optional>

namespace tirvano {

class Cancelamento {
public:
    using Instante = std::chrono::steady_clock::time_point;

    Cancelamento() = default;
    // Set when `pai` is (if given) or from `prazo` on (if given).
    Cancelamento(const Cancelamento* pai, std::optional<Instante> prazo)
        : pai_(pai), prazo_(prazo) {}
    Cancelamento(const Cancelamento&) = delete;
    Cancelamento& operator=(const Cancelamento&) = delete;

    void cancela() { pedido_.store(true, std::memory_order_relaxed); }
    bool cancelado() const {
        return pedido_.load(std::memory_order_relaxed) || (pai_ != nullptr && pai_->cancelado()) ||
               (prazo_ && std::chrono::steady_clock::now() >= *prazo_);
    }

private:
    std::atomic<bool> pedido_{false};
    const Cancelamento* pai_ = nullptr;
    std::optional<Instante> prazo_;
};

// The instant `segundos` from now (negative counts as zero; huge ones are capped, so that
// no limit overflows the clock).
inline Cancelamento::Instante DaquiA(double segundos) {
    using namespace std::chrono;
    const double s = std::clamp(segundos, 0.0, 1e9);
    return steady_clock::now() + duration_cast<steady_clock::duration>(duration<double>(s));
}

class ExecucaoCancelada : public std::exception {
public:
    const char* what() const noexcept override { return "execução interrompida"; }
};

// Throws ExecucaoCancelada when a token is given and set. Cheap: a relaxed load (and a clock
// read for a token with a deadline).
inline void VerificaCancelamento(const Cancelamento* cancelamento) {
    if (cancelamento != nullptr && cancelamento->cancelado()) throw ExecucaoCancelada();
}

}  // namespace tirvano
