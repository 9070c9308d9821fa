#pragma once
// Edits of the instance made in the main window's grids: one value checked and stored, a row
// inserted or removed. The counts keep obeying VerificaDimensoes.

#include <QString>
#include <optional>

#include "modelo/Instancia.h"

namespace tirvano {

// The values a grid cell holds.
enum class CampoInstancia { ComprimentoObjeto, EstoqueObjeto, TamanhoItem, DemandaItem };

// A typed value: the whole number when it is one and lies in the field's range, otherwise the
// reason it is refused (for the status bar).
struct ValorDigitado {
    std::optional<int> valor;
    QString motivo;
};
ValorDigitado ValidaValor(CampoInstancia campo, const QString& texto);

int& Valor(Instancia& inst, CampoInstancia campo, int linha);

// A row after `posicao` (0: first) with the given length and nothing to cut or in stock; the
// object labels become 1..Nb. Nothing when the new count would be refused: then the reason.
std::optional<QString> InsereObjeto(Instancia& inst, int posicao, int comprimento);
std::optional<QString> InsereItem(Instancia& inst, int posicao, int tamanho);
// Removes row k; refused when it is the last one.
std::optional<QString> RemoveObjeto(Instancia& inst, int k);
std::optional<QString> RemoveItem(Instancia& inst, int i);

}  // namespace tirvano
