// Measures the exact method on instance files: one line per file with the status, the loss,
// the bound, the wall time and the arc counts. The starting plan is the best of the eight
// heuristics and the fallback gets the relaxation's columns and bound, as the program will
// pass them; with --metodo, the method itself runs, as `corte resolver otimo` runs it (the
// share of proofs in the README is measured so). Not a test: run by hand (see the usage text).

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "io/ArquivoInstancia.h"
#include "metodos/Executor.h"
#include "metodos/MetodoExato.h"
#include "metodos/TabelaMetodos.h"
#include "solver/FluxoArcos.h"

namespace tirvano {
namespace {

const char* kUso =
    "uso: mede_exato [--limite S] [--leiaute comprimento|compartilhado] [--sem-compressao]\n"
    "                [--sem-inicio] [--max-arcos N] [--colunas] [--metodo] ARQUIVO...\n"
    "--metodo: the whole method `otimo` as `corte resolver` runs it (with the search for\n"
    "full objects beside the solver); no arc counts then.\n";

// The steady clock never jumps when the system time is changed, so the differences printed are
// true elapsed times.
double Segundos(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

const char* Nome(StatusExato s) {
    switch (s) {
        case StatusExato::Otimo: return "otimo";
        case StatusExato::FactivelComLacuna: return "lacuna";
        case StatusExato::Infactivel: return "infactivel";
        case StatusExato::SemPlano: return "semplano";
    }
    return "?";
}

// Factivel prints lacuna and SemSolucao prints semplano, the same words as the overload above, so
// lines from both modes can be read together.
const char* Nome(StatusMetodo s) {
    switch (s) {
        case StatusMetodo::Otimo: return "otimo";
        case StatusMetodo::Factivel: return "lacuna";
        case StatusMetodo::Limite: return "limite";
        case StatusMetodo::Cancelado: return "cancelado";
        case StatusMetodo::Infactivel: return "infactivel";
        case StatusMetodo::SemSolucao: return "semplano";
    }
    return "?";
}

// One CSV line for the whole method, heuristics included in its time.
void MedeMetodo(const std::string& arq, const Instancia& inst, double limiteSegundos) {
    ParametrosExecucao parametros;
    parametros.limiteSegundos = limiteSegundos;
    parametros.duasThreads = true;  // as `corte resolver`: the machine to itself
    const ResultadoMetodo r = ExecutaMetodo(*MetodoPorIdentificador("otimo"), inst, parametros);
    // The line must have the ten fields of the header: five are filled here, and the five trailing
    // separators leave arcosSem to tempoHeuristicas empty. A bound of -1 means the method gave
    // none.
    std::printf("%s;%s;%.0f;%.3f;%.3f;;;;;\n", arq.c_str(), Nome(r.status), r.perda,
                r.limiteInferior.value_or(-1), r.tempo);
    // Flushed after each file, so finished lines are kept if a long run is interrupted while
    // writing to a pipe or file.
    std::fflush(stdout);
}

int Principal(int argc, char** argv) {
    OpcoesExato base;
    base.limiteSegundos = 10;
    bool comInicio = true, forcaColunas = false, metodoCompleto = false;
    std::vector<std::string> arquivos;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the option's value from the next argument and moves i past it, so the loop does
        // not read it as a file. With --limite as the last argument, it prints the usage and exits
        // with 2.
        auto valor = [&]() -> std::string {
            if (i + 1 >= argc) { std::fputs(kUso, stderr); std::exit(2); }
            return argv[++i];
        };
        // Known options are matched first; anything else that starts with -- is a usage error, and
        // what remains is taken as a file name.
        if (a == "--limite") base.limiteSegundos = std::stod(valor());
        else if (a == "--leiaute")
            base.leiaute = valor() == "compartilhado" ? LeiauteGrafo::Compartilhado
                                                      : LeiauteGrafo::PorComprimento;
        else if (a == "--sem-compressao") base.comprimir = false;
        else if (a == "--sem-inicio") comInicio = false;
        else if (a == "--max-arcos") base.maxArcos = std::stoull(valor());
        else if (a == "--colunas") forcaColunas = true;
        else if (a == "--metodo") metodoCompleto = true;
        else if (a.rfind("--", 0) == 0) { std::fputs(kUso, stderr); return 2; }
        else arquivos.push_back(a);
    }
    if (arquivos.empty()) { std::fputs(kUso, stderr); return 2; }
    std::printf("arquivo;status;perda;limite;tempo;arcosSem;arcosCom;porColunas;perdaInicio;"
                "tempoHeuristicas\n");
    for (const std::string& arq : arquivos) {
        Instancia inst;
        if (auto erro = CarregaArquivo(arq, inst)) {
            std::fprintf(stderr, "%s: %s\n", arq.c_str(), erro->c_str());
            continue;
        }
        if (metodoCompleto) {
            MedeMetodo(arq, inst, base.limiteSegundos);
            continue;
        }
        const ProblemaCorte p = ProblemaDe(inst);
        // A fresh copy for each file: the columns, bound and starting plan gathered below belong
        // to one instance and must not reach the next.
        OpcoesExato o = base;
        double perdaInicio = -1;
        auto t0 = std::chrono::steady_clock::now();
        // With --colunas the heuristics run even under --sem-inicio, because their patterns feed
        // the column list; perdaInicio then stays -1 and no starting plan is set.
        if (comInicio || forcaColunas) {
            for (const DescricaoMetodo& d : Metodos()) {
                if (d.grupo == GrupoMetodo::Exatos) continue;
                const ResultadoMetodo r = ExecutaMetodo(d, inst);
                if (!r.temPlano) continue;
                // A method without a whole-number plan gives only its patterns as candidate
                // columns and its loss as the lower bound; its plan cannot serve as a start.
                if (!d.planoInteiro) {
                    const std::vector<PadraoCorte> colunas = PadroesDe(inst, r.plano, true);
                    o.colunasCandidatas.insert(o.colunasCandidatas.end(), colunas.begin(),
                                               colunas.end());
                    o.limiteInferiorRelaxacao = r.perda;
                    continue;
                }
                const std::vector<PadraoCorte> plano = PadroesDe(inst, r.plano);
                if (!PlanoValido(p, plano)) continue;
                o.colunasCandidatas.insert(o.colunasCandidatas.end(), plano.begin(), plano.end());
                const double perda = PerdaPlano(p, plano);
                // Keeps the smallest loss; -1 means no plan yet. Losses of 120, 95 and 95 set it
                // to 120, then 95, and the third leaves the first 95 plan in place, since the test
                // is strict.
                if (comInicio && (perdaInicio < 0 || perda < perdaInicio)) {
                    perdaInicio = perda;
                    o.planoInicial = plano;
                }
            }
        }
        // The clock restarts after this reading, so tempo covers the solver alone and
        // tempoHeuristicas the preparation.
        const double tempoHeuristicas = Segundos(t0);
        t0 = std::chrono::steady_clock::now();
        ResultadoExato r = forcaColunas ? ResolvePorColunas(p, o) : ResolveExato(p, o);
        const double tempo = Segundos(t0);
        if (!r.plano.empty() && !PlanoValido(p, r.plano)) std::fprintf(stderr, "%s: plano inválido\n", arq.c_str());
        std::printf("%s;%s;%.0f;%.3f;%.3f;%zu;%zu;%d;%.0f;%.3f\n", arq.c_str(), Nome(r.status),
                    r.perda, r.limiteInferior, tempo, r.arcosSemCompressao, r.arcosComCompressao,
                    int(r.porColunas), perdaInicio, tempoHeuristicas);
        std::fflush(stdout);
    }
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    // Linux gives ru_maxrss in kilobytes, so 204800 prints as 200 MB. It is the peak of the whole
    // process over all the files, not of one.
    std::fprintf(stderr, "memória máxima: %ld MB\n", uso.ru_maxrss / 1024);
    return 0;
}

}  // namespace
}  // namespace tirvano

int main(int argc, char** argv) { return tirvano::Principal(argc, argv); }
