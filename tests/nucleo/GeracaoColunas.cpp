#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "estudo/Gerador.h"
#include "solver/GeracaoColunas.h"
#include "solver/GeracaoColunasDetalhada.h"
#include "solver/Mochila.h"
#include "RelaxacaoPassoAPasso.h"

namespace tirvano {
namespace {

// ---- Optimality certificate ------------------------------------------------------------
// Duals computed afresh from the final basis (B^T pi = c_B, long double Gauss), then every
// pattern within the demand bounds, enumerated by brute force, must price at -1e-5 or more,
// and so must every object slack. When the solve is feasible the counted patterns must
// cover every demand exactly and respect every stock.

std::vector<long double> DuaisDaBase(const Instancia& inst, const SolucaoCorte& sol,
                                     double penalidade) {
    const int m = inst.m, n = inst.m + inst.Nb;
    // Row r of the system is column r of the basis: sum_i B[i, r] pi(i) = c(r).
    std::vector<std::vector<long double>> A(n, std::vector<long double>(n + 1));
    for (int r = 1; r <= n; ++r) {
        for (int i = 1; i <= n; ++i) A[r - 1][i - 1] = sol.MatrizPadroes(i, r);
        const int objeto = sol.ObjetoPadrao[r];
        long double custo = 0;
        if (objeto > 0) {
            long long usado = 0;
            for (int i = 1; i <= m; ++i) usado += 1LL * sol.MatrizPadroes(i, r) * inst.TamanhoItem[i];
            custo = inst.ComprimentoObjeto[objeto] - usado;
        } else if (objeto == 0) {
            custo = penalidade;
        }
        A[r - 1][n] = custo;
    }
    for (int col = 0; col < n; ++col) {
        int piv = col;
        for (int r = col + 1; r < n; ++r)
            if (std::fabs(A[r][col]) > std::fabs(A[piv][col])) piv = r;
        std::swap(A[col], A[piv]);
        EXPECT_GT(std::fabs(A[col][col]), 1e-12L) << "singular basis";
        for (int r = 0; r < n; ++r) {
            if (r == col) continue;
            const long double f = A[r][col] / A[col][col];
            for (int k = col; k <= n; ++k) A[r][k] -= f * A[col][k];
        }
    }
    std::vector<long double> pi(n + 1);
    for (int i = 1; i <= n; ++i) pi[i] = A[i - 1][n] / A[i - 1][i - 1];
    return pi;
}

// Smallest reduced cost over all patterns of object type k with a(i) <= demand(i).
long double MenorCustoReduzido(const Instancia& inst, const Vetor& demanda,
                               const std::vector<long double>& pi, int k) {
    const int m = inst.m;
    long double menor = inst.ComprimentoObjeto[k] - pi[m + k];  // empty pattern
    std::function<void(int, long long, long double)> percorre = [&](int i, long long livre,
                                                                     long double valor) {
        if (i > m) {
            menor = std::min(menor, inst.ComprimentoObjeto[k] - valor - pi[m + k]);
            return;
        }
        for (int a = 0; a <= demanda[i] && a * static_cast<long long>(inst.TamanhoItem[i]) <= livre; ++a)
            percorre(i + 1, livre - a * static_cast<long long>(inst.TamanhoItem[i]),
                     valor + a * (inst.TamanhoItem[i] + pi[i]));
    };
    percorre(1, inst.ComprimentoObjeto[k], 0);
    return menor;
}

void VerificaCertificado(const Instancia& inst, const SolucaoCorte& sol, bool factivel,
                         const Vetor& demanda, const Vetor& estoque, double penalidade,
                         const std::string& nome) {
    const int m = inst.m, n = m + inst.Nb;
    const std::vector<long double> pi = DuaisDaBase(inst, sol, penalidade);
    for (int k = 1; k <= inst.Nb; ++k) {
        EXPECT_GE(MenorCustoReduzido(inst, demanda, pi, k), -1e-5L) << nome << " object " << k;
        EXPECT_LE(pi[m + k], 1e-5L) << nome << " slack " << k;
    }
    if (!factivel) return;
    for (int i = 1; i <= m; ++i) {
        long double coberto = 0;
        for (int j = 1; j <= sol.NumPadroes; ++j) coberto += sol.MatrizPadroes(i, j) * static_cast<long double>(sol.QuantPadrao[j]);
        EXPECT_NEAR(static_cast<double>(coberto), demanda[i], 1e-6) << nome << " item " << i;
    }
    for (int t = 1; t <= inst.Nb; ++t) {
        long double usado = 0;
        for (int j = 1; j <= sol.NumPadroes; ++j)
            if (sol.ObjetoPadrao[j] == t) usado += sol.QuantPadrao[j];
        EXPECT_LE(static_cast<double>(usado), estoque[t] + 1e-6) << nome << " stock " << t;
    }
    for (int j = 1; j <= sol.NumPadroes; ++j) {
        EXPECT_GT(sol.ObjetoPadrao[j], 0) << nome;
        EXPECT_GT(sol.QuantPadrao[j], 1e-5) << nome;
        EXPECT_EQ(sol.MatrizPadroes(m + sol.ObjetoPadrao[j], j), 1) << nome;
    }
    (void)n;
}

// ---- Helpers -------------------------------------------------------------------------------

// A solve and its outcome: the objects cut (the sum of the quantities), or -1 without a
// feasible solution.
struct Resolvido {
    SolucaoCorte sol;
    DiagnosticoGeracao diag;
    double objetos = -1;
};

double Objetos(bool factivel, const SolucaoCorte& sol) {
    return factivel ? SomaQuantidades(sol) : -1;
}

Resolvido Resolve(const Instancia& inst, OpcoesGeracao opcoes = {}) {
    Resolvido r{SolucaoCorte(inst), {}};
    r.sol.NumPadroes = -7;  // must survive an infeasible solve
    const bool factivel = GeracaoColunasDetalhada(inst, r.sol, inst.DemandaItem,
                                                  inst.EstoqueObjeto, opcoes, &r.diag);
    r.objetos = Objetos(factivel, r.sol);
    return r;
}

// Loss of the counted patterns, the relaxation's objective.
double Perda(const Instancia& inst, const SolucaoCorte& sol) { return PerdaTotal(inst, sol); }

void EsperaMesmaSolucao(const Instancia& inst, bool fa, const SolucaoCorte& a, bool fb,
                        const SolucaoCorte& b, const std::string& nome) {
    const int n = inst.m + inst.Nb;
    ASSERT_EQ(fa, fb) << nome;
    if (fa) {
        ASSERT_EQ(SomaQuantidades(a), SomaQuantidades(b)) << nome;
    }
    ASSERT_EQ(a.NumPadroes, b.NumPadroes) << nome;
    for (int j = 1; j <= n; ++j) {
        ASSERT_EQ(a.ObjetoPadrao[j], b.ObjetoPadrao[j]) << nome << " column " << j;
        // Bit for bit; zeros may differ in sign only.
        ASSERT_EQ(a.QuantPadrao[j], b.QuantPadrao[j]) << nome << " column " << j;
        for (int i = 1; i <= n; ++i) ASSERT_EQ(a.MatrizPadroes(i, j), b.MatrizPadroes(i, j)) << nome;
    }
}

Instancia SorteiaPequena(std::mt19937& gerador) {
    auto sorteia = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); };
    const int Nb = sorteia(1, 3), m = sorteia(1, 5);
    std::vector<int> comprimentos, estoques, tamanhos, demandas;
    for (int k = 0; k < Nb; ++k) {
        comprimentos.push_back(sorteia(20, 100));
        estoques.push_back(sorteia(0, 7));
    }
    for (int i = 0; i < m; ++i) {
        tamanhos.push_back(sorteia(5, 60));
        demandas.push_back(sorteia(0, 5));
    }
    return CriaInstancia(comprimentos, estoques, tamanhos, demandas);
}

