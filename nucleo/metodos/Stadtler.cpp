// Stadtler's rounding with an FFD completion.

#include "metodos/Stadtler.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "metodos/ColunasCandidatas.h"
#include "metodos/Construtivas.h"
#include "metodos/PlanoParcial.h"
#include "modelo/GeometriaPadrao.h"

namespace tirvano {

namespace {

// A fractional part below this is negligible, and so is a decreased quantity.
constexpr long double kToleranciaStadtler = 1e-5L;

}  // namespace

void AcrescentaCandidatosStadtler(const Instancia& inst, SolucaoCorte& sol,
                                  const SolucaoCorte& trabalho, int numCandidatos,
                                  const Vetor& estoque) {
    // Whole-numbered candidates go in as they are; the one with the largest fractional part
    // (the first of equals) goes in rounded up, last.
    int escolhido = 0;
    double melhorFracao = -1;
    for (int c = 1; c <= numCandidatos; ++c) {
        // The relaxation's forced one-piece starting column of a zero-demand item that fits
        // no object can stay a candidate (with quantity 0): it is no pattern to cut.
        if (!CabeNoObjeto(inst, trabalho.MatrizPadroes.coluna(c), trabalho.ObjetoPadrao[c]))
            continue;
        const double q = trabalho.QuantPadrao[c];
        const double f = q - static_cast<double>(Trunca(q));
        if (static_cast<long double>(f) < kToleranciaStadtler) {
            // Whole objects only: kept as 2.0000004 with 715827882 pieces each, the count
            // of cut pieces below would see 334 pieces that no object cuts.
            AcrescentaColuna(inst, sol, trabalho.MatrizPadroes.coluna(c),
                             static_cast<double>(Trunca(q)), trabalho.ObjetoPadrao[c]);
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
                       Vetor& estoque, const ContextoMetodo& contexto) {
    const int m = inst.m;
    const int Nb = inst.Nb;

    sol.NumPadroes = 0;
    SolucaoCorte trabalho(inst);
    Vetor DemandaResidual = demanda;
    Vetor EstoqueResidual = estoque;

    while (true) {
        const std::optional<int> lista =
            ColunasCandidatas(inst, trabalho, DemandaResidual, EstoqueResidual, contexto);
        if (!lista) break;
        const int candidatos = *lista;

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

bool HeuristicaStadtler(const Instancia& inst, SolucaoCorte& sol, Vetor& demanda, Vetor& estoque,
                        const ContextoMetodo& contexto) {
    ArredondaStadtler(inst, sol, demanda, estoque, contexto);
    RetiraExcesso(inst, sol, demanda, estoque);
    return HeuristicaFFD(inst, sol, demanda, estoque, contexto.cancelamento);
}

}  // namespace tirvano
