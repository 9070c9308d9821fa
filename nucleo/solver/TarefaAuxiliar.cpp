#include "solver/TarefaAuxiliar.h"

#include <algorithm>
#include <chrono>
#include <thread>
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
constexpr int kVoltasPorCessao = 1024;  // about 25 us
// A signal given within this of the waiter going to sleep would have been caught by spinning
// longer.
constexpr std::chrono::microseconds kEsperaCurta{500};

void Pausa() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

// The processor this thread runs on now, or -1 when that is not known.
int ProcessadorAtual() {
#ifdef __linux__
    return sched_getcpu();
#else
    return -1;
#endif
}

// Moves this thread off processor `ocupado` (the caller's) when it runs there: the scheduler
// may have put it there (a new thread starts beside its creator, and a woken one is often
// pulled beside its waker), and then the two take turns on one processor while another one
// idles. Its set of processors is narrowed for a moment and given back.
void SaiDoProcessador(int ocupado) {
#ifdef __linux__
    if (ocupado < 0 || ProcessadorAtual() != ocupado) return;
    cpu_set_t todos;
    if (sched_getaffinity(0, sizeof todos, &todos) != 0 || CPU_COUNT(&todos) < 2) return;
    cpu_set_t outros = todos;
    CPU_CLR(ocupado, &outros);
    if (sched_setaffinity(0, sizeof outros, &outros) == 0)
        sched_setaffinity(0, sizeof todos, &todos);
#else
    (void)ocupado;
#endif
}

std::int64_t Agora() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void TarefaAuxiliar::Sinal::Da() {
    momento.store(Agora(), std::memory_order_relaxed);
    contador.fetch_add(1, std::memory_order_release);
    contador.notify_one();
}

// Spins for `voltas` rounds, which grow when that was enough or the signal came soon after
// the wait went to sleep, and shrink when it came later. (Waking a sleeping thread can take
// far longer than the signal took to come, so the time the waiter woke says nothing.)
std::uint32_t TarefaAuxiliar::Sinal::EsperaMudar(std::uint32_t visto, int& voltas) const {
    for (int volta = 0; volta < voltas; ++volta) {
        const std::uint32_t v = contador.load(std::memory_order_acquire);
        if (v != visto) {
            voltas = std::min(2 * voltas, kVoltasMaximas);
            return v;
        }
        Pausa();
        // Now and then the processor is offered to others: the scheduler may have put both
        // threads on one processor (a new thread starts on its creator's), and the other
        // one cannot signal while this one spins.
        if (volta % kVoltasPorCessao == kVoltasPorCessao - 1) std::this_thread::yield();
    }
    const std::int64_t dormiu = Agora();
    std::uint32_t v;
    for (;;) {
        v = contador.load(std::memory_order_acquire);
        if (v != visto) break;
        contador.wait(visto, std::memory_order_acquire);
    }
    const bool logo = momento.load(std::memory_order_relaxed) - dormiu <
                      std::chrono::nanoseconds(kEsperaCurta).count();
    voltas = logo ? std::min(2 * voltas, kVoltasMaximas) : std::max(voltas / 2, kVoltasMinimas);
    return v;
}

TarefaAuxiliar::TarefaAuxiliar(std::function<void()> tarefa)
    : tarefa_(std::move(tarefa)), voltasEspera_(kVoltasMaximas), thread_([this] { Laco(); }) {}

TarefaAuxiliar::~TarefaAuxiliar() {
    if (!Concluida()) {
        try {
            Espera();
        } catch (...) {
            // A task's error is for the caller that waits for it; on the way out it is moot.
        }
    }
    fim_.store(true, std::memory_order_release);
    iniciadas_.Da();  // wakes the thread to see `fim_`
    thread_.join();
}

void TarefaAuxiliar::Inicia() {
    processadorChamador_.store(ProcessadorAtual(), std::memory_order_relaxed);
    iniciadas_.Da();
}

void TarefaAuxiliar::Espera() {
    const std::uint32_t alvo = iniciadas_.contador.load(std::memory_order_relaxed);
    std::uint32_t feitas = concluidas_.contador.load(std::memory_order_acquire);
    while (feitas != alvo) feitas = concluidas_.EsperaMudar(feitas, voltasEspera_);
    if (erro_) std::rethrow_exception(std::exchange(erro_, nullptr));
}

void TarefaAuxiliar::Laco() {
    std::uint32_t vistas = 0;
    int voltas = kVoltasMaximas;
    for (;;) {
        vistas = iniciadas_.EsperaMudar(vistas, voltas);
        if (fim_.load(std::memory_order_acquire)) return;
        SaiDoProcessador(processadorChamador_.load(std::memory_order_relaxed));
        try {
            tarefa_();
        } catch (...) {
            erro_ = std::current_exception();
        }
        concluidas_.Da();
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
