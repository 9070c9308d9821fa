#pragma once
// Helpers for the heuristic tests: a cutting plan read back from a record as plain values,
// so that a whole plan is compared in one expectation and printed readably when it differs.

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "modelo/SolucaoCorte.h"
#include "metodos/RelaxacoesPartilhadas.h"
#include "metodos/TabelaMetodos.h"
#include "modelo/Instancia.h"

namespace tirvano {

struct PadraoPlano {
    int objeto;
    double quantidade;
    std::vector<int> pecas;  // items 1..m
    bool operator==(const PadraoPlano&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const PadraoPlano& p) {
    os << "{tipo " << p.objeto << " x " << p.quantidade << ": [";
    for (std::size_t i = 0; i < p.pecas.size(); ++i) os << (i ? " " : "") << p.pecas[i];
    return os << "]}";
}

inline std::vector<PadraoPlano> Plano(const Instancia& inst, const SolucaoCorte& sol) {
    std::vector<PadraoPlano> plano;
    for (int j = 1; j <= sol.NumPadroes; ++j) {
        PadraoPlano p{sol.ObjetoPadrao[j], sol.QuantPadrao[j], {}};
        for (int i = 1; i <= inst.m; ++i) p.pecas.push_back(sol.MatrizPadroes(i, j));
        plano.push_back(p);
    }
    return plano;
}

// A row of the method table by its identifier (the test fails loudly on a typo).
inline const DescricaoMetodo& MetodoDe(std::string_view identificador) {
    const DescricaoMetodo* d = MetodoPorIdentificador(identificador);
    if (d == nullptr) throw std::invalid_argument(std::string(identificador));
    return *d;
}

// The objects a plan cuts: the sum of its quantities.
inline double Objetos(const std::vector<PadraoPlano>& plano) {
    double soma = 0;
    for (const PadraoPlano& p : plano) soma += p.quantidade;
    return soma;
}

inline std::vector<int> Valores(const Vetor& v, int n) {
    std::vector<int> r;
    for (int i = 1; i <= n; ++i) r.push_back(v[i]);
    return r;
}

// A heuristic run on fresh copies of the instance's demand and stock: the plan, whether it
// cut the whole demand, and what the copies hold afterwards.
struct ExecucaoHeuristica {
    std::vector<PadraoPlano> plano;
    bool factivel;
    std::vector<int> demanda, estoque;
};

using Heuristica = bool (*)(const Instancia&, SolucaoCorte&, Vetor&, Vetor&, const Cancelamento*);
// The heuristics that solve relaxations take a context in place of the token.
using HeuristicaComRelaxacoes = bool (*)(const Instancia&, SolucaoCorte&, Vetor&, Vetor&,
                                         const ContextoMetodo&);

// Either kind, with no token and no shared relaxations.
template <typename Funcao>
ExecucaoHeuristica RodaHeuristica(Funcao heuristica, const Instancia& inst) {
    SolucaoCorte sol(inst);
    Vetor demanda = inst.DemandaItem, estoque = inst.EstoqueObjeto;
    const bool factivel = heuristica(inst, sol, demanda, estoque, {});
    return {Plano(inst, sol), factivel, Valores(demanda, inst.m), Valores(estoque, inst.Nb)};
}

}  // namespace tirvano
