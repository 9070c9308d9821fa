#include "solver/TarefaAuxiliar.h"

#include <algorithm>
#include <chrono>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#ifdef __linux__
#include <sched.h>
#endif

namespace tirvano {

namespace {

// Spinning before sleeping: up to about half a millisecond while the other thread keeps
// answering within about that, and down to almost nothing when it does not (a busy or single
// processor).
constexpr int kVoltasMaximas = 20000;
constexpr int kVoltasMinimas = 64;
// A wait that, once asleep, ended within this would have been caught by spinning longer.
constexpr std::chrono::microseconds kEsperaCurta{500};

void Pausa() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

// Waits until `contador` differs from `visto` and returns its value, spinning first for
// `voltas` rounds, which grow when the wait was about as long as the longest spin or shorter,
// and shrink when it was longer. (Grown only when spinning was enough, a budget shrunk in a
// long wait would stay below every later wait, however short.)
std::uint32_t EsperaMudar(const std::atomic<std::uint32_t>& contador, std::uint32_t visto,
                          int& voltas) {
    for (int volta = 0; volta < voltas; ++volta) {
        const std::uint32_t v = contador.load(std::memory_order_acquire);
        if (v != visto) {
            voltas = std::min(2 * voltas, kVoltasMaximas);
            return v;
        }
        Pausa();
    }
    const auto inicio = std::chrono::steady_clock::now();
    std::uint32_t v;
    for (;;) {
        v = contador.load(std::memory_order_acquire);
        if (v != visto) break;
        contador.wait(visto, std::memory_order_acquire);
    }
    const bool curta = std::chrono::steady_clock::now() - inicio < kEsperaCurta;
    voltas = curta ? std::min(2 * voltas, kVoltasMaximas) : std::max(voltas / 2, kVoltasMinimas);
    return v;
}

}  // namespace

TarefaAuxiliar::TarefaAuxiliar(std::function<void()> tarefa)
    : tarefa_(std::move(tarefa)), voltasEspera_(kVoltasMaximas), thread_([this] { Laco(); }) {}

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
    while (feitas != alvo) feitas = EsperaMudar(concluidas_, feitas, voltasEspera_);
    if (erro_) std::rethrow_exception(std::exchange(erro_, nullptr));
}

void TarefaAuxiliar::Laco() {
    std::uint32_t vistas = 0;
    int voltas = kVoltasMaximas;
    for (;;) {
        vistas = EsperaMudar(iniciadas_, vistas, voltas);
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

int ProcessadoresDisponiveis() {
#ifdef __linux__
    cpu_set_t conjunto;
    if (sched_getaffinity(0, sizeof conjunto, &conjunto) == 0)
        return std::max(1, CPU_COUNT(&conjunto));
#endif
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

bool HaProcessadorParaAuxiliar() { return ProcessadoresDisponiveis() >= 2; }

}  // namespace tirvano
