#include "metodos/Executor.h"

#include <stdexcept>
#include <string>

#include "modelo/Erros.h"
#include "modelo/VerificacaoPlano.h"

namespace tirvano {

ResultadoMetodo ExecutaMetodo(const DescricaoMetodo& metodo, const Instancia& inst,
                              const ParametrosExecucao& parametros) {
    if (auto erro = VerificaValores(inst)) throw ErroEntrada(*erro);

    const Relogio& relogio = parametros.relogio;
    const double antes = relogio.leitura();

    ResultadoMetodo r;
    r.plano = SolucaoCorte(inst);
    try {
        metodo.resolve(inst, parametros, r);
    } catch (const ExecucaoCancelada&) {
        // Methods that keep a best plan handle cancellation themselves; here there is none.
        r.status = StatusMetodo::Cancelado;
        r.temPlano = false;
    }
    if (r.temPlano) {
        // What is shown and written is whole for an integer method: the 7.000000000000001
        // of a relaxation kept as it came is 7. Loss and objects are then those of that plan.
        if (metodo.planoInteiro) ArredondaQuantidadesInteiras(r.plano);
        // A plan outside the demand, the stock or an object's length is a defect, never a
        // result: it must not reach a report or a cutting floor.
        if (auto defeito = VerificaPlano(inst, r.plano, metodo.planoInteiro))
            throw std::logic_error("o método " + std::string(metodo.identificador) +
                                   " produziu um plano inválido: " + *defeito);
        r.perda = PerdaTotal(inst, r.plano);
        r.objetos = SomaQuantidades(r.plano);
    } else {
        r.plano.NumPadroes = 0;
    }

    r.tempo = relogio.segundos(antes, relogio.leitura());
    return r;
}

}  // namespace tirvano
