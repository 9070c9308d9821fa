/*
 * Checks the instance text file in both directions, on real files in a temporary folder.
 * LerArquivo hands back the raw numbers without judging the counts, CarregaArquivo puts them into
 * an Instancia only once they are accepted, and GravarArquivo writes the text that TextoArquivo
 * builds. A load can fail in two ways: a count out of range comes back as a returned message,
 * while a bad token or an unreadable file raises ErroEntrada. Many tests compare instances through
 * TextoArquivo, so equality there covers what the file stores, not fields such as IdObjeto.
 */
#include "io/ArquivoInstancia.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "modelo/Erros.h"

namespace tirvano {
namespace {

namespace fs = std::filesystem;

// Gives each test its own empty folder; the tests write their input there through Escreve and read
// raw bytes back through Le.
class ArquivoInstancia : public ::testing::Test {
protected:
    // The process id and the test name make the folder unique, so tests run in parallel processes
    // do not overwrite each other's a.txt. Removing the folder first clears what an aborted run
    // with the same id left behind.
    void SetUp() override {
        pasta_ = fs::temp_directory_path() /
                 ("tirvano_leescarq_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(pasta_);
        fs::create_directories(pasta_);
    }
    void TearDown() override {
        // The overloads taking an error_code do not throw on file system errors. That matters
        // because only one test creates trancado.txt, so in the others the permissions call fails
        // and must be ignored.
        std::error_code ec;
        fs::permissions(pasta_ / "trancado.txt", fs::perms::owner_all, ec);
        fs::remove_all(pasta_, ec);
    }

    // A second call with the same name replaces the earlier file, so a test that needs two files
    // at once must pass a different name.
    std::string Escreve(const std::string& conteudo, const std::string& nome = "a.txt") {
        const fs::path caminho = pasta_ / nome;
        // Binary mode keeps CRLF, NUL and high bytes exactly as given. The temporary stream is
        // destroyed at the end of this statement, which flushes and closes the file before the
        // path is handed to a reader.
        std::ofstream(caminho, std::ios::binary) << conteudo;
        return caminho.string();
    }

    // Binary mode again, so that the tests can compare line endings byte by byte. An empty file
    // gives an empty string.
    static std::string Le(const std::string& caminho) {
        std::ifstream f(caminho, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }

    fs::path pasta_;
};

// The arguments are object lengths, object stocks, item sizes and item demands; kEntradaLida
// spells out the same numbers.
Instancia Entrada() { return CriaInstancia({500, 460}, {12, 10}, {120, 80, 50}, {5, 10, 20}); }

// The entries a load writes, as one comparable text.
std::string Resumo(const DadosArquivo& d) {
    std::string s = "Nb=" + std::to_string(d.Nb);
    // Entries are numbered from 1. The second bound is needed because a count out of range comes
    // back as read but without its entries: for Nb=301 the loop must stop at what the vector
    // holds. A negative count gives no entries.
    for (int k = 1; k <= d.Nb && k <= d.ComprimentoObjeto.tamanho(); ++k)
        s += " " + std::to_string(d.ComprimentoObjeto[k]) + "/" + std::to_string(d.EstoqueObjeto[k]);
    s += " m=" + std::to_string(d.m);
    for (int i = 1; i <= d.m && i <= d.TamanhoItem.tamanho(); ++i)
        s += " " + std::to_string(d.TamanhoItem[i]) + "/" + std::to_string(d.DemandaItem[i]);
    return s;
}

// Each pair is length/stock for objects and size/demand for items, in the format of Resumo.
const char* const kEntradaLida = "Nb=2 500/12 460/10 m=3 120/5 80/10 50/20";

// Pins down which parts of a line count. After Nb and after m the rest of that line and the whole
// next line are skipped; after the last stock only the rest of its line is. Everything else is
// read as numbers split by blanks, line ends or control bytes, and numbers missing at the end of
// the file read as 0.
TEST_F(ArquivoInstancia, LeituraDeLayouts) {
    struct Caso {
        const char* nome;
        std::string conteudo;
        const char* esperado;
    };
    // The shifted case, traced: after Nb=2 the line "1 500 12" is skipped, so the objects are read
    // as (2, 460, 10) and (3, 1, 120). The rest of that line, " 5", is dropped, m becomes the 2 of
    // "2 80 10", the line "3 50 20" is skipped, and both items find the end of the file.
    const Caso casos[] = {
        {"caixa de instrucoes",
         "2\n\n1  500   12\n2  460   10\n\n3\n\n1  120   5\n2   80  10\n3   50  20\n", kEntradaLida},
        {"layout do gravador (CRLF)",
         "2\r\n\r\n1 500  12\r\n2 460  10\r\n\r\n3\r\n\r\n1 120 5\r\n2 80 10\r\n3 50 20\r\n",
         kEntradaLida},
        {"sem quebra no fim", "2\n\n1 500 12\n2 460 10\n\n3\n\n1 120 5\n2 80 10\n3 50 20",
         kEntradaLida},
        {"mistura de linhas e brancos",
         "2 texto ignorado\n\t\n1\n500\n12\t2 460\n10\n\n\n3 \n\n  1 120 5\n2\n80 10 3 50\n20\n",
         kEntradaLida},
        {"sem linha vazia antes de m",
         "2\n\n1 500 12\n2 460 10\n3\n\n1 120 5\n2 80 10\n3 50 20\n", kEntradaLida},
        {"varias linhas vazias antes de m",
         "2\n\n1 500 12\n2 460 10\n\n\n\r\n \n3\n\n1 120 5\n2 80 10\n3 50 20\n", kEntradaLida},
        {"texto depois da ultima demanda",
         "2\n\n1 500 12\n2 460 10\n\n3\n\n1 120 5\n2 80 10\n3 50 20 fim\nqualquer coisa 1x\n",
         kEntradaLida},
        {"linhas puladas podem ter qualquer coisa",
         "2 x\nlixo 7 $$\n1 500 12\n2 460 10 resto\n3 mais\n#####\n1 120 5\n2 80 10\n3 50 20\n",
         kEntradaLida},
        // The skip of line 2 eats the first object line; every later number shifts.
        {"sem linha vazia depois de Nb",
         "2\n1 500 12\n2 460 10\n\n3\n\n1 120 5\n2 80 10\n3 50 20\n",
         "Nb=2 460/10 1/120 m=2 0/0 0/0"},
        {"truncado num objeto", "2\n\n1 500 12\n2 460", "Nb=2 500/12 460/0 m=0"},
        {"truncado num item", "2\n\n1 500 12\n2 460 10\n\n3\n\n1 120 5\n2 80",
         "Nb=2 500/12 460/10 m=3 120/5 80/0 0/0"},
        {"vazio", "", "Nb=0 m=0"},
        {"so separadores", " \r\n\t\n\x01\x1f", "Nb=0 m=0"},
        // Reading stops at a count out of range, whatever follows.
        {"Nb zero", "0\n\nabc def\n", "Nb=0 m=0"},
        {"Nb 301", "301\n\n\xff\xfe lixo", "Nb=301 m=0"},
        {"Nb negativo", "-4\n\n1 2 3\n", "Nb=-4 m=0"},
        {"m 301", "1\n\n1 500 12\n301\n\nnada aqui", "Nb=1 500/12 m=301"},
        {"m zero", "1\n\n1 500 12\n0\n\n1 120 5\n", "Nb=1 500/12 m=0"},
        {"sinais", "+1\n\n-1 -500 +12\n1\n\n1 +120 -5\n", "Nb=1 -500/12 m=1 120/-5"},
        {"limites de 32 bits", "1\n\n1 2147483647 -2147483648\n1\n\n1 0007 -0\n",
         "Nb=1 2147483647/-2147483648 m=1 7/0"},
        {"zeros a esquerda sem fim", "1\n\n1 " + std::string(5000, '0') + "7 3\n1\n\n1 1 1\n",
         "Nb=1 7/3 m=1 1/1"},
        // Only a line feed ends a line: a file with bare carriage returns is one line, so the
        // skip after Nb swallows everything and m reads as 0.
        {"so CR", "2\r\r1 500 12\r2 460 10\r\r3\r\r1 120 5\r2 80 10\r3 50 20\r",
         "Nb=2 0/0 0/0 m=0"},
    };
    for (const Caso& c : casos) {
        const std::string caminho = Escreve(c.conteudo);
        // LerArquivo is called directly because CarregaArquivo would refuse several of these
        // counts, and the point here is what was read before reading stopped.
        EXPECT_EQ(Resumo(LerArquivo(caminho)), c.esperado) << c.nome;
    }
}

TEST_F(ArquivoInstancia, TokensInvalidosNomeiamTokenELinha) {
    struct Caso {
        std::string conteudo;
        std::string trecho;
    };
    const Caso casos[] = {
        {"2\n\n1 500 12\n2 4x0 10\n", "\"4x0\" na linha 4"},
        {"dois\n", "\"dois\" na linha 1"},
        {"1\n\n1 0x10 3\n", "\"0x10\""},
        {"1\n\n1 5a 3\n", "\"5a\""},
        {"1\n\n1 12.0 3\n", "\"12.0\""},
        {"1\n\n1 1e3 3\n", "\"1e3\""},
        {"1\n\n1 --5 3\n", "\"--5\""},
        {"1\n\n1 + 3\n", "\"+\""},
        {"1\n\n1 10 3\n1\n\n1 \xC3\xA9 2\n", "\"\\xC3\\xA9\" na linha 6"},
        {std::string("1\n\n\x80\x00\x90", 6), "\"\\x80\" na linha 3"},
        // A long run is named by its first 40 bytes.
        {"1\n\n1 1 " + std::string(39, '7') + std::string(100000, 'a'),
         "\"" + std::string(39, '7') + "a...\" na linha 3"},
    };
    for (const Caso& c : casos) {
        const std::string caminho = Escreve(c.conteudo);
        try {
            LerArquivo(caminho);
            // Reached only when the load did not throw; without it an accepted bad token would
            // pass unnoticed.
            ADD_FAILURE() << "aceitou " << c.trecho;
        } catch (const ErroEntrada& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find(c.trecho), std::string::npos) << msg;
            EXPECT_NE(msg.find(caminho), std::string::npos) << msg;
            EXPECT_NE(msg.find("número inteiro"), std::string::npos) << msg;
        }
    }
}

TEST_F(ArquivoInstancia, NumerosForaDe32Bits) {
    // The first two are one past each end of the 32-bit range. The third does not fit in 64 bits
    // either, and 4294967296 is 2^32, which would turn into 0 if it were cut down to 32 bits.
    for (const char* numero : {"2147483648", "-2147483649", "99999999999999999999999999",
                               "4294967296"}) {
        const std::string caminho = Escreve(std::string("1\n\n1 ") + numero + " 3\n");
        try {
            LerArquivo(caminho);
            ADD_FAILURE() << "aceitou " << numero;
        } catch (const ErroEntrada& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find(std::string("número ") + numero + " na linha 3"), std::string::npos)
                << msg;
            EXPECT_NE(msg.find("32 bits"), std::string::npos) << msg;
        }
    }
}

TEST_F(ArquivoInstancia, ArquivoQueNaoSePodeLer) {
    // Turns the outcome into text, so a load that wrongly succeeds fails the comparison with
    // "nenhum erro". An exception of another type is not caught here and fails the test.
    auto Mensagem = [](const std::string& caminho) {
        try {
            LerArquivo(caminho);
        } catch (const ErroEntrada& e) {
            return std::string(e.what());
        }
        return std::string("nenhum erro");
    };
    const std::string inexistente = (pasta_ / "nao-existe.txt").string();
    EXPECT_EQ(Mensagem(inexistente), "Não foi possível abrir o arquivo \"" + inexistente +
                                         "\": o arquivo ou a pasta não existe.");
    EXPECT_NE(Mensagem(pasta_.string()).find("é de uma pasta"), std::string::npos);
    if (::geteuid() != 0) {  // root reads anything
        // The content is well formed, so only the missing permission can cause the error.
        const std::string trancado = Escreve("1\n\n1 2 3\n1\n\n1 1 1\n", "trancado.txt");
        fs::permissions(trancado, fs::perms::none);
        EXPECT_NE(Mensagem(trancado).find("sem permissão"), std::string::npos);
    }
}

TEST_F(ArquivoInstancia, CargaMudaInstanciaSoQuandoAceita) {
    // Has one object and one item more than the file accepted at the end, so that entries beyond
    // the new counts can be seen to survive.
    Instancia inst = CriaInstancia({900, 800, 700}, {1, 2, 3}, {10, 20, 30, 40}, {4, 3, 2, 1});
    inst.IdObjeto[1] = 71;
    inst.IdObjeto[2] = 72;

    // Rejected counts, a bad token and a missing file change nothing.
    const Instancia antes = inst;
    auto Igual = [&](const Instancia& a) {
        return a.Nb == antes.Nb && a.m == antes.m && a.ComprimentoObjeto == antes.ComprimentoObjeto &&
               a.EstoqueObjeto == antes.EstoqueObjeto && a.IdObjeto == antes.IdObjeto &&
               a.TamanhoItem == antes.TamanhoItem && a.DemandaItem == antes.DemandaItem;
    };
    // An accepted load returns an empty optional, which value_or turns into "" and so into a
    // mismatch with the expected message.
    EXPECT_EQ(CarregaArquivo(Escreve("301\n"), inst).value_or(""),
              "Número de tipos de objetos inválido! (Deve ser menor que 300)");
    EXPECT_TRUE(Igual(inst));
    EXPECT_EQ(CarregaArquivo(Escreve("1\n\n1 5 5\n0\n"), inst).value_or(""),
              "Número de tipos de itens! (Deve ser menor que 300)");
    // An empty file reads as Nb=0, so it is refused by the count check instead of raising
    // ErroEntrada.
    EXPECT_EQ(CarregaArquivo(Escreve(""), inst).value_or(""),
              "Número de tipos de objetos inválido! (Deve ser menor que 300)");
    EXPECT_TRUE(Igual(inst));
    // The bad token comes after a complete first object, which shows that numbers already read do
    // not reach inst when a later one fails.
    EXPECT_THROW(CarregaArquivo(Escreve("2\n\n1 500 12\n2 x 1\n"), inst), ErroEntrada);
    EXPECT_THROW(CarregaArquivo((pasta_ / "falta.txt").string(), inst), ErroEntrada);
    EXPECT_TRUE(Igual(inst));

    // Accepted: counts and entries 1..Nb, 1..m replaced; later entries and IdObjeto kept.
    EXPECT_FALSE(CarregaArquivo(Escreve("2\n\n9 500 12\n9 460 10\n\n3\n\n1 120 5\n2 80 10\n3 50 20\n"),
                                inst));
    EXPECT_EQ(inst.Nb, 2);
    EXPECT_EQ(inst.m, 3);
    // Both object rows in the file are numbered 9; the entries still go to 1 and 2, because rows
    // are placed by their order and the leading number is ignored.
    EXPECT_EQ(inst.ComprimentoObjeto[1], 500);
    EXPECT_EQ(inst.EstoqueObjeto[2], 10);
    EXPECT_EQ(inst.ComprimentoObjeto[3], 700);
    EXPECT_EQ(inst.EstoqueObjeto[3], 3);
    EXPECT_EQ(inst.IdObjeto[1], 71);
    EXPECT_EQ(inst.IdObjeto[2], 72);
    EXPECT_EQ(inst.TamanhoItem[3], 50);
    EXPECT_EQ(inst.DemandaItem[1], 5);
    EXPECT_EQ(inst.TamanhoItem[4], 40);
    EXPECT_EQ(inst.DemandaItem[4], 1);
}

TEST_F(ArquivoInstancia, ExemploEntradaTxt) {
    Instancia inst;
    ASSERT_FALSE(CarregaArquivo(std::string(TIRVANO_EXEMPLOS) + "/Entrada.txt", inst));
    const Instancia esperada = Entrada();
    EXPECT_EQ(TextoArquivo(inst), TextoArquivo(esperada));
    // Fixes the exact bytes of the writer: CRLF line ends, two spaces between length and stock,
    // one between size and demand.
    EXPECT_EQ(TextoArquivo(inst),
              "2\r\n\r\n1 500  12\r\n2 460  10\r\n\r\n3\r\n\r\n1 120 5\r\n2 80 10\r\n3 50 20\r\n");
}

TEST_F(ArquivoInstancia, GravarELerDeNovo) {
    // Zero, negative and extreme values are written and read as they are; neither side checks them
    // for sense.
    Instancia original = CriaInstancia({0, 999, -3}, {2, -7, 2147483647}, {1, -2147483648}, {0, 99});
    original.IdObjeto[1] = 55;  // never written: the file numbers types by position
    const std::string caminho = Escreve("conteudo antigo, mais longo que o novo arquivo..........."
                                        "..........................................................");
    GravarArquivo(original, caminho);
    // Comparing the whole file also shows that the longer old content was truncated and left no
    // tail behind.
    EXPECT_EQ(Le(caminho),
              "3\r\n\r\n1 0  2\r\n2 999  -7\r\n3 -3  2147483647\r\n\r\n2\r\n\r\n1 1 0\r\n"
              "2 -2147483648 99\r\n");
    Instancia lida;
    ASSERT_FALSE(CarregaArquivo(caminho, lida));
    EXPECT_EQ(TextoArquivo(lida), TextoArquivo(original));
}

TEST_F(ArquivoInstancia, LixoAleatorioNuncaDerruba) {
    // Random mixes of digits, signs, separators, letters and high bytes: a load either
    // raises ErroEntrada, is rejected by the count check, or gives an instance that the
    // writer and the reader carry through unchanged.
    const std::string digitos = "0123456789";
    // Holds 11 bytes, with the line feed listed twice. The NUL is appended separately because a
    // literal converted without a length would end at it.
    const std::string outros = std::string("\n\n\r\t-+ax.\xff", 10) + std::string(1, '\0');
    // A fixed seed makes each run produce the same files. It must not be 0, since the shifts and
    // xors in Proximo would then give 0 forever.
    std::uint64_t estado = 88172645463325252ULL;
    auto Proximo = [&estado] {
        estado ^= estado << 13;
        estado ^= estado >> 7;
        estado ^= estado << 17;
        return estado;
    };
    int aceitos = 0;
    for (int n = 0; n < 3000; ++n) {
        // The fixed start gives a valid Nb from 1 to 4 and an empty line for the skip to consume,
        // so the random bytes begin where the objects are read.
        std::string conteudo = std::to_string(1 + Proximo() % 4) + "\n\n";
        const std::size_t tamanho = Proximo() % 80;
        for (std::size_t b = 0; b < tamanho; ++b) {
            // Mostly digits and blanks so that some files load.
            const std::uint64_t r = Proximo() % 100;
            // For example r=88 picks outros[88 % 11], the first line feed, and r=60 gives a blank.
            conteudo += r < 55 ? digitos[r % digitos.size()]
                        : r < 85 ? ' '
                                 : outros[r % outros.size()];
        }
        const std::string caminho = Escreve(conteudo);
        Instancia inst;
        try {
            if (CarregaArquivo(caminho, inst)) continue;
        } catch (const ErroEntrada&) {
            continue;
        }
        ++aceitos;
        const std::string texto = TextoArquivo(inst);
        Instancia relida;
        ASSERT_FALSE(CarregaArquivo(Escreve(texto, "b.txt"), relida)) << conteudo;
        ASSERT_EQ(TextoArquivo(relida), texto) << conteudo;
    }
    // Without this floor the loop would also pass if every file were refused and the round trip
    // were never tried.
    EXPECT_GT(aceitos, 50);  // the fixed sequence gives 92
}

TEST_F(ArquivoInstancia, ErrosDeGravacao) {
    const Instancia inst = Entrada();
    auto Mensagem = [&](const std::string& caminho) {
        try {
            GravarArquivo(inst, caminho);
        } catch (const ErroEntrada& e) {
            return std::string(e.what());
        }
        return std::string("nenhum erro");
    };
    EXPECT_NE(Mensagem(pasta_.string()).find("é de uma pasta"), std::string::npos);
    const std::string semPasta = (pasta_ / "nao" / "existe.txt").string();
    EXPECT_EQ(Mensagem(semPasta), "Não foi possível criar o arquivo \"" + semPasta +
                                      "\" para escrita: o arquivo ou a pasta não existe.");
    // On Linux this device opens normally and fails each write for lack of space, so the test
    // reaches the error that appears after a successful open.
    if (fs::exists("/dev/full")) {
        EXPECT_NE(Mensagem("/dev/full").find("não há espaço livre no disco"), std::string::npos);
    }
}

// The optional block after the last demand: written only when set, read back, invisible to
// the old layout (the numbers before it are the same bytes), anything else there ignored.
TEST_F(ArquivoInstancia, BlocoDeSerraRefiloESobra) {
    Instancia inst = Entrada();
    const std::string semBloco = TextoArquivo(inst);
    inst.Kerf = 3;
    inst.Refilo = 10;
    // A zero is still written, as "sobra-minima 0", because other values of the block are set.
    inst.SobraMinima = 0;
    inst.Unidade = "mm";
    const std::string caminho = Escreve("");
    GravarArquivo(inst, caminho);
    EXPECT_EQ(Le(caminho), semBloco + "\r\nkerf 3\r\nrefilo 10\r\nsobra-minima 0\r\nunidade mm\r\n");
    Instancia lida;
    ASSERT_FALSE(CarregaArquivo(caminho, lida));
    EXPECT_EQ(lida.Kerf, 3);
    EXPECT_EQ(lida.Refilo, 10);
    EXPECT_EQ(lida.SobraMinima, 0);
    EXPECT_EQ(lida.Unidade, "mm");
    EXPECT_EQ(TextoArquivo(lida), Le(caminho));

    // A file without the block reads as zeros over an instance that had values.
    ASSERT_FALSE(CarregaArquivo(Escreve(semBloco, "velho.txt"), lida));
    EXPECT_EQ(TextoArquivo(lida), semBloco);
    EXPECT_EQ(lida.Kerf + lida.Refilo + lida.SobraMinima, 0);
    EXPECT_EQ(lida.Unidade, "");

    // Free text, unknown labels and a label later in a line are ignored; case is not.
    const std::string texto = semBloco.substr(0, semBloco.size() - 2) +
                              " resto da linha kerf 99\n\nobservação: serra nova\n  KERF\t4 \r\n"
                              "Sobra-Minima 250\ncor azul 7\n";
    ASSERT_FALSE(CarregaArquivo(Escreve(texto, "livre.txt"), lida));
    // The last line end of semBloco was cut off, so "kerf 99" continues the line of the last
    // demand and does not count. The value comes from "  KERF\t4 ", which shows that labels match
    // in any case and with blanks around them.
    EXPECT_EQ(lida.Kerf, 4);
    EXPECT_EQ(lida.Refilo, 0);
    EXPECT_EQ(lida.SobraMinima, 250);
}

TEST_F(ArquivoInstancia, BlocoComValorRuim) {
    const std::string dados = TextoArquivo(Entrada());
    struct Caso {
        std::string bloco, mensagem;
    };
    // A value must be one whole number, not negative and within range. More than one word after
    // the label is reported as the first word and "...", and a label may appear only once.
    const Caso casos[] = {
        {"kerf -3\n", "na linha 11, \"-3\" como valor de kerf"},
        {"\nrefilo 2,5\n", "na linha 12, \"2,5\" como valor de refilo"},
        {"sobra-minima\n", "na linha 11, \"\" como valor de sobra-minima"},
        {"kerf 3 mm\n", "\"3 ...\" como valor de kerf"},
        {"kerf 99999999999\n", "\"99999999999\" como valor de kerf"},
        {"unidade km\n", "a unidade \"km\""},
        {"kerf 3\nkerf 4\n", "na linha 12, \"kerf\" pela segunda vez"},
    };
    for (const Caso& c : casos) {
        const std::string caminho = Escreve(dados + c.bloco);
        Instancia inst = Entrada();
        // Differs from the values in the blocks, so a partial load would show in the check after
        // the catch.
        inst.Kerf = 1;
        try {
            CarregaArquivo(caminho, inst);
            ADD_FAILURE() << c.bloco;
        } catch (const ErroEntrada& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("O arquivo \"" + caminho + "\""), std::string::npos) << m;
            EXPECT_NE(m.find(c.mensagem), std::string::npos) << m;
        }
        EXPECT_EQ(inst.Kerf, 1);  // the instance is left as it was
    }
}

}  // namespace
}  // namespace tirvano
