/*
 * Tests the two input checks, one on the numbers of object and item types and one on the values of
 * an instance. Both return an optional message, empty when the input is accepted.
 */
#include "modelo/Instancia.h"

#include <gtest/gtest.h>

namespace tirvano {
namespace {

struct CasoDimensoes {
    int Nb, m;
    const char* mensagem;  // nullptr: accepted
};

// Both counts may run from 1 to 300. The pairs 301, 0 and 0, 0 break both limits and must give the
// object message, so Nb is tested before m.
TEST(VerificaDimensoes, PrimeiroTesteQueFalhaDaAMensagem) {
    const std::string objetos = "Número de tipos de objetos inválido! (Deve ser menor que 300)";
    const std::string itens = "Número de tipos de itens! (Deve ser menor que 300)";
    const CasoDimensoes casos[] = {
        {300, 300, nullptr}, {1, 1, nullptr},       {301, 0, objetos.c_str()},
        {0, 0, objetos.c_str()}, {-5, 3, objetos.c_str()}, {1, 0, itens.c_str()},
        {1, 301, itens.c_str()}, {300, -1, itens.c_str()},
    };
    for (const CasoDimensoes& c : casos) {
        const auto resultado = VerificaDimensoes(c.Nb, c.m);
        if (c.mensagem == nullptr)
            EXPECT_FALSE(resultado.has_value()) << c.Nb << " " << c.m;
        else
            EXPECT_EQ(resultado.value_or(""), c.mensagem) << c.Nb << " " << c.m;
    }
}

TEST(VerificaValores, NomeiaOPrimeiroValorInvalido) {
    // Zero is valid for an object's length, its stock and an item's demand; only an item's length
    // must be at least 1.
    EXPECT_FALSE(VerificaValores(CriaInstancia({0, 500}, {3, 0}, {1, 80}, {0, 10})));
    EXPECT_EQ(*VerificaValores(CriaInstancia({500}, {3}, {120, 0}, {5, 10})),
              "O item 2 tem tamanho 0; o tamanho de um item deve ser pelo menos 1. Corrija os dados.");
    EXPECT_EQ(*VerificaValores(CriaInstancia({500}, {-1}, {120}, {5})),
              "O objeto 1 tem estoque negativo (-1). Corrija os dados.");
    EXPECT_EQ(*VerificaValores(CriaInstancia({-500}, {1}, {120}, {5})),
              "O objeto 1 tem comprimento negativo (-500). Corrija os dados.");
    EXPECT_EQ(*VerificaValores(CriaInstancia({500}, {1}, {120}, {-5})),
              "O item 1 tem demanda negativa (-5). Corrija os dados.");
    // A default-constructed instance must be rejected, whatever the message.
    EXPECT_TRUE(VerificaValores(Instancia{}).has_value());
}

}  // namespace
}  // namespace tirvano
