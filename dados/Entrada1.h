#pragma once
// TForm2, the dimensions dialog: the number of object types and of item types. It serves
// the manual entry (then opens the grid dialog TForm3) and the random generator (then
// opens the generator dialog TForm4), as the entry mode set by the main window says.

#include <QDialog>

#include "dados/Instancia.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tirvano {

class TForm3;
class TForm4;

// Entry modes handed over by the main window.
constexpr int ModoEntradaManual = 1;
constexpr int ModoEntradaGerador = 2;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    TForm2(Instancia& instancia, QWidget* pai = nullptr);

    // The dialogs that follow this one; set once, right after all forms exist.
    void usa(TForm3* grade, TForm4* gerador);

    // Read when OK is pressed: 1 manual entry, anything else the generator.
    void defineModoEntrada(int modo) { modoEntrada_ = modo; }
    int modoEntrada() const { return modoEntrada_; }

    // The generator path: TForm4, then a random instance of the class it confirmed.
    void ExecutaGerador();

private slots:
    void Edit1Change();
    void Edit2Change();
    void Button1Click();
    void Button2Click();

private:
    void FormCreate();

    Instancia& inst_;
    TForm3* form3_ = nullptr;
    TForm4* form4_ = nullptr;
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
