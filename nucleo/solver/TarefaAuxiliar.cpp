#include "solver/TarefaAuxiliar.h"

#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace tirvano {

namespace {

// About a millisecond of spinning before sleeping.
constexpr int kVoltasEspera = 20000;

void Pausa() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

// Waits until `contador` differs from `visto` and returns its value, spinning first.
std::uint32_t EsperaMudar(const std::atomic<std::uint32_t>& contador, std::uint32_t visto) {
    for (int volta = 0; volta < kVoltasEspera; ++volta) {
        const std::uint32_t v = contador.load(std::memory_order_acquire);
        if (v != visto) return v;
        Pausa();
    }
    for (;;) {
        const std::uint32_t v = contador.load(std::memory_order_acquire);
        if (v != visto) return v;
        contador.wait(visto, std::memory_order_acquire);
    }
}

}  // namespace

TarefaAuxiliar::TarefaAuxiliar(std::function<void()> tarefa)
    : tarefa_(std::move(tarefa)), thread_([this] { Laco(); }) {}

TarefaAuxiliar::~TarefaAuxiliar() {
    if (concluidas_.load(std::memory_order_acquire) != iniciadas_.load(std::memory_order_relaxed)) {
        try {
            Espera();
        } catch (...) {
            // A task's error is for the caller that waits for it; on the way out it is moot.
        }
    }
    fim_.store(true, std::memory_order_release);
    iniciadas_.fetch_add(1, std::memory_order_release);  // wakes the thread to see `fim_`
    iniciadas_.notify_one();
    thread_.join();
}

void TarefaAuxiliar::Inicia() {
    iniciadas_.fetch_add(1, std::memory_order_release);
    iniciadas_.notify_one();
}

void TarefaAuxiliar::Espera() {
    const std::uint32_t alvo = iniciadas_.load(std::memory_order_relaxed);
    std::uint32_t feitas = concluidas_.load(std::memory_order_acquire);
    while (feitas != alvo) feitas = EsperaMudar(concluidas_, feitas);
    if (erro_) std::rethrow_exception(std::exchange(erro_, nullptr));
}

void TarefaAuxiliar::Laco() {
    std::uint32_t vistas = 0;
    for (;;) {
        vistas = EsperaMudar(iniciadas_, vistas);
        if (fim_.load(std::memory_order_acquire)) return;
        try {
            tarefa_();
        } catch (...) {
            erro_ = std::current_exception();
        }
        concluidas_.store(vistas, std::memory_order_release);
        concluidas_.notify_one();
    }
}

bool HaProcessadorParaAuxiliar() { return std::thread::hardware_concurrency() >= 2; }

}  // namespace tirvano
