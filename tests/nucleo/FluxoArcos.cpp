/*
 * Tests the exact cutting-stock solver, its variant restricted to given patterns, and a separate
 * search for plans within an allowed loss. On small instances the reference is a brute force that
 * lists the feasible patterns and covers the demand exactly; a hard fixed instance serves for
 * limits and cancellation. Shared checks require a valid plan, a loss that agrees with it, and a
 * lower bound no greater than the loss. Loss is the length of the objects used minus the length of
 * the pieces demanded.
 */
#include "solver/FluxoArcos.h"
#include "solver/BuscaEnchimento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace tirvano {
namespace {

using V = std::vector<std::int64_t>;

// The argument order is object lengths, object stock, item lengths, item demands; the cases below
// depend on it by position.
ProblemaCorte Problema(V comprimentos, V estoques, V tamanhos, V demandas) {
    return {std::move(comprimentos), std::move(estoques), std::move(tamanhos), std::move(demandas)};
}

// ---- Brute force: every pattern, then the cheapest way to cover the demand ----------------

void Padroes(const ProblemaCorte& p, int k, std::size_t i, V& pecas, std::int64_t resta,
             std::vector<PadraoCorte>& saida) {
    // Each level of the recursion fixes the count of one item, so reaching the end means a
    // complete pattern. The empty pattern is dropped, since it would use an object without
    // reducing the demand.
    if (i == p.tamanhoItem.size()) {
        if (std::any_of(pecas.begin(), pecas.end(), [](std::int64_t a) { return a > 0; }))
            saida.push_back({k, 1, pecas});
        return;
    }
    // The count is limited by the demand and by the length left. An object of 10 with items 4 and
    // 3, demands 2 and 3, gives 3 patterns with no 4, 3 with one and 1 with two.
    for (std::int64_t a = 0; a <= p.demandaItem[i] && a * p.tamanhoItem[i] <= resta; ++a) {
        pecas[i] = a;
        Padroes(p, k, i + 1, pecas, resta - a * p.tamanhoItem[i], saida);
    }
    pecas[i] = 0;
}

// Smallest total object length that cuts the residual demand exactly within the residual
// stock: some object must hold a piece of the first item still wanted, so branch on it.
struct ForcaBruta {
    // Held by reference, so the problem must outlive this object.
    const ProblemaCorte& p;
    std::vector<PadraoCorte> padroes;
    // Keyed by what is still to be cut and what is still in stock. An empty value records that no
    // plan exists from that state, so failures are not searched again either.
    std::map<std::pair<V, V>, std::optional<std::int64_t>> memoria;

