#include "corte/Interrupcao.h"

#include <atomic>

namespace tirvano::corte {

namespace {

// The token the signal handler sets: the live guard's. A signal handler can reach
// nothing else.
std::atomic<Cancelamento*> tokenAtivo{nullptr};
static_assert(std::atomic<Cancelamento*>::is_always_lock_free);
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void AoInterromper(int) {
    if (Cancelamento* token = tokenAtivo.load()) token->cancela();
}

}  // namespace

// SA_RESETHAND: the handler serves once, so a second Ctrl+C ends the program.
InterrupcaoPeloTeclado::InterrupcaoPeloTeclado() {
    tokenAtivo.store(&token_);
    struct sigaction acao {};
    acao.sa_handler = AoInterromper;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &acao, &anterior_);
}

InterrupcaoPeloTeclado::~InterrupcaoPeloTeclado() {
    sigaction(SIGINT, &anterior_, nullptr);
    tokenAtivo.store(nullptr);
}

}  // namespace tirvano::corte
