#include "io/ArquivoInstancia.h"

// The instance file is read as a stream of bytes: any byte up to 32 separates numbers, and
// only two kinds of skip are tied to lines (the rest of the current line, and a whole
// line); a line ends at a line feed. Numbers missing at the end of the file read as 0.
// Files are opened and closed within each call; a write lands whole or not at all, so that a
// full disk is reported instead of leaving a short file.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdint>
#include <memory>
#include <vector>

#include "io/ArquivoTexto.h"
#include "io/Numeros.h"
#include "modelo/Erros.h"

namespace tirvano {

namespace {

constexpr std::size_t kTokenMostrado = 40;

// The token as the user can read it: control and non-ASCII bytes escaped, long runs cut.
std::string Legivel(const std::string& token) {
    constexpr std::size_t kMaximo = kTokenMostrado;
    std::string s;
    for (std::size_t n = 0; n < token.size() && n < kMaximo; ++n) {
        const auto c = static_cast<unsigned char>(token[n]);
        if (c >= 33 && c < 127) {
            s += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            s += hex;
        }
    }
    if (token.size() > kMaximo) s += "...";
    return s;
}

// Reads numbers and line skips from an open file, one byte of look-ahead.
class LeitorNumeros {
public:
    LeitorNumeros(std::FILE* f, const std::string& caminho) : f_(f), caminho_(caminho) {}

    // Passes over separators; at the end of the file the number is 0. Otherwise converts
    // the run of non-separator bytes that follows, leaving the byte after it unread.
    std::int32_t LeNumero() {
        int c = Proximo();
        while (c != EOF && static_cast<unsigned char>(c) <= 32) c = Proximo();
        if (c == EOF) return 0;
        const int linha = linha_;
        std::string inicio;  // the first bytes, enough to name the token in a message
        ConversaoInteira numero;
        while (c != EOF && static_cast<unsigned char>(c) > 32) {
            if (inicio.size() <= kTokenMostrado) inicio += static_cast<char>(c);
            numero.acrescenta(static_cast<char>(c));
            c = Proximo();
        }
        Devolve(c);
        if (!numero.valida())
            throw ErroEntrada("O arquivo \"" + caminho_ + "\" tem \"" + Legivel(inicio) +
                              "\" na linha " + std::to_string(linha) +
                              ", onde se espera um número inteiro. Corrija o arquivo.");
        const auto valor = numero.valor(INT32_MIN, INT32_MAX);
        if (!valor)
            throw ErroEntrada("O arquivo \"" + caminho_ + "\" tem o número " + Legivel(inicio) +
                              " na linha " + std::to_string(linha) +
                              ", fora da faixa dos inteiros de 32 bits (-2147483648 a "
                              "2147483647). Corrija o arquivo.");
        return static_cast<std::int32_t>(*valor);
    }

    // Reads up to and including the next line feed, or to the end of the file.
    void SaltaLinha() {
        int c = Proximo();
        while (c != EOF && c != '\n') c = Proximo();
    }

    // The next line split into words (runs of bytes above 32), and its number. False at the
    // end of the file. At most three words are kept: a labelled line has two.
    bool LePalavras(std::vector<std::string>& palavras, int& numero) {
        palavras.clear();
        numero = linha_;
        int c = Proximo();
        if (c == EOF) return false;
        bool dentro = false;
        while (c != EOF && c != '\n') {
            if (static_cast<unsigned char>(c) > 32) {
                if (!dentro && palavras.size() < 3) palavras.emplace_back();
                // A third word only tells that there is more than a label and a value.
                if (!dentro || palavras.size() < 3) palavras.back() += static_cast<char>(c);
                dentro = true;
            } else {
                dentro = false;
            }
            c = Proximo();
        }
        return true;
    }

private:
    int Proximo() {
        int c;
        if (devolvido_ != EOF) {
            c = devolvido_;
            devolvido_ = EOF;
        } else {
            c = std::getc(f_);
            if (c == EOF && std::ferror(f_))
                throw ErroEntrada("Erro ao ler o arquivo \"" + caminho_ + "\": " + Motivo(errno) +
                                  ".");
        }
        if (c == '\n') ++linha_;
        return c;
    }

    void Devolve(int c) {
        if (c == EOF) return;
        if (c == '\n') --linha_;
        devolvido_ = c;
    }

