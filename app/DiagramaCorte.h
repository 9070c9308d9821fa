#pragma once
// The cutting-plan diagram: one bar per pattern of a solution, drawn to scale.

#include <QWidget>
#include <vector>

#include "app/SolucaoCorte.h"
#include "dados/Instancia.h"

namespace tirvano {

struct PecaDiagrama {
    int item = 0;         // item type, 1-based
    int comprimento = 0;  // its length
};

struct BarraDiagrama {
    int objeto = 0;             // object type, 1-based
    int comprimentoObjeto = 0;  // its length
    double quantidade = 0;      // times the pattern is cut
    std::vector<PecaDiagrama> pecas;  // pieces in cutting order
    int perda = 0;              // leftover length of one object
};

class DiagramaCorte : public QWidget {
    Q_OBJECT
public:
    explicit DiagramaCorte(QWidget* pai = nullptr);

    // Shows the patterns 1..NumPadroes of `sol`; copies what it draws.
    void mostra(const Instancia& inst, const SolucaoCorte& sol);
    void limpa();

    // The model the widget draws from.
    const std::vector<BarraDiagrama>& barras() const { return barras_; }

    bool salvaPng(const QString& caminho);
    bool salvaSvg(const QString& caminho);

private:
    std::vector<BarraDiagrama> barras_;
};

}  // namespace tirvano
