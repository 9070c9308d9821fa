#pragma once
// DialogoGrade, the grid entry dialog: length and stock of every object type, length and demand
// of every item type, typed into two grids; below them the kerf, trims, minimum offcut and unit.

#include <QDialog>
#include <memory>

#include "modelo/Instancia.h"

class QLabel;
class QPushButton;

namespace tirvano {

class CamposGeometria;
class GradeTexto;

class DialogoGrade : public QDialog {
    Q_OBJECT
public:
    DialogoGrade(Instancia& instancia, QWidget* pai = nullptr);
    ~DialogoGrade() override;

    // The count labels, set by the dimensions dialog once it accepted the counts.
    void defineContagens(int Nb, int m);
    // Rows and fixed cells for the instance's counts; typed values stay where they were. The
    // shop-floor fields show the instance's values (none, for a new entry).
    void preparaEntrada(Instancia& inst);

    GradeTexto* gradeObjetos() const { return StringGrid1; }
    GradeTexto* gradeItens() const { return StringGrid2; }

private slots:
    void StringGrid1GetEditText();
    void StringGrid2GetEditText();
    void Button2Click();
    void Button1Click();

private:
    Instancia& inst_;

    QLabel* Label1;
    QLabel* Label3;
    GradeTexto* StringGrid1;
    QLabel* Label2;
    QLabel* Label4;
    GradeTexto* StringGrid2;
    QPushButton* Button1;
    QPushButton* Button2;
    std::unique_ptr<CamposGeometria> campos_;
};

}  // namespace tirvano
