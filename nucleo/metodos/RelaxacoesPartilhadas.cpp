/*
 * Lets several methods share the solved relaxations of one instance, each found by the demand and
 * stock it was solved for. Resolve asks Procura for an entry: a ready one is copied into the
 * caller's plan, one under way is waited for, and a missing one is claimed and solved by the
 * caller. The solve runs without the lock, and its outcome is published under it before the
 * waiters are woken. ResolveRelaxacao is the way in for methods, with or without a shared store.
 */
#include "metodos/RelaxacoesPartilhadas.h"

#include <algorithm>
#include <cassert>
#include <chrono>

#include "solver/GeracaoColunas.h"
#include "solver/GeracaoColunasDetalhada.h"

namespace tirvano {

// What a successful solve leaves in rows and columns 1..n of the record (it writes nothing
// else), with the pattern matrix by column and without its zeros.
struct RelaxacoesPartilhadas::Guardada {
    // An entry starts as EmCurso and changes once, under the lock, to Pronta or Abandonada. Only
    // Pronta entries are restored from.
    enum class Estado { EmCurso, Pronta, Abandonada };
    Estado estado = Estado::EmCurso;
    double segundos = 0;  // the solve's own time
    int n = 0;
    int numPadroes = 0;
    // If column 1 has two non-zero entries and column 2 none, this holds 0, 2, 2, and column 2's
    // range is empty.
    std::vector<int> fimColuna;  // column j's entries end at fimColuna[j] (fimColuna[0] = 0)
    std::vector<std::int32_t> linha, valor;
    std::vector<double> quant;
    std::vector<std::int32_t> objeto;

    void Captura(const SolucaoCorte& sol, int tamanho) {
        n = tamanho;
        numPadroes = sol.NumPadroes;
        fimColuna.assign(1, 0);
        for (int j = 1; j <= n; ++j) {
            const std::int32_t* coluna = sol.MatrizPadroes.coluna(j);
            for (int i = 1; i <= n; ++i)
                if (coluna[i] != 0) {
                    linha.push_back(i);
                    valor.push_back(coluna[i]);
                }
            fimColuna.push_back(static_cast<int>(linha.size()));
        }
        // Element 1 of the record becomes element 0 here; Restaura shifts it back.
        quant.assign(sol.QuantPadrao.base1() + 1, sol.QuantPadrao.base1() + n + 1);
        objeto.assign(sol.ObjetoPadrao.base1() + 1, sol.ObjetoPadrao.base1() + n + 1);
    }

    void Restaura(SolucaoCorte& sol) const {
        sol.garanteLinhas(n);
        sol.garanteColunas(n);
        for (int j = 1; j <= n; ++j) {
            std::int32_t* coluna = sol.MatrizPadroes.coluna(j);
            // Only non-zeros were stored, so whatever the caller's record held in these rows must
            // be cleared first.
            std::fill(coluna + 1, coluna + n + 1, 0);
            for (int e = fimColuna[static_cast<std::size_t>(j) - 1];
                 e < fimColuna[static_cast<std::size_t>(j)]; ++e)
                coluna[linha[static_cast<std::size_t>(e)]] = valor[static_cast<std::size_t>(e)];
        }
        std::copy(quant.begin(), quant.end(), sol.QuantPadrao.base1() + 1);
        std::copy(objeto.begin(), objeto.end(), sol.ObjetoPadrao.base1() + 1);
        sol.NumPadroes = numPadroes;
    }

