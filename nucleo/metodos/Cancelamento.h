#pragma once
// A request to stop a long run, set from another thread (the window's Cancel button,
// `corte`'s Ctrl+C) and polled by the methods in their outer loops.

#include <atomic>

namespace tirvano {

class Cancelamento {
public:
    void cancela() { pedido_.store(true, std::memory_order_relaxed); }
    bool cancelado() const { return pedido_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> pedido_{false};
};

}  // namespace tirvano
