/*
 * Checks typed values and inserts or removes rows in the 1-based parallel vectors of an instance.
 * ValidaValor only judges a text; storing the number is up to the caller, through the reference
 * Valor returns. Each insertion or removal first asks VerificaDimensoes about the new count, then
 * shifts the vectors using the old count, and only then changes the count. An empty result means
 * the edit was made; a text means it was refused and the instance is unchanged.
 */
#include "janela/EdicaoInstancia.h"

#include <cstdint>

#include "io/Numeros.h"

namespace tirvano {

namespace {

// Only the lower bound differs between fields; the upper one is INT32_MAX for all of them.
struct Faixa {
    int minimo;
    const char* descricao;  // the value in a sentence
};

Faixa FaixaDe(CampoInstancia campo) {
    switch (campo) {
        case CampoInstancia::ComprimentoObjeto:
            return {0, "O comprimento de um objeto"};
        case CampoInstancia::EstoqueObjeto:
            return {0, "O estoque de um objeto"};
        case CampoInstancia::TamanhoItem:
            return {1, "O tamanho de um item"};
        case CampoInstancia::DemandaItem:
            return {0, "A demanda de um item"};
    }
    // Not reached for the four enumerators; it gives the function a return after the switch.
    return {0, ""};
}

QString Texto(const std::string& s) {
    return QString::fromStdString(s);
}

// Moves entries posicao+1..n one place up (to make room at posicao+1) in each vector.
template <typename... V>
void AbreEspaco(int posicao, int n, V&... vetores) {
    (vetores.garante(n + 1), ...);
    // Goes from the top down so that no entry is overwritten before it has moved. With n = 4 and
    // posicao = 1, 4 goes to 5, 3 to 4 and 2 to 3. Slot 2 keeps its old value until the caller
    // fills it.
    for (int k = n; k > posicao; --k) ((vetores[k + 1] = vetores[k]), ...);
}

// Closes the gap from the bottom up and clears the slot left over. With n = 4 and posicao = 2, 3
// goes to 2, 4 to 3, and slot 4 becomes 0. When posicao equals n, only the clearing happens.
template <typename... V>
void FechaEspaco(int posicao, int n, V&... vetores) {
    for (int k = posicao; k < n; ++k) ((vetores[k] = vetores[k + 1]), ...);
    ((vetores[n] = 0), ...);
}

// Needs the new Nb, so callers change the count first.
void RenumeraObjetos(Instancia& inst) {
    inst.IdObjeto.garante(inst.Nb);
    for (int k = 1; k <= inst.Nb; ++k) inst.IdObjeto[k] = k;
}

}  // namespace

ValorDigitado ValidaValor(CampoInstancia campo, const QString& texto) {
    const Faixa faixa = FaixaDe(campo);
    // Read as 64 bits so that a whole number too big for int, such as 3000000000, gets the range
    // message instead of being called invalid.
    const auto lido = LeInteiro(texto.trimmed().toStdString(), INT64_MIN, INT64_MAX);
    if (!lido)
        return {std::nullopt, QStringLiteral("'%1' não é um valor inteiro válido.").arg(texto)};
    if (*lido < faixa.minimo || *lido > INT32_MAX)
        return {std::nullopt,
                QStringLiteral("%1 deve estar entre %2 e %3; o valor anterior foi mantido.")
                    .arg(QString::fromUtf8(faixa.descricao))
                    .arg(faixa.minimo)
                    .arg(INT32_MAX)};
    return {static_cast<int>(*lido), QString()};
}

// Does no bounds check: linha counts from 1 and must be an existing row.
int& Valor(Instancia& inst, CampoInstancia campo, int linha) {
    switch (campo) {
        case CampoInstancia::ComprimentoObjeto:
            return inst.ComprimentoObjeto[linha];
        case CampoInstancia::EstoqueObjeto:
            return inst.EstoqueObjeto[linha];
        case CampoInstancia::TamanhoItem:
            return inst.TamanhoItem[linha];
        case CampoInstancia::DemandaItem:
            break;
    }
    return inst.DemandaItem[linha];
}

// posicao may run from 0 to Nb; the new row lands at posicao + 1, so Nb appends at the end.
std::optional<QString> InsereObjeto(Instancia& inst, int posicao, int comprimento) {
    if (auto recusa = VerificaDimensoes(inst.Nb + 1, inst.m)) return Texto(*recusa);
    AbreEspaco(posicao, inst.Nb, inst.ComprimentoObjeto, inst.EstoqueObjeto, inst.IdObjeto);
    inst.ComprimentoObjeto[posicao + 1] = comprimento;
    inst.EstoqueObjeto[posicao + 1] = 0;
    ++inst.Nb;
    RenumeraObjetos(inst);
    return std::nullopt;
}

// Items carry no label vector, so there is nothing to renumber after the shift.
std::optional<QString> InsereItem(Instancia& inst, int posicao, int tamanho) {
    if (auto recusa = VerificaDimensoes(inst.Nb, inst.m + 1)) return Texto(*recusa);
    AbreEspaco(posicao, inst.m, inst.TamanhoItem, inst.DemandaItem);
    inst.TamanhoItem[posicao + 1] = tamanho;
    inst.DemandaItem[posicao + 1] = 0;
    ++inst.m;
    return std::nullopt;
}

std::optional<QString> RemoveObjeto(Instancia& inst, int k) {
    if (inst.Nb <= 1) return QStringLiteral("A instância precisa de pelo menos um tipo de objeto.");
    if (auto recusa = VerificaDimensoes(inst.Nb - 1, inst.m)) return Texto(*recusa);
    // Takes the old count, because the last occupied slot is the one to be cleared.
    FechaEspaco(k, inst.Nb, inst.ComprimentoObjeto, inst.EstoqueObjeto, inst.IdObjeto);
    --inst.Nb;
    RenumeraObjetos(inst);
    return std::nullopt;
}

std::optional<QString> RemoveItem(Instancia& inst, int i) {
    if (inst.m <= 1) return QStringLiteral("A instância precisa de pelo menos um tipo de item.");
    if (auto recusa = VerificaDimensoes(inst.Nb, inst.m - 1)) return Texto(*recusa);
    FechaEspaco(i, inst.m, inst.TamanhoItem, inst.DemandaItem);
    --inst.m;
    return std::nullopt;
}

}  // namespace tirvano
