/*
 * Turns arbitrary bytes into an instance and checks what the core does with it, reporting a fault
 * as text and correct behaviour as an empty optional. Le puts the bytes in a file and runs the
 * ordinary reader on it; a refused input ends the run without a fault. ExercitaLeitura then writes
 * the instance out and reads it again, while ExercitaMetodos filters it by size and values and
 * passes it to VerificaMetodos, which runs the method table and has ConfirmaPlano recompute each
 * plan.
 */
#include "Exercicio.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "io/ArquivoInstancia.h"
#include "metodos/Executor.h"
#include "metodos/TabelaMetodos.h"
#include "modelo/Cancelamento.h"
#include "modelo/Erros.h"

namespace tirvano::fuzz {

namespace {

// The bytes as a file in memory, under a path the reader opens like any other: no disk, and
// nothing left behind.
class ArquivoNaMemoria {
public:
    ArquivoNaMemoria(const std::uint8_t* dados, std::size_t tamanho)
        : fd_(memfd_create("tirvano_fuzz", 0)) {
        std::size_t escritos = 0;
        // write may take fewer bytes than asked, so each round resumes after those already
        // written; an error or a zero return ends the loop and leaves ok_ false. With tamanho 0
        // the loop is skipped and the empty file counts as ok.
        while (fd_ >= 0 && escritos < tamanho) {
            const ssize_t n = ::write(fd_, dados + escritos, tamanho - escritos);
            if (n <= 0) break;
            escritos += static_cast<std::size_t>(n);
        }
        ok_ = fd_ >= 0 && escritos == tamanho;
    }
    ~ArquivoNaMemoria() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    ArquivoNaMemoria(const ArquivoNaMemoria&) = delete;
    ArquivoNaMemoria& operator=(const ArquivoNaMemoria&) = delete;

