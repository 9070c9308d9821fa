/*
 * Checks how numbers are turned into text, how elapsed time is computed from clock readings, and
 * how loss and quantity totals are taken from a cutting solution. Clock readings are fractions of
 * a day, built here by a small helper and passed to TempoDecorrido, whose result also goes through
 * FormatoGeral. The solution tests fill 1-based pattern columns by hand, then change NumPadroes to
 * set how many of them count. The tests are independent, except that one changes the process-wide
 * numeric locale and has to put it back.
 */
#include "io/Formato.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "metodos/Relogio.h"
#include "modelo/SolucaoCorte.h"

namespace tirvano {
namespace {

// Sums in milliseconds, where these values are exact, and divides once, so a reading carries a
// single rounding: 12:00:00.000 gives exactly 0.5.
double Relogio(int h, int min, int s, int ms) {
    return (h * 3600000.0 + min * 60000.0 + s * 1000.0 + ms) / 86400000.0;
}

TEST(FormatoGeral, QuinzeDigitosSemZerosNoFim) {
    struct Caso {
        double valor;
        char separador;
        const char* texto;
    };
    // The first row rounds at the 15th significant digit to 1.24999999999620, then loses its final
    // zero. Small values change notation between 0.0001 and 0.00001, and exponents carry neither a
    // plus sign nor padding.
    const Caso casos[] = {
        {1.2499999999961986, '.', "1.2499999999962"},
        {12.0, '.', "12"},
        {0.0, '.', "0"},
        {-0.0, '.', "0"},
        {100.0, ',', "100"},
        {2.5, ',', "2,5"},
        {-2.5, '.', "-2.5"},
        {1234567.25, '.', "1234567.25"},  // no thousands separator
        {0.1 + 0.2, '.', "0.3"},
        {1.0 / 3.0, ',', "0,333333333333333"},
        {0.0001, '.', "0.0001"},
        {0.00001, '.', "1E-5"},
        {123456789012345.0, '.', "123456789012345"},
        {1e20, '.', "1E20"},
        {-1.5e-7, ',', "-1,5E-7"},
    };
    for (const Caso& c : casos) EXPECT_EQ(FormatoGeral(c.valor, c.separador), c.texto) << c.valor;
    // Very large magnitudes switch to exponent notation.
    EXPECT_NE(FormatoGeral(1e20).find('E'), std::string::npos);
}

TEST(FormatoFixo, LarguraMinimaEDecimais) {
    struct Caso {
        double valor;
        int largura, decimais;
        const char* texto;
    };
    // The width is only a minimum: 2.66 becomes "2.7" and gets two leading spaces, while 123456
    // needs eight characters and is not cut to five.
    const Caso casos[] = {
        {2.66, 5, 1, "  2.7"},   {12, 5, 1, " 12.0"},      {123456, 5, 1, "123456.0"},
        {0, 3, 2, "0.00"},       {40, 3, 2, "40.00"},      {12.5, 6, 3, "12.500"},
        {0.016, 6, 3, " 0.016"}, {22, 6, 3, "22.000"},     {-1.5, 6, 3, "-1.500"},
        {7, 4, 0, "   7"},       {1234567.891, 6, 3, "1234567.891"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FormatoFixo(c.valor, c.largura, c.decimais), c.texto) << c.valor;
}

TEST(Formato, PontoMesmoComLocalidadeDeVirgula) {
    const char* antiga = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may invalidate the returned pointer.
    const std::string guardada = antiga ? antiga : "C";
    // A failed setlocale leaves the locale unchanged, so skipping here needs no restore.
    if (!std::setlocale(LC_NUMERIC, "pt_BR.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "nenhuma localidade com vírgula decimal instalada";
    const std::string fixo = FormatoFixo(2.66, 5, 1);
    const std::string geral = FormatoGeral(2.5);
    const std::string geralVirgula = FormatoGeral(2.5, ',');
    // Restored before the comparisons, so that their outcome cannot leave the changed locale to
    // later tests.
    std::setlocale(LC_NUMERIC, guardada.c_str());
    EXPECT_EQ(fixo, "  2.7");
    EXPECT_EQ(geral, "2.5");
    EXPECT_EQ(geralVirgula, "2,5");
}

TEST(FormatoCurto, MenorTextoQueVoltaAoMesmoValor) {
    EXPECT_EQ(FormatoCurto(0.1), "0.1");
    EXPECT_EQ(FormatoCurto(22), "22");
    EXPECT_EQ(FormatoCurto(1.0 / 3.0), "0.3333333333333333");
    // Needs 17 digits to read back as the same double, whereas FormatoGeral rounds this sum to
    // 0.3.
    EXPECT_EQ(FormatoCurto(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(FormatoCurto(-1), "-1");
}

TEST(Relogio, TempoDecorrido) {
    // 10:00:00.000 to 10:00:01.250: whole milliseconds, without the noise of the difference
    // of two day fractions (1.2499999999961986).
    const double tempo = TempoDecorrido(Relogio(10, 0, 0, 0), Relogio(10, 0, 1, 250));
    EXPECT_EQ(tempo, 1.25);
    EXPECT_EQ(FormatoGeral(tempo), "1.25");
    EXPECT_EQ(TempoDecorrido(Relogio(10, 0, 0, 0), Relogio(10, 0, 0, 152)), 0.152);
    // Equal readings mean no time has passed, not a full day.
    EXPECT_EQ(TempoDecorrido(0.5, 0.5), 0);

    // Across midnight: 23:59:59.500 to 00:00:00.250 is 0.75 s, never negative.
    const double meiaNoite = TempoDecorrido(Relogio(23, 59, 59, 500), Relogio(0, 0, 0, 250));
    EXPECT_EQ(meiaNoite, 0.75);

    // The real time is unknown, so only the range of a day fraction can be checked: midnight is 0
    // and 1 is never reached.
    const double agora = LeituraLocal();
    EXPECT_GE(agora, 0.0);
    EXPECT_LT(agora, 1.0);
}

TEST(PerdaTotal, SoPadroesComObjetoEQuantidadePositivos) {
    const Instancia inst = CriaInstancia({500, 460}, {12, 10}, {120, 80, 50}, {5, 10, 20});
    SolucaoCorte sol(inst);
    auto Padrao = [&](int j, int objeto, double quantidade, int a, int b, int c) {
        sol.ObjetoPadrao[j] = objeto;
        sol.QuantPadrao[j] = quantidade;
        sol.MatrizPadroes(1, j) = a;
        sol.MatrizPadroes(2, j) = b;
        sol.MatrizPadroes(3, j) = c;
    };
    // 3 x 120 + 1 x 50 + 1 x 50 = 460: 40 left of a 500 object, cut 2.5 times.
    Padrao(1, 1, 2.5, 3, 0, 2);
    sol.MatrizPadroes(4, 1) = 1;  // object row: not a piece
    sol.MatrizPadroes(5, 1) = 7;
    Padrao(2, 2, 0, 1, 0, 0);      // quantity 0
    Padrao(3, 0, 5, 1, 0, 0);      // artificial column
    Padrao(4, -1, 5, 1, 0, 0);     // slack of object 1
    Padrao(5, 2, -1, 1, 0, 0);     // negative quantity: the test is strict
    Padrao(6, 2, 3, 0, 0, 1);      // beyond NumPadroes
    sol.NumPadroes = 5;
    EXPECT_EQ(PerdaTotal(inst, sol), 100.0);

    sol.NumPadroes = 6;  // + (460 - 50) x 3
    // Raising the count alone brings in column 6, which was already filled: 410 x 3 = 1230.
    EXPECT_EQ(PerdaTotal(inst, sol), 100.0 + 1230.0);

    sol.NumPadroes = 0;
    EXPECT_EQ(PerdaTotal(inst, sol), 0.0);

    // An overfull pattern gives a negative loss; nothing clamps it.
    Padrao(1, 2, 1, 4, 0, 0);
    sol.NumPadroes = 1;
    // Four pieces of 120 need 480 on a 460 object, cut once.
    EXPECT_EQ(PerdaTotal(inst, sol), -20.0);
}

TEST(SomaQuantidades, SomaEmOrdemDeIndice) {
    const Instancia inst = CriaInstancia({500}, {12}, {120}, {5});
    SolucaoCorte sol(inst);
    sol.garanteColunas(3);
    sol.QuantPadrao[1] = 0.1;
    sol.QuantPadrao[2] = 0.2;
    sol.QuantPadrao[3] = 0.3;
    sol.NumPadroes = 3;
    // In index order the sum is 0.6000000000000001; backwards it would be 0.6.
    EXPECT_EQ(SomaQuantidades(sol), (0.1 + 0.2) + 0.3);
    // Guards the choice of values: if both orders gave the same double, the check above could not
    // detect a changed order.
    EXPECT_NE(SomaQuantidades(sol), (0.3 + 0.2) + 0.1);
    sol.NumPadroes = 2;
    // Column 3 still holds 0.3 but lies beyond the count.
    EXPECT_EQ(SomaQuantidades(sol), 0.1 + 0.2);
    sol.NumPadroes = 0;
    EXPECT_EQ(SomaQuantidades(sol), 0.0);
}

}  // namespace
}  // namespace tirvano