// ---- Certificate and agreement on many small instances ----------------------------------

TEST(GeracaoColunas, CertificadoDeOtimalidadeEmInstanciasPequenas) {
    std::mt19937 gerador(7);
    int factiveis = 0, infactiveis = 0;
    for (int caso = 0; caso < 3000; ++caso) {
        const Instancia inst = SorteiaPequena(gerador);
        const std::string nome = "caso " + std::to_string(caso);
        const Resolvido r = Resolve(inst);
        SolucaoCorte passo(inst);
        passo.NumPadroes = -7;
        const bool fp = GeracaoColunasPassoAPasso(inst, passo, inst.DemandaItem, inst.EstoqueObjeto);
        EsperaMesmaSolucao(inst, r.objetos != -1, r.sol, fp, passo, nome);
        if (r.objetos == -1) {
            ++infactiveis;
            EXPECT_EQ(r.sol.NumPadroes, -7) << nome;
            // Lengths below 100: the penalty is never raised, the last basis is certified.
            bool grande = false;
            for (int i = 1; i <= inst.m; ++i) {
                bool cabe = false;
                for (int k = 1; k <= inst.Nb; ++k) cabe |= inst.TamanhoItem[i] <= inst.ComprimentoObjeto[k];
                grande |= !cabe && inst.DemandaItem[i] > 0;
            }
            if (!grande) VerificaCertificado(inst, r.sol, false, inst.DemandaItem, inst.EstoqueObjeto, 10000, nome);
        } else {
            ++factiveis;
            VerificaCertificado(inst, r.sol, true, inst.DemandaItem, inst.EstoqueObjeto, 10000, nome);
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(factiveis, 500);
    EXPECT_GT(infactiveis, 500);
}

// Generated instances of every class: the fast solver agrees bit for bit with the plain
// transcription, and the caller's demand and stock are untouched; so it does with residual
// demands (many items at 0, the others lowered), where most types are ruled out without a
// knapsack and the first ones taken often are.
TEST(GeracaoColunas, IgualAoPassoAPassoEmExemplosGerados) {
    const std::pair<int, int> tamanhos[] = {{2, 6}, {3, 12}, {5, 25}};
    for (std::size_t c = 0; c < ClassesGerador().size(); ++c) {
        const ClasseGerador& classe = ClassesGerador()[c];
        for (const auto& [Nb, m] : tamanhos) {
            for (std::uint64_t semente = 1; semente <= 4; ++semente) {
                Instancia inst;
                inst.Nb = Nb;
                inst.m = m;
                try {
                    GerarExemplo(inst, classe.a, classe.f1, classe.f2, semente);
                } catch (const std::exception&) {
                    continue;
                }
                const std::string nome = "classe " + std::to_string(c) + " Nb " + std::to_string(Nb) +
                                         " m " + std::to_string(m) + " semente " + std::to_string(semente);
                const Vetor demanda = inst.DemandaItem, estoque = inst.EstoqueObjeto;
                Vetor residual = demanda;
                for (int i = 1; i <= m; ++i)
                    residual[i] = (i * 7 + static_cast<int>(semente)) % 3 == 0 ? 0 : demanda[i] / 3;
                for (const Vetor* pedida : {&demanda, static_cast<const Vetor*>(&residual)}) {
                    SolucaoCorte rapido(inst), passo(inst);
                    const bool fr = GeracaoColunas(inst, rapido, *pedida, inst.EstoqueObjeto);
                    const bool fp = GeracaoColunasPassoAPasso(inst, passo, *pedida, inst.EstoqueObjeto);
                    EsperaMesmaSolucao(inst, fr, rapido, fp, passo,
                                       nome + (pedida == &residual ? " residual" : ""));
                }
                EXPECT_EQ(inst.DemandaItem, demanda);
                EXPECT_EQ(inst.EstoqueObjeto, estoque);
            }
        }
    }
}

TEST(GeracaoColunas, PrecificacaoAuxiliarNaoMudaNada) {
    // The next pattern priced on a helper thread while the pivot is applied: the whole solve
    // must come out the same to the last bit, on the generated instances, on one that
    // cycles and goes lexicographic, and on one solved again with a larger penalty.
    std::vector<std::pair<std::string, Instancia>> casos = {
        {"ciclo", CriaInstancia({42300, 97200, 47600}, {0, 7, 1},
                                {8500, 6400, 8100, 34500, 5100}, {7, 7, 7, 14, 7})},
        {"penalidade", CriaInstancia({40000, 30000}, {1, 10}, {19000}, {4})},
        {"grande", InstanciaGerada(3, 40, 260, 5)},
    };
    for (int classe = 0; classe < 6; ++classe)
        casos.emplace_back("classe " + std::to_string(classe), InstanciaGerada(classe, 6, 30, 9));
    {
        // Demands past 16 bits: the helper shows its patterns in the wider form.
        Instancia muitas = InstanciaGerada(2, 8, 40, 3);
        for (int i = 1; i <= muitas.m; ++i) muitas.DemandaItem[i] *= 70000;
        for (int k = 1; k <= muitas.Nb; ++k) muitas.EstoqueObjeto[k] *= 70000;
        casos.emplace_back("demandas grandes", muitas);
    }
    for (const auto& [nome, inst] : casos) {
        SolucaoCorte um(inst), dois(inst);
        OpcoesGeracao opcoes;
        DiagnosticoGeracao d1, d2;
        const bool f1 = GeracaoColunasDetalhada(inst, um, inst.DemandaItem, inst.EstoqueObjeto,
                                                opcoes, &d1);
        opcoes.duasThreads = true;
        opcoes.linhasParaDuasThreads = 1;
        const bool f2 = GeracaoColunasDetalhada(inst, dois, inst.DemandaItem, inst.EstoqueObjeto,
                                                opcoes, &d2);
        EsperaMesmaSolucao(inst, f1, um, f2, dois, nome);
        EXPECT_EQ(d1.pivos, d2.pivos) << nome;
        EXPECT_EQ(d1.ciclou, d2.ciclou) << nome;
        EXPECT_TRUE(d1.duais == d2.duais) << nome;
        // The helper started at a pivot on a processor the run has free, and the processor
        // given back at the end.
        std::atomic<int> livres{1};
        opcoes.duasThreads = false;
        opcoes.processadoresLivres = &livres;
        SolucaoCorte tres(inst);
        DiagnosticoGeracao d3;
        const bool f3 = GeracaoColunasDetalhada(inst, tres, inst.DemandaItem, inst.EstoqueObjeto,
                                                opcoes, &d3);
        EsperaMesmaSolucao(inst, f1, um, f3, tres, nome);
        EXPECT_TRUE(d1.duais == d3.duais) << nome;
        EXPECT_EQ(livres.load(), 1) << nome;
    }
}

TEST(GeracaoColunas, ItensSemDemandaForaDaInversaNaoMudamNada) {
    // A residual solve leaves the items without demand out of the inverse. The whole solve
    // must come out as with them in, to the last bit: duals, pivots and the lexicographic
    // ratio test (which reads their columns) included.
    std::vector<std::pair<std::string, Instancia>> casos = {
        // Cycles and goes lexicographic; the item of 2000 and the one of 9000 have no demand.
        {"ciclo", CriaInstancia({42300, 97200, 47600}, {0, 7, 1},
                                {2000, 8500, 6400, 8100, 34500, 5100, 9000}, {0, 7, 7, 7, 14, 7, 0})},
        // Solved again with a larger penalty, the artificial column basic at the start.
        {"penalidade", CriaInstancia({40000, 30000}, {1, 10}, {19000, 5000}, {4, 0})},
    };
    for (int classe = 0; classe < 6; ++classe) {
        Instancia inst = InstanciaGerada(classe, 6, 40, 3);
        for (int i = 1; i <= inst.m; i += 2) inst.DemandaItem[i] = 0;
        casos.emplace_back("classe " + std::to_string(classe), inst);
    }
    for (const auto& [nome, inst] : casos) {
        SolucaoCorte todas(inst), omitidas(inst);
        OpcoesGeracao opcoes;
        DiagnosticoGeracao d1, d2;
        opcoes.omiteItensSemDemanda = false;
        const bool f1 = GeracaoColunasDetalhada(inst, todas, inst.DemandaItem, inst.EstoqueObjeto,
                                                opcoes, &d1);
        opcoes.omiteItensSemDemanda = true;
        const bool f2 = GeracaoColunasDetalhada(inst, omitidas, inst.DemandaItem,
                                                inst.EstoqueObjeto, opcoes, &d2);
        EsperaMesmaSolucao(inst, f1, todas, f2, omitidas, nome);
        EXPECT_EQ(d1.pivos, d2.pivos) << nome;
        EXPECT_EQ(d1.ciclou, d2.ciclou) << nome;
        EXPECT_EQ(d1.penalidadeAumentada, d2.penalidadeAumentada) << nome;
        EXPECT_TRUE(d1.duais == d2.duais) << nome;
        if (nome == "ciclo") {
            EXPECT_TRUE(d2.ciclou);
        }
        if (nome == "penalidade") {
            EXPECT_TRUE(d2.penalidadeAumentada);
        }
    }
}

TEST(GeracaoColunas, PrecificacaoAuxiliarParaComOCancelamento) {
    // What stops the pricing on the helper (a deadline, a work limit) stops the solve.
    const Instancia inst = InstanciaGerada(2, 100, 290, 5);
    OpcoesGeracao opcoes;
    opcoes.duasThreads = true;
    opcoes.linhasParaDuasThreads = 1;
    const Cancelamento prazo(nullptr, DaquiA(0.05));
    opcoes.cancelamento = &prazo;
    SolucaoCorte sol(inst);
    EXPECT_THROW(GeracaoColunasDetalhada(inst, sol, inst.DemandaItem, inst.EstoqueObjeto, opcoes,
                                         nullptr),
                 ExecucaoCancelada);
    opcoes.cancelamento = nullptr;
    opcoes.limiteTrabalho = 100000;
    EXPECT_THROW(GeracaoColunasDetalhada(inst, sol, inst.DemandaItem, inst.EstoqueObjeto, opcoes,
                                         nullptr),
                 TrabalhoEsgotado);
}

// ---- The four mends, on their own examples ---------------------------------------------

// Long bars: a penalty of 10000 is too small; solved again with 100 x 40000.
TEST(GeracaoColunas, PenalidadeCresceComBarrasLongas) {
    const Instancia inst = CriaInstancia({40000, 30000}, {1, 10}, {19000}, {4});
    const Resolvido r = Resolve(inst);
    EXPECT_TRUE(r.diag.penalidadeAumentada);
    EXPECT_EQ(r.diag.penalidade, 4000000);
    ASSERT_EQ(r.sol.NumPadroes, 2);
    EXPECT_EQ(r.objetos, 3);
    // One 40000 bar with two pieces and two 30000 bars with one each.
    for (int j = 1; j <= 2; ++j) {
        const bool longa = r.sol.ObjetoPadrao[j] == 1;
        EXPECT_EQ(r.sol.MatrizPadroes(1, j), longa ? 2 : 1);
        EXPECT_EQ(r.sol.QuantPadrao[j], longa ? 1 : 2);
    }
    EXPECT_EQ(Perda(inst, r.sol), 24000);
    VerificaCertificado(inst, r.sol, r.objetos != -1, inst.DemandaItem, inst.EstoqueObjeto, r.diag.penalidade, "B");
}

// Degenerate pivots that come back to the same basis every 6 pivots: the solve must end,
// and at a certified optimum.
TEST(GeracaoColunas, CicloDegeneradoTermina) {
    const Instancia inst = CriaInstancia({42300, 97200, 47600}, {0, 7, 1},
                                         {8500, 6400, 8100, 34500, 5100}, {7, 7, 7, 14, 7});
    const Resolvido r = Resolve(inst);
    EXPECT_TRUE(r.diag.ciclou);
    ASSERT_NE(r.objetos, -1);
    VerificaCertificado(inst, r.sol, r.objetos != -1, inst.DemandaItem, inst.EstoqueObjeto, r.diag.penalidade, "C");
    SolucaoCorte passo(inst);
    const bool fp = GeracaoColunasPassoAPasso(inst, passo, inst.DemandaItem, inst.EstoqueObjeto);
    EsperaMesmaSolucao(inst, r.objetos != -1, r.sol, fp, passo, "C");
}

// An item that fits in no object type: no feasible solution at once, record untouched.
TEST(GeracaoColunas, ItemQueNaoCabeEmNenhumObjeto) {
    const Instancia inst = CriaInstancia({847, 308}, {66, 112}, {878}, {19});
    SolucaoCorte sol(inst);
    sol.NumPadroes = 5;
    sol.ObjetoPadrao[2] = 9;
    sol.QuantPadrao[1] = 3.5;
    sol.MatrizPadroes(1, 1) = 4;
    const SolucaoCorte antes = sol;
    EXPECT_FALSE(GeracaoColunas(inst, sol, inst.DemandaItem, inst.EstoqueObjeto));
    EXPECT_EQ(sol.NumPadroes, 5);
    EXPECT_EQ(sol.ObjetoPadrao, antes.ObjetoPadrao);
    EXPECT_EQ(sol.QuantPadrao, antes.QuantPadrao);
    EXPECT_EQ(sol.MatrizPadroes, antes.MatrizPadroes);

    // With no demand for it the item is harmless: it keeps a one-piece starting column of
    // quantity 0 that is never counted.
    const Instancia semDemanda = CriaInstancia({847, 308}, {66, 112}, {878, 300}, {0, 5});
    const Resolvido r = Resolve(semDemanda);
    EXPECT_NE(r.objetos, -1);
    VerificaCertificado(semDemanda, r.sol, r.objetos != -1, semDemanda.DemandaItem, semDemanda.EstoqueObjeto, 10000, "E");
    for (int j = 1; j <= r.sol.NumPadroes; ++j) EXPECT_EQ(r.sol.MatrizPadroes(1, j), 0);
}

// Found among small random instances: the knapsack misses the improving pattern because
// some item prices are negative, and without the second pricing the solve stops above the
// optimum (first case) or reports no feasible solution (second case). The optimum is the
// one the certificate confirms.
TEST(GeracaoColunas, SegundaPrecificacaoAlcancaOOtimo) {
    struct Caso {
        std::vector<int> comprimentos, estoques, tamanhos, demandas;
        double objetos, perda;
    };
    const Caso casos[] = {
        {{90, 85}, {5, 4}, {32, 49, 21}, {2, 5, 1}, 5, 100},
        {{94, 81}, {1, 7}, {9, 53, 5}, {5, 5, 2}, 5, 85},
    };
    for (const Caso& c : casos) {
        const Instancia inst = CriaInstancia(c.comprimentos, c.estoques, c.tamanhos, c.demandas);
        const Resolvido r = Resolve(inst);
        EXPECT_GT(r.diag.pivosSegundaPrecificacao, 0);
        VerificaCertificado(inst, r.sol, r.objetos != -1, inst.DemandaItem, inst.EstoqueObjeto, 10000, "A");
        EXPECT_NEAR(r.objetos, c.objetos, 1e-9);
        EXPECT_NEAR(Perda(inst, r.sol), c.perda, 1e-9);

        OpcoesGeracao semSegunda;
        semSegunda.segundaPrecificacao = false;
        const Resolvido simples = Resolve(inst, semSegunda);
        EXPECT_TRUE(simples.objetos == -1 || Perda(inst, simples.sol) > c.perda + 1);
    }
}

// Demands so large that every ratio of the first pivot is above the cap of 20000: the
// smallest ratio is taken all the same, and the solve reaches the optimum (one pattern of
// 2 x 30 + 1 x 40 without loss for all of item 1, then 2 x 40 for the rest of item 2).
TEST(GeracaoColunas, RazoesAcimaDoTetoAindaDaoPivo) {
    const Instancia inst = CriaInstancia({100}, {1000000000}, {30, 40}, {60000, 60000});
    const Resolvido r = Resolve(inst);
    VerificaCertificado(inst, r.sol, r.objetos != -1, inst.DemandaItem, inst.EstoqueObjeto, 10000, "teto");
    EXPECT_NEAR(r.objetos, 45000, 1e-6);
    EXPECT_NEAR(Perda(inst, r.sol), 300000, 1e-4);
    SolucaoCorte passo(inst);
    const bool fp = GeracaoColunasPassoAPasso(inst, passo, inst.DemandaItem, inst.EstoqueObjeto);
    EsperaMesmaSolucao(inst, r.objetos != -1, r.sol, fp, passo, "teto");
}

// The first pivot brings in the pattern 1 x 40 + 2 x 30, and both item rows give the ratio
// 2 exactly: the first row leaves. Had the second left, the pattern would have been swapped
// forward over the 2 x 40 column and that column, not 3 x 30, would stand second. The
// pattern of quantity 0 stays in the basis after the counted one.
TEST(GeracaoColunas, EmpateNaRazaoSaiAPrimeiraLinha) {
    const Instancia inst = CriaInstancia({100}, {50}, {40, 30}, {2, 4});
    const Resolvido r = Resolve(inst);
    EXPECT_EQ(r.diag.pivos, 1);
    EXPECT_EQ(r.objetos, 2);
    ASSERT_EQ(r.sol.NumPadroes, 1);
    const struct {
        int objeto;
        double quantidade;
        std::vector<int> coluna;
    } esperadas[] = {{1, 2, {1, 2, 1}}, {1, 0, {0, 3, 1}}, {-1, 48, {0, 0, 1}}};
    for (int j = 1; j <= 3; ++j) {
        const auto& e = esperadas[j - 1];
        EXPECT_EQ(r.sol.ObjetoPadrao[j], e.objeto) << j;
        EXPECT_EQ(r.sol.QuantPadrao[j], e.quantidade) << j;
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(r.sol.MatrizPadroes(i, j), e.coluna[i - 1]) << j;
    }
}

// ---- Infeasible, empty and boundary instances ------------------------------------------

TEST(GeracaoColunas, EstoqueInsuficienteNaoTemSolucao) {
    // 4 x 50 = 200 to cut, 100 + 60 in stock.
    const Instancia inst = CriaInstancia({100, 60}, {1, 1}, {50}, {4});
    const Resolvido r = Resolve(inst);
    EXPECT_EQ(r.objetos, -1);
    EXPECT_EQ(r.sol.NumPadroes, -7);
    VerificaCertificado(inst, r.sol, r.objetos != -1, inst.DemandaItem, inst.EstoqueObjeto, 10000, "estoque");
}

TEST(GeracaoColunas, ArtificialFicaNaBaseQuandoSoHaUmTipo) {
    // S = 4 / 2 = 2 homogeneous patterns, one object in stock: the artificial column is
    // basic at 1 and stays there, as the last basis shows.
    const Instancia inst = CriaInstancia({100}, {1}, {50}, {4});
    const Resolvido r = Resolve(inst);
    EXPECT_EQ(r.objetos, -1);
    EXPECT_EQ(r.sol.ObjetoPadrao[2], 0);
    EXPECT_EQ(r.sol.QuantPadrao[2], 1);
    EXPECT_EQ(r.sol.MatrizPadroes(2, 2), -1);
    EXPECT_EQ(r.diag.duais[2], -10000);
    EXPECT_FALSE(r.diag.penalidadeAumentada);  // 100 x 100 does not exceed 10000
}

TEST(GeracaoColunas, TodasAsDemandasZero) {
    // The first of the two longest object types starts the basis; an item longer than
    // every object still gets a one-piece column.
    const Instancia inst = CriaInstancia({50, 80, 80}, {1, 1, 1}, {30, 90}, {0, 0});
    const Resolvido r = Resolve(inst);
    EXPECT_EQ(r.objetos, 0);
    EXPECT_EQ(r.sol.NumPadroes, 0);
    EXPECT_EQ(r.diag.pivos, 0);
    EXPECT_EQ(r.sol.ObjetoPadrao[1], 2);
    EXPECT_EQ(r.sol.ObjetoPadrao[2], 2);
    EXPECT_EQ(r.sol.MatrizPadroes(1, 1), 1);
    EXPECT_EQ(r.sol.MatrizPadroes(2, 2), 1);
    EXPECT_EQ(r.sol.MatrizPadroes(2 + 2, 1), 1);
}

TEST(GeracaoColunas, EstoqueIgualAoNecessarioDaFolgaZero) {
    // Two homogeneous patterns of 2 pieces need exactly the 2 objects in stock: the slack
    // starts basic at 0 and the object row's dual at 0, not -10000.
    const Instancia inst = CriaInstancia({100}, {2}, {50}, {4});
    const Resolvido r = Resolve(inst);
    EXPECT_EQ(r.objetos, 2);
    ASSERT_EQ(r.sol.NumPadroes, 1);
    EXPECT_EQ(r.sol.MatrizPadroes(1, 1), 2);
    EXPECT_EQ(r.diag.duais[2], 0);
}

TEST(GeracaoColunas, ExemploDoArquivo) {
    // The example instance: 500 x 12 and 460 x 10; 120 x 5, 80 x 10, 50 x 20. Three
    // patterns of the 500 bar without loss, in basis order, then the two slacks.
    const Instancia inst = CriaInstancia({500, 460}, {12, 10}, {120, 80, 50}, {5, 10, 20});
    const Resolvido r = Resolve(inst);
    VerificaCertificado(inst, r.sol, r.objetos != -1, inst.DemandaItem, inst.EstoqueObjeto, 10000, "exemplo");
    EXPECT_EQ(r.objetos, 2.5 + 1.0000000000000002 + 1.2999999999999998);
    EXPECT_EQ(Perda(inst, r.sol), 0);
    const struct {
        int objeto;
        double quantidade;
        std::vector<int> coluna;
    } esperadas[] = {
        {1, 2.5, {2, 2, 2, 1, 0}},
        {1, 1.0000000000000002, {0, 5, 2, 1, 0}},
        {1, 1.2999999999999998, {0, 0, 10, 1, 0}},
        {-1, 7.1999999999999993, {0, 0, 0, 1, 0}},
        {-2, 10, {0, 0, 0, 0, 1}},
    };
    ASSERT_EQ(r.sol.NumPadroes, 3);
    for (int j = 1; j <= 5; ++j) {
        const auto& e = esperadas[j - 1];
        EXPECT_EQ(r.sol.ObjetoPadrao[j], e.objeto) << j;
        EXPECT_EQ(r.sol.QuantPadrao[j], e.quantidade) << j;
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(r.sol.MatrizPadroes(i, j), e.coluna[i - 1]) << j;
    }
}

TEST(TrocaColunas, TrocaLinhasObjetoEQuantidade) {
    const Instancia inst = CriaInstancia({100, 90}, {1, 1}, {10, 20}, {1, 1});  // n = 4
    SolucaoCorte sol(inst);
    sol.garanteLinhas(6);
    for (int j = 1; j <= 4; ++j) {
        for (int i = 1; i <= 6; ++i) sol.MatrizPadroes(i, j) = 10 * i + j;
        sol.ObjetoPadrao[j] = j;
        sol.QuantPadrao[j] = j + 0.5;
    }
    const SolucaoCorte original = sol;
    TrocaColunas(inst, 3, 3, sol);
    EXPECT_EQ(sol.MatrizPadroes, original.MatrizPadroes);
    TrocaColunas(inst, 1, 3, sol);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(sol.MatrizPadroes(i, 1), 10 * i + 3);
        EXPECT_EQ(sol.MatrizPadroes(i, 3), 10 * i + 1);
    }
    EXPECT_EQ(sol.MatrizPadroes(5, 1), 51);  // rows past m + Nb stay
    EXPECT_EQ(sol.ObjetoPadrao[1], 3);
    EXPECT_EQ(sol.QuantPadrao[3], 1.5);
    TrocaColunas(inst, 1, 3, sol);
    EXPECT_EQ(sol.MatrizPadroes, original.MatrizPadroes);
    EXPECT_EQ(sol.ObjetoPadrao, original.ObjetoPadrao);
    EXPECT_EQ(sol.QuantPadrao, original.QuantPadrao);
}

}  // namespace
}  // namespace tirvano
