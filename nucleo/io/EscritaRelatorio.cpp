/*
 * Builds the report's text in memory as two kinds of block: the instance's data, and one method's
 * result under a title. Both blocks are put together line by line through Linha, which converts
 * the UTF-8 text and ends the line, so the returned strings already hold the report's final bytes.
 * Nothing is written to disk here and no state is kept between calls.
 */
#include "io/EscritaRelatorio.h"

// The report is Windows-1252 text with CRLF line ends.

#include "io/Formato.h"

namespace tirvano {

namespace {

// Our literals are UTF-8; the report is Windows-1252. Every character the report writes is
// in Latin-1, which Windows-1252 shares; anything else becomes '?'.
std::string ParaWindows1252(std::string_view utf8) {
    std::string s;
    s.reserve(utf8.size());
    for (std::size_t n = 0; n < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[n]);
        if (c < 0x80) {
            s += static_cast<char>(c);
            ++n;
        } else if ((c & 0xE0) == 0xC0 && n + 1 < utf8.size()) {
            // Joins the low five bits of the lead byte with the low six of the next: "ã" is C3 A3,
            // so 3 << 6 | 0x23 gives E3, its single byte in the report.
            const unsigned codigo = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[n + 1]) & 0x3Fu);
            s += codigo <= 0xFF ? static_cast<char>(codigo) : '?';
            n += 2;
        } else {
            // A longer sequence, or a lead byte cut off by the end of the text, gives one '?' in
            // all: the loop below passes over the continuation bytes.
            s += '?';
            ++n;
            while (n < utf8.size() && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) ++n;
        }
    }
    return s;
}

// Takes UTF-8 only; a line already converted must not pass through again, as its lone E3 for "ã"
// would turn into '?'.
std::string Linha(std::string_view texto) { return ParaWindows1252(texto) + "\r\n"; }

std::string Inteiro(long long valor) { return std::to_string(valor); }

// Right-aligned in at least `largura` characters, never cut.
std::string Inteiro(long long valor, std::size_t largura) {
    std::string s = std::to_string(valor);
    // The test also keeps the unsigned subtraction from wrapping when the number is wider than the
    // field. With width 4, 42 gets two spaces and 12345 stays whole.
    if (s.size() < largura) s.insert(0, largura - s.size(), ' ');
    return s;
}

}  // namespace

std::string TextoDadosRelatorio(const Instancia& inst) {
    std::string s;
    s += Linha("");
    s += Linha("Dados do Problema de Corte de Estoque:");
    s += Linha("");
    s += Linha("Número de tipos de barras: Nb = " + Inteiro(inst.Nb));
    s += Linha("");
    s += Linha("Id    Comprimento   Estoque ");
    for (int k = 1; k <= inst.Nb; ++k)
        s += Linha(" " + Inteiro(k) + "         " + Inteiro(inst.ComprimentoObjeto[k]) +
                   "        " + Inteiro(inst.EstoqueObjeto[k]));
    s += Linha("");
    s += Linha("");
    s += Linha("Número de itens: m = " + Inteiro(inst.m));
    s += Linha("");
    s += Linha("Item    Tamanho   Demanda ");
    for (int i = 1; i <= inst.m; ++i)
        s += Linha(" " + Inteiro(i) + "         " + Inteiro(inst.TamanhoItem[i]) + "        " +
                   Inteiro(inst.DemandaItem[i]));
    s += Linha("");
    // Only instances with shop-floor values get this line; the plain report is unchanged.
    if (inst.Kerf != 0 || inst.Refilo != 0 || inst.SobraMinima != 0 || !inst.Unidade.empty()) {
        s += Linha("Serra (kerf): " + Inteiro(inst.Kerf) + "   Refilo: " + Inteiro(inst.Refilo) +
                   "   Sobra mínima: " + Inteiro(inst.SobraMinima) +
                   (inst.Unidade.empty() ? "" : "   Unidade: " + inst.Unidade));
        s += Linha("");
    }
    s += Linha("");
    return s;
}

std::string TextoSolucaoRelatorio(const Instancia& inst, std::string_view titulo,
                                  const ResultadoMetodo& resultado) {
    const SolucaoCorte& sol = resultado.plano;
    std::string s;
    s += Linha("");
    s += Linha(titulo);
    s += Linha("");
    s += Linha("");
    // Without a plan, neither the patterns nor the loss and time are printed.
    if (!resultado.temPlano) {
        s += Linha("O problema não tem solução factível");
    } else {
        s += Linha("Objeto ");
        for (int j = 1; j <= sol.NumPadroes; ++j) {
            std::string linha = Inteiro(sol.ObjetoPadrao[j], 4) + "  " +
                                FormatoFixo(sol.QuantPadrao[j], 5, 1) + " no padrão ";
            // One count per item, zeros included, so that position i in the row is item i of the
            // data block.
            for (int i = 1; i <= inst.m; ++i) linha += Inteiro(sol.MatrizPadroes(i, j)) + " ";
            s += Linha(linha);
        }
        s += Linha("");
        // Sums how often each pattern is used: two patterns used 3 and 2 times make 5 objects, but
        // 2 patterns on the next line.
        s += Linha("Total de objetos cortadas = " + FormatoFixo(SomaQuantidades(sol), 6, 3));
        s += Linha("Número de padrões de corte = " + Inteiro(sol.NumPadroes));
        s += Linha("Perda total = " + FormatoFixo(resultado.perda, 3, 2));
        s += Linha("Tempo de Execução: " + FormatoFixo(resultado.tempo, 6, 3) + " seg");
    }
    s += Linha("");
    return s;
}

}  // namespace tirvano
