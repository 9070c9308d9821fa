/*
 * Plan records and their vectors are read and written here by 1-based index, and nothing is kept
 * between calls. Columns go in at the end of a plan, and stock accounting runs from a plan's
 * quantities through ObjetosTomados to RecalculaEstoqueResidual.
 */
#include "metodos/PlanoParcial.h"

namespace tirvano {

void AcrescentaColuna(const Instancia& inst, SolucaoCorte& sol, const std::int32_t* pecas,
                      double quantidade, int objeto) {
    // The room is made before NumPadroes rises, so the count does not cover a column that has no
    // storage yet.
    sol.garanteColunas(sol.NumPadroes + 1);
    sol.garanteLinhas(inst.m);
    ++sol.NumPadroes;
    const int j = sol.NumPadroes;
    sol.QuantPadrao[j] = quantidade;
    sol.ObjetoPadrao[j] = objeto;
    std::int32_t* coluna = sol.MatrizPadroes.coluna(j);
    for (int i = 1; i <= inst.m; ++i) coluna[i] = pecas[i];
}

// NumPadroes is left as it was; a caller that wants an empty plan sets it itself.
void LimpaRegistro(SolucaoCorte& trabalho, int n) {
    trabalho.garanteColunas(n);
    trabalho.garanteLinhas(n);
    for (int j = 1; j <= n; ++j) {
        trabalho.QuantPadrao[j] = 0;
        trabalho.ObjetoPadrao[j] = 0;
        std::int32_t* coluna = trabalho.MatrizPadroes.coluna(j);
        for (int i = 1; i <= n; ++i) coluna[i] = 0;
    }
}

void LimpaQuantidades(SolucaoCorte& trabalho) {
    for (int j = 1; j <= trabalho.QuantPadrao.tamanho(); ++j) trabalho.QuantPadrao[j] = 0;
}

std::vector<long long> ObjetosTomados(const Instancia& inst, const SolucaoCorte& sol) {
    std::vector<long long> tomados(static_cast<std::size_t>(inst.Nb) + 1, 0);
    for (int j = 1; j <= sol.NumPadroes; ++j) {
        const int b = sol.ObjetoPadrao[j];
        // Each quantity is truncated before the sum: two patterns of 1.9 take 1 + 1 = 2 objects,
        // not 3. Types outside 1..Nb, such as the 0 of a cleared column, are skipped.
        if (b >= 1 && b <= inst.Nb) tomados[static_cast<std::size_t>(b)] += Trunca(sol.QuantPadrao[j]);
    }
    return tomados;
}

// EstoqueResidual must already reach index Nb. The result is not clamped: a plan that takes 5 of a
// stock of 3 leaves -2.
void RecalculaEstoqueResidual(const Instancia& inst, const SolucaoCorte& plano,
                              const Vetor& estoque, Vetor& EstoqueResidual) {
    const std::vector<long long> tomados = ObjetosTomados(inst, plano);
    for (int b = 1; b <= inst.Nb; ++b)
        EstoqueResidual[b] =
            static_cast<std::int32_t>(estoque[b] - tomados[static_cast<std::size_t>(b)]);
}

bool TodosNulos(const Vetor& v, int n) {
    for (int i = 1; i <= n; ++i)
        if (v[i] != 0) return false;
    return true;
}

bool MesmosValores(const Vetor& a, const Vetor& b, int n) {
    for (int i = 1; i <= n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace tirvano
