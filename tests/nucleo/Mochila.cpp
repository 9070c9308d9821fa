#include "solver/Mochila.h"

#include <gtest/gtest.h>

#include "MochilaPassoAPasso.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace tirvano {
namespace {

struct CasoMochila {
    const char* nome;
    std::vector<int> tamanhos;
    std::vector<double> precos;
    std::vector<int> limites;
    int capacidade;
    double valor;
    std::vector<int> padrao;
};

Instancia InstanciaMochila(const std::vector<int>& tamanhos, int capacidade) {
    return CriaInstancia({capacidade}, {1}, tamanhos, std::vector<int>(tamanhos.size(), 1));
}

VetorReal Precos(const std::vector<double>& v) {
    VetorReal p(static_cast<int>(v.size()));
    for (int i = 1; i <= p.tamanho(); ++i) p[i] = v[static_cast<std::size_t>(i - 1)];
    return p;
}

Vetor Inteiros(const std::vector<int>& v) {
    Vetor p(static_cast<int>(v.size()));
    for (int i = 1; i <= p.tamanho(); ++i) p[i] = v[static_cast<std::size_t>(i - 1)];
    return p;
}

TEST(Mochila, CasosDeBorda) {
    const CasoMochila casos[] = {
        {"item longer than the object never enters", {12, 3}, {12, 3}, {5, 5}, 10, 9, {0, 3}},
        {"bound 0 excludes the item", {3, 4}, {3, 4}, {0, 5}, 10, 8, {0, 2}},
        {"bound larger than what fits is harmless", {3}, {3}, {100}, 10, 9, {3}},
        {"m = 1: min(u, trunc(L / l))", {4}, {1.5}, {2}, 100, 3, {2}},
        {"equal ratios: the item given first is preferred", {2, 4}, {2, 4}, {9, 9}, 4, 4, {2, 0}},
        {"largest length that fits", {6, 5, 4}, {6, 5, 4}, {1, 1, 1}, 10, 10, {1, 0, 1}},
        {"all prices non-positive: empty", {2, 3}, {0, -1}, {5, 5}, 10, 0, {0, 0}},
        {"negative price: the enumeration stops short", {3, 4}, {2, -2}, {1, 2}, 11, 0, {0, 0}},
        {"object of length 0", {1, 2}, {5, 7}, {3, 3}, 0, 0, {0, 0}},
        {"every bound 0", {1, 2}, {5, 7}, {0, 0}, 10, 0, {0, 0}},
    };
    for (const CasoMochila& c : casos) {
        const Instancia inst = InstanciaMochila(c.tamanhos, c.capacidade);
        const VetorReal preco = Precos(c.precos);
        const Vetor limite = Inteiros(c.limites);
        Vetor padrao(static_cast<int>(c.tamanhos.size()), 77);  // stale content is cleared
        EXPECT_EQ(Mochila(inst, preco, padrao, limite, 1), c.valor) << c.nome;
        EXPECT_EQ(padrao, Inteiros(c.padrao)) << c.nome;
    }
}

// The bound of every object type, by the sweep over the types in order of length.
std::vector<double> LimitantesDeTodos(const Instancia& inst, const EspacoMochila& espaco) {
    std::vector<int> tipos;
    for (int k = 1; k <= inst.Nb; ++k) tipos.push_back(k);
    std::stable_sort(tipos.begin(), tipos.end(), [&inst](int a, int b) {
        return inst.ComprimentoObjeto[a] < inst.ComprimentoObjeto[b];
    });
    std::vector<double> limitantes(static_cast<std::size_t>(inst.Nb) + 1);
    LimitantesMochila(espaco, inst.ComprimentoObjeto, tipos, limitantes.data());
    return limitantes;
}

// Random cases, positive and mixed-sign prices, checked against the plain enumeration and,
// for positive prices, against brute force (the result is then optimal and, among optimal
// patterns, the first in decreasing lexicographic order of the sorted positions).
TEST(Mochila, IgualAEnumeracaoPassoAPassoOtimaComPrecosPositivosEAbaixoDoLimitante) {
    std::mt19937 gerador(20240611);
    auto sorteia = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); };
    for (int caso = 0; caso < 3000; ++caso) {
        const int m = sorteia(1, 6);
        const int Nb = sorteia(1, 3);
        std::vector<int> comprimentos, estoques, tamanhos, demandas;
        for (int k = 0; k < Nb; ++k) {
            comprimentos.push_back(sorteia(0, 60));
            estoques.push_back(1);
        }
        for (int i = 0; i < m; ++i) {
            tamanhos.push_back(sorteia(1, 25));
            demandas.push_back(sorteia(0, 3));
        }
        const Instancia inst = CriaInstancia(comprimentos, estoques, tamanhos, demandas);
        const bool positivos = caso % 2 == 0;
        VetorReal preco(m);
        for (int i = 1; i <= m; ++i) {
            // Few distinct values, so that equal ratios and equal values are frequent.
            const double base = inst.TamanhoItem[i] * (sorteia(1, 4) / 2.0);
            preco[i] = positivos ? base : base - sorteia(0, 3) * 7.25;
        }
        const VetorReal precoAntes = preco;
        const Vetor demandaAntes = inst.DemandaItem;
        const Vetor tamanhoAntes = inst.TamanhoItem;
        EspacoMochila espaco;
        OrdenaPorRazao(inst, preco, espaco);
        FixaLimites(inst.DemandaItem, espaco);
        const std::vector<double> limitantes = LimitantesDeTodos(inst, espaco);
        for (int k = 1; k <= Nb; ++k) {
            Vetor esperado, obtido(m);
            const double v = MochilaPassoAPasso(inst, preco, esperado, inst.DemandaItem, k);
            ASSERT_EQ(Mochila(inst, preco, obtido, inst.DemandaItem, k), v) << "caso " << caso;
            ASSERT_EQ(obtido, esperado) << "caso " << caso;
            // Brute force over every pattern within the bounds.
            double melhor = 0;
            std::vector<int> a(static_cast<std::size_t>(m), 0);
            for (;;) {
                long long usado = 0;
                double valor = 0;
                for (int i = 0; i < m; ++i) {
                    usado += static_cast<long long>(a[static_cast<std::size_t>(i)]) * tamanhos[static_cast<std::size_t>(i)];
                    valor += a[static_cast<std::size_t>(i)] * preco[i + 1];
                }
                if (usado <= inst.ComprimentoObjeto[k]) melhor = std::max(melhor, valor);
                int i = 0;
                while (i < m && a[static_cast<std::size_t>(i)] == demandas[static_cast<std::size_t>(i)]) a[static_cast<std::size_t>(i++)] = 0;
                if (i == m) break;
                ++a[static_cast<std::size_t>(i)];
            }
            if (positivos) {
                EXPECT_NEAR(v, melhor, 1e-9) << "caso " << caso;
            }
            // The bound that lets the pricing skip object types is never below the best
            // pattern, whatever the signs, and the sweep over all types gives the same.
            const double limitante = LimitanteMochila(espaco, inst.ComprimentoObjeto[k]);
            EXPECT_GE(limitante, melhor) << "caso " << caso;
            EXPECT_EQ(limitantes[static_cast<std::size_t>(k)], limitante) << "caso " << caso;
        }
        EXPECT_EQ(preco, precoAntes);
        EXPECT_EQ(inst.DemandaItem, demandaAntes);
        EXPECT_EQ(inst.TamanhoItem, tamanhoAntes);
    }
}

