#include "io/ArquivoInstancia.h"

// The instance file is read as a stream of bytes: any byte up to 32 separates numbers, and
// only two kinds of skip are tied to lines (the rest of the current line, and a whole
// line); a line ends at a line feed. Numbers missing at the end of the file read as 0.
// Files are opened and closed within each call; every write is checked, and so is the
// close, so that a full disk is reported instead of leaving a silently short file.

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

#include "io/Formato.h"
#include "modelo/Erros.h"

namespace tirvano {

namespace {

struct FechaArquivo {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Arquivo = std::unique_ptr<std::FILE, FechaArquivo>;

// Portuguese reason for the usual errno values of opening, reading and writing.
std::string Motivo(int codigo) {
    switch (codigo) {
        case ENOENT: return "o arquivo ou a pasta não existe";
        case EACCES:
        case EPERM: return "sem permissão de acesso";
        case EISDIR: return "o nome é de uma pasta, não de um arquivo";
        case ENOTDIR: return "uma parte do caminho não é uma pasta";
        case ENOSPC: return "não há espaço livre no disco";
        case EDQUOT: return "a cota de disco foi excedida";
        case EROFS: return "o disco é somente leitura";
        case ENAMETOOLONG: return "o nome é longo demais";
        case EIO: return "erro de entrada/saída do dispositivo";
        default: return std::string("erro do sistema: ") + std::strerror(codigo);
    }
}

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

// A token converted byte by byte, however long it is: an optional sign and decimal digits,
// nothing else (as Pascal's Val takes them: "+5" and "-5" yes, "5a" or "0x10" no).
class Conversao {
public:
    void Acrescenta(char c) {
        if (bytes_++ == 0 && (c == '-' || c == '+')) {
            negativo_ = c == '-';
            return;
        }
        if (c < '0' || c > '9') {
            invalido_ = true;
            return;
        }
        ++digitos_;
        if (valor_ <= kLimite) valor_ = valor_ * 10 + (c - '0');  // saturates past the limit
    }
    bool Valido() const { return !invalido_ && digitos_ > 0; }
    bool ForaDaFaixa() const { return valor_ > (negativo_ ? kLimite : kLimite - 1); }
    std::int32_t Valor() const {
        return static_cast<std::int32_t>(negativo_ ? -valor_ : valor_);
    }

private:
    static constexpr long long kLimite = 2147483648LL;  // |INT32_MIN|
    long long valor_ = 0;
    long long bytes_ = 0;
    long long digitos_ = 0;
    bool negativo_ = false;
    bool invalido_ = false;
};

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
        Conversao numero;
        while (c != EOF && static_cast<unsigned char>(c) > 32) {
            if (inicio.size() <= kTokenMostrado) inicio += static_cast<char>(c);
            numero.Acrescenta(static_cast<char>(c));
            c = Proximo();
        }
        Devolve(c);
        if (!numero.Valido())
            throw ErroEntrada("O arquivo \"" + caminho_ + "\" tem \"" + Legivel(inicio) +
                              "\" na linha " + std::to_string(linha) +
                              ", onde se espera um número inteiro. Corrija o arquivo.");
        if (numero.ForaDaFaixa())
            throw ErroEntrada("O arquivo \"" + caminho_ + "\" tem o número " + Legivel(inicio) +
                              " na linha " + std::to_string(linha) +
                              ", fora da faixa dos inteiros de 32 bits (-2147483648 a "
                              "2147483647). Corrija o arquivo.");
        return numero.Valor();
    }

