#pragma once
// The one cutting-stock instance the program holds: Nb object types (bars in stock) with
// length and stock, m item types with length and demand. Everything is 1-based. The shop-floor
// values (kerf, trims, minimum usable offcut, unit) are optional; all 0 is the plain problem.

#include <optional>
#include <string>
#include <string_view>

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
    // Cutting geometry, whole numbers in the unit of the lengths (see modelo/GeometriaPadrao).
    int Kerf = 0;         // width the saw takes at each cut
    int Refilo = 0;       // length trimmed off at each end of a bar
    int SobraMinima = 0;  // an offcut this long or longer is usable; 0: none is
    std::string Unidade;  // "mm", "cm", "m", "pol" or empty: a label only
};

// The unit labels an instance accepts (besides none).
bool UnidadeValida(std::string_view unidade);

// The count check every entry path applies to a new pair of counts. Returns the message
// of the first failed test, or nothing when the counts are accepted.
std::optional<std::string> VerificaDimensoes(int Nb, int m);

// Values the solvers cannot work with (they divide by item lengths and count with stocks
// and demands). Returns a message naming the first bad value, or nothing when all is well.
std::optional<std::string> VerificaValores(const Instancia& inst);

// Same counts, the same values in 1..Nb and 1..m and the same kerf, trims, minimum offcut and
// unit (IdObjeto, a label, is not compared).
bool MesmaInstancia(const Instancia& a, const Instancia& b);

// Builds an instance from plain lists, for tests and tools; IdObjeto[k] = k.
Instancia CriaInstancia(const std::vector<int>& comprimentos, const std::vector<int>& estoques,
                        const std::vector<int>& tamanhos, const std::vector<int>& demandas);

}  // namespace tirvano
