/*
 * Checks the random instance generator: a test fills in only the two counts, GerarExemplo draws
 * the lengths, stocks, sizes and demands from a seed, and the result is held against the rules of
 * the class. VerificaRegras works the size limits out again from the drawn lengths, so it needs no
 * stored answers and serves a sweep over every class. Other tests pin one exact draw, compare
 * seeds, and look past the counts for stray writes. The refusal tests expect ErroEntrada with a
 * telling message and arrays left as they were.
 */
#include "estudo/Gerador.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "modelo/Erros.h"

namespace tirvano {
namespace {

// The generator takes Nb and m from the instance it fills, so these two must be set before each
// call.
Instancia ComContagens(int Nb, int m) {
    Instancia inst;
    inst.Nb = Nb;
    inst.m = m;
    return inst;
}

// Checks every acceptance rule of the five loops on a generated instance.
void VerificaRegras(const Instancia& inst, const ClasseGerador& c) {
    // Distinctness is tested through insert, whose second is false when the value is already in
    // the set.
    std::set<int> comprimentos;
    double soma = 0;
    // Entries run from 1 to Nb, not from 0. The ASSERT macros leave this helper only, so a caller
    // has to ask HasFatalFailure before going on.
    for (int k = 1; k <= inst.Nb; ++k) {
        const int comprimento = inst.ComprimentoObjeto[k];
        ASSERT_GE(comprimento, 0);
        ASSERT_LE(comprimento, 999);
        ASSERT_TRUE(comprimentos.insert(comprimento).second) << "comprimento repetido " << k;
        ASSERT_EQ(inst.IdObjeto[k], k);
        ASSERT_GT(inst.EstoqueObjeto[k], 1);
        // The product is taken before the integer division: m = 1 allows at most 499, m = 3 at
        // most 1498.
        ASSERT_LE(inst.EstoqueObjeto[k], 999 * inst.m / 2);
        // Only neighbours must differ; types 1 and 3 may share a stock.
        if (k > 1) {
            ASSERT_NE(inst.EstoqueObjeto[k], inst.EstoqueObjeto[k - 1]);
        }
        soma += comprimento;
    }
    // Both limits are excluded below. Lengths 406 and 824 average 615, so factors 0.01 and 0.2
    // give lo = 6 and hi = 123, and sizes 7 to 122 are valid. As sizes are distinct too, m cannot
    // exceed hi - lo - 1.
    const double A = std::floor(soma / inst.Nb);
    const int lo = static_cast<int>(std::floor(A * c.f1));
    const int hi = static_cast<int>(std::floor(A * c.f2));
    std::set<int> tamanhos;
    for (int i = 1; i <= inst.m; ++i) {
        ASSERT_GT(inst.TamanhoItem[i], lo);
        ASSERT_LT(inst.TamanhoItem[i], hi);
        ASSERT_TRUE(tamanhos.insert(inst.TamanhoItem[i]).second) << "tamanho repetido " << i;
        ASSERT_GE(inst.DemandaItem[i], 1);
        ASSERT_LE(inst.DemandaItem[i], c.a - 1);
    }
}

TEST(GerarExemplo, RegrasDasClassesValemParaMuitasSementes) {
    const int dimensoes[][2] = {{1, 1}, {2, 3}, {10, 20}, {50, 5}, {300, 60}};
    for (std::size_t classe = 0; classe < ClassesGerador().size(); ++classe) {
        const ClasseGerador& c = ClassesGerador()[classe];
        for (const auto& d : dimensoes) {
            for (std::uint64_t semente = 0; semente < 40; ++semente) {
                Instancia inst = ComContagens(d[0], d[1]);
                try {
                    GerarExemplo(inst, c.a, c.f1, c.f2, semente);
                } catch (const ErroEntrada& e) {
                    // A small average length can leave too few item lengths; nothing else fails.
                    ASSERT_NE(std::string(e.what()).find("tamanhos"), std::string::npos) << e.what();
                    // A refused draw has nothing to check, so the sweep goes on with the next
                    // seed.
                    continue;
                }
                SCOPED_TRACE("classe " + std::to_string(classe) + " Nb " + std::to_string(d[0]) +
                             " m " + std::to_string(d[1]) + " semente " + std::to_string(semente));
                VerificaRegras(inst, c);
                // Without this return, a fatal failure in the helper would be repeated for the
                // remaining seeds and classes.
                if (HasFatalFailure()) return;
            }
        }
    }
}

TEST(GerarExemplo, DemandasCobremTodaAFaixa) {
    // Demands 1..a-1 are all reachable, 0 and a never appear.
    const ClasseGerador& c = ClassesGerador()[4];
    std::set<int> vistas;
    // Thirty seeds of forty items give 1200 demands for nine possible values, so a value that can
    // be drawn is hardly missed.
    for (std::uint64_t semente = 0; semente < 30; ++semente) {
        Instancia inst = ComContagens(5, 40);
        GerarExemplo(inst, c.a, c.f1, c.f2, semente);
        for (int i = 1; i <= inst.m; ++i) vistas.insert(inst.DemandaItem[i]);
    }
    EXPECT_EQ(vistas, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// The bounds are those of r * m / 2 in integers with r up to 999: m = 1 gives at most 499, while m
// = 4 gives 2r, which is even and at most 1998.
TEST(GerarExemplo, EstoquesDependemDeM) {
    for (std::uint64_t semente = 0; semente < 30; ++semente) {
        Instancia um = ComContagens(200, 1);
        GerarExemplo(um, 10, 0.01, 0.8, semente);
        Instancia quatro = ComContagens(200, 4);
        GerarExemplo(quatro, 10, 0.01, 0.8, semente);
        for (int k = 1; k <= 200; ++k) {
            ASSERT_GE(um.EstoqueObjeto[k], 2);
            ASSERT_LE(um.EstoqueObjeto[k], 499);
            ASSERT_EQ(quatro.EstoqueObjeto[k] % 2, 0);
            ASSERT_GE(quatro.EstoqueObjeto[k], 2);
            ASSERT_LE(quatro.EstoqueObjeto[k], 1998);
        }
    }
}

TEST(GerarExemplo, MesmaSementeMesmoExemplo) {
    const ClasseGerador& c = ClassesGerador()[3];
    Instancia a = ComContagens(7, 9);
    Instancia b = ComContagens(7, 9);
    GerarExemplo(a, c.a, c.f1, c.f2, 12345);
    GerarExemplo(b, c.a, c.f1, c.f2, 12345);
    EXPECT_EQ(a.ComprimentoObjeto, b.ComprimentoObjeto);
    EXPECT_EQ(a.EstoqueObjeto, b.EstoqueObjeto);
    EXPECT_EQ(a.TamanhoItem, b.TamanhoItem);
    EXPECT_EQ(a.DemandaItem, b.DemandaItem);
    Instancia outra = ComContagens(7, 9);
    GerarExemplo(outra, c.a, c.f1, c.f2, 12346);
    EXPECT_NE(a.ComprimentoObjeto, outra.ComprimentoObjeto);
}

TEST(GerarExemplo, SorteioFixadoParaUmaSemente) {
    // The draw sequence is part of the file a seed names: the C++ standard fixes mt19937_64 and
    // the bounded draw is our own, so these values hold on every platform.
    Instancia inst = ComContagens(2, 3);
    GerarExemplo(inst, 10, 0.01, 0.2, 42);
    // Joining the ten values into one string makes a mismatch show the whole draw at once.
    const std::string obtido =
        std::to_string(inst.ComprimentoObjeto[1]) + " " + std::to_string(inst.ComprimentoObjeto[2]) +
        " " + std::to_string(inst.EstoqueObjeto[1]) + " " + std::to_string(inst.EstoqueObjeto[2]) +
        " " + std::to_string(inst.TamanhoItem[1]) + " " + std::to_string(inst.TamanhoItem[2]) +
        " " + std::to_string(inst.TamanhoItem[3]) + " " + std::to_string(inst.DemandaItem[1]) +
        " " + std::to_string(inst.DemandaItem[2]) + " " + std::to_string(inst.DemandaItem[3]);
    EXPECT_EQ(obtido, "406 824 675 993 100 92 55 3 2 9");
}

TEST(GerarExemplo, EscreveSoAsEntradasDasContagens) {
    Instancia inst = ComContagens(3, 2);
    // No valid draw is negative, so -7 marks an entry the generator has not written.
    for (int k = 1; k <= MaxObjetos; ++k) inst.ComprimentoObjeto[k] = inst.IdObjeto[k] = -7;
    for (int i = 1; i <= MaxItens; ++i) inst.TamanhoItem[i] = inst.DemandaItem[i] = -7;
    GerarExemplo(inst, 100, 0.2, 0.8, 5);
    // The first entry past each count is the one an off-by-one loop would hit: 4 for Nb = 3, 3 for
    // m = 2.
    EXPECT_EQ(inst.ComprimentoObjeto[4], -7);
    EXPECT_EQ(inst.IdObjeto[4], -7);
    EXPECT_EQ(inst.TamanhoItem[3], -7);
    EXPECT_EQ(inst.DemandaItem[3], -7);
    EXPECT_EQ(inst.Nb, 3);
    EXPECT_EQ(inst.m, 2);
}

TEST(GerarExemplo, ContagensImpossiveisSaoRecusadasSemMudarNada) {
    struct Caso {
        int Nb, m, a;
        double f1, f2;
        const char* trecho;  // part of the message
    };
    // Some refusals depend on the average of the drawn lengths, so they come after drawing has
    // begun and must still leave the instance alone. Equal factors of 0.5 make both size limits
    // the same, hence 0 sizes.
    const Caso casos[] = {
        {1001, 1, 10, 0.01, 0.2, "no máximo 1000 tipos de objetos"},
        {0, 1, 10, 0.01, 0.2, "pelo menos 1 tipo de objeto"},
        {1, 0, 10, 0.01, 0.2, "pelo menos 1 tipo de item"},
        {1, -3, 10, 0.01, 0.2, "pelo menos 1 tipo de item"},
        {5, 1, 1, 0.01, 0.2, "pelo menos 2"},
        // The average object length is below 1000, so class 0 admits fewer than 200 lengths.
        {300, 300, 10, 0.01, 0.2, "Use no máximo"},
        {20, 3, 10, 0.5, 0.5, "admite 0 tamanhos"},
        {2, 1, 10, NAN, 0.5, "finitos"},
    };
    for (const Caso& c : casos) {
        Instancia inst = CriaInstancia({500, 460}, {12, 10}, {120, 80, 50}, {5, 10, 20});
        inst.Nb = c.Nb;
        inst.m = c.m;
        // Copied after the bad counts go in, so the arrays still hold the valid example and any
        // write to them shows.
        const Instancia antes = inst;
        try {
            GerarExemplo(inst, c.a, c.f1, c.f2, 1);
            ADD_FAILURE() << "aceitou Nb " << c.Nb << " m " << c.m;
        } catch (const ErroEntrada& e) {
            EXPECT_NE(std::string(e.what()).find(c.trecho), std::string::npos) << e.what();
        }
        EXPECT_EQ(inst.ComprimentoObjeto, antes.ComprimentoObjeto);
        EXPECT_EQ(inst.EstoqueObjeto, antes.EstoqueObjeto);
        EXPECT_EQ(inst.IdObjeto, antes.IdObjeto);
        EXPECT_EQ(inst.TamanhoItem, antes.TamanhoItem);
        EXPECT_EQ(inst.DemandaItem, antes.DemandaItem);
    }
}

TEST(GerarExemplo, MediaZeroERecusada) {
    // Nb = 1 draws a single length; some seed draws 0, and then no item length exists.
    bool viuZero = false;
    for (std::uint64_t semente = 0; semente < 20000 && !viuZero; ++semente) {
        Instancia inst = ComContagens(1, 1);
        // Other small lengths are refused with a different message; those seeds are passed over
        // and the search continues.
        try {
            GerarExemplo(inst, 10, 0.01, 0.8, semente);
        } catch (const ErroEntrada& e) {
            const std::string msg = e.what();
            if (msg.find("comprimento médio dos objetos sorteados é 0") != std::string::npos)
                viuZero = true;
        }
    }
    EXPECT_TRUE(viuZero);
}

TEST(SementeDoRelogio, MudaComOTempo) {
    const std::uint64_t a = SementeDoRelogio();
    std::uint64_t b = a;
    // Two calls in a row may fall within one clock step, so the reading is repeated until it
    // moves, with a cap that ends the loop if it never does.
    for (int i = 0; i < 1000000 && b == a; ++i) b = SementeDoRelogio();
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace tirvano
