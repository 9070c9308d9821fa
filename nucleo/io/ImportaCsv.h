#pragma once
// Demand and stock from a spreadsheet: CSV rows "comprimento;quantidade", with ',' accepted as
// the separator, an optional header row and an optional first column with a label.
//
// The separator is ';' when the file has one, ',' otherwise. Empty lines are skipped; fields
// are trimmed and may be quoted ("..."). The first non-empty row is a header when its last two
// fields are not both whole numbers. Every data row has the same number of fields as the
// first one, two or three. Lengths are whole numbers from 1 to 2147483647 (a decimal comma or
// point is refused), quantities whole numbers from 0. Labels are read and dropped: the
// instance numbers its types by position. Anything else throws ErroEntrada naming the file
// and the line.

#include <optional>
#include <string>
#include <vector>

#include "modelo/Instancia.h"

namespace tirvano {

struct LinhaCsv {
    int linha = 0;         // line number in the file, from 1
    std::string rotulo;    // the first column of three, or empty
    int comprimento = 0;
    int quantidade = 0;
};

// The data rows of one CSV text; `caminho` only names the file in messages.
std::vector<LinhaCsv> LeCsvComprimentos(const std::string& texto, const std::string& caminho);

// Reads the file and parses it. Throws ErroEntrada when it cannot be read or is refused.
std::vector<LinhaCsv> LeArquivoCsv(const std::string& caminho);

// An instance from item rows (length, demand) and, when given, object rows (length, stock);
// without object rows the objects of `base` are kept (with its kerf, trims, minimum offcut and
// unit). The counts and values go through VerificaDimensoes and VerificaValores; a refusal
// throws ErroEntrada with their message.
Instancia ImportaCsv(const std::vector<LinhaCsv>& itens,
                     const std::optional<std::vector<LinhaCsv>>& objetos,
                     const Instancia& base = {});

// The other way round: "comprimento;quantidade" with a header row, one row per type, CRLF.
std::string CsvItens(const Instancia& inst);
std::string CsvObjetos(const Instancia& inst);

}  // namespace tirvano
