// The relaxation (column generation) on generated instances of the six classes, from small
// to large, with a fixed seed each. Counters give the pivots, the objects and the patterns
// of the result, so that a change in speed can be told from a change in the solve itself.

#include <benchmark/benchmark.h>

#include <exception>
#include <string>

#include "estudo/Gerador.h"
#include "solver/GeracaoColunas.h"
#include "solver/GeracaoColunasDetalhada.h"

namespace tirvano {
namespace {

struct Tamanho {
    int Nb, m;
};
constexpr Tamanho kTamanhos[] = {{5, 50}, {20, 100}, {100, 200}};

void ExecutaRelaxacao(benchmark::State& estado, int classe, Tamanho t) {
    const ClasseGerador& c = ClassesGerador()[static_cast<std::size_t>(classe)];
    Instancia inst;
    inst.Nb = t.Nb;
    inst.m = t.m;
    try {
        GerarExemplo(inst, c.a, c.f1, c.f2, static_cast<std::uint64_t>(7919 * classe + t.m + t.Nb));
    } catch (const std::exception& e) {
        estado.SkipWithError(e.what());
        return;
    }
    SolucaoCorte sol(inst);
    DiagnosticoGeracao diagnostico;
    bool factivel = false;
    for (auto _ : estado) {
        factivel = GeracaoColunasDetalhada(inst, sol, inst.DemandaItem, inst.EstoqueObjeto,
                                           OpcoesGeracao{}, &diagnostico);
        benchmark::ClobberMemory();
    }
    estado.counters["pivos"] = diagnostico.pivos;
    estado.counters["objetos"] = factivel ? SomaQuantidades(sol) : -1;
    estado.counters["padroes"] = factivel ? sol.NumPadroes : 0;
}

const bool kRegistrados = [] {
    for (int classe = 0; classe < 6; ++classe)
        for (const Tamanho t : kTamanhos) {
            const std::string nome = "Relaxacao/classe" + std::to_string(classe) + "/Nb" +
                                     std::to_string(t.Nb) + "/m" + std::to_string(t.m);
            benchmark::RegisterBenchmark(nome.c_str(), ExecutaRelaxacao, classe, t)
                ->Unit(benchmark::kMillisecond);
        }
    return true;
}();

}  // namespace
}  // namespace tirvano
