/*
 * Checks that solving a relaxation through a shared store gives exactly what a direct solve gives,
 * and that the store's counts of kept and reused entries match the calls made. The direct result
 * of GeracaoColunas is the reference, and Le turns each record into a value that can be compared
 * whole. The cases cover repeated calls, whole methods run in sequence, two threads at once, and
 * calls that must leave no entry.
 */
#include "metodos/RelaxacoesPartilhadas.h"

#include <gtest/gtest.h>

#include <string_view>
#include <thread>
#include <vector>

#include "estudo/Gerador.h"
#include "metodos/Executor.h"
#include "solver/GeracaoColunas.h"
#include "PlanoTeste.h"

namespace tirvano {
namespace {

// Everything a solve leaves in rows and columns 1..m + Nb of the record.
struct Registro {
    std::vector<std::int32_t> matriz;
    std::vector<double> quant;
    std::vector<std::int32_t> objeto;
    int numPadroes;
    bool operator==(const Registro&) const = default;
};

// Reads all n = m + Nb columns, not just the first NumPadroes, so a difference beyond the counted
// patterns also fails the comparison.
Registro Le(const Instancia& inst, const SolucaoCorte& sol) {
    const int n = inst.m + inst.Nb;
    Registro r{{}, {}, {}, sol.NumPadroes};
    for (int j = 1; j <= n; ++j) {
        for (int i = 1; i <= n; ++i) r.matriz.push_back(sol.MatrizPadroes(i, j));
        r.quant.push_back(sol.QuantPadrao[j]);
        r.objeto.push_back(sol.ObjetoPadrao[j]);
    }
    return r;
}

// A record already used, as the methods' working records are between solves.
SolucaoCorte Usado(const Instancia& inst) {
    SolucaoCorte sol(inst);
    const int n = inst.m + inst.Nb;
    for (int j = 1; j <= n; ++j) {
        // These values are arbitrary and not zero, so a cell that a solve or a copy fails to write
        // shows up as a difference.
        for (int i = 1; i <= n; ++i) sol.MatrizPadroes(i, j) = 7;
        sol.QuantPadrao[j] = 3.5;
        sol.ObjetoPadrao[j] = 2;
    }
    sol.NumPadroes = 4;
    return sol;
}

struct Partilha {
    RelaxacoesPartilhadas relaxacoes;
    Relogio relogio = RelogioContinuo();
    double tempoDeOutros = 0;
    // The context points at this object's own members, so the Partilha must outlive every context
    // taken from it. Successive calls share one store and one time total.
    ContextoMetodo contexto(const Cancelamento* cancelamento = nullptr) {
        return {cancelamento, false, &relaxacoes, &relogio, &tempoDeOutros};
    }
};

TEST(RelaxacoesPartilhadas, CopiaDaOMesmoRegistroQueUmaSolucaoNova) {
    const Instancia inst = InstanciaGerada(2, 5, 30, 4);
    SolucaoCorte direto = Usado(inst);
    ASSERT_TRUE(GeracaoColunas(inst, direto, inst.DemandaItem, inst.EstoqueObjeto));

    Partilha p;
    // The first round solves and keeps the relaxation, the second is answered from the store. Both
    // start from a used record, so the copy has to overwrite as much as the solve does.
    for (int vez = 0; vez < 2; ++vez) {
        SolucaoCorte sol = Usado(inst);
        ASSERT_TRUE(ResolveRelaxacao(p.contexto(), inst, sol, inst.DemandaItem, inst.EstoqueObjeto));
        EXPECT_EQ(Le(inst, sol), Le(inst, direto)) << "vez " << vez;
    }
    EXPECT_EQ(p.relaxacoes.guardadas(), 1);
    EXPECT_EQ(p.relaxacoes.reaproveitadas(), 1);
    EXPECT_GE(p.tempoDeOutros, 0);
}

TEST(RelaxacoesPartilhadas, MetodosPartilhandoDaoOsPlanosDeSozinhos) {
    // Every method that solves relaxations, run in a row on one store as in a report: the
    // same plans as alone, and greedy residual solves nothing that FFD residual did not.
    for (const Instancia& inst : {InstanciaGerada(1, 4, 25, 7), InstanciaGerada(3, 3, 40, 2)}) {
        // Each instance gets a fresh store, so the first method finds it empty and only the later
        // ones can be required to reuse something.
        RelaxacoesPartilhadas partilhadas;
        ParametrosExecucao comPartilhadas;
        comPartilhadas.relaxacoes = &partilhadas;
        int reaproveitadasAntes = 0;
        for (const char* id : {"ffd-residual", "relaxado", "nova1", "nova2", "nova3", "stadtler",
                               "gulosa-residual"}) {
            const int guardadasAntes = partilhadas.guardadas();
            // The run alone has no store to wait on or copy from, which is why its time from
            // others must be exactly 0.
            const ResultadoMetodo sozinho = ExecutaMetodo(MetodoDe(id), inst);
            const ResultadoMetodo junto = ExecutaMetodo(MetodoDe(id), inst, comPartilhadas);
            EXPECT_EQ(Plano(inst, junto.plano), Plano(inst, sozinho.plano)) << id;
            EXPECT_EQ(junto.status, sozinho.status) << id;
            EXPECT_EQ(sozinho.tempoDeOutros, 0) << id;
            // The comparison goes through string_view because two const char pointers would be
            // compared by address.
            if (std::string_view(id) != "ffd-residual") {
                EXPECT_GT(partilhadas.reaproveitadas(), reaproveitadasAntes) << id;
            }
            if (std::string_view(id) == "gulosa-residual") {
                EXPECT_EQ(partilhadas.guardadas(), guardadasAntes);
            }
            reaproveitadasAntes = partilhadas.reaproveitadas();
        }
    }
}

TEST(RelaxacoesPartilhadas, DuasThreadsAoMesmoTempoResolvemUmaVez) {
    const Instancia inst = InstanciaGerada(2, 10, 50, 3);
    SolucaoCorte direto(inst);
    ASSERT_TRUE(GeracaoColunas(inst, direto, inst.DemandaItem, inst.EstoqueObjeto));
    RelaxacoesPartilhadas comum;
    const Relogio relogio = RelogioContinuo();
    double tempoA = 0, tempoB = 0;
    // Each thread writes to its own record and its own time; only the store, the clock and the
    // instance are common to both. Whichever thread comes first, one solves and the other reuses,
    // so both counts end at 1.
    SolucaoCorte solA(inst), solB(inst);
    const auto resolve = [&](double& tempo, SolucaoCorte& sol) {
        const ContextoMetodo c{nullptr, false, &comum, &relogio, &tempo};
        EXPECT_TRUE(ResolveRelaxacao(c, inst, sol, inst.DemandaItem, inst.EstoqueObjeto));
    };
    std::thread outra([&] { resolve(tempoA, solA); });
    resolve(tempoB, solB);
    // The join has to come before the checks, since solA belongs to the other thread until then.
    outra.join();
    EXPECT_EQ(Le(inst, solA), Le(inst, direto));
    EXPECT_EQ(Le(inst, solB), Le(inst, direto));
    EXPECT_EQ(comum.guardadas(), 1);
    EXPECT_EQ(comum.reaproveitadas(), 1);
}

TEST(RelaxacoesPartilhadas, SemSolucaoCanceladaOuSemEspacoNadaSeGuarda) {
    const Instancia inst = InstanciaGerada(0, 3, 12, 5);
    SolucaoCorte direto(inst);
    ASSERT_TRUE(GeracaoColunas(inst, direto, inst.DemandaItem, inst.EstoqueObjeto));

    // A solve cancelled under way leaves no entry behind: the next caller solves it.
    Partilha p;
    Cancelamento cancelado;
    // Cancelling before the call makes the outcome certain, with no dependence on timing.
    cancelado.cancela();
    SolucaoCorte sol(inst);
    EXPECT_THROW(ResolveRelaxacao(p.contexto(&cancelado), inst, sol, inst.DemandaItem,
                                  inst.EstoqueObjeto),
                 ExecucaoCancelada);
    EXPECT_EQ(p.relaxacoes.guardadas(), 0);
    ASSERT_TRUE(ResolveRelaxacao(p.contexto(), inst, sol, inst.DemandaItem, inst.EstoqueObjeto));
    EXPECT_EQ(Le(inst, sol), Le(inst, direto));

    // Not enough stock: no solution, nothing kept, the same answer each time.
    Vetor pouco = inst.EstoqueObjeto;
    // Only the copy is emptied. The demand stays the same, so the stock is the sole difference
    // from the call that succeeded.
    for (int k = 1; k <= inst.Nb; ++k) pouco[k] = 0;
    for (int vez = 0; vez < 2; ++vez)
        EXPECT_FALSE(ResolveRelaxacao(p.contexto(), inst, sol, inst.DemandaItem, pouco));
    // The one entry is that of the earlier successful solve; the two failures added none.
    EXPECT_EQ(p.relaxacoes.guardadas(), 1);

    // No room: every call solves, with the same record.
    RelaxacoesPartilhadas semEspaco(0);
    // The clock and the time total still belong to p; only the store is replaced.
    ContextoMetodo c = p.contexto();
    c.partilhadas = &semEspaco;
    for (int vez = 0; vez < 2; ++vez) {
        SolucaoCorte outra = Usado(inst);
        ASSERT_TRUE(ResolveRelaxacao(c, inst, outra, inst.DemandaItem, inst.EstoqueObjeto));
        EXPECT_EQ(Le(inst, outra), Le(inst, direto));
    }
    EXPECT_EQ(semEspaco.guardadas(), 0);
    EXPECT_EQ(semEspaco.reaproveitadas(), 0);
}

}  // namespace
}  // namespace tirvano