    std::size_t bytes() const {
        return sizeof(Guardada) + fimColuna.size() * sizeof(int) +
               (linha.size() + valor.size() + objeto.size()) * sizeof(std::int32_t) +
               quant.size() * sizeof(double);
    }
};

RelaxacoesPartilhadas::RelaxacoesPartilhadas(std::size_t limiteBytes) : limiteBytes_(limiteBytes) {}

// The kept relaxation for `chave`, once ready; nullptr when there is none and the caller
// must solve it (its entry is then claimed). Waits, polling the token, while another method
// is solving it.
std::shared_ptr<RelaxacoesPartilhadas::Guardada> RelaxacoesPartilhadas::Procura(
    const Chave& chave, const Cancelamento* cancelamento, std::unique_lock<std::mutex>& guarda) {
    // The caller holds the lock on entry and again on return; only the wait releases it. Looking
    // up and claiming under one hold means two callers cannot both claim the same key.
    for (;;) {
        const auto it = guardadas_.find(chave);
        if (it == guardadas_.end()) {
            guardadas_.emplace(chave, std::make_shared<Guardada>());
            return nullptr;
        }
        // A copy of the pointer, since the solver may erase the entry from the map while this
        // thread waits.
        const std::shared_ptr<Guardada> g = it->second;
        if (g->estado == Guardada::Estado::EmCurso) {
            // Idle while it waits: the solve under way may use this processor.
            ProcessadorLivre();
            // Takes the processor back from the count on every way out of the wait, including an
            // exception from the cancellation check.
            struct Devolve {
                std::atomic<int>& livres;
                ~Devolve() { livres.fetch_sub(1, std::memory_order_relaxed); }
            } devolve{processadoresLivres_};
            while (g->estado == Guardada::Estado::EmCurso) {
                // Setting a cancellation token does not signal this condition, so the 20 ms
                // timeout is what gets the token looked at again.
                mudou_.wait_for(guarda, std::chrono::milliseconds(20));
                VerificaCancelamento(cancelamento);
            }
        }
        if (g->estado == Guardada::Estado::Pronta) return g;
        // Abandoned (no solution, a cancelled solve, no room): its entry is gone; look again.
    }
}

bool RelaxacoesPartilhadas::Resolve(const Instancia& inst, SolucaoCorte& sol,
                                    const Vetor& demanda, const Vetor& estoque,
                                    const Cancelamento* cancelamento, const Relogio& relogio,
                                    double& tempoDeOutros) {
    // Read before the lock is taken, so time spent waiting for another method's solve is part of
    // what this call has spent.
    const double chegada = relogio.leitura();
    std::unique_lock<std::mutex> guarda(trava_);
    // The first caller's instance becomes the store's. The key holds only demand and stock, so
    // another instance could match it wrongly; such a call is solved on its own, unshared.
    if (!instancia_) instancia_ = inst;
    if (!MesmaInstancia(*instancia_, inst)) {
        guarda.unlock();
        return GeracaoColunas(inst, sol, demanda, estoque, cancelamento);
    }
    Chave chave;
    chave.reserve(static_cast<std::size_t>(inst.m + inst.Nb));
    for (int i = 1; i <= inst.m; ++i) chave.push_back(demanda[i]);
    for (int k = 1; k <= inst.Nb; ++k) chave.push_back(estoque[k]);

    if (const std::shared_ptr<Guardada> pronta = Procura(chave, cancelamento, guarda)) {
        ++reaproveitadas_;
        guarda.unlock();
        // Ready entries never change again: copied outside the lock.
        pronta->Restaura(sol);
        const double gasto = relogio.segundos(chegada, relogio.leitura());
        // If the solve took 5 s and this call waited 2 s, 3 s are added, so that the method is
        // charged the full 5 s. A longer wait adds nothing.
        tempoDeOutros += std::max(0.0, pronta->segundos - gasto);
        return true;
    }
    // Taken while the lock is still held, since other threads may change the map afterwards. This
    // pointer also keeps the entry alive after fecha erases it.
    const std::shared_ptr<Guardada> minha = guardadas_.at(chave);
    guarda.unlock();

    // Kept when solved and there is room; otherwise its entry goes, and whoever waits for it
    // solves it.
    const auto fecha = [&](bool guarda) {
        {
            const std::lock_guard<std::mutex> g(trava_);
            // A result that does not fit is only not kept: the caller still has its plan in sol,
            // and Resolve still returns true.
            if (guarda && bytes_ + minha->bytes() <= limiteBytes_) {
                bytes_ += minha->bytes();
                minha->estado = Guardada::Estado::Pronta;
            } else {
                minha->estado = Guardada::Estado::Abandonada;
                // Waiters see Abandonada through their own pointer and look again; with the key
                // gone, the first of them claims it anew.
                guardadas_.erase(chave);
            }
        }
        // Called after the inner block has released the lock, so woken threads need not wait for
        // this one to let go.
        mudou_.notify_all();
    };
    bool resolvida = false;
    try {
        const double antes = relogio.leitura();
        OpcoesGeracao opcoes;
        opcoes.cancelamento = cancelamento;
        opcoes.processadoresLivres = &processadoresLivres_;
        resolvida = GeracaoColunasDetalhada(inst, sol, demanda, estoque, opcoes, nullptr);
        minha->segundos = relogio.segundos(antes, relogio.leitura());
        // Written without the lock: while the state is EmCurso no other thread reads these fields,
        // and fecha publishes them by setting Pronta under the lock. The size covers one row and
        // column per item and object type.
        if (resolvida) minha->Captura(sol, inst.m + inst.Nb);
    } catch (...) {
        // Without this the entry would stay EmCurso, and its waiters would have nothing to end
        // their wait but their own cancellation.
        fecha(false);
        throw;
    }
    fecha(resolvida);
    return resolvida;
}

int RelaxacoesPartilhadas::guardadas() const {
    const std::lock_guard<std::mutex> g(trava_);
    // The map also holds claimed entries still being solved, so its size would count too many.
    return static_cast<int>(std::count_if(guardadas_.begin(), guardadas_.end(), [](const auto& e) {
        return e.second->estado == Guardada::Estado::Pronta;
    }));
}

int RelaxacoesPartilhadas::reaproveitadas() const {
    const std::lock_guard<std::mutex> g(trava_);
    return reaproveitadas_;
}

bool ResolveRelaxacao(const ContextoMetodo& contexto, const Instancia& inst, SolucaoCorte& sol,
                      const Vetor& demanda, const Vetor& estoque) {
    if (contexto.partilhadas == nullptr) {
        OpcoesGeracao opcoes;
        opcoes.cancelamento = contexto.cancelamento;
        opcoes.duasThreads = contexto.duasThreads;
        return GeracaoColunasDetalhada(inst, sol, demanda, estoque, opcoes, nullptr);
    }
    // Needed only with a shared store, where both are dereferenced just below; a direct solve uses
    // neither.
    assert(contexto.relogio != nullptr && contexto.tempoDeOutros != nullptr);
    return contexto.partilhadas->Resolve(inst, sol, demanda, estoque, contexto.cancelamento,
                                         *contexto.relogio, *contexto.tempoDeOutros);
}

}  // namespace tirvano