    explicit ForcaBruta(const ProblemaCorte& problema) : p(problema) {
        for (std::size_t k = 0; k < p.comprimentoObjeto.size(); ++k) {
            V pecas(p.tamanhoItem.size(), 0);
            // Object types without stock contribute no patterns.
            if (p.estoqueObjeto[k] > 0) Padroes(p, int(k), 0, pecas, p.comprimentoObjeto[k], padroes);
        }
    }
    std::optional<std::int64_t> Custo(const V& demanda, const V& estoque) {
        auto primeiro = std::find_if(demanda.begin(), demanda.end(), [](std::int64_t d) { return d > 0; });
        // Nothing left to cut costs nothing, whatever the stock.
        if (primeiro == demanda.end()) return 0;
        auto chave = std::pair{demanda, estoque};
        if (auto it = memoria.find(chave); it != memoria.end()) return it->second;
        const std::size_t i = std::size_t(primeiro - demanda.begin());
        std::optional<std::int64_t> melhor;
        for (const PadraoCorte& pp : padroes) {
            // Skips patterns without the chosen item, which keeps the search from trying the same
            // set of patterns in every order, and objects that have run out.
            if (pp.pecas[i] == 0 || estoque[pp.objeto] == 0) continue;
            V d = demanda, e = estoque;
            bool cabe = true;
            // A pattern that would exceed the demand is rejected. No plan is lost by this, because
            // the list also holds the same pattern with fewer pieces. The copy d may be left
            // negative, but it is then thrown away.
            for (std::size_t j = 0; j < d.size(); ++j) cabe &= (d[j] -= pp.pecas[j]) >= 0;
            if (!cabe) continue;
            --e[pp.objeto];
            // An empty result from the remaining state means this branch leads nowhere, so it must
            // not compete for the minimum.
            if (auto c = Custo(d, e))
                if (!melhor || *c + p.comprimentoObjeto[pp.objeto] < *melhor)
                    melhor = *c + p.comprimentoObjeto[pp.objeto];
        }
        return memoria[chave] = melhor;
    }
    // Optimal loss, or nothing when no plan exists.
    std::optional<double> Perda() {
        auto c = Custo(p.demandaItem, p.estoqueObjeto);
        if (!c) return std::nullopt;
        std::int64_t itens = 0;
        for (std::size_t i = 0; i < p.tamanhoItem.size(); ++i) itens += p.tamanhoItem[i] * p.demandaItem[i];
        // The demand is cut exactly, so the length of the pieces is a constant and the smallest
        // object length also gives the smallest loss.
        return double(*c - itens);
    }
};

// Checks what every result must satisfy, whatever the status.
void ConfereResultado(const ProblemaCorte& p, const ResultadoExato& r, const std::string& nome) {
    // Checked without a plan too, so the loss reported in that case must not fall below the bound.
    EXPECT_LE(r.limiteInferior, r.perda) << nome;
    EXPECT_GE(r.limiteInferior, 0) << nome;
    if (r.status == StatusExato::Otimo || r.status == StatusExato::FactivelComLacuna) {
        std::string motivo;
        EXPECT_TRUE(PlanoValido(p, r.plano, &motivo)) << nome << ": " << motivo;
        // Recomputes the loss from the plan, so a value carried over from another plan would show
        // up.
        EXPECT_EQ(r.perda, PerdaPlano(p, r.plano)) << nome;
    } else {
        EXPECT_TRUE(r.plano.empty()) << nome;
    }
    if (r.status == StatusExato::Otimo) {
        EXPECT_EQ(r.limiteInferior, r.perda) << nome;
    }
}

// Brute force's verdict: Otimo at its loss, or Infactivel.
void ConfereContraForcaBruta(const ProblemaCorte& p, const ResultadoExato& r,
                             const std::string& nome) {
    ConfereResultado(p, r, nome);
    std::optional<double> perda = ForcaBruta(p).Perda();
    if (!perda) {
        EXPECT_EQ(r.status, StatusExato::Infactivel) << nome;
        return;
    }
    // Brute force found a plan, so a gap or an unfinished status is a failure here, even with the
    // right loss.
    ASSERT_EQ(r.status, StatusExato::Otimo) << nome;
    // Exact equality of doubles is sound because lengths are integers and the losses here are
    // whole numbers that a double holds exactly.
    EXPECT_EQ(r.perda, *perda) << nome;
}

OpcoesExato Opcoes(bool comprimir = true, LeiauteGrafo leiaute = LeiauteGrafo::Compartilhado) {
    OpcoesExato o;
    o.comprimir = comprimir;
    o.leiaute = leiaute;
    return o;
}

// The plan of one piece per object, each in the shortest object type that holds it
// (valid when the stock allows).
std::vector<PadraoCorte> UmaPecaPorObjeto(const ProblemaCorte& p) {
    std::vector<PadraoCorte> plano;
    for (std::size_t i = 0; i < p.tamanhoItem.size(); ++i) {
        // A pattern with quantity 0 would make the plan invalid, so items without demand are left
        // out.
        if (p.demandaItem[i] == 0) continue;
        // Stays -1 when no object is long enough for the item. The pattern then names no object
        // type, and PlanoValido is what would refuse it.
        int melhor = -1;
        for (std::size_t k = 0; k < p.comprimentoObjeto.size(); ++k)
            if (p.comprimentoObjeto[k] >= p.tamanhoItem[i] &&
                (melhor < 0 || p.comprimentoObjeto[k] < p.comprimentoObjeto[std::size_t(melhor)]))
                melhor = int(k);
        V pecas(p.tamanhoItem.size(), 0);
        pecas[i] = 1;
        plano.push_back({melhor, p.demandaItem[i], pecas});
    }
    return plano;
}

// Generated class-2 instance (5 object types, 20 items): CBC proves nothing here within
// seconds (rounded LP bound 5, best known loss 11).
ProblemaCorte InstanciaDificil() {
    // The demands add up to 112 pieces and the smallest stock is 4090, so stock is no limit here.
    // The longest item, 407, fits the 462 object, which makes the plan of one piece per object
    // valid.
    return Problema({528, 462, 930, 246, 384}, {4090, 6280, 6650, 8480, 4240},
                    {26, 173, 407, 167, 50, 123, 323, 230, 83, 247, 68, 267, 47, 324, 129, 97, 80,
                     273, 325, 87},
                    {8, 6, 4, 4, 1, 9, 4, 8, 4, 7, 9, 6, 9, 9, 2, 1, 8, 2, 7, 4});
}

// Up to 3 object types of length 4 to 24 (stock 0 to maxEstoque) and up to maxItens item
// types of length 1 to 12 (demand 0 to 4): small enough for brute force.
ProblemaCorte ProblemaSorteado(std::mt19937& gerador, int maxItens, int maxEstoque) {
    auto sorteia = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); };
    ProblemaCorte p;
    // Each loop limit is drawn once, and the draws come in a fixed order. Adding or moving a draw
    // changes all the instances that follow from the same seed. The distribution's algorithm is
    // left to the standard library, so another library may give other instances.
    for (int k = sorteia(1, 3); k > 0; --k) {
        p.comprimentoObjeto.push_back(sorteia(4, 24));
        p.estoqueObjeto.push_back(sorteia(0, maxEstoque));
    }
    for (int i = sorteia(1, maxItens); i > 0; --i) {
        p.tamanhoItem.push_back(sorteia(1, 12));
        p.demandaItem.push_back(sorteia(0, 4));
    }
    return p;
}