// The sweep over many object types gives, bit for bit, the bound of each type on its own:
// lengths equal to each other, shorter than every item, or near 2^31, items that all fit or
// not, mixed-sign prices.
TEST(Mochila, LimitantesDeTodosOsTiposIguaisAosDeCadaUm) {
    std::mt19937 gerador(77);
    auto sorteia = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); };
    for (int caso = 0; caso < 600; ++caso) {
        const bool longos = caso % 3 == 2;
        const int m = sorteia(1, 40);
        const int Nb = sorteia(1, 23);
        std::vector<int> comprimentos, tamanhos, demandas;
        for (int k = 0; k < Nb; ++k)
            comprimentos.push_back(longos ? 2147483647 - sorteia(0, 1 << 20) : sorteia(0, 400));
        for (int i = 0; i < m; ++i) {
            tamanhos.push_back(longos ? sorteia(1, 1 << 20) : sorteia(1, 60));
            demandas.push_back(sorteia(0, 5));
        }
        const Instancia inst = CriaInstancia(comprimentos, std::vector<int>(Nb, 1), tamanhos,
                                             demandas);
        VetorReal preco(m);
        for (int i = 1; i <= m; ++i)
            preco[i] = inst.TamanhoItem[i] * (sorteia(1, 9) / 4.0) - (caso % 4 == 1) * sorteia(0, 2);
        EspacoMochila espaco;
        OrdenaPorRazao(inst, preco, espaco);
        FixaLimites(inst.DemandaItem, espaco);
        const std::vector<double> limitantes = LimitantesDeTodos(inst, espaco);
        for (int k = 1; k <= Nb; ++k)
            ASSERT_EQ(std::bit_cast<std::uint64_t>(limitantes[static_cast<std::size_t>(k)]),
                      std::bit_cast<std::uint64_t>(LimitanteMochila(espaco, inst.ComprimentoObjeto[k])))
                << "caso " << caso << ", tipo " << k;
    }
}

