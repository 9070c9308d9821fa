/*
 * Measures one pattern against one object type, checks the shop-floor values, and turns an
 * instance with kerf and trims into a plain one with the same fitting patterns. DescreveCorte
 * gathers the sums of the smaller functions and derives the loss and the offcut from them.
 * InstanciaDosMetodos relies on VerificaGeometria having accepted the instance, because that is
 * where its narrowed lengths are bounded.
 */
#include "modelo/GeometriaPadrao.h"

#include <algorithm>
#include <cstdint>

namespace tirvano {

namespace {

std::string Num(long long v) { return std::to_string(v); }

// Refilo "de 10 em cada ponta" and kerf "de 3", as the messages name them.
std::string DescreveValores(const Instancia& inst) {
    std::string s;
    if (inst.Kerf > 0) s += "a serra (kerf) de " + Num(inst.Kerf);
    if (inst.Refilo > 0)
        s += std::string(s.empty() ? "" : " e ") + "o refilo de " + Num(inst.Refilo) +
             " em cada ponta";
    return s;
}

}  // namespace

std::int64_t ComprimentoPadrao(const Instancia& inst, const std::int32_t* pecas) {
    std::int64_t usado = 0;
    // Each count is widened before the product, which could otherwise pass 32 bits: 50000 pieces
    // of 50000 make 2500000000.
    for (int i = 1; i <= inst.m; ++i)
        usado += static_cast<std::int64_t>(pecas[i]) * inst.TamanhoItem[i];
    return usado;
}

std::int64_t NumeroPecas(const Instancia& inst, const std::int32_t* pecas) {
    std::int64_t n = 0;
    for (int i = 1; i <= inst.m; ++i) n += pecas[i];
    return n;
}

std::int64_t ComprimentoOcupado(const Instancia& inst, const std::int32_t* pecas) {
    const std::int64_t n = NumeroPecas(inst, pecas);
    // Without this an empty pattern would count -1 kerf. With kerf 3, three pieces of 28 take 84 +
    // 2 x 3 = 90.
    if (n <= 0) return 0;
    return ComprimentoPadrao(inst, pecas) + (n - 1) * static_cast<std::int64_t>(inst.Kerf);
}

std::int64_t ComprimentoUtil(const Instancia& inst, int objeto) {
    return static_cast<std::int64_t>(inst.ComprimentoObjeto[objeto]) -
           2 * static_cast<std::int64_t>(inst.Refilo);
}

bool CabeNoObjeto(const Instancia& inst, const std::int32_t* pecas, int objeto) {
    // n pieces take n kerfs but the last, so they fit when the sum of (length + kerf) is at
    // most the usable length plus one kerf. Summed until it passes that limit (below 2^32):
    // each term is below 2^63, so even a pattern far too long never overflows.
    const std::int64_t limite = ComprimentoUtil(inst, objeto) + inst.Kerf;
    // With a usable length of 90 and kerf 3 the limit is 93: three pieces of 28 add up to 3 x 31 =
    // 93 and fit, three of 29 reach 96 and do not.
    std::int64_t ocupado = 0;
    for (int i = 1; i <= inst.m; ++i) {
        if (pecas[i] == 0) continue;
        ocupado += static_cast<std::int64_t>(pecas[i]) *
                   (static_cast<std::int64_t>(inst.TamanhoItem[i]) + inst.Kerf);
        // Stopping here is right only when no count is negative, as no later item can then bring
        // the sum back down; VerificaPlano tests the signs before it calls.
        if (ocupado > limite) return false;
    }
    return true;
}

// Nothing is clamped, so pieces longer than the object give a negative loss.
std::int64_t PerdaPadrao(const Instancia& inst, const std::int32_t* pecas, int objeto) {
    return inst.ComprimentoObjeto[objeto] - ComprimentoPadrao(inst, pecas);
}

// Takes the offcut from the full bar layout, so it has a single definition; a pattern that does
// not fit leaves it at its initial 0.
std::int64_t SobraPadrao(const Instancia& inst, const std::int32_t* pecas, int objeto) {
    return DescreveCorte(inst, pecas, objeto).sobra;
}

bool SobraAproveitavel(const Instancia& inst, std::int64_t sobra) {
    return inst.SobraMinima > 0 && sobra >= inst.SobraMinima;
}

bool SemSerraNemRefilo(const Instancia& inst) { return inst.Kerf == 0 && inst.Refilo == 0; }

std::optional<std::string> VerificaGeometria(const Instancia& inst) {
    struct Valor {
        int v;
        const char* nome;
        const char* negativo;
    };
    // Signs are tested first, so the length tests below can count on a kerf and a trim that are
    // not negative.
    for (const Valor& x : {Valor{inst.Kerf, "A largura do corte da serra (kerf)", "negativa"},
                           Valor{inst.Refilo, "O refilo", "negativo"},
                           Valor{inst.SobraMinima, "A sobra mínima", "negativa"}})
        if (x.v < 0)
            return std::string(x.nome) + " não pode ser " + x.negativo + " (" + Num(x.v) +
                   "). Corrija os dados.";
    if (!inst.Unidade.empty() && !UnidadeValida(inst.Unidade))
        return "Unidade inválida: \"" + inst.Unidade + "\" (use mm, cm, m, pol ou nenhuma).";

    const std::int64_t kerf = inst.Kerf;
    for (int k = 1; k <= inst.Nb; ++k) {
        const std::int64_t util = ComprimentoUtil(inst, k);
        if (inst.Refilo > 0 && util <= 0)
            return "O refilo de " + Num(inst.Refilo) +
                   " em cada ponta não deixa comprimento útil no objeto " + Num(k) +
                   " (comprimento " + Num(inst.ComprimentoObjeto[k]) + "). Corrija os dados.";
        // InstanciaDosMetodos stores this sum in 32 bits. It is formed in 64 bits here, so that
        // 2147483647 + 1 can be compared instead of overflowing.
        if (util + kerf > INT32_MAX)
            return "A serra (kerf) de " + Num(inst.Kerf) + " somada ao comprimento útil do objeto " +
                   Num(k) + " (" + Num(util) + ") passa do maior comprimento aceito (" +
                   Num(INT32_MAX) + "). Corrija os dados.";
    }
    for (int i = 1; i <= inst.m; ++i) {
        const std::int64_t tamanho = inst.TamanhoItem[i];
        if (tamanho + kerf > INT32_MAX)
            return "A serra (kerf) de " + Num(inst.Kerf) + " somada ao tamanho do item " + Num(i) +
                   " (" + Num(tamanho) + ") passa do maior comprimento aceito (" + Num(INT32_MAX) +
                   "). Corrija os dados.";
        // The length limit above covers items without demand too, since they are transformed as
        // well; fitting matters only for an item that must be cut.
        if (inst.DemandaItem[i] <= 0 || SemSerraNemRefilo(inst)) continue;
        // One piece needs no cut beside it, so only the trims can make it fit nowhere; the
        // check still speaks of both, as the user set both.
        bool cabiaSemSerra = false, cabeComSerra = false;
        for (int k = 1; k <= inst.Nb; ++k) {
            cabiaSemSerra = cabiaSemSerra || tamanho <= inst.ComprimentoObjeto[k];
            cabeComSerra = cabeComSerra || tamanho <= ComprimentoUtil(inst, k);
        }
        // With a bar of 100 and trims of 10 the usable length is 80: an item of 90 is reported,
        // while one of 120 passes, as it fitted nowhere to begin with.
        if (cabiaSemSerra && !cabeComSerra)
            return "Com " + DescreveValores(inst) + ", o item " + Num(i) + " (tamanho " +
                   Num(tamanho) + ") não cabe em nenhum objeto. Corrija os dados.";
    }
    return std::nullopt;
}

Instancia InstanciaDosMetodos(const Instancia& inst) {
    Instancia t = inst;
    for (int i = 1; i <= inst.m; ++i) t.TamanhoItem[i] = inst.TamanhoItem[i] + inst.Kerf;
    for (int k = 1; k <= inst.Nb; ++k)
        t.ComprimentoObjeto[k] = static_cast<std::int32_t>(ComprimentoUtil(inst, k) + inst.Kerf);
    // The lengths now contain the kerf and the trims: a bar of 100 with trims of 5 and kerf 3
    // became 93, an item of 28 became 31. Leaving the fields set would make the geometry functions
    // count them twice on the copy.
    t.Kerf = 0;
    t.Refilo = 0;
    t.SobraMinima = 0;
    return t;
}

std::vector<SequenciaPecas> OrdemDeCorte(const Instancia& inst, const std::int32_t* pecas) {
    std::vector<SequenciaPecas> sequencia;
    for (int i = 1; i <= inst.m; ++i)
        if (pecas[i] > 0) sequencia.push_back({i, inst.TamanhoItem[i], pecas[i]});
    // Longest first, as the pieces would be cut; item order breaks ties.
    std::stable_sort(sequencia.begin(), sequencia.end(),
                     [](const SequenciaPecas& x, const SequenciaPecas& y) {
                         return x.comprimento > y.comprimento;
                     });
    return sequencia;
}

CorteBarra DescreveCorte(const Instancia& inst, const std::int32_t* pecas, int objeto) {
    CorteBarra c;
    c.pecas = OrdemDeCorte(inst, pecas);
    c.comprimento = inst.ComprimentoObjeto[objeto];
    c.refilo = inst.Refilo;
    c.kerf = inst.Kerf;
    c.numeroPecas = NumeroPecas(inst, pecas);
    c.comprimentoPecas = ComprimentoPadrao(inst, pecas);
    c.ocupado = ComprimentoOcupado(inst, pecas);
    c.perda = c.comprimento - c.comprimentoPecas;
    const std::int64_t util = ComprimentoUtil(inst, objeto);
    c.cabe = c.ocupado <= util;
    // Both the last cut and the offcut stay 0 when the pattern does not fit or ends exactly at the
    // usable end.
    if (c.cabe && c.ocupado < util) {
        // An empty pattern makes no cut: its whole usable length is the offcut.
        c.corteFinal = c.numeroPecas > 0 ? std::min(c.kerf, util - c.ocupado) : 0;
        // With 90 usable and kerf 3, 50 occupied leaves 40: a cut of 3 and an offcut of 37. With
        // 88 occupied the cut takes the last 2 and the offcut is 0.
        c.sobra = util - c.ocupado - c.corteFinal;
    }
    c.aproveitavel = SobraAproveitavel(inst, c.sobra);
    return c;
}

}  // namespace tirvano
