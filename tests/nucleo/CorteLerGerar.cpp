/*
 * Exercises `ler` and `gerar`, mostly by calling Executa in-process with an argument list and
 * checking the returned status, output text and error text. Files live in the PastaTemporaria
 * fixture's folder, where Escreve creates inputs, Caminho names paths and Le reads results back.
 * The two commands are tied together: what `gerar` writes must come back byte for byte from `ler`.
 * Refused calls must leave standard output empty, and a refused `gerar` must not create its
 * target. The last test runs the built program through a shell, to see the exit codes and the
 * redirected output.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CorteTeste.h"
#include "corte/Corte.h"
#include "modelo/Instancia.h"

namespace tirvano::corte {
namespace {


const std::string kEntrada = std::string(TIRVANO_EXEMPLOS) + "/Entrada.txt";
// The writer's exact layout: CRLF line ends, blank lines around the item count, two spaces before
// an object's stock but one before an item's demand. Tests compare whole strings with it, so a
// change of a single space in the writer shows up here.
const std::string kEntradaNormalizada =
    "2\r\n\r\n1 500  12\r\n2 460  10\r\n\r\n3\r\n\r\n1 120 5\r\n2 80 10\r\n3 50 20\r\n";

using CorteLerGerar = PastaTemporaria;

TEST_F(CorteLerGerar, LerImprimeNoLayoutDoGravador) {
    const Execucao r = Executa({"ler", kEntrada});
    EXPECT_EQ(r.status, kSucesso);
    EXPECT_EQ(r.saida, kEntradaNormalizada);
    EXPECT_EQ(r.erro, "");

    // A hand-written file with odd spacing comes out normalised.
    const Execucao solto = Executa({"ler", Escreve("solto.txt", "2 obs\n\n1\t500 12 2 460\n10\n\n\n3\n\n"
                                                                "1 120 5 2 80 10 3 50 20 fim")});
    // The numbers are read in order, wherever the lines break. Words after the first count and
    // after the last number ("obs", "fim") are ignored, so this text must give the same two
    // objects and three items.
    EXPECT_EQ(solto.status, kSucesso);
    EXPECT_EQ(solto.saida, kEntradaNormalizada);
}

// Status 1 (kEntradaInvalida) is for a well-formed call whose data is bad, status 2
// (kUsoIncorreto) for a call with the wrong number of arguments.
TEST_F(CorteLerGerar, LerRecusaEntradaRuim) {
    struct Caso {
        Argumentos argumentos;
        int status;
        std::string trechoErro;
    };
    const Caso casos[] = {
        {{"ler", Caminho("falta.txt")}, kEntradaInvalida, "não existe"},
        {{"ler", Escreve("c301.txt", "301\n")}, kEntradaInvalida,
         Caminho("c301.txt") + ": Número de tipos de objetos inválido! (Deve ser menor que 300)\n"},
        {{"ler", Escreve("m0.txt", "1\n\n1 2 3\n0\n")}, kEntradaInvalida,
         Caminho("m0.txt") + ": Número de tipos de itens! (Deve ser menor que 300)\n"},
        {{"ler", Escreve("letra.txt", "1\n\n1 2 x\n")}, kEntradaInvalida, "\"x\" na linha 3"},
        {{"ler", pasta_.string()}, kEntradaInvalida, "pasta"},
        {{"ler"}, kUsoIncorreto, "Uso:"},
        {{"ler", kEntrada, "extra"}, kUsoIncorreto, "Uso:"},
    };
    for (const Caso& c : casos) {
        const Execucao r = Executa(c.argumentos);
        EXPECT_EQ(r.status, c.status) << r.erro;
        EXPECT_EQ(r.saida, "");
        // The expected text is only searched for, so a message may carry more around it.
        EXPECT_NE(r.erro.find(c.trechoErro), std::string::npos) << r.erro;
    }
}

TEST_F(CorteLerGerar, GerarComSementeRepete) {
    const std::string a = Caminho("a.txt"), b = Caminho("b.txt"), c = Caminho("c.txt");
    ASSERT_EQ(Executa({"gerar", "3", "4", "6", a, "--semente", "77"}).status, kSucesso);
    // A leading plus sign is accepted in a seed and changes nothing: "+77" must give the same file
    // as "77".
    ASSERT_EQ(Executa({"gerar", "3", "4", "6", b, "--semente", "+77"}).status, kSucesso);
    ASSERT_EQ(Executa({"gerar", "3", "4", "6", c, "--semente", "78"}).status, kSucesso);
    EXPECT_EQ(Le(a), Le(b));
    EXPECT_NE(Le(a), Le(c));

    // The file is in the writer's layout: reading it back prints the same bytes.
    const Execucao lido = Executa({"ler", a});
    EXPECT_EQ(lido.status, kSucesso);
    EXPECT_EQ(lido.saida, Le(a));
    EXPECT_EQ(Le(a).substr(0, 7), "4\r\n\r\n1 ");

    // The seed fixes the file: these bytes must never change for this seed.
    ASSERT_EQ(Executa({"gerar", "0", "2", "3", a, "--semente", "42"}).status, kSucesso);
    // Repeating a seed within one run would not notice a changed generator, so literal bytes are
    // kept. The target `a` already existed, so this also needs `gerar` to replace a file's old
    // content.
    EXPECT_EQ(Le(a), "2\r\n\r\n1 406  675\r\n2 824  993\r\n\r\n3\r\n\r\n1 100 3\r\n2 92 2\r\n3 55 9\r\n");

    // Without a seed it still generates; the option may also come first.
    EXPECT_EQ(Executa({"gerar", "5", "2", "2", b}).status, kSucesso);
    // With no seed given the content can't be predicted, so the check is only that the result
    // reads back.
    EXPECT_EQ(Executa({"ler", b}).status, kSucesso);
    EXPECT_EQ(Executa({"gerar", "--semente", "1", "5", "2", "2", c}).status, kSucesso);
}

// The cases share one target path, so a file left by one of them would make the existence check
// fail.
TEST_F(CorteLerGerar, GerarRecusaSemEscrever) {
    struct Caso {
        Argumentos argumentos;
        int status;
        std::string trechoErro;
    };
    const std::string saida = Caminho("saida.txt");
    // Classes 0 to 5 exist, so 6 and -1 are the nearest refusals, and "-1" must be read as a bad
    // class, not as an unknown option. With 301 objects and 0 items both counts are bad and the
    // object message must win. The seed 18446744073709551616 is 2^64, one more than an unsigned
    // 64-bit number can hold. A missing value, a repeated option or an extra argument is a usage
    // error instead.
    const Caso casos[] = {
        {{"gerar", "6", "2", "3", saida}, kEntradaInvalida, "Classe inválida: \"6\""},
        {{"gerar", "-1", "2", "3", saida}, kEntradaInvalida, "Classe inválida"},
        {{"gerar", "x", "2", "3", saida}, kEntradaInvalida, "Classe inválida"},
        {{"gerar", "0", "0", "3", saida}, kEntradaInvalida,
         "Número de tipos de objetos inválido! (Deve ser menor que 300)\n"},
        {{"gerar", "0", "301", "0", saida}, kEntradaInvalida,
         "Número de tipos de objetos inválido! (Deve ser menor que 300)\n"},
        {{"gerar", "0", "3", "301", saida}, kEntradaInvalida,
         "Número de tipos de itens! (Deve ser menor que 300)\n"},
        {{"gerar", "0", "dois", "3", saida}, kEntradaInvalida, "\"dois\" não é um número inteiro"},
        {{"gerar", "0", "2", "3.5", saida}, kEntradaInvalida, "\"3.5\" não é um número inteiro"},
        {{"gerar", "0", "2", "+-3", saida}, kEntradaInvalida, "não é um número inteiro"},
        {{"gerar", "0", "2", "3", saida, "--semente", "-1"}, kEntradaInvalida, "Semente inválida"},
        {{"gerar", "0", "2", "3", saida, "--semente", "1x"}, kEntradaInvalida, "Semente inválida"},
        {{"gerar", "0", "2", "3", saida, "--semente", "18446744073709551616"}, kEntradaInvalida,
         "Semente inválida"},
        // Class 0 allows fewer than 300 distinct item lengths for any average object length.
        {{"gerar", "0", "300", "300", saida, "--semente", "1"}, kEntradaInvalida,
         "Use no máximo"},
        {{"gerar", "0", "2", "3", saida, "--semente"}, kUsoIncorreto, "Uso:"},
        {{"gerar", "0", "2", "3", saida, "--semente", "1", "--semente", "2"}, kUsoIncorreto, "Uso:"},
        {{"gerar", "0", "2", "3"}, kUsoIncorreto, "Uso:"},
        {{"gerar", "0", "2", "3", saida, "mais"}, kUsoIncorreto, "Uso:"},
        {{"gerar", "0", "2", "3", saida, "--seed", "1"}, kUsoIncorreto, "Uso:"},
    };
    for (const Caso& c : casos) {
        const Execucao r = Executa(c.argumentos);
        EXPECT_EQ(r.status, c.status) << r.erro;
        EXPECT_EQ(r.saida, "");
        EXPECT_NE(r.erro.find(c.trechoErro), std::string::npos) << r.erro;
        EXPECT_FALSE(std::filesystem::exists(saida)) << c.trechoErro;
    }

    // A write error is bad input too.
    const Execucao pasta = Executa({"gerar", "0", "2", "3", pasta_.string(), "--semente", "1"});
    // The numbers are valid here and only the target, an existing folder, can't be written.
    EXPECT_EQ(pasta.status, kEntradaInvalida);
    EXPECT_NE(pasta.erro.find("pasta"), std::string::npos) << pasta.erro;
}

TEST_F(CorteLerGerar, ProgramaDevolveOsCodigos) {
    // The built program, through a shell: status and bytes on the real streams.
    const std::string corte = TIRVANO_CORTE;
    const std::string saida = Caminho("saida.txt");
    // std::system returns a wait status, not the exit code, so it has to be unpacked. A run that
    // ended by a signal gives -1, which matches none of the expected codes.
    auto Status = [](const std::string& comando) {
        const int r = std::system(comando.c_str());
        return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    };
    EXPECT_EQ(Status("'" + corte + "' ler '" + kEntrada + "' > '" + saida + "'"), 0);
    EXPECT_EQ(Le(saida), kEntradaNormalizada);
    // The codes are written as plain numbers because scripts see them: 0 for success, 1 for bad
    // input, 2 for wrong usage.
    EXPECT_EQ(Status("'" + corte + "' ler '" + Caminho("falta") + "' 2>/dev/null"), 1);
    EXPECT_EQ(Status("'" + corte + "' gerar 9 2 2 '" + saida + "' 2>/dev/null"), 1);
    EXPECT_EQ(Status("'" + corte + "' ler 2>/dev/null"), 2);
}

}  // namespace
}  // namespace tirvano::corte
