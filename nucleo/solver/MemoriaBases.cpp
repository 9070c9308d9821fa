/*
 * Notices when a string of degenerate pivots brings back an earlier basis. Each pivot's new column
 * is interned to a small id, the basis hash is adjusted for the one position that changed, and
 * that hash is looked up among the current run's bases before the new basis is added. A pivot with
 * a larger step starts a new run, which is also when surplus columns are dropped. Inicia has to
 * come before the first AposPivo, since it fills the ids, the hash and both indexes.
 */
#include "solver/MemoriaBases.h"

#include <algorithm>

#include "modelo/Mistura.h"

namespace tirvano {

namespace {

// The basis hash is the wrapping sum of these terms, so a pivot subtracts the old column's term
// and adds the new one's. With the position in the high half, one column at two positions gives
// two different inputs.
std::uint64_t HashPosicao(int r, int id) {
    return Mistura((static_cast<std::uint64_t>(r) << 32) ^ static_cast<std::uint64_t>(id));
}

// An open-addressing table of this many slots or more keeps at most half of them full.
std::size_t TamanhoDoIndice(std::size_t entradas) {
    // Doubling from 64 keeps the size a power of two, which the probes need for their mask; the
    // empty half is what ends a probe. 31 entries need 64 slots and fit, 32 need 66 and get 128.
    std::size_t tamanho = 64;
    while (tamanho < 2 * entradas + 2) tamanho *= 2;
    return tamanho;
}

}  // namespace

void MemoriaBases::Inicia(const SolucaoCorte& sol, int n) {
    n_ = n;
    colunas_.clear();
    trechoColuna_.clear();
    hashColuna_.clear();
    livres_.clear();
    emUso_ = 0;
    indiceColunas_.assign(TamanhoDoIndice(static_cast<std::size_t>(2 * n)), -1);
    idPosicao_.assign(static_cast<std::size_t>(n) + 1, 0);
    hashBase_ = 0;
    std::vector<int> todas(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) todas[static_cast<std::size_t>(i) - 1] = i;
    for (int r = 1; r <= n; ++r) {
        idPosicao_[static_cast<std::size_t>(r)] = Interna(sol, r, todas);
        hashBase_ += HashPosicao(r, idPosicao_[static_cast<std::size_t>(r)]);
    }
    // Esquece moves corrida_ off 0, the number unused slots carry, and resets basesLembradas_, so
    // Lembra copies the whole basis and ignores its arguments.
    Esquece();
    Lembra(0, 0);
}

bool MemoriaBases::AposPivo(const SolucaoCorte& sol, int r, double passo, double tolerancia,
                            std::span<const int> linhas) {
    const int id = Interna(sol, r, linhas);
    hashBase_ -= HashPosicao(r, idPosicao_[static_cast<std::size_t>(r)]);
    idPosicao_[static_cast<std::size_t>(r)] = id;
    hashBase_ += HashPosicao(r, id);
    // idPosicao_ must already hold the new id, because a cleaning inside Esquece keeps only the
    // columns found there. The lookup precedes Lembra, or the basis would find itself.
    if (passo > tolerancia) Esquece();
    const bool repetida = passo <= tolerancia && Lembrada();
    Lembra(r, id);
    return repetida;
}

int MemoriaBases::ProcuraColuna(std::span<const std::int32_t> coluna, std::uint64_t h) const {
    const std::size_t mascara = indiceColunas_.size() - 1;
    for (std::size_t s = h & mascara;; s = (s + 1) & mascara) {
        const int id = indiceColunas_[s];
        if (id < 0) return -1;
        if (hashColuna_[static_cast<std::size_t>(id)] != h) continue;
        const std::span<const std::int32_t> guardada = Coluna(id);
        if (std::equal(coluna.begin(), coluna.end(), guardada.begin(), guardada.end())) return id;
    }
}

void MemoriaBases::GuardaNoIndice(int id) {
    const std::size_t mascara = indiceColunas_.size() - 1;
    std::size_t s = hashColuna_[static_cast<std::size_t>(id)] & mascara;
    while (indiceColunas_[s] >= 0) s = (s + 1) & mascara;
    indiceColunas_[s] = id;
}

// Zero rows are skipped, so different `linhas` give one key for the same column, provided they are
// increasing. Object 2 with 4 in row 3 and 1 in row 7 becomes {2, 3, 4, 7, 1}.
int MemoriaBases::Interna(const SolucaoCorte& sol, int r, std::span<const int> linhas) {
    const std::int32_t objeto = sol.ObjetoPadrao[r];
    const std::int32_t* coluna = sol.MatrizPadroes.coluna(r);
    std::uint64_t h = Mistura(static_cast<std::uint32_t>(objeto));
    nova_.clear();
    nova_.push_back(objeto);
    for (const int i : linhas)
        if (coluna[i] != 0) {
            h = Mistura(h ^ ((static_cast<std::uint64_t>(i) << 32) | static_cast<std::uint32_t>(coluna[i])));
            nova_.push_back(i);
            nova_.push_back(coluna[i]);
        }
    if (const int id = ProcuraColuna(nova_, h); id >= 0) return id;
    int id;
    if (!livres_.empty()) {
        id = livres_.back();
        livres_.pop_back();
    } else {
        id = static_cast<int>(hashColuna_.size());
        trechoColuna_.push_back({0, 0});
        hashColuna_.push_back(0);
    }
    trechoColuna_[static_cast<std::size_t>(id)] = {colunas_.size(), nova_.size()};
    colunas_.insert(colunas_.end(), nova_.begin(), nova_.end());
    hashColuna_[static_cast<std::size_t>(id)] = h;
    ++emUso_;
    // emUso_ counts the new column and its hash is stored, so RefazIndice enters it too;
    // GuardaNoIndice on top would enter it twice.
    if (TamanhoDoIndice(static_cast<std::size_t>(emUso_)) > indiceColunas_.size())
        RefazIndice();  // grown
    else
        GuardaNoIndice(id);
    return id;
}

std::vector<char> MemoriaBases::SlotsEmUso() const {
    std::vector<char> emUso(hashColuna_.size(), 1);
    for (const int l : livres_) emUso[static_cast<std::size_t>(l)] = 0;
    return emUso;
}

// The column index made again, sized for the columns in use (the free slots are not in it).
void MemoriaBases::RefazIndice() {
    const std::vector<char> emUso = SlotsEmUso();
    indiceColunas_.assign(TamanhoDoIndice(static_cast<std::size_t>(emUso_)), -1);
    for (std::size_t c = 0; c < emUso.size(); ++c)
        if (emUso[c]) GuardaNoIndice(static_cast<int>(c));
}

// Keeps only the columns of the current basis (no basis of a run is remembered then).
void MemoriaBases::LimpaColunas() {
    std::vector<char> naBase(hashColuna_.size(), 0);
    for (int r = 1; r <= n_; ++r) naBase[static_cast<std::size_t>(idPosicao_[static_cast<std::size_t>(r)])] = 1;
    const std::vector<char> emUso = SlotsEmUso();
    // A slot already free is skipped: pushed again, its id would later go to two columns. Kept
    // columns retain their ids, so idPosicao_ and hashBase_ stay valid.
    for (std::size_t c = 0; c < emUso.size(); ++c)
        if (emUso[c] && !naBase[c]) {
            livres_.push_back(static_cast<int>(c));
            --emUso_;
        }
    CompactaColunas(naBase);  // the slots still in use
    // Blanking single entries instead would cut the probe chains that run through them.
    RefazIndice();
}

// The stretches of the slots in use moved together, leaving out those of free slots.
void MemoriaBases::CompactaColunas(const std::vector<char>& emUso) {
    colunasCompactas_.clear();
    for (std::size_t c = 0; c < emUso.size(); ++c) {
        if (!emUso[c]) continue;
        Trecho& t = trechoColuna_[c];
        // Reused slots can have stretches out of slot order, hence the second buffer. With
        // stretches of 3, 5 and 3 entries and the middle slot free, the last start moves from 8 to
        // 3.
        const auto inicio = colunas_.begin() + static_cast<std::ptrdiff_t>(t.inicio);
        t.inicio = colunasCompactas_.size();
        colunasCompactas_.insert(colunasCompactas_.end(), inicio,
                                 inicio + static_cast<std::ptrdiff_t>(t.tamanho));
    }
    colunas_.swap(colunasCompactas_);
}

// A new run: no basis is remembered; the store is cleaned when it has grown.
void MemoriaBases::Esquece() {
    // A new number makes the old entries count as empty without touching them. When it wraps to 0
    // they are cleared, since reused numbers could match them.
    if (++corrida_ == 0) {
        std::fill(indiceBases_.begin(), indiceBases_.end(), Lembranca{0, 0, 0});
        corrida_ = 1;
    }
    basesLembradas_ = 0;
    posicaoMudada_.clear();
    colunaMudada_.clear();
    // Ids can be freed here because the change lists were just emptied and the next Lembra
    // overwrites primeiraBase_. With n = 100, cleaning starts at 217 columns.
    if (emUso_ > 2 * n_ + 16) LimpaColunas();
}

void MemoriaBases::Lembra(int r, int id) {
    if (basesLembradas_ == 0) {
        primeiraBase_ = idPosicao_;
    } else {
        posicaoMudada_.push_back(r);
        colunaMudada_.push_back(id);
    }
    if (TamanhoDoIndice(static_cast<std::size_t>(basesLembradas_) + 1) > indiceBases_.size()) {
        // Grown: the run's entries go into a larger index.
        std::vector<Lembranca> antigo;
        antigo.swap(indiceBases_);
        indiceBases_.assign(TamanhoDoIndice(static_cast<std::size_t>(basesLembradas_) + 1),
                            Lembranca{0, 0, 0});
        const std::size_t mascara = indiceBases_.size() - 1;
        for (const Lembranca& l : antigo) {
            if (l.corrida != corrida_) continue;
            std::size_t s = l.hash & mascara;
            while (indiceBases_[s].corrida == corrida_) s = (s + 1) & mascara;
            indiceBases_[s] = l;
        }
    }
    const std::size_t mascara = indiceBases_.size() - 1;
    std::size_t s = hashBase_ & mascara;
    while (indiceBases_[s].corrida == corrida_) s = (s + 1) & mascara;
    // The number stored is also how many changes lead from the first basis to this one.
    indiceBases_[s] = {hashBase_, basesLembradas_, corrida_};
    ++basesLembradas_;
}

bool MemoriaBases::Lembrada() const {
    const std::size_t mascara = indiceBases_.size() - 1;
    for (std::size_t s = hashBase_ & mascara; indiceBases_[s].corrida == corrida_;
         s = (s + 1) & mascara) {
        if (indiceBases_[s].hash != hashBase_) continue;
        // Basis i of the run, rebuilt and compared in full.
        std::vector<int> base = primeiraBase_;
        // Replayed in order, so the latest change to a position wins: ids 5, 6, 7 with changes (2,
        // 8) and (2, 6) are 5, 6, 7 again.
        for (int i = 0; i < indiceBases_[s].base; ++i)
            base[static_cast<std::size_t>(posicaoMudada_[static_cast<std::size_t>(i)])] =
                colunaMudada_[static_cast<std::size_t>(i)];
        if (base == idPosicao_) return true;
    }
    return false;
}

}  // namespace tirvano
