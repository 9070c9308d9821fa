#pragma once
// A request to stop a long run, set from another thread (the window's Cancel button,
// `corte`'s Ctrl+C) and polled by the solvers and methods in their outer loops. A poll that
// finds it set throws ExecucaoCancelada, which the runner turns into a cancelled result.

#include <atomic>
#include <exception>

namespace tirvano {

class Cancelamento {
public:
    void cancela() { pedido_.store(true, std::memory_order_relaxed); }
    bool cancelado() const { return pedido_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> pedido_{false};
};

class ExecucaoCancelada : public std::exception {
public:
    const char* what() const noexcept override { return "execução interrompida"; }
};

// Throws ExecucaoCancelada when a token is given and set. Cheap: one relaxed load.
inline void VerificaCancelamento(const Cancelamento* cancelamento) {
    if (cancelamento != nullptr && cancelamento->cancelado()) throw ExecucaoCancelada();
}

}  // namespace tirvano
