// Every method of the table but the relaxation on generated instances: six classes, a few sizes, fixed
// seeds. Besides the time, each run reports the objects cut, the patterns and the loss
// (averaged over the seeds) so that quality and speed can be read side by side.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "metodos/Executor.h"
#include "estudo/Gerador.h"

namespace tirvano {
namespace {

constexpr int kSementes = 5;

struct Tamanho {
    int Nb, m;
};
constexpr Tamanho kTamanhos[] = {{3, 10}, {5, 25}, {10, 50}};

std::vector<Instancia> Instancias(int classe, Tamanho t) {
    std::vector<Instancia> lista;
    const ClasseGerador& c = ClassesGerador()[static_cast<std::size_t>(classe)];
    for (int s = 1; s <= kSementes; ++s) {
        Instancia inst;
        inst.Nb = t.Nb;
        inst.m = t.m;
        GerarExemplo(inst, c.a, c.f1, c.f2, static_cast<std::uint64_t>(1000 * classe + s));
        lista.push_back(inst);
    }
    return lista;
}

void ExecutaHeuristica(benchmark::State& estado, const DescricaoMetodo* metodo, int classe,
                       Tamanho t) {
    const std::vector<Instancia> instancias = Instancias(classe, t);
    const DescricaoMetodo& d = *metodo;
    double objetos = 0, padroes = 0, perda = 0, falhas = 0;
    for (auto _ : estado) {
        objetos = padroes = perda = falhas = 0;
        for (const Instancia& inst : instancias) {
            const ResultadoMetodo r = ExecutaMetodo(d, inst);
            benchmark::DoNotOptimize(r.objetos);
            if (!r.temPlano) {
                ++falhas;
                continue;
            }
            objetos += r.objetos;
            padroes += r.plano.NumPadroes;
            perda += r.perda;
        }
    }
    const double feitas = kSementes - falhas;
    estado.counters["objetos"] = feitas > 0 ? objetos / feitas : 0;
    estado.counters["padroes"] = feitas > 0 ? padroes / feitas : 0;
    estado.counters["perda"] = feitas > 0 ? perda / feitas : 0;
    estado.counters["infactiveis"] = falhas;
}

const bool kRegistrados = [] {
    for (const DescricaoMetodo& metodo : Metodos()) {
        if (EhRelaxacao(metodo)) continue;
        for (int classe = 0; classe < 6; ++classe) {
            for (const Tamanho t : kTamanhos) {
                const std::string nome = "Heuristica/" +
                                         std::string(metodo.identificador) +
                                         "/classe" + std::to_string(classe) + "/Nb" +
                                         std::to_string(t.Nb) + "_m" + std::to_string(t.m);
                benchmark::RegisterBenchmark(nome.c_str(), ExecutaHeuristica, &metodo, classe, t)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
    return true;
}();

}  // namespace
}  // namespace tirvano