// Deeper searches, where the pruning of hopeless subtrees matters most: many items,
// large bounds, prices with and without negative entries, several object lengths.
TEST(Mochila, IgualAEnumeracaoPassoAPassoEmBuscasProfundas) {
    std::mt19937 gerador(99);
    auto sorteia = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); };
    for (int caso = 0; caso < 400; ++caso) {
        const int m = sorteia(5, 30);
        std::vector<int> comprimentos{sorteia(50, 400), sorteia(0, 400), sorteia(50, 400)};
        std::vector<int> tamanhos, demandas;
        for (int i = 0; i < m; ++i) {
            tamanhos.push_back(sorteia(3, 120));
            demandas.push_back(sorteia(0, caso % 3 == 0 ? 40 : 6));
        }
        const Instancia inst = CriaInstancia(comprimentos, {1, 1, 1}, tamanhos, demandas);
        VetorReal preco(m);
        for (int i = 1; i <= m; ++i) {
            preco[i] = inst.TamanhoItem[i] + sorteia(-40, 40) / 8.0;
            if (caso % 4 == 1 && sorteia(0, 5) == 0) preco[i] = -sorteia(1, 50) / 3.0;
        }
        // A price that is infinite or not a number (a broken dual) must still sort and search
        // as the plain routine does.
        if (caso % 50 == 7) preco[sorteia(1, m)] = std::nan("");
        if (caso % 50 == 19) preco[sorteia(1, m)] = HUGE_VAL;
        for (int k = 1; k <= 3; ++k) {
            Vetor esperado, obtido(m);
            const double v = MochilaPassoAPasso(inst, preco, esperado, inst.DemandaItem, k);
            ASSERT_EQ(Mochila(inst, preco, obtido, inst.DemandaItem, k), v) << "caso " << caso;
            ASSERT_EQ(obtido, esperado) << "caso " << caso;
        }
    }
}

// The split form used by the column generation (sort once, many object types and bounds)
// gives what separate calls give, whatever was solved before with the same workspace.
TEST(Mochila, EspacoReutilizadoDaOMesmoResultado) {
    const Instancia inst =
        CriaInstancia({50, 37, 50, 0}, {1, 1, 1, 1}, {7, 11, 13, 5, 9}, {3, 0, 2, 6, 1});
    const VetorReal preco = Precos({9.5, 13.25, -2, 5.5, 11});
    const Vetor outroLimite = Inteiros({1, 4, 0, 2, 3});
    EspacoMochila espaco;
    OrdenaPorRazao(inst, preco, espaco);
    for (const Vetor* limite : {&inst.DemandaItem, &outroLimite, &inst.DemandaItem}) {
        FixaLimites(*limite, espaco);
        for (int k = 1; k <= inst.Nb; ++k) {
            Vetor separado, reutilizado;
            const double v = Mochila(inst, preco, separado, *limite, k);
            EXPECT_EQ(MochilaOrdenada(inst, k, reutilizado, espaco), v);
            EXPECT_EQ(reutilizado, separado);
        }
    }
}

