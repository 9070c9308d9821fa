#pragma once
// The instance file: read, checked and written.

#include <string>
#include <string_view>
#include <optional>

#include "modelo/Instancia.h"

namespace tirvano {

// What a load read: the counts and entries 1..Nb, 1..m (IdObjeto is never read).
struct DadosArquivo {
    int Nb = 0;
    Vetor ComprimentoObjeto;
    Vetor EstoqueObjeto;
    int m = 0;
    Vetor TamanhoItem;
    Vetor DemandaItem;
    // The optional block after the last demand (0 and empty when absent).
    int Kerf = 0;
    int Refilo = 0;
    int SobraMinima = 0;
    std::string Unidade;
};

// Reads an instance file into a working copy. Throws ErroEntrada when the file cannot be
// read, a token is not an integer or a number does not fit in 32 bits.
//
// After the last demand the rest of its line is skipped; each following line whose first
// word is a label of the optional block ("kerf N", "refilo N", "sobra-minima N",
// "unidade U", letter case ignored) sets that value; any other line is ignored, as older
// files may hold anything there. A label with a bad, missing or extra value, or given twice,
// throws ErroEntrada naming the file, the line and the value.
DadosArquivo LerArquivo(const std::string& caminho);

// The file load: LerArquivo, then the count check. When the counts are accepted the data
// replace the instance's counts and entries (IdObjeto untouched) and nothing is returned;
// otherwise the instance is unchanged and the check's message is returned.
std::optional<std::string> CarregaArquivo(const std::string& caminho, Instancia& inst);

// The instance in the file layout, CRLF line ends. The optional block follows the items,
// after an empty line, only when kerf, trim or minimum offcut is not 0 or a unit is set.
std::string TextoArquivo(const Instancia& inst);

// Writes the instance to the file, replacing it only when complete (GravaArquivoSeguro).
// Throws ErroEntrada on failure, the old file kept.
void GravarArquivo(const Instancia& inst, const std::string& caminho);

}  // namespace tirvano
