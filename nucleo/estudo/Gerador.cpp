#include "estudo/Gerador.h"

// Random instances. One std::mt19937_64, seeded once per generation, feeds every draw; a
// draw with bound N is a hand-written unbiased reduction of the raw 64-bit output (the std
// distributions differ between library implementations, and a seed must give the same
// instance everywhere). Each of the five loops redraws the same position until the value
// is accepted, so every loop that could never finish is refused before it starts.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <string>

#include "modelo/Erros.h"

namespace tirvano {

namespace {

constexpr int kComprimentosObjeto = 1000;  // object lengths are drawn in 0..999

class Sorteio {
public:
    explicit Sorteio(std::uint64_t semente) : gerador_(semente) {}

    // Uniform integer in 0..limite-1 (limite >= 1). Raw outputs below 2^64 mod limite are
    // rejected so that every residue is equally likely.
    std::int32_t operator()(std::int32_t limite) {
        const std::uint64_t n = static_cast<std::uint64_t>(limite);
        const std::uint64_t piso = (0 - n) % n;  // 2^64 mod n
        for (;;) {
            const std::uint64_t bruto = gerador_();
            if (bruto >= piso) return static_cast<std::int32_t>(bruto % n);
        }
    }

private:
    std::mt19937_64 gerador_;
};

std::string Texto(double valor) {
    std::string s = std::to_string(valor);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

void VerificaContagens(const Instancia& inst, int a, double f1, double f2) {
    if (inst.Nb < 1)
        throw ErroEntrada("Não é possível gerar um exemplo com " + std::to_string(inst.Nb) +
                          " tipos de objetos: informe pelo menos 1 tipo de objeto.");
    if (inst.Nb > kComprimentosObjeto)
        throw ErroEntrada("Não é possível gerar " + std::to_string(inst.Nb) +
                          " tipos de objetos com comprimentos distintos entre 0 e 999: informe "
                          "no máximo 1000 tipos de objetos.");
    if (inst.m < 1)
        throw ErroEntrada("Não é possível gerar um exemplo com " + std::to_string(inst.m) +
                          " tipos de itens: informe pelo menos 1 tipo de item.");
    // Item lengths are distinct and below the average object length (< 1000).
    if (inst.m > kComprimentosObjeto)
        throw ErroEntrada("Não é possível gerar " + std::to_string(inst.m) +
                          " tipos de itens com tamanhos distintos menores que 1000: informe "
                          "menos tipos de itens.");
    if (a < 2)
        throw ErroEntrada("Limite de demanda inválido (" + std::to_string(a) +
                          "): deve ser pelo menos 2 para sortear demandas de 1 a " +
                          std::to_string(a) + "-1.");
    if (!std::isfinite(f1) || !std::isfinite(f2))
        throw ErroEntrada("Frações de tamanho dos itens inválidas: use números reais finitos.");
}

// Item lengths t drawn in 0..A-1 and accepted when lo < t < hi: how many values qualify.
long long ValoresPossiveis(long long A, long long lo, long long hi) {
    const long long menor = std::max(lo + 1, 0LL);
    const long long maior = std::min(hi - 1, A - 1);
    return std::max(0LL, maior - menor + 1);
}

// floor(A x f), kept within a range that cannot overflow; values past it compare with
// every t in 0..A-1 the same way.
long long PisoLimitado(double A, double f) {
    const double v = std::floor(A * f);
    if (v < -1) return -1;
    if (v > kComprimentosObjeto + 1) return kComprimentosObjeto + 1;
    return static_cast<long long>(v);
}

}  // namespace

const std::array<ClasseGerador, 6>& ClassesGerador() {
    static const std::array<ClasseGerador, 6> classes = {{
        {"Itens P - Demandas P", 10, 0.01, 0.2},
        {"Itens P - Demandas G", 100, 0.01, 0.2},
        {"Itens M - Demandas P", 10, 0.01, 0.8},
        {"Itens M - Demandas G", 100, 0.01, 0.8},
        {"Itens G - Demandas P", 10, 0.2, 0.8},
        {"Itens G - Demandas G", 100, 0.2, 0.8},
    }};
    return classes;
}

Instancia InstanciaGerada(int classe, int Nb, int m, std::uint64_t semente) {
    const ClasseGerador& c = ClassesGerador().at(static_cast<std::size_t>(classe));
    Instancia inst;
    inst.Nb = Nb;
    inst.m = m;
    GerarExemplo(inst, c.a, c.f1, c.f2, semente);
    return inst;
}

void GerarExemplo(Instancia& inst, int a, double f1, double f2, std::uint64_t semente) {
    VerificaContagens(inst, a, f1, f2);
    const int Nb = inst.Nb;
    const int m = inst.m;

    // Generate into a copy: a refusal half-way must leave the caller's instance as it was.
    Instancia novo = inst;
    novo.ComprimentoObjeto.garante(Nb);
    novo.IdObjeto.garante(Nb);
    novo.EstoqueObjeto.garante(Nb);
    novo.TamanhoItem.garante(m);
    novo.DemandaItem.garante(m);
    Sorteio sorteia(semente);

    // 1. Object lengths: pairwise distinct in 0..999 (O(Nb^2) comparisons, Nb <= 1000).
    for (int k = 1; k <= Nb;) {
        const std::int32_t comprimento = sorteia(kComprimentosObjeto);
        novo.ComprimentoObjeto[k] = comprimento;
        novo.IdObjeto[k] = k;
        bool distinto = true;
        for (int l = 1; l < k && distinto; ++l)
            distinto = novo.ComprimentoObjeto[l] != comprimento;
        if (distinto) ++k;
    }

    // 2. Stocks: floor(v x m / 2) > 1, different from the previous type's stock. With m >= 1
    // the draw v = 999 alone gives at least 499, and two values above 1 exist, so this ends.
    for (int k = 1; k <= Nb;) {
        const double v = sorteia(1000);
        const auto estoque = static_cast<std::int32_t>(std::floor(v * m / 2));
        novo.EstoqueObjeto[k] = estoque;
        if (estoque > 1 && (k == 1 || estoque != novo.EstoqueObjeto[k - 1])) ++k;
    }

    // 3. Average object length.
    double soma = 0;
    for (int k = 1; k <= Nb; ++k) soma += novo.ComprimentoObjeto[k];
    const double A = std::floor(soma / Nb);

    // 4. Item lengths: pairwise distinct, strictly between lo and hi, drawn in 0..A-1.
    const long long lo = PisoLimitado(A, f1);
    const long long hi = PisoLimitado(A, f2);
    if (A < 1)
        throw ErroEntrada("O comprimento médio dos objetos sorteados é " + Texto(A) +
                          ", e assim não há tamanhos de itens possíveis: gere novamente "
                          "(outra semente) ou use mais tipos de objetos.");
    const long long possiveis = ValoresPossiveis(static_cast<long long>(A), lo, hi);
    if (possiveis < m)
        throw ErroEntrada(
            "Não há tamanhos de itens distintos suficientes: com o comprimento médio dos objetos " +
            Texto(A) + " a classe escolhida admite " + std::to_string(possiveis) +
            " tamanhos (maiores que " + std::to_string(lo) + " e menores que " +
            std::to_string(hi) + "), mas foram pedidos " + std::to_string(m) +
            " tipos de itens. Use no máximo " + std::to_string(possiveis) +
            " tipos de itens, escolha uma classe de itens maiores ou gere novamente.");
    const auto limiteItem = static_cast<std::int32_t>(A);
    for (int i = 1; i <= m;) {
        const std::int32_t t = sorteia(limiteItem);
        novo.TamanhoItem[i] = t;
        bool aceito = lo < t && t < hi;
        for (int l = 1; l < i && aceito; ++l) aceito = novo.TamanhoItem[l] != t;
        if (aceito) ++i;
    }

    // 5. Demands in 1..a-1.
    for (int i = 1; i <= m;) {
        const std::int32_t d = sorteia(a);
        novo.DemandaItem[i] = d;
        if (1 <= d && d <= a) ++i;
    }

    inst = std::move(novo);
}

std::uint64_t SementeDoRelogio() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace tirvano
