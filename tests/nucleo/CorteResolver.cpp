/*
 * Drives the `resolver` subcommand inside the test process and compares its exit status, standard
 * output and error text with fixed expectations. The input is the example file or a small instance
 * written into the fixture's scratch folder. Measured times are masked before whole outputs are
 * compared, so all the remaining text must match byte for byte. One test interrupts a long search
 * with SIGINT, which is why signal handlers and a second thread appear here.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include <signal.h>

#include "CorteTeste.h"
#include "estudo/Gerador.h"
#include "io/ArquivoInstancia.h"
#include "corte/Corte.h"

namespace tirvano::corte {
namespace {


const std::string kEntrada = std::string(TIRVANO_EXEMPLOS) + "/Entrada.txt";

// The measured time is the one figure that changes from run to run.
std::string SemTempo(const std::string& texto) {
    // The character class takes signs and exponents as well as digits, so a tiny time such as
    // 1.2e-05 is masked whole. A static regex is compiled once, on the first call.
    static const std::regex tempoTexto("Tempo de Execução: [0-9.eE+-]+");
    static const std::regex tempoJson("\"tempo\": [0-9.eE+-]+");
    return std::regex_replace(std::regex_replace(texto, tempoTexto, "Tempo de Execução: T"),
                              tempoJson, "\"tempo\": T");
}

using CorteResolver = PastaTemporaria;

// The plan can be checked by hand: 2.5, 1 and 1.3 objects give 2.5 x 2 = 5 of item 1, 5 + 5 = 10
// of item 2 and 5 + 2 + 13 = 20 of item 3. Quantities are fractional because the relaxation drops
// integrality.
TEST_F(CorteResolver, RelaxadoNoExemploComoAJanela) {
    const Execucao e = Executa({"resolver", "relaxado", kEntrada});
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.erro, "");
    EXPECT_EQ(SemTempo(e.saida),
              "Solução do problema relaxado:\n"
              "ID Objeto\tQuantidade:\tItem 1\tItem 2\tItem 3\n"
              "1\t2.5\t2\t2\t2\n"
              "1\t1\t0\t5\t2\n"
              "1\t1.3\t0\t0\t10\n"
              "Número de objetos a serem cortados: 4.8\n"
              "Número de padrões de Corte: 3\n"
              "Perda Total: 0\n"
              "Tempo de Execução: T\n");
}

TEST_F(CorteResolver, RelaxadoEmJson) {
    const Execucao e = Executa({"resolver", "relaxado", kEntrada, "--json"});
    EXPECT_EQ(e.status, 0);
    // JSON keeps the full digits of a double, so the 1.3 of the text report shows here as
    // 1.2999999999999998. Reordering the arithmetic of the method could change these last digits.
    EXPECT_EQ(SemTempo(e.saida),
              "{\"metodo\": \"relaxado\", \"factivel\": true, \"objetos\": 4.8, \"padroes\": ["
              "{\"objeto\": 1, \"quantidade\": 2.5, \"pecas\": [2, 2, 2], \"sobra\": 0}, "
              "{\"objeto\": 1, \"quantidade\": 1.0000000000000002, \"pecas\": [0, 5, 2], \"sobra\": 0}, "
              "{\"objeto\": 1, \"quantidade\": 1.2999999999999998, \"pecas\": [0, 0, 10], \"sobra\": 0}], "
              "\"perda\": 0, \"kerf\": 0, \"refilo\": 0, \"sobras_aproveitaveis\": 0, \"otimo\": false, "
              "\"tempo\": T}\n");
}

// The bar holds two of the four pieces, so no plan exists. That is an answer and not an error: the
// status stays 0, and JSON tells it by factivel false, objetos -1 and an empty pattern list.
TEST_F(CorteResolver, SemSolucaoFactivelEResultadoNaoErro) {
    // 4 pieces of 50 and a single bar of 100.
    const std::string arquivo = Escreve("pouco.txt", "1\n\n1 100 1\n\n1\n\n1 50 4\n");
    const Execucao texto = Executa({"resolver", "relaxado", arquivo});
    EXPECT_EQ(texto.status, 0);
    EXPECT_EQ(texto.saida, "O problema não tem solução factível\n");
    const Execucao json = Executa({"resolver", "relaxado", arquivo, "--json"});
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(SemTempo(json.saida),
              "{\"metodo\": \"relaxado\", \"factivel\": false, \"objetos\": -1, \"padroes\": [], "
              "\"perda\": 0, \"kerf\": 0, \"refilo\": 0, \"sobras_aproveitaveis\": 0, \"otimo\": false, "
              "\"tempo\": T}\n");
}

TEST_F(CorteResolver, QualquerMetodoDaTabela) {
    const Execucao e = Executa({"resolver", "ffd", kEntrada, "--json"});
    EXPECT_EQ(e.status, 0);
    // With position 0, rfind can only match at the start, which makes this a prefix test. The
    // figures after the prefix are left open.
    EXPECT_EQ(e.saida.rfind("{\"metodo\": \"ffd\", \"factivel\": true, \"objetos\": ", 0), 0u)
        << e.saida;
    EXPECT_EQ(std::count(e.saida.begin(), e.saida.end(), '\n'), 1);
    const Execucao t = Executa({"resolver", "gulosa", kEntrada});
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(t.saida.rfind("Solução da Heurística Construtiva:\nID Objeto\t", 0), 0u) << t.saida;
}

TEST_F(CorteResolver, OtimoProvaEDizOLimiteInferior) {
    const Execucao t = Executa({"resolver", "otimo", kEntrada});
    EXPECT_EQ(t.status, 0);
    // Three bars of 500 and two of 460 give 2420 of length for 2400 of pieces, hence the loss of
    // 20. The lower bound equals it, so the gap is 0 %.
    EXPECT_NE(t.saida.find("Perda Total: 20\n"), std::string::npos) << t.saida;
    EXPECT_NE(t.saida.find("Situação: ótimo provado\nLimite inferior da perda: 20 (lacuna 0 %)\n"),
              std::string::npos)
        << t.saida;
    const Execucao j = Executa({"resolver", "otimo", kEntrada, "--json", "--limite", "30"});
    EXPECT_EQ(j.status, 0);
    EXPECT_NE(j.saida.find("\"perda\": 20, "), std::string::npos) << j.saida;
    EXPECT_NE(j.saida.find("\"otimo\": true, \"limite_inferior\": 20, \"tempo\": "),
              std::string::npos)
        << j.saida;

    // Five pieces of 50 and two bars of 100: proven that no plan exists.
    const std::string pouco = Escreve("pouco.txt", "1\n\n1 100 2\n\n1\n\n1 50 5\n");
    const Execucao sem = Executa({"resolver", "otimo", pouco});
    EXPECT_EQ(sem.status, 0);
    EXPECT_EQ(sem.saida, "Não existe solução factível!\n"
                         "Situação: não existe plano factível (provado)\n");
}

TEST_F(CorteResolver, CtrlCDevolveOMelhorPlanoAchado) {
    // Five bar types and twenty item types of class 2: the search runs for minutes.
    const std::string arquivo = (pasta_ / "dificil.txt").string();
    GravarArquivo(InstanciaGerada(2, 5, 20, 7), arquivo);

    // A signal that comes late (the run over) must not end the test.
    struct sigaction nada {}, antes {};
    // An empty handler replaces the default action of SIGINT, which would kill the whole test
    // program.
    nada.sa_handler = [](int) {};
    sigaction(SIGINT, &nada, &antes);
    std::thread teclado([] {
        // This thread must not take the signal itself.
        sigset_t sinais;
        sigemptyset(&sinais);
        sigaddset(&sinais, SIGINT);
        // A signal sent to the process goes to a thread that does not block it. The mask is in
        // place before the kill below, so the thread running the command stays available to take
        // it.
        pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        kill(getpid(), SIGINT);
    });
    const Execucao e = Executa({"resolver", "otimo", arquivo, "--limite", "120"});
    // Join before restoring the old handler. In the other order, a SIGINT sent after a short run
    // would meet the previous disposition and could end the program.
    teclado.join();
    sigaction(SIGINT, &antes, nullptr);

    // 130 is the shell convention for a run ended by a signal: 128 plus 2, the number of SIGINT.
    EXPECT_EQ(e.status, 130) << e.saida << e.erro;
    // Both endings are accepted, since the signal may come before or after the first plan is
    // found. Only a report with a plan has to carry the lower bound.
    const bool comPlano = e.saida.find("Situação: interrompido\n") != std::string::npos;
    EXPECT_TRUE(comPlano || e.saida == "Interrompido\n") << e.saida;
    if (comPlano) {
        EXPECT_NE(e.saida.find("Limite inferior da perda: "), std::string::npos);
    }
}

// Status 2 stands for a wrong command line, including a bad --limite value; status 1 stands for an
// unknown method or unusable input data. In each case the message goes to the error stream and
// standard output stays empty.
TEST_F(CorteResolver, ErrosDeUsoEDeEntrada) {
    struct Caso {
        Argumentos argumentos;
        int status;
        std::string trechoDoErro;
    };
    const std::string semItens = Escreve("zero.txt", "1\n\n1 100 1\n\n0\n\n");
    const std::string tamanhoZero = Escreve("tamanho.txt", "1\n\n1 100 1\n\n1\n\n1 0 4\n");
    const Caso casos[] = {
        {{"resolver"}, 2, "Uso:"},
        {{"resolver", "relaxado"}, 2, "Uso:"},
        {{"resolver", "relaxado", kEntrada, "--xml"}, 2, "Uso:"},
        {{"resolver", "relaxado", kEntrada, "--json", "x"}, 2, "Uso:"},
        {{"resolver", "otimo", kEntrada, "--limite", "0"}, 2, "Limite de tempo inválido"},
        {{"resolver", "otimo", kEntrada, "--limite", "dez"}, 2, "Limite de tempo inválido"},
        {{"resolver", "simplex", kEntrada},
         1,
         "Método desconhecido: \"simplex\". Métodos válidos: relaxado, ffd-residual, "
         "gulosa-residual, nova1, nova2, stadtler, nova3, ffd, gulosa, correcao, otimo.\n"},
        {{"resolver", "relaxado", (pasta_ / "nao_existe.txt").string()}, 1, "nao_existe.txt"},
        {{"resolver", "relaxado", semItens}, 1, semItens + ": Número de tipos de itens!"},
        {{"resolver", "relaxado", tamanhoZero}, 1,
         tamanhoZero + ": O item 1 tem tamanho 0; o tamanho de um item deve ser pelo menos 1. "
                       "Corrija os dados.\n"},
    };
    for (const Caso& c : casos) {
        const Execucao e = Executa(c.argumentos);
        EXPECT_EQ(e.status, c.status) << c.argumentos.back();
        EXPECT_NE(e.erro.find(c.trechoDoErro), std::string::npos) << e.erro;
        EXPECT_EQ(e.saida, "") << c.argumentos.back();
    }
}

}  // namespace
}  // namespace tirvano::corte
