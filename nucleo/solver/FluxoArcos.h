#pragma once
// Exact solution of the cutting stock problem with several object types in limited stock:
// an arc-flow integer program over a compressed graph of bar positions, solved by COIN-OR
// CBC; when the graph would be too big, an integer program over given candidate patterns
// (price-and-branch). Plain types, 0-based, independent of the program's instance record.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tirvano {

struct ProblemaCorte {
    std::vector<std::int64_t> comprimentoObjeto, estoqueObjeto;  // per object type
    std::vector<std::int64_t> tamanhoItem, demandaItem;          // per item type
};

// Object type `objeto` cut `quantidade` times, each time into pecas[i] pieces of item i.
struct PadraoCorte {
    int objeto = 0;
    std::int64_t quantidade = 0;
    std::vector<std::int64_t> pecas;
};

enum class StatusExato {
    Otimo,              // optimum proven: limiteInferior == perda
    FactivelComLacuna,  // a plan, not proven optimal (time limit, cancel, or no proof)
    Infactivel,         // proven: no plan cuts the demand exactly within the stock
    SemPlano,           // stopped (or the candidate patterns admit no plan) with no plan
};

enum class LeiauteGrafo {
    Compartilhado,   // one graph up to the longest object, one end per object length (default)
    PorComprimento,  // one graph per distinct object length (see FluxoArcos.cpp)
};

struct OpcoesExato {
    double limiteSegundos = 60;  // wall clock, graph construction included
    std::function<bool()> cancelado;  // polled; true ends the solve with the best plan so far
    // Called from the solving thread when the best loss or the bound improves; melhorPerda is
    // +infinity while there is no plan.
    std::function<void(double melhorPerda, double limiteInferior)> progresso;
    std::vector<PadraoCorte> planoInicial;  // a valid plan the result is never worse than
    // Item arcs of the step-by-step graph (or arcs of the compressed one) above which the
    // arc-flow model gives way to the candidate patterns. Measured at 4 million: 0.7 s CPU
    // to build, 2.2 s to compress, 340 MB at the peak; 2 million halves that.
    std::size_t maxArcos = 2'000'000;
    std::vector<PadraoCorte> colunasCandidatas;     // patterns for price-and-branch
    std::optional<double> limiteInferiorRelaxacao;  // valid loss bound (linear relaxation)
    bool comprimir = true;  // false: solve over the step-by-step graph (for tests)
    LeiauteGrafo leiaute = LeiauteGrafo::Compartilhado;
};

struct ResultadoExato {
    StatusExato status = StatusExato::SemPlano;
    std::vector<PadraoCorte> plano;  // valid whenever status is Otimo or FactivelComLacuna
    double perda = 0;                // loss of the plan (0 when there is none)
    double limiteInferior = 0;       // proven lower bound on the loss; <= perda
    std::size_t arcosSemCompressao = 0;  // item and loss arcs before compression
    std::size_t arcosComCompressao = 0;  // after (equal when not compressing)
    bool porColunas = false;             // the candidate-pattern fallback was used
};

// Arc-flow model, or the candidate patterns when the graph exceeds opcoes.maxArcos.
// Throws std::invalid_argument on malformed input (sizes differ, negative values, zero item
// length) and std::logic_error if a solution fails its own check (an internal error).
ResultadoExato ResolveExato(const ProblemaCorte& problema, const OpcoesExato& opcoes);

// Integer program over opcoes.colunasCandidatas (and the patterns of opcoes.planoInicial):
// optimal only when CBC proves it over those patterns and the given relaxation bound
// meets the plan's loss.
ResultadoExato ResolvePorColunas(const ProblemaCorte& problema, const OpcoesExato& opcoes);

// Every pattern names an object type, has quantity >= 1 and fits; the pieces meet the
// demand exactly; no object type is used beyond its stock. On failure, motivo says why.
bool PlanoValido(const ProblemaCorte& problema, const std::vector<PadraoCorte>& plano,
                 std::string* motivo = nullptr);

// Identical patterns become one; patterns without pieces go.
std::vector<PadraoCorte> JuntaIguais(std::vector<PadraoCorte> plano);

// Sum over patterns of quantity x (object length - used length).
double PerdaPlano(const ProblemaCorte& problema, const std::vector<PadraoCorte>& plano);

}  // namespace tirvano
