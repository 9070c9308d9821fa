#pragma once
// The cutting list: what the operator at the saw needs from a plan. One line per pattern
// (object type and length, bars to cut, pieces in cutting order, the offcut and whether it is
// usable) and the totals. Built once from the plan; the text and CSV writers here, the
// window's tab and the PDF all read the same structure.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "modelo/GeometriaPadrao.h"
#include "modelo/Instancia.h"
#include "modelo/SolucaoCorte.h"

namespace tirvano {

struct LinhaListaCorte {
    int padrao = 0;              // column of the plan
    int objeto = 0;              // object type, 1-based
    int comprimentoObjeto = 0;
    double quantidade = 0;       // bars to cut with this pattern
    CorteBarra corte;            // pieces in cutting order, offcut, loss: one bar
};

struct TotalObjetoLista {
    int objeto = 0;
    int comprimento = 0;
    double barras = 0;           // summed over the lines in plan order
};

struct TotalItemLista {
    int item = 0;
    int comprimento = 0;
    int demanda = 0;
    double pecas = 0;            // pieces the plan cuts
};

struct ListaCorte {
    int kerf = 0, refilo = 0, sobraMinima = 0;
    std::string unidade;
    std::vector<LinhaListaCorte> linhas;        // plan order
    std::vector<TotalObjetoLista> barrasPorTipo;  // object types the plan cuts, by type
    std::vector<TotalItemLista> pecasPorItem;   // every item type, by type
    double barras = 0;               // all bars: the plan's objects
    double perda = 0;                // the plan's total loss (PerdaTotal)
    double sobrasAproveitaveis = 0;  // SobrasAproveitaveis
};

// The lines are the plan's patterns 1..NumPadroes with a real object type and a positive
// quantity (what PerdaTotal counts); the totals are summed in the same order as the plan's own
// figures, so they are equal to them.
ListaCorte MontaListaCorte(const Instancia& inst, const SolucaoCorte& sol);

// A quantity as the list shows it: whole numbers plainly, fractions (the relaxation's) with at
// most 4 decimals; the given decimal separator.
std::string QuantidadeLista(double quantidade, char separadorDecimal = '.');

// The pieces of one bar in cutting order, "1200, 1200, 850, 850"; a run of more than four
// equal pieces is written "12 × 50". "nenhuma peça" when there is none.
std::string TextoPecasLista(const CorteBarra& corte);

// "3 × barra 6000: 1200, 1200, 850, 850 | sobra 1900 (aproveitável)", the pieces as
// TextoPecasLista writes them.
std::string TextoLinhaLista(const LinhaListaCorte& linha, char separadorDecimal = '.');

// The totals as labelled lines ("Barras: ...", "Peças: ...", "Perda total: ...", ...).
std::vector<std::string> TextoTotaisLista(const ListaCorte& lista, char separadorDecimal = '.');

// The readable list: a heading (unit, kerf, trims, minimum offcut when set), one line per
// pattern, then the totals. UTF-8, '\n' line ends.
void EscreveListaTexto(std::ostream& saida, const ListaCorte& lista, char separadorDecimal = '.');

// One row per pattern under a header row, ';'-separated (as spreadsheets in Portuguese read
// it), reals with a point in the shortest form that reads back the same, CRLF line ends:
// padrao;objeto;comprimento;barras;pecas;itens;sobra;aproveitavel;perda
std::string CsvListaCorte(const ListaCorte& lista);

}  // namespace tirvano
