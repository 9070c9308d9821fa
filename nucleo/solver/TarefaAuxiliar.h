#pragma once
// One fixed task run on a second thread while the caller does other work: the column
// generation prices the next pattern while it updates the basis inverse. Started and waited
// for once per pivot, so the thread spins briefly before it sleeps (a pivot takes tens of
// microseconds; waking a sleeping thread takes about as long).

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

private:
    void Laco();  // the thread's loop

    std::function<void()> tarefa_;
    std::atomic<std::uint32_t> iniciadas_{0};
    std::atomic<std::uint32_t> concluidas_{0};
    std::atomic<bool> fim_{false};
    std::exception_ptr erro_;  // written by the thread before it counts the task done
    std::thread thread_;
};

// Whether a second thread can run beside this one (the machine has two or more processors).
bool HaProcessadorParaAuxiliar();

}  // namespace tirvano
