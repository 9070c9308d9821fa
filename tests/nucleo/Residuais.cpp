/*
 * Tests rounding a relaxation down and solving again for what is left, on instances small enough
 * to work out by hand. Roda runs ArredondaResidual by itself and gathers the plan, the outcome,
 * the object count and the demand and stock afterwards. RodaHeuristica and ExecutaMetodo run the
 * complete heuristics, whose completion step handles what rounding could not cover.
 */
#include <gtest/gtest.h>

#include "metodos/Executor.h"
#include "metodos/ArredondamentoResidual.h"
#include "metodos/Construtivas.h"
#include "PlanoTeste.h"

namespace tirvano {
namespace {

TEST(ArredondaParaBaixo, TruncaComToleranciaSoNosPadroesContados) {
    const Instancia inst = CriaInstancia({100}, {9}, {10}, {9});
    SolucaoCorte sol(inst);
    // The first value is 5e-6 short of 3 and counts as 3; the second is 2e-5 short and drops to 2.
    // The tolerance lies between those two gaps.
    const double antes[] = {2.999995, 2.99998, 0.5, 4, 1e-6, 7.25};
    sol.garanteColunas(6);
    sol.NumPadroes = 5;
    for (int j = 1; j <= 6; ++j) sol.QuantPadrao[j] = antes[j - 1];
    ArredondaParaBaixo(sol);
    const double depois[] = {3, 2, 0, 4, 0, 7.25};  // column 6 is past the count
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(sol.QuantPadrao[j], depois[j - 1]) << "coluna " << j;
}

struct Execucao {
    std::vector<PadraoPlano> plano;
    FimArredondamento fim;
    double objetos;
    std::vector<int> demanda, estoque;
};

Execucao Roda(const Instancia& inst) {
    SolucaoCorte sol(inst);
    // Working copies, so the instance stays intact and the returned vectors show what the call
    // left in them.
    Vetor demanda = inst.DemandaItem, estoque = inst.EstoqueObjeto;
    const FimArredondamento fim = ArredondaResidual(inst, sol, demanda, estoque);
    return {Plano(inst, sol), fim, SomaQuantidades(sol), Valores(demanda, inst.m),
            Valores(estoque, inst.Nb)};
}

TEST(ArredondaResidual, RelaxacaoInteiraCobreTudoDeUmaVez) {
    // Two pieces of 50 fill an object, so a demand of 4 takes exactly 2 objects and rounding loses
    // nothing.
    const Instancia inst = CriaInstancia({100}, {10}, {50}, {4});
    const Execucao e = Roda(inst);
    EXPECT_EQ(e.fim, FimArredondamento::Coberta);
    EXPECT_EQ(e.objetos, 2);
    EXPECT_EQ(e.plano, (std::vector<PadraoPlano>{{1, 2, {2}}}));
    EXPECT_EQ(e.demanda, std::vector<int>{4});  // left as given
    EXPECT_EQ(e.estoque, std::vector<int>{10});
    for (const HeuristicaComRelaxacoes h : {FFDResidual, GulosaResidual}) {
        const ExecucaoHeuristica c = RodaHeuristica(h, inst);
        EXPECT_TRUE(c.factivel);
        EXPECT_EQ(c.plano, e.plano);
    }
}

TEST(ArredondaResidual, ResolveDeNovoOQueOArredondamentoDeixou) {
    // 2.5 rounds down to 2; the relaxation of the piece left cuts it once.
    const Execucao e = Roda(CriaInstancia({100}, {5}, {40}, {5}));
    EXPECT_EQ(e.fim, FimArredondamento::Coberta);
    EXPECT_EQ(e.objetos, 3);
    // Each entry gives the object type, the number of times it is cut and the pieces of each item:
    // 2 * 2 + 1 * 1 = 5 pieces.
    EXPECT_EQ(e.plano, (std::vector<PadraoPlano>{{1, 2, {2}}, {1, 1, {1}}}));
    EXPECT_EQ(e.demanda, std::vector<int>{5});
    EXPECT_EQ(e.estoque, std::vector<int>{5});
}

TEST(ArredondaResidual, PadroesIguaisDeDuasRelaxacoesFicamEmDuasColunas) {
    // The first relaxation cuts (1, 1) 3.4999999999999991 times; the second cuts it once more.
    const Execucao e = Roda(CriaInstancia({94, 76}, {4, 1}, {57, 27}, {4, 5}));
    // The four objects of 94 yield four pieces of each item, and the single object of 76 supplies
    // the fifth piece of 27. Equal patterns are not merged, so the order of the two solves stays
    // visible.
    EXPECT_EQ(e.objetos, 5);
    EXPECT_EQ(e.plano, (std::vector<PadraoPlano>{{1, 3, {1, 1}}, {1, 1, {1, 1}}, {2, 1, {0, 1}}}));
}

TEST(ArredondaResidual, QuantidadesAbaixoDe1DevolvemDemandaEEstoque) {
    // Any two of the three items share an object: every relaxed quantity is 0.5.
    const Instancia inst = CriaInstancia({100}, {5}, {40, 41, 42}, {1, 1, 1});
    // All three together measure 123, more than 100, while 0.5 rounds down to 0 and no object is
    // cut.
    const Execucao e = Roda(inst);
    EXPECT_EQ(e.fim, FimArredondamento::Resta);
    EXPECT_TRUE(e.plano.empty());
    EXPECT_EQ(e.demanda, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(e.estoque, std::vector<int>{5});

    // The completions then give exactly the constructive plans.
    const ExecucaoHeuristica ffd = RodaHeuristica(FFDResidual, inst);
    const ExecucaoHeuristica soFfd = RodaHeuristica(HeuristicaFFD, inst);
    EXPECT_EQ(ffd.plano, soFfd.plano);
    EXPECT_TRUE(ffd.factivel);
    const ExecucaoHeuristica gulosa = RodaHeuristica(GulosaResidual, inst);
    const ExecucaoHeuristica soGulosa = RodaHeuristica(HeuristicaGulosa, inst);
    EXPECT_EQ(gulosa.plano, soGulosa.plano);
    EXPECT_TRUE(gulosa.factivel);
    // After the completion the demand is what remains to be cut, unlike above, where it came back
    // as given.
    EXPECT_EQ(gulosa.demanda, (std::vector<int>{0, 0, 0}));
}

TEST(ArredondaResidual, RelaxacaoInfactivelDaMenosUm) {
    // Only one piece of 60 fits in an object of 100, so three pieces need three objects and the
    // stock has two.
    const Instancia inst = CriaInstancia({100}, {2}, {60}, {3});
    EXPECT_EQ(Roda(inst).fim, FimArredondamento::SemSolucao);
    for (const HeuristicaComRelaxacoes h : {FFDResidual, GulosaResidual})
        EXPECT_FALSE(RodaHeuristica(h, inst).factivel);
    for (const char* m : {"ffd-residual", "gulosa-residual"})
        EXPECT_FALSE(ExecutaMetodo(MetodoDe(m), inst).temPlano);
}

TEST(ArredondaResidual, ExecutoresSomamOsObjetos) {
    const Instancia inst = CriaInstancia({100}, {5}, {40, 41, 42}, {1, 1, 1});
    for (const char* m : {"ffd-residual", "gulosa-residual", "ffd", "gulosa"}) {
        const ResultadoMetodo r = ExecutaMetodo(MetodoDe(m), inst);
        ASSERT_TRUE(r.temPlano);
        EXPECT_EQ(r.objetos, 2);
        // Two objects give 200 of length and the pieces use 40 + 41 + 42 = 123, which leaves 77.
        EXPECT_EQ(r.perda, 200 - 123);
    }
}

}  // namespace
}  // namespace tirvano
