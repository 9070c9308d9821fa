// The sequential value correction heuristic: valid plans, the optimum on small cases where it
// is known (by hand or by a brute force here), the same plan on every run, and a plan on
// stock that is just enough for one.

#include "metodos/CorrecaoValores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include "estudo/Gerador.h"
#include "metodos/Construtivas.h"
#include "metodos/Executor.h"
#include "PlanoTeste.h"

namespace tirvano {
namespace {

const DescricaoMetodo& Correcao() { return MetodoDe("correcao"); }

// Every item cut exactly, no type beyond its stock, every pattern fits, whole quantities.
::testing::AssertionResult PlanoValido(const Instancia& inst, const SolucaoCorte& sol) {
    std::vector<long long> cortadas(static_cast<std::size_t>(inst.m) + 1, 0);
    std::vector<long long> tomados(static_cast<std::size_t>(inst.Nb) + 1, 0);
    for (int j = 1; j <= sol.NumPadroes; ++j) {
        const int k = sol.ObjetoPadrao[j];
        const double q = sol.QuantPadrao[j];
        if (k < 1 || k > inst.Nb) return ::testing::AssertionFailure() << "tipo " << k;
        if (!(q >= 1) || q != static_cast<double>(static_cast<long long>(q)))
            return ::testing::AssertionFailure() << "quantidade " << q << " no padrão " << j;
        long long usado = 0;
        for (int i = 1; i <= inst.m; ++i) {
            const int a = sol.MatrizPadroes(i, j);
            if (a < 0) return ::testing::AssertionFailure() << "peças negativas";
            usado += static_cast<long long>(a) * inst.TamanhoItem[i];
            cortadas[static_cast<std::size_t>(i)] += a * static_cast<long long>(q);
        }
        if (usado > inst.ComprimentoObjeto[k])
            return ::testing::AssertionFailure() << "padrão " << j << " não cabe";
        tomados[static_cast<std::size_t>(k)] += static_cast<long long>(q);
    }
    for (int i = 1; i <= inst.m; ++i)
        if (cortadas[static_cast<std::size_t>(i)] != inst.DemandaItem[i])
            return ::testing::AssertionFailure() << "item " << i << " cortado "
                                                 << cortadas[static_cast<std::size_t>(i)];
    for (int k = 1; k <= inst.Nb; ++k)
        if (tomados[static_cast<std::size_t>(k)] > inst.EstoqueObjeto[k])
            return ::testing::AssertionFailure() << "tipo " << k << " além do estoque";
    return ::testing::AssertionSuccess();
}

// The least loss of any plan, by exhaustive search over one object at a time (the longest
// item left goes into it). Only for a handful of pieces. Nothing when no plan exists.
class ForcaBruta {
public:
    explicit ForcaBruta(const Instancia& inst) : inst_(inst) {}

    std::optional<long long> MenorPerda() {
        std::vector<int> estado;
        long long pedido = 0;
        for (int i = 1; i <= inst_.m; ++i) {
            estado.push_back(inst_.DemandaItem[i]);
            pedido += static_cast<long long>(inst_.DemandaItem[i]) * inst_.TamanhoItem[i];
        }
        for (int k = 1; k <= inst_.Nb; ++k) estado.push_back(inst_.EstoqueObjeto[k]);
        const long long total = MenorComprimento(estado);
        if (total >= kSem) return std::nullopt;
        return total - pedido;
    }

private:
    static constexpr long long kSem = std::numeric_limits<long long>::max() / 4;

    // Least total length of the objects that cut the demand in estado[0..m-1] from the stock
    // in estado[m..m+Nb-1].
    long long MenorComprimento(std::vector<int>& estado) {
        const int m = inst_.m;
        int maior = -1;
        for (int i = 0; i < m; ++i)
            if (estado[i] > 0 && (maior < 0 || inst_.TamanhoItem[i + 1] > inst_.TamanhoItem[maior + 1]))
                maior = i;
        if (maior < 0) return 0;
        if (auto it = memoria_.find(estado); it != memoria_.end()) return it->second;
        long long melhor = kSem;
        for (int k = 0; k < inst_.Nb; ++k) {
            const int L = inst_.ComprimentoObjeto[k + 1];
            if (estado[m + k] == 0 || L < inst_.TamanhoItem[maior + 1]) continue;
            --estado[m + k];
            --estado[maior];
            // Every way to fill the rest of this object, item by item.
            Preenche(estado, 0, L - inst_.TamanhoItem[maior + 1], L, melhor);
            ++estado[maior];
            ++estado[m + k];
        }
        memoria_[estado] = melhor;
        return melhor;
    }

    void Preenche(std::vector<int>& estado, int i, long long livre, long long L, long long& melhor) {
        if (i == inst_.m) {
            const long long resto = MenorComprimento(estado);
            if (resto < kSem) melhor = std::min(melhor, L + resto);
            return;
        }
        const int tamanho = inst_.TamanhoItem[i + 1];
        const int original = estado[i];
        for (int c = 0; c <= original && c * static_cast<long long>(tamanho) <= livre; ++c) {
            estado[i] = original - c;
            Preenche(estado, i + 1, livre - c * static_cast<long long>(tamanho), L, melhor);
        }
        estado[i] = original;
    }

