#pragma once
// 1-based vectors and the column-major pattern matrix shared by the whole core.
// Entry k is always object type k or item type k. Storage keeps an unused slot 0 in front, so
// that a raw pointer p with p[1] as entry 1 points into the array, never before it.

#include <cassert>
#include <cstdint>
#include <vector>

namespace tirvano {

template <typename T>
class Vetor1 {
public:
    Vetor1() = default;
    explicit Vetor1(int n, T valor = T{}) : dados_(static_cast<std::size_t>(n) + 1, valor) {
        dados_[0] = T{};
    }

    int tamanho() const { return dados_.empty() ? 0 : static_cast<int>(dados_.size()) - 1; }

    T& operator[](int i) {
        assert(i >= 1 && i <= tamanho());
        return dados_[static_cast<std::size_t>(i)];
    }
    const T& operator[](int i) const {
        assert(i >= 1 && i <= tamanho());
        return dados_[static_cast<std::size_t>(i)];
    }

    // Grows to at least n entries; new entries are zero, old ones are kept.
    void garante(int n) {
        if (n > tamanho()) dados_.resize(static_cast<std::size_t>(n) + 1, T{});
    }

    // Raw access for hot loops: p[1] is entry 1; p[0] is the unused slot.
    T* base1() { return dados_.data(); }
    const T* base1() const { return dados_.data(); }

    // Equal entries 1..n; the spare slot 0 is not compared.
    bool operator==(const Vetor1& outro) const {
        if (tamanho() != outro.tamanho()) return false;
        for (int i = 1; i <= tamanho(); ++i)
            if (!((*this)[i] == outro[i])) return false;
        return true;
    }

private:
    std::vector<T> dados_;  // dados_[0] is the spare slot; empty when there are no entries
};

using Vetor = Vetor1<std::int32_t>;
using VetorReal = Vetor1<double>;

// Integer matrix indexed [row, column] from 1, stored column by column so that a
// pattern (a column) is contiguous and columns can be appended cheaply.
class MatrizInteira {
public:
    MatrizInteira() = default;
    MatrizInteira(int linhas, int colunas)
        : linhas_(linhas), colunas_(colunas),
          dados_(static_cast<std::size_t>(linhas + 1) * static_cast<std::size_t>(colunas), 0) {}

    int linhas() const { return linhas_; }
    int colunas() const { return colunas_; }

    std::int32_t& operator()(int i, int j) {
        assert(i >= 1 && i <= linhas_ && j >= 1 && j <= colunas_);
        return dados_[indice(i, j)];
    }
    std::int32_t operator()(int i, int j) const {
        assert(i >= 1 && i <= linhas_ && j >= 1 && j <= colunas_);
        return dados_[indice(i, j)];
    }

    // Column j as a 1-based pointer: coluna(j)[i] is entry [i, j] (each column keeps an
    // unused slot 0 in front).
    std::int32_t* coluna(int j) {
        assert(j >= 1 && j <= colunas_);
        return dados_.data() + indice(0, j);
    }
    const std::int32_t* coluna(int j) const {
        assert(j >= 1 && j <= colunas_);
        return dados_.data() + indice(0, j);
    }

    // Grows to at least the given size, keeping every entry; new entries are zero.
    void garante(int linhas, int colunas);

    bool operator==(const MatrizInteira&) const = default;

private:
    std::size_t indice(int i, int j) const {
        return static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(linhas_ + 1) +
               static_cast<std::size_t>(i);
    }

    int linhas_ = 0;
    int colunas_ = 0;
    std::vector<std::int32_t> dados_;
};

}  // namespace tirvano
