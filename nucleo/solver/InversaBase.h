#pragma once
// The dense explicit basis inverse of the revised simplex and its two O(n^2) steps: the
// updated entering column and the in-place pivot. Stored column by column, so that both
// steps run down contiguous columns with vector instructions (AVX-512 or AVX2 when the
// processor has them, SSE2 otherwise). Every entry is computed with exactly the operations,
// in exactly the order, of the plain row-by-row loops: one product and one sum per entry and
// pivot, never fused, the same rows and columns touched.
//
// A pivot changes each column on its own: column k gains y x p(k) in the rows the pivot
// changes, and its entry in the pivot row becomes p(k) = -B^-1[r, k] / y(r), which only
// that column's entry decides. So a column may lag a few pivots behind and take them later,
// in order, while it sits in the cache: each one is loaded once for several pivots instead of
// once for each. A column is brought up to date when it is read (the updated column), and
// otherwise in turn, a block of neighbouring columns per pivot; the pivot row is computed
// from the lagging entries and the pivots they still miss.

#include <cstdint>
#include <vector>

namespace tirvano {

class InversaBase {
public:
    // Pivots a column may lag behind (a power of two); 1 applies every pivot to every column
    // at once. As many as a pass over a column takes: more only lengthens the pivot row's
    // catching up.
    static constexpr int kAtrasoPadrao = 8;

    // n x n zeros. The rows listed in `inertes` are those of the basis that no pivot ever
    // touches: never the pivot row, always 0 in the updated column. Their row of B^-1 stays
    // e_i, and their column stays the negative of column `espelho` in every other row (the
    // caller's starting inverse must have that form). Neither is stored, so every O(n^2)
    // step runs over the other rows and columns only.
    //
    // The rows listed in `adormecidas` start asleep, each with its column: a row no pivot has
    // changed yet (the updated column 0 there, never the pivot row) keeps its starting values,
    // so the pivots' passes and the sums of an updated column leave it out until one does, and
    // its column stays so too while the row sleeps. Both are 0 outside their common entry
    // (the caller's starting inverse must have that form: a slack's unit row and column).
    // Only the speed depends on the list: rows likely to stay as they are for long, such as
    // the object rows of slacks that never leave.
    void Redimensiona(int n, const std::vector<int>& inertes = {}, int espelho = 0,
                      int atraso = kAtrasoPadrao, const std::vector<int>& adormecidas = {});
    void Zera();
    int n() const { return n_; }
    // The widest vector instructions to use, from the next Redimensiona on: 0 SSE2, 1 AVX2,
    // 2 AVX-512 (the default), never wider than the processor has. For tests.
    void LimitaVetor(int maximo) { vetorMaximo_ = maximo; }

    // B^-1[i, k], 1-based. Writes to an inert row or column are implied and not stored;
    // Define is for the starting inverse, before any pivot.
    void Define(int i, int k, double v);
    double valor(int i, int k);

    // y[i] = -(sum over j in naoNulos, in that order, of B^-1[i, j] c[j]) - B^-1[i, colunaObjeto]
    // for i = 1..n, the sum starting from 0 (-0 in the inert rows). No index of naoNulos nor
    // colunaObjeto may be inert. The asleep rows where y is not 0 wake up: y is 0 in every
    // row but those of LinhasAcordadas.
    void ColunaAtualizada(const std::vector<int>& naoNulos, const double* c, int colunaObjeto,
                          double* y);
    // The same in short steps, for a caller with time to spare before it knows whether it
    // needs that column: IniciaColuna, then PassoColuna until it returns false (y is then
    // complete). Nothing else may use the inverse in between but AdiantaColuna; a
    // ColunaAtualizada or another IniciaColuna drops the steps under way.
    // naoNulos and c are read as the steps go.
    void IniciaColuna(const std::vector<int>& naoNulos, const double* c, int colunaObjeto,
                      double* y);
    bool PassoColuna();

    // The pivot on row r with the updated column y (y[r] != 0, r not inert), in two steps.
    // PreparaPivo: the new row r, -row r / y[r], into pivo[1..n]. AplicaPivo: the pivot is
    // recorded (y is read again then) and the columns whose turn it is take their pending
    // pivots. In between the caller may bring columns up to date (AdiantaColuna) and do work
    // that touches neither the inverse nor y. A pivot prepared and not applied may also be
    // dropped: the inverse can then be used as before, and the next PreparaPivo replaces it.
    void PreparaPivo(int r, const double* y, double* pivo);
    void AplicaPivo();

    // destino[k] = destino[k] + fator x v[k] for k = 1..n where v[k] is not 0 (the others are
    // left as they are): what a pivot row does to the duals, or an updated column to x.
    void SomaOndeNaoNulo(double* destino, const double* v, double fator) const;

    // Brings one more column up to date ahead of its turn, the next one in a round over the
    // awake columns that lacks pivots, from the block the next AplicaPivo takes; false when
    // every column is up to date. For time that would otherwise be spent waiting: the next
    // pivot, updated column and pivot row then have less to apply. Only the speed depends
    // on it.
    bool AdiantaColuna();