    const Instancia& inst_;
    std::map<std::vector<int>, long long> memoria_;
};

TEST(CorrecaoValores, OtimoNosCasosPequenosConhecidos) {
    struct Caso {
        const char* nome;
        Instancia inst;
        double perda;
    };
    const Caso casos[] = {
        // exemplos/Entrada.txt: three bars of 500 and two of 460; every other heuristic
        // loses 60.
        {"exemplo do programa",
         CriaInstancia({500, 460}, {12, 10}, {120, 80, 50}, {5, 10, 20}), 20},
        {"um tipo, encaixe perfeito", CriaInstancia({100}, {10}, {50, 30, 20}, {4, 4, 4}), 0},
        {"barra curta completa a longa", CriaInstancia({100, 60}, {5, 5}, {60, 40}, {3, 3}), 0},
        {"item que só cabe na longa", CriaInstancia({100, 70}, {2, 5}, {80, 35}, {2, 4}), 40},
        {"demanda nula", CriaInstancia({100}, {1}, {30}, {0}), 0},
        {"todo o estoque", CriaInstancia({10, 7}, {2, 1}, {6, 4, 3}, {2, 2, 1}), 4},
    };
    for (const Caso& c : casos) {
        const ResultadoMetodo r = ExecutaMetodo(Correcao(), c.inst);
        ASSERT_TRUE(r.temPlano) << c.nome;
        EXPECT_EQ(r.status, StatusMetodo::Factivel) << c.nome;
        EXPECT_TRUE(PlanoValido(c.inst, r.plano)) << c.nome;
        EXPECT_EQ(r.perda, c.perda) << c.nome;
        EXPECT_EQ(ForcaBruta(c.inst).MenorPerda(), static_cast<long long>(c.perda)) << c.nome;
    }
}

// Small random instances against the brute force: never an invalid plan, never a plan when
// none exists, never "no plan" when one exists, and the optimum on nearly all.
TEST(CorrecaoValores, InstanciasMinusculasContraForcaBruta) {
    std::mt19937 gerador(2014);
    auto sorteia = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); };
    int comPlano = 0, otimos = 0;
    for (int caso = 0; caso < 150; ++caso) {
        const int Nb = sorteia(1, 3), m = sorteia(2, 4);
        std::vector<int> comprimentos, estoques, tamanhos, demandas;
        for (int k = 0; k < Nb; ++k) {
            comprimentos.push_back(sorteia(8, 20));
            estoques.push_back(sorteia(1, 4));
        }
        for (int i = 0; i < m; ++i) {
            tamanhos.push_back(sorteia(2, 11));
            demandas.push_back(sorteia(1, 3));
        }
        const Instancia inst = CriaInstancia(comprimentos, estoques, tamanhos, demandas);
        const std::optional<long long> otimo = ForcaBruta(inst).MenorPerda();
        const ResultadoMetodo r = ExecutaMetodo(Correcao(), inst);
        ASSERT_EQ(r.temPlano, otimo.has_value()) << "caso " << caso;
        if (!otimo) continue;
        ++comPlano;
        ASSERT_TRUE(PlanoValido(inst, r.plano)) << "caso " << caso;
        EXPECT_GE(r.perda, static_cast<double>(*otimo)) << "caso " << caso;
        if (r.perda == static_cast<double>(*otimo)) ++otimos;
    }
    ASSERT_GT(comPlano, 60);
    EXPECT_GE(otimos, comPlano * 9 / 10) << otimos << " de " << comPlano;
}

Instancia Gerada(int classe, int Nb, int m, std::uint64_t semente) {
    return InstanciaGerada(classe, Nb, m, semente);
}

TEST(CorrecaoValores, MesmoPlanoEmCadaExecucao) {
    for (const Instancia& inst : {CriaInstancia({500, 460}, {12, 10}, {120, 80, 50}, {5, 10, 20}),
                                  Gerada(3, 5, 30, 11), Gerada(5, 8, 40, 12)}) {
        const ResultadoMetodo a = ExecutaMetodo(Correcao(), inst);
        const ResultadoMetodo b = ExecutaMetodo(Correcao(), inst);
        ASSERT_TRUE(a.temPlano);
        EXPECT_EQ(Plano(inst, a.plano), Plano(inst, b.plano));
        EXPECT_EQ(a.perda, b.perda);
        // Called directly on copies it cuts the demand exactly and takes what the plan takes.
        const ExecucaoHeuristica e = RodaHeuristica(HeuristicaCorrecaoValores, inst);
        EXPECT_TRUE(e.factivel);
        EXPECT_EQ(e.plano, Plano(inst, a.plano));
        EXPECT_EQ(e.demanda, std::vector<int>(static_cast<std::size_t>(inst.m), 0));
        for (int k = 1; k <= inst.Nb; ++k) {
            double tomados = 0;
            for (const PadraoPlano& p : e.plano)
                if (p.objeto == k) tomados += p.quantidade;
            EXPECT_EQ(e.estoque[static_cast<std::size_t>(k - 1)], inst.EstoqueObjeto[k] - tomados);
        }
    }
}

