// The basis inverse against the plain in-place pivot, entry by entry and pivot by pivot:
// columns that lag behind must end with exactly the values the row-by-row update gives.

#include "solver/InversaBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace tirvano {
namespace {

// The inverse updated as the revised simplex writes it: row r divided by -y(r), then every
// other row i with y(i) != 0 gains y(i) times the new row r.
struct InversaPlena {
    int n;
    std::vector<std::vector<double>> B;  // [row][column], 1-based

    explicit InversaPlena(int n) : n(n), B(n + 1, std::vector<double>(n + 1, 0.0)) {}

    std::vector<double> Coluna(const std::vector<int>& naoNulos, const std::vector<double>& c,
                               int objeto) const {
        std::vector<double> y(n + 1, 0.0);
        for (int i = 1; i <= n; ++i) {
            double soma = 0;
            for (const int j : naoNulos) soma = soma + B[i][j] * c[j];
            y[i] = -soma - B[i][objeto];
        }
        return y;
    }

    void Pivo(int r, const std::vector<double>& y) {
        for (int k = 1; k <= n; ++k) B[r][k] = -B[r][k] / y[r];
        for (int i = 1; i <= n; ++i) {
            if (i == r || y[i] == 0) continue;
            for (int k = 1; k <= n; ++k) B[i][k] = B[i][k] + y[i] * B[r][k];
        }
    }
};

struct Caso {
    std::string nome;
    int n;
    int atraso;
    int vetorMaximo;  // widest vector instructions: 0 SSE2, 1 AVX2, 2 AVX-512 (when there)
    std::vector<int> inertes;  // rows no pivot touches; their columns mirror column `espelho`
    int espelho;
    int linhasDePivo;  // pivots fall on the first this many eligible rows (repeats)
    double esparsidade;  // share of zeros in the entering columns
    // Rows that start asleep, their rows and columns unit ones; an entering column has
    // pieces in one of them, or takes its column, with probability `acorda` (which wakes it).
    std::vector<int> adormecidas = {};
    double acorda = 0;
    // Columns brought up to date ahead of their turn after each pivot: up to this many.
    int adiantadas = 0;
};

// The starting inverse: a random sparse matrix, with the inert rows e_i and their columns
// the negative of the mirror's.
void Inicia(std::mt19937_64& g, const Caso& caso, InversaPlena& plena, InversaBase& inversa) {
    std::uniform_real_distribution<double> valor(-2.0, 2.0);
    std::bernoulli_distribution cheia(0.3);
    std::vector<char> inerte(static_cast<std::size_t>(caso.n) + 1, 0);
    for (const int i : caso.inertes) inerte[static_cast<std::size_t>(i)] = 1;
    for (int i = 1; i <= caso.n; ++i) {
        if (inerte[static_cast<std::size_t>(i)]) {
            plena.B[i][i] = 1;
            continue;
        }
        for (int k = 1; k <= caso.n; ++k)
            if (!inerte[static_cast<std::size_t>(k)])
                plena.B[i][k] = i == k ? 1.0 + std::fabs(valor(g)) : (cheia(g) ? valor(g) : 0.0);
    }
    for (const int a : caso.adormecidas)
        for (int j = 1; j <= caso.n; ++j) {
            if (inerte[static_cast<std::size_t>(j)]) continue;
            plena.B[a][j] = a == j ? 1.0 : 0.0;
            plena.B[j][a] = a == j ? 1.0 : 0.0;
        }
    for (const int k : caso.inertes)
        for (int i = 1; i <= caso.n; ++i)
            if (!inerte[static_cast<std::size_t>(i)]) plena.B[i][k] = -plena.B[i][caso.espelho];
    inversa.LimitaVetor(caso.vetorMaximo);
    inversa.Redimensiona(caso.n, caso.inertes, caso.espelho, caso.atraso, caso.adormecidas);
    for (int i = 1; i <= caso.n; ++i)
        for (int k = 1; k <= caso.n; ++k) inversa.Define(i, k, plena.B[i][k]);
}

void ConfereTudo(InversaBase& inversa, const InversaPlena& plena, const std::string& onde) {
    for (int i = 1; i <= plena.n; ++i)
        for (int k = 1; k <= plena.n; ++k)
            ASSERT_EQ(inversa.valor(i, k), plena.B[i][k]) << onde << " [" << i << ", " << k << "]";
}

TEST(InversaBase, AtrasadaIgualAoPivoPlenoEntradaPorEntrada) {
    const std::vector<Caso> casos = {
        {"sem atraso", 23, 1, 2, {}, 0, 23, 0.6},
        {"atraso 4", 23, 4, 2, {}, 0, 23, 0.6},
        {"atraso 16", 40, 16, 2, {}, 0, 40, 0.7},
        {"atraso 16, SSE2", 40, 16, 0, {}, 0, 40, 0.7},
        {"atraso 16, AVX2", 40, 16, 1, {}, 0, 40, 0.7},
        // The same few rows pivot again and again: a group of pivots on one column then holds
        // the same pivot row twice.
        {"linhas repetidas", 31, 16, 2, {}, 0, 3, 0.5},
        {"linhas repetidas, SSE2", 31, 16, 0, {}, 0, 3, 0.5},
        {"linhas inertes", 37, 8, 2, {2, 5, 6, 30}, 9, 37, 0.6},
        {"colunas densas", 17, 16, 2, {}, 0, 17, 0.0},
        // Asleep rows wake one by one, as a pivot first changes them (or pivots on them):
        // until then the passes leave them out, and then they trade places in the storage.
        {"linhas adormecidas", 41, 16, 2, {}, 0, 41, 0.6, {3, 17, 18, 25, 33, 39, 40, 41}, 0.02},
        {"linhas adormecidas, AVX2", 41, 16, 1, {}, 0, 41, 0.6, {1, 2, 30, 31, 32, 35}, 0.03},
        {"linhas adormecidas, SSE2", 23, 4, 0, {}, 0, 23, 0.5, {5, 6, 7, 20}, 0.02},
        {"adormecidas e inertes", 37, 8, 2, {2, 5, 6, 30}, 9, 37, 0.6, {10, 11, 31, 36}, 0.02},
        // Columns caught up between pivots, a few or all of them (as while a helper prices).
        {"adiantadas", 40, 16, 2, {}, 0, 40, 0.7, {}, 0, 6},
        {"todas adiantadas", 29, 16, 1, {}, 0, 29, 0.6, {}, 0, 64},
        {"adiantadas, adormecidas e inertes", 37, 8, 2, {2, 5, 6, 30}, 9, 37, 0.6,
         {10, 11, 31, 36}, 0.02, 9},
    };
    for (const Caso& caso : casos) {
        std::mt19937_64 g(std::hash<std::string>{}(caso.nome));
        InversaPlena plena(caso.n);
        InversaBase inversa;
        Inicia(g, caso, plena, inversa);
        std::vector<int> elegiveis;  // not inert
        for (int i = 1; i <= caso.n; ++i)
            if (std::find(caso.inertes.begin(), caso.inertes.end(), i) == caso.inertes.end())
                elegiveis.push_back(i);
        std::uniform_real_distribution<double> valor(-3.0, 3.0);
        std::bernoulli_distribution zero(caso.esparsidade);
        std::vector<double> pivo(static_cast<std::size_t>(caso.n) + 1);
        const InversaPlena inicial = plena;
        for (int passo = 0; passo < 300; ++passo) {
            const std::string onde = caso.nome + ", pivo " + std::to_string(passo);
            if (passo == 150) {
                // The same start again in the used storage, as when a solve is run again:
                // what the pivots before woke and summed must not show through.
                ConfereTudo(inversa, plena, onde);
                inversa.Zera();
                plena = inicial;
                for (int i = 1; i <= caso.n; ++i)
                    for (int k = 1; k <= caso.n; ++k) inversa.Define(i, k, plena.B[i][k]);
            }
            // An entering column on the eligible rows, and its updated column both ways.
            std::bernoulli_distribution acorda(caso.acorda);
            const auto dorme = [&caso](int j) {
                return std::find(caso.adormecidas.begin(), caso.adormecidas.end(), j) !=
                       caso.adormecidas.end();
            };
            const auto sorteiaColuna = [&](std::vector<double>& c, std::vector<int>& naoNulos) {
                c.assign(static_cast<std::size_t>(caso.n) + 1, 0.0);
                naoNulos.clear();
                for (const int j : elegiveis)
                    if ((dorme(j) ? acorda(g) : true) && !zero(g)) {
                        c[static_cast<std::size_t>(j)] = valor(g);
                        naoNulos.push_back(j);
                    }
                int objeto = elegiveis[g() % elegiveis.size()];
                while (dorme(objeto) && !acorda(g)) objeto = elegiveis[g() % elegiveis.size()];
                return objeto;
            };
            std::vector<double> c;
            std::vector<int> naoNulos;
            const int objeto = sorteiaColuna(c, naoNulos);
            const std::vector<double> esperado = plena.Coluna(naoNulos, c, objeto);
            std::vector<double> y(static_cast<std::size_t>(caso.n) + 1, 0.0);
            // At once, or in steps with columns caught up in between, at times after the
            // steps of another column, dropped halfway or finished (which wakes its rows).
            const int forma = passo % 4;
            if (forma == 0) {
                inversa.ColunaAtualizada(naoNulos, c.data(), objeto, y.data());
            } else {
                std::vector<double> outraC, outroY(y.size());
                std::vector<int> outros;
                if (forma >= 2) {
                    const int outroObjeto = sorteiaColuna(outraC, outros);
                    inversa.IniciaColuna(outros, outraC.data(), outroObjeto, outroY.data());
                    for (std::size_t k = 0; (forma == 3 || k < outros.size() / 2) &&
                                            inversa.PassoColuna();
                         ++k)
                        inversa.AdiantaColuna();
                }
                inversa.IniciaColuna(naoNulos, c.data(), objeto, y.data());
                while (inversa.PassoColuna()) inversa.AdiantaColuna();
            }
            for (int i = 1; i <= caso.n; ++i)
                ASSERT_EQ(y[i], esperado[i]) << onde << " y " << i << " forma " << forma;
            // A pivot row with a usable y(r) among the allowed rows.
            const int limite = std::min<int>(caso.linhasDePivo, static_cast<int>(elegiveis.size()));
            int r = 0;
            for (int tentativa = 0; tentativa < 50 && r == 0; ++tentativa) {
                const int candidata = elegiveis[g() % static_cast<std::size_t>(limite)];
                if (std::fabs(y[candidata]) > 0.05) r = candidata;
            }
            if (r == 0) continue;
            // Now and then a pivot on another row is prepared and dropped first (as for a
            // pattern made ahead that does not enter): columns caught up, at times another
            // column's steps (which may wake rows), then the pivot prepared anew.
            if (passo % 3 == 1) {
                const int outraLinha = elegiveis[g() % elegiveis.size()];
                if (outraLinha != r && std::fabs(y[outraLinha]) > 0.05) {
                    std::vector<double> descartado(pivo.size());
                    inversa.PreparaPivo(outraLinha, y.data(), descartado.data());
                    for (int a = 0; a < 3 && inversa.AdiantaColuna(); ++a) {
                    }
                    if (passo % 2 == 1) {
                        std::vector<double> outraC, outroY(y.size());
                        std::vector<int> outros;
                        const int outroObjeto = sorteiaColuna(outraC, outros);
                        inversa.ColunaAtualizada(outros, outraC.data(), outroObjeto,
                                                 outroY.data());
                    }
                }
            }
            inversa.PreparaPivo(r, y.data(), pivo.data());
            plena.Pivo(r, y);
            for (int k = 1; k <= caso.n; ++k) ASSERT_EQ(pivo[k], plena.B[r][k]) << onde << " linha " << k;
            inversa.AplicaPivo();
            const int adiantar = caso.adiantadas == 0 ? 0 : static_cast<int>(g() % (caso.adiantadas + 1));
            for (int a = 0; a < adiantar && inversa.AdiantaColuna(); ++a) {
            }
            if (passo % 37 == 0) ConfereTudo(inversa, plena, onde);
        }
        ConfereTudo(inversa, plena, caso.nome + ", no fim");
    }
}

TEST(InversaBase, PivoInfinitoSoMudaAsLinhasQueOPivoMuda) {
    // A row entry near the largest double over a small y(r) overflows to infinity: the rows
    // the pivot leaves alone must keep their values (0 x infinity would make them NaN).
    const int n = 6;
    InversaPlena plena(n);
    InversaBase inversa;
    inversa.Redimensiona(n, {}, 0, 8);
    for (int i = 1; i <= n; ++i) plena.B[i][i] = 1;
    plena.B[2][3] = std::numeric_limits<double>::max();
    plena.B[4][3] = 0.5;
    for (int i = 1; i <= n; ++i)
        for (int k = 1; k <= n; ++k) inversa.Define(i, k, plena.B[i][k]);
    std::vector<double> y = {0, 0.25, -1e-3, 0, 0, 2.0, 0};
    std::vector<double> pivo(n + 1);
    inversa.PreparaPivo(2, y.data(), pivo.data());
    plena.Pivo(2, y);
    inversa.AplicaPivo();
    ASSERT_TRUE(std::isinf(plena.B[2][3]));
    for (int i = 1; i <= n; ++i)
        for (int k = 1; k <= n; ++k) {
            const double v = inversa.valor(i, k);
            if (std::isnan(plena.B[i][k]))
                EXPECT_TRUE(std::isnan(v)) << i << ", " << k;
            else
                EXPECT_EQ(v, plena.B[i][k]) << i << ", " << k;
        }
}

TEST(InversaBase, SomaOndeNaoNuloDeixaComoEstaOndeOPivoEZero) {
    // A zero entry of the pivot row must leave the entry as it was, even -0 (which + 0 x f
    // would turn into +0) or next to an infinite factor; a NaN entry is not zero. Eleven
    // entries: the vector path and the entries after it alike, at every width.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> pivo = {0, 0, 2, -0.0, 0.5, nan, 0, 1e300, 0, 3, -0.0, 0};
    const std::vector<double> antes = {0, -0.0, 1, -0.0, -2, 4, -0.0, 1e300, 7, -0.0, 5, -0.0};
    for (const double fator : {1.5, -0.0, inf}) {
        for (int largura = 0; largura <= 2; ++largura) {
            InversaBase inversa;
            inversa.LimitaVetor(largura);
            inversa.Redimensiona(11);
            std::vector<double> destino = antes;
            inversa.SomaOndeNaoNulo(destino.data(), pivo.data(), fator);
            for (int k = 1; k <= 11; ++k) {
                const double esperado = pivo[k] != 0 ? antes[k] + fator * pivo[k] : antes[k];
                const std::string onde = "fator " + std::to_string(fator) + ", largura " +
                                         std::to_string(largura) + ", entrada " +
                                         std::to_string(k);
                if (std::isnan(esperado))
                    EXPECT_TRUE(std::isnan(destino[k])) << onde;
                else
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(destino[k]),
                              std::bit_cast<std::uint64_t>(esperado))
                        << onde;
            }
        }
    }
}

}  // namespace
}  // namespace tirvano
