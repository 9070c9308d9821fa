// libFuzzer target: the instance reader on arbitrary bytes.
#include <cstdio>
#include <cstdlib>

#include "Exercicio.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (auto falha = tirvano::fuzz::ExercitaLeitura(dados, tamanho)) {
        std::fprintf(stderr, "Falha: %s\n", falha->c_str());
        std::abort();
    }
    return 0;
}
