#pragma once
// The one cutting-stock instance the program holds: Nb object types (bars in stock) with
// length and stock, m item types with length and demand. Everything is 1-based.

#include <optional>
#include <string>

#include "modelo/Vetor.h"

namespace tirvano {

constexpr int MaxObjetos = 300;
constexpr int MaxItens = 300;
constexpr int MaxPadroes = 600;

struct Instancia {
    int m = 0;
    Vetor TamanhoItem = Vetor(MaxItens);
    Vetor DemandaItem = Vetor(MaxItens);
    int Nb = 0;
    Vetor ComprimentoObjeto = Vetor(MaxObjetos);
    Vetor IdObjeto = Vetor(MaxObjetos);  // display label only, never computed with
    Vetor EstoqueObjeto = Vetor(MaxObjetos);
};

// The count check every entry path applies to a new pair of counts. Returns the message
// of the first failed test, or nothing when the counts are accepted.
std::optional<std::string> VerificaDimensoes(int Nb, int m);

// Values the solvers cannot work with (they divide by item lengths and count with stocks
// and demands). Returns a message naming the first bad value, or nothing when all is well.
std::optional<std::string> VerificaValores(const Instancia& inst);

// Builds an instance from plain lists, for tests and tools; IdObjeto[k] = k.
Instancia CriaInstancia(const std::vector<int>& comprimentos, const std::vector<int>& estoques,
                        const std::vector<int>& tamanhos, const std::vector<int>& demandas);

}  // namespace tirvano
