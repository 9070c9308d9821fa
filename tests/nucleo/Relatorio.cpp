/*
 * Checks the comparative report from its text pieces up to the finished file and the command line
 * that asks for it. CriaRelatorio writes a header with the instance data and then one section per
 * method, and the tests compare these with expected Windows-1252 text, with the runner's own
 * results, or between one and two threads. Times are part of the text, so whole-file comparisons
 * need the stopped clock of RelogioParado. The failure tests check that an earlier report survives
 * and that nothing half-written is left behind.
 */
#include "estudo/RelatorioComparativo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "corte/Corte.h"
#include "modelo/Erros.h"
#include "io/ArquivoInstancia.h"
#include "io/EscritaRelatorio.h"
#include "metodos/Executor.h"
#include "estudo/Gerador.h"

namespace tirvano {
namespace {

namespace fs = std::filesystem;

// Expected report text is written in Windows-1252 bytes: \xFA u acute, \xE3 a tilde,
// \xE7 c cedilla, \xED i acute, \xF5 o tilde.
const std::string kCabecalhoEntrada =
    "\r\n"
    "Dados do Problema de Corte de Estoque:\r\n"
    "\r\n"
    "N\xFAmero de tipos de barras: Nb = 2\r\n"
    "\r\n"
    "Id    Comprimento   Estoque \r\n"
    " 1         500        12\r\n"
    " 2         460        10\r\n"
    "\r\n"
    "\r\n"
    "N\xFAmero de itens: m = 3\r\n"
    "\r\n"
    "Item    Tamanho   Demanda \r\n"
    " 1         120        5\r\n"
    " 2         80        10\r\n"
    " 3         50        20\r\n"
    "\r\n"
    "\r\n";

// This line stands in place of the pattern table and totals when a result carries no plan.
const std::string kInfactivel = "O problema n\xE3o tem solu\xE7\xE3o fact\xEDvel\r\n";

// The same data as kCabecalhoEntrada and the example file Entrada.txt: CorteRelatorioDaEntrada
// reads the file and expects that same header, so the three must change together.
Instancia Entrada() { return CriaInstancia({500, 460}, {12, 10}, {120, 80, 50}, {5, 10, 20}); }

// Gives each test a folder of its own, so that a test can count the files in it and start with no
// report present.
class Relatorio : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart, and the test name
        // keeps the tests of one process apart.
        pasta_ = fs::temp_directory_path() /
                 ("tirvano_relatorio_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an interrupted run could carry the same name, and its files would upset
        // the checks on what exists.
        fs::remove_all(pasta_);
        fs::create_directories(pasta_);
        // Only the path is made here. Tests that expect a refusal rely on the file not existing
        // yet.
        arquivo_ = (pasta_ / "relatorio.txt").string();
    }
    void TearDown() override {
        // With an error code, a failed removal is ignored instead of throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(pasta_, ec);
    }
    static std::string Le(const std::string& caminho) {
        // Binary mode keeps each \r\n as two bytes on every platform. A file that cannot be opened
        // reads as an empty string.
        std::ifstream f(caminho, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Turns the expected exception into its text so that one comparison covers both. When nothing
    // is thrown the text is "nenhum erro", which matches no expected message; other exception
    // types pass through and fail the test.
    static std::string MensagemDe(const std::function<void()>& acao) {
        try {
            acao();
        } catch (const ErroEntrada& e) {
            return e.what();
        }
        return "nenhum erro";
    }
    fs::path pasta_;
    std::string arquivo_;
};

// A method's result as the runner would give it: the plan, its loss and time.
ResultadoMetodo Resultado(const SolucaoCorte& sol, double perda, double tempo,
                          bool temPlano = true) {
    // The field objetos is not filled in, so the totals the section tests expect have to come from
    // the quantities of the plan.
    ResultadoMetodo r;
    r.plano = sol;
    r.temPlano = temPlano;
    r.status = temPlano ? StatusMetodo::Factivel : StatusMetodo::SemSolucao;
    r.perda = perda;
    r.tempo = tempo;
    return r;
}

// A clock that always reads the same: every time is 0.
ParametrosExecucao RelogioParado() {
    ParametrosExecucao p;
    // The first function reads the clock and the second gets the time between two readings; both
    // readings are 0.5, so sections end in 0.000 seg and can be compared byte for byte.
    p.relogio = {[] { return 0.5; }, TempoDecorrido};
    return p;
}

TEST_F(Relatorio, CabecalhoDaEntradaTem18Linhas) {
    const std::string texto = TextoDadosRelatorio(Entrada());
    EXPECT_EQ(texto, kCabecalhoEntrada);
    std::size_t linhas = 0;
    // Each search starts two characters after the last match, past its \r\n. Of the 18 lines, five
    // are the rows of the two objects and three items; the other 13 do not depend on the counts.
    for (std::size_t p = texto.find("\r\n"); p != std::string::npos; p = texto.find("\r\n", p + 2))
        ++linhas;
    EXPECT_EQ(linhas, 18u);
}

TEST_F(Relatorio, SecaoComLargurasEArredondamento) {
    const Instancia inst = Entrada();
    SolucaoCorte sol(inst);
    sol.NumPadroes = 3;
    // One row per pattern and one column per item; the loop below shifts both to the 1-based
    // indices of the solution. This is no plan that could be cut: objects 12345 and 0 do not
    // exist, as only the formatting is under test.
    const int pecas[3][3] = {{4, 0, 1}, {1, 2, 3}, {0, 0, 10}};
    // 2.66 prints as 2.7 in its row but counts in full in the total: 2.66 + 12 + 123456 =
    // 123470.660. The object takes at least 4 characters and the quantity at least 5 after two
    // spaces, so 12345 and 123456.0 overflow their columns without being cut.
    const double quantidades[3] = {2.66, 12, 123456};
    const int objetos[3] = {1, 12345, 0};
    for (int j = 1; j <= 3; ++j) {
        sol.QuantPadrao[j] = quantidades[j - 1];
        sol.ObjetoPadrao[j] = objetos[j - 1];
        for (int i = 1; i <= 3; ++i) sol.MatrizPadroes(i, j) = pecas[j - 1][i - 1];
    }
    sol.MatrizPadroes(4, 1) = 1;  // an object row: never written
    // The title goes in as UTF-8 and must come out in Windows-1252, one byte per accented letter.
    // The expected literal is split after \xF5 because a hex escape takes every hex digit that
    // follows, and the e of "es" would be read as part of it.
    EXPECT_EQ(TextoSolucaoRelatorio(inst, "Solução da Heurística Nova 1: ", Resultado(sol, 0, 12.5)),
                                "\r\n"
                                "Solu\xE7\xE3o da Heur\xEDstica Nova 1: \r\n"
                                "\r\n"
                                "\r\n"
                                "Objeto \r\n"
                                "   1    2.7 no padr\xE3o 4 0 1 \r\n"
                                "12345   12.0 no padr\xE3o 1 2 3 \r\n"
                                "   0  123456.0 no padr\xE3o 0 0 10 \r\n"
                                "\r\n"
                                "Total de objetos cortadas = 123470.660\r\n"
                                "N\xFAmero de padr\xF5" "es de corte = 3\r\n"
                                "Perda total = 0.00\r\n"
                                "Tempo de Execu\xE7\xE3o: 12.500 seg\r\n"
                                "\r\n");
}

TEST_F(Relatorio, SecaoNumerosPequenos) {
    // Widths are minimums: the example of 22 objects, loss 40 and 0.016 s.
    const Instancia inst = Entrada();
    SolucaoCorte sol(inst);
    sol.NumPadroes = 2;
    sol.QuantPadrao[1] = 12;
    sol.QuantPadrao[2] = 10;
    sol.ObjetoPadrao[1] = 1;
    sol.ObjetoPadrao[2] = 2;
    const std::string texto = TextoSolucaoRelatorio(inst, "T: ", Resultado(sol, 40, 0.016));
    // The total and the time have a minimum width of 6: 22.000 fills it, while 0.016 gets one
    // space of padding in front. The loss is not padded.
    EXPECT_NE(texto.find("\r\nTotal de objetos cortadas = 22.000\r\n"), std::string::npos);
    EXPECT_NE(texto.find("\r\nPerda total = 40.00\r\n"), std::string::npos);
    EXPECT_NE(texto.find("\r\nTempo de Execu\xE7\xE3o:  0.016 seg\r\n"), std::string::npos);
    EXPECT_NE(texto.find("\r\n   1   12.0 no padr\xE3o 0 0 0 \r\n"), std::string::npos);

    // No patterns: only the totals.
    sol.NumPadroes = 0;
    // Entries 1 and 2 still hold quantities 12 and 10; a total of 0.000 shows that entries beyond
    // NumPadroes are ignored.
    EXPECT_EQ(TextoSolucaoRelatorio(inst, "T: ", Resultado(sol, 0, 0)), "\r\nT: \r\n\r\n\r\nObjeto \r\n\r\n"
                            "Total de objetos cortadas =  0.000\r\n"
                            "N\xFAmero de padr\xF5" "es de corte = 0\r\n"
                            "Perda total = 0.00\r\n"
                            "Tempo de Execu\xE7\xE3o:  0.000 seg\r\n\r\n");
}

TEST_F(Relatorio, SecaoInfactivelSoSemPlano) {
    const Instancia inst = Entrada();
    SolucaoCorte sol(inst);
    // The solution claims two patterns in both halves of this test, so only temPlano can decide
    // between the infeasible line and the table.
    sol.NumPadroes = 2;
    EXPECT_EQ(TextoSolucaoRelatorio(inst, "Solução do Problema relaxado: ",
                                    Resultado(sol, 0, 1, false)),
              "\r\nSolu\xE7\xE3o do Problema relaxado: \r\n\r\n\r\n" + kInfactivel +
                                "\r\n");

    const std::string comPlano = TextoSolucaoRelatorio(inst, "X: ", Resultado(sol, 0, 1));
    EXPECT_EQ(comPlano.find("n\xE3o tem"), std::string::npos);
    EXPECT_NE(comPlano.find("Objeto \r\n"), std::string::npos);
}

TEST_F(Relatorio, ErrosDeGravacaoMantemOArquivoAnterior) {
    const Instancia inst = Entrada();
    const std::string pasta = pasta_.string();
    EXPECT_NE(MensagemDe([&] { CriaRelatorio(inst, pasta); }).find("é de uma pasta"),
              std::string::npos);
    // The folder "nao" is not created, so the path fails on its parent.
    const std::string semPasta = (pasta_ / "nao" / "r.txt").string();
    EXPECT_EQ(MensagemDe([&] { CriaRelatorio(inst, semPasta); }),
              "Não foi possível criar o arquivo \"" + semPasta +
                  "\" para escrita: o arquivo ou a pasta não existe.");
    // On Linux this device refuses every write as if the disk were full, which gives a real write
    // error without filling one. Systems that lack it skip the check.
    if (fs::exists("/dev/full")) {
        // A device is written in place: there is no old file to keep.
        EXPECT_EQ(MensagemDe([&] { CriaRelatorio(inst, "/dev/full"); }),
                  "Erro ao gravar o arquivo \"/dev/full\": não há espaço livre no disco.");
    }
    // A method that fails half-way through the report: the old report stays and no
    // temporary file is left beside it.
    std::ofstream(arquivo_, std::ios::binary) << "relatorio antigo";
    ParametrosExecucao falha;
    // The clock throws when a method is timed, so the error arises while the report is being made,
    // and it has to reach the caller with its own message.
    falha.relogio = {[]() -> double { throw ErroEntrada("relógio quebrado"); }, TempoDecorrido};
    EXPECT_EQ(MensagemDe([&] { CriaRelatorio(inst, arquivo_, falha); }), "relógio quebrado");
    EXPECT_EQ(Le(arquivo_), "relatorio antigo");
    // The old report must be the one entry in the folder; a leftover temporary file would make it
    // two.
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()), 1);
}

TEST_F(Relatorio, ValoresInvalidosNaoEscrevemNada) {
    Instancia inst = Entrada();
    inst.TamanhoItem[2] = 0;
    EXPECT_EQ(MensagemDe([&] { CriaRelatorio(inst, arquivo_); }),
              "O item 2 tem tamanho 0; o tamanho de um item deve ser pelo menos 1. Corrija os dados.");
    // The file did not exist before the call, so this shows the data are checked before any output
    // is opened.
    EXPECT_FALSE(fs::exists(arquivo_));
    EXPECT_EQ(MensagemRelatorioCriado("/tmp/r.txt"), "O Arquivo /tmp/r.txt foi criado ! ");
}

TEST_F(Relatorio, CorteRelatorioRecusaSemEscrever) {
    // Writes an input file and returns its path, so a case can create its file right in the
    // argument list. All the files exist by the time the loop starts.
    auto Escreve = [&](const std::string& nome, const std::string& conteudo) {
        std::ofstream((pasta_ / nome).string(), std::ios::binary) << conteudo;
        return (pasta_ / nome).string();
    };
    struct Caso {
        corte::Argumentos argumentos;
        int status;
        std::string trechoErro;
    };
    const Caso casos[] = {
        {{"relatorio", (pasta_ / "falta.txt").string(), arquivo_}, corte::kEntradaInvalida,
         "não existe"},
        {{"relatorio", Escreve("c0.txt", "0\n"), arquivo_}, corte::kEntradaInvalida,
         (pasta_ / "c0.txt").string() +
             ": Número de tipos de objetos inválido! (Deve ser menor que 300)\n"},
        {{"relatorio", Escreve("z.txt", "1\n\n1 500 2\n1\n\n1 0 3\n"), arquivo_},
         corte::kEntradaInvalida, (pasta_ / "z.txt").string() + ": O item 1 tem tamanho 0"},
        {{"relatorio", Escreve("x.txt", "1\n\n1 500 2\n1\n\n1 1O 3\n"), arquivo_},
         corte::kEntradaInvalida, "\"1O\" na linha 6"},
        {{"relatorio", std::string(TIRVANO_EXEMPLOS) + "/Entrada.txt"}, corte::kUsoIncorreto,
         "Uso:"},
        {{"relatorio"}, corte::kUsoIncorreto, "Uso:"},
    };
    for (const Caso& c : casos) {
        std::ostringstream saida, erro;
        EXPECT_EQ(corte::ExecutaCorte(c.argumentos, saida, erro), c.status) << erro.str();
        // A refusal leaves standard output empty: the explanation goes to the error stream alone.
        EXPECT_EQ(saida.str(), "");
        EXPECT_NE(erro.str().find(c.trechoErro), std::string::npos) << erro.str();
        EXPECT_FALSE(fs::exists(arquivo_));
    }

    // A directory as SAIDA fails on the header, before any method runs.
    std::ostringstream saida, erro;
    // The input is valid here, so the error can only come from the output path.
    EXPECT_EQ(corte::ExecutaCorte({"relatorio", std::string(TIRVANO_EXEMPLOS) + "/Entrada.txt",
                                   pasta_.string()},
                                  saida, erro),
              corte::kEntradaInvalida);
    EXPECT_NE(erro.str().find("é de uma pasta"), std::string::npos) << erro.str();
    EXPECT_EQ(saida.str(), "");
}

// Cuts a report into its sections, each running up to the start of the next and the last to the
// end of the text. The header before the first heading is dropped, so header and sections together
// add up to the whole file.
std::vector<std::string> Secoes(const std::string& texto) {
    // Sections begin with an empty line and a heading "Solu\xE7\xE3o ...: ".
    std::vector<std::string> secoes;
    // The leading \r\n ties the match to the start of a line, and the capital S keeps the
    // infeasible sentence, with its lower-case "solução", from being taken for a heading.
    const std::string inicio = "\r\nSolu\xE7\xE3o ";
    std::size_t p = texto.find(inicio);  // the header holds no such line
    while (p != std::string::npos) {
        // Starting one character further on avoids finding the same heading again.
        const std::size_t proxima = texto.find(inicio, p + 1);
        secoes.push_back(texto.substr(p, proxima == std::string::npos ? std::string::npos : proxima - p));
        p = proxima;
    }
    return secoes;
}

TEST_F(Relatorio, EntradaTemNoveSecoesNaOrdemDaTabela) {
    std::vector<std::string> concluidos;
    // One thread: the methods finish in the report's order.
    CriaRelatorio(Entrada(), arquivo_, RelogioParado(),
                  [&](const DescricaoMetodo& m, const ResultadoMetodo&, int feitos, int total) {
                      concluidos.emplace_back(m.identificador);
                      // The count passed in already includes the method being reported, so it
                      // equals the list size after the insertion.
                      EXPECT_EQ(feitos, static_cast<int>(concluidos.size()));
                      EXPECT_EQ(total, 9);
                  },
                  1);
    // The table's order, not the numbering in the names: stadtler comes before nova3.
    EXPECT_EQ(concluidos, (std::vector<std::string>{"relaxado", "ffd", "gulosa", "ffd-residual",
                                                    "gulosa-residual", "nova1", "nova2",
                                                    "stadtler", "nova3"}));
    const std::string texto = Le(arquivo_);
    ASSERT_EQ(texto.substr(0, kCabecalhoEntrada.size()), kCabecalhoEntrada);
    const std::vector<std::string> secoes = Secoes(texto);
    ASSERT_EQ(secoes.size(), 9u);
    const char* const titulos[] = {
        "Solu\xE7\xE3o do Problema relaxado: ",
        "Solu\xE7\xE3o da Heur\xEDstica Construtiva FFD: ",
        "Solu\xE7\xE3o da Heur\xEDstica Construtiva Gulosa: ",
        "Solu\xE7\xE3o da Heur\xEDstica FFD Residual: ",
        "Solu\xE7\xE3o da Heur\xEDstica Gulosa Residual: ",
        "Solu\xE7\xE3o da Heur\xEDstica Nova 1: ",
        "Solu\xE7\xE3o da Heur\xEDstica Nova 2: ",
        "Solu\xE7\xE3o da Heur\xEDstica do Stadtler com FFD: ",
        "Solu\xE7\xE3o da Heur\xEDstica Nova 3: ",
    };
    // Adds up the lengths so that the last check can tell whether header and sections account for
    // every byte.
    std::size_t total = kCabecalhoEntrada.size();
    for (std::size_t n = 0; n < 9; ++n) {
        total += secoes[n].size();
        // The length covers the \r\n before the title, the title itself and the three \r\n after
        // it, 6 characters.
        EXPECT_EQ(secoes[n].substr(0, 2 + std::strlen(titulos[n]) + 6),
                  "\r\n" + std::string(titulos[n]) + "\r\n\r\n\r\n") << n;
        // Entrada.txt is feasible for every method.
        EXPECT_NE(secoes[n].find("\r\n\r\n\r\nObjeto \r\n"), std::string::npos) << n;
        const std::string fim = "\r\nTempo de Execu\xE7\xE3o:  0.000 seg\r\n\r\n";
        EXPECT_EQ(secoes[n].substr(secoes[n].size() - fim.size()), fim) << n;
    }
    // Holds only if nothing stands between the header and the first section.
    EXPECT_EQ(total, texto.size());
}

TEST_F(Relatorio, SecoesIguaisAsDoExecutor) {
    // Each section is the runner's result written out: the same plan as the window shows.
    std::vector<Instancia> instancias = {Entrada()};
    // The seed also picks the class, so classes 1 to 3 are each used once.
    for (std::uint64_t semente = 1; semente <= 3; ++semente) {
        Instancia inst;
        inst.Nb = 3;
        inst.m = 8;
        const ClasseGerador& c = ClassesGerador()[semente];
        GerarExemplo(inst, c.a, c.f1, c.f2, semente);
        instancias.push_back(inst);
    }
    for (std::size_t n = 0; n < instancias.size(); ++n) {
        const Instancia& inst = instancias[n];
        // No thread count is given, so the report is compared as it comes out with the default.
        CriaRelatorio(inst, arquivo_, RelogioParado());
        const std::vector<std::string> secoes = Secoes(Le(arquivo_));
        ASSERT_EQ(secoes.size(), 9u);
        for (std::size_t s = 0; s < 9; ++s) {
            // Section s and entry s of this table must be the same method, which also checks the
            // order of the sections.
            const DescricaoMetodo& m = *MetodosDoRelatorio()[s];
            // Runs the method again by itself. The texts can match because the stopped clock
            // leaves no difference in the printed time.
            const ResultadoMetodo r = ExecutaMetodo(m, inst, RelogioParado());
            EXPECT_EQ(secoes[s], TextoSolucaoRelatorio(inst, m.tituloRelatorio, r))
                << "instância " << n << " " << m.identificador;
        }
    }
}

TEST_F(Relatorio, EstoqueInsuficienteDaLinhaInfactivel) {
    // Ten pieces of 120 need three 500 objects; there is one.
    const Instancia inst = CriaInstancia({500}, {1}, {120}, {10});
    CriaRelatorio(inst, arquivo_, RelogioParado());
    const std::vector<std::string> secoes = Secoes(Le(arquivo_));
    ASSERT_EQ(secoes.size(), 9u);
    // A 500 object holds four pieces of 120, so ten pieces need 2.5 objects even with fractions
    // allowed, and the relaxation has no solution with a stock of 1.
    EXPECT_EQ(secoes[0], "\r\nSolu\xE7\xE3o do Problema relaxado: \r\n\r\n\r\n" + kInfactivel +
                             "\r\n");
    for (std::size_t n = 0; n < 9; ++n) {
        const bool infactivel = secoes[n].find(kInfactivel) != std::string::npos;
        const bool plano = secoes[n].find("\r\nObjeto \r\n") != std::string::npos;
        // Being unequal means exactly one is true: a section may not show both the infeasible line
        // and a table, nor neither.
        EXPECT_NE(infactivel, plano) << n;
    }
}

TEST_F(Relatorio, CorteRelatorioDaEntrada) {
    std::ostringstream saida, erro;
    EXPECT_EQ(corte::ExecutaCorte({"relatorio", std::string(TIRVANO_EXEMPLOS) + "/Entrada.txt",
                                   arquivo_},
                                  saida, erro),
              corte::kSucesso);
    EXPECT_EQ(saida.str(), "O Arquivo " + arquivo_ + " foi criado ! \n");
    // One line per method, in the order they finish.
    std::vector<std::string> linhas;
    std::istringstream leitura(erro.str());
    // getline drops the line end, so it is put back to match the expected strings.
    for (std::string linha; std::getline(leitura, linha);) linhas.push_back(linha + "\n");
    // Methods may finish in any order, so both lists are sorted before they are compared.
    std::sort(linhas.begin(), linhas.end());
    std::string ordenadas;
    for (const std::string& l : linhas) ordenadas += l;
    std::vector<std::string> esperadas = {
              "Concluído: Solução do Problema relaxado\n",
              "Concluído: Solução da Heurística Construtiva FFD\n",
              "Concluído: Solução da Heurística Construtiva Gulosa\n",
              "Concluído: Solução da Heurística FFD Residual\n",
              "Concluído: Solução da Heurística Gulosa Residual\n",
              "Concluído: Solução da Heurística Nova 1\n",
              "Concluído: Solução da Heurística Nova 2\n",
              "Concluído: Solução da Heurística do Stadtler com FFD\n",
              "Concluído: Solução da Heurística Nova 3\n"};
    std::sort(esperadas.begin(), esperadas.end());
    std::string todas;
    for (const std::string& l : esperadas) todas += l;
    EXPECT_EQ(ordenadas, todas);
    const std::string texto = Le(arquivo_);
    EXPECT_EQ(texto.substr(0, kCabecalhoEntrada.size()), kCabecalhoEntrada);
    EXPECT_EQ(Secoes(texto).size(), 9u);
}

TEST_F(Relatorio, DuasThreadsGravamOMesmoArquivoQueUma) {
    // The methods run side by side; the sections still come in the report's order, the
    // progress comes once per method from the calling thread, and a cancelled report
    // cancels every method in both ways alike and writes nothing.
    const Instancia inst = InstanciaGerada(3, 4, 25, 11);
    Cancelamento cancelado;
    // The token is cancelled before any method starts, so the outcome does not depend on timing.
    cancelado.cancela();
    for (const bool cancela : {false, true}) {
        ParametrosExecucao parametros = RelogioParado();
        if (cancela) parametros.cancelamento = &cancelado;
        // Known old content: a cancelled report must leave it, a finished one must replace it.
        std::ofstream(arquivo_) << "anterior";
        std::vector<std::string> vistos;
        // The callback compares this id, since progress must arrive on the calling thread even
        // when other threads do the work.
        const std::thread::id chamador = std::this_thread::get_id();
        const auto progresso = [&](const DescricaoMetodo& m, const ResultadoMetodo& r, int feitos,
                                   int total) {
            EXPECT_EQ(std::this_thread::get_id(), chamador);
            vistos.emplace_back(m.identificador);
            EXPECT_EQ(feitos, static_cast<int>(vistos.size()));
            EXPECT_EQ(total, 9);
            // The two sides must agree: each method reports Cancelado in the cancelled round, and
            // none does in the other.
            EXPECT_EQ(r.status == StatusMetodo::Cancelado, cancela);
        };
        if (cancela) {
            // The one-thread runs get an empty callback, so the names collected below come from
            // the two-thread run alone.
            EXPECT_THROW(CriaRelatorio(inst, arquivo_, parametros, {}, 1), ExecucaoCancelada);
            EXPECT_THROW(CriaRelatorio(inst, arquivo_, parametros, progresso, 2), ExecucaoCancelada);
            EXPECT_EQ(Le(arquivo_), "anterior");
        } else {
            CriaRelatorio(inst, arquivo_, parametros, {}, 1);
            const std::string sequencial = Le(arquivo_);
            CriaRelatorio(inst, arquivo_, parametros, progresso, 2);
            // Equal bytes mean that neither the plans nor the order of the sections depend on the
            // number of threads.
            EXPECT_EQ(Le(arquivo_), sequencial);
        }
        std::sort(vistos.begin(), vistos.end());
        // After sorting, repeats stand side by side; unique returns the end only if it found none.
        EXPECT_EQ(std::unique(vistos.begin(), vistos.end()), vistos.end());
        // Holds for the cancelled round too: progress comes for all nine methods before
        // ExecucaoCancelada reaches the caller.
        EXPECT_EQ(vistos.size(), 9u);
    }
}

}  // namespace
}  // namespace tirvano
