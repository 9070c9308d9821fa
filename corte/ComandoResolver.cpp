#include <ctime>
#include <filesystem>
#include <string>

#include "corte/Corte.h"
#include "corte/Interrupcao.h"
#include "corte/Opcoes.h"
#include "io/ArquivoTexto.h"
#include "io/ListaCorte.h"
#include "io/SaidaPlano.h"
#include "metodos/Executor.h"
#include "modelo/Erros.h"

#if TIRVANO_COM_PDF
#include "corte/ModuloPdf.h"
#endif

namespace tirvano::corte {

namespace {

constexpr Opcao kOpcoes[] = {{"--json", false},  {"--limite", true},       {"--kerf", true},
                             {"--refilo", true}, {"--sobra-minima", true}, {"--lista", false},
                             {"--csv", true},    {"--pdf", true}};

// Day and time of the run, as the PDF's header shows it.
std::string DataLocal() {
    const std::time_t agora = std::time(nullptr);
    std::tm local{};
    localtime_r(&agora, &local);
    char texto[32];
    std::strftime(texto, sizeof texto, "%d/%m/%Y %H:%M", &local);
    return texto;
}

}  // namespace

// corte resolver METODO ARQUIVO [--json | --lista] [--limite S] [--kerf N] [--refilo N]
// [--sobra-minima N] [--csv ARQUIVO] [--pdf ARQUIVO]: one method through the window's runner.
int ComandoResolver(const Argumentos& argumentos, std::ostream& saida, std::ostream& erro) {
    const std::optional<LinhaDeComando> linha = AnalisaLinha(argumentos, kOpcoes);
    if (!linha || linha->posicionais.size() != 2) return ErroDeUso(erro);
    if (linha->tem("--json") && linha->tem("--lista"))
        throw ErroUso("Use --json ou --lista, não os dois.");

    const std::string& nome = linha->posicionais[0];
    const DescricaoMetodo* metodo = MetodoPorIdentificador(nome);
    if (metodo == nullptr) {
        erro << "Método desconhecido: \"" << nome << "\". Métodos válidos: "
             << ListaIdentificadores() << ".\n";
        return kEntradaInvalida;
    }
    const std::optional<std::string> pdf = linha->valor("--pdf");
    // Checked before anything is solved or written.
#if TIRVANO_COM_PDF
    if (pdf) CarregaModuloPdf();
#else
    if (pdf)
        throw ErroEntrada("Este corte foi compilado sem o Qt: --pdf não está disponível "
                          "(use --lista ou --csv, ou compile com TIRVANO_PDF=ON).");
#endif
    ParametrosExecucao parametros;
    parametros.relogio = RelogioContinuo();
    parametros.duasThreads = true;  // one method, the machine to itself
    if (const auto limite = linha->valor("--limite"))
        parametros.limiteSegundos = LimiteDeTempo(*limite);

    const Instancia inst = LeInstanciaParaResolver(linha->posicionais[1], *linha);
    const InterrupcaoPeloTeclado interrupcao;
    parametros.cancelamento = interrupcao.token();
    const ResultadoMetodo r = ExecutaMetodo(*metodo, inst, parametros);

    const SolucaoCorte semPlano;
    const ListaCorte lista = MontaListaCorte(inst, r.temPlano ? r.plano : semPlano);
    if (linha->tem("--lista")) {
        if (r.temPlano)
            EscreveListaTexto(saida, lista);
        else if (r.status == StatusMetodo::Cancelado)
            saida << "Interrompido\n";
        else
            saida << metodo->mensagemInfactivel << '\n';
    } else {
        EscrevePlano(saida, linha->tem("--json") ? FormatoPlano::Json : FormatoPlano::Texto,
                     *metodo, inst, r);
    }
    // Without a plan the CSV has its header only and the PDF says why.
    if (const auto csv = linha->valor("--csv"))
        GravaArquivoSeguro(*csv, CsvListaCorte(lista));
#if TIRVANO_COM_PDF
    if (pdf) {
        DadosPdf dados;
        dados.instancia = std::filesystem::path(linha->posicionais[1]).filename().string();
        dados.metodo = std::string(metodo->rotuloMenu);
        dados.data = DataLocal();
        if (!r.temPlano) dados.semPlano = std::string(metodo->mensagemInfactivel);
        GravaPdf(*pdf, inst, r.plano, dados);
    }
#else
    (void)DataLocal;
#endif
    // What was found so far is written all the same; the status tells a script it was cut short.
    return r.status == StatusMetodo::Cancelado ? kInterrompido : kSucesso;
}

}  // namespace tirvano::corte
