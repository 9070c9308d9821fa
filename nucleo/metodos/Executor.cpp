#include "metodos/Executor.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "modelo/Erros.h"
#include "modelo/GeometriaPadrao.h"
#include "modelo/VerificacaoPlano.h"

namespace tirvano {

ResultadoMetodo ExecutaMetodo(const DescricaoMetodo& metodo, const Instancia& inst,
                              const ParametrosExecucao& parametros) {
    if (auto erro = VerificaValores(inst)) throw ErroEntrada(*erro);
    if (auto erro = VerificaGeometria(inst)) throw ErroEntrada(*erro);

    const Relogio& relogio = parametros.relogio;
    const double antes = relogio.leitura();

    // With kerf or trims the methods solve the transformed instance, whose patterns are
    // exactly those that fit the real bars; loss and objects are taken on the real one.
    // Without them the methods get the instance itself, as they always did.
    std::optional<Instancia> transformada;
    std::optional<ParametrosExecucao> semFiguras;
    if (!SemSerraNemRefilo(inst)) {
        transformada = InstanciaDosMetodos(inst);
        if (parametros.progresso) {
            // A method's own loss figures are in transformed lengths: report progress
            // without them rather than with wrong ones.
            semFiguras = parametros;
            semFiguras->progresso = [aviso = parametros.progresso](const ProgressoMetodo&) {
                aviso(ProgressoMetodo{});
            };
        }
    }
    const Instancia& dosMetodos = transformada ? *transformada : inst;
    const ParametrosExecucao& usados = semFiguras ? *semFiguras : parametros;

    ResultadoMetodo r;
    r.plano = SolucaoCorte(dosMetodos);
    try {
        metodo.resolve(dosMetodos, usados, r);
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
    // A bound on the transformed loss says nothing exact about the real one.
    if (transformada) r.limiteInferior.reset();

    // Relaxations taken from other methods of a report count as if solved here.
    r.tempo = relogio.segundos(antes, relogio.leitura()) + r.tempoDeOutros;
    return r;
}

}  // namespace tirvano