// Large demands on few object types, where the passes alone lost half again as much as the
// heuristics that round the relaxation: in all, the method must lose no more than the best
// of those on each instance.
TEST(CorrecaoValores, DemandasGrandesNaoPerdemParaOArredondamento) {
    double correcao = 0, arredondamento = 0;
    for (std::uint64_t semente = 1; semente <= 6; ++semente) {
        const Instancia inst = Gerada(5, 5, 50, semente);
        const ResultadoMetodo r = ExecutaMetodo(Correcao(), inst);
        ASSERT_TRUE(r.temPlano) << "semente " << semente;
        EXPECT_TRUE(PlanoValido(inst, r.plano)) << "semente " << semente;
        correcao += r.perda;
        double melhor = std::numeric_limits<double>::infinity();
        for (const char* nome : {"nova1", "nova2", "stadtler"}) {
            const ResultadoMetodo outro = ExecutaMetodo(MetodoDe(nome), inst);
            if (outro.temPlano) melhor = std::min(melhor, outro.perda);
        }
        arredondamento += melhor;
    }
    EXPECT_LE(correcao, arredondamento);
}

// The stock set to exactly the objects of a plan that exists (FFD's on ample stock): every
// type is needed to its last object, and a plan must still be found.
TEST(CorrecaoValores, EstoqueJustoComPlanoConhecido) {
    int instancias = 0;
    for (int classe = 0; classe < 6; ++classe) {
        for (const auto& [Nb, m] : {std::pair{3, 10}, {5, 20}, {8, 40}}) {
            for (std::uint64_t semente = 1; semente <= 4; ++semente) {
                Instancia inst = Gerada(classe, Nb, m, 100 * semente + static_cast<std::uint64_t>(classe));
                const ExecucaoHeuristica ffd = RodaHeuristica(HeuristicaFFD, inst);
                if (!ffd.factivel) continue;
                for (int k = 1; k <= inst.Nb; ++k) inst.EstoqueObjeto[k] = 0;
                for (const PadraoPlano& p : ffd.plano)
                    inst.EstoqueObjeto[p.objeto] += static_cast<int>(p.quantidade);
                std::ostringstream onde;
                onde << "classe " << classe << " Nb " << Nb << " m " << m << " semente " << semente;
                const ResultadoMetodo r = ExecutaMetodo(Correcao(), inst);
                ++instancias;
                if (!r.temPlano) {
                    ADD_FAILURE() << "sem plano: " << onde.str();
                    continue;
                }
                EXPECT_TRUE(PlanoValido(inst, r.plano)) << onde.str();
                EXPECT_LE(r.perda, PerdaTotal(inst, [&] {
                              SolucaoCorte s(inst);
                              for (const PadraoPlano& p : ffd.plano) {
                                  Vetor pecas(inst.m);
                                  for (int i = 1; i <= inst.m; ++i) pecas[i] = p.pecas[static_cast<std::size_t>(i - 1)];
                                  AdicionaPadrao(inst, s, pecas, p.quantidade, p.objeto);
                              }
                              return s;
                          }())) << onde.str();
            }
        }
    }
    EXPECT_GT(instancias, 60);
}

TEST(CorrecaoValores, SemPlanoNadaMuda) {
    const std::pair<const char*, Instancia> casos[] = {
        {"item maior que todo objeto", CriaInstancia({100, 90}, {5, 5}, {120, 30}, {1, 3})},
        {"estoque curto demais", CriaInstancia({100}, {2}, {60, 50}, {2, 2})},
        {"objetos de comprimento 0", CriaInstancia({0, 0}, {9, 9}, {5}, {1})},
    };
    for (const auto& [nome, inst] : casos) {
        const ResultadoMetodo r = ExecutaMetodo(Correcao(), inst);
        EXPECT_FALSE(r.temPlano) << nome;
        EXPECT_EQ(r.status, StatusMetodo::SemSolucao) << nome;
        EXPECT_EQ(Correcao().mensagemInfactivel, "Não existe solução factível!");
        const ExecucaoHeuristica e = RodaHeuristica(HeuristicaCorrecaoValores, inst);
        EXPECT_FALSE(e.factivel) << nome;
        EXPECT_TRUE(e.plano.empty()) << nome;
        EXPECT_EQ(e.demanda, Valores(inst.DemandaItem, inst.m)) << nome;
        EXPECT_EQ(e.estoque, Valores(inst.EstoqueObjeto, inst.Nb)) << nome;
    }
}

}  // namespace
}  // namespace tirvano
