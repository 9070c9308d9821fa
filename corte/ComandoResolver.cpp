#include <string>

#include "metodos/Executor.h"
#include "io/Formato.h"
#include "corte/Corte.h"

namespace tirvano::corte {

namespace {

std::string MetodosValidos() {
    std::string lista;
    for (const DescricaoMetodo& d : Metodos()) {
        if (!lista.empty()) lista += ", ";
        lista += d.identificador;
    }
    return lista;
}

// As the window's solution panel: caption, grid (header row, one row per pattern), then the
// four labelled values.
void EscreveTabela(const DescricaoMetodo& metodo, const Instancia& inst,
                   const ResultadoExecucao& r, std::ostream& saida) {
    if (!r.factivel) {
        saida << metodo.mensagemInfactivel << '\n';
        return;
    }
    const SolucaoCorte& sol = r.solucao;
    saida << metodo.tituloPainel << '\n';
    saida << "ID Objeto\tQuantidade:";
    for (int i = 1; i <= inst.m; ++i) saida << "\tItem " << i;
    saida << '\n';
    for (int j = 1; j <= sol.NumPadroes; ++j) {
        saida << sol.ObjetoPadrao[j] << '\t' << FormatoGeral(sol.QuantPadrao[j], '.');
        for (int i = 1; i <= inst.m; ++i) saida << '\t' << sol.MatrizPadroes(i, j);
        saida << '\n';
    }
    saida << "Número de objetos a serem cortados: " << FormatoGeral(sol.ValorObjetivo, '.') << '\n'
          << "Número de padrões de Corte: " << sol.NumPadroes << '\n'
          << "Perda Total: " << FormatoGeral(r.perda, '.') << '\n'
          << "Tempo de Execução: " << FormatoGeral(r.tempo, '.') << '\n';
}

// One JSON object on one line; reals in the shortest form that reads back the same.
void EscreveJson(const DescricaoMetodo& metodo, const Instancia& inst, const ResultadoExecucao& r,
                 std::ostream& saida) {
    const SolucaoCorte& sol = r.solucao;
    saida << "{\"metodo\": \"" << metodo.identificador << "\", \"factivel\": "
          << (r.factivel ? "true" : "false")
          << ", \"objetos\": " << (r.factivel ? FormatoCurto(sol.ValorObjetivo) : "-1")
          << ", \"padroes\": [";
    if (r.factivel) {
        for (int j = 1; j <= sol.NumPadroes; ++j) {
            if (j > 1) saida << ", ";
            saida << "{\"objeto\": " << sol.ObjetoPadrao[j]
                  << ", \"quantidade\": " << FormatoCurto(sol.QuantPadrao[j]) << ", \"pecas\": [";
            for (int i = 1; i <= inst.m; ++i) saida << (i > 1 ? ", " : "") << sol.MatrizPadroes(i, j);
            saida << "]}";
        }
    }
    saida << "], \"perda\": " << (r.factivel ? FormatoCurto(r.perda) : "0")
          << ", \"tempo\": " << FormatoCurto(r.tempo) << "}\n";
}

}  // namespace

// corte resolver METODO ARQUIVO [--json]: one method through the window's runner.
int ComandoResolver(const Argumentos& argumentos, std::ostream& saida, std::ostream& erro) {
    const bool json = argumentos.size() == 3 && argumentos[2] == "--json";
    if (argumentos.size() != 2 && !json) return ErroDeUso(erro);

    const DescricaoMetodo* metodo = MetodoPorIdentificador(argumentos[0]);
    if (metodo == nullptr) {
        erro << "Método desconhecido: \"" << argumentos[0]
             << "\". Métodos válidos: " << MetodosValidos() << ".\n";
        return kEntradaInvalida;
    }

    const Instancia inst = LeInstancia(argumentos[1]);

    const ResultadoExecucao r = ExecutaMetodo(*metodo, inst);
    if (json)
        EscreveJson(*metodo, inst, r, saida);
    else
        EscreveTabela(*metodo, inst, r, saida);
    return kSucesso;
}

}  // namespace tirvano::corte
