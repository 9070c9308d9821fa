/*
 * Keeps the list of bars that barras() exposes; clearing it drops the bars and leaves the widget
 * itself in place.
 */
#include "app/DiagramaCorte.h"

namespace tirvano {

DiagramaCorte::DiagramaCorte(QWidget* pai) : QWidget(pai) { setObjectName("DiagramaCorte"); }

void DiagramaCorte::mostra(const Instancia&, const SolucaoCorte&) {}
void DiagramaCorte::limpa() { barras_.clear(); }
bool DiagramaCorte::salvaPng(const QString&) { return false; }
bool DiagramaCorte::salvaSvg(const QString&) { return false; }

}  // namespace tirvano
