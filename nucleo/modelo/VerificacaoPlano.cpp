/*
 * Snaps nearly whole quantities to integers, and tests a plan against its instance. VerificaPlano
 * first makes sure the record can be indexed, then tests the patterns one by one, and for an
 * integer plan finally compares the totals with demand and stock. It returns the first fault as
 * text and leaves the plan unchanged; only ArredondaQuantidadesInteiras writes to it.
 */
#include "modelo/VerificacaoPlano.h"

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <vector>

#include "modelo/GeometriaPadrao.h"

namespace tirvano {

namespace {

std::string Texto(long long v) { return std::to_string(v); }

std::string Real(double v) {
    char s[40];
    // 17 significant digits tell a double from its neighbours, so a quantity just off an integer
    // is not printed as that integer.
    std::snprintf(s, sizeof s, "%.17g", v);
    return s;
}

}  // namespace

void ArredondaQuantidadesInteiras(SolucaoCorte& plano) {
    for (int j = 1; j <= plano.NumPadroes; ++j) {
        const double q = plano.QuantPadrao[j];
        // A quantity farther off is left as it is, and VerificaPlano then refuses it in an integer
        // plan, where it accepts no remainder.
        const double inteiro = std::round(q);
        // + 0.0 turns a -0 (a rounded -3.8e-16) into 0.
        if (std::fabs(q - inteiro) <= kToleranciaInteira) plano.QuantPadrao[j] = inteiro + 0.0;
    }
}

std::optional<std::string> VerificaPlano(const Instancia& inst, const SolucaoCorte& plano,
                                         bool inteiro) {
    const int n = plano.NumPadroes;
    // This comes first because the loops below index the columns up to n and the rows up to m.
    if (n < 0 || n > plano.QuantPadrao.tamanho() || n > plano.ObjetoPadrao.tamanho() ||
        n > plano.MatrizPadroes.colunas() || (n > 0 && plano.MatrizPadroes.linhas() < inst.m))
        return "o registro do plano tem " + Texto(n) + " padrões, fora do seu tamanho.";

    // Quantities above the largest stock cannot be counted in 64 bits below; no valid
    // integer plan has one.
    constexpr double kMaiorQuantidade = 2147483647.0;
    for (int j = 1; j <= n; ++j) {
        const std::string padrao = "o padrão " + Texto(j);
        const int tipo = plano.ObjetoPadrao[j];
        // The type must be known to exist before it indexes the object lengths and stocks.
        if (tipo < 1 || tipo > inst.Nb)
            return padrao + " usa o tipo de objeto " + Texto(tipo) + ", que não existe.";
        const double q = plano.QuantPadrao[j];
        // A NaN compares false, so it would slip past the negative-quantity test of a relaxed
        // plan.
        if (!std::isfinite(q)) return padrao + " tem quantidade " + Real(q) + ".";
        for (int i = 1; i <= inst.m; ++i)
            if (plano.MatrizPadroes(i, j) < 0)
                return padrao + " tem " + Texto(plano.MatrizPadroes(i, j)) + " peças do item " +
                       Texto(i) + ".";
        if (inteiro) {
            if (q < 0 || q != std::trunc(q) || q > kMaiorQuantidade)
                return padrao + " tem quantidade " + Real(q) + ", que não é um inteiro válido.";
        } else if (q < -kToleranciaInteira) {
            return padrao + " tem quantidade negativa (" + Real(q) + ").";
        }
        // A pattern cut zero times cuts nothing, so only an integer plan may keep one that
        // does not fit.
        if ((!inteiro || q > 0) && !CabeNoObjeto(inst, plano.MatrizPadroes.coluna(j), tipo))
            return padrao + " não cabe no objeto do tipo " + Texto(tipo) + " (comprimento " +
                   Texto(inst.ComprimentoObjeto[tipo]) + ").";
    }
    // A relaxed plan is held to its patterns only; demand and stock are counted just for whole
    // quantities.
    if (!inteiro) return std::nullopt;

    // Counts stop as soon as they pass the demand or the stock (both below 2^31), and each
    // term is below 2^62: no overflow.
    for (int i = 1; i <= inst.m; ++i) {
        const long long demanda = inst.DemandaItem[i];
        long long cortadas = 0;
        // Demand must be met exactly. For a demand of 7, patterns giving 2 x 3 and 1 x 1 pass,
        // while 2 x 4 = 8 ends the loop and is reported as too many.
        for (int j = 1; j <= n && cortadas <= demanda; ++j)
            cortadas += static_cast<long long>(plano.MatrizPadroes(i, j)) *
                        static_cast<long long>(plano.QuantPadrao[j]);
        if (cortadas != demanda)
            return "o item " + Texto(i) + " é cortado " +
                   (cortadas > demanda ? "mais" : "menos") + " vezes que a demanda (" +
                   Texto(demanda) + ").";
    }
    std::vector<long long> tomados(static_cast<std::size_t>(inst.Nb) + 1, 0);
    for (int j = 1; j <= n; ++j) {
        const auto tipo = static_cast<std::size_t>(plano.ObjetoPadrao[j]);
        // Patterns can share an object type, so use adds up by type: with a stock of 5, two
        // patterns cut 3 times each fail at the second, when the count reaches 6.
        tomados[tipo] += static_cast<long long>(plano.QuantPadrao[j]);
        if (tomados[tipo] > inst.EstoqueObjeto[plano.ObjetoPadrao[j]])
            return "o plano usa mais objetos do tipo " + Texto(plano.ObjetoPadrao[j]) +
                   " que o estoque (" + Texto(inst.EstoqueObjeto[plano.ObjetoPadrao[j]]) + ").";
    }
    return std::nullopt;
}

}  // namespace tirvano
