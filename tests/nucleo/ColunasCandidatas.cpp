#include <gtest/gtest.h>

#include <cmath>

#include "metodos/ColunasCandidatas.h"
#include "solver/GeracaoColunas.h"
#include "PlanoTeste.h"

namespace tirvano {
namespace {

// A solved working record by hand: columns 1..m+Nb with object type and quantity; column j
// holds j pieces of item 1 so that it can be followed through the exchanges.
SolucaoCorte Trabalho(const Instancia& inst, const std::vector<std::pair<int, double>>& colunas) {
    SolucaoCorte t(inst);
    for (std::size_t c = 0; c < colunas.size(); ++c) {
        const int j = static_cast<int>(c) + 1;
        t.ObjetoPadrao[j] = colunas[c].first;
        t.QuantPadrao[j] = colunas[c].second;
        t.MatrizPadroes(1, j) = j;
    }
    return t;
}

struct CasoFiltro {
    const char* nome;
    std::vector<std::pair<int, double>> colunas;  // m + Nb = 5 columns
    std::vector<double> quantidades;              // of the candidates, in list order
    std::vector<int> origem;                      // the column each candidate came from
};

TEST(SelecionaCandidatos, PadroesNaFrenteEFiltroQueNaoExaminaOUltimo) {
    // m = 3 items, Nb = 2 types: five basic columns.
    const Instancia inst = CriaInstancia({100, 90}, {9, 9}, {10, 20, 30}, {1, 1, 1});
    const CasoFiltro casos[] = {
        {"2.5, 0, 0", {{1, 2.5}, {1, 0}, {2, 0}, {-1, 4}, {0, 0}}, {2.5, 0}, {1, 3}},
        {"2, 3, 0", {{1, 2}, {2, 3}, {1, 0}, {-2, 1}, {-1, 1}}, {2, 3, 0}, {1, 2, 3}},
        {"2.5, 0, 0, 0", {{1, 2.5}, {1, 0}, {2, 0}, {1, 0}, {-1, 1}}, {2.5, 0}, {1, 3}},
        {"um só padrão, quantidade 0", {{-1, 3}, {1, 0}, {-2, 2}, {0, 0}, {0, 0}}, {0}, {2}},
        {"tipos abaixo de 1 saem; os padrões mantêm a ordem",
         {{-1, 3}, {2, 1.5}, {0, 0.5}, {1, 0.25}, {-2, 1}}, {1.5, 0.25}, {2, 4}},
        // The double nearest 1e-6 lies below the constant held in extended precision.
        {"o double 1e-6 conta como zero", {{1, 1e-6}, {2, 0}, {1, 2}, {-1, 1}, {-2, 1}},
         {2, 0}, {3, 2}},
        {"o double seguinte já não", {{1, std::nextafter(1e-6, 1.0)}, {2, 0}, {1, 2}, {-1, 1},
                                      {-2, 1}},
         {std::nextafter(1e-6, 1.0), 2}, {1, 3}},
        {"quase zero no meio dá lugar ao último",
         {{1, 1.5}, {1, 9e-7}, {2, 0.5}, {1, 0.75}, {0, 0}}, {1.5, 0.75, 0.5}, {1, 4, 3}},
    };
    for (const CasoFiltro& c : casos) {
        SolucaoCorte t = Trabalho(inst, c.colunas);
        const int n = SelecionaCandidatos(inst, t);
        ASSERT_EQ(n, static_cast<int>(c.quantidades.size())) << c.nome;
        for (int j = 1; j <= n; ++j) {
            EXPECT_EQ(t.QuantPadrao[j], c.quantidades[static_cast<std::size_t>(j - 1)]) << c.nome;
            EXPECT_EQ(t.MatrizPadroes(1, j), c.origem[static_cast<std::size_t>(j - 1)]) << c.nome;
            EXPECT_GE(t.ObjetoPadrao[j], 1) << c.nome;
        }
    }
}

TEST(ColunasCandidatas, RelaxacaoInfactivelNaoDaCandidatos) {
    const Instancia inst = CriaInstancia({100}, {1}, {60}, {3});
    SolucaoCorte trabalho(inst);
    EXPECT_FALSE(ColunasCandidatas(inst, trabalho, inst.DemandaItem, inst.EstoqueObjeto));
}

TEST(ColunasCandidatas, CandidatosDeUmaRelaxacaoResolvida) {
    // Three items of which any two fit one object and three do not: the relaxation cuts
    // each pair half a time.
    const Instancia inst = CriaInstancia({100}, {5}, {40, 41, 42}, {1, 1, 1});
    SolucaoCorte trabalho(inst);
    const std::optional<int> lista =
        ColunasCandidatas(inst, trabalho, inst.DemandaItem, inst.EstoqueObjeto);
    ASSERT_TRUE(lista);
    const int n = *lista;
    ASSERT_EQ(n, 3);
    EXPECT_EQ(SomaQuantidades(trabalho), 1.5);
    for (int j = 1; j <= n; ++j) {
        EXPECT_EQ(trabalho.QuantPadrao[j], 0.5);
        EXPECT_EQ(trabalho.MatrizPadroes(1, j) + trabalho.MatrizPadroes(2, j) +
                      trabalho.MatrizPadroes(3, j),
                  2);
    }
}

}  // namespace
}  // namespace tirvano