// ---- Optimum on small instances -------------------------------------------------------------

TEST(FluxoArcos, OtimoIgualAForcaBruta) {
    struct Caso {
        const char* nome;
        ProblemaCorte p;
    };
    // Each entry aims at one boundary. For the pieces 7 and three of 4 in two bars of 10, the
    // length suffices, 19 against 20, but the bar with the 7 has no room for a 4 and the other
    // takes only two. Zero demand for an item too long for any object must not make the problem
    // infeasible.
    const Caso casos[] = {
        {"example file: three bars of 500, two of 460, loss 20",
         Problema({500, 460}, {12, 10}, {120, 80, 50}, {5, 10, 20})},
        {"tight stock forces the longer object",
         Problema({10, 7}, {1, 2}, {4, 3}, {2, 3})},
        {"stock cannot meet the demand", Problema({10, 7}, {1, 1}, {6, 5}, {2, 2})},
        {"stock holds the total length but not the pieces", Problema({10}, {2}, {7, 4}, {1, 3})},
        {"one item type", Problema({17}, {10}, {5}, {7})},
        {"an item fits only the longer object", Problema({5, 12}, {9, 9}, {8, 3}, {2, 4})},
        {"two object types of the same length", Problema({10, 10, 4}, {1, 1, 5}, {5, 3}, {3, 2})},
        {"zero demands, one of them too long for every object",
         Problema({9}, {4}, {3, 50, 4}, {3, 0, 2})},
        {"an object type without stock", Problema({20, 10, 8}, {0, 3, 3}, {6, 4}, {2, 3})},
        {"object shorter than every item", Problema({2, 11}, {5, 5}, {3, 4}, {3, 2})},
        {"item longer than every object in stock", Problema({30, 10}, {0, 5}, {12}, {1})},
        {"all demands zero: nothing to cut", Problema({10}, {1}, {3}, {0})},
        {"pieces that fill the object exactly", Problema({12, 7}, {2, 2}, {4, 3}, {3, 4})},
    };
    for (const Caso& c : casos) ConfereContraForcaBruta(c.p, ResolveExato(c.p, Opcoes()), c.nome);
}

