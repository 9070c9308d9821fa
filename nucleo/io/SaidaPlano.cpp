/*
 * Writes a method's result as panel-style text or as one line of JSON, and words its status and
 * lower bound. EscrevePlano picks the writer by format. Both writers read the plan's patterns only
 * when temPlano is set, and otherwise write an outcome without patterns. The text writer takes its
 * closing lines from DescricaoSituacao and TextoLimiteInferior, where an empty string means the
 * line is left out; the JSON writer gives the status as a flag and the bound as the raw number.
 */
#include "io/SaidaPlano.h"

#include <algorithm>
#include <cmath>

#include "io/Formato.h"
#include "modelo/GeometriaPadrao.h"

namespace tirvano {

namespace {

// As the window's solution panel: caption, grid (header row, one row per pattern), then the
// four labelled values; or the method's infeasibility message.
void EscreveTexto(std::ostream& saida, const DescricaoMetodo& metodo, const Instancia& inst,
                  const ResultadoMetodo& r) {
    const std::string situacao = DescricaoSituacao(metodo, r);
    const std::string limite = TextoLimiteInferior(r);
    // Shared by both ways out of the function, so a run without a plan still reports its status
    // and any bound it reached.
    auto escreveSituacao = [&] {
        if (!situacao.empty()) saida << "Situação: " << situacao << '\n';
        if (!limite.empty()) saida << "Limite inferior da perda: " << limite << '\n';
    };
    if (!r.temPlano) {
        // A cancelled run proves nothing about feasibility, so it must not print the method's
        // infeasibility message.
        saida << (r.status == StatusMetodo::Cancelado ? "Interrompido" : metodo.mensagemInfactivel)
              << '\n';
        escreveSituacao();
        return;
    }
    const SolucaoCorte& sol = r.plano;
    saida << metodo.tituloPainel << '\n';
    saida << "ID Objeto\tQuantidade:";
    for (int i = 1; i <= inst.m; ++i) saida << "\tItem " << i;
    saida << '\n';
    for (int j = 1; j <= sol.NumPadroes; ++j) {
        saida << sol.ObjetoPadrao[j] << '\t' << FormatoGeral(sol.QuantPadrao[j], '.');
        // One tab-separated cell per item type, zeros included, which keeps the columns under
        // their headings.
        for (int i = 1; i <= inst.m; ++i) saida << '\t' << sol.MatrizPadroes(i, j);
        saida << '\n';
    }
    // Rounds the time to three decimals: 1.23456 becomes 1235 and then 1.235.
    saida << "Número de objetos a serem cortados: " << FormatoGeral(r.objetos, '.') << '\n'
          << "Número de padrões de Corte: " << sol.NumPadroes << '\n'
          << "Perda Total: " << FormatoGeral(r.perda, '.') << '\n'
          << "Tempo de Execução: " << FormatoGeral(std::round(r.tempo * 1000) / 1000, '.')
          << '\n';
    // Left out when there is no kerf, no trim and no minimum offcut, so a plain instance shows
    // just the four values above.
    if (!SemSerraNemRefilo(inst) || inst.SobraMinima > 0)
        saida << "Serra (kerf): " << inst.Kerf << "   Refilo: " << inst.Refilo
              << "   Sobras aproveitáveis: " << FormatoGeral(SobrasAproveitaveis(inst, sol), '.')
              << '\n';
    escreveSituacao();
}

// One JSON object on one line; reals in the shortest form that reads back the same.
void EscreveJson(std::ostream& saida, const DescricaoMetodo& metodo, const Instancia& inst,
                 const ResultadoMetodo& r) {
    const SolucaoCorte& sol = r.plano;
    // Without a plan the object count is -1 and the pattern list is empty, so the keys stay in
    // place and a reader can tell this from a plan with zero objects.
    saida << "{\"metodo\": \"" << metodo.identificador << "\", \"factivel\": "
          << (r.temPlano ? "true" : "false")
          << ", \"objetos\": " << (r.temPlano ? FormatoCurto(r.objetos) : "-1")
          << ", \"padroes\": [";
    if (r.temPlano) {
        for (int j = 1; j <= sol.NumPadroes; ++j) {
            if (j > 1) saida << ", ";
            saida << "{\"objeto\": " << sol.ObjetoPadrao[j]
                  << ", \"quantidade\": " << FormatoCurto(sol.QuantPadrao[j]) << ", \"pecas\": [";
            for (int i = 1; i <= inst.m; ++i) saida << (i > 1 ? ", " : "") << sol.MatrizPadroes(i, j);
            const int objeto = sol.ObjetoPadrao[j];
            // The pattern is listed even when its object number lies outside 1..Nb; its offcut is
            // then given as 0 instead of using that number as an index.
            const std::int64_t sobra = objeto >= 1 && objeto <= inst.Nb
                                           ? SobraPadrao(inst, sol.MatrizPadroes.coluna(j), objeto)
                                           : 0;
            saida << "], \"sobra\": " << sobra << "}";
        }
    }
    saida << "], \"perda\": " << (r.temPlano ? FormatoCurto(r.perda) : "0")
          << ", \"kerf\": " << inst.Kerf << ", \"refilo\": " << inst.Refilo
          << ", \"sobras_aproveitaveis\": "
          << (r.temPlano ? FormatoCurto(SobrasAproveitaveis(inst, sol)) : "0")
          << ", \"otimo\": " << (r.status == StatusMetodo::Otimo ? "true" : "false");
    // The one optional key: it is absent when the method gave no bound, so readers must not expect
    // it.
    if (r.limiteInferior) saida << ", \"limite_inferior\": " << FormatoCurto(*r.limiteInferior);
    saida << ", \"tempo\": " << FormatoCurto(r.tempo) << "}\n";
}

}  // namespace

std::string DescricaoSituacao(const DescricaoMetodo& metodo, const ResultadoMetodo& r) {
    // A method that does not use a time limit gets an empty text, and the status line disappears
    // from the output.
    if (!metodo.usaLimiteDeTempo) return {};
    switch (r.status) {
        case StatusMetodo::Otimo: return "ótimo provado";
        case StatusMetodo::Factivel: return "melhor plano encontrado (sem prova de otimalidade)";
        case StatusMetodo::Limite: return "interrompido pelo limite de tempo";
        case StatusMetodo::Cancelado: return "interrompido";
        case StatusMetodo::Infactivel: return "não existe plano factível (provado)";
        case StatusMetodo::SemSolucao: return "nenhum plano encontrado";
    }
    return {};
}

std::string TextoLimiteInferior(const ResultadoMetodo& r, char separadorDecimal) {
    if (!r.limiteInferior) return {};
    // The text shows the bound as LimiteInferiorInteiro returns it, and the gap is worked out from
    // that value too, so it can differ from the bound in the JSON.
    const double limite = LimiteInferiorInteiro(*r.limiteInferior);
    // Negative zero compares equal to 0, so this turns it into plain zero.
    std::string texto = FormatoGeral(limite == 0 ? 0.0 : limite, separadorDecimal);
    if (!r.temPlano) return texto;
    // The gap is the share of the loss not covered by the bound. A zero loss would divide by zero
    // and counts as no gap, and a bound above the loss is held at 0.
    const double lacuna = r.perda > 0 ? std::max(0.0, (r.perda - limite) / r.perda) : 0.0;
    // Gives a percentage with one decimal: a loss of 200 and a bound of 150 make 0.25, then 250,
    // then 25, shown as "lacuna 25 %".
    const double decimos = std::round(lacuna * 1000) / 10;
    // A gap of 0.0004 rounds to 0 tenths; printing "0 %" would look like a closed gap, so it is
    // shown as less than 0.1 %.
    if (lacuna > 0 && decimos == 0)
        return texto + " (lacuna < " + FormatoGeral(0.1, separadorDecimal) + " %)";
    return texto + " (lacuna " + FormatoGeral(decimos, separadorDecimal) + " %)";
}

// The match is exact and case-sensitive: "JSON" gives nullopt, and the caller decides how to
// report it.
std::optional<FormatoPlano> FormatoPlanoPorNome(std::string_view nome) {
    if (nome == "texto") return FormatoPlano::Texto;
    if (nome == "json") return FormatoPlano::Json;
    return std::nullopt;
}

void EscrevePlano(std::ostream& saida, FormatoPlano formato, const DescricaoMetodo& metodo,
                  const Instancia& inst, const ResultadoMetodo& resultado) {
    switch (formato) {
        case FormatoPlano::Texto: EscreveTexto(saida, metodo, inst, resultado); return;
        case FormatoPlano::Json: EscreveJson(saida, metodo, inst, resultado); return;
    }
}

}  // namespace tirvano