// What an observer of the search is told: the values, and the last pattern.
struct Anotador final : ObservadorMochila {
    int m = 0;
    std::vector<double> valores;
    Vetor ultimo;
    void Melhorou(double valor, const EspacoMochila& espaco, int numMelhor) override {
        valores.push_back(valor);
        ultimo = Vetor(m);
        for (int q = 1; q <= numMelhor; ++q)
            ultimo[ItemDoMelhor(espaco, q)] = static_cast<int>(PecasDoMelhor(espaco, q));
    }
};

// Over many rounds of new prices and bounds, some zero, one workspace gives what a fresh one
// does: nothing found for one round's bounds (the jumps over longer items among them) is used
// in a later one, not even when the count of rounds wraps around. Every other round an
// observer is told of ever better patterns, the last one the result.
TEST(Mochila, EspacoReutilizadoEmMuitasRodadas) {
    std::mt19937 gerador(7);
    const auto sorteia = [&gerador](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(gerador);
    };
    std::vector<int> tamanhos;
    for (int i = 0; i < 40; ++i) tamanhos.push_back(sorteia(3, 60));
    const Instancia inst = CriaInstancia({200, 97, 41, 150}, {1, 1, 1, 1}, tamanhos,
                                         std::vector<int>(tamanhos.size(), 1));
    for (const std::uint32_t inicio : {0u, std::numeric_limits<std::uint32_t>::max() - 5}) {
        EspacoMochila espaco;
        espaco.geracaoLimites = inicio;
        for (int rodada = 0; rodada < 30; ++rodada) {
            VetorReal preco(inst.m);
            Vetor limite(inst.m);
            for (int i = 1; i <= inst.m; ++i) {
                preco[i] = tamanhos[static_cast<std::size_t>(i - 1)] * (1 + sorteia(0, 40) / 100.0);
                limite[i] = sorteia(0, 2) == 0 ? 0 : sorteia(1, 4);
            }
            OrdenaPorRazao(inst, preco, espaco);
            FixaLimites(limite, espaco);
            Anotador anotador;
            anotador.m = inst.m;
            espaco.observador = rodada % 2 == 1 ? &anotador : nullptr;
            for (int k = 1; k <= inst.Nb; ++k) {
                Vetor separado, reutilizado;
                std::vector<int> itens{99};  // whatever it held before is replaced
                const double v = Mochila(inst, preco, separado, limite, k);
                anotador.valores.clear();
                EXPECT_EQ(MochilaOrdenada(inst, k, reutilizado, espaco, &itens), v)
                    << rodada << " " << k;
                EXPECT_EQ(reutilizado, separado) << rodada << " " << k;
                if (espaco.observador != nullptr && v > 0) {
                    ASSERT_FALSE(anotador.valores.empty()) << rodada << " " << k;
                    EXPECT_TRUE(std::is_sorted(anotador.valores.begin(), anotador.valores.end()) &&
                                std::adjacent_find(anotador.valores.begin(),
                                                   anotador.valores.end()) ==
                                    anotador.valores.end())
                        << rodada << " " << k;
                    EXPECT_EQ(anotador.valores.back(), v) << rodada << " " << k;
                    EXPECT_EQ(anotador.ultimo, separado) << rodada << " " << k;
                }
                // The items with pieces, each once.
                std::vector<int> comPecas;
                for (int i = 1; i <= inst.m; ++i)
                    if (separado[i] != 0) comPecas.push_back(i);
                std::sort(itens.begin(), itens.end());
                EXPECT_EQ(itens, comPecas) << rodada << " " << k;
            }
        }
    }
}

