#include "solver/BuscaEnchimento.h"

#include <algorithm>

namespace tirvano {
namespace {

// Completions enumerated per object type at a step, and how many of all a step may try.
// Measured on the residual problems of generated instances: wider steps spend the time on
// the top of the tree, where choices matter least.
constexpr int kCompletacoesPorTipo = 3;
constexpr int kEscolhasPorPasso = 4;
// Objects longer than this make the sets of reachable lengths too costly to keep per step.
constexpr std::int64_t kMaiorComprimento = 1 << 20;
constexpr std::int64_t kMaiorTotal = std::int64_t(1) << 26;

// The set of lengths 0..n reachable by some choice of pieces, one bit per length.
class Comprimentos {
public:
    explicit Comprimentos(std::int64_t n) : n_(n), w_(std::size_t(n / 64 + 1), 0) { w_[0] = 1; }

    // Adds every reachable length plus `passo` (within 0..n).
    void SomaPasso(std::int64_t passo) {
        if (passo > n_) return;
        const std::size_t palavras = std::size_t(passo / 64);
        const int bits = int(passo % 64);
        for (std::size_t d = w_.size(); d-- > palavras;) {
            const std::size_t s = d - palavras;
            std::uint64_t v = w_[s] << bits;
            if (bits != 0 && s > 0) v |= w_[s - 1] >> (64 - bits);
            w_[d] |= v;
        }
        const int sobra = int(n_ % 64) + 1;  // bits in use in the last word
        if (sobra < 64) w_.back() &= (std::uint64_t(1) << sobra) - 1;
    }
    // Up to `quantidade` pieces of length `comprimento` (binary splitting of the count).
    void SomaPecas(std::int64_t comprimento, std::int64_t quantidade) {
        if (comprimento <= 0) return;  // an object of length 0 adds nothing
        for (std::int64_t bloco = 1; quantidade > 0 && comprimento <= n_; bloco *= 2) {
            const std::int64_t q = std::min(bloco, quantidade);
            if (q > n_ / comprimento) break;  // more would not fit anyway
            SomaPasso(q * comprimento);
            quantidade -= q;
        }
    }
    // Some reachable length lies in [de, ate].
    bool AlgumEntre(std::int64_t de, std::int64_t ate) const {
        de = std::max<std::int64_t>(de, 0);
        ate = std::min(ate, n_);
        for (std::int64_t x = de; x <= ate;) {
            const std::size_t d = std::size_t(x / 64);
            const int b = int(x % 64);
            std::uint64_t v = w_[d] >> b;
            const std::int64_t fim = std::min(ate, std::int64_t(d) * 64 + 63);
            const int largura = int(fim - x + 1);
            if (largura < 64) v &= (std::uint64_t(1) << largura) - 1;
            if (v != 0) return true;
            x = fim + 1;
        }
        return false;
    }

private:
    std::int64_t n_;
    std::vector<std::uint64_t> w_;
};

struct Completacao {
    int objeto = 0;
    std::int64_t sobra = 0;
    int ordem = 0;  // among the object type's completions
    std::vector<std::int64_t> pecas;  // per item, in the search's order
};

class Busca {
public:
    Busca(const ProblemaCorte& p, const std::function<bool()>& parar) : p_(p), parar_(parar) {
        for (std::size_t i = 0; i < p.tamanhoItem.size(); ++i)
            if (p.demandaItem[i] > 0) itens_.push_back(int(i));
        std::stable_sort(itens_.begin(), itens_.end(), [&](int a, int b) {
            return p.tamanhoItem[std::size_t(a)] > p.tamanhoItem[std::size_t(b)];
        });
        for (int i : itens_) {
            tamanho_.push_back(p.tamanhoItem[std::size_t(i)]);
            resta_.push_back(p.demandaItem[std::size_t(i)]);
            pecas_ += p.demandaItem[std::size_t(i)];
        }
        for (std::size_t k = 0; k < p.comprimentoObjeto.size(); ++k)
            if (p.estoqueObjeto[k] > 0) objetos_.push_back(int(k));
        std::stable_sort(objetos_.begin(), objetos_.end(), [&](int a, int b) {
            return p.comprimentoObjeto[std::size_t(a)] < p.comprimentoObjeto[std::size_t(b)];
        });
        estoque_ = p.estoqueObjeto;
    }

