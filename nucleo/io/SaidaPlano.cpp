#include "io/SaidaPlano.h"

#include <cmath>

#include "io/Formato.h"
#include "modelo/GeometriaPadrao.h"

namespace tirvano {

namespace {

// As the window's solution panel: caption, grid (header row, one row per pattern), then the
// four labelled values; or the method's infeasibility message.
void EscreveTexto(std::ostream& saida, const DescricaoMetodo& metodo, const Instancia& inst,
                  const ResultadoMetodo& r) {
    const std::string situacao = TextoSituacao(metodo, r);
    const std::string limite = TextoLimiteInferior(r);
    if (!r.temPlano) {
        saida << (r.status == StatusMetodo::Cancelado ? "Interrompido" : metodo.mensagemInfactivel)
              << '\n';
        if (!situacao.empty() && r.status != StatusMetodo::Cancelado) saida << situacao << '\n';
        if (!limite.empty()) saida << limite << '\n';
        return;
    }
    const SolucaoCorte& sol = r.plano;
    saida << metodo.tituloPainel << '\n';
    saida << "ID Objeto\tQuantidade:";
    for (int i = 1; i <= inst.m; ++i) saida << "\tItem " << i;
    saida << '\n';
    for (int j = 1; j <= sol.NumPadroes; ++j) {
        saida << sol.ObjetoPadrao[j] << '\t' << FormatoGeral(sol.QuantPadrao[j], '.');
        for (int i = 1; i <= inst.m; ++i) saida << '\t' << sol.MatrizPadroes(i, j);
        saida << '\n';
    }
    saida << "Número de objetos a serem cortados: " << FormatoGeral(r.objetos, '.') << '\n'
          << "Número de padrões de Corte: " << sol.NumPadroes << '\n'
          << "Perda Total: " << FormatoGeral(r.perda, '.') << '\n'
          << "Tempo de Execução: " << FormatoGeral(std::round(r.tempo * 1000) / 1000, '.')
          << '\n';
    if (!SemSerraNemRefilo(inst) || inst.SobraMinima > 0)
        saida << "Serra (kerf): " << inst.Kerf << "   Refilo: " << inst.Refilo
              << "   Sobras aproveitáveis: " << FormatoGeral(SobrasAproveitaveis(inst, sol), '.')
              << '\n';
    if (!situacao.empty()) saida << situacao << '\n';
    if (!limite.empty()) saida << limite << '\n';
}

// One JSON object on one line; reals in the shortest form that reads back the same.
void EscreveJson(std::ostream& saida, const DescricaoMetodo& metodo, const Instancia& inst,
                 const ResultadoMetodo& r) {
    const SolucaoCorte& sol = r.plano;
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
    if (r.limiteInferior) saida << ", \"limite_inferior\": " << FormatoCurto(*r.limiteInferior);
    saida << ", \"tempo\": " << FormatoCurto(r.tempo) << "}\n";
}

}  // namespace

std::string TextoSituacao(const DescricaoMetodo& metodo, const ResultadoMetodo& r) {
    switch (r.status) {
        case StatusMetodo::Otimo: return "Situação: ótimo provado";
        case StatusMetodo::Limite: return "Situação: interrompido pelo limite de tempo";
        case StatusMetodo::Cancelado: return "Situação: interrompido";
        case StatusMetodo::Infactivel: return "Situação: não existe plano factível (provado)";
        case StatusMetodo::Factivel:
            // A heuristic's plan is just a plan; a search's plan is one it could not prove.
            if (metodo.grupo == GrupoMetodo::Exatos)
                return "Situação: melhor plano encontrado (sem prova de otimalidade)";
            return {};
        case StatusMetodo::SemSolucao: return {};
    }
    return {};
}

std::string TextoLimiteInferior(const ResultadoMetodo& r, char separadorDecimal) {
    if (!r.limiteInferior) return {};
    std::string texto = "Limite inferior da perda: " + FormatoGeral(*r.limiteInferior, separadorDecimal);
    if (r.temPlano) {
        // The gap as a share of the plan's loss, to one decimal.
        const double lacuna = r.perda > 0 ? (r.perda - *r.limiteInferior) / r.perda : 0.0;
        texto += " (lacuna " + FormatoGeral(std::round(lacuna * 1000) / 10, separadorDecimal) + " %)";
    }
    return texto;
}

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
