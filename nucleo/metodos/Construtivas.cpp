// Constructive FFD and greedy heuristics. Both cut the demand one chosen pattern at a time,
// as many times as the remaining demand and the stock of its type allow.

#include "metodos/Construtivas.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "metodos/PlanoParcial.h"
#include "solver/Mochila.h"

namespace tirvano {

namespace {

// One cut of a constructive heuristic never exceeds this many objects.
constexpr long long kMultiplicidadeMaxima = 360000;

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

bool HeuristicaFFD(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque,
                   const Cancelamento* cancelamento) {
    const int m = inst.m;
    const int Nb = inst.Nb;

    long long demandaTotal = 0;
    for (int i = 1; i <= m; ++i) demandaTotal += demanda[i];
    if (demandaTotal <= 0) return true;

    // The sort depends only on the item lengths, so one sort serves every iteration; the
    // demand is read through the permutation instead of being permuted in place.
    Vetor ordenado(m), item(m);
    OrdenaItensDecrescente(inst, ordenado, item);
    const std::int32_t menor = ordenado[m];

    Vetor padrao(m);         // by sorted position
    Vetor melhorPadrao(m);   // by sorted position
    Vetor padraoItem(m);     // the chosen pattern in item order
    while (true) {
        VerificaCancelamento(cancelamento);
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

        if (melhorTipo == 0) return false;

        const long long q = Multiplicidade(m, padraoItem, demanda, estoque[melhorTipo]);
        for (int i = 1; i <= m; ++i) {
            const long long cortadas = q * padraoItem[i];
            demanda[i] -= static_cast<std::int32_t>(cortadas);
            demandaTotal -= cortadas;
        }
        estoque[melhorTipo] -= static_cast<std::int32_t>(q);
        AdicionaPadrao(inst, sol, padraoItem, static_cast<double>(q), melhorTipo);

        if (demandaTotal <= 0) return true;
    }
}

// ---- Constructive greedy -------------------------------------------------------------------

bool HeuristicaGulosa(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque,
                      const Cancelamento* cancelamento) {
    const int m = inst.m;
    const int Nb = inst.Nb;
    if (TodosNulos(demanda, m)) return true;

    VetorReal preco(m);
    for (int i = 1; i <= m; ++i) preco[i] = static_cast<double>(inst.TamanhoItem[i]);
    // The prices never change: one sort serves the whole run; the bounds (the demand left)
    // change once per iteration, not per object type.
    EspacoMochila espaco;
    espaco.cancelamento = cancelamento;
    OrdenaPorRazao(inst, preco, espaco);

    Vetor padrao(m);
    Vetor melhorPadrao(m);
    double melhorPerda = 0;
    bool nenhumEscolhido = true;
    while (true) {
        VerificaCancelamento(cancelamento);
        int melhorTipo = 0;
        FixaLimites(demanda, espaco);
        for (int k = 1; k <= Nb; ++k) {
            if (estoque[k] == 0) {
                melhorPerda = -1;
                continue;
            }
            const double valor = MochilaOrdenada(inst, k, padrao, espaco);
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

        if (melhorTipo == 0) return false;

        const long long q = Multiplicidade(m, melhorPadrao, demanda, estoque[melhorTipo]);
        for (int i = 1; i <= m; ++i) demanda[i] -= static_cast<std::int32_t>(q * melhorPadrao[i]);
        estoque[melhorTipo] -= static_cast<std::int32_t>(q);
        AdicionaPadrao(inst, sol, melhorPadrao, static_cast<double>(q), melhorTipo);
        nenhumEscolhido = true;

        int atendidos = 0;
        for (int i = 1; i <= m; ++i)
            if (demanda[i] == 0) ++atendidos;
        if (atendidos >= m) return true;
    }
}

}  // namespace tirvano
