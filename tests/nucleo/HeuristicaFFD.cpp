#include <gtest/gtest.h>

#include "heuristicas/ProcArredond.h"
#include "PlanoTeste.h"

namespace tirvano {
namespace {

struct Execucao {
    std::vector<PadraoPlano> plano;
    double status;
    std::vector<int> demanda, estoque;
};

Execucao RodaFFD(const Instancia& inst, double statusInicial = 7) {
    SolucaoCorte sol(inst);
    sol.ValorObjetivo = statusInicial;
    Vetor demanda = inst.DemandaItem, estoque = inst.EstoqueObjeto;
    HeuristicaFFD(inst, sol, demanda, estoque);
    return {Plano(inst, sol), sol.ValorObjetivo, Valores(demanda, inst.m),
            Valores(estoque, inst.Nb)};
}

TEST(AdicionaPadrao, SempreUmaColunaNovaSoNasLinhasDosItens) {
    const Instancia inst = CriaInstancia({100, 90}, {5, 5}, {30, 20}, {3, 3});
    SolucaoCorte sol(inst);
    sol.MatrizPadroes(3, 1) = 9;  // an object row, never written
    Vetor padrao(2);
    padrao[1] = 2;
    padrao[2] = 1;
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
    for (int j = 1; j <= 1500; ++j) {
        padrao[1] = j;
        AdicionaPadrao(inst, sol, padrao, j, 1);
    }
    ASSERT_EQ(sol.NumPadroes, 1500);
    EXPECT_EQ(sol.MatrizPadroes(1, 1500), 1500);
    EXPECT_EQ(sol.QuantPadrao[777], 777);
}

TEST(HeuristicaFFD, DemandaNulaNaoAcrescentaNadaEZeraOStatus) {
    const Instancia inst = CriaInstancia({100}, {5}, {30, 20}, {0, 0});
    SolucaoCorte sol(inst);
    sol.NumPadroes = 1;  // a pattern already present stays the only one
    sol.ValorObjetivo = 5;
    Vetor demanda = inst.DemandaItem, estoque = inst.EstoqueObjeto;
    HeuristicaFFD(inst, sol, demanda, estoque);
    EXPECT_EQ(sol.NumPadroes, 1);
    EXPECT_EQ(sol.ValorObjetivo, 0);
    EXPECT_EQ(Valores(estoque, 1), std::vector<int>{5});
}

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

TEST(HeuristicaFFD, MaioresPrimeiroCadaPecaComSeuItem) {
    // Sorted: 50 (item 2), 50 (item 3), 30 (item 1), 20 (item 4).
    const Execucao r = RodaFFD(CriaInstancia({100}, {10}, {30, 50, 50, 20}, {1, 1, 1, 5}));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.plano, (std::vector<PadraoPlano>{
                           {1, 1, {0, 1, 1, 0}}, {1, 1, {1, 0, 0, 3}}, {1, 1, {0, 0, 0, 2}}}));
    EXPECT_EQ(r.demanda, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(r.estoque, std::vector<int>{7});

    // The same items listed in another order: the same plan, pieces staying with their item.
    const Execucao s = RodaFFD(CriaInstancia({100}, {10}, {20, 50, 30, 50}, {5, 1, 1, 1}));
    EXPECT_EQ(s.plano, (std::vector<PadraoPlano>{
                           {1, 1, {0, 1, 0, 1}}, {1, 1, {3, 0, 1, 0}}, {1, 1, {2, 0, 0, 0}}}));
}

TEST(HeuristicaFFD, ItensDeMesmoTamanhoEmOrdemDeIndice) {
    const Execucao r = RodaFFD(CriaInstancia({100}, {10}, {50, 50}, {1, 3}));
    EXPECT_EQ(r.plano.front(), (PadraoPlano{1, 1, {1, 1}}));
}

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

TEST(HeuristicaFFD, MultiplicidadeNuncaPassaDe360000) {
    const Execucao r = RodaFFD(CriaInstancia({1}, {1000000}, {1}, {700001}));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.plano, (std::vector<PadraoPlano>{{1, 360000, {1}}, {1, 340001, {1}}}));
    EXPECT_EQ(r.estoque, std::vector<int>{299999});
}

TEST(HeuristicaFFD, MaisDe600PadroesCabemNoRegistro) {
    const Execucao r = RodaFFD(CriaInstancia({1}, {2000000000}, {1}, {2000000000}));
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.plano.size(), 5556u);
    EXPECT_EQ(r.plano[5554], (PadraoPlano{1, 360000, {1}}));
    EXPECT_EQ(r.plano[5555], (PadraoPlano{1, 200000, {1}}));
    EXPECT_EQ(r.demanda, std::vector<int>{0});
}

TEST(HeuristicaFFD, EstoqueEsgotadoDaMenosUmComOsPadroesJaCortados) {
    const Execucao r = RodaFFD(CriaInstancia({100}, {2}, {60}, {3}));
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(r.plano, (std::vector<PadraoPlano>{{1, 2, {1}}}));
    EXPECT_EQ(r.demanda, std::vector<int>{1});
    EXPECT_EQ(r.estoque, std::vector<int>{0});
}

TEST(HeuristicaFFD, TipoQueNaoCortaNadaNuncaESelecionado) {
    struct Caso {
        int comprimento;  // of type 1, on which no item fits
        const char* nome;
    };
    for (const Caso c : {Caso{0, "comprimento 0"}, Caso{20, "mais curto que todo item"}}) {
        const Execucao r = RodaFFD(CriaInstancia({c.comprimento, 100}, {5, 5}, {30}, {4}));
        EXPECT_EQ(r.status, 0) << c.nome;
        EXPECT_EQ(r.plano, (std::vector<PadraoPlano>{{2, 1, {3}}, {2, 1, {1}}})) << c.nome;
        EXPECT_EQ(r.estoque, (std::vector<int>{5, 3})) << c.nome;
    }
    // Once demand is left only for an item that fits nowhere, no type is selected.
    const Execucao s = RodaFFD(CriaInstancia({0, 100}, {5, 5}, {30, 120}, {3, 1}));
    EXPECT_EQ(s.status, -1);
    EXPECT_EQ(s.plano, (std::vector<PadraoPlano>{{2, 1, {3, 0}}}));
    EXPECT_EQ(s.demanda, (std::vector<int>{0, 1}));
    EXPECT_EQ(s.estoque, (std::vector<int>{5, 4}));
}

TEST(HeuristicaFFD, UnicoTipoMaisCurtoQueTodoItem) {
    const Execucao r = RodaFFD(CriaInstancia({20}, {4}, {30, 25}, {1, 2}));
    EXPECT_EQ(r.status, -1);
    EXPECT_TRUE(r.plano.empty());
    EXPECT_EQ(r.estoque, std::vector<int>{4});
    EXPECT_EQ(r.demanda, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace tirvano