// A workspace restricted to the items of a demand walks, round after round, the patterns an
// unrestricted one walks for every bound within that demand: the items left out change price,
// some of them or all at once, sit between and around the kept ones in the order (with many
// equal ratios), a round with an infinite price orders every item again, and a later
// restriction to fewer items replaces the first.
TEST(Mochila, EspacoRestritoAosItensComDemandaDaOMesmoResultado) {
    std::mt19937 gerador(23);
    const auto sorteia = [&gerador](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(gerador);
    };
    for (int caso = 0; caso < 40; ++caso) {
        const int m = sorteia(1, caso < 20 ? 12 : 200);
        std::vector<int> tamanhos, demandas;
        for (int i = 0; i < m; ++i) {
            tamanhos.push_back(sorteia(2, 40));
            demandas.push_back(sorteia(0, 2) == 0 ? 0 : sorteia(1, 4));
        }
        const Instancia inst = CriaInstancia({sorteia(0, 150), sorteia(30, 300)}, {1, 1},
                                             tamanhos, demandas);
        EspacoMochila restrito, livre;
        Vetor demanda = inst.DemandaItem;
        RestringeItens(inst, demanda, restrito);
        VetorReal preco(m);
        for (int i = 1; i <= m; ++i) preco[i] = inst.TamanhoItem[i] * (sorteia(-10, 40) / 20.0);
        for (int rodada = 0; rodada < 12; ++rodada) {
            // The items left out: all of them change now and then, and none in other rounds
            // (their sorted list is then kept as it was).
            for (int i = 1; i <= m; ++i) {
                const bool muda = demanda[i] > 0 ? sorteia(0, 1) == 0
                                                 : rodada % 4 == 3 ||
                                                       (rodada % 4 != 1 && sorteia(0, 2) == 0);
                if (muda) preco[i] = inst.TamanhoItem[i] * (sorteia(-10, 40) / 20.0);
            }
            if (rodada == 7) preco[sorteia(1, m)] = std::numeric_limits<double>::infinity();
            if (rodada == 8)
                for (int i = 1; i <= m; ++i)
                    if (std::isinf(preco[i])) preco[i] = 1;
            if (rodada == 10) {
                for (int i = 1; i <= m; ++i)
                    if (sorteia(0, 2) == 0) demanda[i] = 0;
                RestringeItens(inst, demanda, restrito);
            }
            OrdenaPorRazao(inst, preco, restrito);
            OrdenaPorRazao(inst, preco, livre);
            Vetor parte(m);
            for (int i = 1; i <= m; ++i) parte[i] = sorteia(0, 1) * demanda[i];
            const Vetor* limites[] = {&demanda, &parte};
            for (const Vetor* limite : limites) {
                FixaLimites(*limite, restrito);
                FixaLimites(*limite, livre);
                for (int k = 1; k <= inst.Nb; ++k) {
                    Vetor a, b;
                    const double v = MochilaOrdenada(inst, k, b, livre);
                    ASSERT_EQ(MochilaOrdenada(inst, k, a, restrito), v) << caso << " " << rodada;
                    ASSERT_EQ(a, b) << caso << " " << rodada << " " << k;
                    const double alvo = v - 0.5;
                    ASSERT_EQ(MochilaNaoPassaDe(inst, k, restrito, alvo),
                              MochilaNaoPassaDe(inst, k, livre, alvo));
                    // The same walk, not only the same outcome.
                    ASSERT_EQ(restrito.padroesVisitados, livre.padroesVisitados);
                }
            }
        }
    }
}

// m items of length 1 to 4 at random, one of each, and one object of length 100.
template <typename Sorteia>
Instancia ItensSorteados(int m, Sorteia& sorteia) {
    std::vector<int> tamanhos;
    for (int i = 0; i < m; ++i) tamanhos.push_back(sorteia(1, 4));
    return CriaInstancia({100}, {1}, tamanhos, std::vector<int>(m, 1));
}