TEST(FluxoArcos, ExemploDoArquivo) {
    const ProblemaCorte p = Problema({500, 460}, {12, 10}, {120, 80, 50}, {5, 10, 20});
    for (LeiauteGrafo l : {LeiauteGrafo::PorComprimento, LeiauteGrafo::Compartilhado}) {
        ResultadoExato r = ResolveExato(p, Opcoes(true, l));
        ConfereResultado(p, r, "exemplo");
        EXPECT_EQ(r.status, StatusExato::Otimo);
        EXPECT_EQ(r.perda, 20);
        EXPECT_FALSE(r.porColunas);
        // On this instance compression must remove at least one arc; the random test further down
        // allows equality.
        EXPECT_LT(r.arcosComCompressao, r.arcosSemCompressao);
        std::int64_t barras500 = 0, barras460 = 0;
        for (const PadraoCorte& pp : r.plano) (pp.objeto == 0 ? barras500 : barras460) += pp.quantidade;
        // Only three bars of 500 and two of 460 satisfy this sum: 1500 + 920 = 2420. It therefore
        // fixes the mix of objects as well as the loss.
        EXPECT_EQ(barras500 * 500 + barras460 * 460, 2400 + 20);
    }
}

TEST(FluxoArcos, ComprimentosGrandesEm64Bits) {
    // Three objects are needed; three of L - 1 beat using the L one (loss L - 3); sums
    // pass 2^32 throughout.
    const std::int64_t L = std::numeric_limits<std::int32_t>::max();
    // The pieces total 2L. Two halves fill one object of L - 1, the long item fills another, and
    // the two pieces of 1 need a third: 3(L - 1) - 2L = L - 3. Using the single L object instead
    // of one of these costs 1 more.
    const ProblemaCorte p = Problema({L, L - 1}, {1, 5}, {L / 2, 1, L - 1}, {2, 2, 1});
    ResultadoExato r = ResolveExato(p, Opcoes());
    ConfereContraForcaBruta(p, r, "2^31 - 1");
    EXPECT_EQ(r.perda, double(L - 3));
}

// Compressed and uncompressed graphs, both layouts: the same optimum as brute force.
TEST(FluxoArcos, GrafosDiferentesMesmoOtimo) {
    // The fixed seed makes a failing instance number repeatable.
    std::mt19937 gerador(20240611);
    for (int n = 0; n < 50; ++n) {
        const ProblemaCorte p = ProblemaSorteado(gerador, 3, 3);
        for (LeiauteGrafo l : {LeiauteGrafo::PorComprimento, LeiauteGrafo::Compartilhado}) {
            const std::string nome = "instance " + std::to_string(n) +
                                     (l == LeiauteGrafo::Compartilhado ? " shared" : " per length");
            ResultadoExato simples = ResolveExato(p, Opcoes(false, l));
            ResultadoExato comprimido = ResolveExato(p, Opcoes(true, l));
            ConfereContraForcaBruta(p, simples, nome + " uncompressed");
            ConfereContraForcaBruta(p, comprimido, nome + " compressed");
            // With compression off, the final graph is the plain one, so both runs must report the
            // same size for the graph before compression.
            EXPECT_EQ(comprimido.arcosSemCompressao, simples.arcosComCompressao) << nome;
            EXPECT_LE(comprimido.arcosComCompressao, comprimido.arcosSemCompressao) << nome;
        }
    }
}

