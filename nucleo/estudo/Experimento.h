#pragma once
// A method comparison over many generated instances: for every class, pair of counts and
// instance index, generate the instance from its own seed, run each chosen method on it
// through the shared runner, then summarise per (class, counts) and method.
//
// Instances are independent, so they are spread over worker threads; each result is stored
// at its own index and everything after the run reads them in a fixed order, so apart from
// the measured times the output does not depend on the number of threads.

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "metodos/TabelaMetodos.h"

namespace tirvano {

struct PlanoExperimento {
    std::vector<int> classes;  // generator classes 0..5
    std::vector<int> nbs;      // object-type counts; every NB is paired with every M
    std::vector<int> ms;       // item-type counts
    int instancias = 10;       // per class and pair of counts
    std::uint64_t semente = 1;  // base seed
    std::vector<const DescricaoMetodo*> metodos;
    // Shop-floor values set on every generated instance (modelo/GeometriaPadrao).
    int kerf = 0, refilo = 0, sobraMinima = 0;
    double limiteSegundos = 60;  // for the methods with a time limit
};

// One instance of the plan. indice runs 1..instancias.
struct CasoExperimento {
    int classe = 0;
    int Nb = 0;
    int m = 0;
    int indice = 0;
    std::uint64_t semente = 0;  // the generator's seed for this instance
    int kerf = 0, refilo = 0, sobraMinima = 0;  // from the plan
    double limiteSegundos = 60;                  // from the plan
};

// The seed of one instance, mixed from the base seed, class, counts and index. It is below
// 2^31, so any integer option or field can carry it.
std::uint64_t SementeDaInstancia(std::uint64_t base, int classe, int Nb, int m, int indice);

// All instances of the plan in the order class, NB, M, index.
std::vector<CasoExperimento> CasosDoPlano(const PlanoExperimento& plano);

// One method on one instance.
struct ExecucaoExperimento {
    bool factivel = false;
    double objetos = -1;  // objects cut; -1 when not feasible
    int padroes = 0;      // NumPadroes; 0 when not feasible
    double perda = 0;
    double tempo = 0;     // seconds
    std::string erro;     // the solver failed: its message (the other fields mean nothing)
};

struct ResultadoCaso {
    CasoExperimento caso;
    bool gerada = false;
    std::string erroGeracao;  // why the generator could not produce it
    bool erroInterno = false;  // something other than bad input went wrong
    std::vector<ExecucaoExperimento> execucoes;  // one per method of the plan, in plan order
};

// Generates one instance and runs the methods on it (the real work; tests may replace it).
using ResolveCaso = std::function<ResultadoCaso(const CasoExperimento&,
                                                const std::vector<const DescricaoMetodo*>&)>;
ResultadoCaso ResolveCasoGerado(const CasoExperimento& caso,
                                const std::vector<const DescricaoMetodo*>& metodos);

// Called once per finished instance, never from two threads at once.
using ProgressoExperimento =
    std::function<void(const ResultadoCaso& resultado, int feitos, int total)>;

// Runs every instance of the plan on `threads` workers (at least 1). The results are in the
// order of CasosDoPlano whatever the number of threads.
std::vector<ResultadoCaso> RodaExperimento(const PlanoExperimento& plano, int threads,
                                           const ProgressoExperimento& progresso = {},
                                           const ResolveCaso& resolve = ResolveCasoGerado);

// Summary of one method over the instances of one class and pair of counts.
struct ResumoMetodo {
    const DescricaoMetodo* metodo = nullptr;
    int resolvidas = 0;     // feasible runs
    int semSolucao = 0;     // runs that found no feasible solution
    int erros = 0;          // runs that failed
    std::optional<double> mediaObjetos;  // over feasible runs
    std::optional<double> mediaPerda;    // over feasible runs
    int pares = 0;          // instances where this method and the relaxation are both feasible
    std::optional<double> mediaDiferenca;  // mean (loss - relaxation's loss) over those pairs
    std::optional<double> mediaTempo;      // over runs that did not fail
    std::optional<double> maiorTempo;
};

struct ResumoGrupo {
    int classe = 0;
    int Nb = 0;
    int m = 0;
    int instancias = 0;  // planned
    int geradas = 0;
    std::vector<ResumoMetodo> metodos;  // in plan order
};

// Groups in the order class, NB, M; sums are taken in instance order. The loss difference
// is only defined when the relaxation is among the plan's methods; for the relaxation itself
// it is left empty.
std::vector<ResumoGrupo> ResumeExperimento(const PlanoExperimento& plano,
                                           const std::vector<ResultadoCaso>& resultados);

// The readable table: one block per group, columns aligned, Portuguese labels.
void EscreveTabelaExperimento(std::ostream& saida, const std::vector<ResumoGrupo>& grupos);

// One CSV row per generated instance and method (point decimals, shortest reals).
void EscreveCsvExperimento(std::ostream& saida, const PlanoExperimento& plano,
                           const std::vector<ResultadoCaso>& resultados);

}  // namespace tirvano