    // Reads up to and including the next line feed, or to the end of the file.
    void SaltaLinha() {
        int c = Proximo();
        while (c != EOF && c != '\n') c = Proximo();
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

Arquivo AbreParaLer(const std::string& caminho) {
    Arquivo f(std::fopen(caminho.c_str(), "rb"));
    if (!f)
        throw ErroEntrada("Não foi possível abrir o arquivo \"" + caminho + "\": " +
                          Motivo(errno) + ".");
    struct stat info {};
    if (fstat(fileno(f.get()), &info) == 0 && S_ISDIR(info.st_mode))
        throw ErroEntrada("Não foi possível ler o arquivo \"" + caminho + "\": " +
                          Motivo(EISDIR) + ".");
    return f;
}

enum class ModoEscrita { Cria, Acrescenta };

// Writes `texto` to the file, checking the open, the write, the flush and the close. Cria
// creates or empties the file; Acrescenta appends to a file that must already exist.
void EscreveArquivo(const std::string& caminho, const std::string& texto, ModoEscrita modo) {
    errno = 0;
    std::FILE* f = std::fopen(caminho.c_str(), modo == ModoEscrita::Cria ? "wb" : "r+b");
    if (f == nullptr)
        throw ErroEntrada("Não foi possível " +
                          std::string(modo == ModoEscrita::Cria ? "criar" : "abrir") +
                          " o arquivo \"" + caminho + "\" para escrita: " + Motivo(errno) + ".");
    if (modo == ModoEscrita::Acrescenta && std::fseek(f, 0, SEEK_END) != 0) {
        const int codigo = errno;
        std::fclose(f);
        throw ErroEntrada("Erro ao gravar o arquivo \"" + caminho + "\": " + Motivo(codigo) + ".");
    }
    const std::size_t escritos = std::fwrite(texto.data(), 1, texto.size(), f);
    const bool falhouEscrita = escritos != texto.size() || std::fflush(f) != 0;
    const int codigoEscrita = errno;
    const bool falhouFecho = std::fclose(f) != 0;
    const int codigoFecho = errno;
    if (falhouEscrita || falhouFecho)
        throw ErroEntrada("Erro ao gravar o arquivo \"" + caminho + "\": " +
                          Motivo(falhouEscrita ? codigoEscrita : codigoFecho) +
                          ". O que foi gravado até aqui ficou no arquivo.");
}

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
            const unsigned codigo = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[n + 1]) & 0x3Fu);
            s += codigo <= 0xFF ? static_cast<char>(codigo) : '?';
            n += 2;
        } else {
            s += '?';
            ++n;
            while (n < utf8.size() && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) ++n;
        }
    }
    return s;
}

std::string Linha(std::string_view texto) { return ParaWindows1252(texto) + "\r\n"; }

std::string Inteiro(long long valor) { return std::to_string(valor); }

// Right-aligned in at least `largura` characters, never cut.
std::string Inteiro(long long valor, std::size_t largura) {
    std::string s = std::to_string(valor);
    if (s.size() < largura) s.insert(0, largura - s.size(), ' ');
    return s;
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
    return s;
}

void GravarArquivo(const Instancia& inst, const std::string& caminho) {
    EscreveArquivo(caminho, TextoArquivo(inst), ModoEscrita::Cria);
}

void GravarDadosRelatorio(const std::string& caminho, const Instancia& inst) {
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
    s += Linha("");
    EscreveArquivo(caminho, s, ModoEscrita::Cria);
}

void GravarSolucaoRelatorio(const std::string& caminho, const Instancia& inst,
                            std::string_view titulo, const SolucaoCorte& sol, double perda,
                            double tempo) {
    std::string s;
    s += Linha("");
    s += Linha(titulo);
    s += Linha("");
    s += Linha("");
    if (sol.ValorObjetivo == -1) {
        s += Linha("O problema não tem solução factível");
    } else {
        s += Linha("Objeto ");
        for (int j = 1; j <= sol.NumPadroes; ++j) {
            std::string linha = Inteiro(sol.ObjetoPadrao[j], 4) + "  " +
                                FormatoFixo(sol.QuantPadrao[j], 5, 1) + " no padrão ";
            for (int i = 1; i <= inst.m; ++i) linha += Inteiro(sol.MatrizPadroes(i, j)) + " ";
            s += Linha(linha);
        }
        s += Linha("");
        s += Linha("Total de objetos cortadas = " + FormatoFixo(SomaQuantidades(sol), 6, 3));
        s += Linha("Número de padrões de corte = " + Inteiro(sol.NumPadroes));
        s += Linha("Perda total = " + FormatoFixo(perda, 3, 2));
        s += Linha("Tempo de Execução: " + FormatoFixo(tempo, 6, 3) + " seg");
    }
    s += Linha("");
    EscreveArquivo(caminho, s, ModoEscrita::Acrescenta);
}

}  // namespace tirvano
