#include <QApplication>

#include "app/Principal.h"

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    tirvano::TForm1 principal;
    principal.show();
    return aplicacao.exec();
}
