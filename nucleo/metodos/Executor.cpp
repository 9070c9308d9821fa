#include "metodos/Executor.h"

#include "modelo/Erros.h"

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
        r.perda = PerdaTotal(inst, r.plano);
        r.objetos = SomaQuantidades(r.plano);
    } else {
        r.plano.NumPadroes = 0;
    }

    r.tempo = relogio.segundos(antes, relogio.leitura());
    return r;
}

}  // namespace tirvano
