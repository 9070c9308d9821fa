/*
 * Sizes and grows the solution record and adds up its totals. The three column arrays describe the
 * same patterns, so they grow together, and the totals read columns 1..NumPadroes, whatever room
 * lies beyond them.
 */
#include "modelo/SolucaoCorte.h"

#include <algorithm>

#include "modelo/GeometriaPadrao.h"

namespace tirvano {

SolucaoCorte::SolucaoCorte(const Instancia& inst) {
    // With m = 5 and Nb = 3 this gives max(10, 8, 1) = 10; the 1 keeps a column even for an empty
    // instance.
    const int tamanho = std::max({2 * inst.m, inst.m + inst.Nb, 1});
    MatrizPadroes = MatrizInteira(tamanho, tamanho);
    QuantPadrao = VetorReal(tamanho);
    ObjetoPadrao = Vetor(tamanho);
}

void SolucaoCorte::garanteColunas(int n) {
    if (n <= MatrizPadroes.colunas() && n <= QuantPadrao.tamanho() && n <= ObjetoPadrao.tamanho())
        return;
    // Grow geometrically so that appending one pattern at a time stays cheap.
    const int novo = std::max(n, 2 * MatrizPadroes.colunas());
    // From 10 columns, a request for 11 makes room for 20.
    MatrizPadroes.garante(MatrizPadroes.linhas(), novo);
    QuantPadrao.garante(novo);
    ObjetoPadrao.garante(novo);
}

void SolucaoCorte::garanteLinhas(int linhas) {
    MatrizPadroes.garante(linhas, MatrizPadroes.colunas());
}

double PerdaTotal(const Instancia& inst, const SolucaoCorte& sol) {
    double total = 0;
    for (int j = 1; j <= sol.NumPadroes; ++j) {
        const int objeto = sol.ObjetoPadrao[j];
        // The quantity test is written as a negation so that a NaN is skipped as well.
        if (objeto <= 0 || !(sol.QuantPadrao[j] > 0)) continue;
        const double perda = static_cast<double>(PerdaPadrao(inst, sol.MatrizPadroes.coluna(j), objeto));
        total += perda * sol.QuantPadrao[j];
    }
    return total;
}

double SobrasAproveitaveis(const Instancia& inst, const SolucaoCorte& sol) {
    double total = 0;
    if (inst.SobraMinima <= 0) return total;
    for (int j = 1; j <= sol.NumPadroes; ++j) {
        const int objeto = sol.ObjetoPadrao[j];
        if (objeto <= 0 || objeto > inst.Nb || !(sol.QuantPadrao[j] > 0)) continue;
        const std::int64_t sobra = SobraPadrao(inst, sol.MatrizPadroes.coluna(j), objeto);
        // With a minimum of 50, an offcut of 60 cut 3 times adds 180, and one of 40 adds nothing.
        if (SobraAproveitavel(inst, sobra)) total += static_cast<double>(sobra) * sol.QuantPadrao[j];
    }
    return total;
}

double SomaQuantidades(const SolucaoCorte& sol) {
    double soma = 0;
    // Nothing is filtered here: a pattern without an object type still counts.
    for (int j = 1; j <= sol.NumPadroes; ++j) soma += sol.QuantPadrao[j];
    return soma;
}

}  // namespace tirvano
