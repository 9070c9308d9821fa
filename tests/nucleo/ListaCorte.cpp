// The cutting list (structure, text, CSV) and the CSV import of demand and stock.

#include "io/ListaCorte.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "PlanoTeste.h"
#include "estudo/Gerador.h"
#include "io/ArquivoInstancia.h"
#include "io/ImportaCsv.h"
#include "metodos/Executor.h"
#include "modelo/Erros.h"

namespace tirvano {
namespace {

// Bar 6000 (3 in stock) and bar 5000; items 1200, 850 and 50.
Instancia Oficina() {
    Instancia inst = CriaInstancia({6000, 5000}, {3, 4}, {1200, 850, 50}, {6, 4, 20});
    inst.Kerf = 3;
    // The trim is taken from both ends, so the usable lengths are 6000 - 20 = 5980 and 5000 - 20 =
    // 4980, the figures used in the sums below.
    inst.Refilo = 10;
    inst.SobraMinima = 300;
    inst.Unidade = "mm";
    return inst;
}

// Fills pattern j with pieces per item: pecas[0] is item 1. It does not touch NumPadroes, so the
// caller must set that after the last column.
void Coluna(SolucaoCorte& sol, int j, int objeto, double quantidade, std::vector<int> pecas) {
    // Makes room for column j before anything is stored in it.
    sol.garanteColunas(j);
    sol.ObjetoPadrao[j] = objeto;
    sol.QuantPadrao[j] = quantidade;
    for (int i = 1; i <= static_cast<int>(pecas.size()); ++i)
        sol.MatrizPadroes(i, j) = pecas[static_cast<std::size_t>(i - 1)];
}

TEST(ListaCorte, LinhasETotaisDeUmPlano) {
    const Instancia inst = Oficina();
    SolucaoCorte sol(inst);
    Coluna(sol, 1, 1, 3, {2, 2, 0});   // 1200 1200 850 850: 5980 - 4109 - 3 = 1868 usable
    Coluna(sol, 2, 2, 0, {4, 0, 0});   // cut zero times: not a line
    Coluna(sol, 3, 2, 1, {0, 0, 20});  // 20 x 50 + 19 x 3 = 1057: 4980 - 1057 - 3 = 3920
    Coluna(sol, 4, 2, 1, {0, 5, 15});  // 4250 + 750 + 19 x 3 = 5057 > 4980: overfull, no offcut
    Coluna(sol, 5, 2, 2, {0, 0, 1});   // 50: 4980 - 50 - 3 = 4927
    sol.NumPadroes = 5;
    // Patterns 1 and 3 only, so that one test reads simply.
    SolucaoCorte dois(inst);
    Coluna(dois, 1, 1, 3, {2, 2, 0});
    Coluna(dois, 2, 2, 1.5, {0, 1, 5});  // 850 + 250 + 5 x 3 = 1115: 4980 - 1115 - 3 = 3862
    dois.NumPadroes = 2;
    const ListaCorte lista = MontaListaCorte(inst, dois);
    ASSERT_EQ(lista.linhas.size(), 2u);
    // A few equal pieces are written out one by one, while the five pieces of 50 in the next line
    // are grouped as "5 × 50".
    EXPECT_EQ(TextoLinhaLista(lista.linhas[0]),
              "3 × barra 6000 (objeto 1): 1200, 1200, 850, 850 | sobra 1868 (aproveitável)");
    EXPECT_EQ(TextoLinhaLista(lista.linhas[1], ','),
              "1,5 × barra 5000 (objeto 2): 850, 5 × 50 | sobra 3862 (aproveitável)");
    std::ostringstream texto;
    EscreveListaTexto(texto, lista);
    // The totals weigh each pattern by its quantity. Item 2 gets 2 x 3 + 1 x 1.5 = 7.5 pieces.
    // Loss is the full bar less its pieces, so kerf and trims count as loss: 1900 x 3 + 3900 x 1.5
    // = 11550. Usable offcuts are 1868 x 3 + 3862 x 1.5 = 11397.
    EXPECT_EQ(texto.str(),
              "Lista de corte (comprimentos em mm)\n"
              "Serra (kerf): 3   Refilo: 10 em cada ponta   Sobra mínima: 300\n"
              "\n"
              "3 × barra 6000 (objeto 1): 1200, 1200, 850, 850 | sobra 1868 (aproveitável)\n"
              "1.5 × barra 5000 (objeto 2): 850, 5 × 50 | sobra 3862 (aproveitável)\n"
              "\n"
              "Barras: 4.5 (3 × barra 6000 (objeto 1); 1.5 × barra 5000 (objeto 2))\n"
              "Peças: item 1 (1200): 6; item 2 (850): 7.5; item 3 (50): 7.5\n"
              "Perda total: 11550\n"
              "Sobras aproveitáveis (a partir de 300): 11397\n");
    // Here sobra and perda are per bar, not multiplied by the quantity, and each piece is listed
    // without grouping, with its item number at the same position in the next field.
    EXPECT_EQ(CsvListaCorte(lista),
              "padrao;objeto;comprimento;barras;pecas;itens;sobra;aproveitavel;perda\r\n"
              "1;1;6000;3;1200 1200 850 850;1 1 2 2;1868;sim;1900\r\n"
              "2;2;5000;1.5;850 50 50 50 50 50;2 3 3 3 3 3;3862;sim;3900\r\n");

    // The full plan: zero-quantity patterns are left out, and the totals are the plan's.
    const ListaCorte toda = MontaListaCorte(inst, sol);
    ASSERT_EQ(toda.linhas.size(), 4u);
    // Index 2 is pattern 4, since pattern 2 has quantity zero and gets no line. Its pieces exceed
    // the usable length by 77, and the offcut is reported as 0 instead of a negative number.
    EXPECT_EQ(toda.linhas[2].corte.sobra, 0);
    EXPECT_EQ(TextoLinhaLista(toda.linhas[2]), "1 × barra 5000 (objeto 2): 5 × 850, 15 × 50 | sem sobra");
    EXPECT_EQ(toda.perda, PerdaTotal(inst, sol));
    EXPECT_EQ(toda.barras, SomaQuantidades(sol));
    EXPECT_EQ(toda.sobrasAproveitaveis, SobrasAproveitaveis(inst, sol));
    EXPECT_EQ(toda.sobrasAproveitaveis, 3 * 1868.0 + 3920 + 2 * 4927);
}

// For every method on a generated instance with kerf and trims: bars per type add up to the
// objects, pieces per item to what the plan cuts, loss and offcuts to the plan's figures.
TEST(ListaCorte, TotaisIguaisAosDoPlanoEmTodosOsMetodos) {
    Instancia inst;
    // The counts must be set before the call, as GerarExemplo receives the size of the instance
    // only through inst.
    inst.Nb = 3;
    inst.m = 10;
    GerarExemplo(inst, ClassesGerador()[2].a, ClassesGerador()[2].f1, ClassesGerador()[2].f2, 77);
    inst.Kerf = 5;
    inst.Refilo = 3;
    inst.SobraMinima = 20;
    for (const DescricaoMetodo& metodo : Metodos()) {
        SCOPED_TRACE(std::string(metodo.identificador));
        const ResultadoMetodo r = ExecutaMetodo(metodo, inst);
        // A method may end without a plan for this instance; there is then nothing to list.
        if (!r.temPlano) continue;
        const ListaCorte lista = MontaListaCorte(inst, r.plano);
        EXPECT_EQ(lista.perda, r.perda);
        EXPECT_EQ(lista.barras, r.objetos);
        double barras = 0;
        for (const TotalObjetoLista& t : lista.barrasPorTipo) barras += t.barras;
        // The bars are added up here in another grouping than in the result, so fractional
        // quantities may differ in the last bits; the comparison allows for that.
        EXPECT_DOUBLE_EQ(barras, r.objetos);
        for (const TotalItemLista& t : lista.pecasPorItem) {
            double cortadas = 0;
            for (int j = 1; j <= r.plano.NumPadroes; ++j)
                cortadas += r.plano.MatrizPadroes(t.item, j) * r.plano.QuantPadrao[j];
            EXPECT_DOUBLE_EQ(t.pecas, cortadas) << "item " << t.item;
            // Only plans from methods that are not relaxations are required to cover the demand in
            // full.
            if (!EhRelaxacao(metodo)) {
                EXPECT_GE(t.pecas, t.demanda) << "item " << t.item;
            }
        }
    }
}

TEST(ListaCorte, QuantidadeComNoMaximoQuatroDecimais) {
    EXPECT_EQ(QuantidadeLista(3), "3");
    EXPECT_EQ(QuantidadeLista(2.5, ','), "2,5");
    EXPECT_EQ(QuantidadeLista(1.0 / 3), "0.3333");
    // Rounded to four decimals this is 2.0000, and trailing zeros are dropped together with the
    // decimal sign.
    EXPECT_EQ(QuantidadeLista(2.00004), "2");
    EXPECT_EQ(QuantidadeLista(123456789), "123456789");
}

TEST(ImportaCsv, FormasAceitas) {
    struct Caso {
        std::string texto;
        std::vector<int> comprimentos, quantidades;
        std::vector<std::string> rotulos;
    };
    // The separator may be a semicolon or a comma, and the header, a leading byte order mark,
    // blank lines and a final line end are optional. With three fields the first is a label, and
    // quotes let it contain the separator. A quantity of 0 is accepted.
    const Caso casos[] = {
        {"1200;4\n850;6\n", {1200, 850}, {4, 6}, {"", ""}},
        {"comprimento,quantidade\r\n1200,4\r\n\r\n850,6\r\n", {1200, 850}, {4, 6}, {"", ""}},
        {"\xEF\xBB\xBFItem;Comprimento (mm);Qtd\nPerfil A; 1200 ;4\n\"Perfil; B\";850;0\n",
         {1200, 850}, {4, 0}, {"Perfil A", "Perfil; B"}},
        {"\"1200\",\"4\"", {1200}, {4}, {""}},
    };
    for (const Caso& c : casos) {
        const std::vector<LinhaCsv> linhas = LeCsvComprimentos(c.texto, "x.csv");
        // Must stop the test on a mismatch, because the loop below indexes the expected vectors by
        // the number of rows read.
        ASSERT_EQ(linhas.size(), c.comprimentos.size()) << c.texto;
        for (std::size_t n = 0; n < linhas.size(); ++n) {
            EXPECT_EQ(linhas[n].comprimento, c.comprimentos[n]) << c.texto;
            EXPECT_EQ(linhas[n].quantidade, c.quantidades[n]) << c.texto;
            EXPECT_EQ(linhas[n].rotulo, c.rotulos[n]) << c.texto;
        }
    }
}

TEST(ImportaCsv, LinhasRecusadas) {
    struct Caso {
        std::string texto, trecho;
    };
    // Decimals are refused whichever way they split. In a semicolon file "1200,5" stays one field
    // and is named whole; in "1200,5,3" it becomes two, and the change from 2 to 3 fields is the
    // error, otherwise 1200 would pass as a label and 5 as the length. Line numbers include the
    // header.
    const Caso casos[] = {
        {"1200;4\n850\n", "tem 1 campos na linha 2"},
        {"a;1200;4;9\n", "tem 4 campos na linha 1"},
        {"1200;4\n1200,5;3\n", "o comprimento \"1200,5\" na linha 2: os comprimentos são números inteiros"},
        {"1200.5,3\n", "o comprimento \"1200.5\" na linha 1"},
        {"800,2\n1200,5,3\n", "tem 3 campos na linha 2, mas a primeira linha de dados tem 2"},
        {"comprimento;quantidade\nmil;4\n", "tem \"mil\" na linha 2, onde se espera um comprimento"},
        {"0;4\n", "o comprimento 0 na linha 1"},
        {"-20;4\n", "o comprimento -20 na linha 1"},
        {"20;-4\n", "a quantidade negativa -4 na linha 1"},
        {"20;x\n", "tem \"x\" na linha 1, onde se espera uma quantidade"},
        {"99999999999;1\n", "\"99999999999\" na linha 1"},
        {"comprimento;quantidade\n\n", "não tem nenhuma linha de dados"},
    };
    for (const Caso& c : casos) {
        try {
            LeCsvComprimentos(c.texto, "itens.csv");
            ADD_FAILURE() << c.texto;
        } catch (const ErroEntrada& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("O arquivo \"itens.csv\""), std::string::npos) << m;
            EXPECT_NE(m.find(c.trecho), std::string::npos) << m;
        }
    }
}

// An instance exported as two CSV files and imported back is the same instance; without the
// object rows the objects (and shop-floor values) of the base are kept.
TEST(ImportaCsv, IdaEVolta) {
    Instancia inst;
    inst.Nb = 4;
    inst.m = 30;
    GerarExemplo(inst, ClassesGerador()[5].a, ClassesGerador()[5].f1, ClassesGerador()[5].f2, 9);
    // Both tables are given, so no base instance is needed: objects and items come from the CSV
    // text alone.
    const Instancia lida = ImportaCsv(LeCsvComprimentos(CsvItens(inst), "itens.csv"),
                                      LeCsvComprimentos(CsvObjetos(inst), "barras.csv"));
    EXPECT_EQ(TextoArquivo(lida), TextoArquivo(inst));

    Instancia base = Oficina();
    const Instancia trocada = ImportaCsv(LeCsvComprimentos(CsvItens(inst), "itens.csv"), std::nullopt, base);
    // From here on base is turned into the expected result: only the items are replaced.
    // TextoArquivo also writes the kerf block, so the comparison covers the shop-floor values too.
    base.m = inst.m;
    base.TamanhoItem = inst.TamanhoItem;
    base.DemandaItem = inst.DemandaItem;
    EXPECT_EQ(TextoArquivo(trocada), TextoArquivo(base));

    // Counts go through the count check.
    std::string muitos;
    // Each row is valid by itself, with length i and quantity 1; only their number is one too
    // many. ImportaCsv reports this by throwing, whereas CarregaArquivo returns a message.
    for (int i = 1; i <= MaxItens + 1; ++i) muitos += std::to_string(i) + ";1\n";
    EXPECT_THROW(ImportaCsv(LeCsvComprimentos(muitos, "itens.csv"), std::nullopt, Oficina()), ErroEntrada);
}

}  // namespace
}  // namespace tirvano
