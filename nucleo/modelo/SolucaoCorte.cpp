#include "modelo/SolucaoCorte.h"

#include <algorithm>

namespace tirvano {

SolucaoCorte::SolucaoCorte(const Instancia& inst) {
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
        if (objeto <= 0 || !(sol.QuantPadrao[j] > 0)) continue;
        const std::int32_t* padrao = sol.MatrizPadroes.coluna(j);
        // 64-bit: a count times a length near 2^31 must not wrap.
        std::int64_t usado = 0;
        for (int i = 1; i <= inst.m; ++i)
            usado += static_cast<std::int64_t>(padrao[i]) * inst.TamanhoItem[i];
        total += static_cast<double>(inst.ComprimentoObjeto[objeto] - usado) * sol.QuantPadrao[j];
    }
    return total;
}

double SomaQuantidades(const SolucaoCorte& sol) {
    double soma = 0;
    for (int j = 1; j <= sol.NumPadroes; ++j) soma += sol.QuantPadrao[j];
    return soma;
}

}  // namespace tirvano
