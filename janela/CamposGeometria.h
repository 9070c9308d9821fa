#pragma once
// The shop-floor values of an instance as fields: saw kerf, trims and minimum usable offcut as
// spin boxes (whole numbers from 0), the unit label as a combo. The main window and the grid
// entry dialog build the same fields, with the same object names, through this one helper.

#include <QString>

#include "modelo/Instancia.h"

class QComboBox;
class QGridLayout;
class QSpinBox;
class QWidget;

namespace tirvano {

class CamposGeometria {
public:
    // Creates the four fields (captions included) as children of `dono`, two to a row in
    // `grade` from row `linha`.
    CamposGeometria(QWidget* dono, QGridLayout* grade, int linha = 0);

    // The instance's values, without emitting the fields' signals.
    void mostra(const Instancia& inst);
    // 0 and no unit, without emitting the fields' signals.
    void zera();
    // Writes the four values into `inst`.
    void aplica(Instancia& inst) const;
    // Reads what is typed but not yet taken (Enter not pressed, focus still there).
    void confirma();
    void habilita(bool habilitados);

    std::string unidade() const;

    QSpinBox* kerf;
    QSpinBox* refilo;
    QSpinBox* sobraMinima;
    QComboBox* unidadeCampo;
};

// "serra 3 mm · refilo 10 mm · sobra mínima 300 mm": the values that are not 0, with the unit
// when there is one; "comprimentos em mm" when only the unit is set; empty when nothing is.
QString ResumoGeometria(const Instancia& inst);

// A core refusal ("…. Corrija os dados.") as the status bar gives it after the field went back
// to its value: "…; o valor anterior foi mantido."
QString MotivoRecusa(const std::string& mensagem);

}  // namespace tirvano