    std::optional<std::vector<PadraoCorte>> Executa(std::int64_t perdaMaxima) {
        if (perdaMaxima < 0) return std::nullopt;
        for (std::int64_t l : tamanho_)
            if (l <= 0) return std::nullopt;
        for (int k : objetos_)
            if (p_.comprimentoObjeto[std::size_t(k)] > kMaiorComprimento) return std::nullopt;
        TabulaTotais(perdaMaxima);
        for (int discrepancias = 0; !parou_; ++discrepancias) {
            podou_ = false;
            if (Passo(perdaMaxima, discrepancias)) return Plano();
            if (!podou_) break;  // the whole tree was seen
        }
        return std::nullopt;
    }

private:
    bool Passo(std::int64_t folga, int discrepancias) {
        if (pecas_ == 0) return true;
        if (parar_ && parar_()) parou_ = true;
        if (parou_ || !CabeNoEstoque(folga)) return false;
        std::vector<Completacao> escolhas = Completacoes(folga);
        for (std::size_t c = 0; c < escolhas.size(); ++c) {
            if (int(c) > discrepancias) {
                podou_ = true;
                break;
            }
            Aplica(escolhas[c], -1);
            const bool achou = Passo(folga - escolhas[c].sobra, discrepancias - int(c));
            if (achou) return true;
            Aplica(escolhas[c], +1);
            if (parou_) return false;
        }
        return false;
    }

    // Cuts (sinal -1) or puts back (+1) one object of the completion.
    void Aplica(const Completacao& c, int sinal) {
        for (std::size_t j = 0; j < c.pecas.size(); ++j) {
            resta_[j] += sinal * c.pecas[j];
            pecas_ += sinal * c.pecas[j];
        }
        estoque_[std::size_t(c.objeto)] += sinal;
        if (sinal < 0) cortados_.push_back(c);
        else cortados_.pop_back();
    }

    // The lengths of the choices of objects within the initial stock, up to the pieces' total
    // plus the loss allowed, when that is small enough to tabulate.
    void TabulaTotais(std::int64_t perdaMaxima) {
        __int128 total = perdaMaxima;
        for (std::size_t j = 0; j < resta_.size(); ++j) total += __int128(resta_[j]) * tamanho_[j];
        if (total > kMaiorTotal) return;
        totais_.emplace(std::int64_t(total));
        for (int k : objetos_)
            totais_->SomaPecas(p_.comprimentoObjeto[std::size_t(k)], estoque_[std::size_t(k)]);
    }

    // Some choice of objects could hold the pieces left within the loss still allowed
    // (the stock left can hold them, by length, and a choice within the initial stock adds
    // up to their total plus at most `folga`).
    bool CabeNoEstoque(std::int64_t folga) const {
        __int128 pecas = 0, estoque = 0;
        for (std::size_t j = 0; j < resta_.size(); ++j) pecas += __int128(resta_[j]) * tamanho_[j];
        for (int k : objetos_)
            estoque += __int128(estoque_[std::size_t(k)]) * p_.comprimentoObjeto[std::size_t(k)];
        if (estoque < pecas) return false;
        return !totais_ || totais_->AlgumEntre(std::int64_t(pecas), std::int64_t(pecas) + folga);
    }

