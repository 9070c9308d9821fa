#pragma once
// The bases a revised simplex met since its last pivot with a step above the tolerance, so
// that a run of degenerate pivots that brings one back (the solve is cycling) is seen.

#include <cstdint>
#include <span>
#include <vector>

#include "modelo/SolucaoCorte.h"

namespace tirvano {

// A basis is the column at each position r = 1..n (its ObjetoPadrao entry and rows 1..n of
// the matrix). Columns are interned, so that a basis is n column numbers and its hash is
// updated in O(1) per pivot; the bases of a run are kept as its first one and the position
// and column each pivot changed, and equality is always checked in full, never taken from
// the hash. A column is kept while the current basis or a remembered one holds it: the
// store is cleaned, when the run ends, once it holds twice as many columns as a basis.
// Columns are kept by their nonzero entries only: a basis column holds a few pieces, or a
// single entry, so a dense copy of n rows per pivot would be most of the store's work.
class MemoriaBases {
public:
    // The basis of `sol` is the first one remembered.
    void Inicia(const SolucaoCorte& sol, int n);

    // Called after each pivot at position r with step `passo` (`tolerancia` tells a proper
    // step from a degenerate one). `linhas` lists, in increasing order, rows among which are
    // all those where the new column is not 0 (it may list others). Returns true when the new
    // basis is one remembered.
    bool AposPivo(const SolucaoCorte& sol, int r, double passo, double tolerancia,
                  std::span<const int> linhas);

private:
    // The id of the column at position r, whose nonzero rows are among `linhas` (increasing).
    int Interna(const SolucaoCorte& sol, int r, std::span<const int> linhas);
    int ProcuraColuna(std::span<const std::int32_t> coluna, std::uint64_t h) const;
    void GuardaNoIndice(int id);
    std::vector<char> SlotsEmUso() const;
    void RefazIndice();
    void LimpaColunas();
    void CompactaColunas(const std::vector<char>& emUso);
    void Esquece();
    void Lembra(int r, int id);
    bool Lembrada() const;
    std::span<const std::int32_t> Coluna(int id) const {
        const Trecho t = trechoColuna_[static_cast<std::size_t>(id)];
        return {colunas_.data() + t.inicio, t.tamanho};
    }

    int n_ = 0;
    // The column store: each slot's column (its ObjetoPadrao entry, then row and value of
    // each nonzero row, rows increasing) is a stretch of colunas_, which only grows between
    // cleanings (a freed slot's stretch stays behind until the next one); each slot's hash,
    // the free slots and an open-addressing index of the slots in use (-1: empty).
    struct Trecho {
        std::size_t inicio;
        std::size_t tamanho;
    };
    std::vector<std::int32_t> colunas_, colunasCompactas_, nova_;
    std::vector<Trecho> trechoColuna_;
    std::vector<std::uint64_t> hashColuna_;
    std::vector<int> livres_;
    int emUso_ = 0;
    std::vector<int> indiceColunas_;
    // The current basis: the column at each position, and its hash.
    std::vector<int> idPosicao_;
    std::uint64_t hashBase_ = 0;
    // The run: its first basis, then (position, column) per pivot; basis i of the run is the
    // first with the first i changes made. An open-addressing index of their hashes; a slot
    // belongs to the run only when it carries the run's number.
    std::vector<int> primeiraBase_;
    std::vector<int> posicaoMudada_, colunaMudada_;
    struct Lembranca {
        std::uint64_t hash;
        int base;
        std::uint32_t corrida;
    };
    std::vector<Lembranca> indiceBases_;
    int basesLembradas_ = 0;
    std::uint32_t corrida_ = 0;
};

}  // namespace tirvano
