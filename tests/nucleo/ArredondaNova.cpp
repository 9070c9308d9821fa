#include <gtest/gtest.h>

#include "heuristicas/ProcArredond.h"
#include "heuristicas/ProcHeuristica4.h"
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
    std::vector<int> ordem;
};

TEST(Ordenacoes, ExemplosDasTresOrdens) {
    // One item of length 10; object type 1 is 50 long, type 2 is 55 long. A candidate of
    // type 1 with p pieces loses 50 - 10p.
    const Instancia inst = CriaInstancia({50, 55}, {9, 9}, {10}, {9});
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
        trabalho.garanteColunas(n + 2);
        for (int j = 1; j <= n; ++j) {
            const Candidato& k = c.candidatos[static_cast<std::size_t>(j - 1)];
            trabalho.QuantPadrao[j] = k.quantidade;
            trabalho.ObjetoPadrao[j] = k.objeto;
            trabalho.MatrizPadroes(1, j) = k.pecas;
        }
        // A column past the list must not take part.
        trabalho.QuantPadrao[n + 1] = 99.5;
        trabalho.ObjetoPadrao[n + 1] = 1;
        const SolucaoCorte antes = trabalho;
        EXPECT_EQ(Valores(c.ordenacao(inst, trabalho, n), n), c.ordem) << c.nome;
        EXPECT_EQ(trabalho.QuantPadrao, antes.QuantPadrao) << c.nome;
    }
}

}  // namespace
}  // namespace tirvano
