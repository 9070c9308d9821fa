#include <iostream>

#include "corte/Corte.h"

int main(int argc, char** argv) {
    const tirvano::corte::Argumentos argumentos(argv + 1, argv + argc);
    return tirvano::corte::ExecutaCorte(argumentos, std::cout, std::cerr);
}
