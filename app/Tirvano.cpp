/*
 * Creates the QApplication before any form, then shows the main form and runs the event loop.
 */
#include <QApplication>

#include "app/Principal.h"
#include "app/Programa.h"

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    tirvano::PreparaAplicacao(aplicacao);
    tirvano::ProgramaTirvano programa;
    programa.Form1->show();
    return aplicacao.exec();
}
