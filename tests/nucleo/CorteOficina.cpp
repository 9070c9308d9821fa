// `corte` with the shop-floor data: --kerf, --refilo, --sobra-minima over the file's block,
// the JSON fields, --lista, --csv, --pdf, and `corte importar`.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "CorteTeste.h"
#include "corte/Corte.h"

namespace tirvano::corte {
namespace {

// Bars of 6000 (10) and 5000 (5); 6 pieces of 1200 and 6 of 850.
const std::string kOficina = "2\n\n1 6000 10\n2 5000 5\n\n2\n\n1 1200 6\n2 850 6\n";
// Starts with a line break so that, appended to kOficina, a blank line separates it from the last
// item.
const std::string kBloco = "\nkerf 3\nrefilo 10\nsobra-minima 300\nunidade mm\n";

// Returns the raw text of the first field with this name, up to the next comma or closing brace,
// or "ausente" when there is none. The closing quote is part of the pattern, so "sobra" does not
// match "sobras_aproveitaveis". The name goes into the regex unescaped, so it must hold no special
// characters.
std::string Campo(const std::string& json, const std::string& nome) {
    const std::regex r("\"" + nome + "\": ([^,}]*)");
    std::smatch m;
    return std::regex_search(json, m, r) ? m[1].str() : "ausente";
}

using CorteOficina = PastaTemporaria;

TEST_F(CorteOficina, OpcoesSubstituemOBlocoDoArquivo) {
    const std::string comBloco = Escreve("oficina.txt", kOficina + kBloco);
    const std::string semBloco = Escreve("simples.txt", kOficina);

    // No options here, so the values come from the file's block. The later runs are compared with
    // this one.
    const Execucao doArquivo = Executa({"resolver", "ffd", comBloco, "--json"});
    ASSERT_EQ(doArquivo.status, 0) << doArquivo.erro;
    EXPECT_EQ(Campo(doArquivo.saida, "kerf"), "3");
    EXPECT_EQ(Campo(doArquivo.saida, "refilo"), "10");
    // FFD puts 4 x 1200 on a 5000 bar: 4980 - 4809 - 3 = 168 left.
    EXPECT_EQ(Campo(doArquivo.saida, "sobra"), "168");

    // Options after the positional arguments or between them, overriding the file.
    const Execucao zerado =
        Executa({"resolver", "--kerf", "0", "ffd", comBloco, "--refilo", "0", "--json", "--sobra-minima", "0"});
    // Setting the three values to 0 must undo the block completely, giving the JSON of the file
    // without a block. The running time differs between runs, so it is cut out of both texts
    // first.
    const Execucao simples = Executa({"resolver", "ffd", semBloco, "--json"});
    ASSERT_EQ(zerado.status, 0) << zerado.erro;
    const std::regex tempo("\"tempo\": [^}]*");
    EXPECT_EQ(std::regex_replace(zerado.saida, tempo, ""), std::regex_replace(simples.saida, tempo, ""));

    // The opposite direction: the same values given as options on the plain file must give the
    // same JSON as the block did.
    const Execucao opcoes = Executa({"resolver", "ffd", semBloco, "--json", "--kerf", "3", "--refilo",
                                     "10", "--sobra-minima", "300"});
    EXPECT_EQ(std::regex_replace(opcoes.saida, tempo, ""), std::regex_replace(doArquivo.saida, tempo, ""));
    // Only the last bar's rest reaches the minimum of 300. It holds 3 x 850: 4980 - 2550 - 2 x 3 -
    // 3 = 2421. The other rests, 168 and 15, are not counted.
    EXPECT_EQ(Campo(opcoes.saida, "sobras_aproveitaveis"), "2421");

    // The report and the experiment take the same options.
    const Execucao relatorio =
        Executa({"relatorio", semBloco, Caminho("rel.txt"), "--kerf", "3", "--refilo", "10"});
    EXPECT_EQ(relatorio.status, 0) << relatorio.erro;
    // The report is compared as Latin-1 bytes, hence \xED for the accented letter, while the cut
    // list below is expected in the source's own encoding. The minimum is 0 because that option
    // was not passed.
    EXPECT_NE(Le(Caminho("rel.txt")).find("Serra (kerf): 3   Refilo: 10   Sobra m\xEDnima: 0"),
              std::string::npos);
    const Execucao experimento = Executa({"experimento", "--classes", "4", "--instancias", "2",
                                          "--metodos", "ffd", "--refilo", "1000000"});
    EXPECT_EQ(experimento.status, 1);  // no instance has bars that long
    EXPECT_NE(experimento.erro.find("não deixa comprimento útil"), std::string::npos) << experimento.erro;
    const Execucao comSerra = Executa({"experimento", "--classes", "4", "--instancias", "2",
                                       "--metodos", "ffd", "--kerf", "2"});
    EXPECT_EQ(comSerra.status, 0) << comSerra.erro;
}

// Values are checked before any output is made: a refusal leaves standard output empty and creates
// neither the CSV nor the report.
TEST_F(CorteOficina, ValoresRecusadosNadaResolvidoNemGravado) {
    const std::string arquivo = Escreve("oficina.txt", kOficina);
    struct Caso {
        Argumentos argumentos;
        int status;
        std::string trecho;
    };
    // The trim comes off both ends. With 2500 the 5000 bar has 5000 - 2 x 2500 = 0 left, so object
    // 2 is named, while the 6000 bar still has 1000. With 2450 the bars keep 1100 and 100, so both
    // are usable but the 1200 piece fits in neither.
    const Caso casos[] = {
        {{"resolver", "ffd", arquivo, "--kerf", "-3"}, 1, "Valor inválido em --kerf: \"-3\""},
        {{"resolver", "ffd", arquivo, "--refilo", "2500"}, 1, "não deixa comprimento útil no objeto 2"},
        {{"resolver", "ffd", arquivo, "--refilo", "2450"}, 1, "o item 1 (tamanho 1200) não cabe"},
        {{"resolver", "ffd", arquivo, "--sobra-minima", "x"}, 1, "--sobra-minima"},
        {{"resolver", "ffd", arquivo, "--kerf"}, 2, "Uso:"},
        {{"resolver", "ffd", arquivo, "--json", "--lista"}, 2, "Use --json ou --lista"},
        {{"relatorio", arquivo, Caminho("rel.txt"), "--refilo", "-1"}, 1, "--refilo"},
        {{"relatorio", arquivo, Caminho("rel.txt"), "--refilo", "2500"}, 1, "comprimento útil"},
    };
    for (const Caso& c : casos) {
        Argumentos argumentos = c.argumentos;
        argumentos.push_back("--csv");
        argumentos.push_back(Caminho("lista.csv"));
        // Only the `resolver` cases get the extra --csv; the `relatorio` ones run as listed. In
        // the case ending in --kerf, the added --csv follows it directly, and the call must still
        // end as a usage error.
        const Execucao e = Executa(c.argumentos[0] == "resolver" ? argumentos : c.argumentos);
        EXPECT_EQ(e.status, c.status) << e.erro;
        EXPECT_NE(e.erro.find(c.trecho), std::string::npos) << e.erro;
        EXPECT_EQ(e.saida, "");
        EXPECT_FALSE(std::filesystem::exists(Caminho("lista.csv")));
        EXPECT_FALSE(std::filesystem::exists(Caminho("rel.txt")));
    }
}

TEST_F(CorteOficina, ListaECsv) {
    const std::string arquivo = Escreve("oficina.txt", kOficina + kBloco);
    const Execucao e = Executa({"resolver", "ffd", arquivo, "--lista", "--csv", Caminho("lista.csv")});
    ASSERT_EQ(e.status, 0) << e.erro;
    // Each rest is the bar less both trims, the pieces, a cut between neighbours and one more cut
    // to free the rest. Second bar: 5000 - 20 - 4950 - 4 x 3 - 3 = 15. The total loss counts
    // everything that is not a piece, trims and cuts included: 200 + 50 + 2450 = 2700, more than
    // the sum of the rests.
    EXPECT_EQ(e.saida,
              "Lista de corte (comprimentos em mm)\n"
              "Serra (kerf): 3   Refilo: 10 em cada ponta   Sobra mínima: 300\n"
              "\n"
              "1 × barra 5000 (objeto 2): 1200, 1200, 1200, 1200 | sobra 168 (descarte)\n"
              "1 × barra 5000 (objeto 2): 1200, 1200, 850, 850, 850 | sobra 15 (descarte)\n"
              "1 × barra 5000 (objeto 2): 850, 850, 850 | sobra 2421 (aproveitável)\n"
              "\n"
              "Barras: 3 (3 × barra 5000 (objeto 2))\n"
              "Peças: item 1 (1200): 6; item 2 (850): 6\n"
              "Perda total: 2700\n"
              "Sobras aproveitáveis (a partir de 300): 2421\n");
    // The file uses CRLF although the printed list uses plain line feeds. `pecas` and `itens` run
    // in parallel, length and item number for the same piece. `perda` exceeds `sobra` by trims and
    // cuts: in the first row 168 + 20 + 4 x 3 = 200.
    EXPECT_EQ(Le(Caminho("lista.csv")),
              "padrao;objeto;comprimento;barras;pecas;itens;sobra;aproveitavel;perda\r\n"
              "1;2;5000;1;1200 1200 1200 1200;1 1 1 1;168;nao;200\r\n"
              "2;2;5000;1;1200 1200 850 850 850;1 1 2 2 2;15;nao;50\r\n"
              "3;2;5000;1;850 850 850;2 2 2;2421;sim;2450\r\n");

    // No plan: the method's message, and a CSV with its header only.
    const std::string pouco = Escreve("pouco.txt", "1\n\n1 100 1\n\n1\n\n1 50 4\n");
    // One bar of 100 holds two pieces of 50 and four are asked for. Having no plan is an answer,
    // not an error, so the status stays 0.
    const Execucao sem = Executa({"resolver", "ffd", pouco, "--lista", "--csv", Caminho("vazia.csv")});
    EXPECT_EQ(sem.status, 0);
    EXPECT_NE(sem.saida.find("solução"), std::string::npos) << sem.saida;
    EXPECT_EQ(Le(Caminho("vazia.csv")), "padrao;objeto;comprimento;barras;pecas;itens;sobra;aproveitavel;perda\r\n");
}

TEST_F(CorteOficina, Pdf) {
    const std::string arquivo = Escreve("oficina.txt", kOficina + kBloco);
    const std::string pdf = Caminho("lista.pdf");
#if TIRVANO_COM_PDF
    // Twice in one process: the drawing application is made and dropped each time.
    for (const char* metodo : {"ffd", "relaxado"}) {
        const Execucao e = Executa({"resolver", metodo, arquivo, "--pdf", pdf});
        ASSERT_EQ(e.status, 0) << e.erro;
        const std::string bytes = Le(pdf);
        EXPECT_GT(bytes.size(), 1000u);
        EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
        // Removed so that the next method can't pass on the file left by this one.
        std::filesystem::remove(pdf);
    }
    // A plan with hundreds of patterns runs over several pages.
    const Execucao muitos = Executa({"gerar", "3", "20", "200", Caminho("grande.txt"), "--semente", "3"});
    ASSERT_EQ(muitos.status, 0);
    const Execucao e = Executa({"resolver", "gulosa", Caminho("grande.txt"), "--pdf", pdf, "--kerf", "1"});
    ASSERT_EQ(e.status, 0) << e.erro;
    EXPECT_EQ(Le(pdf).substr(0, 5), "%PDF-");
    // The folder does not exist and is not created for the user; the error must name the path.
    const Execucao semPasta = Executa({"resolver", "ffd", arquivo, "--pdf", Caminho("nao/existe.pdf")});
    EXPECT_EQ(semPasta.status, 1);
    EXPECT_NE(semPasta.erro.find("existe.pdf"), std::string::npos);
#else
    // In a build without PDF support the option is refused outright, so not even the plan is
    // printed.
    const Execucao e = Executa({"resolver", "ffd", arquivo, "--pdf", pdf});
    EXPECT_EQ(e.status, 1);
    EXPECT_NE(e.erro.find("compilado sem o Qt: --pdf não está disponível"), std::string::npos) << e.erro;
    EXPECT_EQ(e.saida, "");
    EXPECT_FALSE(std::filesystem::exists(pdf));
#endif
}

// The two CSV files differ on purpose: semicolons, a heading row and a name column in one, commas
// and bare numbers in the other. Both must be understood.
TEST_F(CorteOficina, Importar) {
    const std::string itens = Escreve("itens.csv", "Peça;Comprimento;Quantidade\nTravessa;1200;6\nMontante;850;6\n");
    const std::string barras = Escreve("barras.csv", "6000,10\n5000,5\n");
    const std::string saida = Caminho("inst.txt");
    const Execucao e = Executa({"importar", itens, barras, saida});
    ASSERT_EQ(e.status, 0) << e.erro;
    // Compared through `ler`, which normalises both sides, because kOficina is written by hand
    // with other spacing and line ends than the imported file.
    EXPECT_EQ(Executa({"ler", saida}).saida, Executa({"ler", Escreve("o.txt", kOficina)}).saida);

    // Without BARRAS.csv the objects and the block of SAIDA stay, the items are replaced.
    const std::string comBloco = Escreve("com_bloco.txt", kOficina + kBloco);
    // With two arguments the second is both source and target: its objects and block are read,
    // then the file is written again with the single new item, now in the writer's layout.
    const Execucao troca = Executa({"importar", Escreve("novos.csv", "700;3\n"), comBloco});
    ASSERT_EQ(troca.status, 0) << troca.erro;
    EXPECT_EQ(Le(comBloco),
              "2\r\n\r\n1 6000  10\r\n2 5000  5\r\n\r\n1\r\n\r\n1 700 3\r\n\r\n"
              "kerf 3\r\nrefilo 10\r\nsobra-minima 300\r\nunidade mm\r\n");

    // Refusals write nothing.
    const std::string anterior = Le(comBloco);
    struct Caso {
        Argumentos argumentos;
        int status;
        std::string trecho;
    };
    // In "1200,5;1" the semicolon separates the columns, so the comma belongs to the length, which
    // is then not a whole number. The two cases without a bar file fail for different reasons:
    // falta.txt does not exist, and lixo.txt exists but holds no instance to take the objects
    // from.
    const Caso casos[] = {
        {{"importar", Escreve("ruim.csv", "1200;4\n1200,5;1\n"), comBloco}, 1, "na linha 2"},
        {{"importar", itens, Escreve("b.csv", "6000;-1\n"), comBloco}, 1, "quantidade negativa -1"},
        {{"importar", itens, Caminho("falta.txt")}, 1, "Falta o arquivo de barras"},
        {{"importar", itens, Escreve("lixo.txt", "oi\n")}, 1, "Sem BARRAS.csv"},
        {{"importar", itens}, 2, "Uso:"},
        {{"importar", itens, barras, comBloco, "x"}, 2, "Uso:"},
    };
    for (const Caso& c : casos) {
        const Execucao r = Executa(c.argumentos);
        EXPECT_EQ(r.status, c.status) << r.erro;
        EXPECT_NE(r.erro.find(c.trecho), std::string::npos) << r.erro;
    }
    // Checked once after the loop, since a write by any of the refused calls on this file would
    // still show.
    EXPECT_EQ(Le(comBloco), anterior);
    EXPECT_FALSE(std::filesystem::exists(Caminho("falta.txt")));
    // A target that could not be read as an instance must keep its content too.
    EXPECT_EQ(Le(Caminho("lixo.txt")), "oi\n");
}

}  // namespace
}  // namespace tirvano::corte
