#pragma once
// The window program as one object: the instance and the seven forms, created in their
// order and kept for the program's life. main() and the GUI tests both build it.

#include <memory>

#include "dados/Instancia.h"

class QApplication;

namespace tirvano {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;

class ProgramaTirvano {
public:
    ProgramaTirvano();
    ~ProgramaTirvano();
    ProgramaTirvano(const ProgramaTirvano&) = delete;
    ProgramaTirvano& operator=(const ProgramaTirvano&) = delete;

    Instancia instancia;  // declared first: the forms hold references to it

    TForm1* Form1 = nullptr;
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;
    TForm5* Form5 = nullptr;
    TForm6* Form6 = nullptr;
    TForm7* Form7 = nullptr;

private:
    std::unique_ptr<TForm1> principal_;  // owns the other forms as its children
};

// Application-wide settings of the window program: icon, desktop entry, Qt's own texts in
// Portuguese where the translation is installed.
void PreparaAplicacao(QApplication& aplicacao);

}  // namespace tirvano
