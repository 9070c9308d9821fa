#pragma once
// Plain files as the core reads and writes them: opened and closed within one call, every
// operation checked, failures raised as ErroEntrada with a Portuguese reason. A file is
// written whole or not at all: it is built in a temporary file in the same folder, which
// replaces it only when complete, so a full disk or a failed run never costs the old file.

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace tirvano {

struct FechaArquivo {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Arquivo = std::unique_ptr<std::FILE, FechaArquivo>;

// Portuguese reason for the usual errno values of opening, reading and writing.
std::string Motivo(int codigo);

// Opens an existing file for reading; a folder or a missing file is refused.
Arquivo AbreParaLer(const std::string& caminho);

// One file written in pieces that lands whole: the constructor creates the temporary file
// (failing at once when the folder cannot take it), escreve() appends, conclui() flushes it
// to the disk and renames it over the target. Any failure, or destruction before conclui(),
// removes the temporary file and leaves the old file, if any, as it was. A target that is
// not a regular file (a device such as /dev/null) is written in place. The target keeps its
// permissions; a new file gets the usual ones (0666 less the umask).
class GravacaoSegura {
public:
    explicit GravacaoSegura(const std::string& caminho);
    ~GravacaoSegura();
    GravacaoSegura(const GravacaoSegura&) = delete;
    GravacaoSegura& operator=(const GravacaoSegura&) = delete;

    void escreve(std::string_view texto);
    void conclui();

private:
    [[noreturn]] void falha(int codigo);
    void descarta();

    std::string caminho_;      // as given, for messages
    std::string destino_;      // what rename replaces: the target, its links followed
    std::string temporario_;   // empty when writing in place
    int fd_ = -1;
    bool existia_ = false;     // a regular file was there before
    bool concluida_ = false;
};

// The whole text as one safe write.
void GravaArquivoSeguro(const std::string& caminho, std::string_view texto);

// Throws what GravaArquivoSeguro would throw before writing (a missing folder, a folder in
// the target's place, no permission), leaving nothing behind: for a long run that writes its
// file at the end, so that it stops before it starts and no temporary file waits meanwhile.
void ConfereGravacao(const std::string& caminho);

}  // namespace tirvano
