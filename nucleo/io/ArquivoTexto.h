#pragma once
// Plain files as the core reads and writes them: opened and closed within one call, every
// operation checked, failures raised as ErroEntrada with a Portuguese reason.

#include <cstdio>
#include <memory>
#include <string>

namespace tirvano {

struct FechaArquivo {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Arquivo = std::unique_ptr<std::FILE, FechaArquivo>;

// Portuguese reason for the usual errno values of opening, reading and writing.
std::string Motivo(int codigo);

// Opens an existing file for reading; a folder or a missing file is refused.
Arquivo AbreParaLer(const std::string& caminho);

enum class ModoEscrita { Cria, Acrescenta };

// Writes `texto` to the file, checking the open, the write, the flush and the close. Cria
// creates or empties the file; Acrescenta appends to a file that must already exist.
void EscreveArquivo(const std::string& caminho, const std::string& texto, ModoEscrita modo);

}  // namespace tirvano
