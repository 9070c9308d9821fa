// The exact method as the runner runs it: statuses, the bound, and what a limit or a cancel
// leaves (the solver's own optimality is tested against brute force in FluxoArcos.cpp).

#include <gtest/gtest.h>

#include <algorithm>

#include "estudo/Gerador.h"
#include "metodos/Executor.h"
#include "PlanoTeste.h"

namespace tirvano {
namespace {

// Five bar types and twenty item types of class 2: a plan at once, no proof in a minute
// (loss 8, bound 0).
Instancia Dificil() { return InstanciaGerada(2, 5, 20, 7); }

TEST(MetodoExato, SituacoesEOLimiteInferior) {
    struct Caso {
        const char* nome;
        Instancia inst;
        StatusMetodo status;
        bool temPlano;
        double perda;
    };
    const Caso casos[] = {
        {"exemplo do programa", CriaInstancia({500, 460}, {12, 10}, {120, 80, 50}, {5, 10, 20}),
         StatusMetodo::Otimo, true, 20},
        {"estoque que não atende", CriaInstancia({100}, {2}, {50}, {5}), StatusMetodo::Infactivel,
         false, 0},
        {"item maior que toda barra", CriaInstancia({100, 90}, {5, 5}, {120, 30}, {1, 3}),
         StatusMetodo::Infactivel, false, 0},
        {"nada a cortar", CriaInstancia({100}, {2}, {50}, {0}), StatusMetodo::Otimo, true, 0},
    };
    for (const Caso& c : casos) {
        const ResultadoMetodo r = ExecutaMetodo(MetodoDe("otimo"), c.inst);
        EXPECT_EQ(r.status, c.status) << c.nome;
        EXPECT_EQ(r.temPlano, c.temPlano) << c.nome;
        if (!r.temPlano) continue;
        EXPECT_EQ(r.perda, c.perda) << c.nome;
        ASSERT_TRUE(r.limiteInferior) << c.nome;
        EXPECT_EQ(*r.limiteInferior, r.perda) << c.nome;
    }
}

TEST(MetodoExato, TotaisDeBarrasProvamOInicio) {
    // Items total 1516; bars of 467 and 167 reach 1568 at the least above it (3 + 1), so no
    // plan loses less than 52, though the relaxation loses nothing. Branch and bound alone did
    // not close that gap in 10 s.
    const Instancia inst = CriaInstancia({467, 167}, {2375, 1145},
                                         {53, 57, 31, 41, 26, 32, 17, 20, 23, 43},
                                         {2, 3, 3, 1, 9, 8, 5, 9, 4, 6});
    ParametrosExecucao parametros;
    parametros.limiteSegundos = 2;
    const ResultadoMetodo r = ExecutaMetodo(MetodoDe("otimo"), inst, parametros);
    EXPECT_EQ(r.status, StatusMetodo::Otimo);
    EXPECT_EQ(r.perda, 52);
}

TEST(MetodoExato, ResiduoDaRelaxacaoAchaAsBarrasCheias) {
    // The relaxation loses nothing, and the search over the whole instance found no plan that
    // fills every bar: not in 10 s for the first (the best heuristic loses 11), not in 60 s
    // for the others (it stopped at a loss of 1). The relaxation rounded down leaves a residual
    // whose bars the search for full objects fills.
    const Instancia casos[] = {InstanciaGerada(5, 10, 50, 6), InstanciaGerada(0, 5, 20, 6),
                               InstanciaGerada(2, 5, 20, 3)};
    for (const Instancia& inst : casos) {
        ParametrosExecucao parametros;
        parametros.limiteSegundos = 30;
        const ResultadoMetodo r = ExecutaMetodo(MetodoDe("otimo"), inst, parametros);
        EXPECT_EQ(r.status, StatusMetodo::Otimo);
        EXPECT_EQ(r.perda, 0);
    }
}

TEST(MetodoExato, ContagensDeBarrasProvamOOtimo) {
    // Each relaxation loses nothing and branch and bound over the whole model did not close
    // the gap in a minute. Class 0, seed 8: the bars of 24 are filled exactly only by the 4
    // pieces of 24, and every choice of bars adding up to the items' length takes 6 or more
    // of them, so the optimum loses 1. Class 4, seed 7: no choice of bars whose total exceeds
    // the items' length by 0 to 6 can be filled; one exceeding it by 7 can, though CBC with
    // those counts fixed finds its plan only on the second, longer try. Class 5, seed 7: a
    // plan with no loss exists.
    struct Caso {
        Instancia inst;
        double perda;
    };
    const Caso casos[] = {{InstanciaGerada(0, 5, 20, 8), 1},
                          {InstanciaGerada(4, 5, 20, 7), 7},
                          {InstanciaGerada(5, 5, 20, 7), 0}};
    for (const Caso& c : casos) {
        ParametrosExecucao parametros;
        parametros.limiteSegundos = 60;
        double maiorLimite = 0;
        parametros.progresso = [&](const ProgressoMetodo& p) {
            if (p.limiteInferior) maiorLimite = std::max(maiorLimite, *p.limiteInferior);
        };
        const ResultadoMetodo r = ExecutaMetodo(MetodoDe("otimo"), c.inst, parametros);
        EXPECT_EQ(r.status, StatusMetodo::Otimo) << c.perda;
        EXPECT_EQ(r.perda, c.perda);
        EXPECT_LE(maiorLimite, c.perda) << "a bound reported above the optimum";
    }
}

TEST(MetodoExato, LimiteECancelarDevolvemOMelhorPlanoComLimiteInferior) {
    const Instancia inst = Dificil();
    Cancelamento cancelamento;
    ParametrosExecucao porTempo;
    porTempo.limiteSegundos = 2;
    ParametrosExecucao cancelado;
    cancelado.cancelamento = &cancelamento;
    // Cancel once the search has reported a plan.
    cancelado.progresso = [&](const ProgressoMetodo& p) {
        if (p.melhorPerda) cancelamento.cancela();
    };
    const std::pair<ParametrosExecucao*, StatusMetodo> casos[] = {
        {&porTempo, StatusMetodo::Limite}, {&cancelado, StatusMetodo::Cancelado}};
    for (const auto& [parametros, status] : casos) {
        const ResultadoMetodo r = ExecutaMetodo(MetodoDe("otimo"), inst, *parametros);
        // On a slow build the search over the relaxation's patterns may end, unproven, first.
        if (status == StatusMetodo::Limite) {
            EXPECT_TRUE(r.status == StatusMetodo::Limite || r.status == StatusMetodo::Factivel);
        } else {
            EXPECT_EQ(r.status, status);
        }
        ASSERT_TRUE(r.temPlano);
        ASSERT_TRUE(r.limiteInferior);
        EXPECT_LE(*r.limiteInferior, r.perda);
        EXPECT_GE(*r.limiteInferior, 0);
        // Never worse than the constructive heuristics it starts from.
        for (const char* heuristica : {"ffd", "gulosa", "correcao"}) {
            const ResultadoMetodo h = ExecutaMetodo(MetodoDe(heuristica), inst);
            if (h.temPlano) {
                EXPECT_LE(r.perda, h.perda) << heuristica;
            }
        }
    }
}

}  // namespace
}  // namespace tirvano
