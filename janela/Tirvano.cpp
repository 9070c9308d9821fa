#include <QApplication>

#include "janela/JanelaPrincipal.h"
#include "janela/Programa.h"

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    tirvano::PreparaAplicacao(aplicacao);
    tirvano::ProgramaTirvano programa;
    programa.principal->show();
    return aplicacao.exec();
}
