// `corte experimento`: every chosen method on many generated instances, summarised per class.

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>
#include <thread>

#include "estudo/Experimento.h"
#include "corte/Corte.h"
#include "modelo/Erros.h"

namespace tirvano::corte {

namespace {

struct OpcoesExperimento {
    PlanoExperimento plano;
    int threads = 1;
    std::optional<std::string> csv;
};

template <typename T>
std::optional<T> Inteiro(std::string_view texto) {
    T valor{};
    const char* fim = texto.data() + texto.size();
    const auto r = std::from_chars(texto.data(), fim, valor);
    if (texto.empty() || r.ec != std::errc{} || r.ptr != fim) return std::nullopt;
    return valor;
}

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
        const auto v = Inteiro<int>(parte);
        if (!v)
            throw ErroEntrada("Valor inválido em " + std::string(opcao) + ": " + Aspas(parte) +
                              " não é um número inteiro.");
        if (*v < minimo || *v > maximo)
            throw ErroEntrada("Valor inválido em " + std::string(opcao) + ": " + Aspas(parte) +
                              " (" + std::string(faixa) + ").");
        if (std::find(valores.begin(), valores.end(), *v) != valores.end())
            throw ErroEntrada("Valor repetido em " + std::string(opcao) + ": " + Aspas(parte) +
                              ".");
        valores.push_back(*v);
    }
    return valores;
}

int Positivo(std::string_view opcao, std::string_view texto) {
    const auto v = Inteiro<int>(texto);
    if (!v || *v < 1)
        throw ErroEntrada("Valor inválido em " + std::string(opcao) + ": " + Aspas(texto) +
                          " (use um número inteiro maior que 0).");
    return *v;
}

std::vector<const DescricaoMetodo*> ListaMetodos(std::string_view lista) {
    std::vector<const DescricaoMetodo*> metodos;
    for (const std::string_view parte : Separa(lista)) {
        const DescricaoMetodo* d = MetodoPorIdentificador(parte);
        if (d == nullptr)
            throw ErroEntrada("Método desconhecido em --metodos: " + Aspas(parte) +
                              " (use relaxado, ffd-residual, gulosa-residual, nova1, nova2, "
                              "stadtler, nova3, ffd ou gulosa).");
        if (std::find(metodos.begin(), metodos.end(), d) != metodos.end())
            throw ErroEntrada("Método repetido em --metodos: " + Aspas(parte) + ".");
        metodos.push_back(d);
    }
    return metodos;
}

int ThreadsPadrao() {
    const unsigned n = std::thread::hardware_concurrency();
    return std::clamp(static_cast<int>(n), 1, 4);
}

// Usage errors (an unknown option, a missing value) return kUsoIncorreto; bad values throw
// ErroEntrada.
std::optional<OpcoesExperimento> LeOpcoes(const Argumentos& argumentos) {
    static constexpr std::string_view kOpcoes[] = {"--classes",  "--nb",      "--m",
                                                   "--instancias", "--semente", "--metodos",
                                                   "--threads",  "--csv"};
    std::map<std::string_view, std::string_view> valores;
    for (std::size_t k = 0; k < argumentos.size(); k += 2) {
        const std::string_view opcao = argumentos[k];
        if (std::find(std::begin(kOpcoes), std::end(kOpcoes), opcao) == std::end(kOpcoes) ||
            k + 1 >= argumentos.size() || valores.count(opcao) > 0)
            return std::nullopt;
        valores[opcao] = argumentos[k + 1];
    }
    auto valor = [&](std::string_view opcao, std::string_view padrao) {
        const auto it = valores.find(opcao);
        return it == valores.end() ? padrao : it->second;
    };

    OpcoesExperimento o;
    o.plano.classes = ListaInteira("--classes", valor("--classes", "0,1,2,3,4,5"), 0, 5,
                                   "use classes de 0 a 5");
    o.plano.nbs = ListaInteira("--nb", valor("--nb", "5"), INT32_MIN, INT32_MAX, "");
    o.plano.ms = ListaInteira("--m", valor("--m", "20"), INT32_MIN, INT32_MAX, "");
    for (const int Nb : o.plano.nbs)
        for (const int m : o.plano.ms)
            if (auto erro = VerificaDimensoes(Nb, m)) throw ErroEntrada(*erro);
    o.plano.instancias = Positivo("--instancias", valor("--instancias", "10"));
    if (valores.count("--semente") > 0) {
        const auto s = Inteiro<std::uint64_t>(valores["--semente"]);
        if (!s)
            throw ErroEntrada("Valor inválido em --semente: " + Aspas(valores["--semente"]) +
                              " (use um número inteiro não negativo).");
        o.plano.semente = *s;
    }
    o.plano.metodos = ListaMetodos(
        valor("--metodos", "relaxado,ffd-residual,gulosa-residual,nova1,nova2,stadtler,nova3,"
                           "ffd,gulosa"));
    o.threads = valores.count("--threads") > 0 ? Positivo("--threads", valores["--threads"])
                                               : ThreadsPadrao();
    if (valores.count("--csv") > 0) o.csv = std::string(valores["--csv"]);
    return o;
}

std::string Descreve(const CasoExperimento& c) {
    return "classe " + std::to_string(c.classe) + ", NB " + std::to_string(c.Nb) + ", M " +
           std::to_string(c.m) + ", instância " + std::to_string(c.indice);
}

}  // namespace

int ComandoExperimento(const Argumentos& argumentos, std::ostream& saida, std::ostream& erro) {
    const std::optional<OpcoesExperimento> lidas = LeOpcoes(argumentos);
    if (!lidas) return ErroDeUso(erro);
    const OpcoesExperimento& o = *lidas;

    std::ofstream csv;
    if (o.csv) {
        csv.open(*o.csv, std::ios::binary);
        if (!csv) throw ErroEntrada("Não foi possível criar o arquivo " + Aspas(*o.csv) + ".");
    }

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
        falhou = falhou || r.erroInterno;
        if (!r.gerada) {
            erro << Descreve(r.caso) << " (semente " << r.caso.semente
                 << ") não gerada: " << r.erroGeracao << '\n';
            continue;
        }
        ++geradas;
        for (std::size_t j = 0; j < r.execucoes.size(); ++j)
            if (!r.execucoes[j].erro.empty())
                erro << Descreve(r.caso) << " (semente " << r.caso.semente << "), método "
                     << o.plano.metodos[j]->identificador << ": " << r.execucoes[j].erro << '\n';
    }

    EscreveTabelaExperimento(saida, ResumeExperimento(o.plano, resultados));

    if (o.csv) {
        EscreveCsvExperimento(csv, o.plano, resultados);
        csv.close();
        if (!csv) throw ErroEntrada("Erro ao escrever o arquivo " + Aspas(*o.csv) + ".");
    }
    if (geradas == 0) {
        erro << "Nenhuma instância pôde ser gerada com essas classes e contagens.\n";
        return kEntradaInvalida;
    }
    return falhou ? kEntradaInvalida : kSucesso;
}

}  // namespace tirvano::corte
