#pragma once
// The message boxes of the program, with Portuguese buttons, and the one place where the
// errors a command raises are caught and shown.

#include <QString>
#include <functional>

class QWidget;

namespace tirvano {

// Plain box with an OK button: results and infeasibility.
void MostraMensagem(QWidget* pai, const QString& texto);
// Information box with an OK button: rejected counts.
void MostraInformacao(QWidget* pai, const QString& texto);
// Error box with an OK button: what a failed command reports.
void MostraErro(QWidget* pai, const QString& texto);

enum class Resposta { Sim, Nao, Cancelar };
// Confirmation box with "Sim", "Não" and "Cancelar"; closing the box counts as "Cancelar".
Resposta Confirma(QWidget* pai, const QString& texto);

// Runs one command. Whatever it raises (a file that cannot be read, a text that is not an
// integer, a generation that cannot succeed, or any other failure) ends the command and is
// shown in the error box; the caller's window stays as the command left it.
void ExecutaComando(QWidget* pai, const std::function<void()>& comando);

// A text typed or read as a signed 32-bit decimal integer (blanks around it allowed).
// Throws ErroEntrada naming the text when it does not convert.
int ConverteInteiro(const QString& texto);

// The wait cursor for as long as this object lives.
class CursorOcupado {
public:
    CursorOcupado();
    ~CursorOcupado();
    CursorOcupado(const CursorOcupado&) = delete;
    CursorOcupado& operator=(const CursorOcupado&) = delete;
};

}  // namespace tirvano
