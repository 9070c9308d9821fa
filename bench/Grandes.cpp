// The largest instances: the relaxation alone and the whole comparative report, on the
// sizes where the explicit-inverse simplex is slowest. Names are filter-friendly:
//   bench_tirvano --benchmark_filter='Grande/Relaxacao'   the relaxation alone (one thread,
//                                                         and /DuasThreads as `corte resolver`)
//   bench_tirvano --benchmark_filter='Grande/Relatorio'   the full report (tens of seconds)
//   bench_tirvano --benchmark_filter='Crescimento'        the growth in m, classes 2 and 3
// One iteration each: these runs take seconds.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <random>
#include <string>

#include "estudo/Gerador.h"
#include "estudo/RelatorioComparativo.h"
#include "MedeRelaxacao.h"

namespace tirvano {
namespace {

// A generated instance of one class; the generator may refuse a size (class 5 at m 300
// with some seeds): the next seed is tried.
bool Gera(Instancia& inst, int classe, int Nb, int m, std::uint64_t semente) {
    for (std::uint64_t s = semente; s < semente + 20; ++s) {
        try {
            inst = InstanciaGerada(classe, Nb, m, s);
            return true;
        } catch (const std::exception&) {
        }
    }
    return false;
}

// Millimetre scale: bars of 1000 to 12000, items of 50 to 4000, demands 1 to 100, stock
// enough for the demand spread over the types.
Instancia Milimetros(int Nb, int m, std::uint64_t semente) {
    std::mt19937_64 g(semente);
    auto sorteia = [&g](int a, int b) { return static_cast<int>(a + g() % static_cast<std::uint64_t>(b - a + 1)); };
    std::vector<int> L, e, l, d;
    long long comprimentoTotal = 0;
    for (int i = 0; i < m; ++i) {
        l.push_back(sorteia(50, 4000));
        d.push_back(sorteia(1, 100));
        comprimentoTotal += static_cast<long long>(l.back()) * d.back();
    }
    for (int k = 0; k < Nb; ++k) L.push_back(sorteia(1000, 12000));
    for (int k = 0; k < Nb; ++k)
        e.push_back(static_cast<int>(2 * comprimentoTotal / (static_cast<long long>(Nb) * L[static_cast<std::size_t>(k)]) + 1));
    return CriaInstancia(L, e, l, d);
}

void Relatorio(benchmark::State& estado, const Instancia& inst) {
    const std::string caminho = "/tmp/bench_tirvano_relatorio_" + std::to_string(::getpid()) + ".txt";
    ParametrosExecucao parametros;
    parametros.relogio = RelogioContinuo();
    for (auto _ : estado) CriaRelatorio(inst, caminho, parametros);
    std::remove(caminho.c_str());
}

void Registra(const std::string& nome, const Instancia& inst, bool relatorio) {
    benchmark::RegisterBenchmark(("Grande/Relaxacao/" + nome).c_str(),
                                 [inst](benchmark::State& e) { MedeRelaxacao(e, inst); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark(("Grande/Relaxacao/DuasThreads/" + nome).c_str(),
                                 [inst](benchmark::State& e) { MedeRelaxacao(e, inst, true); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    if (relatorio)
        benchmark::RegisterBenchmark(("Grande/Relatorio/" + nome).c_str(),
                                     [inst](benchmark::State& e) { Relatorio(e, inst); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
}

const bool kRegistrados = [] {
    for (const int classe : {2, 3, 5}) {
        Instancia inst;
        if (Gera(inst, classe, 300, 300, 1))
            Registra("classe" + std::to_string(classe) + "/Nb300/m300", inst, true);
    }
    Registra("mm/Nb100/m290", Milimetros(100, 290, 1), false);
    for (const int classe : {2, 3})
        for (const int m : {50, 100, 200, 290}) {
            Instancia inst;
            if (!Gera(inst, classe, 100, m, 1)) continue;
            benchmark::RegisterBenchmark(
                ("Crescimento/classe" + std::to_string(classe) + "/Nb100/m" + std::to_string(m)).c_str(),
                [inst](benchmark::State& e) { MedeRelaxacao(e, inst); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    return true;
}();

}  // namespace
}  // namespace tirvano