// ---- Starting plan, time limit, cancellation -------------------------------------------------

TEST(FluxoArcos, PlanoInicialNuncaPiora) {
    // The start is a valid but wasteful plan. Whether the search stops by time or by cancellation,
    // it must return a plan at least as good, with a status that admits the gap.
    const ProblemaCorte p = InstanciaDificil();
    const std::vector<PadraoCorte> inicio = UmaPecaPorObjeto(p);
    ASSERT_TRUE(PlanoValido(p, inicio));
    const double perdaInicio = PerdaPlano(p, inicio);

    struct Caso {
        const char* nome;
        double segundos;
        int chamadasAteCancelar;  // < 0: never cancels
    };
    const Caso casos[] = {
        {"time limit 0.05 s", 0.05, -1},
        {"cancelled at the first poll", 60, 0},
        {"cancelled inside the search", 60, 40},
    };
    for (const Caso& c : casos) {
        OpcoesExato o;
        o.limiteSegundos = c.segundos;
        o.planoInicial = inicio;
        int chamadas = 0;
        // The counter is read before it rises, so 0 cancels at the first poll and 40 at the
        // forty-first.
        if (c.chamadasAteCancelar >= 0)
            o.cancelado = [&] { return chamadas++ >= c.chamadasAteCancelar; };
        double ultimaPerda = std::numeric_limits<double>::infinity(), ultimoLimite = 0;
        // Progress must be monotonic: the loss never rises, the bound never falls, and the bound
        // does not pass the loss. Starting from infinity and 0 lets the first report through.
        o.progresso = [&](double perda, double limite) {
            EXPECT_LE(limite, perda) << c.nome;
            EXPECT_LE(perda, ultimaPerda) << c.nome;
            EXPECT_GE(limite, ultimoLimite) << c.nome;
            ultimaPerda = perda;
            ultimoLimite = limite;
        };
        ResultadoExato r = ResolveExato(p, o);
        ConfereResultado(p, r, c.nome);
        EXPECT_EQ(r.status, StatusExato::FactivelComLacuna) << c.nome;
        EXPECT_LE(r.perda, perdaInicio) << c.nome;
    }
}

TEST(FluxoArcos, CanceladoSemPlanoInicial) {
    const ProblemaCorte p = InstanciaDificil();
    OpcoesExato o;
    o.cancelado = [] { return true; };
    ResultadoExato r = ResolveExato(p, o);
    // Stopping early proves nothing, so the answer is the absence of a plan and not infeasibility.
    EXPECT_EQ(r.status, StatusExato::SemPlano);
    EXPECT_TRUE(r.plano.empty());
}

TEST(FluxoArcos, PlanoInicialInvalidoIgnorado) {
    const ProblemaCorte p = Problema({10}, {3}, {4, 3}, {2, 2});
    OpcoesExato o;
    // The solver must notice the invalid start and still reach the optimum: two bars of 10 for 14
    // of pieces, a loss of 6.
    o.planoInicial = {{0, 1, {2, 0}}};  // misses the demand of item 2
    ResultadoExato r = ResolveExato(p, o);
    ConfereContraForcaBruta(p, r, "invalid start");
}

// ---- Price-and-branch over given patterns ---------------------------------------------------

