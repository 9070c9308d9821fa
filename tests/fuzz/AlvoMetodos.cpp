// libFuzzer target: read the bytes as an instance and run every method of the table.
#include <cstdio>
#include <cstdlib>

#include "Exercicio.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (auto falha = tirvano::fuzz::ExercitaMetodos(dados, tamanho)) {
        std::fprintf(stderr, "Falha: %s\n", falha->c_str());
        std::abort();
    }
    return 0;
}
