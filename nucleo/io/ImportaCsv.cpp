/*
 * Reads rows of length and quantity from CSV text, turns them into an instance's item and object
 * types, and writes such types back as CSV. LeArquivoCsv loads the whole file and hands it to
 * LeCsvComprimentos, which picks the separator, goes line by line and stops at the first bad row
 * with ErroEntrada. ImportaCsv then copies the rows over a base instance, going from 0-based rows
 * to 1-based types, and has the counts and values checked. The exported header holds no digit, so
 * the parser passes over it when the text is read back.
 */
#include "io/ImportaCsv.h"

#include <cstdio>

#include "io/ArquivoTexto.h"
#include "io/Numeros.h"
#include "modelo/Erros.h"

namespace tirvano {

namespace {

std::string Num(long long v) { return std::to_string(v); }

// Strips blanks and tabs at both ends. Text made of blanks alone comes back empty, which is how
// the parser recognises a line to skip.
std::string Apara(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return std::string(s.substr(a, b - a));
}

// Fields of one line: separators inside double quotes do not split, "" inside quotes is a
// quote.
std::vector<std::string> Campos(std::string_view linha, char separador) {
    std::vector<std::string> campos;
    std::string atual;
    bool aspas = false;
    for (std::size_t n = 0; n < linha.size(); ++n) {
        const char c = linha[n];
        if (c == '"') {
            // A doubled quote stands for a quote only inside quotes, and ++n steps over its second
            // half. Outside them, "" opens and closes at once and adds nothing to the field.
            if (aspas && n + 1 < linha.size() && linha[n + 1] == '"') {
                atual += '"';
                ++n;
            } else {
                aspas = !aspas;
            }
        } else if (c == separador && !aspas) {
            campos.push_back(Apara(atual));
            atual.clear();
        } else {
            atual += c;
        }
    }
    // The last field has no separator after it, so it is added here. A line thus gives at least
    // one field, and "1200;" gives two, the second empty.
    campos.push_back(Apara(atual));
    return campos;
}

bool TemDigito(const std::string& s) {
    for (const char c : s)
        if (c >= '0' && c <= '9') return true;
    return false;
}

// The field as the user can read it in a message: at most 40 bytes.
std::string Mostra(const std::string& campo) {
    return campo.size() > 40 ? campo.substr(0, 40) + "..." : campo;
}

}  // namespace

std::vector<LinhaCsv> LeCsvComprimentos(const std::string& texto, const std::string& caminho) {
    std::string_view resto = texto;
    if (resto.substr(0, 3) == "\xEF\xBB\xBF") resto.remove_prefix(3);  // a spreadsheet's BOM
    // One ';' anywhere in the text, header included, settles the separator for the whole file. A
    // row "1200,5;3" then splits into "1200,5" and "3", so the decimal comma stays visible to the
    // length check below.
    const char separador = resto.find(';') != std::string_view::npos ? ';' : ',';
    const std::string arquivo = "O arquivo \"" + caminho + "\"";

    std::vector<LinhaCsv> linhas;
    std::size_t camposPorLinha = 0;
    bool primeira = true;
    int numero = 0;
    while (!resto.empty()) {
        const std::size_t fim = resto.find('\n');
        std::string_view linha = resto.substr(0, fim);
        // A last line without a line break gives npos: the line is then the whole rest, and the
        // empty view ends the loop.
        resto = fim == std::string_view::npos ? std::string_view() : resto.substr(fim + 1);
        // Counted before blank lines are skipped, so messages give the line's position in the
        // file.
        ++numero;
        if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
        if (Apara(linha).empty()) continue;

        const std::vector<std::string> campos = Campos(linha, separador);
        const std::string onde = " na linha " + Num(numero);
        // Must come before the two references below, which index from the end and need at least
        // two fields. The header row has to pass it too.
        if (campos.size() != 2 && campos.size() != 3)
            throw ErroEntrada(arquivo + " tem " + Num(static_cast<long long>(campos.size())) +
                              " campos" + onde +
                              "; use comprimento;quantidade, com um rótulo antes, se quiser. "
                              "Corrija o arquivo.");
        const std::string& comprimento = campos[campos.size() - 2];
        const std::string& quantidade = campos[campos.size() - 1];
        // Only the first non-blank row can be a header. With a digit in either value field it is
        // parsed as data, so a slip such as "12x0;5" is reported instead of being dropped as a
        // heading.
        if (primeira) {
            primeira = false;
            // A header names its columns: no digit in either value field.
            if (!TemDigito(comprimento) && !TemDigito(quantidade)) continue;
        }
        // Set after the header has been passed over, so a two-column header may stand above
        // three-column rows.
        if (camposPorLinha == 0) camposPorLinha = campos.size();
        if (campos.size() != camposPorLinha)
            throw ErroEntrada(arquivo + " tem " + Num(static_cast<long long>(campos.size())) +
                              " campos" + onde + ", mas a primeira linha de dados tem " +
                              Num(static_cast<long long>(camposPorLinha)) +
                              " (uma vírgula decimal?). Corrija o arquivo.");

        LinhaCsv l;
        l.linha = numero;
        if (campos.size() == 3) l.rotulo = campos[0];
        // LeInteiro would refuse "1200,5" as well, but only with the general message; testing
        // first lets the user learn that decimals are the problem.
        if (comprimento.find_first_of(",.") != std::string::npos && TemDigito(comprimento))
            throw ErroEntrada(arquivo + " tem o comprimento \"" + Mostra(comprimento) + "\"" + onde +
                              ": os comprimentos são números inteiros, sem vírgula nem ponto. "
                              "Corrija o arquivo.");
        // The 32-bit limits make the casts to int further down exact. Zero and negative numbers
        // still convert here, so that the next check can refuse them with their value in the
        // message.
        const auto c = LeInteiro(comprimento, INT32_MIN, INT32_MAX);
        if (!c)
            throw ErroEntrada(arquivo + " tem \"" + Mostra(comprimento) + "\"" + onde +
                              ", onde se espera um comprimento inteiro. Corrija o arquivo.");
        if (*c < 1)
            throw ErroEntrada(arquivo + " tem o comprimento " + Num(*c) + onde +
                              "; o comprimento deve ser pelo menos 1. Corrija o arquivo.");
        const auto q = LeInteiro(quantidade, INT32_MIN, INT32_MAX);
        if (!q)
            throw ErroEntrada(arquivo + " tem \"" + Mostra(quantidade) + "\"" + onde +
                              ", onde se espera uma quantidade inteira. Corrija o arquivo.");
        if (*q < 0)
            throw ErroEntrada(arquivo + " tem a quantidade negativa " + Num(*q) + onde +
                              ". Corrija o arquivo.");
        l.comprimento = static_cast<int>(*c);
        l.quantidade = static_cast<int>(*q);
        linhas.push_back(std::move(l));
    }
    // An empty file and one with just a header both end here, so the returned list has at least
    // one row.
    if (linhas.empty())
        throw ErroEntrada(arquivo + " não tem nenhuma linha de dados (comprimento;quantidade).");
    return linhas;
}

std::vector<LinhaCsv> LeArquivoCsv(const std::string& caminho) {
    Arquivo f = AbreParaLer(caminho);
    std::string texto;
    char bloco[65536];
    std::size_t lidos = 0;
    while ((lidos = std::fread(bloco, 1, sizeof bloco, f.get())) > 0) texto.append(bloco, lidos);
    // fread returns 0 both at the end of the file and on an error. Without this test a half-read
    // file would be parsed as if it were complete.
    if (std::ferror(f.get()))
        throw ErroEntrada("Erro ao ler o arquivo \"" + caminho + "\".");
    return LeCsvComprimentos(texto, caminho);
}

Instancia ImportaCsv(const std::vector<LinhaCsv>& itens,
                     const std::optional<std::vector<LinhaCsv>>& objetos, const Instancia& base) {
    // Starting from a copy keeps whatever the rows do not replace, such as the kerf, and leaves
    // the caller's base untouched.
    Instancia inst = base;
    const int m = static_cast<int>(itens.size());
    const int Nb = objetos ? static_cast<int>(objetos->size()) : base.Nb;
    // The counts are checked before the arrays are sized by them. Without object rows the count is
    // the one base already has.
    if (auto erro = VerificaDimensoes(Nb, m)) throw ErroEntrada(*erro);
    inst.m = m;
    inst.TamanhoItem.garante(m);
    inst.DemandaItem.garante(m);
    for (int i = 1; i <= m; ++i) {
        inst.TamanhoItem[i] = itens[static_cast<std::size_t>(i - 1)].comprimento;
        inst.DemandaItem[i] = itens[static_cast<std::size_t>(i - 1)].quantidade;
    }
    if (objetos) {
        inst.Nb = Nb;
        inst.ComprimentoObjeto.garante(Nb);
        inst.EstoqueObjeto.garante(Nb);
        inst.IdObjeto.garante(Nb);
        for (int k = 1; k <= Nb; ++k) {
            inst.ComprimentoObjeto[k] = (*objetos)[static_cast<std::size_t>(k - 1)].comprimento;
            inst.EstoqueObjeto[k] = (*objetos)[static_cast<std::size_t>(k - 1)].quantidade;
            // Object ids are renumbered by row position, 1 to Nb, so ids from base do not survive
            // an import of objects.
            inst.IdObjeto[k] = k;
        }
    }
    // Runs on the finished instance, so new items are checked together with the objects kept from
    // base.
    if (auto erro = VerificaValores(inst)) throw ErroEntrada(*erro);
    return inst;
}

namespace {

std::string Csv(const Vetor& comprimento, const Vetor& quantidade, int n) {
    std::string s = "comprimento;quantidade\r\n";
    for (int k = 1; k <= n; ++k) s += Num(comprimento[k]) + ";" + Num(quantidade[k]) + "\r\n";
    return s;
}

}  // namespace

std::string CsvItens(const Instancia& inst) { return Csv(inst.TamanhoItem, inst.DemandaItem, inst.m); }

std::string CsvObjetos(const Instancia& inst) {
    return Csv(inst.ComprimentoObjeto, inst.EstoqueObjeto, inst.Nb);
}

}  // namespace tirvano
