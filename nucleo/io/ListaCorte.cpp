/*
 * Condenses a cutting plan into one structure and renders it as readable text or as CSV.
 * MontaListaCorte is the step that reads the instance and the plan: it copies the settings, has
 * DescreveCorte describe one bar for each pattern it accepts, and adds up bars, pieces, loss and
 * usable offcuts. The writers work from that result alone, so their figures come from the same
 * sums. EscreveListaTexto builds its lines with TextoLinhaLista and TextoTotaisLista, which show
 * quantities through QuantidadeLista, while CsvListaCorte formats its own rows.
 */
#include "io/ListaCorte.h"

#include <cmath>
#include <map>

#include "io/Formato.h"

namespace tirvano {

namespace {

std::string Num(long long v) { return std::to_string(v); }

// Runs longer than this are written "N × L" instead of one length per piece.
constexpr std::int32_t kPecasPorExtenso = 4;

std::string PecasPorExtenso(const std::vector<SequenciaPecas>& pecas) {
    std::string s;
    for (const SequenciaPecas& p : pecas) {
        // Five pieces of 50 become "5 × 50", while four are still written "50, 50, 50, 50". The
        // test is per run, so both forms can appear in one bar.
        if (p.vezes > kPecasPorExtenso) {
            s += (s.empty() ? "" : ", ") + Num(p.vezes) + " × " + Num(p.comprimento);
            continue;
        }
        for (std::int32_t k = 0; k < p.vezes; ++k) s += (s.empty() ? "" : ", ") + Num(p.comprimento);
    }
    return s;
}

}  // namespace

ListaCorte MontaListaCorte(const Instancia& inst, const SolucaoCorte& sol) {
    ListaCorte lista;
    lista.kerf = inst.Kerf;
    lista.refilo = inst.Refilo;
    lista.sobraMinima = inst.SobraMinima;
    lista.unidade = inst.Unidade;
    // Every item gets an entry, even one the plan never cuts, so item i sits at index i - 1. The
    // piece count below relies on that.
    for (int i = 1; i <= inst.m; ++i)
        lista.pecasPorItem.push_back({i, inst.TamanhoItem[i], inst.DemandaItem[i], 0.0});

    // An ordered map, so the totals per type come out by ascending object number whatever the
    // order of the patterns.
    std::map<int, double> barrasPorTipo;
    for (int j = 1; j <= sol.NumPadroes; ++j) {
        const int objeto = sol.ObjetoPadrao[j];
        const double q = sol.QuantPadrao[j];
        // Keeps the object number within 1..Nb before it is used as an index. Writing !(q > 0)
        // instead of q <= 0 also drops a NaN quantity.
        if (objeto <= 0 || objeto > inst.Nb || !(q > 0)) continue;
        const std::int32_t* pecas = sol.MatrizPadroes.coluna(j);
        LinhaListaCorte linha;
        linha.padrao = j;
        linha.objeto = objeto;
        linha.comprimentoObjeto = inst.ComprimentoObjeto[objeto];
        linha.quantidade = q;
        linha.corte = DescreveCorte(inst, pecas, objeto);
        // The same terms in the same order as PerdaTotal, SomaQuantidades and
        // SobrasAproveitaveis: the totals are the plan's figures exactly.
        lista.perda += static_cast<double>(linha.corte.perda) * q;
        if (linha.corte.aproveitavel) lista.sobrasAproveitaveis += static_cast<double>(linha.corte.sobra) * q;
        lista.barras += q;
        barrasPorTipo[objeto] += q;
        // Quantities may be fractional, so pieces are summed as reals: 2 pieces per bar on 1.5
        // bars count as 3.
        for (int i = 1; i <= inst.m; ++i)
            if (pecas[i] != 0) lista.pecasPorItem[static_cast<std::size_t>(i - 1)].pecas += pecas[i] * q;
        lista.linhas.push_back(std::move(linha));
    }
    for (const auto& [objeto, barras] : barrasPorTipo)
        lista.barrasPorTipo.push_back({objeto, inst.ComprimentoObjeto[objeto], barras});
    return lista;
}

std::string QuantidadeLista(double quantidade, char separadorDecimal) {
    // FormatoGeral keeps 15 significant digits, so a whole number below 1e15 comes out in full and
    // without an exponent.
    if (quantidade == std::floor(quantidade) && std::fabs(quantidade) < 1e15)
        return FormatoGeral(quantidade, separadorDecimal);
    // Four decimals first, then the trimming: 2.5 goes from "2.5000" to "2.5", and 2.99999 from
    // "3.0000" to "3". The point stops the loop, so the zeros of a whole part such as 100 stay.
    std::string s = FormatoFixo(quantidade, 0, 4);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.00001 rounds to "-0.0000" and is trimmed to "-0", which would
    // read oddly in a list.
    if (s == "-0") s = "0";
    for (char& c : s)
        if (c == '.') c = separadorDecimal;
    return s;
}

std::string TextoPecasLista(const CorteBarra& corte) {
    return corte.pecas.empty() ? std::string("nenhuma peça") : PecasPorExtenso(corte.pecas);
}

std::string TextoLinhaLista(const LinhaListaCorte& linha, char separadorDecimal) {
    const CorteBarra& c = linha.corte;
    std::string s = QuantidadeLista(linha.quantidade, separadorDecimal) + " × barra " +
                    Num(linha.comprimentoObjeto) + " (objeto " + Num(linha.objeto) + "): ";
    s += TextoPecasLista(c);
    // The usable or scrap label appears only with a positive offcut; any other value reads "sem
    // sobra".
    if (c.sobra > 0)
        s += " | sobra " + Num(c.sobra) + (c.aproveitavel ? " (aproveitável)" : " (descarte)");
    else
        s += " | sem sobra";
    return s;
}

std::vector<std::string> TextoTotaisLista(const ListaCorte& lista, char separadorDecimal) {
    const auto q = [&](double v) { return QuantidadeLista(v, separadorDecimal); };
    std::vector<std::string> linhas;
    std::string barras = "Barras: " + q(lista.barras);
    // With no bars cut there are no types to list, and the brackets are left out.
    if (!lista.barrasPorTipo.empty()) {
        barras += " (";
        for (std::size_t n = 0; n < lista.barrasPorTipo.size(); ++n) {
            const TotalObjetoLista& t = lista.barrasPorTipo[n];
            barras += (n ? "; " : "") + q(t.barras) + " × barra " + Num(t.comprimento) +
                      " (objeto " + Num(t.objeto) + ")";
        }
        barras += ")";
    }
    linhas.push_back(barras);
    std::string pecas = "Peças:";
    for (std::size_t n = 0; n < lista.pecasPorItem.size(); ++n) {
        const TotalItemLista& t = lista.pecasPorItem[n];
        pecas += std::string(n ? ";" : "") + " item " + Num(t.item) + " (" + Num(t.comprimento) +
                 "): " + q(t.pecas);
    }
    linhas.push_back(pecas);
    // Loss goes through FormatoGeral, with up to 15 significant digits, and not through the
    // four-decimal rounding used for quantities.
    linhas.push_back("Perda total: " + FormatoGeral(lista.perda, separadorDecimal));
    // Without a minimum offcut this line is left out, so callers must not count on a fixed number
    // of lines.
    if (lista.sobraMinima > 0)
        linhas.push_back("Sobras aproveitáveis (a partir de " + Num(lista.sobraMinima) +
                         "): " + FormatoGeral(lista.sobrasAproveitaveis, separadorDecimal));
    return linhas;
}

void EscreveListaTexto(std::ostream& saida, const ListaCorte& lista, char separadorDecimal) {
    saida << "Lista de corte";
    if (!lista.unidade.empty()) saida << " (comprimentos em " << lista.unidade << ")";
    saida << '\n';
    // One setting other than zero brings out all three, so a zero beside it is shown as zero.
    if (lista.kerf != 0 || lista.refilo != 0 || lista.sobraMinima != 0)
        saida << "Serra (kerf): " << lista.kerf << "   Refilo: " << lista.refilo
              << " em cada ponta   Sobra mínima: " << lista.sobraMinima << '\n';
    saida << '\n';
    for (const LinhaListaCorte& linha : lista.linhas)
        saida << TextoLinhaLista(linha, separadorDecimal) << '\n';
    if (lista.linhas.empty()) saida << "Nenhum padrão de corte.\n";
    saida << '\n';
    for (const std::string& t : TextoTotaisLista(lista, separadorDecimal)) saida << t << '\n';
}

std::string CsvListaCorte(const ListaCorte& lista) {
    std::string s = "padrao;objeto;comprimento;barras;pecas;itens;sobra;aproveitavel;perda\r\n";
    for (const LinhaListaCorte& linha : lista.linhas) {
        std::string pecas, itens;
        // Runs are written out piece by piece here, never as "N × L". Both columns therefore have
        // the same number of entries, and the nth length belongs to the nth item: two pieces of
        // 850 of item 3 give "850 850" and "3 3".
        for (const SequenciaPecas& p : linha.corte.pecas)
            for (std::int32_t k = 0; k < p.vezes; ++k) {
                pecas += (pecas.empty() ? "" : " ") + Num(p.comprimento);
                itens += (itens.empty() ? "" : " ") + Num(p.item);
            }
        // Offcut and loss are those of one bar, not multiplied by the bars column. The order of
        // the fields must match the header row above.
        s += Num(linha.padrao) + ";" + Num(linha.objeto) + ";" + Num(linha.comprimentoObjeto) + ";" +
             FormatoCurto(linha.quantidade) + ";" + pecas + ";" + itens + ";" +
             Num(linha.corte.sobra) + ";" + (linha.corte.aproveitavel ? "sim" : "nao") + ";" +
             Num(linha.corte.perda) + "\r\n";
    }
    return s;
}

}  // namespace tirvano
