#include "corte/Corte.h"

#include "io/ArquivoInstancia.h"

namespace tirvano::corte {

// corte ler ARQUIVO: load as the window does, then print the instance in the writer's
// layout, so that a hand-written file can be normalised.
int ComandoLer(const Argumentos& argumentos, std::ostream& saida, std::ostream& erro) {
    if (argumentos.size() != 1) return ErroDeUso(erro);
    const Instancia inst = LeInstancia(argumentos[0]);
    saida << TextoArquivo(inst);
    return kSucesso;
}

}  // namespace tirvano::corte