    // The awake rows, in increasing order (never an inert one). y of PreparaPivo must be the
    // last ColunaAtualizada's, which left no asleep row where it is not 0.
    const std::vector<int>& LinhasAcordadas() const { return linhasAcordadas_; }

private:
    double* coluna(int q) { return dados_.data() + static_cast<std::size_t>(q - 1) * passo_; }
    double* yPendente(int s) { return yPendente_.data() + static_cast<std::size_t>(s) * passo_; }
    double* pPendente(int s) { return pPendente_.data() + static_cast<std::size_t>(s) * passo_; }
    // (A power of two: a mask, where a division would cost as much as a few pivots' gather.)
    int Vaga(std::uint64_t pivo) const {
        return static_cast<int>(pivo & static_cast<std::uint64_t>(atraso_ - 1));
    }
    // The place after s: the places follow the pivots, so a walk over them steps instead of
    // dividing for each.
    int VagaSeguinte(int s) const { return s + 1 == atraso_ ? 0 : s + 1; }
    // Applies the pivots column q (a stored position) still lacks, or only the first
    // `maximo` of them that change it (by default all).
    void PoeEmDia(int q, int maximo = 1 << 30);
    // The same for every column of block b.
    void PoeEmDiaBloco(int b);
    // Row rq (a stored position) of the current inverse, from the lagging columns.
    void LinhaAtual(int rq, double* linha);
    // The asleep row in place v wakes up, and its column: each trades places with the first
    // asleep one.
    void Acorda(int v);
    void PoeComoNoInicio();
    // The pivot PreparaPivo left to record: its updated column and pivot row (a place).
    struct PivoPreparado {
        const double* y = nullptr;
        int rq = 0;
    } preparado_;
    void RegistraPivo();
    void PoeAcordadas(int acordadas);

    int n_ = 0;
    // The stored columns: position q = 1..nc of the storage holds column guardada_[q];
    // compacta_[i] is the position of column i, 0 when i is inert.
    int nc_ = 0;
    std::vector<int> guardada_, compacta_;
    // Rows have places of their own, 1..nc in the storage of every column: the awake rows
    // first, in places 1..acordadas_ (they never move), then the asleep ones, which a pivot
    // wakes by trading places. The passes run over the awake places only (tamanhoAcordado_
    // entries, whole vectors). linhaNaVaga_[v] is the row in place v, vagaDaLinha_[i] the
    // place of row i (0 when inert).
    std::vector<int> linhaNaVaga_, vagaDaLinha_;
    int acordadas_ = 0;
    std::vector<int> linhasAcordadas_;  // the rows of places 1..acordadas_, in increasing order
    // The columns likewise: a row and its column sleep and wake together, so the awake columns
    // are those of positions 1..acordadas_, the asleep ones after them; guardada_ and
    // compacta_ change as they wake.
    std::size_t tamanhoAcordado_ = 0;
    // The starting layout, the same for rows and columns (kept for Zera): ordemInicial_[v] is
    // the row and column in place v, lugarInicial_[i] the place of i; the first
    // acordadasInicial_ start awake.
    std::vector<int> ordemInicial_, lugarInicial_;
    int acordadasInicial_ = 0;
    int espelho_ = 0;
    std::vector<int> inertes_;
    std::size_t passo_ = 0;  // doubles per column: nc + 1 (slot 0 spare) rounded up to 8
    std::vector<double> dados_;
    std::vector<double> soma_, yc_, linha_;
    // soma_ may hold values past the awake places (0 there otherwise): set by a sum over an
    // asleep column, and when the awake places shrink back (Zera).
    bool somaAlemDasAcordadas_ = false;
    // The updated column under way in steps: its arguments, the next entry of naoNulos, and
    // the group of columns not yet added to soma_.
    struct ColunaEmPassos {
        const std::vector<int>* naoNulos = nullptr;
        const double* c = nullptr;
        int colunaObjeto = 0;
        double* y = nullptr;
        std::size_t proxima = 0;
        static constexpr int kGrupo = 8;  // columns per pass over the sums
        const double* colunas[kGrupo];
        double fatores[kGrupo];
        int G = 0;
        bool comAdormecida = false;  // the group holds an asleep column: summed in every row
        bool ativa = false;
    } passos_;
    void SomaGrupo();
    void FechaColuna();
    int vetor_ = 0;  // widest vector instructions in use: 0 SSE2, 1 AVX2, 2 AVX-512
    int vetorMaximo_ = 2;

    // The pivots some column still lacks, in a ring of atraso_ places: pivot number p sits in
    // place p mod atraso_ with its stored pivot row, its updated column (0 in the rows it
    // leaves alone, the pivot row included) and its new pivot row. Column q has taken the
    // first aplicados_[q] pivots; total_ pivots were made.
    int atraso_ = 1;
    std::uint64_t total_ = 0;
    std::vector<std::uint64_t> aplicados_;
    std::vector<double> yPendente_, pPendente_;
    std::vector<int> linhaPendente_;
    // No two pivots of the ring share a pivot row (the usual case): a group of pivots on a
    // column then need not look for a later replacement of each pivot row's entry.
    bool linhasDistintas_ = true;
    bool LinhasDoAnelDistintas() const;
    // The columns go up to date in blocks of neighbours (a multiple of 4 columns); block b
    // was brought up to date as a whole after emDiaBloco_[b] pivots, so every column of it
    // has taken at least those.
    int TamanhoDoBloco() const { return ((nc_ + atraso_ - 1) / atraso_ + 3) / 4 * 4; }
    std::vector<std::uint64_t> emDiaBloco_;
    int proximaAdiantada_ = 1;  // where AdiantaColuna's round goes on (set by AplicaPivo)
};

}  // namespace tirvano