    // The completions of an object around the longest piece left that lose at most `folga`,
    // least loss first (then shorter objects, then more of the longer pieces).
    std::vector<Completacao> Completacoes(std::int64_t folga) {
        const std::size_t primeiro = std::size_t(
            std::find_if(resta_.begin(), resta_.end(), [](std::int64_t r) { return r > 0; }) -
            resta_.begin());
        const std::int64_t longa = tamanho_[primeiro];
        std::int64_t maior = 0;
        for (int k : objetos_)
            if (estoque_[std::size_t(k)] > 0)
                maior = std::max(maior, p_.comprimentoObjeto[std::size_t(k)]);
        std::vector<Completacao> escolhas;
        if (maior < longa) return escolhas;

        // alcance[j]: lengths reachable with the pieces left from item j on, one longest
        // piece already placed.
        const std::int64_t capacidade = maior - longa;
        --resta_[primeiro];
        std::vector<Comprimentos> alcance(resta_.size() + 1 - primeiro, Comprimentos(capacidade));
        for (std::size_t j = resta_.size(); j-- > primeiro;) {
            alcance[j - primeiro] = alcance[j + 1 - primeiro];
            alcance[j - primeiro].SomaPecas(tamanho_[j], resta_[j]);
        }
        for (int k : objetos_) {
            const std::int64_t L = p_.comprimentoObjeto[std::size_t(k)];
            if (estoque_[std::size_t(k)] == 0 || L < longa) continue;
            const std::int64_t livre = L - longa;
            if (!alcance[0].AlgumEntre(livre - folga, livre)) continue;
            Completacao c{k, 0, 0, std::vector<std::int64_t>(resta_.size(), 0)};
            c.pecas[primeiro] = 1;
            int achadas = 0;
            Enumera(primeiro, livre, folga, alcance, primeiro, c, escolhas, achadas);
        }
        ++resta_[primeiro];
        std::stable_sort(escolhas.begin(), escolhas.end(), [](const Completacao& a, const Completacao& b) {
            return std::pair(a.sobra, a.ordem) < std::pair(b.sobra, b.ordem);
        });
        if (escolhas.size() > std::size_t(kEscolhasPorPasso)) escolhas.resize(kEscolhasPorPasso);
        return escolhas;
    }

    // Depth-first over the items from j on, most pieces first; only branches that can still
    // end within `folga` of the full length are entered.
    void Enumera(std::size_t j, std::int64_t livre, std::int64_t folga,
                 const std::vector<Comprimentos>& alcance, std::size_t base, Completacao& c,
                 std::vector<Completacao>& escolhas, int& achadas) {
        if (j == resta_.size()) {
            c.sobra = livre;
            c.ordem = achadas++;
            escolhas.push_back(c);
            return;
        }
        const std::int64_t extra = c.pecas[j];  // the longest piece, already placed
        const std::int64_t maximo = std::min(resta_[j], livre / tamanho_[j]);
        for (std::int64_t q = maximo; q >= 0 && achadas < kCompletacoesPorTipo; --q) {
            // Counts in the millions make long loops here: look at the clock now and then.
            if (++consultas_ % 4096 == 0 && parar_ && parar_()) parou_ = true;
            if (parou_) break;
            const std::int64_t resto = livre - q * tamanho_[j];
            if (!alcance[j + 1 - base].AlgumEntre(resto - folga, resto)) continue;
            c.pecas[j] = extra + q;
            Enumera(j + 1, resto, folga, alcance, base, c, escolhas, achadas);
        }
        c.pecas[j] = extra;
    }

    std::vector<PadraoCorte> Plano() const {
        std::vector<PadraoCorte> plano;
        for (const Completacao& c : cortados_) {
            PadraoCorte pp{c.objeto, 1, std::vector<std::int64_t>(p_.tamanhoItem.size(), 0)};
            for (std::size_t j = 0; j < c.pecas.size(); ++j)
                pp.pecas[std::size_t(itens_[j])] = c.pecas[j];
            plano.push_back(std::move(pp));
        }
        return JuntaIguais(std::move(plano));
    }

    const ProblemaCorte& p_;
    const std::function<bool()>& parar_;
    std::vector<int> itens_;                  // demanded items, longest first
    std::vector<std::int64_t> tamanho_, resta_;  // per item, in that order
    std::int64_t pecas_ = 0;                  // pieces left
    std::vector<int> objetos_;                // object types in stock, shortest first
    std::vector<std::int64_t> estoque_;       // per object type
    std::vector<Completacao> cortados_;
    std::optional<Comprimentos> totais_;  // see TabulaTotais
    bool parou_ = false;
    bool podou_ = false;           // some choice was skipped for the discrepancy limit
    std::uint64_t consultas_ = 0;  // reachability checks, to poll `parar_` now and then
};

}  // namespace

std::optional<std::vector<PadraoCorte>> BuscaPlanoCheio(const ProblemaCorte& problema,
                                                        std::int64_t perdaMaxima,
                                                        const std::function<bool()>& parar) {
    return Busca(problema, parar).Executa(perdaMaxima);
}

}  // namespace tirvano
