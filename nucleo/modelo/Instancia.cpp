/*
 * Checks, compares and builds instances. The checks return the first problem found as a Portuguese
 * message, or nothing, and change no data. VerificaValores has to accept an instance before
 * VerificaGeometria sees it, as that one takes the basic ranges for granted. CriaInstancia runs no
 * check itself, so its caller decides whether to verify the result.
 */
#include "modelo/Instancia.h"

#include <vector>

namespace tirvano {

// The match is exact and case matters. An empty unit is not accepted here, so VerificaGeometria
// tests for that first.
bool UnidadeValida(std::string_view unidade) {
    return unidade == "mm" || unidade == "cm" || unidade == "m" || unidade == "pol";
}

std::optional<std::string> VerificaDimensoes(int Nb, int m) {
    if (Nb < 1 || Nb > MaxObjetos)
        return "Número de tipos de objetos inválido! (Deve ser menor que " +
               std::to_string(MaxObjetos) + ")";
    if (m < 1 || m > MaxItens)
        return "Número de tipos de itens! (Deve ser menor que " + std::to_string(MaxItens) + ")";
    return std::nullopt;
}

std::optional<std::string> VerificaValores(const Instancia& inst) {
    // With no objects or no items the loops below would have nothing to object to, so empty data
    // has to be turned away first.
    if (inst.Nb < 1 || inst.m < 1)
        return "Não há dados para resolver: entre com dados, gere um exemplo ou leia um arquivo.";
    for (int k = 1; k <= inst.Nb; ++k) {
        // Zero is allowed for an object's length and stock and for a demand; only an item length
        // must be at least 1.
        if (inst.ComprimentoObjeto[k] < 0)
            return "O objeto " + std::to_string(k) + " tem comprimento negativo (" +
                   std::to_string(inst.ComprimentoObjeto[k]) + "). Corrija os dados.";
        if (inst.EstoqueObjeto[k] < 0)
            return "O objeto " + std::to_string(k) + " tem estoque negativo (" +
                   std::to_string(inst.EstoqueObjeto[k]) + "). Corrija os dados.";
    }
    for (int i = 1; i <= inst.m; ++i) {
        if (inst.TamanhoItem[i] < 1)
            return "O item " + std::to_string(i) + " tem tamanho " +
                   std::to_string(inst.TamanhoItem[i]) +
                   "; o tamanho de um item deve ser pelo menos 1. Corrija os dados.";
        if (inst.DemandaItem[i] < 0)
            return "O item " + std::to_string(i) + " tem demanda negativa (" +
                   std::to_string(inst.DemandaItem[i]) + "). Corrija os dados.";
    }
    return std::nullopt;
}

bool MesmaInstancia(const Instancia& a, const Instancia& b) {
    // Equal counts let one pair of limits walk both instances; entries past the counts are
    // ignored.
    if (a.Nb != b.Nb || a.m != b.m) return false;
    if (a.Kerf != b.Kerf || a.Refilo != b.Refilo || a.SobraMinima != b.SobraMinima ||
        a.Unidade != b.Unidade)
        return false;
    for (int k = 1; k <= a.Nb; ++k)
        if (a.ComprimentoObjeto[k] != b.ComprimentoObjeto[k] ||
            a.EstoqueObjeto[k] != b.EstoqueObjeto[k])
            return false;
    for (int i = 1; i <= a.m; ++i)
        if (a.TamanhoItem[i] != b.TamanhoItem[i] || a.DemandaItem[i] != b.DemandaItem[i])
            return false;
    return true;
}

Instancia CriaInstancia(const std::vector<int>& comprimentos, const std::vector<int>& estoques,
                        const std::vector<int>& tamanhos, const std::vector<int>& demandas) {
    // The first list of each pair sets the count, so estoques needs at least as many entries as
    // comprimentos, and demandas as many as tamanhos. Kerf, trims, minimum offcut and unit keep
    // their defaults.
    Instancia inst;
    inst.Nb = static_cast<int>(comprimentos.size());
    inst.m = static_cast<int>(tamanhos.size());
    inst.ComprimentoObjeto.garante(inst.Nb);
    inst.IdObjeto.garante(inst.Nb);
    inst.EstoqueObjeto.garante(inst.Nb);
    inst.TamanhoItem.garante(inst.m);
    inst.DemandaItem.garante(inst.m);
    for (int k = 1; k <= inst.Nb; ++k) {
        inst.ComprimentoObjeto[k] = comprimentos[static_cast<std::size_t>(k - 1)];
        inst.EstoqueObjeto[k] = estoques[static_cast<std::size_t>(k - 1)];
        inst.IdObjeto[k] = k;
    }
    for (int i = 1; i <= inst.m; ++i) {
        inst.TamanhoItem[i] = tamanhos[static_cast<std::size_t>(i - 1)];
        inst.DemandaItem[i] = demandas[static_cast<std::size_t>(i - 1)];
    }
    return inst;
}

}  // namespace tirvano
