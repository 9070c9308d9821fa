/*
 * Takes SIGINT in a watcher thread: the first one cancels token_, the second ends the process at
 * once.
 */
#include "corte/Interrupcao.h"

#include <pthread.h>

#include <cstdlib>
#include <ctime>

namespace tirvano::corte {

namespace {

sigset_t SoSigint() {
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGINT);
    return sinais;
}

}  // namespace

InterrupcaoPeloTeclado::InterrupcaoPeloTeclado() {
    const sigset_t sinais = SoSigint();
    // Blocked before the thread starts, so that it inherits the mask; sigtimedwait needs the
    // signal blocked.
    pthread_sigmask(SIG_BLOCK, &sinais, &mascaraAnterior_);
    vigia_ = std::thread([this] { Vigia(); });
}

InterrupcaoPeloTeclado::~InterrupcaoPeloTeclado() {
    // Set before the wake-up signal is sent, or Vigia could count that signal as a Ctrl+C.
    encerra_.store(true);
    pthread_kill(vigia_.native_handle(), SIGINT);  // wakes the watcher, which sees encerra_
    vigia_.join();
    pthread_sigmask(SIG_SETMASK, &mascaraAnterior_, nullptr);
}

void InterrupcaoPeloTeclado::Vigia() {
    const sigset_t sinais = SoSigint();
    const timespec espera{1, 0};
    int recebidos = 0;
    while (!encerra_.load()) {
        if (sigtimedwait(&sinais, nullptr, &espera) != SIGINT || encerra_.load()) continue;
        if (++recebidos == 1)
            token_.cancela();
        else
            std::_Exit(kInterrompido);
    }
}

}  // namespace tirvano::corte
