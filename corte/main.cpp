#include <csignal>
#include <iostream>

#include "corte/Corte.h"

int main(int argc, char** argv) {
    // Past a file size limit a write fails (EFBIG) and is reported like a full disk, instead
    // of the signal ending the program with a temporary file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    const tirvano::corte::Argumentos argumentos(argv + 1, argv + argc);
    return tirvano::corte::ExecutaCorte(argumentos, std::cout, std::cerr);
}
