/*
 * Expands a comparison plan into cases, solves them on worker threads and turns the outcomes into
 * a table or a CSV. RodaExperimento gets its cases from CasosDoPlano and hands each to a resolver,
 * by default ResolveCasoGerado, which generates the instance and runs the methods through
 * ExecutaUm. Its results go straight to EscreveCsvExperimento, or through ResumeExperimento to
 * EscreveTabelaExperimento. The steps share one rule: in a generated case, execucoes[j] belongs to
 * plano.metodos[j], so the same plan must be passed to the run, the summary and the CSV.
 */
#include "estudo/Experimento.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <string_view>
#include <thread>

#include "io/Formato.h"
#include "modelo/Erros.h"
#include "estudo/Gerador.h"
#include "metodos/Executor.h"
#include "metodos/RelaxacoesPartilhadas.h"
#include "modelo/GeometriaPadrao.h"
#include "modelo/Mistura.h"

namespace tirvano {

namespace {

// The caller owns partilhadas and must use it for this one instance, since the relaxations kept
// there belong to it. Exceptions pass through to ResolveCasoGerado, which records them.
ExecucaoExperimento ExecutaUm(const DescricaoMetodo& metodo, const Instancia& inst,
                              double limiteSegundos, RelaxacoesPartilhadas& partilhadas) {
    ParametrosExecucao parametros;
    parametros.relaxacoes = &partilhadas;
    parametros.relogio = RelogioContinuo();
    parametros.limiteSegundos = limiteSegundos;
    const ResultadoMetodo r = ExecutaMetodo(metodo, inst, parametros);
    ExecucaoExperimento e;
    e.factivel = r.temPlano;
    e.tempo = r.tempo;
    // Without a plan the defaults stay (objetos -1, padroes 0, perda 0), and only the time is
    // real. Readers must test factivel before using them.
    if (r.temPlano) {
        e.objetos = r.objetos;
        e.padroes = r.plano.NumPadroes;
        e.perda = r.perda;
    }
    return e;
}

// No samples gives an empty value rather than a division by zero; the table prints it as "-".
std::optional<double> Media(double soma, int n) {
    if (n == 0) return std::nullopt;
    return soma / n;
}

}  // namespace

// The seed depends on the instance's own coordinates and the base, not on its position in the
// plan, so adding classes or counts to a plan leaves the seeds of the other instances unchanged.
std::uint64_t SementeDaInstancia(std::uint64_t base, int classe, int Nb, int m, int indice) {
    std::uint64_t h = Mistura(base);
    // Mixing after each value makes the order count: Nb 10 with m 20 follows a different chain
    // from Nb 20 with m 10. Reordering this list would change the instances a base seed gives.
    for (const int v : {classe, Nb, m, indice}) h = Mistura(h ^ static_cast<std::uint64_t>(v));
    // Dropping 33 of the 64 bits leaves 31, so the largest seed is 2147483647.
    return h >> 33;
}

// The nesting fixes the order of the results, with indice varying fastest. Two classes, one NB,
// three M and 10 instances give 2 x 1 x 3 x 10 = 60 cases; an empty list gives none.
std::vector<CasoExperimento> CasosDoPlano(const PlanoExperimento& plano) {
    std::vector<CasoExperimento> casos;
    for (const int classe : plano.classes)
        for (const int Nb : plano.nbs)
            for (const int m : plano.ms)
                for (int indice = 1; indice <= plano.instancias; ++indice)
                    casos.push_back({classe, Nb, m, indice,
                                     SementeDaInstancia(plano.semente, classe, Nb, m, indice),
                                     plano.kerf, plano.refilo, plano.sobraMinima,
                                     plano.limiteSegundos});
    return casos;
}

// Failures are returned in the result, not thrown. A case that cannot be generated comes back with
// gerada false and no runs; a method that fails costs only its own entry.
ResultadoCaso ResolveCasoGerado(const CasoExperimento& caso,
                                const std::vector<const DescricaoMetodo*>& metodos) {
    ResultadoCaso r;
    r.caso = caso;
    Instancia inst;
    try {
        // Checked before InstanciaGerada, whose at() would throw std::out_of_range and have a mere
        // bad class reported as an internal error.
        if (caso.classe < 0 || caso.classe >= static_cast<int>(ClassesGerador().size()))
            throw ErroEntrada("Classe " + std::to_string(caso.classe) +
                              " inválida: use 0 a 5.");
        if (auto erro = VerificaDimensoes(caso.Nb, caso.m)) throw ErroEntrada(*erro);
        inst = InstanciaGerada(caso.classe, caso.Nb, caso.m, caso.semente);
        // The shop-floor values are set after the draw, so the same seed gives the same lengths,
        // stocks and demands whatever the kerf and trims. The geometry check needs them and must
        // come after.
        inst.Kerf = caso.kerf;
        inst.Refilo = caso.refilo;
        inst.SobraMinima = caso.sobraMinima;
        // Trims too long for this instance's bars: it cannot be solved, like one not generated.
        if (auto erro = VerificaGeometria(inst)) throw ErroEntrada(*erro);
    } catch (const ErroEntrada& e) {
        // Bad input leaves erroInterno false; the two handlers below set it, which lets a caller
        // tell a refused case from a malfunction.
        r.erroGeracao = e.what();
        return r;
    } catch (const std::exception& e) {
        r.erroGeracao = e.what();
        r.erroInterno = true;
        return r;
    } catch (...) {
        r.erroGeracao = "erro desconhecido no gerador";
        r.erroInterno = true;
        return r;
    }
    // From here on there is exactly one entry in execucoes per method, which the summary and the
    // CSV rely on when they index it for generated cases.
    r.gerada = true;

    // The case's methods solve each relaxation of its instance once.
    RelaxacoesPartilhadas partilhadas;
    for (const DescricaoMetodo* metodo : metodos) {
        try {
            r.execucoes.push_back(ExecutaUm(*metodo, inst, caso.limiteSegundos, partilhadas));
        } catch (const std::exception& e) {
            // A failed method still takes its place in the list; skipping it would shift the later
            // runs onto the wrong methods.
            ExecucaoExperimento falha;
            falha.erro = e.what();
            r.execucoes.push_back(std::move(falha));
            r.erroInterno = true;
        } catch (...) {
            ExecucaoExperimento falha;
            falha.erro = "erro desconhecido";
            r.execucoes.push_back(std::move(falha));
            r.erroInterno = true;
        }
    }
    return r;
}

// Workers claim case indices from a shared counter, so a slow case does not hold up the rest, and
// each writes to the slot of its index. The finishing order therefore affects only the progress
// calls.
std::vector<ResultadoCaso> RodaExperimento(const PlanoExperimento& plano, int threads,
                                           const ProgressoExperimento& progresso,
                                           const ResolveCaso& resolve) {
    const std::vector<CasoExperimento> casos = CasosDoPlano(plano);
    const int total = static_cast<int>(casos.size());
    std::vector<ResultadoCaso> resultados(casos.size());

    std::atomic<int> proximo{0};
    std::mutex trava;
    int feitos = 0;
    auto trabalha = [&] {
        // The fetch-and-increment is atomic, so no index is claimed twice. With 3 cases and 2
        // workers, 0, 1 and 2 are handed out, then 3 and 4 end the two loops.
        for (int k = proximo++; k < total; k = proximo++) {
            const auto i = static_cast<std::size_t>(k);
            ResultadoCaso r;
            try {
                r = resolve(casos[i], plano.metodos);
            } catch (const std::exception& e) {  // a worker must never let an exception out
                // Discards anything half-filled. With gerada false, the summary and the CSV pass
                // over this case.
                r = ResultadoCaso{};
                r.caso = casos[i];
                r.erroGeracao = e.what();
                r.erroInterno = true;
            }
            // Needs no lock: the vector never changes size during the run and slot i belongs to
            // this worker alone.
            resultados[i] = std::move(r);
            // Held through the callback too, so feitos reaches it in increasing order and calls do
            // not overlap. A slow callback makes the other workers wait here.
            const std::lock_guard<std::mutex> guarda(trava);
            ++feitos;
            if (progresso) progresso(resultados[i], feitos, total);
        }
    };

    // No more workers than cases: 8 threads for 3 cases become 3. The inner max keeps the upper
    // bound at 1 for an empty plan, as std::clamp requires bounds in order.
    const int n = std::clamp(threads, 1, std::max(total, 1));
    if (n == 1) {
        trabalha();
    } else {
        std::vector<std::thread> trabalhadores;
        for (int t = 0; t < n; ++t) trabalhadores.emplace_back(trabalha);
        // The workers use this function's locals by reference, so all must finish before it
        // returns.
        for (std::thread& t : trabalhadores) t.join();
    }
    return resultados;
}

// Filters the results by class and counts for each group instead of relying on their position. A
// run that failed, one without a solution and a solved one are counted apart, and the means have
// different divisors: with 10 runs, 1 failed and 2 without solution, the time is averaged over 9
// and the loss over 7.
std::vector<ResumoGrupo> ResumeExperimento(const PlanoExperimento& plano,
                                           const std::vector<ResultadoCaso>& resultados) {
    // Stays empty without a relaxation in the plan; if there are several, the last one is the
    // reference.
    std::optional<std::size_t> posRelaxado;
    for (std::size_t j = 0; j < plano.metodos.size(); ++j)
        if (EhRelaxacao(*plano.metodos[j])) posRelaxado = j;

    std::vector<ResumoGrupo> grupos;
    for (const int classe : plano.classes) {
        for (const int Nb : plano.nbs) {
            for (const int m : plano.ms) {
                ResumoGrupo g;
                g.classe = classe;
                g.Nb = Nb;
                g.m = m;
                g.instancias = plano.instancias;
                std::vector<const ResultadoCaso*> doGrupo;
                for (const ResultadoCaso& r : resultados)
                    if (r.caso.classe == classe && r.caso.Nb == Nb && r.caso.m == m && r.gerada)
                        doGrupo.push_back(&r);
                g.geradas = static_cast<int>(doGrupo.size());

                for (std::size_t j = 0; j < plano.metodos.size(); ++j) {
                    ResumoMetodo s;
                    s.metodo = plano.metodos[j];
                    double somaObjetos = 0, somaPerda = 0, somaDiferenca = 0, somaTempo = 0;
                    int concluidas = 0;
                    for (const ResultadoCaso* r : doGrupo) {
                        const ExecucaoExperimento& e = r->execucoes.at(j);
                        if (!e.erro.empty()) {
                            ++s.erros;
                            continue;
                        }
                        ++concluidas;
                        somaTempo += e.tempo;
                        // value_or makes the first completed run its own maximum, so the field
                        // stays empty when none completed.
                        s.maiorTempo = std::max(s.maiorTempo.value_or(e.tempo), e.tempo);
                        if (!e.factivel) {
                            ++s.semSolucao;
                            continue;
                        }
                        ++s.resolvidas;
                        somaObjetos += e.objetos;
                        somaPerda += e.perda;
                        // Both runs must be feasible on the same instance, so the difference
                        // compares like with like. Losses of 12 here and 10 for the relaxation add
                        // 2 to the sum and one pair.
                        if (posRelaxado && *posRelaxado != j) {
                            const ExecucaoExperimento& rel = r->execucoes.at(*posRelaxado);
                            if (rel.erro.empty() && rel.factivel) {
                                ++s.pares;
                                somaDiferenca += e.perda - rel.perda;
                            }
                        }
                    }
                    s.mediaObjetos = Media(somaObjetos, s.resolvidas);
                    s.mediaPerda = Media(somaPerda, s.resolvidas);
                    s.mediaDiferenca = Media(somaDiferenca, s.pares);
                    s.mediaTempo = Media(somaTempo, concluidas);
                    g.metodos.push_back(s);
                }
                grupos.push_back(std::move(g));
            }
        }
    }
    return grupos;
}

namespace {

// Width on screen of UTF-8 text: continuation bytes take no column.
int Largura(std::string_view texto) {
    int n = 0;
    // In "Método" the é is the bytes C3 A9; the mask turns A9 into 80, which is skipped, so 7
    // bytes count as 6 columns.
    for (const char c : texto)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Pads by columns, not bytes, so accented labels line up. Text wider than largura is kept whole
// and pushes the rest of its row to the right.
std::string Alinhado(std::string_view texto, int largura, bool aDireita) {
    const std::string brancos(static_cast<std::size_t>(std::max(0, largura - Largura(texto))), ' ');
    return aDireita ? brancos + std::string(texto) : std::string(texto) + brancos;
}

std::string Fixo(const std::optional<double>& valor, int decimais) {
    if (!valor) return "-";
    std::string s = FormatoFixo(*valor, 0, decimais);
    // The digits are tested after rounding: "-0.00" holds nothing but minus, zeros and point and
    // loses its sign, while "-0.01" keeps it.
    if (s.size() > 1 && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1);  // a tiny negative difference reads as -0.00
    return s;
}

}  // namespace

void EscreveTabelaExperimento(std::ostream& saida, const std::vector<ResumoGrupo>& grupos) {
    // Decided over all groups before printing, so that every block has the same columns even if
    // only one group had errors.
    bool haErros = false, haRelaxado = false;
    for (const ResumoGrupo& g : grupos)
        for (const ResumoMetodo& s : g.metodos) {
            haErros = haErros || s.erros > 0;
            haRelaxado = haRelaxado || EhRelaxacao(*s.metodo);
        }

    std::vector<std::string> cabecalho = {"Método",     "Resolvidas",  "Sem solução",
                                          "Objetos",    "Perda",       "Dif. perda",
                                          "Tempo médio", "Tempo máx."};
    if (haErros) cabecalho.push_back("Erros");
    std::vector<int> larguras;
    larguras.push_back(16);
    // Widths come from the headings, at least 10: "Objetos" gets 10 and "Tempo médio" 11.
    for (std::size_t c = 1; c < cabecalho.size(); ++c)
        larguras.push_back(std::max(10, Largura(cabecalho[c])));

    // The first column is left-aligned and the others right-aligned. A row may not have more cells
    // than cabecalho, since larguras has one width per heading.
    auto linha = [&](const std::vector<std::string>& celulas) {
        std::string texto;
        for (std::size_t c = 0; c < celulas.size(); ++c) {
            if (c > 0) texto += "  ";
            texto += Alinhado(celulas[c], larguras[c], c > 0);
        }
        saida << texto << '\n';
    };

    for (std::size_t k = 0; k < grupos.size(); ++k) {
        const ResumoGrupo& g = grupos[k];
        if (k > 0) saida << '\n';
        saida << "Classe " << g.classe << " ("
              << ClassesGerador()[static_cast<std::size_t>(g.classe)].texto << "), NB = " << g.Nb
              << ", M = " << g.m << ": ";
        if (g.geradas == g.instancias)
            saida << g.instancias << (g.instancias == 1 ? " instância" : " instâncias") << '\n';
        else
            saida << g.geradas << " de " << g.instancias << " instâncias geradas\n";
        // Nothing was generated, so the block ends with its heading line.
        if (g.geradas == 0) continue;
        linha(cabecalho);
        for (const ResumoMetodo& s : g.metodos) {
            // The cells must follow the order of cabecalho, with the optional error count last in
            // both.
            std::vector<std::string> c = {
                std::string(s.metodo->identificador), std::to_string(s.resolvidas),
                std::to_string(s.semSolucao),         Fixo(s.mediaObjetos, 2),
                Fixo(s.mediaPerda, 2),                Fixo(s.mediaDiferenca, 2),
                Fixo(s.mediaTempo, 3),                Fixo(s.maiorTempo, 3)};
            if (haErros) c.push_back(std::to_string(s.erros));
            linha(c);
        }
    }

    saida << "\nObjetos e Perda: médias sobre as execuções com solução factível.\n";
    if (haRelaxado)
        saida << "Dif. perda: média de (perda do método - perda do relaxado) sobre as instâncias em\n"
                 "que ambos têm solução factível. A perda do relaxado é um limitante inferior da\n"
                 "perda; o número de objetos do relaxado não é limitante (os objetos têm\n"
                 "comprimentos diferentes).\n";
    else
        saida << "Dif. perda: só com o método relaxado entre os métodos.\n";
    saida << "Tempos em segundos, sobre as execuções concluídas.\n";
}

void EscreveCsvExperimento(std::ostream& saida, const PlanoExperimento& plano,
                           const std::vector<ResultadoCaso>& resultados) {
    saida << "classe,nb,m,instancia,semente,metodo,factivel,objetos,padroes,perda,tempo\n";
    for (const ResultadoCaso& r : resultados) {
        if (!r.gerada) continue;
        for (std::size_t j = 0; j < plano.metodos.size(); ++j) {
            const ExecucaoExperimento& e = r.execucoes.at(j);
            saida << r.caso.classe << ',' << r.caso.Nb << ',' << r.caso.m << ','
                  << r.caso.indice << ',' << r.caso.semente << ','
                  << plano.metodos[j]->identificador << ',';
            // The four commas leave the last four of the 11 columns empty, so a failed run keeps
            // the row's shape. A run without a solution is written as false with objetos -1 and
            // its measured time.
            if (!e.erro.empty())
                saida << "erro,,,,\n";
            else
                saida << (e.factivel ? "true" : "false") << ',' << FormatoCurto(e.objetos) << ','
                      << e.padroes << ',' << FormatoCurto(e.perda) << ','
                      << FormatoCurto(e.tempo) << '\n';
        }
    }
}

}  // namespace tirvano
