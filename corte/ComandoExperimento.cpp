// `corte experimento`: every chosen method on many generated instances, summarised per class.

#include <algorithm>
#include <optional>
#include <sstream>
#include <string_view>
#include <thread>

#include "estudo/Experimento.h"
#include "corte/Corte.h"
#include "corte/Opcoes.h"
#include "io/ArquivoTexto.h"
#include "io/Numeros.h"
#include "modelo/Erros.h"

namespace tirvano::corte {

namespace {

struct OpcoesExperimento {
    PlanoExperimento plano;
    int threads = 1;
    std::optional<std::string> csv;
};

// Splits at every comma and keeps empty parts: "1,,2" gives 1, an empty part and 2, and an empty
// text gives one empty part. The parts are views into lista, so its text must outlive them.
std::vector<std::string_view> Separa(std::string_view lista) {
    std::vector<std::string_view> partes;
    std::size_t inicio = 0;
    while (true) {
        const std::size_t virgula = lista.find(',', inicio);
        partes.push_back(lista.substr(inicio, virgula == std::string_view::npos
                                                  ? std::string_view::npos
                                                  : virgula - inicio));
        if (virgula == std::string_view::npos) return partes;
        inicio = virgula + 1;
    }
}

std::string Aspas(std::string_view texto) { return "\"" + std::string(texto) + "\""; }

// A comma-separated list of distinct integers in [minimo, maximo].
std::vector<int> ListaInteira(std::string_view opcao, std::string_view lista, int minimo,
                              int maximo, std::string_view faixa) {
    std::vector<int> valores;
    for (const std::string_view parte : Separa(lista)) {
        // Read against the full int range first, so that a number such as 9 for --classes gets the
        // message about the allowed range, and only text that cannot be read as an int is reported
        // as not an integer.
        const auto v = LeInteiro(parte, INT32_MIN, INT32_MAX);
        if (!v)
            throw ErroEntrada("Valor inválido em " + std::string(opcao) + ": " + Aspas(parte) +
                              " não é um número inteiro.");
        if (*v < minimo || *v > maximo)
            throw ErroEntrada("Valor inválido em " + std::string(opcao) + ": " + Aspas(parte) +
                              " (" + std::string(faixa) + ").");
        if (std::find(valores.begin(), valores.end(), *v) != valores.end())
            throw ErroEntrada("Valor repetido em " + std::string(opcao) + ": " + Aspas(parte) +
                              ".");
        valores.push_back(static_cast<int>(*v));
    }
    return valores;
}

int Positivo(std::string_view opcao, std::string_view texto) {
    const auto v = LeInteiro(texto, 1, INT32_MAX);
    if (!v)
        throw ErroEntrada("Valor inválido em " + std::string(opcao) + ": " + Aspas(texto) +
                          " (use um número inteiro maior que 0).");
    return static_cast<int>(*v);
}

std::vector<const DescricaoMetodo*> ListaMetodos(std::string_view lista) {
    std::vector<const DescricaoMetodo*> metodos;
    for (const std::string_view parte : Separa(lista)) {
        const DescricaoMetodo* d = MetodoPorIdentificador(parte);
        if (d == nullptr)
            throw ErroEntrada("Método desconhecido em --metodos: " + Aspas(parte) + " (use " +
                              ListaIdentificadores() + ").");
        // Compared by descriptor address, which is enough as long as the lookup returns the same
        // entry for the same identifier.
        if (std::find(metodos.begin(), metodos.end(), d) != metodos.end())
            throw ErroEntrada("Método repetido em --metodos: " + Aspas(parte) + ".");
        metodos.push_back(d);
    }
    return metodos;
}

int ThreadsPadrao() {
    // hardware_concurrency() may return 0 when the count is unknown; the clamp then gives 1
    // thread, while a machine with 16 gets 4.
    const unsigned n = std::thread::hardware_concurrency();
    return std::clamp(static_cast<int>(n), 1, 4);
}

// The methods compared when --metodos is not given: every method without a time limit, in
// menu order.
std::string MetodosPadrao() {
    // Built as the same comma-separated text a user would type, so the default goes through
    // ListaMetodos like a given list.
    std::string lista;
    for (const DescricaoMetodo& d : Metodos()) {
        if (d.usaLimiteDeTempo) continue;
        if (!lista.empty()) lista += ',';
        lista += d.identificador;
    }
    return lista;
}

constexpr Opcao kOpcoes[] = {{"--classes", true}, {"--nb", true},       {"--m", true},
                             {"--instancias", true}, {"--semente", true}, {"--metodos", true},
                             {"--threads", true},  {"--csv", true},    {"--kerf", true},
                             {"--refilo", true},   {"--sobra-minima", true}, {"--limite", true}};

// Usage errors (an unknown option, a missing value, a loose argument) return nothing; bad
// values throw ErroEntrada.
std::optional<OpcoesExperimento> LeOpcoes(const Argumentos& argumentos) {
    const std::optional<LinhaDeComando> linha = AnalisaLinha(argumentos, kOpcoes);
    if (!linha || !linha->posicionais.empty()) return std::nullopt;
    // Returns the option's text or the default, so defaults pass the same checks as typed values.
    // The result is a temporary string that the list readers take as a view, which works because
    // they return numbers or descriptor pointers, never parts of the text.
    auto valor = [&](std::string_view opcao, std::string padrao) {
        return linha->valor(opcao).value_or(std::move(padrao));
    };

    OpcoesExperimento o;
    o.plano.classes = ListaInteira("--classes", valor("--classes", "0,1,2,3,4,5"), 0, 5,
                                   "use classes de 0 a 5");
    // The bounds here are the whole int range, so the range test in ListaInteira cannot fail and
    // its empty text is never shown. The real limits are checked just below, on each pair: --nb
    // 5,10 with --m 20,50 checks four.
    o.plano.nbs = ListaInteira("--nb", valor("--nb", "5"), INT32_MIN, INT32_MAX, "");
    o.plano.ms = ListaInteira("--m", valor("--m", "20"), INT32_MIN, INT32_MAX, "");
    for (const int Nb : o.plano.nbs)
        for (const int m : o.plano.ms)
            if (auto erro = VerificaDimensoes(Nb, m)) throw ErroEntrada(*erro);
    o.plano.instancias = Positivo("--instancias", valor("--instancias", "10"));
    // Without --semente the plan keeps the seed it was built with.
    if (const auto texto = linha->valor("--semente")) {
        const auto s = LeNatural(*texto);
        if (!s)
            throw ErroEntrada("Valor inválido em --semente: " + Aspas(*texto) +
                              " (use um número inteiro não negativo).");
        o.plano.semente = *s;
    }
    o.plano.metodos = ListaMetodos(valor("--metodos", MetodosPadrao()));
    const auto threads = linha->valor("--threads");
    o.threads = threads ? Positivo("--threads", *threads) : ThreadsPadrao();
    o.csv = linha->valor("--csv");
    if (const auto limite = linha->valor("--limite"))
        o.plano.limiteSegundos = LimiteDeTempo(*limite);
    AplicaGeometria(*linha, o.plano.kerf, o.plano.refilo, o.plano.sobraMinima);
    return o;
}

std::string Descreve(const CasoExperimento& c) {
    return "classe " + std::to_string(c.classe) + ", NB " + std::to_string(c.Nb) + ", M " +
           std::to_string(c.m) + ", instância " + std::to_string(c.indice);
}

}  // namespace

// Returns the usage error's code for a malformed command line, kEntradaInvalida when a run had an
// internal error or no instance could be generated, and kSucesso otherwise; bad option values
// leave as ErroEntrada from LeOpcoes.
int ComandoExperimento(const Argumentos& argumentos, std::ostream& saida, std::ostream& erro) {
    const std::optional<OpcoesExperimento> lidas = LeOpcoes(argumentos);
    if (!lidas) return ErroDeUso(erro);
    const OpcoesExperimento& o = *lidas;

    // A CSV that cannot be written stops the run before it starts; it replaces the old file
    // only when complete.
    if (o.csv) ConfereGravacao(*o.csv);

    // Progress goes to erro, so saida carries only the table and can be redirected by itself. A
    // line can read: classe 2, NB 5, M 20, instância 3/10 (23/60).
    const auto progresso = [&](const ResultadoCaso& r, int feitos, int total) {
        erro << Descreve(r.caso) << '/' << o.plano.instancias << " (" << feitos << '/' << total
             << ")" << (r.gerada ? "" : ": não gerada") << '\n';
    };
    const std::vector<ResultadoCaso> resultados =
        RodaExperimento(o.plano, o.threads, progresso);

    // Skipped instances and failed runs, in plan order.
    int geradas = 0;
    bool falhou = false;
    for (const ResultadoCaso& r : resultados) {
        // Of the failures reported in this loop, only erroInterno sets falhou; a skipped instance
        // or a method's error text is printed without doing so.
        falhou = falhou || r.erroInterno;
        if (!r.gerada) {
            erro << Descreve(r.caso) << " (semente " << r.caso.semente
                 << ") não gerada: " << r.erroGeracao << '\n';
            continue;
        }
        ++geradas;
        // execucoes is read in the order of plano.metodos, so index j names the method of each
        // run.
        for (std::size_t j = 0; j < r.execucoes.size(); ++j)
            if (!r.execucoes[j].erro.empty())
                erro << Descreve(r.caso) << " (semente " << r.caso.semente << "), método "
                     << o.plano.metodos[j]->identificador << ": " << r.execucoes[j].erro << '\n';
    }

    EscreveTabelaExperimento(saida, ResumeExperimento(o.plano, resultados));

    // The whole text is built in memory before GravaArquivoSeguro is called, so an exception while
    // formatting means the write never starts.
    if (o.csv) {
        std::ostringstream texto;
        EscreveCsvExperimento(texto, o.plano, resultados);
        GravaArquivoSeguro(*o.csv, texto.str());
    }
    // Tested only after the table and any CSV are written, so both come out even when every
    // instance was refused.
    if (geradas == 0) {
        erro << "Nenhuma instância pôde ser gerada com essas classes e contagens.\n";
        return kEntradaInvalida;
    }
    return falhou ? kEntradaInvalida : kSucesso;
}

}  // namespace tirvano::corte