// The ratio order kept in the workspace, whether sorted anew or repaired from the previous
// call, is always the stable sort by non-increasing ratio: rounds that change a few, most or
// all prices, with many ties and infinite prices, over sizes with runs of unequal length;
// and ratios that differ only in their last bits beside ones far apart.
TEST(Mochila, OrdemPorRazaoReparadaIgualAOrdenacaoEstavel) {
    std::mt19937 gerador(11);
    auto sorteia = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); };
    for (const bool quaseIguais : {false, true})
    for (const int m : {1, 2, 7, 9, 17, 33, 64, 300, 301}) {
        const Instancia inst = ItensSorteados(m, sorteia);
        VetorReal preco(m);
        for (int i = 1; i <= m; ++i) preco[i] = sorteia(-3, 8);
        EspacoMochila espaco;
        for (int rodada = 0; rodada < 40; ++rodada) {
            const int mudam = std::vector<int>{0, 1, m / 5, m / 2, m - 1, m}[rodada % 6];
            for (int c = 0; c < mudam; ++c) {
                const int i = sorteia(1, m);
                const int tipo = sorteia(0, 20);
                // Infinite prices, and -0 beside 0: equal ratios keep the item order.
                preco[i] = tipo == 0   ? std::numeric_limits<double>::infinity()
                           : tipo == 1 ? -std::numeric_limits<double>::infinity()
                           : tipo == 2 ? -0.0
                           : quaseIguais ? sorteia(1, 2) + sorteia(0, 15) * 0x1p-44
                                         : sorteia(-3, 8) + sorteia(0, 1) * 0.5;
            }
            OrdenaPorRazao(inst, preco, espaco);
            std::vector<int> esperada(static_cast<std::size_t>(m));
            for (int i = 0; i < m; ++i) esperada[static_cast<std::size_t>(i)] = i + 1;
            std::stable_sort(esperada.begin(), esperada.end(), [&](int a, int b) {
                return preco[a] / inst.TamanhoItem[a] > preco[b] / inst.TamanhoItem[b];
            });
            const std::vector<int> obtida(espaco.itemDaPosicao.begin() + 1,
                                          espaco.itemDaPosicao.begin() + m + 1);
            ASSERT_EQ(obtida, esperada) << "m = " << m << ", rodada " << rodada << ", "
                                        << quaseIguais;
        }
    }
}

// A NaN ratio, among the first items or the last ones: the order is that of the insertion
// sort that defines it (an entry moves up past strictly smaller ratios only), which no other
// sort is bound to give, also right after a round without NaN whose order could be repaired.
TEST(Mochila, RazaoNaNOrdenaComoAInsercao) {
    std::mt19937 gerador(5);
    auto sorteia = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); };
    for (const int m : {5, 9, 300})
    for (const int comNaN : {1, 3, m}) {
        const Instancia inst = ItensSorteados(m, sorteia);
        VetorReal preco(m);
        for (int i = 1; i <= m; ++i) preco[i] = sorteia(-3, 8);
        EspacoMochila espaco;
        OrdenaPorRazao(inst, preco, espaco);
        preco[comNaN] = std::numeric_limits<double>::quiet_NaN();
        preco[sorteia(1, m)] += 1;
        OrdenaPorRazao(inst, preco, espaco);
        std::vector<int> esperada;
        for (int i = 1; i <= m; ++i) {
            const auto razao = [&](int a) { return preco[a] / inst.TamanhoItem[a]; };
            esperada.push_back(i);
            for (std::size_t j = esperada.size() - 1; j > 0 && razao(esperada[j - 1]) < razao(i); --j)
                std::swap(esperada[j - 1], esperada[j]);
        }
        const std::vector<int> obtida(espaco.itemDaPosicao.begin() + 1,
                                      espaco.itemDaPosicao.begin() + m + 1);
        EXPECT_EQ(obtida, esperada) << "m = " << m << ", NaN no item " << comNaN;
    }
}

