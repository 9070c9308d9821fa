/*
 * Sets the main window's object name, its Portuguese title and a starting size of 810 by 612.
 */
#include "app/Principal.h"

namespace tirvano {

TForm1::TForm1(QWidget* pai) : QMainWindow(pai) {
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8(
        "Problema de Corte de Estoque (unidimensional) com Múltiplos Objetos em Estoque"));
    resize(810, 612);
}

}  // namespace tirvano
