// Extreme values the reader accepts: lengths near 2^31, counts near 2^31, huge demands,
// long bars with tiny items. Every method must end (the test runner's timeout enforces it)
// with a plan that fits its objects and stock, or with a clear status; nothing may wrap.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "metodos/Executor.h"
#include "metodos/TabelaMetodos.h"
#include "modelo/Instancia.h"

namespace tirvano {
namespace {

constexpr int kMaximo = 2147483647;

struct CasoExtremo {
    std::string nome;
    std::vector<int> comprimentos, estoques, tamanhos, demandas;
};

// Each pattern fits its object (sums in 64 bits), no type is cut beyond its stock, and the
// loss is the 64-bit loss of the plan.
void VerificaPlano(const Instancia& inst, const ResultadoMetodo& r, const std::string& onde) {
    std::vector<long double> tomados(static_cast<std::size_t>(inst.Nb) + 1, 0);
    long double perda = 0;
    for (int j = 1; j <= r.plano.NumPadroes; ++j) {
        const int k = r.plano.ObjetoPadrao[j];
        ASSERT_GE(k, 1) << onde;
        ASSERT_LE(k, inst.Nb) << onde;
        std::int64_t usado = 0;
        for (int i = 1; i <= inst.m; ++i) {
            ASSERT_GE(r.plano.MatrizPadroes(i, j), 0) << onde;
            usado += static_cast<std::int64_t>(r.plano.MatrizPadroes(i, j)) * inst.TamanhoItem[i];
        }
        EXPECT_LE(usado, inst.ComprimentoObjeto[k]) << onde << " padrão " << j;
        if (r.plano.QuantPadrao[j] > 0) {
            tomados[static_cast<std::size_t>(k)] += r.plano.QuantPadrao[j];
            perda += static_cast<long double>(inst.ComprimentoObjeto[k] - usado) * r.plano.QuantPadrao[j];
        }
    }
    for (int k = 1; k <= inst.Nb; ++k)
        EXPECT_LE(tomados[static_cast<std::size_t>(k)], inst.EstoqueObjeto[k] + 1e-6L) << onde;
    EXPECT_GE(r.perda, 0) << onde;
    EXPECT_NEAR(static_cast<double>(perda), r.perda, 1e-6 * (1 + static_cast<double>(perda))) << onde;
}

void RodaTodos(const CasoExtremo& c) {
    const Instancia inst = CriaInstancia(c.comprimentos, c.estoques, c.tamanhos, c.demandas);
    for (const DescricaoMetodo& metodo : Metodos()) {
        const std::string onde = c.nome + " / " + std::string(metodo.identificador);
        ParametrosExecucao parametros;
        parametros.limiteSegundos = 5;  // the exact method's graph is huge at these lengths
        const ResultadoMetodo r = ExecutaMetodo(metodo, inst, parametros);
        if (r.temPlano)
            VerificaPlano(inst, r, onde);
        else
            EXPECT_TRUE(r.status == StatusMetodo::SemSolucao || r.status == StatusMetodo::Infactivel ||
                        r.status == StatusMetodo::Limite)
                << onde;
    }
}

TEST(ValoresExtremos, TodosOsMetodosTerminamComPlanoValidoOuStatus) {
    const std::vector<CasoExtremo> casos = {
        // A count times a length near 2^31 once wrapped in the starting costs and the loss.
        {"objeto e itens de 2^31-1", {kMaximo}, {10}, {kMaximo, 1, 2}, {1, 1, 1}},
        {"itens 1 e 2 com demanda 2^31-1", {kMaximo}, {kMaximo}, {1, 2}, {3, 5}},
        {"metade de 2^31", {kMaximo, 5}, {3, 2}, {kMaximo, 1073741824, 3}, {2, 3, 1}},
        {"objeto longo, itens de 5 a 8", {78287}, {1000}, {5, 6, 7, 8}, {1000, 1000, 1000, 1000}},
        {"objetos perto de 2^31, poucos itens",
         {2147483386, 2147483280},
         {95, 89},
         {945, 30, 795, 665, 923},
         {34, 30, 16, 4, 11}},
        {"item maior que todo objeto", {kMaximo - 1}, {5}, {kMaximo, 7}, {1, 3}},
        {"estoque 0", {kMaximo}, {0}, {1}, {1}},
    };
    for (const CasoExtremo& c : casos) RodaTodos(c);
}

// Demands of 10^8 on objects near 2^31: seconds per method, so left out of the normal run
// (run with --gtest_also_run_disabled_tests).
TEST(ValoresExtremos, DISABLED_DemandasDe10a8) {
    RodaTodos({"demandas de 10^8", {kMaximo}, {kMaximo}, {1, 2, 3}, {100000000, 100000000, 100000000}});
}

// Objects near 2^31, one item dear and the others priced far below the rounding step of the
// pattern value: the relaxation's pricing knapsack walks through (almost) every count of
// every item and would take hours.
Instancia MochilaSemFim() {
    return CriaInstancia({2147483386, 2147483280, 2147482682}, {95, 89, 95},
                         {945, 30, 795, 665, 923, 116, 481, 390, 105, 256, 749, 418, 187},
                         {34, 30, 16, 4, 11, 24, 16, 35, 37, 1, 14, 18, 25});
}

TEST(ValoresExtremos, CancelamentoEncerraUmaMochilaSemFim) {
    // A cancel must end it at once.
    const Instancia inst = MochilaSemFim();
    Cancelamento cancelamento;
    ParametrosExecucao parametros;
    parametros.cancelamento = &cancelamento;
    std::thread relogio([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cancelamento.cancela();
    });
    const auto inicio = std::chrono::steady_clock::now();
    const ResultadoMetodo r = ExecutaMetodo(MetodoPorIdentificador("relaxado")[0], inst, parametros);
    const double segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    relogio.join();
    // Either it ended on its own before the cancel or the cancel stopped it.
    if (segundos >= 0.3) {
        EXPECT_EQ(r.status, StatusMetodo::Cancelado);
    }
}

// The value correction solves the relaxation too, but must not wait on it for hours: it ends by
// itself (the watchdog's cancel, long after it should have ended, would show as Cancelado).
TEST(ValoresExtremos, CorrecaoDispensaUmaRelaxacaoSemFim) {
    const Instancia inst = MochilaSemFim();
    Cancelamento cancelamento;
    ParametrosExecucao parametros;
    parametros.cancelamento = &cancelamento;
    std::atomic<bool> terminou{false};
    std::thread vigia([&] {
        for (int decimos = 0; decimos < 600 && !terminou; ++decimos)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cancelamento.cancela();
    });
    const ResultadoMetodo r = ExecutaMetodo(MetodoPorIdentificador("correcao")[0], inst, parametros);
    terminou = true;
    vigia.join();
    EXPECT_EQ(r.status, StatusMetodo::Factivel);
    EXPECT_TRUE(r.temPlano);
}

}  // namespace
}  // namespace tirvano
