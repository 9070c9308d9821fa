#include <gtest/gtest.h>

#include <tuple>

#include "metodos/Executor.h"
#include "metodos/Construtivas.h"
#include "metodos/Stadtler.h"
#include "PlanoTeste.h"

namespace tirvano {
namespace {

// Items of lengths 10 and 20, object types 100 and 90 long.
Instancia DuasPorDuas(std::vector<int> estoques = {50, 50}, std::vector<int> demandas = {50, 50}) {
    return CriaInstancia({100, 90}, estoques, {10, 20}, demandas);
}

using Candidatos = std::vector<std::tuple<double, int, std::vector<int>>>;

SolucaoCorte Trabalho(const Instancia& inst, const Candidatos& candidatos) {
    SolucaoCorte t(inst);
    for (std::size_t c = 0; c < candidatos.size(); ++c) {
        const int j = static_cast<int>(c) + 1;
        const auto& [q, tipo, pecas] = candidatos[c];
        t.QuantPadrao[j] = q;
        t.ObjetoPadrao[j] = tipo;
        for (int i = 1; i <= inst.m; ++i) t.MatrizPadroes(i, j) = pecas[static_cast<std::size_t>(i - 1)];
    }
    return t;
}

struct CasoCandidatos {
    const char* nome;
    Candidatos candidatos;
    std::vector<PadraoPlano> plano;
};

TEST(AcrescentaCandidatosStadtler, InteirosComoEstaoEOMaiorFracionarioArredondado) {
    const Instancia inst = DuasPorDuas();
    const CasoCandidatos casos[] = {
        {"2.0, 0.4, 0.7", {{2.0, 1, {1, 0}}, {0.4, 1, {0, 1}}, {0.7, 2, {2, 2}}},
         {{1, 2.0, {1, 0}}, {2, 1, {2, 2}}}},
        {"1.5 e 2.5: frações iguais, fica o primeiro", {{1.5, 1, {1, 0}}, {2.5, 2, {0, 1}}},
         {{1, 2, {1, 0}}}},
        {"todos inteiros: nada arredondado", {{1.0, 1, {1, 0}}, {3.0, 2, {0, 1}}},
         {{1, 1.0, {1, 0}}, {2, 3.0, {0, 1}}}},
        {"2.999995 é fracionário e entra como 3", {{0.5, 1, {1, 0}}, {2.999995, 2, {0, 1}}},
         {{2, 3, {0, 1}}}},
        {"3.000004 entra como 3", {{3.000004, 1, {1, 0}}, {0.25, 2, {0, 1}}},
         {{1, 3, {1, 0}}, {2, 1, {0, 1}}}},
        {"-3.8e-16 entra como 0", {{-3.8e-16, 1, {1, 0}}, {0.5, 2, {0, 1}}},
         {{1, 0, {1, 0}}, {2, 1, {0, 1}}}},
        {"quantidade 0 no fim entra com 0", {{1.5, 1, {1, 0}}, {0, 2, {0, 1}}},
         {{2, 0, {0, 1}}, {1, 2, {1, 0}}}},
    };
    for (const CasoCandidatos& c : casos) {
        SolucaoCorte sol(inst);
        const SolucaoCorte t = Trabalho(inst, c.candidatos);
        AcrescentaCandidatosStadtler(inst, sol, t, static_cast<int>(c.candidatos.size()),
                                     inst.EstoqueObjeto);
        EXPECT_EQ(Plano(inst, sol), c.plano) << c.nome;
    }
}

TEST(AcrescentaCandidatosStadtler, EstoqueExcedidoBaixaOUltimoPadraoUmaVezPorTipo) {
    // Type 2 has 1 object left: the rounded-up candidate (last) is lowered back to 1.
    {
        const Instancia inst = DuasPorDuas({50, 1});
        SolucaoCorte sol(inst);
        AcrescentaCandidatosStadtler(inst, sol, Trabalho(inst, {{1.5, 2, {0, 1}}}), 1,
                                     inst.EstoqueObjeto);
        EXPECT_EQ(Plano(inst, sol), (std::vector<PadraoPlano>{{2, 1, {0, 1}}}));
    }
    // Both types taken beyond their stock: the last pattern is lowered twice, whatever its
    // type, from counts taken once before the lowering.
    {
        const Instancia inst = DuasPorDuas({2, 1});
        SolucaoCorte sol(inst);
        sol.NumPadroes = 1;
        sol.ObjetoPadrao[1] = 1;
        sol.QuantPadrao[1] = 3;
        AcrescentaCandidatosStadtler(inst, sol, Trabalho(inst, {{1.5, 2, {0, 1}}}), 1,
                                     inst.EstoqueObjeto);
        ASSERT_EQ(sol.NumPadroes, 2);
        EXPECT_EQ(sol.QuantPadrao[1], 3);
        EXPECT_EQ(sol.QuantPadrao[2], 0);
    }
}

struct CasoExcesso {
    const char* nome;
    std::vector<PadraoPlano> antes;
    std::vector<int> demanda;
    std::vector<PadraoPlano> depois;
    std::vector<int> residual;    // the demand argument afterwards
    std::vector<int> devolvidos;  // objects given back to each type
};

TEST(RetiraExcesso, BaixaOPadraoDeMaiorPontuacao) {
    const Instancia inst = DuasPorDuas();
    const CasoExcesso casos[] = {
        {"empate: a coluna mais alta baixa", {{1, 2, {1, 0}}, {1, 1, {1, 0}}}, {2, 0},
         {{1, 2, {1, 0}}}, {0, 0}, {1, 0}},
        {"padrão cortado uma vez sai e o último toma seu lugar",
         {{1, 1, {2, 0}}, {2, 3, {0, 1}}}, {0, 3}, {{2, 3, {0, 1}}}, {0, 0}, {1, 0}},
        {"pontuação pesa o comprimento do item", {{2, 1, {0, 1}}, {1, 2, {1, 0}}}, {1, 0},
         {{1, 1, {1, 0}}}, {0, 0}, {1, 1}},
        {"pontuação limitada ao excesso", {{1, 1, {3, 0}}, {2, 1, {0, 1}}, {2, 1, {1, 0}}},
         {3, 0}, {{1, 1, {3, 0}}}, {0, 0}, {0, 2}},
        {"sem excesso: nada muda e sobra a demanda não cortada",
         {{1, 3.000004, {1, 1}}}, {5, 3}, {{1, 3.000004, {1, 1}}}, {2, 0}, {0, 0}},
        // A pattern kept with quantity 0 competes like any other: chosen, it falls to -1 and
        // leaves the plan, but gives back no object, since it took none.
        {"padrão de quantidade 0 escolhido não devolve objeto", {{1, 1, {1, 0}}, {2, 0, {2, 0}}},
         {0, 0}, {}, {0, 0}, {1, 0}},
        {"3.000004 conta como 3", {{1, 3.000004, {1, 0}}}, {2, 0}, {{1, 2.000004, {1, 0}}},
         {0, 0}, {1, 0}},
    };
    for (const CasoExcesso& c : casos) {
        SolucaoCorte sol(inst);
        for (const PadraoPlano& p : c.antes) {
            Vetor pecas(2);
            pecas[1] = p.pecas[0];
            pecas[2] = p.pecas[1];
            AdicionaPadrao(inst, sol, pecas, p.quantidade, p.objeto);
        }
        Vetor demanda(2), estoque(2);
        demanda[1] = c.demanda[0];
        demanda[2] = c.demanda[1];
        RetiraExcesso(inst, sol, demanda, estoque);
        EXPECT_EQ(Plano(inst, sol), c.depois) << c.nome;
        EXPECT_EQ(Valores(demanda, 2), c.residual) << c.nome;
        EXPECT_EQ(Valores(estoque, 2), c.devolvidos) << c.nome;
        // A removed column is cleared.
        const int removida = static_cast<int>(c.depois.size()) + 1;
        if (removida <= static_cast<int>(c.antes.size())) {
            EXPECT_EQ(sol.ObjetoPadrao[removida], 0) << c.nome;
            EXPECT_EQ(sol.MatrizPadroes(1, removida), 0) << c.nome;
            EXPECT_EQ(sol.MatrizPadroes(2, removida), 0) << c.nome;
        }
    }
}

using ExecucaoStadtler = ExecucaoHeuristica;

ExecucaoStadtler RodaStadtler(const Instancia& inst) {
    return RodaHeuristica(HeuristicaStadtler, inst);
}

TEST(HeuristicaStadtler, ExcessoDoArredondamentoVoltaEOFFDCompleta) {
    // 2.5 rounds up to 3 (6 pieces for a demand of 5); the surplus phase lowers it to 2 and
    // FFD cuts the last piece.
    const ExecucaoStadtler r = RodaStadtler(CriaInstancia({100}, {5}, {40}, {5}));
    EXPECT_TRUE(r.factivel);
    EXPECT_EQ(Objetos(r.plano), 3);
    EXPECT_EQ(r.plano, (std::vector<PadraoPlano>{{1, 2, {2}}, {1, 1, {1}}}));
    EXPECT_EQ(r.estoque, std::vector<int>{2});
    EXPECT_EQ(r.demanda, std::vector<int>{0});
}

TEST(HeuristicaStadtler, CandidatoDeQuantidade0FicaNoPlano) {
    // The second relaxation (item 3 alone) leaves a pattern of quantity 0 at the end of the
    // list; it enters the plan as it is.
    const ExecucaoStadtler r = RodaStadtler(CriaInstancia({100}, {5}, {40, 41, 42}, {1, 1, 1}));
    EXPECT_TRUE(r.factivel);
    EXPECT_EQ(Objetos(r.plano), 2);
    ASSERT_EQ(r.plano.size(), 3u);
    EXPECT_EQ(r.plano[0], (PadraoPlano{1, 1, {1, 1, 0}}));
    EXPECT_EQ(r.plano[1], (PadraoPlano{1, 1, {0, 0, 1}}));
    EXPECT_EQ(r.plano[2].quantidade, 0);
}

TEST(HeuristicaStadtler, RelaxacaoInfactivelDeixaOFFDDecidir) {
    const ExecucaoStadtler r = RodaStadtler(CriaInstancia({100}, {2}, {60}, {3}));
    EXPECT_FALSE(r.factivel);
    EXPECT_EQ(r.plano, (std::vector<PadraoPlano>{{1, 2, {1}}}));
    EXPECT_EQ(r.demanda, std::vector<int>{1});
    EXPECT_EQ(r.estoque, std::vector<int>{0});
    EXPECT_FALSE(ExecutaMetodo(MetodoDe("stadtler"), CriaInstancia({100}, {2}, {60}, {3})).temPlano);
}

TEST(HeuristicaStadtler, PrimeiraFaseCobreTudoEOFFDNaoAcrescenta) {
    const ExecucaoStadtler r = RodaStadtler(CriaInstancia({100}, {10}, {50}, {4}));
    EXPECT_TRUE(r.factivel);
    EXPECT_EQ(Objetos(r.plano), 2);
    EXPECT_EQ(r.plano, (std::vector<PadraoPlano>{{1, 2, {2}}}));
    EXPECT_EQ(r.estoque, std::vector<int>{8});
}

TEST(HeuristicaStadtler, PadraoDeQuantidade0RetiradoNaoDaEstoqueAoFFD) {
    // The surplus phase removes a pattern kept with quantity 0; were its type given an object
    // back, the completion would cut a bar of type 3, which has none in stock.
    const Instancia inst = CriaInstancia({134, 15, 116}, {5, 2, 0}, {22, 27, 21, 18}, {11, 6, 3, 0});
    const ResultadoMetodo r = ExecutaMetodo(MetodoDe("stadtler"), inst);
    ASSERT_TRUE(r.temPlano);
    std::vector<double> usados(4, 0);
    for (int j = 1; j <= r.plano.NumPadroes; ++j)
        usados[static_cast<std::size_t>(r.plano.ObjetoPadrao[j])] += r.plano.QuantPadrao[j];
    for (int k = 1; k <= inst.Nb; ++k)
        EXPECT_LE(usados[static_cast<std::size_t>(k)], inst.EstoqueObjeto[k] + 1e-5) << "tipo " << k;
}

}  // namespace
}  // namespace tirvano
