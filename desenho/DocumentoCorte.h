#pragma once
// The printable plan: a header (instance, method, date, shop-floor values, totals), the
// cutting list, then the diagram, over as many pages as it takes. Drawn on any paged device:
// a QPdfWriter for a file, a QPrinter for paper or a print preview. Needs Qt Gui only.

#include <QByteArray>
#include <QString>

#include "desenho/PinturaDiagrama.h"
#include "io/ListaCorte.h"

class QPagedPaintDevice;
class QPainter;

namespace tirvano {

struct CabecalhoDocumento {
    QString instancia;  // a name for the instance, such as its file name
    QString metodo;     // the method's caption
    QString data;       // when the plan was made, as it should be printed
    QString semPlano;   // when not empty: the plan does not exist, and this says why
};

// Draws the whole document with a painter already begun on `dispositivo`, calling newPage()
// between pages. Sizes follow the device's resolution and page layout. `separadorDecimal`
// is used for fractional quantities.
void DesenhaDocumento(QPainter& p, QPagedPaintDevice& dispositivo, const CabecalhoDocumento& cabecalho,
                      const ListaCorte& lista, const PinturaDiagrama& diagrama, char separadorDecimal = ',');

// Begins a painter on the device (a QPrinter from "Imprimir…", say), draws, ends it. False
// when the painter cannot begin or end on the device.
bool ImprimeDocumento(QPagedPaintDevice& dispositivo, const CabecalhoDocumento& cabecalho,
                      const ListaCorte& lista, const PinturaDiagrama& diagrama, char separadorDecimal = ',');

// The document as PDF bytes (A4, portrait). Empty when the PDF could not be drawn.
QByteArray PdfDocumento(const CabecalhoDocumento& cabecalho, const ListaCorte& lista,
                        const PinturaDiagrama& diagrama, char separadorDecimal = ',');

}  // namespace tirvano
