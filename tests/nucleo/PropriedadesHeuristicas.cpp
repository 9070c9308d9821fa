// Properties every integer plan must have, checked over many generated instances of the six
// classes and over small random ones with zero demands, zero stocks, items longer than some
// bars and tight stock: each item cut exactly its demand (never beyond it, even when no
// feasible plan is found), no object type taken beyond its stock, patterns that fit their
// object, whole quantities, and demand and stock copies that never go negative.

#include <gtest/gtest.h>

#include <functional>

#include <cmath>
#include <optional>
#include <random>
#include <sstream>

#include "metodos/ArredondamentoResidual.h"
#include "metodos/Construtivas.h"
#include "metodos/Executor.h"
#include "metodos/Stadtler.h"
#include "estudo/Gerador.h"
#include "PlanoTeste.h"

namespace tirvano {
namespace {

// Every integer method of the table: all but the relaxation.
std::vector<const DescricaoMetodo*> MetodosInteiros() {
    std::vector<const DescricaoMetodo*> lista;
    for (const DescricaoMetodo& d : Metodos())
        if (!EhRelaxacao(d)) lista.push_back(&d);
    return lista;
}

// The exact method proves most small instances in milliseconds; a short limit keeps the
// others from holding the test up (its plan is checked all the same).
ResultadoMetodo Executa(const DescricaoMetodo& d, const Instancia& inst) {
    ParametrosExecucao parametros;
    parametros.limiteSegundos = 1;
    return ExecutaMetodo(d, inst, parametros);
}

// The heuristics that consume their own copies of demand and stock.
const std::function<ExecucaoHeuristica(const Instancia&)> kConsomemCopias[] = {
    [](const Instancia& i) { return RodaHeuristica(HeuristicaFFD, i); },
    [](const Instancia& i) { return RodaHeuristica(HeuristicaGulosa, i); },
    [](const Instancia& i) { return RodaHeuristica(FFDResidual, i); },
    [](const Instancia& i) { return RodaHeuristica(GulosaResidual, i); },
    [](const Instancia& i) { return RodaHeuristica(HeuristicaStadtler, i); },
};

struct Tamanho {
    int Nb, m;
};

std::vector<std::pair<std::string, Instancia>> InstanciasGeradas() {
    std::vector<std::pair<std::string, Instancia>> lista;
    const Tamanho tamanhos[] = {{1, 4}, {2, 8}, {4, 12}, {6, 25}};
    for (std::size_t classe = 0; classe < ClassesGerador().size(); ++classe) {
        const ClasseGerador& c = ClassesGerador()[classe];
        for (const Tamanho t : tamanhos) {
            for (std::uint64_t semente = 1; semente <= 6; ++semente) {
                Instancia inst;
                inst.Nb = t.Nb;
                inst.m = t.m;
                try {
                    GerarExemplo(inst, c.a, c.f1, c.f2, semente * 7919 + classe);
                } catch (const std::exception&) {
                    continue;  // counts the class cannot serve
                }
                std::ostringstream nome;
                nome << "classe " << classe << " Nb " << t.Nb << " m " << t.m << " semente "
                     << semente;
                lista.emplace_back(nome.str(), inst);
            }
        }
    }
    return lista;
}

// Checks the plan of one integer run; `completo` when the method reported a feasible plan.
void ConfirmaPlano(const Instancia& inst, const SolucaoCorte& sol, bool completo,
                   const std::string& onde) {
    std::vector<long long> cortadas(static_cast<std::size_t>(inst.m) + 1, 0);
    std::vector<long long> tomados(static_cast<std::size_t>(inst.Nb) + 1, 0);
    for (int j = 1; j <= sol.NumPadroes; ++j) {
        const double q = sol.QuantPadrao[j];
        const int tipo = sol.ObjetoPadrao[j];
        ASSERT_GE(tipo, 1) << onde << " padrão " << j;
        ASSERT_LE(tipo, inst.Nb) << onde << " padrão " << j;
        // Whole, and never -0: the runner rounds what is within 1e-9 of a whole number.
        EXPECT_FALSE(std::signbit(q)) << onde << " padrão " << j;
        EXPECT_EQ(q, std::trunc(q)) << onde << " padrão " << j;
        long long usado = 0;
        for (int i = 1; i <= inst.m; ++i) {
            const int pecas = sol.MatrizPadroes(i, j);
            EXPECT_GE(pecas, 0) << onde;
            usado += static_cast<long long>(pecas) * inst.TamanhoItem[i];
            cortadas[static_cast<std::size_t>(i)] += static_cast<long long>(pecas * q);
        }
        // Even a pattern cut zero times: the report and the window list it.
        EXPECT_LE(usado, inst.ComprimentoObjeto[tipo]) << onde << " padrão " << j;
        tomados[static_cast<std::size_t>(tipo)] += static_cast<long long>(q);
    }
    for (int i = 1; i <= inst.m; ++i) {
        if (completo)
            EXPECT_EQ(cortadas[static_cast<std::size_t>(i)], inst.DemandaItem[i]) << onde << " item " << i;
        else
            EXPECT_LE(cortadas[static_cast<std::size_t>(i)], inst.DemandaItem[i]) << onde << " item " << i;
    }
    for (int k = 1; k <= inst.Nb; ++k)
        EXPECT_LE(tomados[static_cast<std::size_t>(k)], inst.EstoqueObjeto[k]) << onde << " tipo " << k;
}

TEST(PropriedadesHeuristicas, PlanosDentroDaDemandaEDoEstoque) {
    const auto instancias = InstanciasGeradas();
    ASSERT_GT(instancias.size(), 100u);
    int factiveis = 0, execucoes = 0;
    for (const auto& [nome, inst] : instancias) {
        for (const DescricaoMetodo* d : MetodosInteiros()) {
            const std::string onde = nome + " " + std::string(d->identificador);
            const ResultadoMetodo r = Executa(*d, inst);
            ++execucoes;
            if (r.temPlano) ++factiveis;
            ConfirmaPlano(inst, r.plano, r.temPlano, onde);
            if (r.temPlano) {
                EXPECT_EQ(r.objetos, SomaQuantidades(r.plano)) << onde;
                EXPECT_EQ(r.perda, PerdaTotal(inst, r.plano)) << onde;
            }
        }
        // The working copies of demand and stock never go negative.
        for (const auto& roda : kConsomemCopias) {
            const ExecucaoHeuristica e = roda(inst);
            for (const int d : e.demanda) EXPECT_GE(d, 0) << nome;
            for (const int k : e.estoque) EXPECT_GE(k, 0) << nome;
        }
    }
    // The generated stocks are ample: nearly every run must find a plan.
    EXPECT_GT(factiveis, execucoes * 9 / 10);
}

// A small instance of the kinds users type: some bars shorter than some items, zero demands,
// zero stocks, and stock from ample down to barely enough for the demand's length.
Instancia InstanciaAleatoria(std::mt19937_64& gerador) {
    auto sorteia = [&](int de, int ate) {
        return std::uniform_int_distribution<int>(de, ate)(gerador);
    };
    const int Nb = sorteia(1, 4);
    const int m = sorteia(1, 6);
    std::vector<int> comprimentos, estoques, tamanhos, demandas;
    for (int k = 0; k < Nb; ++k) comprimentos.push_back(sorteia(5, 60));
    long long comprimentoDemandado = 0;
    for (int i = 0; i < m; ++i) {
        tamanhos.push_back(sorteia(1, sorteia(0, 3) == 0 ? 70 : 30));
        demandas.push_back(sorteia(0, 3) == 0 ? 0 : sorteia(1, 8));
        comprimentoDemandado += static_cast<long long>(tamanhos.back()) * demandas.back();
    }
    const int modo = sorteia(0, 2);
    for (int k = 0; k < Nb; ++k) {
        if (sorteia(0, 4) == 0) {
            estoques.push_back(0);
        } else if (modo == 0) {  // ample
            estoques.push_back(sorteia(20, 60));
        } else if (modo == 1) {  // a few each
            estoques.push_back(sorteia(1, 4));
        } else {  // tight: the bars' total length about that of the demand
            const long long porTipo = comprimentoDemandado / Nb;
            estoques.push_back(static_cast<int>(porTipo / comprimentos[static_cast<std::size_t>(k)]) +
                               sorteia(0, 2));
        }
    }
    return CriaInstancia(comprimentos, estoques, tamanhos, demandas);
}

std::string Descreve(const Instancia& inst) {
    std::ostringstream s;
    s << "objetos";
    for (int k = 1; k <= inst.Nb; ++k)
        s << " " << inst.ComprimentoObjeto[k] << "x" << inst.EstoqueObjeto[k];
    s << "; itens";
    for (int i = 1; i <= inst.m; ++i) s << " " << inst.TamanhoItem[i] << "x" << inst.DemandaItem[i];
    return s.str();
}

TEST(PropriedadesHeuristicas, InstanciasAleatoriasPequenas) {
    std::mt19937_64 gerador(20240611);
    for (int n = 0; n < 20000; ++n) {
        const Instancia inst = InstanciaAleatoria(gerador);
        const std::string nome = Descreve(inst);
        std::optional<double> perdaRelaxada;
        for (const DescricaoMetodo& d : Metodos()) {
            // The exact method costs a solver start per instance: one instance in ten.
            if (d.grupo == GrupoMetodo::Exatos && n % 10 != 0) continue;
            const std::string onde = nome + " " + std::string(d.identificador);
            ResultadoMetodo r;
            try {
                r = Executa(d, inst);
            } catch (const std::exception& e) {
                ADD_FAILURE() << onde << ": " << e.what();
                continue;
            }
            if (!r.temPlano) continue;
            EXPECT_EQ(r.objetos, SomaQuantidades(r.plano)) << onde;
            EXPECT_EQ(r.perda, PerdaTotal(inst, r.plano)) << onde;
            if (d.planoInteiro) {
                ConfirmaPlano(inst, r.plano, true, onde);
                // The relaxation's loss bounds every plan that cuts the demand.
                if (perdaRelaxada) {
                    EXPECT_GE(r.perda, *perdaRelaxada - 1e-6) << onde;
                }
            } else {
                for (int j = 1; j <= r.plano.NumPadroes; ++j)
                    EXPECT_GE(r.plano.QuantPadrao[j], -1e-9) << onde;
                perdaRelaxada = r.perda;
            }
            if (::testing::Test::HasFailure()) return;  // one instance's story is enough
        }
    }
}

TEST(PropriedadesHeuristicas, ItemMaiorQueTodoObjetoNaoTemPlano) {
    const Instancia inst = CriaInstancia({100, 90}, {5, 5}, {120, 30}, {1, 3});
    for (const DescricaoMetodo* d : MetodosInteiros()) {
        const ResultadoMetodo r = Executa(*d, inst);
        EXPECT_FALSE(r.temPlano) << d->identificador;
    }
}

TEST(PropriedadesHeuristicas, PlanosDoExemploDoPrograma) {
    // exemplos/Entrada.txt: bars 500 (12) and 460 (10); items 120 x 5, 80 x 10, 50 x 20. The
    // relaxation cuts (2, 2, 2) 2.5 times, (0, 5, 2) once and (0, 0, 10) 1.3 times.
    const Instancia inst = CriaInstancia({500, 460}, {12, 10}, {120, 80, 50}, {5, 10, 20});
    const std::vector<PadraoPlano> arredondado = {
        {1, 2, {2, 2, 2}}, {1, 1, {0, 5, 2}}, {1, 1, {0, 0, 10}}, {2, 1, {1, 1, 4}}};
    const std::pair<const char*, std::vector<PadraoPlano>> casos[] = {
        {"ffd",
         {{1, 1, {4, 0, 0}}, {1, 1, {1, 4, 1}}, {2, 1, {0, 5, 1}}, {1, 1, {0, 1, 8}},
          {1, 1, {0, 0, 10}}}},
        {"gulosa", {{1, 2, {2, 2, 2}}, {1, 1, {1, 1, 6}}, {1, 1, {0, 5, 2}}, {2, 1, {0, 0, 8}}}},
        {"ffd-residual", arredondado},
        {"gulosa-residual", arredondado},
        {"nova1", arredondado},
        {"nova2", arredondado},
        {"nova3", arredondado},
        // 2.5 goes up to 3, then (0, 0, 10) 1.2 times up to 2; the surplus phase lowers both
        // and FFD cuts the rest. The pattern of quantity 0 is the second relaxation's; the
        // whole-numbered one (the relaxation's 1.0000000000000002) goes in as 1.
        {"stadtler",
         {{1, 1, {0, 5, 2}}, {1, 2, {2, 2, 2}}, {1, 0, {1, 0, 0}}, {1, 1, {0, 0, 10}},
          {2, 1, {1, 1, 4}}}},
    };
    for (const auto& [metodo, plano] : casos) {
        const ResultadoMetodo r = ExecutaMetodo(MetodoDe(metodo), inst);
        ASSERT_TRUE(r.temPlano) << metodo;
        EXPECT_EQ(Plano(inst, r.plano), plano) << metodo;
        EXPECT_EQ(r.objetos, 5) << metodo;
        EXPECT_EQ(r.perda, 60) << metodo;
    }
}

}  // namespace
}  // namespace tirvano
