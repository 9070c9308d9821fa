#include <string>

#include "corte/Corte.h"
#include "corte/Opcoes.h"
#include "io/SaidaPlano.h"
#include "metodos/Executor.h"

namespace tirvano::corte {

namespace {

constexpr Opcao kOpcoes[] = {{"--json", false}, {"--limite", true}};

}  // namespace

// corte resolver METODO ARQUIVO [--json] [--limite S]: one method through the window's runner.
int ComandoResolver(const Argumentos& argumentos, std::ostream& saida, std::ostream& erro) {
    const std::optional<LinhaDeComando> linha = AnalisaLinha(argumentos, kOpcoes);
    if (!linha || linha->posicionais.size() != 2) return ErroDeUso(erro);

    const std::string& nome = linha->posicionais[0];
    const DescricaoMetodo* metodo = MetodoPorIdentificador(nome);
    if (metodo == nullptr) {
        erro << "Método desconhecido: \"" << nome << "\". Métodos válidos: "
             << ListaIdentificadores() << ".\n";
        return kEntradaInvalida;
    }
    ParametrosExecucao parametros;
    parametros.relogio = RelogioContinuo();
    if (const auto limite = linha->valor("--limite"))
        parametros.limiteSegundos = LimiteDeTempo(*limite);

    const Instancia inst = LeInstanciaParaResolver(linha->posicionais[1]);
    const ResultadoMetodo r = ExecutaMetodo(*metodo, inst, parametros);
    EscrevePlano(saida, linha->tem("--json") ? FormatoPlano::Json : FormatoPlano::Texto, *metodo,
                 inst, r);
    return kSucesso;
}

}  // namespace tirvano::corte
