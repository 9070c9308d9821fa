/*
 * Draws a plan to PDF bytes in memory and only then writes them to the file, so a drawing that
 * fails leaves the destination untouched.
 */
#include "desenho/PdfCorte.h"

#include <QByteArray>

#include "desenho/AplicacaoGui.h"
#include "desenho/DocumentoCorte.h"
#include "io/ArquivoTexto.h"
#include "io/ListaCorte.h"
#include "modelo/Erros.h"

namespace tirvano {

void GravaPdfCorte(const std::string& caminho, const Instancia& inst, const SolucaoCorte& plano,
                   const DadosPdf& dados) {
    QByteArray pdf;
    {
        // Must live until the drawing is done, as fonts need the Gui application. The bytes are
        // declared outside the block and outlast it.
        const AplicacaoGuiSobDemanda aplicacao;
        CabecalhoDocumento cabecalho;
        cabecalho.instancia = QString::fromStdString(dados.instancia);
        cabecalho.metodo = QString::fromStdString(dados.metodo);
        cabecalho.data = QString::fromStdString(dados.data);
        cabecalho.semPlano = QString::fromStdString(dados.semPlano);
        // Stands in for `plano` when there is no plan, so the list is built from no pattern and
        // the diagram stays empty.
        SolucaoCorte vazio(inst);
        const SolucaoCorte& desenhado = dados.semPlano.empty() ? plano : vazio;
        PinturaDiagrama diagrama;
        if (dados.semPlano.empty()) diagrama.mostra(inst, desenhado, ',');
        pdf = PdfDocumento(cabecalho, MontaListaCorte(inst, desenhado), diagrama, ',');
    }
    if (pdf.isEmpty()) throw ErroEntrada("Não foi possível desenhar o PDF \"" + caminho + "\".");
    // The one writer of the core: the file is replaced only through it.
    GravaArquivoSeguro(caminho, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

}  // namespace tirvano
