// Kerf and trims: which patterns fit, the offcut of a bar, the checks on the values, and every
// method solving with them through the runner.

#include "modelo/GeometriaPadrao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlanoTeste.h"
#include "estudo/Gerador.h"
#include "metodos/Executor.h"
#include "modelo/Erros.h"
#include "modelo/SolucaoCorte.h"

namespace tirvano {
namespace {

// Cuts the pieces one after another on a bar, as a saw would: a trim at the left end, a
// piece, a cut, the next piece... True when the last piece ends within the usable end.
// Also gives the offcut left after the last piece and its cut.
bool SerraNaMao(std::int64_t L, std::int64_t kerf, std::int64_t refilo,
                const std::vector<int>& pecas, std::int64_t& sobra) {
    const std::int64_t fimUtil = L - refilo;
    std::int64_t pos = refilo;  // where the saw stands
    sobra = 0;
    for (std::size_t n = 0; n < pecas.size(); ++n) {
        if (n > 0) pos += kerf;  // the cut that freed the previous piece
        pos += pecas[n];
        if (pos > fimUtil) return false;
    }
    if (pecas.empty()) {
        sobra = fimUtil - refilo;
        return fimUtil >= refilo;
    }
    // The last cut frees the offcut, eating up to a kerf of it.
    if (pos < fimUtil) sobra = std::max<std::int64_t>(0, fimUtil - pos - kerf);
    return true;
}

// Every pattern of up to `maximo` pieces of each of the two items, on both bars, for a table
// of kerf and trim values: the geometry, the transformed instance and the saw agree.
TEST(GeometriaPadrao, EncaixeIgualAEnumeracaoDireta) {
    struct Caso {
        int kerf, refilo, sobraMinima;
    };
    const Caso casos[] = {{0, 0, 0}, {3, 0, 0}, {0, 10, 0}, {3, 10, 50}, {7, 1, 1}, {50, 0, 10},
                          {1, 49, 0}, {200, 5, 0}};
    for (const Caso& c : casos) {
        Instancia inst = CriaInstancia({500, 333}, {1, 1}, {120, 47}, {1, 1});
        inst.Kerf = c.kerf;
        inst.Refilo = c.refilo;
        inst.SobraMinima = c.sobraMinima;
        ASSERT_FALSE(VerificaGeometria(inst)) << c.kerf << "/" << c.refilo;
        const Instancia t = InstanciaDosMetodos(inst);
        int cabem = 0;
        for (int objeto = 1; objeto <= 2; ++objeto) {
            for (int a = 0; a <= 6; ++a) {
                for (int b = 0; b <= 12; ++b) {
                    const std::int32_t coluna[3] = {0, a, b};
                    std::vector<int> pecas(static_cast<std::size_t>(a), 120);
                    pecas.insert(pecas.end(), static_cast<std::size_t>(b), 47);
                    std::int64_t sobra = 0;
                    const bool cabe = SerraNaMao(inst.ComprimentoObjeto[objeto], c.kerf, c.refilo, pecas, sobra);
                    const std::string onde = "kerf " + std::to_string(c.kerf) + " refilo " +
                                             std::to_string(c.refilo) + " objeto " +
                                             std::to_string(objeto) + " pecas " + std::to_string(a) +
                                             "+" + std::to_string(b);
                    EXPECT_EQ(CabeNoObjeto(inst, coluna, objeto), cabe) << onde;
                    // The methods' instance has exactly the same fitting patterns.
                    EXPECT_EQ(ComprimentoPadrao(t, coluna) <= t.ComprimentoObjeto[objeto], cabe) << onde;
                    if (!cabe) continue;
                    ++cabem;
                    const CorteBarra corte = DescreveCorte(inst, coluna, objeto);
                    EXPECT_EQ(corte.sobra, sobra) << onde;
                    EXPECT_EQ(corte.perda, inst.ComprimentoObjeto[objeto] - (120 * a + 47 * b)) << onde;
                    // The loss is the trims, the cuts and the offcut.
                    EXPECT_EQ(corte.perda, 2 * c.refilo + std::max(0, a + b - 1) * c.kerf +
                                               corte.corteFinal + corte.sobra)
                        << onde;
                    EXPECT_EQ(corte.aproveitavel, c.sobraMinima > 0 && sobra >= c.sobraMinima) << onde;
                }
            }
        }
        EXPECT_GT(cabem, 3);
    }
}

TEST(GeometriaPadrao, SobraDeUmaBarra) {
    // Bar 6000, trims 10, kerf 3: usable 5980.
    Instancia inst = CriaInstancia({6000}, {1}, {1200, 850, 2990, 5980, 5978}, {1, 1, 1, 1, 1});
    inst.Kerf = 3;
    inst.Refilo = 10;
    inst.SobraMinima = 300;
    struct Caso {
        std::vector<int> pecas;
        std::int64_t sobra, corteFinal;
        bool aproveitavel;
    };
    const Caso casos[] = {
        {{2, 2, 0, 0, 0}, 5980 - (2400 + 1700 + 9) - 3, 3, true},  // 1200 1200 850 850
        {{0, 0, 2, 0, 0}, 0, 0, false},      // 2990 + 3 + 2990 = 5983 > 5980: does not fit
        {{0, 0, 0, 1, 0}, 0, 0, false},      // ends exactly at the usable end: no last cut
        {{0, 0, 0, 0, 1}, 0, 2, false},      // 2 left, narrower than the kerf: eaten
        {{0, 0, 0, 0, 0}, 5980, 0, true},    // nothing cut: the usable length is left
    };
    for (const Caso& c : casos) {
        std::vector<std::int32_t> coluna{0};
        coluna.insert(coluna.end(), c.pecas.begin(), c.pecas.end());
        const CorteBarra corte = DescreveCorte(inst, coluna.data(), 1);
        EXPECT_EQ(corte.sobra, c.sobra);
        EXPECT_EQ(corte.corteFinal, c.corteFinal);
        EXPECT_EQ(corte.aproveitavel, c.aproveitavel);
    }
    // Without a minimum no offcut is usable.
    inst.SobraMinima = 0;
    EXPECT_FALSE(SobraAproveitavel(inst, 5980));
}

TEST(GeometriaPadrao, ValoresRecusados) {
    const Instancia base = CriaInstancia({6000, 5000}, {5, 5}, {1200, 5990}, {3, 0});
    struct Caso {
        int kerf, refilo, sobraMinima;
        std::string unidade;
        std::string trecho;  // expected in the message; empty: accepted
    };
    const Caso casos[] = {
        {-3, 0, 0, "", "kerf) não pode ser negativa (-3)"},
        {0, -1, 0, "", "refilo não pode ser negativo (-1)"},
        {0, 0, -300, "", "sobra mínima não pode ser negativa (-300)"},
        {0, 0, 0, "km", "Unidade inválida: \"km\""},
        {0, 2500, 0, "", "refilo de 2500 em cada ponta não deixa comprimento útil no objeto 2"},
        {0, 2999, 0, "", "objeto 2"},
        {2147483647, 0, 0, "", "somada ao comprimento útil do objeto 1 (6000)"},
        // Item 1 fits both bars without trims, none with them.
        {0, 2450, 0, "", "o refilo de 2450 em cada ponta, o item 1 (tamanho 1200) não cabe"},
        // Item 2 fits no bar with trims either, but it has no demand.
        {0, 1000, 0, "", ""},
        {3, 3, 0, "mm", ""},
        {0, 499, 0, "pol", ""},
    };
    for (const Caso& c : casos) {
        Instancia inst = base;
        inst.Kerf = c.kerf;
        inst.Refilo = c.refilo;
        inst.SobraMinima = c.sobraMinima;
        inst.Unidade = c.unidade;
        const auto erro = VerificaGeometria(inst);
        if (c.trecho.empty()) {
            EXPECT_FALSE(erro) << *erro;
            continue;
        }
        ASSERT_TRUE(erro) << c.trecho;
        EXPECT_NE(erro->find(c.trecho), std::string::npos) << *erro;
        // Nothing is solved.
        EXPECT_THROW(ExecutaMetodo(MetodoDe("ffd"), inst), ErroEntrada) << c.trecho;
    }
    // A huge kerf on the items.
    Instancia inst = base;
    inst.TamanhoItem[2] = 2147483000;
    inst.Kerf = 1000;
    inst.Refilo = 0;
    ASSERT_TRUE(VerificaGeometria(inst));
    EXPECT_NE(VerificaGeometria(inst)->find("tamanho do item 2"), std::string::npos);
}

// Every method with kerf and trims: the plan is the one of the transformed instance, every
// pattern fits the real bars, the demand is cut, and the loss is in real lengths. With all
// values 0 (a minimum offcut alone changes no solve) the plan is the plain one.
TEST(GeometriaPadrao, TodosOsMetodosResolvemComSerraERefilo) {
    Instancia inst;
    inst.Nb = 3;
    inst.m = 12;
    const ClasseGerador& classe = ClassesGerador()[3];
    GerarExemplo(inst, classe.a, classe.f1, classe.f2, 4242);

    Instancia comSobra = inst;
    comSobra.SobraMinima = 300;
    comSobra.Unidade = "mm";
    Instancia comSerra = inst;
    comSerra.Kerf = 4;
    comSerra.Refilo = 7;
    comSerra.SobraMinima = 300;
    ASSERT_FALSE(VerificaGeometria(comSerra));
    const Instancia transformada = InstanciaDosMetodos(comSerra);

    for (const DescricaoMetodo& metodo : Metodos()) {
        SCOPED_TRACE(std::string(metodo.identificador));
        const ResultadoMetodo plano = ExecutaMetodo(metodo, inst);
        const ResultadoMetodo sobra = ExecutaMetodo(metodo, comSobra);
        EXPECT_EQ(Plano(inst, sobra.plano), Plano(inst, plano.plano));
        EXPECT_EQ(sobra.perda, plano.perda);

        const ResultadoMetodo real = ExecutaMetodo(metodo, comSerra);
        const ResultadoMetodo direto = ExecutaMetodo(metodo, transformada);
        ASSERT_EQ(real.temPlano, direto.temPlano);
        EXPECT_EQ(Plano(inst, real.plano), Plano(inst, direto.plano));
        if (!real.temPlano) continue;
        EXPECT_EQ(real.perda, PerdaTotal(comSerra, real.plano));
        EXPECT_EQ(real.objetos, direto.objetos);
        const bool inteiro = !EhRelaxacao(metodo);
        std::vector<double> cortadas(static_cast<std::size_t>(inst.m), 0.0);
        for (int j = 1; j <= real.plano.NumPadroes; ++j) {
            const int objeto = real.plano.ObjetoPadrao[j];
            if (!(real.plano.QuantPadrao[j] > 0)) continue;
            EXPECT_TRUE(CabeNoObjeto(comSerra, real.plano.MatrizPadroes.coluna(j), objeto)) << "padrão " << j;
            for (int i = 1; i <= inst.m; ++i)
                cortadas[static_cast<std::size_t>(i - 1)] += real.plano.MatrizPadroes(i, j) * real.plano.QuantPadrao[j];
        }
        if (inteiro) {
            for (int i = 1; i <= inst.m; ++i)
                EXPECT_GE(cortadas[static_cast<std::size_t>(i - 1)], inst.DemandaItem[i]) << "item " << i;
        }
    }
}

}  // namespace
}  // namespace tirvano
