// Integer heuristics for the cutting stock problem with several object types in limited
// stock. A plan is a list of patterns (pieces per item, object type, whole quantity); every
// heuristic appends its patterns to the caller's record and consumes or reads the caller's
// copies of demand and stock.
//
//  - HeuristicaFFD / HeuristicaGulosa build the plan one pattern per iteration: each object
//    type in stock proposes one pattern (longest items first, or the knapsack that fills the
//    most length), the one with the smallest loss wins and is cut as often as demand and
//    stock allow.
//  - ArredondaResidual rounds the relaxation down, keeps what is cut at least once and solves
//    again for what is left; FFDResidual / GulosaResidual complete the rest constructively.
//  - ArredondaNova (Nova 1, 2, 3) rounds the candidates of each residual relaxation up by one,
//    in the order an ordering gives, lowering each until the iteration fits.
//  - ArredondaStadtler keeps the whole-numbered candidates, rounds the one with the largest
//    fractional part up, and HeuristicaStadtler removes the surplus and finishes with FFD.
//
// The record grows whenever a pattern is appended, so a plan may hold any number of patterns.

#include "metodos/Construtivas.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <vector>

#include "solver/Mochila.h"
#include "solver/GeracaoColunas.h"

namespace tirvano {

namespace {

// One cut of a constructive heuristic never exceeds this many objects.
constexpr long long kMultiplicidadeMaxima = 360000;

// Quantities below this count as zero in the iterative heuristics (compared in long double).
constexpr long double kQuantidadeNula = 1e-6L;
// Stadtler: a fractional part below this is negligible, and so is a decreased quantity.
constexpr long double kToleranciaStadtler = 1e-5L;

long long Trunca(double x) { return static_cast<long long>(x); }

// Appends a new column with the pieces pecas[1..m]; the record grows as needed.
void AcrescentaColuna(const Instancia& inst, SolucaoCorte& sol, const std::int32_t* pecas,
                      double quantidade, int objeto) {
    sol.garanteColunas(sol.NumPadroes + 1);
    sol.garanteLinhas(inst.m);
    ++sol.NumPadroes;
    const int j = sol.NumPadroes;
    sol.QuantPadrao[j] = quantidade;
    sol.ObjetoPadrao[j] = objeto;
    std::int32_t* coluna = sol.MatrizPadroes.coluna(j);
    for (int i = 1; i <= inst.m; ++i) coluna[i] = pecas[i];
}

// Zeroes quantity, object type and matrix rows 1..n of columns 1..n, growing the record
// first so that nothing is written past an end.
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

// Objects of each type (1..Nb) taken by patterns 1..NumPadroes: the sum of their truncated
// quantities.
std::vector<long long> ObjetosTomados(const Instancia& inst, const SolucaoCorte& sol) {
    std::vector<long long> tomados(static_cast<std::size_t>(inst.Nb) + 1, 0);
    for (int j = 1; j <= sol.NumPadroes; ++j) {
        const int b = sol.ObjetoPadrao[j];
        if (b >= 1 && b <= inst.Nb) tomados[static_cast<std::size_t>(b)] += Trunca(sol.QuantPadrao[j]);
    }
    return tomados;
}

// The stock not yet taken by the plan: the stock given minus the objects its patterns take.
void RecalculaEstoqueResidual(const Instancia& inst, const SolucaoCorte& plano, const Vetor& estoque,
                              Vetor& EstoqueResidual) {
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

// The multiplicity of a chosen pattern: as often as every item's remaining demand allows,
// at most kMultiplicidadeMaxima, capped by the stock of its type.
long long Multiplicidade(int m, const Vetor& padrao, const Vetor& demanda, std::int32_t estoque) {
    long long q = kMultiplicidadeMaxima;
    for (int i = 1; i <= m; ++i)
        if (padrao[i] != 0) q = std::min<long long>(q, demanda[i] / padrao[i]);
    return std::min<long long>(q, estoque);
}

// Items longest first; an item passes only strictly shorter ones, so equal lengths keep
// their index order. ordenado[p] is the length at sorted position p, item[p] its index.
void OrdenaItensDecrescente(const Instancia& inst, Vetor& ordenado, Vetor& item) {
    const int m = inst.m;
    for (int p = 1; p <= m; ++p) {
        ordenado[p] = inst.TamanhoItem[p];
        item[p] = p;
    }
    for (int p = 2; p <= m; ++p) {
        const std::int32_t tamanho = ordenado[p];
        const std::int32_t indice = item[p];
        int q = p - 1;
        while (q >= 1 && ordenado[q] < tamanho) {
            ordenado[q + 1] = ordenado[q];
            item[q + 1] = item[q];
            --q;
        }
        ordenado[q + 1] = tamanho;
        item[q + 1] = indice;
    }
}

}  // namespace

void AdicionaPadrao(const Instancia& inst, SolucaoCorte& sol, const Vetor& padrao,
                    double quantidade, int objeto) {
    assert(padrao.tamanho() >= inst.m);
    AcrescentaColuna(inst, sol, padrao.base1(), quantidade, objeto);
}

// ---- Constructive FFD ----------------------------------------------------------------------

void HeuristicaFFD(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque) {
    const int m = inst.m;
    const int Nb = inst.Nb;
    sol.ValorObjetivo = 0;

    long long demandaTotal = 0;
    for (int i = 1; i <= m; ++i) demandaTotal += demanda[i];
    if (demandaTotal <= 0) return;

    // The sort depends only on the item lengths, so one sort serves every iteration; the
    // demand is read through the permutation instead of being permuted in place.
    Vetor ordenado(m), item(m);
    OrdenaItensDecrescente(inst, ordenado, item);
    const std::int32_t menor = ordenado[m];

    Vetor padrao(m);         // by sorted position
    Vetor melhorPadrao(m);   // by sorted position
    Vetor padraoItem(m);     // the chosen pattern in item order
    while (true) {
        int melhorTipo = 0;
        double melhorPerda = 0;
        bool nenhumEscolhido = true;
        for (int p = 1; p <= m; ++p) melhorPadrao[p] = 0;

        for (int k = 1; k <= Nb; ++k) {
            if (estoque[k] == 0) {
                // An exhausted type blocks every later type from replacing a chosen one.
                melhorPerda = -1;
                continue;
            }
            std::int32_t livre = inst.ComprimentoObjeto[k];
            bool vazio = true;
            for (int p = 1; p <= m; ++p) padrao[p] = 0;
            for (int p = 1; p <= m && livre >= menor; ++p) {
                const std::int32_t pecas = std::min(livre / ordenado[p], demanda[item[p]]);
                padrao[p] = pecas;
                livre -= pecas * ordenado[p];
                if (pecas != 0) vazio = false;
            }
            // A type that cuts nothing would only waste whole objects: pass it over without
            // touching the best loss.
            if (vazio) continue;
            const double perda = static_cast<double>(livre);
            if (nenhumEscolhido || melhorPerda > perda) {
                melhorPerda = perda;
                melhorTipo = k;
                for (int p = 1; p <= m; ++p) melhorPadrao[p] = padrao[p];
                nenhumEscolhido = false;
            }
        }

        for (int p = 1; p <= m; ++p) padraoItem[item[p]] = melhorPadrao[p];

        if (melhorTipo == 0) {
            sol.ValorObjetivo = -1;
            return;
        }

        const long long q = Multiplicidade(m, padraoItem, demanda, estoque[melhorTipo]);
        for (int i = 1; i <= m; ++i) {
            const long long cortadas = q * padraoItem[i];
            demanda[i] -= static_cast<std::int32_t>(cortadas);
            demandaTotal -= cortadas;
        }
        estoque[melhorTipo] -= static_cast<std::int32_t>(q);
        AdicionaPadrao(inst, sol, padraoItem, static_cast<double>(q), melhorTipo);

        if (demandaTotal <= 0) return;
    }
}

// ---- Constructive greedy -------------------------------------------------------------------

void HeuristicaGulosa(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque) {
    const int m = inst.m;
    const int Nb = inst.Nb;
    if (TodosNulos(demanda, m)) return;

    VetorReal preco(m);
    for (int i = 1; i <= m; ++i) preco[i] = static_cast<double>(inst.TamanhoItem[i]);

    Vetor padrao(m);
    Vetor melhorPadrao(m);
    double melhorPerda = 0;
    bool nenhumEscolhido = true;
    while (true) {
        int melhorTipo = 0;
        for (int k = 1; k <= Nb; ++k) {
            if (estoque[k] == 0) {
                melhorPerda = -1;
                continue;
            }
            const double valor = Mochila(inst, preco, padrao, demanda, k);
            // As in FFD, a type whose pattern holds no piece is passed over.
            if (TodosNulos(padrao, m)) continue;
            const double perda = static_cast<double>(inst.ComprimentoObjeto[k]) - valor;
            if (nenhumEscolhido || melhorPerda > perda) {
                melhorPerda = perda;
                melhorTipo = k;
                for (int i = 1; i <= m; ++i) melhorPadrao[i] = padrao[i];
                nenhumEscolhido = false;
            }
        }

        if (melhorTipo == 0) {
            sol.ValorObjetivo = -1;
            return;
        }

        const long long q = Multiplicidade(m, melhorPadrao, demanda, estoque[melhorTipo]);
        for (int i = 1; i <= m; ++i) demanda[i] -= static_cast<std::int32_t>(q * melhorPadrao[i]);
        estoque[melhorTipo] -= static_cast<std::int32_t>(q);
        AdicionaPadrao(inst, sol, melhorPadrao, static_cast<double>(q), melhorTipo);
        nenhumEscolhido = true;

        int atendidos = 0;
        for (int i = 1; i <= m; ++i)
            if (demanda[i] == 0) ++atendidos;
        if (atendidos >= m) return;
    }
}

// ---- Residual rounding ---------------------------------------------------------------------

void ArredondaParaBaixo(SolucaoCorte& sol) {
    for (int j = 1; j <= sol.NumPadroes; ++j)
        sol.QuantPadrao[j] = std::trunc(sol.QuantPadrao[j] + 0.00001);
}

void ArredondaResidual(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque) {
    const int m = inst.m;
    const int Nb = inst.Nb;

    sol.NumPadroes = 0;
    Vetor DemandaResidual = demanda;
    Vetor EstoqueResidual = estoque;
    SolucaoCorte trabalho(inst);

    while (true) {
        sol.ValorObjetivo = 0;
        LimpaRegistro(trabalho, 2 * m);

        GeracaoColunas(inst, trabalho, DemandaResidual, EstoqueResidual);
        sol.ValorObjetivo = trabalho.ValorObjetivo;
        if (sol.ValorObjetivo == -1) return;

        ArredondaParaBaixo(trabalho);
        const int K = trabalho.NumPadroes;

        bool nadaCortado = true;
        for (int j = 1; j <= K; ++j)
            if (!(trabalho.QuantPadrao[j] < 1e-8)) nadaCortado = false;
        if (nadaCortado) {
            for (int i = 1; i <= m; ++i) demanda[i] = DemandaResidual[i];
            for (int k = 1; k <= Nb; ++k) estoque[k] = EstoqueResidual[k];
            sol.ValorObjetivo = -2;
            return;
        }

        for (int j = 1; j <= K; ++j)
            if (trabalho.QuantPadrao[j] > 1e-6)
                AcrescentaColuna(inst, sol, trabalho.MatrizPadroes.coluna(j),
                                 trabalho.QuantPadrao[j], trabalho.ObjetoPadrao[j]);

        // Residual demand and stock from scratch, over the whole plan so far.
        for (int i = 1; i <= m; ++i) {
            double cortadas = 0;
            for (int j = 1; j <= sol.NumPadroes; ++j)
                cortadas += static_cast<double>(sol.MatrizPadroes(i, j)) * sol.QuantPadrao[j];
            DemandaResidual[i] = static_cast<std::int32_t>(demanda[i] - Trunca(cortadas));
        }
        RecalculaEstoqueResidual(inst, sol, estoque, EstoqueResidual);

        if (TodosNulos(DemandaResidual, m)) {
            sol.ValorObjetivo = SomaQuantidades(sol);
            return;
        }
    }
}

void FFDResidual(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque) {
    ArredondaResidual(inst, sol, demanda, estoque);
    if (sol.ValorObjetivo == -2) HeuristicaFFD(inst, sol, demanda, estoque);
}

void GulosaResidual(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque) {
    ArredondaResidual(inst, sol, demanda, estoque);
    if (sol.ValorObjetivo == -2) HeuristicaGulosa(inst, sol, demanda, estoque);
}

// ---- Candidate columns of a residual relaxation --------------------------------------------

int ColunasCandidatas(const Instancia& inst, SolucaoCorte& trabalho, double& ValorObjetivo,
                      const Vetor& DemandaResidual, const Vetor& EstoqueResidual) {
    GeracaoColunas(inst, trabalho, DemandaResidual, EstoqueResidual);
    ValorObjetivo = trabalho.ValorObjetivo;
    if (ValorObjetivo == -1) return 0;
    return SelecionaCandidatos(inst, trabalho);
}

int SelecionaCandidatos(const Instancia& inst, SolucaoCorte& trabalho) {
    // Pattern columns (object type >= 1) to the front, in the order the solve left them.
    const int n = inst.m + inst.Nb;
    int candidatos = 0;
    for (int i = 1; i <= n; ++i) {
        if (trabalho.ObjetoPadrao[i] >= 1) {
            ++candidatos;
            TrocaColunas(inst, candidatos, i, trabalho);
        }
    }

    // Drop quantities near zero by moving the last candidate into their place. The last
    // place is never examined, so the list may end with one such column.
    auto nula = [&](int p) {
        return static_cast<long double>(trabalho.QuantPadrao[p]) < kQuantidadeNula;
    };
    int p = 1;
    while (p < candidatos) {
        while (nula(p) && p < candidatos) {
            TrocaColunas(inst, p, candidatos, trabalho);
            --candidatos;
        }
        ++p;
    }
    return candidatos;
}

// ---- Nova family: iterative rounding up ----------------------------------------------------

Vetor OrdenaPorQuantidade(const Instancia&, const SolucaoCorte& trabalho, int numCandidatos) {
    Vetor ordem(numCandidatos);
    for (int p = 1; p <= numCandidatos; ++p) ordem[p] = p;
    for (int p = 2; p <= numCandidatos; ++p) {
        const std::int32_t c = ordem[p];
        const double quantidade = trabalho.QuantPadrao[c];
        int q = p - 1;
        while (q >= 1 && trabalho.QuantPadrao[ordem[q]] < quantidade) {
            ordem[q + 1] = ordem[q];
            --q;
        }
        ordem[q + 1] = c;
    }
    return ordem;
}

Vetor OrdenaPorPerda(const Instancia& inst, const SolucaoCorte& trabalho, int numCandidatos) {
    Vetor ordem = OrdenaPorQuantidade(inst, trabalho, numCandidatos);
    std::vector<long long> perda(static_cast<std::size_t>(numCandidatos) + 1, 0);
    for (int c = 1; c <= numCandidatos; ++c) {
        const std::int32_t* pecas = trabalho.MatrizPadroes.coluna(c);
        long long usado = 0;
        for (int i = 1; i <= inst.m; ++i)
            usado += static_cast<long long>(pecas[i]) * inst.TamanhoItem[i];
        perda[static_cast<std::size_t>(c)] =
            inst.ComprimentoObjeto[trabalho.ObjetoPadrao[c]] - usado;
    }
    for (int p = 2; p <= numCandidatos; ++p) {
        const std::int32_t c = ordem[p];
        const long long perdaC = perda[static_cast<std::size_t>(c)];
        int q = p - 1;
        while (q >= 1 && perda[static_cast<std::size_t>(ordem[q])] > perdaC) {
            ordem[q + 1] = ordem[q];
            --q;
        }
        ordem[q + 1] = c;
    }
    return ordem;
}

VetorReal ArredondaCandidatos(const Instancia& inst, const SolucaoCorte& trabalho,
                              int numCandidatos, const Vetor& ordem,
                              const Vetor& DemandaResidual, const Vetor& EstoqueResidual) {
    const int m = inst.m;
    VetorReal arredondada(numCandidatos);
    // Pieces and objects of the candidates already rounded.
    std::vector<long long> pecasFixadas(static_cast<std::size_t>(m) + 1, 0);
    std::vector<long long> objetosFixados(static_cast<std::size_t>(inst.Nb) + 1, 0);
    for (int k = 1; k <= numCandidatos; ++k) {
        const int j = ordem[k];
        const std::int32_t* pecas = trabalho.MatrizPadroes.coluna(j);
        const int b = trabalho.ObjetoPadrao[j];
        // Start one above the whole part and lower until the iteration fits the residual
        // demand and stock. Every count grows with the quantity of j and the state before
        // j fits, so the largest fitting quantity is found directly instead of one step at a
        // time (a lowering can run to the whole demand).
        long long x = Trunca(trabalho.QuantPadrao[j]) + 1;
        for (int i = 1; i <= m; ++i) {
            if (pecas[i] > 0) {
                const long long folga = DemandaResidual[i] - pecasFixadas[static_cast<std::size_t>(i)];
                x = std::min(x, folga / pecas[i]);
            }
        }
        x = std::min(x, EstoqueResidual[b] - objetosFixados[static_cast<std::size_t>(b)]);
        x = std::max(x, 0LL);
        arredondada[j] = static_cast<double>(x);
        for (int i = 1; i <= m; ++i) pecasFixadas[static_cast<std::size_t>(i)] += pecas[i] * x;
        objetosFixados[static_cast<std::size_t>(b)] += x;
    }
    return arredondada;
}

void ArredondaNova(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                   const Vetor& estoque, Ordenacao ordenacao) {
    const int m = inst.m;

    sol.NumPadroes = 0;
    SolucaoCorte trabalho(inst);
    Vetor DemandaResidual = demanda;
    Vetor EstoqueResidual = estoque;

    while (true) {
        const int candidatos =
            ColunasCandidatas(inst, trabalho, sol.ValorObjetivo, DemandaResidual, EstoqueResidual);
        if (sol.ValorObjetivo == -1) break;

        const Vetor ordem = ordenacao(inst, trabalho, candidatos);
        const VetorReal arredondada = ArredondaCandidatos(inst, trabalho, candidatos, ordem,
                                                          DemandaResidual, EstoqueResidual);

        // What the whole iteration cuts leaves the residual demand.
        for (int c = 1; c <= candidatos; ++c) {
            const std::int32_t* pecas = trabalho.MatrizPadroes.coluna(c);
            for (int i = 1; i <= m; ++i)
                DemandaResidual[i] -=
                    static_cast<std::int32_t>(Trunca(static_cast<double>(pecas[i]) * arredondada[c]));
        }

        const int antes = sol.NumPadroes;
        for (int c = 1; c <= candidatos; ++c)
            if (static_cast<long double>(arredondada[c]) > kQuantidadeNula)
                AcrescentaColuna(inst, sol, trabalho.MatrizPadroes.coluna(c), arredondada[c],
                                 trabalho.ObjetoPadrao[c]);

        RecalculaEstoqueResidual(inst, sol, estoque, EstoqueResidual);

        if (TodosNulos(DemandaResidual, m)) break;
        // Nothing appended: the residual problem is the same as before and would be solved
        // the same way for ever. Numerically degenerate relaxations only.
        if (sol.NumPadroes == antes) {
            sol.ValorObjetivo = -1;
            break;
        }
        LimpaQuantidades(trabalho);
    }

    if (sol.ValorObjetivo != -1) sol.ValorObjetivo = SomaQuantidades(sol);
}

void HeuristicaNova1(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                     const Vetor& estoque) {
    ArredondaNova(inst, sol, demanda, estoque, OrdenaPorQuantidade);
}

void HeuristicaNova2(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                     const Vetor& estoque) {
    ArredondaNova(inst, sol, demanda, estoque, OrdenaPorPerda);
}

// ---- Stadtler ------------------------------------------------------------------------------

void AcrescentaCandidatosStadtler(const Instancia& inst, SolucaoCorte& sol,
                                  const SolucaoCorte& trabalho, int numCandidatos,
                                  const Vetor& estoque) {
    // Whole-numbered candidates go in as they are; the one with the largest fractional part
    // (the first of equals) goes in rounded up, last.
    int escolhido = 0;
    double melhorFracao = -1;
    for (int c = 1; c <= numCandidatos; ++c) {
        const double q = trabalho.QuantPadrao[c];
        const double f = q - static_cast<double>(Trunca(q));
        if (static_cast<long double>(f) < kToleranciaStadtler) {
            AcrescentaColuna(inst, sol, trabalho.MatrizPadroes.coluna(c), q,
                             trabalho.ObjetoPadrao[c]);
        } else if (f > melhorFracao) {
            escolhido = c;
            melhorFracao = f;
        }
    }
    if (escolhido != 0)
        AcrescentaColuna(inst, sol, trabalho.MatrizPadroes.coluna(escolhido),
                         static_cast<double>(Trunca(trabalho.QuantPadrao[escolhido]) + 1),
                         trabalho.ObjetoPadrao[escolhido]);

    // A type taken beyond its stock lowers the last pattern, whatever its type; the counts
    // are not brought up to date between types.
    const std::vector<long long> tomados = ObjetosTomados(inst, sol);
    for (int b = 1; b <= inst.Nb; ++b)
        if (estoque[b] < tomados[static_cast<std::size_t>(b)]) sol.QuantPadrao[sol.NumPadroes] -= 1;
}

void ArredondaStadtler(const Instancia& inst, SolucaoCorte& sol, const Vetor& demanda,
                       Vetor& estoque) {
    const int m = inst.m;
    const int Nb = inst.Nb;

    sol.NumPadroes = 0;
    SolucaoCorte trabalho(inst);
    Vetor DemandaResidual = demanda;
    Vetor EstoqueResidual = estoque;

    while (true) {
        const int candidatos =
            ColunasCandidatas(inst, trabalho, sol.ValorObjetivo, DemandaResidual, EstoqueResidual);
        if (sol.ValorObjetivo == -1) break;

        AcrescentaCandidatosStadtler(inst, sol, trabalho, candidatos, estoque);

        const Vetor demandaAntes = DemandaResidual;
        const Vetor estoqueAntes = EstoqueResidual;
        for (int i = 1; i <= m; ++i) {
            long long produzidas = 0;
            for (int k = 1; k <= sol.NumPadroes; ++k)
                produzidas +=
                    Trunca(static_cast<double>(sol.MatrizPadroes(i, k)) * sol.QuantPadrao[k]);
            const long long falta = demanda[i] - produzidas;
            DemandaResidual[i] = static_cast<std::int32_t>(falta < 0 ? 0 : falta);
        }
        RecalculaEstoqueResidual(inst, sol, estoque, EstoqueResidual);

        if (TodosNulos(DemandaResidual, m)) break;
        // The same residual problem again would be solved the same way for ever; the
        // completion takes over instead. Numerically degenerate relaxations only.
        if (MesmosValores(DemandaResidual, demandaAntes, m) &&
            MesmosValores(EstoqueResidual, estoqueAntes, Nb))
            break;
        LimpaQuantidades(trabalho);
    }

    for (int b = 1; b <= Nb; ++b) estoque[b] = EstoqueResidual[b];
}

void RetiraExcesso(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque) {
    const int m = inst.m;
    // The surplus of item i is what the plan cuts beyond its demand (negative while demand
    // is open); a pattern scores the length of surplus pieces one object of it would take back.
    std::vector<long long> excesso(static_cast<std::size_t>(m) + 1);
    while (true) {
        bool haExcesso = false;
        for (int i = 1; i <= m; ++i) {
            long long cortadas = 0;
            for (int k = 1; k <= sol.NumPadroes; ++k)
                cortadas += Trunca(sol.QuantPadrao[k]) * sol.MatrizPadroes(i, k);
            excesso[static_cast<std::size_t>(i)] = cortadas - demanda[i];
            if (excesso[static_cast<std::size_t>(i)] > 0) haExcesso = true;
        }
        if (!haExcesso) break;

        long long melhorPontos = -1;
        int escolhido = 0;
        for (int k = 1; k <= sol.NumPadroes; ++k) {
            const std::int32_t* pecas = sol.MatrizPadroes.coluna(k);
            long long pontos = 0;
            for (int i = 1; i <= m; ++i) {
                const long long e = excesso[static_cast<std::size_t>(i)];
                if (e > 0) pontos += std::min<long long>(pecas[i], e) * inst.TamanhoItem[i];
            }
            if (pontos >= melhorPontos) {  // the highest column wins ties
                melhorPontos = pontos;
                escolhido = k;
            }
        }

        // Only a pattern that took an object can give one back: one kept with quantity 0
        // (or a hair below) took none, and returning one would let the completion cut
        // beyond the stock.
        if (Trunca(sol.QuantPadrao[escolhido]) >= 1) estoque[sol.ObjetoPadrao[escolhido]] += 1;
        sol.QuantPadrao[escolhido] -= 1;

        if (static_cast<long double>(sol.QuantPadrao[escolhido]) < kToleranciaStadtler) {
            const int ultimo = sol.NumPadroes;
            if (escolhido != ultimo) {
                std::swap(sol.QuantPadrao[escolhido], sol.QuantPadrao[ultimo]);
                std::swap(sol.ObjetoPadrao[escolhido], sol.ObjetoPadrao[ultimo]);
                std::int32_t* a = sol.MatrizPadroes.coluna(escolhido);
                std::int32_t* b = sol.MatrizPadroes.coluna(ultimo);
                for (int i = 1; i <= m; ++i) std::swap(a[i], b[i]);
            }
            sol.ObjetoPadrao[ultimo] = 0;
            std::int32_t* coluna = sol.MatrizPadroes.coluna(ultimo);
            for (int i = 1; i <= m; ++i) coluna[i] = 0;
            --sol.NumPadroes;
        }
    }

    for (int i = 1; i <= m; ++i)
        demanda[i] = static_cast<std::int32_t>(-excesso[static_cast<std::size_t>(i)]);
}

void HeuristicaStadtler(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque) {
    ArredondaStadtler(inst, sol, demanda, estoque);
    RetiraExcesso(inst, sol, demanda, estoque);
    HeuristicaFFD(inst, sol, demanda, estoque);

    if (sol.ValorObjetivo != -1) sol.ValorObjetivo = SomaQuantidades(sol);
}

}  // namespace tirvano
