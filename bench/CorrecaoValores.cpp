// The value correction heuristic on the largest instances the generator makes (300 object
// types, up to 300 item types), and on the largest that still solve the relaxation: the
// method must stay well under a second on each.
// Heuristicas.cpp measures it, like every other heuristic, on the usual sizes.

#include <benchmark/benchmark.h>

#include "estudo/Gerador.h"
#include "metodos/Executor.h"

namespace tirvano {
namespace {

struct Grande {
    int classe, m;
};
// Classes 4 and 5 admit fewer distinct item lengths than 300 with these object lengths.
// At 100 item types the method still solves the relaxation first: its largest cost.
constexpr Grande kGrandes[] = {{2, 300}, {3, 300}, {5, 280}, {2, 100}, {3, 100}, {5, 100}};

void CorrecaoGrande(benchmark::State& estado, Grande g) {
    const ClasseGerador& c = ClassesGerador()[static_cast<std::size_t>(g.classe)];
    Instancia inst;
    inst.Nb = 300;
    inst.m = g.m;
    GerarExemplo(inst, c.a, c.f1, c.f2, 11);
    const DescricaoMetodo& metodo = *MetodoPorIdentificador("correcao");
    double perda = 0;
    for (auto _ : estado) {
        const ResultadoMetodo r = ExecutaMetodo(metodo, inst);
        benchmark::DoNotOptimize(r.perda);
        perda = r.temPlano ? r.perda : -1;
    }
    estado.counters["perda"] = perda;
}

const bool kRegistrados = [] {
    for (const Grande g : kGrandes) {
        const std::string nome = "CorrecaoGrande/classe" + std::to_string(g.classe) + "/Nb300_m" +
                                 std::to_string(g.m);
        benchmark::RegisterBenchmark(nome.c_str(), CorrecaoGrande, g)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    return true;
}();

}  // namespace
}  // namespace tirvano