    std::FILE* f_;
    const std::string& caminho_;
    int devolvido_ = EOF;
    int linha_ = 1;
};

std::string Inteiro(long long valor) { return std::to_string(valor); }

std::string Minusculas(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The optional block: labelled lines after the last demand; everything else there is ignored.
void LeBloco(LeitorNumeros& leitor, const std::string& caminho, DadosArquivo& d) {
    enum { Kerf, Refilo, SobraMinima, Unidade, Rotulos };
    constexpr const char* kRotulos[Rotulos] = {"kerf", "refilo", "sobra-minima", "unidade"};
    bool visto[Rotulos] = {};
    std::vector<std::string> palavras;
    int linha = 0;
    while (leitor.LePalavras(palavras, linha)) {
        if (palavras.empty()) continue;
        const std::string rotulo = Minusculas(palavras[0]);
        int qual = 0;
        while (qual < Rotulos && rotulo != kRotulos[qual]) ++qual;
        if (qual == Rotulos) continue;
        const std::string onde = "O arquivo \"" + caminho + "\" tem, na linha " +
                                 std::to_string(linha) + ", ";
        const std::string valor = palavras.size() > 1 ? Legivel(palavras[1]) : std::string();
        if (visto[qual])
            throw ErroEntrada(onde + "\"" + kRotulos[qual] + "\" pela segunda vez. Corrija o arquivo.");
        visto[qual] = true;
        if (qual == Unidade) {
            if (palavras.size() != 2 || !UnidadeValida(palavras[1]))
                throw ErroEntrada(onde + "a unidade \"" + (palavras.size() > 2 ? valor + " ..." : valor) +
                                  "\"; use mm, cm, m ou pol. Corrija o arquivo.");
            d.Unidade = palavras[1];
            continue;
        }
        const auto numero = palavras.size() == 2 ? LeInteiro(palavras[1], 0, INT32_MAX) : std::nullopt;
        if (!numero)
            throw ErroEntrada(onde + "\"" + (palavras.size() > 2 ? valor + " ..." : valor) +
                              "\" como valor de " + kRotulos[qual] +
                              "; use um número inteiro de 0 a 2147483647. Corrija o arquivo.");
        (qual == Kerf ? d.Kerf : qual == Refilo ? d.Refilo : d.SobraMinima) =
            static_cast<int>(*numero);
    }
}

}  // namespace

DadosArquivo LerArquivo(const std::string& caminho) {
    Arquivo f = AbreParaLer(caminho);
    LeitorNumeros leitor(f.get(), caminho);
    DadosArquivo d;

    d.Nb = leitor.LeNumero();
    leitor.SaltaLinha();
    leitor.SaltaLinha();
    // A count out of range stops the reading: the count check will reject the file.
    if (d.Nb < 1 || d.Nb > MaxObjetos) return d;
    d.ComprimentoObjeto.garante(d.Nb);
    d.EstoqueObjeto.garante(d.Nb);
    for (int k = 1; k <= d.Nb; ++k) {
        leitor.LeNumero();  // identifier, discarded
        d.ComprimentoObjeto[k] = leitor.LeNumero();
        d.EstoqueObjeto[k] = leitor.LeNumero();
    }

    leitor.SaltaLinha();
    d.m = leitor.LeNumero();
    leitor.SaltaLinha();
    leitor.SaltaLinha();
    if (d.m < 1 || d.m > MaxItens) return d;
    d.TamanhoItem.garante(d.m);
    d.DemandaItem.garante(d.m);
    for (int i = 1; i <= d.m; ++i) {
        leitor.LeNumero();
        d.TamanhoItem[i] = leitor.LeNumero();
        d.DemandaItem[i] = leitor.LeNumero();
    }
    leitor.SaltaLinha();
    LeBloco(leitor, caminho, d);
    return d;
}

std::optional<std::string> CarregaArquivo(const std::string& caminho, Instancia& inst) {
    const DadosArquivo d = LerArquivo(caminho);
    if (auto mensagem = VerificaDimensoes(d.Nb, d.m)) return mensagem;

    inst.Nb = d.Nb;
    inst.ComprimentoObjeto.garante(d.Nb);
    inst.EstoqueObjeto.garante(d.Nb);
    inst.IdObjeto.garante(d.Nb);
    for (int k = 1; k <= d.Nb; ++k) {
        inst.ComprimentoObjeto[k] = d.ComprimentoObjeto[k];
        inst.EstoqueObjeto[k] = d.EstoqueObjeto[k];
    }
    inst.m = d.m;
    inst.TamanhoItem.garante(d.m);
    inst.DemandaItem.garante(d.m);
    for (int i = 1; i <= d.m; ++i) {
        inst.TamanhoItem[i] = d.TamanhoItem[i];
        inst.DemandaItem[i] = d.DemandaItem[i];
    }
    inst.Kerf = d.Kerf;
    inst.Refilo = d.Refilo;
    inst.SobraMinima = d.SobraMinima;
    inst.Unidade = d.Unidade;
    return std::nullopt;
}

std::string TextoArquivo(const Instancia& inst) {
    std::string s;
    s += Inteiro(inst.Nb) + "\r\n\r\n";
    for (int k = 1; k <= inst.Nb; ++k)
        s += Inteiro(k) + " " + Inteiro(inst.ComprimentoObjeto[k]) + "  " +
             Inteiro(inst.EstoqueObjeto[k]) + "\r\n";
    s += "\r\n" + Inteiro(inst.m) + "\r\n\r\n";
    for (int i = 1; i <= inst.m; ++i)
        s += Inteiro(i) + " " + Inteiro(inst.TamanhoItem[i]) + " " + Inteiro(inst.DemandaItem[i]) +
             "\r\n";
    // Older readers stop at the last demand, so the block is invisible to them.
    if (inst.Kerf != 0 || inst.Refilo != 0 || inst.SobraMinima != 0 || !inst.Unidade.empty()) {
        s += "\r\nkerf " + Inteiro(inst.Kerf) + "\r\nrefilo " + Inteiro(inst.Refilo) +
             "\r\nsobra-minima " + Inteiro(inst.SobraMinima) + "\r\n";
        if (!inst.Unidade.empty()) s += "unidade " + inst.Unidade + "\r\n";
    }
    return s;
}

void GravarArquivo(const Instancia& inst, const std::string& caminho) {
    GravaArquivoSeguro(caminho, TextoArquivo(inst));
}

}  // namespace tirvano