TEST(FluxoArcos, PorColunasSoOtimoComLimite) {
    const ProblemaCorte p = Problema({500, 460}, {12, 10}, {120, 80, 50}, {5, 10, 20});
    // An optimal plan's patterns (found by the flow model) among poorer ones, and patterns
    // that must be dropped: too long, wrong size, unknown object.
    OpcoesExato o;
    // The usable ones here are {4, 0, 0} and {0, 6, 0} on the 500 bar and {0, 0, 9} on the 460
    // bar. Five pieces of 120 need 600 and do not fit, one pattern has two counts for three items,
    // and objects 7 and -1 do not exist.
    o.colunasCandidatas = {{0, 1, {4, 0, 0}}, {0, 1, {0, 6, 0}},    {1, 1, {0, 0, 9}},
                           {0, 1, {5, 0, 0}}, {0, 1, {1, 1}},       {7, 1, {1, 0, 0}},
                           {-1, 1, {1, 0, 0}}};
    ResultadoExato otimo = ResolveExato(p, OpcoesExato{});
    ASSERT_EQ(otimo.status, StatusExato::Otimo);
    for (const PadraoCorte& pp : otimo.plano) o.colunasCandidatas.push_back(pp);

    struct Caso {
        const char* nome;
        std::optional<double> limite;
        StatusExato status;
    };
    // A search over chosen patterns cannot prove by itself that no other pattern does better, so
    // optimality needs a bound from outside. Losses are whole numbers, so 19.2 counts as 20 and
    // meets the plan's loss, while 0 or no bound leaves a gap.
    const Caso casos[] = {
        {"bound meets the loss", 20.0, StatusExato::Otimo},
        {"bound from a fractional relaxation rounds up to the loss", 19.2, StatusExato::Otimo},
        {"no bound given", std::nullopt, StatusExato::FactivelComLacuna},
        {"bound below the loss", 0.0, StatusExato::FactivelComLacuna},
    };
    for (const Caso& c : casos) {
        o.limiteInferiorRelaxacao = c.limite;
        ResultadoExato r = ResolvePorColunas(p, o);
        ConfereResultado(p, r, c.nome);
        EXPECT_TRUE(r.porColunas) << c.nome;
        EXPECT_EQ(r.perda, 20) << c.nome;
        EXPECT_EQ(r.status, c.status) << c.nome;
        // The plan may use only candidate patterns. Object and pieces are compared, and the
        // quantity is ignored because the solver chooses it.
        for (const PadraoCorte& pp : r.plano)
            EXPECT_NE(std::find_if(o.colunasCandidatas.begin(), o.colunasCandidatas.end(),
                                   [&](const PadraoCorte& c) { return c.objeto == pp.objeto && c.pecas == pp.pecas; }),
                      o.colunasCandidatas.end())
                << c.nome;
    }
}

TEST(FluxoArcos, PorColunasComPadroesPobres) {
    const ProblemaCorte p = Problema({500, 460}, {12, 10}, {120, 80, 50}, {5, 10, 20});
    OpcoesExato o;
    o.limiteInferiorRelaxacao = 20;
    // Single-item patterns only: a plan exists, but not the optimum.
    o.colunasCandidatas = {{0, 1, {4, 0, 0}}, {1, 1, {3, 0, 0}}, {0, 1, {0, 6, 0}},
                           {1, 1, {0, 5, 0}}, {0, 1, {0, 0, 10}}, {1, 1, {0, 0, 9}},
                           {0, 1, {1, 0, 0}}, {0, 1, {0, 0, 1}}};
    // CBC's bound covers these patterns only: what the search reports as it goes must not
    // claim more than the bound given (the exact method aims its other search at it).
    std::vector<double> limitesInformados;
    o.progresso = [&](double, double limite) { limitesInformados.push_back(limite); };
    ResultadoExato r = ResolvePorColunas(p, o);
    ConfereResultado(p, r, "poor columns");
    EXPECT_EQ(r.status, StatusExato::FactivelComLacuna);
    EXPECT_GT(r.perda, 20);
    EXPECT_EQ(r.limiteInferior, 20);
    // Without a single report, the loop below would pass without checking anything.
    ASSERT_FALSE(limitesInformados.empty());
    for (double limite : limitesInformados) EXPECT_LE(limite, 20);
    o.progresso = nullptr;

    // Patterns that cannot meet item 2's demand: no plan, and no proof of infeasibility.
    o.colunasCandidatas = {{0, 1, {4, 0, 0}}, {0, 1, {1, 0, 0}}};
    r = ResolvePorColunas(p, o);
    // Other patterns could still meet the demand, so a failure over these columns must not be
    // reported as Infactivel.
    EXPECT_EQ(r.status, StatusExato::SemPlano);
    EXPECT_TRUE(r.plano.empty());
}

