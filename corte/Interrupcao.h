#pragma once
// Ctrl+C during a solve or a report stops it the way the window's Cancel button does: the
// method hands back what it has (the exact method its best plan), a report writes nothing.
// A second Ctrl+C ends the program at once. Only while one of these objects lives; elsewhere
// Ctrl+C keeps its usual effect.
//
// SIGINT is blocked and taken by a thread of its own with sigtimedwait, not by a handler: the
// LP solver installs its own SIGINT handler while it solves, which would swallow the signal.
// Create the object before any thread that should not see SIGINT (they inherit the mask).

#include <signal.h>

#include <atomic>
#include <thread>

#include "modelo/Cancelamento.h"

namespace tirvano::corte {

// Exit status of a run stopped by Ctrl+C, as shells report a program ended by SIGINT.
constexpr int kInterrompido = 130;

class InterrupcaoPeloTeclado {
public:
    InterrupcaoPeloTeclado();
    ~InterrupcaoPeloTeclado();
    InterrupcaoPeloTeclado(const InterrupcaoPeloTeclado&) = delete;
    InterrupcaoPeloTeclado& operator=(const InterrupcaoPeloTeclado&) = delete;

    const Cancelamento* token() const { return &token_; }

private:
    void Vigia();

    Cancelamento token_;
    std::atomic<bool> encerra_{false};
    sigset_t mascaraAnterior_{};
    std::thread vigia_;
};

}  // namespace tirvano::corte
