#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "corte/Corte.h"
#include "io/ArquivoInstancia.h"
#include "io/ImportaCsv.h"
#include "modelo/Erros.h"

namespace tirvano::corte {

// corte importar ITENS.csv [BARRAS.csv] SAIDA: an instance file from spreadsheet rows. Without
// BARRAS.csv, SAIDA must already be an instance file: its objects (and its kerf, trims, minimum
// offcut and unit) are kept and its items replaced. Everything is read and checked before
// SAIDA is written; a refusal leaves it as it was.
int ComandoImportar(const Argumentos& argumentos, std::ostream& saida, std::ostream& erro) {
    if (argumentos.size() != 2 && argumentos.size() != 3) return ErroDeUso(erro);
    for (const std::string& a : argumentos)
        if (a.size() > 1 && a[0] == '-' && a[1] == '-') return ErroDeUso(erro);
    const std::string& destino = argumentos.back();

    const std::vector<LinhaCsv> itens = LeArquivoCsv(argumentos[0]);
    std::optional<std::vector<LinhaCsv>> objetos;
    Instancia base;
    if (argumentos.size() == 3) {
        objetos = LeArquivoCsv(argumentos[1]);
    } else {
        std::error_code ec;
        if (!std::filesystem::exists(destino, ec))
            throw ErroEntrada("Falta o arquivo de barras: \"" + destino +
                              "\" não existe, então não há objetos a manter. Use corte importar "
                              "ITENS.csv BARRAS.csv SAIDA.");
        try {
            base = LeInstancia(destino);
        } catch (const ErroEntrada& e) {
            throw ErroEntrada(std::string(e.what()) + " Sem BARRAS.csv, SAIDA deve ser um arquivo " +
                              "de instância cujos objetos são mantidos; nada foi gravado.");
        }
    }
    const Instancia inst = ImportaCsv(itens, objetos, base);
    GravarArquivo(inst, destino);
    saida << "O arquivo " << destino << " foi gravado: " << inst.Nb << " tipos de objetos, " << inst.m
          << " tipos de itens.\n";
    return kSucesso;
}

}  // namespace tirvano::corte