// A cap on the patterns enumerated: the greedy fill with a cap of 1, never more than the
// exact value, the exact result with a cap the search does not reach, and the count of
// patterns visited grows by at most the cap per call.
// The proof that a knapsack stays at or below a value, which lets the pricing skip types
// that cannot win: it may fail to show it, but never claims it wrongly, and it does show it
// when the value is above the relaxation.
TEST(Mochila, ProvaDeQueNaoPassaNuncaErra) {
    std::mt19937 gerador(31);
    auto sorteia = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); };
    int provadas = 0;
    for (int caso = 0; caso < 2000; ++caso) {
        const int m = sorteia(2, 18);
        std::vector<int> tamanhos, demandas;
        for (int i = 0; i < m; ++i) {
            tamanhos.push_back(sorteia(2, 90));
            demandas.push_back(sorteia(0, 5));
        }
        const Instancia inst = CriaInstancia({sorteia(20, 600)}, {1}, tamanhos, demandas);
        const bool positivos = caso % 3 != 0;
        VetorReal preco(m);
        for (int i = 1; i <= m; ++i) {
            const double base = inst.TamanhoItem[i] * (sorteia(1, 8) / 4.0);
            preco[i] = positivos ? base : base - sorteia(0, 4) * 9.5;
        }
        EspacoMochila espaco;
        OrdenaPorRazao(inst, preco, espaco);
        FixaLimites(inst.DemandaItem, espaco);
        Vetor padrao;
        const double v = MochilaOrdenada(inst, 1, padrao, espaco);
        const double limitante = LimitanteMochila(espaco, inst.ComprimentoObjeto[1]);
        const double abaixo = std::nextafter(v, -std::numeric_limits<double>::infinity());
        for (const double alvo : {abaixo, v - 0.5, v - 3.0, v, v + 0.25, v + 2.0, limitante,
                                  limitante + 1.0}) {
            const bool prova = MochilaNaoPassaDe(inst, 1, espaco, alvo);
            if (prova) {
                EXPECT_LE(v, alvo) << "caso " << caso << " alvo " << alvo;
                ++provadas;
            }
        }
        EXPECT_FALSE(MochilaNaoPassaDe(inst, 1, espaco, abaixo)) << "caso " << caso;
        if (positivos && std::isfinite(limitante)) {
            EXPECT_TRUE(MochilaNaoPassaDe(inst, 1, espaco, limitante + 1.0)) << "caso " << caso;
        }
    }
    EXPECT_GT(provadas, 2000);
}

TEST(Mochila, LimiteDePadroesDevolveOMelhorVisto) {
    std::mt19937 gerador(7);
    auto sorteia = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); };
    for (int caso = 0; caso < 100; ++caso) {
        const int m = sorteia(5, 25);
        std::vector<int> tamanhos, demandas;
        for (int i = 0; i < m; ++i) {
            tamanhos.push_back(sorteia(3, 120));
            demandas.push_back(sorteia(1, 6));
        }
        const Instancia inst = CriaInstancia({sorteia(100, 900)}, {1}, tamanhos, demandas);
        VetorReal preco(m);
        for (int i = 1; i <= m; ++i) preco[i] = inst.TamanhoItem[i] * (1 + sorteia(0, 30) / 100.0);
        EspacoMochila espaco;
        OrdenaPorRazao(inst, preco, espaco);
        FixaLimites(inst.DemandaItem, espaco);
        Vetor exato, guloso, limitado, folgado;
        const double v = MochilaOrdenada(inst, 1, exato, espaco);
        const std::uint64_t visitados = espaco.padroesVisitados;
        ASSERT_GE(visitados, 1u);

        espaco.limitePadroes = 1;
        const double g = MochilaOrdenada(inst, 1, guloso, espaco);
        EXPECT_EQ(espaco.padroesVisitados, visitados + 1);
        // The first pattern is the greedy fill in order of value per length.
        std::vector<int> ordem(static_cast<std::size_t>(m));
        for (int i = 0; i < m; ++i) ordem[static_cast<std::size_t>(i)] = i + 1;
        std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
            return preco[a] / inst.TamanhoItem[a] > preco[b] / inst.TamanhoItem[b];
        });
        long long livre = inst.ComprimentoObjeto[1];
        for (const int i : ordem) {
            const long long c = std::min<long long>(inst.DemandaItem[i], livre / inst.TamanhoItem[i]);
            EXPECT_EQ(guloso[i], c) << "caso " << caso << " item " << i;
            livre -= c * inst.TamanhoItem[i];
        }
        EXPECT_LE(g, v);

        espaco.limitePadroes = 1 + visitados / 2;
        EXPECT_LE(MochilaOrdenada(inst, 1, limitado, espaco), v);
        espaco.limitePadroes = visitados + 1;
        EXPECT_EQ(MochilaOrdenada(inst, 1, folgado, espaco), v);
        EXPECT_EQ(folgado, exato);
    }
}

}  // namespace
}  // namespace tirvano
