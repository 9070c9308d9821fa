/*
 * Tests a heuristic that builds a cutting plan by filling each object with the longest items
 * first, and the routine that appends one pattern to a solution. Small hand-worked instances pin
 * down the rules for ties, stock, demand and multiplicity; they go through RodaFFD, except where
 * the test needs a solution that already holds patterns. FFDPassoAPasso then computes the same
 * plan independently, and both must agree on random instances in plan, feasibility, remaining
 * demand and remaining stock. The arguments of CriaInstancia are object lengths, object stocks,
 * item lengths and item demands, in that order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "metodos/Construtivas.h"
#include "PlanoTeste.h"

namespace tirvano {
namespace {

using Execucao = ExecucaoHeuristica;

Execucao RodaFFD(const Instancia& inst) { return RodaHeuristica(HeuristicaFFD, inst); }

// Appending the same pattern twice must give two columns, not one column of multiplicity 6.
TEST(AdicionaPadrao, SempreUmaColunaNovaSoNasLinhasDosItens) {
    const Instancia inst = CriaInstancia({100, 90}, {5, 5}, {30, 20}, {3, 3});
    SolucaoCorte sol(inst);
    sol.MatrizPadroes(3, 1) = 9;  // an object row, never written
    Vetor padrao(2);
    padrao[1] = 2;
    padrao[2] = 1;
    // The call ends with multiplicity 3 and then object type 2, while PadraoPlano lists the type
    // before the multiplicity.
    AdicionaPadrao(inst, sol, padrao, 3, 2);
    AdicionaPadrao(inst, sol, padrao, 3, 2);
    EXPECT_EQ(Plano(inst, sol),
              (std::vector<PadraoPlano>{{2, 3, {2, 1}}, {2, 3, {2, 1}}}));
    EXPECT_EQ(sol.MatrizPadroes(3, 1), 9);
}

TEST(AdicionaPadrao, ORegistroCresceAlemDe600Colunas) {
    const Instancia inst = CriaInstancia({10}, {1}, {1}, {1});
    SolucaoCorte sol(inst);
    Vetor padrao(1);
    // Column j gets both j pieces and multiplicity j, so a value lost or shifted while the storage
    // grows shows up as a wrong number.
    for (int j = 1; j <= 1500; ++j) {
        padrao[1] = j;
        AdicionaPadrao(inst, sol, padrao, j, 1);
    }
    ASSERT_EQ(sol.NumPadroes, 1500);
    EXPECT_EQ(sol.MatrizPadroes(1, 1500), 1500);
    EXPECT_EQ(sol.QuantPadrao[777], 777);
}

TEST(HeuristicaFFD, DemandaNulaNaoAcrescentaNadaEEFactivel) {
    const Instancia inst = CriaInstancia({100}, {5}, {30, 20}, {0, 0});
    SolucaoCorte sol(inst);
    sol.NumPadroes = 1;  // a pattern already present stays the only one
    // Working copies, since inst is const; the stock left over is read back from estoque below.
    Vetor demanda = inst.DemandaItem, estoque = inst.EstoqueObjeto;
    EXPECT_TRUE(HeuristicaFFD(inst, sol, demanda, estoque));
    EXPECT_EQ(sol.NumPadroes, 1);
    EXPECT_EQ(Valores(estoque, 1), std::vector<int>{5});
}

// Only one piece of 60 fits in 100, so the demand of 2 becomes one new pattern of multiplicity 2.
// It must land in column 3 and leave the 4 in column 2 alone.
TEST(HeuristicaFFD, AcrescentaDepoisDosPadroesExistentes) {
    const Instancia inst = CriaInstancia({100}, {5}, {60}, {2});
    SolucaoCorte sol(inst);
    sol.NumPadroes = 2;
    sol.QuantPadrao[2] = 4;
    Vetor demanda = inst.DemandaItem, estoque = inst.EstoqueObjeto;
    HeuristicaFFD(inst, sol, demanda, estoque);
    ASSERT_EQ(sol.NumPadroes, 3);
    EXPECT_EQ(sol.QuantPadrao[2], 4);
    EXPECT_EQ(sol.QuantPadrao[3], 2);
    EXPECT_EQ(sol.ObjetoPadrao[3], 1);
}

// After 50 + 50, the next object takes the 30 and then 70 / 20 = 3 pieces of item 4; the 2 pieces
// left need a third object, so the stock falls from 10 to 7.
TEST(HeuristicaFFD, MaioresPrimeiroCadaPecaComSeuItem) {
    // Sorted: 50 (item 2), 50 (item 3), 30 (item 1), 20 (item 4).
    const Execucao r = RodaFFD(CriaInstancia({100}, {10}, {30, 50, 50, 20}, {1, 1, 1, 5}));
    EXPECT_TRUE(r.factivel);
    EXPECT_EQ(r.plano, (std::vector<PadraoPlano>{
                           {1, 1, {0, 1, 1, 0}}, {1, 1, {1, 0, 0, 3}}, {1, 1, {0, 0, 0, 2}}}));
    EXPECT_EQ(r.demanda, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(r.estoque, std::vector<int>{7});

    // The same items listed in another order: the same plan, pieces staying with their item.
    const Execucao s = RodaFFD(CriaInstancia({100}, {10}, {20, 50, 30, 50}, {5, 1, 1, 1}));
    EXPECT_EQ(s.plano, (std::vector<PadraoPlano>{
                           {1, 1, {0, 1, 0, 1}}, {1, 1, {3, 0, 1, 0}}, {1, 1, {2, 0, 0, 0}}}));
}

// Item 1 comes first and its demand allows one piece, leaving room for one of item 2. Starting
// with item 2 would give {0, 2} instead.
TEST(HeuristicaFFD, ItensDeMesmoTamanhoEmOrdemDeIndice) {
    const Execucao r = RodaFFD(CriaInstancia({100}, {10}, {50, 50}, {1, 3}));
    EXPECT_EQ(r.plano.front(), (PadraoPlano{1, 1, {1, 1}}));
}

// Type 1 wins the tie, but its only object is then used up, so the third piece has to go on type
// 2.
TEST(HeuristicaFFD, EmpateDePerdaFicaComOMenorIndice) {
    // Type 1 holds two pieces, type 2 one: both leave 7.
    const Execucao r = RodaFFD(CriaInstancia({107, 57}, {1, 5}, {50}, {3}));
    EXPECT_EQ(r.plano, (std::vector<PadraoPlano>{{1, 1, {2}}, {2, 1, {1}}}));
    // A strictly smaller loss of a later type wins.
    const Execucao s = RodaFFD(CriaInstancia({110, 105}, {5, 5}, {50}, {4}));
    EXPECT_EQ(s.plano, (std::vector<PadraoPlano>{{2, 2, {2}}}));
}

TEST(HeuristicaFFD, TipoEsgotadoImpedeQueUmPosteriorSubstitua) {
    // Type 2 has no stock: type 3 (loss 0) cannot replace type 1 (loss 10) until type 1 is
    // exhausted too; from then on type 3 is the first type examined.
    const Execucao r = RodaFFD(CriaInstancia({100, 100, 90}, {2, 0, 10}, {45}, {10}));
    EXPECT_EQ(r.plano, (std::vector<PadraoPlano>{{1, 2, {2}}, {3, 3, {2}}}));
    EXPECT_EQ(r.estoque, (std::vector<int>{0, 0, 7}));

    // After the reset, the first type selected still competes with the later ones.
    const Execucao s = RodaFFD(CriaInstancia({100, 100, 90}, {0, 5, 5}, {45}, {4}));
    EXPECT_EQ(s.plano, (std::vector<PadraoPlano>{{3, 2, {2}}}));
}

// The demand of 700001 splits into 360000 + 340001, two separate patterns even though type and
// pieces are equal.
TEST(HeuristicaFFD, MultiplicidadeNuncaPassaDe360000) {
    const Execucao r = RodaFFD(CriaInstancia({1}, {1000000}, {1}, {700001}));
    EXPECT_TRUE(r.factivel);
    EXPECT_EQ(r.plano, (std::vector<PadraoPlano>{{1, 360000, {1}}, {1, 340001, {1}}}));
    EXPECT_EQ(r.estoque, std::vector<int>{299999});
}

// 5555 full patterns cut 1999800000 pieces and one more cuts the remaining 200000, hence 5556 in
// all. Index 5554 is the last full one.
TEST(HeuristicaFFD, MaisDe600PadroesCabemNoRegistro) {
    const Execucao r = RodaFFD(CriaInstancia({1}, {2000000000}, {1}, {2000000000}));
    EXPECT_TRUE(r.factivel);
    ASSERT_EQ(r.plano.size(), 5556u);
    EXPECT_EQ(r.plano[5554], (PadraoPlano{1, 360000, {1}}));
    EXPECT_EQ(r.plano[5555], (PadraoPlano{1, 200000, {1}}));
    EXPECT_EQ(r.demanda, std::vector<int>{0});
}

// Each object holds one piece of 60, so two objects leave one piece uncut. The failure keeps the
// partial plan, and demand and stock reflect what was cut.
TEST(HeuristicaFFD, EstoqueEsgotadoDaMenosUmComOsPadroesJaCortados) {
    const Execucao r = RodaFFD(CriaInstancia({100}, {2}, {60}, {3}));
    EXPECT_FALSE(r.factivel);
    EXPECT_EQ(r.plano, (std::vector<PadraoPlano>{{1, 2, {1}}}));
    EXPECT_EQ(r.demanda, std::vector<int>{1});
    EXPECT_EQ(r.estoque, std::vector<int>{0});
}

// An empty pattern on type 1 would lose only 0 or 20, less than the 70 lost by the last object of
// type 2, so a type that cuts nothing must be left out of the comparison altogether.
TEST(HeuristicaFFD, TipoQueNaoCortaNadaNuncaESelecionado) {
    struct Caso {
        int comprimento;  // of type 1, on which no item fits
        const char* nome;
    };
    for (const Caso c : {Caso{0, "comprimento 0"}, Caso{20, "mais curto que todo item"}}) {
        const Execucao r = RodaFFD(CriaInstancia({c.comprimento, 100}, {5, 5}, {30}, {4}));
        EXPECT_TRUE(r.factivel) << c.nome;
        EXPECT_EQ(r.plano, (std::vector<PadraoPlano>{{2, 1, {3}}, {2, 1, {1}}})) << c.nome;
        EXPECT_EQ(r.estoque, (std::vector<int>{5, 3})) << c.nome;
    }
    // Once demand is left only for an item that fits nowhere, no type is selected.
    const Execucao s = RodaFFD(CriaInstancia({0, 100}, {5, 5}, {30, 120}, {3, 1}));
    EXPECT_FALSE(s.factivel);
    EXPECT_EQ(s.plano, (std::vector<PadraoPlano>{{2, 1, {3, 0}}}));
    EXPECT_EQ(s.demanda, (std::vector<int>{0, 1}));
    EXPECT_EQ(s.estoque, (std::vector<int>{5, 4}));
}

TEST(HeuristicaFFD, UnicoTipoMaisCurtoQueTodoItem) {
    const Execucao r = RodaFFD(CriaInstancia({20}, {4}, {30, 25}, {1, 2}));
    EXPECT_FALSE(r.factivel);
    EXPECT_TRUE(r.plano.empty());
    EXPECT_EQ(r.estoque, std::vector<int>{4});
    EXPECT_EQ(r.demanda, (std::vector<int>{1, 2}));
}

// The heuristic step by step as first described: the items sorted again in every iteration
// with the demand permuted along and put back, the loss of each type compared as it comes.
Execucao FFDPassoAPasso(const Instancia& inst) {
    const int m = inst.m, Nb = inst.Nb;
    std::vector<int> demanda(Valores(inst.DemandaItem, m)), estoque(Valores(inst.EstoqueObjeto, Nb));
    // The extra leading element moves the data to indices 1 to m, as in the vectors of inst.
    demanda.insert(demanda.begin(), 0);
    estoque.insert(estoque.begin(), 0);
    std::vector<PadraoPlano> plano;
    // Pieces still to cut, summed in 64 bits because the demands together may exceed an int.
    long long total = 0;
    for (int i = 1; i <= m; ++i) total += demanda[static_cast<std::size_t>(i)];
    bool factivel = true;
    while (total > 0) {
        std::vector<int> tam(static_cast<std::size_t>(m) + 1), perm(static_cast<std::size_t>(m) + 1);
        for (int i = 1; i <= m; ++i) {
            tam[static_cast<std::size_t>(i)] = inst.TamanhoItem[i];
            perm[static_cast<std::size_t>(i)] = i;
        }
        // Insertion sort, longest first. The strict comparison keeps equal lengths in index order,
        // and perm and demanda move with tam so that position p always describes one item.
        for (int p = 2; p <= m; ++p)
            for (int q = p; q > 1 && tam[static_cast<std::size_t>(q - 1)] < tam[static_cast<std::size_t>(q)]; --q) {
                std::swap(tam[static_cast<std::size_t>(q - 1)], tam[static_cast<std::size_t>(q)]);
                std::swap(perm[static_cast<std::size_t>(q - 1)], perm[static_cast<std::size_t>(q)]);
                std::swap(demanda[static_cast<std::size_t>(q - 1)], demanda[static_cast<std::size_t>(q)]);
            }
        int melhorTipo = 0;
        double melhorPerda = 0;
        bool nenhum = true;
        std::vector<int> melhor(static_cast<std::size_t>(m) + 1, 0);
        for (int k = 1; k <= Nb; ++k) {
            if (estoque[static_cast<std::size_t>(k)] == 0) {
                // No loss is below -1, so a type chosen earlier can no longer be replaced in this
                // pass. If nothing has been chosen yet, nenhum still lets the next usable type in.
                melhorPerda = -1;
                continue;
            }
            std::vector<int> padrao(static_cast<std::size_t>(m) + 1, 0);
            int livre = inst.ComprimentoObjeto[k], usado = 0;
            // After the sort tam[m] is the shortest length, so filling stops once not even that
            // item fits.
            for (int p = 1; p <= m && livre >= tam[static_cast<std::size_t>(m)]; ++p) {
                const int n = std::min(livre / tam[static_cast<std::size_t>(p)], demanda[static_cast<std::size_t>(p)]);
                padrao[static_cast<std::size_t>(p)] = n;
                livre -= n * tam[static_cast<std::size_t>(p)];
                usado += n * tam[static_cast<std::size_t>(p)];
            }
            // Unlike a type without stock, a type that cuts nothing leaves melhorPerda as it was.
            if (usado == 0) continue;
            const double perda = inst.ComprimentoObjeto[k] - usado;
            // The strict comparison gives a tie to the lower type index.
            if (nenhum || melhorPerda > perda) {
                melhorPerda = perda;
                melhorTipo = k;
                melhor = padrao;
                nenhum = false;
            }
        }
        // Undo the sort: the demand and the best pattern back to item order.
        std::vector<int> d(demanda), pad(static_cast<std::size_t>(m) + 1);
        // perm[p] is the item at sorted position p: lengths 30, 50 give perm = 2, 1, so position 1
        // goes back to item 2. Reading from the copy d keeps entries not yet moved from being
        // overwritten.
        for (int p = 1; p <= m; ++p) {
            demanda[static_cast<std::size_t>(perm[static_cast<std::size_t>(p)])] = d[static_cast<std::size_t>(p)];
            pad[static_cast<std::size_t>(perm[static_cast<std::size_t>(p)])] = melhor[static_cast<std::size_t>(p)];
        }
        // Tested only after the sort is undone, so the demand returned on failure is in item order
        // too.
        if (melhorTipo == 0) {
            factivel = false;
            break;
        }
        // The pattern is repeated as often as the demand, the stock and the cap allow: 7 pieces
        // wanted at 2 per object give 3. Items not in the pattern are skipped, which also avoids
        // dividing by zero. As no entry exceeds its demand, q is at least 1 and total shrinks in
        // every pass.
        long long q = 360000;
        for (int i = 1; i <= m; ++i)
            if (pad[static_cast<std::size_t>(i)] != 0)
                q = std::min<long long>(q, demanda[static_cast<std::size_t>(i)] / pad[static_cast<std::size_t>(i)]);
        q = std::min<long long>(q, estoque[static_cast<std::size_t>(melhorTipo)]);
        for (int i = 1; i <= m; ++i) {
            demanda[static_cast<std::size_t>(i)] -= static_cast<int>(q) * pad[static_cast<std::size_t>(i)];
            total -= q * pad[static_cast<std::size_t>(i)];
        }
        estoque[static_cast<std::size_t>(melhorTipo)] -= static_cast<int>(q);
        plano.push_back({melhorTipo, static_cast<double>(q), std::vector<int>(pad.begin() + 1, pad.end())});
    }
    return {plano, factivel, std::vector<int>(demanda.begin() + 1, demanda.end()),
            std::vector<int>(estoque.begin() + 1, estoque.end())};
}

TEST(HeuristicaFFD, IgualAoPassoAPassoEmInstanciasAleatorias) {
    std::mt19937 sorteio(2024);
    // Draws from 0 to n - 1. With the fixed seed the sequence is the same on every run, so the
    // rodada named in a failure can be replayed.
    auto ate = [&](int n) { return static_cast<int>(sorteio() % static_cast<unsigned>(n)); };
    for (int rodada = 0; rodada < 3000; ++rodada) {
        const int m = 1 + ate(6), Nb = 1 + ate(4);
        std::vector<int> comprimentos, estoques, tamanhos, demandas;
        for (int k = 0; k < Nb; ++k) {
            // About one object type in five has a length from 0 to 29, often too short for every
            // item; the others range from 60 to 139.
            comprimentos.push_back(ate(5) == 0 ? ate(30) : 60 + ate(80));
            // About a quarter of the types start without stock, which exercises the rule that
            // blocks later types.
            estoques.push_back(ate(4) == 0 ? 0 : 1 + ate(6));
        }
        for (int i = 0; i < m; ++i) {
            tamanhos.push_back(ate(3) == 0 ? 40 : 10 + ate(70));  // repeated lengths too
            demandas.push_back(ate(5) == 0 ? 0 : 1 + ate(15));
        }
        const Instancia inst = CriaInstancia(comprimentos, estoques, tamanhos, demandas);
        const Execucao r = RodaFFD(inst);
        const Execucao e = FFDPassoAPasso(inst);
        ASSERT_EQ(r.plano, e.plano) << "rodada " << rodada;
        ASSERT_EQ(r.factivel, e.factivel) << "rodada " << rodada;
        ASSERT_EQ(r.demanda, e.demanda) << "rodada " << rodada;
        ASSERT_EQ(r.estoque, e.estoque) << "rodada " << rodada;
    }
}

}  // namespace
}  // namespace tirvano
