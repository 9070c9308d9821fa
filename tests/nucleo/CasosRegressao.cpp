// Inputs that once ended the process or gave a wrong plan, and the edges around them: each
// must now give every method a valid plan or a clear status. A run that does not end fails
// by the test runner's time limit.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Exercicio.h"
#include "PlanoTeste.h"
#include "io/ArquivoInstancia.h"
#include "metodos/Executor.h"

namespace tirvano {
namespace {

struct Caso {
    const char* nome;
    Instancia inst;
    bool temPlano;  // for every method
};

TEST(CasosRegressao, PlanoValidoOuStatusClaro) {
    const Caso casos[] = {
        {"19.99999 arredondado a 20 cortava 2000000 de uma demanda de 1999999",
         CriaInstancia({100000}, {100}, {1}, {1999999}), true},
        {"item de demanda 0 que não cabe em barra nenhuma (Stadtler o listava)",
         CriaInstancia({10}, {6}, {2, 17, 1}, {4, 0, 4}), true},
        {"quantidade 2.0000004 de um padrão com 715827882 peças (Stadtler)",
         CriaInstancia({2147483647, 1000}, {2147483647, 5}, {3, 999}, {2147483647, 1}), true},
        {"demanda toda zero", CriaInstancia({10}, {5}, {3, 4}, {0, 0}), true},
        {"estoque zero", CriaInstancia({10, 8}, {0, 0}, {3}, {2}), false},
        {"item maior que toda barra", CriaInstancia({10, 12}, {5, 5}, {13, 2}, {1, 3}), false},
        {"barra de comprimento 0 em estoque", CriaInstancia({0, 10}, {5, 3}, {5}, {4}), true},
        {"estoque justo", CriaInstancia({10, 7}, {2, 1}, {5, 7}, {4, 1}), true},
        {"uma barra a menos que o necessário", CriaInstancia({10}, {1}, {5}, {3}), false},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(fuzz::VerificaMetodos(c.inst), std::nullopt) << c.nome;
        for (const DescricaoMetodo& d : Metodos())
            EXPECT_EQ(ExecutaMetodo(d, c.inst).temPlano, c.temPlano) << c.nome << " " << d.identificador;
    }
}

TEST(CasosRegressao, ArredondamentoResidualNaoPassaDaDemanda) {
    // The lowered rounding cuts 19 objects of 100000 pieces, and the completion one of 99999.
    const Instancia inst = CriaInstancia({100000}, {100}, {1}, {1999999});
    for (const char* metodo : {"ffd-residual", "gulosa-residual"}) {
        const ResultadoMetodo r = ExecutaMetodo(MetodoDe(metodo), inst);
        ASSERT_TRUE(r.temPlano) << metodo;
        EXPECT_EQ(Plano(inst, r.plano),
                  (std::vector<PadraoPlano>{{1, 19, {100000}}, {1, 1, {99999}}}))
            << metodo;
        EXPECT_EQ(r.perda, 1) << metodo;
    }
}

// Every input the fuzz targets found (tests/fuzz/regressao), through both targets' checks,
// with every method run whatever the fuzzer's size caps.
TEST(CasosRegressao, EntradasAchadasPeloFuzzer) {
    int arquivos = 0;
    for (const auto& entrada : std::filesystem::directory_iterator(TIRVANO_REGRESSAO)) {
        const std::string caminho = entrada.path().string();
        std::ifstream f(caminho, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        const auto* dados = reinterpret_cast<const std::uint8_t*>(bytes.data());
        EXPECT_EQ(fuzz::ExercitaLeitura(dados, bytes.size()), std::nullopt) << caminho;
        EXPECT_EQ(fuzz::ExercitaMetodos(dados, bytes.size()), std::nullopt) << caminho;
        Instancia inst;
        if (!CarregaArquivo(caminho, inst) && !VerificaValores(inst)) {
            EXPECT_EQ(fuzz::VerificaMetodos(inst), std::nullopt) << caminho;
        }
        ++arquivos;
    }
    EXPECT_GT(arquivos, 0);
}

}  // namespace
}  // namespace tirvano
