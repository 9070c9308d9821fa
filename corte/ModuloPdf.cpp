// The module side of corte/ModuloPdf.h: the one function it exports.

#include "corte/ModuloPdf.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace {

void CopiaMensagem(const char* mensagem, char* erro, std::size_t tamanho) {
    if (tamanho == 0) return;
    const std::size_t n = std::min(std::strlen(mensagem), tamanho - 1);
    std::memcpy(erro, mensagem, n);
    erro[n] = '\0';
}

}  // namespace

// Nothing but a status crosses back: an exception thrown here is caught here.
extern "C" __attribute__((visibility("default"))) int tirvano_grava_pdf_1(
    const tirvano::corte::PedidoPdf* pedido, char* erro, std::size_t tamanho) noexcept {
    try {
        tirvano::GravaPdfCorte(*pedido->caminho, *pedido->instancia, *pedido->plano,
                               *pedido->dados);
        return 0;
    } catch (const std::exception& e) {
        CopiaMensagem(e.what(), erro, tamanho);
    } catch (...) {
        CopiaMensagem("Erro desconhecido ao desenhar o PDF.", erro, tamanho);
    }
    return 1;
}
