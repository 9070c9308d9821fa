#pragma once
// The "Lista de Corte" tab: the cutting list of the plan on screen, as the operator at the saw
// reads it (one row per pattern: how many bars, which bar, the pieces in cutting order, the
// offcut, usable or waste) and the totals, with the buttons that print it or save it as PDF
// or CSV. Without a plan it shows a short hint and the buttons are off.

#include <QWidget>

#include "desenho/DocumentoCorte.h"
#include "io/ListaCorte.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace tirvano {

class ListaCorteTela : public QWidget {
    Q_OBJECT
public:
    enum Coluna { ColBarras, ColBarra, ColPecas, ColSobra, NumColunas };

    explicit ListaCorteTela(QWidget* pai = nullptr);

    // Shows the list of a plan; the header goes with it to the printer and the PDF.
    void mostra(ListaCorte lista, CabecalhoDocumento cabecalho);
    void limpa();

    bool vazia() const { return !temLista_; }
    const ListaCorte& lista() const { return lista_; }
    const CabecalhoDocumento& cabecalho() const { return cabecalho_; }
    QTableWidget* tabela() const { return tabela_; }
    // The totals as shown, one line each.
    QString totais() const;

signals:
    void imprimir();
    void salvarPdf();
    void salvarCsv();

protected:
    void changeEvent(QEvent* evento) override;

private:
    void preenche();

    ListaCorte lista_;
    CabecalhoDocumento cabecalho_;
    bool temLista_ = false;

    QPushButton* botaoImprimir_;
    QPushButton* botaoPdf_;
    QPushButton* botaoCsv_;
    QLabel* dica_;
    QLabel* valores_;
    QTableWidget* tabela_;
    QLabel* totais_;
};

}  // namespace tirvano
