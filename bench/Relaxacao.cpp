// The relaxation (column generation) on generated instances of the six classes, from small
// to large, with a fixed seed each. Counters give the pivots, the objects and the patterns
// of the result, so that a change in speed can be told from a change in the solve itself.

#include <benchmark/benchmark.h>

#include <exception>
#include <string>

#include "estudo/Gerador.h"
#include "MedeRelaxacao.h"

namespace tirvano {
namespace {

struct Tamanho {
    int Nb, m;
};
constexpr Tamanho kTamanhos[] = {{5, 50}, {20, 100}, {100, 200}};

void ExecutaRelaxacao(benchmark::State& estado, int classe, Tamanho t) {
    Instancia inst;
    try {
        inst = InstanciaGerada(classe, t.Nb, t.m, static_cast<std::uint64_t>(7919 * classe + t.m + t.Nb));
    } catch (const std::exception& e) {
        estado.SkipWithError(e.what());
        return;
    }
    MedeRelaxacao(estado, inst);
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