TEST(FluxoArcos, GrafoGrandeDemaisUsaColunas) {
    const ProblemaCorte p = Problema({500, 460}, {12, 10}, {120, 80, 50}, {5, 10, 20});
    OpcoesExato o;
    // The graph for this problem has more than 10 arcs, so the solver has to turn to the given
    // columns.
    o.maxArcos = 10;
    // Seven bars of 500 make 3500 for 2400 of pieces, a loss of 1100. Five of the column on the
    // next line cut exactly 5, 10 and 20 pieces from 2500, so the result must improve on the
    // start.
    o.planoInicial = {{0, 5, {1, 2, 0}}, {0, 2, {0, 0, 10}}};  // loss 1100
    o.colunasCandidatas = {{0, 1, {1, 2, 4}}};                   // five of it: loss 100
    ResultadoExato r = ResolveExato(p, o);
    ConfereResultado(p, r, "fallback");
    EXPECT_TRUE(r.porColunas);
    EXPECT_EQ(r.status, StatusExato::FactivelComLacuna);
    EXPECT_EQ(r.perda, 100);
    EXPECT_GT(r.arcosSemCompressao, o.maxArcos);
}

// ---- Plan check and input check -------------------------------------------------------------

TEST(FluxoArcos, PlanoValidoRecusa) {
    const ProblemaCorte p = Problema({10, 7}, {2, 1}, {4, 3}, {3, 2});
    // The reference plan: 1 + 2 = 3 of item 1 and 2 + 0 = 2 of item 2, from the two objects of 10
    // in stock. The cases below vary it, so this line shows that the base itself is accepted.
    ASSERT_TRUE(PlanoValido(p, {{0, 1, {1, 2}}, {0, 1, {2, 0}}}));
    struct Caso {
        const char* nome;
        std::vector<PadraoCorte> plano;
    };
    // For example, removing the row with quantity 0 would leave the valid reference plan, so the
    // zero alone must cause the refusal. The stock case cuts the right pieces but needs three
    // objects of 10 where there are two.
    const Caso casos[] = {
        {"unknown object type", {{2, 1, {1, 2}}, {0, 1, {2, 0}}}},
        {"quantity 0", {{0, 0, {1, 2}}, {0, 1, {1, 2}}, {0, 1, {2, 0}}}},
        {"pieces do not fit", {{1, 1, {1, 2}}, {0, 1, {2, 0}}}},
        {"demand short", {{0, 1, {1, 2}}, {0, 1, {1, 0}}}},
        {"demand exceeded", {{0, 1, {1, 2}}, {0, 1, {2, 1}}}},
        {"stock exceeded", {{0, 1, {1, 0}}, {0, 1, {1, 0}}, {0, 1, {1, 2}}}},
        {"wrong number of items", {{0, 1, {1, 2, 0}}, {0, 1, {2, 0, 0}}}},
        {"negative pieces", {{0, 1, {4, -1}}, {0, 1, {-1, 3}}}},
        {"empty plan", {}},
    };
    for (const Caso& c : casos) {
        std::string motivo;
        EXPECT_FALSE(PlanoValido(p, c.plano, &motivo)) << c.nome;
        // A refusal must also give its reason, since other tests print it when they fail.
        EXPECT_FALSE(motivo.empty()) << c.nome;
    }
}

