#pragma once
// Ctrl+C during a solve or a report stops it the way the window's Cancel button does: the
// method hands back what it has (the exact method its best plan), a report writes nothing.
// A second Ctrl+C ends the program at once. Only while one of these objects lives; elsewhere
// Ctrl+C keeps its usual effect.

#include <signal.h>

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
    bool interrompido() const { return token_.cancelado(); }

private:
    Cancelamento token_;
    struct sigaction anterior_ {};
};

}  // namespace tirvano::corte
