#pragma once
// DialogoDimensoes, the dimensions dialog: the number of object types and of item types. It serves
// the manual entry (then opens the grid dialog DialogoGrade) and the random generator (then
// opens the generator dialog DialogoGerador), as the entry mode set by the main window says.
// In generator mode the dialog is accepted only when a new instance was generated; otherwise
// the instance is left as it was. A new instance, typed or generated, has no kerf, trims,
// minimum offcut or unit until they are set (in the grid dialog or the main window).

#include <QDialog>

#include "modelo/Instancia.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tirvano {

class DialogoGrade;
class DialogoGerador;

// Entry modes handed over by the main window.
constexpr int ModoEntradaManual = 1;
constexpr int ModoEntradaGerador = 2;

class DialogoDimensoes : public QDialog {
    Q_OBJECT
public:
    DialogoDimensoes(Instancia& instancia, QWidget* pai = nullptr);

    // The dialogs that follow this one; set once, right after all forms exist.
    void usa(DialogoGrade* grade, DialogoGerador* gerador);

    // Read when OK is pressed: 1 manual entry, anything else the generator.
    void defineModoEntrada(int modo) { modoEntrada_ = modo; }
    int modoEntrada() const { return modoEntrada_; }

    // The generator path: DialogoGerador, then a random instance of the class it confirmed
    // with these counts. False, the instance untouched, when the generator was cancelled.
    // Raises ErroEntrada, the instance untouched, when the generation is impossible.
    bool ExecutaGerador(int Nb, int m);

private slots:
    void Edit1Change();
    void Edit2Change();
    void Button1Click();
    void Button2Click();

private:
    void FormCreate();

    Instancia& inst_;
    DialogoGrade* form3_ = nullptr;
    DialogoGerador* form4_ = nullptr;
    int modoEntrada_ = ModoEntradaManual;
    bool editou1_ = false;  // Edit1 changed since program start
    bool editou2_ = false;  // Edit2 changed since program start

    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QLineEdit* Edit2;
    QPushButton* Button1;
    QPushButton* Button2;
};

}  // namespace tirvano
