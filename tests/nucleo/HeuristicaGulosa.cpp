/*
 * Tests a heuristic that fills objects by solving a knapsack instead of taking the longest items
 * first. Hand-worked instances run through RodaGulosa, which gives the plan, the feasibility and
 * the demand and stock left over.
 */
#include <gtest/gtest.h>

#include "metodos/Construtivas.h"
#include "PlanoTeste.h"

namespace tirvano {
namespace {

using Execucao = ExecucaoHeuristica;

Execucao RodaGulosa(const Instancia& inst) { return RodaHeuristica(HeuristicaGulosa, inst); }

// Having nothing to cut counts as success, not as a failure to find a pattern.
TEST(HeuristicaGulosa, DemandaNulaEFactivelSemPadroes) {
    const Execucao r = RodaGulosa(CriaInstancia({100}, {5}, {30, 20}, {0, 0}));
    EXPECT_TRUE(r.plano.empty());
    EXPECT_TRUE(r.factivel);
}

// The first pattern uses up items 2 and 3, so the two pieces of 45 share a second object and the
// stock drops from 9 to 7.
TEST(HeuristicaGulosa, MochilaEnchePadraoQueOFFDNaoAcha) {
    // Longest first would put 45 + 45 (loss 10); the knapsack finds 35 + 35 + 30.
    const Execucao r = RodaGulosa(CriaInstancia({100}, {9}, {45, 35, 30}, {2, 2, 1}));
    EXPECT_EQ(r.plano, (std::vector<PadraoPlano>{{1, 1, {0, 2, 1}}, {1, 1, {2, 0, 0}}}));
    EXPECT_TRUE(r.factivel);
    EXPECT_EQ(r.demanda, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(r.estoque, std::vector<int>{7});
}

TEST(HeuristicaGulosa, RegrasDeSelecaoDoTipo) {
    struct Caso {
        const char* nome;
        Instancia inst;
        std::vector<PadraoPlano> plano;
    };
    // Every case has a single item length, so the knapsack can only pack as many pieces as fit and
    // are demanded; the plan then depends on the choice of type and on the multiplicity.
    const Caso casos[] = {
        {"empate fica com o menor índice", CriaInstancia({107, 57}, {1, 5}, {50}, {3}),
         {{1, 1, {2}}, {2, 1, {1}}}},
        {"tipo do meio esgotado", CriaInstancia({100, 100, 90}, {2, 0, 10}, {45}, {10}),
         {{1, 2, {2}}, {3, 3, {2}}}},
        {"o primeiro depois do esgotado ainda compete",
         CriaInstancia({100, 100, 90}, {0, 5, 5}, {45}, {4}), {{3, 2, {2}}}},
        {"tipo de comprimento 0 nunca é cortado", CriaInstancia({0, 100}, {5, 5}, {30}, {4}),
         {{2, 1, {3}}, {2, 1, {1}}}},
        {"tipo mais curto que todo item nunca é cortado",
         CriaInstancia({20, 100}, {5, 5}, {30}, {4}), {{2, 1, {3}}, {2, 1, {1}}}},
        {"multiplicidade até 360000", CriaInstancia({1}, {1000000}, {1}, {700001}),
         {{1, 360000, {1}}, {1, 340001, {1}}}},
    };
    for (const Caso& c : casos) {
        const Execucao r = RodaGulosa(c.inst);
        EXPECT_TRUE(r.factivel) << c.nome;
        EXPECT_EQ(r.plano, c.plano) << c.nome;
    }
}

// Two objects take one piece of 60 each; the third piece stays in the demand while the pattern
// already cut is kept.
TEST(HeuristicaGulosa, SemEstoqueDaMenosUmComOsPadroesJaCortados) {
    const Execucao r = RodaGulosa(CriaInstancia({100}, {2}, {60}, {3}));
    EXPECT_FALSE(r.factivel);
    EXPECT_EQ(r.plano, (std::vector<PadraoPlano>{{1, 2, {1}}}));
    EXPECT_EQ(r.demanda, std::vector<int>{1});
    EXPECT_EQ(r.estoque, std::vector<int>{0});

    // Demand only for an item that fits nowhere: no type is ever selected.
    const Execucao s = RodaGulosa(CriaInstancia({0, 100}, {5, 5}, {30, 120}, {3, 1}));
    EXPECT_FALSE(s.factivel);
    EXPECT_EQ(s.plano, (std::vector<PadraoPlano>{{2, 1, {3, 0}}}));
    EXPECT_EQ(s.estoque, (std::vector<int>{5, 4}));
}

}  // namespace
}  // namespace tirvano
