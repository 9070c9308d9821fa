#include "io/ArquivoTexto.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "modelo/Erros.h"

namespace tirvano {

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

}  // namespace tirvano
