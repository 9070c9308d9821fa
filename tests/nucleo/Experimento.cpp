/*
 * Checks the experiment from its parts up to the command line. A plan of classes, sizes and
 * methods expands into cases with derived seeds; the cases are run, possibly on several threads,
 * and their results are summarised per group and written as a table or CSV. Hand-made results test
 * the summary and the writers without solving anything, while later tests use real methods and
 * finally the command itself. Two orders matter throughout: results follow the order of the cases,
 * and the runs within a result follow the order of the plan's methods.
 */
#include "estudo/Experimento.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "corte/Corte.h"

namespace tirvano {
namespace {

// Returns null for an unknown identifier, so a misspelt one puts a null pointer into the method
// list.
const DescricaoMetodo* M(std::string_view id) { return MetodoPorIdentificador(id); }

ExecucaoExperimento Factivel(double objetos, double perda, double tempo, int padroes = 3) {
    ExecucaoExperimento e;
    e.factivel = true;
    e.objetos = objetos;
    e.padroes = padroes;
    e.perda = perda;
    e.tempo = tempo;
    return e;
}
// A run without a plan keeps the default fields; the CSV test below shows them as -1 objects, 0
// patterns and 0 loss. Its time is still a real measurement.
ExecucaoExperimento Infactivel(double tempo) {
    ExecucaoExperimento e;
    e.tempo = tempo;
    return e;
}
// A non-empty error text is what separates a failed run from an infeasible one.
ExecucaoExperimento Falha() {
    ExecucaoExperimento e;
    e.erro = "falhou";
    return e;
}

// Class 2, NB 5, M 20, four instances, methods relaxado, ffd, gulosa:
//   1: all three feasible;
//   2: relaxation and greedy infeasible, FFD feasible;
//   3: not generated;
//   4: relaxation and FFD feasible, greedy failed.
// Class 4 has no generated instance.
struct Fixture {
    PlanoExperimento plano;
    std::vector<ResultadoCaso> resultados;

