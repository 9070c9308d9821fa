#include "modelo/GeometriaPadrao.h"

namespace tirvano {

std::int64_t ComprimentoPadrao(const Instancia& inst, const std::int32_t* pecas) {
    std::int64_t usado = 0;
    for (int i = 1; i <= inst.m; ++i)
        usado += static_cast<std::int64_t>(pecas[i]) * inst.TamanhoItem[i];
    return usado;
}

bool CabeNoObjeto(const Instancia& inst, const std::int32_t* pecas, int objeto) {
    return ComprimentoPadrao(inst, pecas) <= inst.ComprimentoObjeto[objeto];
}

std::int64_t PerdaPadrao(const Instancia& inst, const std::int32_t* pecas, int objeto) {
    return inst.ComprimentoObjeto[objeto] - ComprimentoPadrao(inst, pecas);
}

}  // namespace tirvano
