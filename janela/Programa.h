#pragma once
// The window program as one object: the instance and the seven forms, created in their
// order and kept for the program's life. main() and the GUI tests both build it.

#include <memory>

#include "modelo/Instancia.h"

class QApplication;

namespace tirvano {

class JanelaPrincipal;
class DialogoDimensoes;
class DialogoGrade;
class DialogoGerador;
class CaixaConteudo;
class CaixaSobre;
class CaixaInstrucoes;

class ProgramaTirvano {
public:
    ProgramaTirvano();
    ~ProgramaTirvano();
    ProgramaTirvano(const ProgramaTirvano&) = delete;
    ProgramaTirvano& operator=(const ProgramaTirvano&) = delete;

    Instancia instancia;  // declared first: the forms hold references to it

    JanelaPrincipal* principal = nullptr;
    DialogoDimensoes* dimensoes = nullptr;
    DialogoGrade* grade = nullptr;
    DialogoGerador* gerador = nullptr;
    CaixaConteudo* conteudo = nullptr;
    CaixaSobre* sobre = nullptr;
    CaixaInstrucoes* instrucoes = nullptr;

private:
    std::unique_ptr<JanelaPrincipal> principal_;  // owns the other forms as its children
};

// Application-wide settings of the window program: organisation and application names (which
// turn on the saved preferences), icon, desktop entry, Qt's own texts in Portuguese where the
// translation is installed.
void PreparaAplicacao(QApplication& aplicacao);

}  // namespace tirvano
