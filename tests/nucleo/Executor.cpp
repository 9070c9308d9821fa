// The runner and the method table: what every method shares.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "metodos/Executor.h"
#include "PlanoTeste.h"

namespace tirvano {
namespace {

const Instancia kEntrada = CriaInstancia({500, 460}, {12, 10}, {120, 80, 50}, {5, 10, 20});

// The set insertions fail on a repeated name, so a new table entry needs its own identifier, menu
// item and label.
TEST(TabelaMetodos, NomesUnicosEOrdemDoRelatorioDe1A9) {
    std::set<std::string> identificadores, itens, rotulos;
    for (const DescricaoMetodo& d : Metodos()) {
        EXPECT_TRUE(identificadores.emplace(d.identificador).second) << d.identificador;
        EXPECT_TRUE(itens.emplace(d.itemMenu).second) << d.itemMenu;
        EXPECT_TRUE(rotulos.emplace(d.rotuloMenu).second) << d.rotuloMenu;
        // Compares addresses: the lookup must return the table's own entry, not an equal copy,
        // because callers keep these pointers.
        EXPECT_EQ(MetodoPorIdentificador(d.identificador), &d);
        EXPECT_NE(d.resolve, nullptr) << d.identificador;
    }
    const std::vector<const DescricaoMetodo*> relatorio = MetodosDoRelatorio();
    ASSERT_EQ(relatorio.size(), 9u);
    // The report order counts from 1 while the vector counts from 0, hence the + 1.
    for (std::size_t n = 0; n < relatorio.size(); ++n)
        EXPECT_EQ(relatorio[n]->ordemRelatorio, static_cast<int>(n) + 1);
    EXPECT_EQ(MetodoPorIdentificador("nenhum"), nullptr);
}

// The token is cancelled before the run starts. A method may still hand back a plan, so the empty
// fields are checked only when temPlano is false.
TEST(Executor, TokenCanceladoInterrompeSemPlano) {
    Cancelamento cancelamento;
    cancelamento.cancela();
    ParametrosExecucao parametros;
    parametros.cancelamento = &cancelamento;
    for (const DescricaoMetodo& d : Metodos()) {
        const ResultadoMetodo r = ExecutaMetodo(d, kEntrada, parametros);
        EXPECT_EQ(r.status, StatusMetodo::Cancelado) << d.identificador;
        if (!r.temPlano) {
            EXPECT_EQ(r.objetos, -1) << d.identificador;
            EXPECT_EQ(r.plano.NumPadroes, 0) << d.identificador;
        }
    }
}

TEST(Executor, ResultadoTipado) {
    const ResultadoMetodo r = ExecutaMetodo(MetodoDe("ffd"), kEntrada);
    EXPECT_EQ(r.status, StatusMetodo::Factivel);
    EXPECT_TRUE(r.temPlano);
    // The object count must agree with the plan's own quantities, and the loss with a fresh
    // computation from the plan.
    EXPECT_EQ(r.objetos, SomaQuantidades(r.plano));
    EXPECT_EQ(r.perda, PerdaTotal(kEntrada, r.plano));
    EXPECT_GE(r.tempo, 0);

    // Not enough stock: no plan, and the fields say so.
    const ResultadoMetodo sem = ExecutaMetodo(MetodoDe("ffd"), CriaInstancia({500}, {1}, {120}, {10}));
    EXPECT_EQ(sem.status, StatusMetodo::SemSolucao);
    EXPECT_FALSE(sem.temPlano);
    EXPECT_EQ(sem.objetos, -1);
    EXPECT_EQ(sem.perda, 0);
}

}  // namespace
}  // namespace tirvano
