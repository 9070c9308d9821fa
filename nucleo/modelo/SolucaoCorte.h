#pragma once
// The solution record every method fills: column j is pattern j, cut QuantPadrao[j] times
// from object type ObjetoPadrao[j]; rows 1..m of MatrizPadroes hold its pieces per item,
// rows m+1..m+Nb are the object rows used inside the relaxation.

#include "modelo/Instancia.h"
#include "modelo/Vetor.h"

namespace tirvano {

struct SolucaoCorte {
    MatrizInteira MatrizPadroes;
    VetorReal QuantPadrao;
    Vetor ObjetoPadrao;
    int NumPadroes = 0;  // columns 1..NumPadroes are the solution

    SolucaoCorte() = default;
    // Sized for the instance: max(2m, m + Nb) rows and columns, all zero.
    explicit SolucaoCorte(const Instancia& inst);

    // Grows the three column arrays to at least n columns, keeping their content.
    void garanteColunas(int n);
    // Grows the matrix to at least the given number of rows.
    void garanteLinhas(int linhas);
};

// Sum over patterns 1..NumPadroes with a real object type and a positive quantity of
// (object length - used length) x quantity, added in index order.
double PerdaTotal(const Instancia& inst, const SolucaoCorte& sol);

// Sum over the same patterns as PerdaTotal of offcut x quantity, for the usable offcuts only
// (see modelo/GeometriaPadrao), added in index order.
double SobrasAproveitaveis(const Instancia& inst, const SolucaoCorte& sol);

// Sum of QuantPadrao[1..NumPadroes], added in index order from 0: the objects cut.
double SomaQuantidades(const SolucaoCorte& sol);

}  // namespace tirvano
