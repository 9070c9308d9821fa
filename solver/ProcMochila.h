#pragma once
// Bounded integer knapsack that prices one cutting pattern for object type k.

#include "dados/Instancia.h"
#include "dados/Vetor.h"

namespace tirvano {

// Maximises sum preco[i] x a[i] subject to sum TamanhoItem[i] x a[i] <= ComprimentoObjeto[k]
// and 0 <= a[i] <= limite[i], by depth-first lexicographic enumeration over the items sorted
// by non-increasing preco / length. Writes the best pattern (item order, entries 1..m) into
// `padrao` and returns its value. `preco`, `limite` and the instance are left unchanged.
double Mochila(const Instancia& inst, const VetorReal& preco, Vetor& padrao, const Vetor& limite,
               int k);

}  // namespace tirvano