    Fixture() {
        plano.classes = {2, 4};
        plano.nbs = {5};
        plano.ms = {20};
        plano.instancias = 4;
        plano.metodos = {M("relaxado"), M("ffd"), M("gulosa")};
        // Two classes, one NB, one M and four instances give eight cases. The first four belong to
        // class 2 and line up with the four lists below; the others belong to class 4.
        const std::vector<CasoExperimento> casos = CasosDoPlano(plano);
        const std::vector<std::vector<ExecucaoExperimento>> execucoes = {
            {Factivel(3.5, 10, 0.01), Factivel(4, 30, 0.002), Factivel(5, 50, 0.004)},
            {Infactivel(0.02), Factivel(6, 70, 0.001), Infactivel(0.003)},
            {},
            {Factivel(4.5, 20, 0.03), Factivel(5, 25, 0.009), Falha()},
        };
        for (std::size_t k = 0; k < casos.size(); ++k) {
            ResultadoCaso r;
            r.caso = casos[k];
            // An empty list and an index past the end both mean a case that was not generated.
            // This covers instance 3 of class 2 and the whole of class 4.
            if (k < execucoes.size() && !execucoes[k].empty()) {
                r.gerada = true;
                r.execucoes = execucoes[k];
                // Index 3 is instance 4, the one whose greedy run failed.
                r.erroInterno = k == 3;
            } else {
                r.erroGeracao = "não dá";
            }
            resultados.push_back(r);
        }
    }
};

// Each expected figure can be worked out from the fixture's table. Means of objects and loss cover
// feasible runs, and means of time cover infeasible runs as well. The difference in loss uses only
// instances where both the method and the relaxation are feasible.
TEST(ResumeExperimento, MediasContagensEDiferencaSoNosPares) {
    const Fixture f;
    const std::vector<ResumoGrupo> grupos = ResumeExperimento(f.plano, f.resultados);
    ASSERT_EQ(grupos.size(), 2u);
    EXPECT_EQ(grupos[0].classe, 2);
    EXPECT_EQ(grupos[0].instancias, 4);
    EXPECT_EQ(grupos[0].geradas, 3);
    EXPECT_EQ(grupos[1].classe, 4);
    EXPECT_EQ(grupos[1].geradas, 0);

    const ResumoMetodo& rel = grupos[0].metodos[0];
    EXPECT_EQ(rel.metodo, M("relaxado"));
    EXPECT_EQ(rel.resolvidas, 2);
    EXPECT_EQ(rel.semSolucao, 1);
    EXPECT_EQ(rel.erros, 0);
    // (3.5 + 4.5) / 2 = 4 objects and (10 + 20) / 2 = 15 of loss; the infeasible instance 2 adds
    // nothing to either.
    EXPECT_DOUBLE_EQ(*rel.mediaObjetos, 4.0);
    EXPECT_DOUBLE_EQ(*rel.mediaPerda, 15.0);
    EXPECT_EQ(rel.pares, 0);
    EXPECT_FALSE(rel.mediaDiferenca.has_value());  // no difference with itself
    EXPECT_DOUBLE_EQ(*rel.mediaTempo, (0.01 + 0.02 + 0.03) / 3);
    EXPECT_DOUBLE_EQ(*rel.maiorTempo, 0.03);

    const ResumoMetodo& ffd = grupos[0].metodos[1];
    EXPECT_EQ(ffd.resolvidas, 3);
    EXPECT_EQ(ffd.semSolucao, 0);
    EXPECT_DOUBLE_EQ(*ffd.mediaObjetos, 5.0);
    EXPECT_DOUBLE_EQ(*ffd.mediaPerda, 125.0 / 3);
    EXPECT_EQ(ffd.pares, 2);  // instance 2 has no feasible relaxation
    // Instance 1 gives 30 - 10 = 20 and instance 4 gives 25 - 20 = 5, so the mean is 12.5.
    // Subtracting the two overall means would give 41.67 - 15 instead, which mixes different
    // instances.
    EXPECT_DOUBLE_EQ(*ffd.mediaDiferenca, ((30.0 - 10) + (25.0 - 20)) / 2);
    EXPECT_DOUBLE_EQ(*ffd.maiorTempo, 0.009);

    // Failed runs count apart and stay out of every mean, times included.
    const ResumoMetodo& gul = grupos[0].metodos[2];
    EXPECT_EQ(gul.resolvidas, 1);
    EXPECT_EQ(gul.semSolucao, 1);
    EXPECT_EQ(gul.erros, 1);
    EXPECT_EQ(gul.pares, 1);
    // Instance 1 is the single pair: 50 - 10 = 40.
    EXPECT_DOUBLE_EQ(*gul.mediaDiferenca, 40.0);
    EXPECT_DOUBLE_EQ(*gul.mediaTempo, (0.004 + 0.003) / 2);
    EXPECT_DOUBLE_EQ(*gul.maiorTempo, 0.004);

    for (const ResumoMetodo& s : grupos[1].metodos) {
        EXPECT_EQ(s.resolvidas + s.semSolucao + s.erros, 0);
        // With nothing to average, the means are absent and not zero, so a reader can tell no data
        // from a true 0.
        EXPECT_FALSE(s.mediaObjetos || s.mediaPerda || s.mediaTempo || s.maiorTempo);
    }
}

TEST(ResumeExperimento, SemRelaxadoNaoHaDiferenca) {
    Fixture f;
    // Runs are matched to methods by position, so dropping the relaxation from the plan also means
    // erasing the first run of each generated case. Doing only one of the two would credit the
    // relaxation's figures to FFD.
    f.plano.metodos = {M("ffd"), M("gulosa")};
    for (ResultadoCaso& r : f.resultados)
        if (r.gerada) r.execucoes.erase(r.execucoes.begin());
    const std::vector<ResumoGrupo> grupos = ResumeExperimento(f.plano, f.resultados);
    const ResumoMetodo& ffd = grupos[0].metodos[0];
    EXPECT_EQ(ffd.resolvidas, 3);
    EXPECT_EQ(ffd.pares, 0);
    EXPECT_FALSE(ffd.mediaDiferenca.has_value());
}

// Accented letters take two bytes in UTF-8, so padding must count characters. Counting bytes would
// shift the header, which starts with an accented word, against the rows below it.
TEST(EscreveTabelaExperimento, ColunasAlinhadasComAcentos) {
    const Fixture f;
    std::ostringstream s;
    EscreveTabelaExperimento(s, ResumeExperimento(f.plano, f.resultados));
    // Values are rounded for display: 125 / 3 becomes 41.67, and the greedy mean time of 0.0035
    // shows as 0.004. A missing difference prints as a dash. The empty group ends after its title,
    // without a method table.
    const std::string esperado =
        "Classe 2 (Itens M - Demandas P), NB = 5, M = 20: 3 de 4 instâncias geradas\n"
        "Método            Resolvidas  Sem solução     Objetos       Perda  Dif. perda  Tempo médio  Tempo máx.       Erros\n"
        "relaxado                   2            1        4.00       15.00           -        0.020       0.030           0\n"
        "ffd                        3            0        5.00       41.67       12.50        0.004       0.009           0\n"
        "gulosa                     1            1        5.00       50.00       40.00        0.004       0.004           1\n"
        "\n"
        "Classe 4 (Itens G - Demandas P), NB = 5, M = 20: 0 de 4 instâncias geradas\n";
    // Only the start is compared exactly, because explanatory notes follow the tables.
    EXPECT_EQ(s.str().substr(0, esperado.size()), esperado);
    EXPECT_NE(s.str().find("o número de objetos do relaxado não é limitante"), std::string::npos);
}

TEST(EscreveCsvExperimento, UmaLinhaPorInstanciaGeradaEMetodo) {
    const Fixture f;
    std::ostringstream s;
    EscreveCsvExperimento(s, f.plano, f.resultados);
    std::vector<std::string> linhas;
    std::istringstream entrada(s.str());
    for (std::string l; std::getline(entrada, l);) linhas.push_back(l);
    // One header plus three generated instances times three methods; the instance that was not
    // generated leaves no row.
    ASSERT_EQ(linhas.size(), 1u + 3 * 3);
    EXPECT_EQ(linhas[0], "classe,nb,m,instancia,semente,metodo,factivel,objetos,padroes,perda,tempo");
    const std::string semente1 = std::to_string(f.resultados[0].caso.semente);
    EXPECT_EQ(linhas[1], "2,5,20,1," + semente1 + ",relaxado,true,3.5,3,10,0.01");
    const std::string semente2 = std::to_string(f.resultados[1].caso.semente);
    // Rows go by instance and then by method, so index 4 is the first method of instance 2.
    EXPECT_EQ(linhas[4], "2,5,20,2," + semente2 + ",relaxado,false,-1,0,0,0.02");
    const std::string semente4 = std::to_string(f.resultados[3].caso.semente);
    // Index 9 is 1 + 2 x 3 + 2, the third method of instance 4, as instance 3 was skipped. A
    // failed run writes erro in the feasibility column and leaves the last four columns empty.
    EXPECT_EQ(linhas[9], "2,5,20,4," + semente4 + ",gulosa,erro,,,,");
}

// Derived seeds must stay below 2^31 to fit a signed 32-bit integer, and the 720 combinations
// tried here must all differ. The bases include 0 and 2^64 - 1, so the mixing has to cope with
// wraparound.
TEST(SementeDaInstancia, FixaDistintaECabeEmInteiro) {
    // Pinned: a CSV written today must still reproduce its instances later.
    EXPECT_EQ(SementeDaInstancia(1, 0, 5, 20, 1), 678512973u);
    std::set<std::uint64_t> vistas;
    for (std::uint64_t base : {0ull, 1ull, 18446744073709551615ull})
        for (int classe = 0; classe <= 5; ++classe)
            for (int Nb : {5, 6})
                for (int m : {20, 21})
                    for (int indice = 1; indice <= 10; ++indice) {
                        const std::uint64_t s = SementeDaInstancia(base, classe, Nb, m, indice);
                        EXPECT_LT(s, 1ull << 31);
                        vistas.insert(s);
                    }
    EXPECT_EQ(vistas.size(), 3u * 6 * 2 * 2 * 10);
}

// Classes keep the order given, 3 before 1, and are not sorted. The instance index varies fastest
// and starts at 1. Leaving the plan's seed unset must give the same seeds as base 1.
TEST(CasosDoPlano, OrdemClasseNbMIndiceEmProdutoCartesiano) {
    PlanoExperimento p;
    p.classes = {3, 1};
    p.nbs = {5, 7};
    p.ms = {20};
    p.instancias = 2;
    const std::vector<CasoExperimento> casos = CasosDoPlano(p);
    ASSERT_EQ(casos.size(), 8u);
    const int esperado[8][3] = {{3, 5, 1}, {3, 5, 2}, {3, 7, 1}, {3, 7, 2},
                                {1, 5, 1}, {1, 5, 2}, {1, 7, 1}, {1, 7, 2}};
    for (std::size_t k = 0; k < casos.size(); ++k) {
        EXPECT_EQ(casos[k].classe, esperado[k][0]);
        EXPECT_EQ(casos[k].Nb, esperado[k][1]);
        EXPECT_EQ(casos[k].indice, esperado[k][2]);
        EXPECT_EQ(casos[k].semente, SementeDaInstancia(1, casos[k].classe, casos[k].Nb, 20,
                                                       casos[k].indice));
    }
}

// Everything but the times.
void ComparaSemTempos(const std::vector<ResultadoCaso>& a, const std::vector<ResultadoCaso>& b) {
    // The assertion on the sizes leaves this helper at once, so the loop cannot index past the
    // shorter vector. The test that called it carries on, already marked as failed.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(a[k].caso.semente, b[k].caso.semente);
        EXPECT_EQ(a[k].caso.indice, b[k].caso.indice);
        EXPECT_EQ(a[k].gerada, b[k].gerada);
        EXPECT_EQ(a[k].erroGeracao, b[k].erroGeracao);
        ASSERT_EQ(a[k].execucoes.size(), b[k].execucoes.size());
        for (std::size_t j = 0; j < a[k].execucoes.size(); ++j) {
            const ExecucaoExperimento& x = a[k].execucoes[j];
            const ExecucaoExperimento& y = b[k].execucoes[j];
            EXPECT_EQ(x.factivel, y.factivel) << k << " " << j;
            EXPECT_EQ(x.objetos, y.objetos) << k << " " << j;
            EXPECT_EQ(x.padroes, y.padroes) << k << " " << j;
            EXPECT_EQ(x.perda, y.perda) << k << " " << j;
            EXPECT_EQ(x.erro, y.erro) << k << " " << j;
        }
    }
}

// Three classes, two values of M and seven instances make 42 cases. Threads may finish them in any
// order, but each result must land in the slot of its case. The run with 50 threads covers more
// workers than cases.
TEST(RodaExperimento, ResultadoNaPosicaoDoCasoQualquerQueSejaONumeroDeThreads) {
    PlanoExperimento p;
    p.classes = {0, 1, 2};
    p.nbs = {5};
    p.ms = {20, 30};
    p.instancias = 7;
    p.metodos = {M("ffd")};
    // A stand-in whose result is a function of the case alone.
    const ResolveCaso falso = [](const CasoExperimento& c,
                                 const std::vector<const DescricaoMetodo*>&) {
        ResultadoCaso r;
        r.caso = c;
        // Instance 3 of each group counts as not generated, which checks that such cases keep
        // their slot too.
        r.gerada = c.indice != 3;
        if (r.gerada) r.execucoes.push_back(Factivel(c.semente % 97, c.m * 10.0 + c.indice, 0));
        return r;
    };
    std::vector<ResultadoCaso> referencia;
    for (int threads : {1, 2, 3, 50}) {
        std::vector<int> feitos;
        const auto progresso = [&](const ResultadoCaso&, int f, int total) {
            EXPECT_EQ(total, 42);
            // The vector has no lock, so this callback relies on progress calls being made one at
            // a time. The loop below then requires the counter to go from 1 to 42 without a gap or
            // a repeat.
            feitos.push_back(f);
        };
        const std::vector<ResultadoCaso> r = RodaExperimento(p, threads, progresso, falso);
        ASSERT_EQ(feitos.size(), 42u);
        for (std::size_t k = 0; k < feitos.size(); ++k) EXPECT_EQ(feitos[k], int(k) + 1);
        const std::vector<CasoExperimento> casos = CasosDoPlano(p);
        for (std::size_t k = 0; k < r.size(); ++k) EXPECT_EQ(r[k].caso.semente, casos[k].semente);
        // The first pass, with a single thread, becomes the reference for the others.
        if (referencia.empty())
            referencia = r;
        else
            ComparaSemTempos(referencia, r);
    }
}

// Goes through the default resolver, so it also shows that real methods share no state that
// changes their results when two run at once. Nine cases are solved, each by the methods that have
// no time limit.
TEST(RodaExperimento, MetodosReaisIguaisComUmaEDuasThreads) {
    PlanoExperimento p;
    p.classes = {0, 3, 5};
    p.nbs = {4};
    p.ms = {12};
    p.instancias = 3;
    p.semente = 77;
    // A method under a time limit may stop at another point on a busier core.
    for (const DescricaoMetodo& d : Metodos())
        if (!d.usaLimiteDeTempo) p.metodos.push_back(&d);
    const std::vector<ResultadoCaso> um = RodaExperimento(p, 1);
    const std::vector<ResultadoCaso> dois = RodaExperimento(p, 2);
    ComparaSemTempos(um, dois);
    for (const ResultadoCaso& r : um) EXPECT_TRUE(r.gerada) << r.erroGeracao;
}

TEST(ResolveCasoGerado, InstanciaImpossivelEPuladaSemErroInterno) {
    // 300 distinct item lengths never fit under one object's average length in class 0.
    const ResultadoCaso r =
        ResolveCasoGerado({0, 1, 300, 1, SementeDaInstancia(1, 0, 1, 300, 1)}, {M("ffd")});
    // Failing to generate is an expected outcome: the case carries a message and no runs, and
    // erroInterno stays false so that the experiment can go on.
    EXPECT_FALSE(r.gerada);
    EXPECT_FALSE(r.erroInterno);
    EXPECT_FALSE(r.erroGeracao.empty());
    EXPECT_TRUE(r.execucoes.empty());
}

// ---- the command -------------------------------------------------------------------------

struct CasoOpcoes {
    // What follows the word experimento on the command line; the test puts that word in front.
    std::vector<std::string> argumentos;
    int status;
    const char* trecho;  // expected in standard error
};

// A malformed command line, such as an unknown, repeated or valueless option, prints the usage
// text. A well-formed option with a bad value gets its own message, with kEntradaInvalida except
// for --limite. An empty list element, as in 1,,2, is reported as the value "". Nothing may reach
// standard output, even when only the CSV file cannot be created.
TEST(ComandoExperimento, OpcoesErradas) {
    const CasoOpcoes casos[] = {
        {{"--bogus", "1"}, corte::kUsoIncorreto, "Uso:"},
        {{"--classes"}, corte::kUsoIncorreto, "Uso:"},
        {{"solto"}, corte::kUsoIncorreto, "Uso:"},
        {{"--classes", "1", "--classes", "2"}, corte::kUsoIncorreto, "Uso:"},
        {{"--classes", "6"}, corte::kEntradaInvalida, "Valor inválido em --classes: \"6\""},
        {{"--classes", "1,,2"}, corte::kEntradaInvalida, "Valor inválido em --classes: \"\""},
        {{"--classes", "1,1"}, corte::kEntradaInvalida, "Valor repetido em --classes: \"1\""},
        {{"--nb", "5,x"}, corte::kEntradaInvalida, "Valor inválido em --nb: \"x\""},
        {{"--nb", "0"}, corte::kEntradaInvalida, "Número de tipos de objetos inválido!"},
        {{"--m", "20,301"}, corte::kEntradaInvalida, "Número de tipos de itens!"},
        {{"--instancias", "0"}, corte::kEntradaInvalida, "Valor inválido em --instancias"},
        {{"--semente", "-1"}, corte::kEntradaInvalida, "Valor inválido em --semente"},
        {{"--metodos", "ffd,xyz"}, corte::kEntradaInvalida, "Método desconhecido em --metodos: \"xyz\""},
        {{"--metodos", "ffd,ffd"}, corte::kEntradaInvalida, "Método repetido"},
        {{"--threads", "0"}, corte::kEntradaInvalida, "Valor inválido em --threads"},
        {{"--csv", "/nao/existe/x.csv"}, corte::kEntradaInvalida, "Não foi possível criar"},
        {{"--limite", "0"}, corte::kUsoIncorreto, "Limite de tempo inválido em --limite"},
    };
    for (const CasoOpcoes& c : casos) {
        corte::Argumentos a = {"experimento"};
        a.insert(a.end(), c.argumentos.begin(), c.argumentos.end());
        std::ostringstream saida, erro;
        EXPECT_EQ(corte::ExecutaCorte(a, saida, erro), c.status) << a[1];
        EXPECT_NE(erro.str().find(c.trecho), std::string::npos) << a[1] << ": " << erro.str();
        EXPECT_EQ(saida.str(), "") << a[1];
    }
}

TEST(ResolveCasoGerado, LimiteDeTempoChegaAoMetodoExato) {
    // Class 2 at Nb 5, m 20: the exact method proves nothing for minutes.
    CasoExperimento caso{2, 5, 20, 1, 3};
    // The limit travels inside the case. The check on the time below allows far more than half a
    // second, so a slow machine does not fail it, yet a limit that never reached the method would.
    caso.limiteSegundos = 0.5;
    const ResultadoCaso r = ResolveCasoGerado(caso, {M("otimo")});
    ASSERT_EQ(r.execucoes.size(), 1u);
    EXPECT_TRUE(r.execucoes[0].factivel);
    EXPECT_LT(r.execucoes[0].tempo, 30);
}

// Two values of M and two instances make four cases, and the two with M = 300 cannot be generated.
// The command still succeeds, names the skipped instances with their seeds on the error stream,
// and counts them in the progress total.
TEST(ComandoExperimento, PulaInstanciasImpossiveisEResumeAsOutras) {
    std::ostringstream saida, erro;
    const int status = corte::ExecutaCorte(
        {"experimento", "--classes", "0", "--nb", "1", "--m", "5,300", "--instancias", "2",
         "--metodos", "relaxado,ffd", "--threads", "2"},
        saida, erro);
    EXPECT_EQ(status, corte::kSucesso) << erro.str();
    EXPECT_NE(saida.str().find("NB = 1, M = 5: 2 instâncias\n"), std::string::npos);
    EXPECT_NE(saida.str().find("NB = 1, M = 300: 0 de 2 instâncias geradas\n"), std::string::npos);
    EXPECT_NE(erro.str().find("classe 0, NB 1, M 300, instância 2 (semente "), std::string::npos);
    // Progress lines come in finishing order; only the count is fixed.
    EXPECT_NE(erro.str().find("/2 (4/4)"), std::string::npos);
}

// Runs a shell command and returns its standard output only. The exit status is dropped and a
// failed start gives an empty string, so callers must check the text they get back.
std::string Executa(const std::string& comando) {
    std::string texto;
    if (FILE* p = popen(comando.c_str(), "r")) {
        char bloco[4096];
        for (std::size_t n; (n = fread(bloco, 1, sizeof bloco, p)) > 0;) texto.append(bloco, n);
        pclose(p);
    }
    return texto;
}

// Any CSV row is reproduced by generating its instance from its seed and solving it alone.
TEST(ComandoExperimento, LinhaDoCsvReproduzidaPorGerarEResolver) {
    const std::string pasta = ::testing::TempDir();
    const std::string csv = pasta + "experimento.csv";
    const std::string corte = TIRVANO_CORTE;
    Executa(corte + " experimento --classes 3 --nb 4 --m 15 --instancias 2 --metodos "
                    "gulosa,relaxado --csv " + csv + " 2>/dev/null");
    std::ifstream arquivo(csv);
    std::string linha;
    // Reads past the header row.
    std::getline(arquivo, linha);
    int conferidas = 0;
    while (std::getline(arquivo, linha)) {
        std::vector<std::string> campo;
        std::istringstream s(linha);
        for (std::string c; std::getline(s, c, ',');) campo.push_back(c);
        // Splitting with getline drops an empty last field, so the row of a failed run, which ends
        // in four empty columns, yields 10 fields and stops the test here.
        ASSERT_GE(campo.size(), 11u) << linha;
        // Both methods of an instance write the same file name, and the same seed gives the same
        // content, so overwriting is harmless.
        const std::string instancia = pasta + "experimento_" + campo[3] + ".txt";
        Executa(corte + " gerar " + campo[0] + " " + campo[1] + " " + campo[2] + " " +
                instancia + " --semente " + campo[4]);
        const std::string json = Executa(corte + " resolver " + campo[5] + " " + instancia +
                                         " --json");
        // The figures are compared as text, so the CSV and JSON writers must print a number with
        // the same digits. The comma after the value prevents a match on a mere prefix, such as 4
        // against 4.8.
        EXPECT_NE(json.find("\"factivel\": " + campo[6]), std::string::npos) << linha << json;
        EXPECT_NE(json.find("\"objetos\": " + campo[7] + ","), std::string::npos) << linha << json;
        EXPECT_NE(json.find("\"perda\": " + campo[9] + ","), std::string::npos) << linha << json;
        ++conferidas;
    }
    // Two instances times two methods. Without this count, a CSV that was missing or empty would
    // pass unnoticed.
    EXPECT_EQ(conferidas, 4);
}

}  // namespace
}  // namespace tirvano
