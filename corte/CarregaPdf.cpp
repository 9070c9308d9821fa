// The program side of corte/ModuloPdf.h: finding and loading the module.

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "corte/ModuloPdf.h"
#include "modelo/Erros.h"

namespace tirvano::corte {

namespace {

// Where the module may be: beside the program (the build folder, where the tests run too),
// then where `cmake --install` puts it. Only those places: never a path the environment names.
std::vector<std::filesystem::path> LugaresDoModulo() {
    std::error_code erro;
    const std::filesystem::path programa = std::filesystem::read_symlink("/proc/self/exe", erro);
    if (erro) return {};
    const std::filesystem::path pasta = programa.parent_path();
    return {pasta / kModuloPdf, pasta / ".." / "lib" / "tirvano" / kModuloPdf};
}

FuncaoGravaPdf AbreModulo() {
    const std::vector<std::filesystem::path> lugares = LugaresDoModulo();
    std::string motivos = lugares.empty() ? "o caminho do programa não é conhecido" : "";
    for (const std::filesystem::path& lugar : lugares) {
        // Kept loaded to the end: Qt does not expect to be unloaded.
        void* modulo = dlopen(lugar.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (modulo != nullptr) {
            if (void* funcao = dlsym(modulo, kFuncaoGravaPdf))
                return reinterpret_cast<FuncaoGravaPdf>(funcao);
        }
        motivos += (motivos.empty() ? "" : "; ") +
                   (modulo == nullptr ? std::string(dlerror())
                                      : std::string(lugar) + " é de outra versão do corte");
    }
    throw ErroEntrada(std::string("O suporte a PDF (") + kModuloPdf +
                      ") não foi encontrado junto deste corte (" + motivos +
                      "): instale-o de novo, ou use --lista ou --csv.");
}

FuncaoGravaPdf Modulo() {
    static const FuncaoGravaPdf funcao = AbreModulo();
    return funcao;
}

}  // namespace

void CarregaModuloPdf() {
    Modulo();
}

void GravaPdf(const std::string& caminho, const Instancia& inst, const SolucaoCorte& plano,
              const DadosPdf& dados) {
    const PedidoPdf pedido{&caminho, &inst, &plano, &dados};
    char erro[1024] = {};
    if (Modulo()(&pedido, erro, sizeof erro) != 0) throw ErroEntrada(erro);
}

}  // namespace tirvano::corte
