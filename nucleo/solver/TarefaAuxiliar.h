#pragma once
// One fixed task run on a second thread while the caller does other work: the column
// generation prices the next pattern while it updates the basis inverse. Started and waited
// for once per pivot, so both sides spin briefly before they sleep (a pivot takes tens of
// microseconds; waking a sleeping thread takes about as long), less and less when spinning
// does not pay.

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <thread>

namespace tirvano {

class TarefaAuxiliar {
public:
    explicit TarefaAuxiliar(std::function<void()> tarefa);
    // Waits for a task under way, then ends the thread.
    ~TarefaAuxiliar();
    TarefaAuxiliar(const TarefaAuxiliar&) = delete;
    TarefaAuxiliar& operator=(const TarefaAuxiliar&) = delete;

    // Starts the task; the previous one must have been waited for.
    void Inicia();
    // Waits for the task started last; rethrows what it threw.
    void Espera();
    // Whether the task started last is over (then Espera returns at once).
    bool Concluida() const {
        return concluidas_.contador.load(std::memory_order_acquire) ==
               iniciadas_.contador.load(std::memory_order_relaxed);
    }

private:
    // A count one thread advances and the other waits on, with the time of the last advance
    // (for the waiter's spinning budget).
    struct Sinal {
        std::atomic<std::uint32_t> contador{0};
        std::atomic<std::int64_t> momento{0};  // steady clock, nanoseconds
        void Da();
        // Waits until the count differs from `visto` and returns it.
        std::uint32_t EsperaMudar(std::uint32_t visto, int& voltas) const;
    };

    void Laco();  // the thread's loop

    std::function<void()> tarefa_;
    Sinal iniciadas_;  // tasks started
    Sinal concluidas_;  // tasks done
    std::atomic<bool> fim_{false};
    std::atomic<int> processadorChamador_{-1};  // where the task was started from
    std::exception_ptr erro_;  // written by the thread before it counts the task done
    int voltasEspera_;  // the caller's spinning budget
    std::thread thread_;
};

// The processors this process may run on (at least 1), which can be fewer than the machine's.
int ProcessadoresDisponiveis();

// Whether a second thread can run beside this one (this process may use two or more
// processors).
bool HaProcessadorParaAuxiliar();

}  // namespace tirvano