    bool ok() const { return ok_; }
    // Opening this path gives a new file position at 0, although the writes left fd_ at the end.
    // It is valid only while this object lives, since the destructor closes the descriptor.
    std::string caminho() const { return "/proc/self/fd/" + std::to_string(fd_); }

private:
    int fd_;
    bool ok_ = false;
};

// Reads the bytes as the window and `corte` do. Nothing when the file is refused (a message
// for the user, not a fault); a fault is thrown as a string.
std::optional<Instancia> Le(const std::uint8_t* dados, std::size_t tamanho) {
    const ArquivoNaMemoria arquivo(dados, tamanho);
    if (!arquivo.ok()) throw std::string("não foi possível criar o arquivo em memória");
    Instancia inst;
    try {
        // A true result and ErroEntrada both count as a refusal; another exception passes through
        // to the entry points, which report it as a fault.
        if (CarregaArquivo(arquivo.caminho(), inst)) return std::nullopt;
    } catch (const ErroEntrada&) {
        return std::nullopt;
    }
    return inst;
}

struct Limites {
    long long tipos = kMaxTipos, comprimento = kMaxComprimento, demanda = kMaxDemanda,
              estoque = kMaxEstoque;
};

// TIRVANO_FUZZ_LIMITES="tipos,comprimento,demanda,estoque" widens the caps for a search by
// hand (runs may then be long); the CI run keeps the defaults.
Limites LimitesDoAmbiente() {
    Limites l;
    // Fields that sscanf does not reach keep their defaults: "20,5000" changes only tipos and
    // comprimento.
    if (const char* texto = std::getenv("TIRVANO_FUZZ_LIMITES"))
        std::sscanf(texto, "%lld,%lld,%lld,%lld", &l.tipos, &l.comprimento, &l.demanda,
                    &l.estoque);
    return l;
}

// The caps are inclusive: with the default of 8 types, 8 pass and 9 are skipped. The counts are
// tested first, which also bounds the two loops.
bool DentroDosLimites(const Instancia& inst) {
    const Limites l = LimitesDoAmbiente();
    if (inst.Nb > l.tipos || inst.m > l.tipos) return false;
    for (int k = 1; k <= inst.Nb; ++k)
        if (inst.ComprimentoObjeto[k] > l.comprimento || inst.EstoqueObjeto[k] > l.estoque)
            return false;
    for (int i = 1; i <= inst.m; ++i)
        if (inst.TamanhoItem[i] > l.comprimento || inst.DemandaItem[i] > l.demanda) return false;
    return true;
}

// The plan's own story, told without the core's check: an integer plan cuts the demand
// exactly within the stock with whole quantities and patterns that fit (all of them, even
// those cut zero times, since they are listed); the relaxation's patterns fit and its
// quantities are not negative.
std::optional<std::string> ConfirmaPlano(const Instancia& inst, const DescricaoMetodo& d,
                                         const ResultadoMetodo& r) {
    const SolucaoCorte& p = r.plano;
    // One extra element, because items and object types are numbered from 1; index 0 stays unused.
    std::vector<long long> cortadas(static_cast<std::size_t>(inst.m) + 1, 0);
    std::vector<long long> tomados(static_cast<std::size_t>(inst.Nb) + 1, 0);
    for (int j = 1; j <= p.NumPadroes; ++j) {
        const std::string onde = "padrão " + std::to_string(j) + ": ";
        const int tipo = p.ObjetoPadrao[j];
        // Must come before tipo is used as an index into ComprimentoObjeto and tomados.
        if (tipo < 1 || tipo > inst.Nb) return onde + "tipo de objeto inexistente";
        const double q = p.QuantPadrao[j];
        // Both tests are written as negated conditions so that a NaN, for which comparisons are
        // false, is rejected. An integer plan also fails on 2.5 (trunc gives 2) and on -0.0, which
        // passes q >= 0 but has its sign bit set; the relaxation may fall to -1e-9 through
        // rounding.
        if (d.planoInteiro ? !(q >= 0 && q == std::trunc(q) && !std::signbit(q)) : !(q >= -1e-9))
            return onde + "quantidade " + std::to_string(q);
        long long usado = 0;
        for (int i = 1; i <= inst.m; ++i) {
            const long long a = p.MatrizPadroes(i, j);
            if (a < 0) return onde + "peças negativas";
            usado += a * inst.TamanhoItem[i];
            // The cast drops no fraction, since q was just shown to be whole. A pattern with 2
            // pieces of item i cut 3 times adds 6.
            if (d.planoInteiro) cortadas[static_cast<std::size_t>(i)] += a * static_cast<long long>(q);
        }
        if (usado > inst.ComprimentoObjeto[tipo]) return onde + "não cabe no objeto";
        if (d.planoInteiro) tomados[static_cast<std::size_t>(tipo)] += static_cast<long long>(q);
    }
    // The totals were not accumulated for the relaxation, so the demand and stock checks below
    // would compare zeros.
    if (!d.planoInteiro) return std::nullopt;
    for (int i = 1; i <= inst.m; ++i)
        if (cortadas[static_cast<std::size_t>(i)] != inst.DemandaItem[i])
            return "item " + std::to_string(i) + " cortado " +
                   std::to_string(cortadas[static_cast<std::size_t>(i)]) + " vezes";
    for (int k = 1; k <= inst.Nb; ++k)
        if (tomados[static_cast<std::size_t>(k)] > inst.EstoqueObjeto[k])
            return "tipo " + std::to_string(k) + " além do estoque";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ExercitaLeitura(const std::uint8_t* dados, std::size_t tamanho) {
    try {
        const std::optional<Instancia> inst = Le(dados, tamanho);
        if (!inst) return std::nullopt;
        const std::string texto = TextoArquivo(*inst);
        const std::optional<Instancia> relida =
            Le(reinterpret_cast<const std::uint8_t*>(texto.data()), texto.size());
        // An empty result is harmless on the first read but a fault here, because this text came
        // from the program's own writer.
        if (!relida) return "o arquivo gravado não foi aceito de volta";
        if (!MesmaInstancia(*inst, *relida)) return "o arquivo gravado foi lido diferente";
        return std::nullopt;
    } catch (const std::string& falha) {
        // Le throws a plain std::string, which does not derive from std::exception and so needs
        // its own handler.
        return falha;
    } catch (const std::exception& e) {
        return std::string("exceção: ") + e.what();
    }
}

std::optional<std::string> ExercitaMetodos(const std::uint8_t* dados, std::size_t tamanho) {
    try {
        const std::optional<Instancia> inst = Le(dados, tamanho);
        if (!inst || !DentroDosLimites(*inst) || VerificaValores(*inst)) return std::nullopt;
        return VerificaMetodos(*inst);
    } catch (const std::string& falha) {
        return falha;
    } catch (const std::exception& e) {
        return std::string("exceção: ") + e.what();
    }
}

// Stops at the first fault. It catches exceptions itself, so a direct caller also gets them as
// text.
std::optional<std::string> VerificaMetodos(const Instancia& inst) {
    try {
        // Stays empty until a method with planoInteiro false delivers a plan, so integer methods
        // that come earlier in the table are not compared with it.
        std::optional<double> perdaRelaxada;
        ParametrosExecucao parametros;
        parametros.limiteSegundos = kSegundosPorMetodo;
        for (const DescricaoMetodo& d : Metodos()) {
            const std::string metodo(d.identificador);
            // A fresh deadline for each method, so a slow one does not use up the next one's time.
            // parametros only holds its address, so it must be set again in each round.
            const Cancelamento prazo(nullptr, DaquiA(kSegundosPorMetodo));
            parametros.cancelamento = &prazo;
            const ResultadoMetodo r = ExecutaMetodo(d, inst, parametros);
            if (!r.temPlano) {
                if (r.status != StatusMetodo::SemSolucao && r.status != StatusMetodo::Infactivel &&
                    r.status != StatusMetodo::Limite && r.status != StatusMetodo::Cancelado)
                    return metodo + ": sem plano e sem status de falta de solução";
                continue;
            }
            if (auto falha = ConfirmaPlano(inst, d, r)) return metodo + ": " + *falha;
            if (!d.planoInteiro) {
                // The margin absorbs rounding: against a relaxed loss of 12.5, an integer loss of
                // 12.4999995 passes and 12.4 is a fault.
                perdaRelaxada = r.perda;
            } else if (perdaRelaxada && r.perda < *perdaRelaxada - 1e-6) {
                return metodo + ": perda abaixo da relaxação";
            }
        }
        return std::nullopt;
    } catch (const std::exception& e) {
        return std::string("exceção: ") + e.what();
    }
}

}  // namespace tirvano::fuzz
