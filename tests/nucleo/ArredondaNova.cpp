/*
 * Checks rounding heuristics for cutting plans at three levels: the orders in which candidates are
 * visited, the rounding of one ordered list, and whole runs that repeat relaxation and rounding.
 * The first two fill a working record by hand and compare against tables; the rounding is also
 * compared with a slow loop on random lists. The whole runs go through a helper that returns the
 * plan, the feasibility flag and the object count. Columns, items and object types count from 1 in
 * the records but from 0 in the tables, hence the index shifts when a case is copied in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>

#include "metodos/Executor.h"

#include "metodos/Construtivas.h"
#include "metodos/ArredondamentoIterativo.h"
#include "PlanoTeste.h"

namespace tirvano {
namespace {

// A working record with candidates 1..n: quantity, object type and pieces of item 1.
struct Candidato {
    double quantidade;
    int objeto;
    int pecas;
};

struct CasoOrdem {
    const char* nome;
    std::vector<Candidato> candidatos;
    Ordenacao ordenacao;
    // Expected candidate numbers, first visited first: {2, 1, 3} means column 2 comes before
    // column 1.
    std::vector<int> ordem;
};

TEST(Ordenacoes, ExemplosDasTresOrdens) {
    // One item of length 10; object type 1 is 50 long, type 2 is 55 long. A candidate of
    // type 1 with p pieces loses 50 - 10p.
    const Instancia inst = CriaInstancia({50, 55}, {9, 9}, {10}, {9});
    // Every order needs a tie rule, so each has a case with equal keys: loss falls back on larger
    // quantity and then on column, the other two go straight to column. By fraction, 2.9, 0.5 and
    // 1.0 compare as 0.9, 0.5 and 0, so whole quantities come last.
    const CasoOrdem casos[] = {
        {"quantidade decrescente", {{1.5, 1, 1}, {3.7, 1, 1}, {0.2, 1, 1}}, OrdenaPorQuantidade,
         {2, 1, 3}},
        {"quantidades iguais por coluna", {{1, 1, 1}, {2, 1, 1}, {2, 1, 1}, {1, 1, 1}},
         OrdenaPorQuantidade, {2, 3, 1, 4}},
        {"perdas 5 e 0", {{3.0, 2, 5}, {0.5, 1, 5}}, OrdenaPorPerda, {2, 1}},
        {"perda igual, maior quantidade antes", {{1.2, 1, 5}, {3.7, 1, 5}}, OrdenaPorPerda, {2, 1}},
        {"perda e quantidade iguais por coluna", {{2, 1, 3}, {2, 1, 3}}, OrdenaPorPerda, {1, 2}},
        {"mesmas peças, objeto mais longo perde mais", {{1, 2, 5}, {1, 1, 5}}, OrdenaPorPerda,
         {2, 1}},
        {"quantidade 0 com a menor perda vai primeiro", {{2.5, 1, 2}, {0, 1, 5}}, OrdenaPorPerda,
         {2, 1}},
        {"fração 2.9, 0.5, 1.0", {{2.9, 1, 1}, {0.5, 1, 1}, {1.0, 1, 1}},
         OrdenaPorParteFracionaria, {1, 2, 3}},
        {"frações iguais por coluna", {{2.5, 1, 1}, {1.5, 1, 1}}, OrdenaPorParteFracionaria,
         {1, 2}},
        {"fração decrescente, 0 por último", {{0, 1, 1}, {1.25, 1, 1}, {3.75, 1, 1}},
         OrdenaPorParteFracionaria, {3, 2, 1}},
        {"todas inteiras em ordem de coluna", {{1, 1, 1}, {3, 1, 1}, {2, 1, 1}},
         OrdenaPorParteFracionaria, {1, 2, 3}},
    };
    for (const CasoOrdem& c : casos) {
        SolucaoCorte trabalho(inst);
        const int n = static_cast<int>(c.candidatos.size());
        // Column n + 1 is written below as well, so the record must have room past the candidates.
        trabalho.garanteColunas(n + 2);
        for (int j = 1; j <= n; ++j) {
            const Candidato& k = c.candidatos[static_cast<std::size_t>(j - 1)];
            trabalho.QuantPadrao[j] = k.quantidade;
            trabalho.ObjetoPadrao[j] = k.objeto;
            trabalho.MatrizPadroes(1, j) = k.pecas;
        }
        // A column past the list must not take part.
        trabalho.QuantPadrao[n + 1] = 99.5;
        // With a real object type and a quantity of 99.5, this column would head the quantity
        // order if the ordering read beyond n.
        trabalho.ObjetoPadrao[n + 1] = 1;
        // The ordering may only produce a list; this copy shows that it left the quantities in
        // place.
        const SolucaoCorte antes = trabalho;
        EXPECT_EQ(Valores(c.ordenacao(inst, trabalho, n), n), c.ordem) << c.nome;
        EXPECT_EQ(trabalho.QuantPadrao, antes.QuantPadrao) << c.nome;
    }
}

struct CasoArredonda {
    const char* nome;
    std::vector<std::tuple<double, int, std::vector<int>>> candidatos;  // quantity, type, pieces
    std::vector<int> ordem;
    std::vector<int> demanda, estoque;  // residual, items 1..2 and types 1..2
    // Expected quantities by candidate number, not by position in ordem: with order {2, 1} and a
    // demand for one piece, candidate 2 gets it and the result reads {0, 1}.
    std::vector<double> arredondada;
};

// Each candidate starts at its truncated quantity plus one and goes down until demand and stock
// hold. For 2.5 objects of 2 pieces and demand 5, 3 would cut 6 pieces, so 2 remains. Truncation
// matters for -2e-13: it gives 0 and a start of 1, where rounding down would give -1 and a start
// of 0.
TEST(ArredondaCandidatos, ArredondaParaCimaEBaixaAteCaber) {
    const Instancia inst = CriaInstancia({100, 90}, {9, 9}, {10, 20}, {9, 9});
    const CasoArredonda casos[] = {
        {"2.5 com 2 peças e demanda 5: 3 é demais, fica 2", {{2.5, 1, {2, 0}}}, {1}, {5, 0},
         {9, 9}, {2}},
        {"2.5 sobe a 3 quando cabe", {{2.5, 1, {2, 0}}}, {1}, {6, 0}, {9, 9}, {3}},
        {"inteira 3.0 começa em 4", {{3.0, 1, {1, 0}}}, {1}, {9, 0}, {9, 9}, {4}},
        {"inteira 3.0 sem folga fica 3", {{3.0, 1, {1, 0}}}, {1}, {3, 0}, {9, 9}, {3}},
        {"falta um objeto no estoque", {{1.5, 1, {1, 0}}}, {1}, {10, 0}, {1, 9}, {1}},
        {"os anteriores do mesmo tipo levam o estoque, até 0",
         {{1.5, 1, {1, 0}}, {0.5, 1, {0, 1}}}, {1, 2}, {10, 10}, {2, 9}, {2, 0}},
        {"a ordem decide quem leva a demanda", {{0.5, 1, {1, 0}}, {0.5, 2, {1, 0}}}, {2, 1},
         {1, 0}, {9, 9}, {0, 1}},
        {"quantidade 0 no fim entra com 1 se couber", {{1.2, 1, {1, 0}}, {0, 2, {0, 1}}},
         {1, 2}, {2, 1}, {9, 9}, {2, 1}},
        {"quantidade 0 no fim sem lugar fica 0", {{1.2, 1, {1, 0}}, {0, 2, {1, 0}}}, {1, 2},
         {2, 1}, {9, 9}, {2, 0}},
        {"valor básico -2e-13 começa em 1", {{-2e-13, 1, {1, 0}}}, {1}, {1, 0}, {9, 9}, {1}},
        {"peças de outro candidato contam", {{1.4, 1, {1, 1}}, {2.6, 2, {0, 1}}}, {1, 2},
         {2, 3}, {9, 9}, {2, 1}},
    };
    for (const CasoArredonda& c : casos) {
        SolucaoCorte t(inst);
        const int n = static_cast<int>(c.candidatos.size());
        Vetor ordem(n), demanda(2), estoque(2);
        for (int j = 1; j <= n; ++j) {
            const auto& [q, tipo, pecas] = c.candidatos[static_cast<std::size_t>(j - 1)];
            t.QuantPadrao[j] = q;
            t.ObjetoPadrao[j] = tipo;
            t.MatrizPadroes(1, j) = pecas[0];
            t.MatrizPadroes(2, j) = pecas[1];
            ordem[j] = c.ordem[static_cast<std::size_t>(j - 1)];
        }
        for (int i = 1; i <= 2; ++i) demanda[i] = c.demanda[static_cast<std::size_t>(i - 1)];
        for (int k = 1; k <= 2; ++k) estoque[k] = c.estoque[static_cast<std::size_t>(k - 1)];
        // The residual vectors must set the limits, not the instance's own values of 9: whole
        // quantity 3.0 stays at 3 under residual demand 3, though 9 would allow 4.
        const VetorReal r = ArredondaCandidatos(inst, t, n, ordem, demanda, estoque);
        std::vector<double> obtida;
        for (int j = 1; j <= n; ++j) obtida.push_back(r[j]);
        EXPECT_EQ(obtida, c.arredondada) << c.nome;
    }
}

// The rounding as a loop that lowers one object at a time and evaluates the whole iteration
// each time, for comparison on random candidate lists.
std::vector<double> ArredondaPassoAPasso(const Instancia& inst, const SolucaoCorte& t, int n,
                                         const Vetor& ordem, const Vetor& demanda,
                                         const Vetor& estoque) {
    // Index 0 is unused. Candidates not yet visited stay at 0 and claim no pieces or stock, which
    // gives earlier ones in the order their priority.
    std::vector<double> r(static_cast<std::size_t>(n) + 1, 0);
    // Captures r by reference, so each call judges the quantities as they stand, summed over all
    // candidates for every item and every object type.
    auto cabe = [&] {
        for (int i = 1; i <= inst.m; ++i) {
            double cortadas = 0;
            for (int c = 1; c <= n; ++c)
                cortadas += std::trunc(t.MatrizPadroes(i, c) * r[static_cast<std::size_t>(c)]);
            if (cortadas > demanda[i]) return false;
        }
        for (int b = 1; b <= inst.Nb; ++b) {
            double tomados = 0;
            for (int c = 1; c <= n; ++c)
                if (t.ObjetoPadrao[c] == b) tomados += r[static_cast<std::size_t>(c)];
            if (tomados > estoque[b]) return false;
        }
        return true;
    };
    for (int k = 1; k <= n; ++k) {
        // A reference into r, so that lowering q changes what cabe sees.
        double& q = r[static_cast<std::size_t>(ordem[k])];
        // The descent ends at 0 at the latest: there the list equals the previous one, which
        // already fitted, and the initial all-zero list fits any demand and stock that are not
        // negative.
        q = std::trunc(t.QuantPadrao[ordem[k]]) + 1;
        while (!cabe()) q -= 1;
    }
    return r;
}

TEST(ArredondaCandidatos, IgualAoLacoQueBaixaUmObjetoPorVez) {
    std::mt19937 sorteio(12345);
    // Draws from 0 to n - 1, so n must be positive.
    auto ate = [&](int n) { return static_cast<int>(sorteio() % static_cast<unsigned>(n)); };
    for (int rodada = 0; rodada < 2000; ++rodada) {
        const int m = 1 + ate(4), Nb = 1 + ate(3), n = 1 + ate(6);
        // Lengths can stay constant because the comparison loop reads only pieces, quantities,
        // demand and stock.
        std::vector<int> comprimentos(static_cast<std::size_t>(Nb), 100);
        std::vector<int> estoques, tamanhos(static_cast<std::size_t>(m), 10), demandas;
        // Stock of 0 to 7 and demand of 0 to 11 include zeros, where a candidate may have to drop
        // all the way to 0.
        for (int b = 0; b < Nb; ++b) estoques.push_back(ate(8));
        for (int i = 0; i < m; ++i) demandas.push_back(ate(12));
        const Instancia inst = CriaInstancia(comprimentos, estoques, tamanhos, demandas);
        SolucaoCorte t(inst);
        t.garanteColunas(n);
        Vetor ordem(n);
        for (int c = 1; c <= n; ++c) {
            // About a third of the quantities are whole, 0 to 3, to exercise the start one above a
            // whole value; the others are hundredths from 0 to 3.99.
            t.QuantPadrao[c] = ate(3) == 0 ? ate(4) : ate(400) / 100.0;
            t.ObjetoPadrao[c] = 1 + ate(Nb);
            for (int i = 1; i <= m; ++i) t.MatrizPadroes(i, c) = ate(4);
            ordem[c] = c;
        }
        // The end is exclusive, so positions 1..n are shuffled and ordem remains a permutation.
        std::shuffle(ordem.base1() + 1, ordem.base1() + n + 1, sorteio);
        const VetorReal r = ArredondaCandidatos(inst, t, n, ordem, inst.DemandaItem,
                                                inst.EstoqueObjeto);
        const std::vector<double> esperado =
            ArredondaPassoAPasso(inst, t, n, ordem, inst.DemandaItem, inst.EstoqueObjeto);
        for (int c = 1; c <= n; ++c)
            ASSERT_EQ(r[c], esperado[static_cast<std::size_t>(c)]) << "rodada " << rodada;
    }
}

struct ExecucaoNova {
    std::vector<PadraoPlano> plano;
    bool factivel;
    double objetos;
};

ExecucaoNova RodaNova(const Instancia& inst, Ordenacao ordenacao) {
    SolucaoCorte sol(inst);
    sol.NumPadroes = inst.m;  // as the runner leaves it
    // Separate copies, because comparing the instance's vectors with themselves afterwards could
    // not reveal a change.
    const Vetor demanda = inst.DemandaItem, estoque = inst.EstoqueObjeto;
    const bool factivel = ArredondaNova(inst, sol, demanda, estoque, ordenacao);
    // Non-fatal checks, since gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    EXPECT_EQ(demanda, inst.DemandaItem);
    EXPECT_EQ(estoque, inst.EstoqueObjeto);
    return {Plano(inst, sol), factivel, SomaQuantidades(sol)};
}

TEST(ArredondaNova, SobraDeUmaPecaVaiParaAProximaIteracao) {
    // The relaxation cuts the 2-piece pattern 2.5 times; rounded to 2, one piece is left.
    const Instancia inst = CriaInstancia({100}, {5}, {40}, {5});
    // The first iteration starts at 3, which would cut 6 of 5 pieces, and settles on 2; the fifth
    // piece then needs its own object. With so little to choose from, all three orders must give
    // the same plan.
    for (const Ordenacao o : {OrdenaPorQuantidade, OrdenaPorPerda, OrdenaPorParteFracionaria}) {
        const ExecucaoNova r = RodaNova(inst, o);
        EXPECT_TRUE(r.factivel);
        EXPECT_EQ(r.objetos, 3);
        EXPECT_EQ(r.plano, (std::vector<PadraoPlano>{{1, 2, {2}}, {1, 1, {1}}}));
    }
}

TEST(ArredondaNova, MeiosPadroesViramUmObjetoCada) {
    // Any two of the three items share an object: the relaxation cuts each pair 0.5 times.
    const Instancia inst = CriaInstancia({100}, {5}, {40, 41, 42}, {1, 1, 1});
    const ExecucaoNova r = RodaNova(inst, OrdenaPorQuantidade);
    EXPECT_TRUE(r.factivel);
    EXPECT_EQ(r.objetos, 2);
    // Each pair starts at 1. Once items 1 and 2 are cut, either other pair would repeat one of
    // them and drops to 0, so item 3 gets an object in a later iteration.
    EXPECT_EQ(r.plano, (std::vector<PadraoPlano>{{1, 1, {1, 1, 0}}, {1, 1, {0, 0, 1}}}));
}

TEST(ArredondaNova, RelaxacaoInfactivelNumaIteracaoPosteriorDaMenosUm) {
    // The first iteration cuts item 1 twice per object; the second rounds the single piece of
    // item 2 up to 2 objects, and no stock is left for item 3.
    const Instancia inst = CriaInstancia({94}, {4}, {32, 51, 11}, {4, 2, 1});
    const ExecucaoNova r = RodaNova(inst, OrdenaPorQuantidade);
    EXPECT_FALSE(r.factivel);
    // Failure keeps the columns already cut: 2 + 2 objects use up the stock of 4, and item 3 is
    // absent.
    EXPECT_EQ(r.plano, (std::vector<PadraoPlano>{{1, 2, {2, 0, 0}}, {1, 2, {0, 1, 0}}}));

    // Through the executor the same failure must yield no plan, even though the heuristic left a
    // partial one.
    EXPECT_FALSE(ExecutaMetodo(MetodoDe("nova1"), inst).temPlano);
}

TEST(ArredondaNova, RelaxacaoInfactivelDeSaidaNaoCortaNada) {
    // Only one piece of 60 fits an object of 100, so three pieces need 3 objects and the stock has
    // 2.
    const ExecucaoNova r = RodaNova(CriaInstancia({100}, {2}, {60}, {3}), OrdenaPorPerda);
    EXPECT_FALSE(r.factivel);
    EXPECT_TRUE(r.plano.empty());
}

TEST(HeuristicasNova, ExecutoresDevolvemONumeroDeObjetos) {
    const Instancia inst = CriaInstancia({100}, {5}, {40}, {5});
    for (const char* m : {"nova1", "nova2", "nova3"}) {
        const ResultadoMetodo r = ExecutaMetodo(MetodoDe(m), inst);
        ASSERT_TRUE(r.temPlano);
        EXPECT_EQ(r.objetos, 3);
        // Two objects hold two pieces of 40 and lose 20 each; the third holds one piece and loses
        // 60.
        EXPECT_EQ(r.perda, 2 * 20 + 60);
    }
}

}  // namespace
}  // namespace tirvano
