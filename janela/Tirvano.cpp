#include <QApplication>
#include <QTimer>

#include "janela/JanelaPrincipal.h"
#include "janela/Programa.h"

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    tirvano::PreparaAplicacao(aplicacao);
    tirvano::ProgramaTirvano programa;
    programa.principal->show();
    // `tirvano ARQUIVO` (the desktop entry's %f) opens the file as "Ler de Arquivo" does, once
    // the window is on screen to show any message.
    const QStringList argumentos = QApplication::arguments();
    if (argumentos.size() > 1) {
        const QString arquivo = argumentos.at(1);
        QTimer::singleShot(0, programa.principal,
                           [&programa, arquivo] { programa.principal->abreArquivo(arquivo); });
    }
    return aplicacao.exec();
}