TEST(FluxoArcos, EntradaMalFormada) {
    // Vectors of unequal size, negative lengths, stocks or demands, and an item of length 0 are
    // errors in the call. Zero stock and zero demand are not, as the optimum cases above show.
    const ProblemaCorte casos[] = {
        Problema({10, 7}, {1}, {3}, {1}),
        Problema({10}, {1}, {3, 4}, {1}),
        Problema({-1}, {1}, {3}, {1}),
        Problema({10}, {-1}, {3}, {1}),
        Problema({10}, {1}, {0}, {1}),
        Problema({10}, {1}, {3}, {-2}),
    };
    for (const ProblemaCorte& p : casos) {
        EXPECT_THROW(ResolveExato(p, OpcoesExato{}), std::invalid_argument);
        EXPECT_THROW(ResolvePorColunas(p, OpcoesExato{}), std::invalid_argument);
    }
}

// ---- Search for full objects -----------------------------------------------------------------

// Whatever it returns is a valid plan within the loss allowed; below the optimum it finds
// nothing; at the optimum (and above) it finds one on instances this small.
TEST(BuscaPlanoCheio, PlanoDentroDaPerdaPermitida) {
    std::mt19937 gerador(20261214);
    const auto nunca = [] { return false; };
    int achados = 0, procurados = 0;
    for (int n = 0; n < 80; ++n) {
        const ProblemaCorte p = ProblemaSorteado(gerador, 4, 4);
        const std::optional<double> otimo = ForcaBruta(p).Perda();
        if (!otimo) {
            // With no plan at all, even a generous allowance must not produce one.
            EXPECT_FALSE(BuscaPlanoCheio(p, 1000, nunca)) << "instance " << n;
            continue;
        }
        const auto perda = std::int64_t(*otimo);
        // When the optimum is 0 this asks for a loss of -1, so a negative allowance must also
        // return nothing.
        EXPECT_FALSE(BuscaPlanoCheio(p, perda - 1, nunca)) << "instance " << n;
        for (std::int64_t permitida : {perda, perda + 3}) {
            const auto plano = BuscaPlanoCheio(p, permitida, nunca);
            ++procurados;
            // A miss is not reported at once but left to the comparison of the two counters after
            // the loop.
            if (!plano) continue;
            ++achados;
            std::string motivo;
            EXPECT_TRUE(PlanoValido(p, *plano, &motivo)) << "instance " << n << ": " << motivo;
            EXPECT_LE(PerdaPlano(p, *plano), double(permitida)) << "instance " << n;
        }
    }
    // Any answer within the allowance is valid by contract, but on instances this small the search
    // is also expected to miss none.
    EXPECT_EQ(achados, procurados);

    const ProblemaCorte exemplo = Problema({500, 460}, {12, 10}, {120, 80, 50}, {5, 10, 20});
    const auto plano = BuscaPlanoCheio(exemplo, 20, nunca);
    ASSERT_TRUE(plano);
    EXPECT_EQ(PerdaPlano(exemplo, *plano), 20);
}

TEST(BuscaPlanoCheio, ParaQuandoPedidoEEmCasosExtremos) {
    const ProblemaCorte p = InstanciaDificil();
    EXPECT_FALSE(BuscaPlanoCheio(p, 1000, [] { return true; }));
    const std::int64_t L = std::numeric_limits<std::int32_t>::max();
    const ProblemaCorte enorme = Problema({L}, {2}, {L / 2}, {3});
    // A plan does exist, two pieces in one bar and one in the other, with loss (L + 3) / 2, which
    // is within L. The search still returns nothing at this length, so an empty result is no proof
    // that no plan exists.
    EXPECT_FALSE(BuscaPlanoCheio(enorme, L, [] { return false; }));
    // An object type of length 0 in stock holds nothing and adds nothing to the totals.
    const ProblemaCorte vazio = Problema({0, 10}, {5, 3}, {4}, {5});
    const auto plano = BuscaPlanoCheio(vazio, 10, [] { return false; });
    ASSERT_TRUE(plano);
    // Each bar of 10 holds two pieces of 4, so five pieces take three bars: 30 - 20 = 10.
    EXPECT_EQ(PerdaPlano(vazio, *plano), 10);
}

}  // namespace
}  // namespace tirvano
