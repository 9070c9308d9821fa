#pragma once
// The report's nine results side by side: objects, patterns, loss, time, feasible. Sortable
// by any column (numbers sort as numbers); the least loss among the integer plans stands out.

#include <QTableWidget>
#include <vector>

#include "janela/ExecucaoEmSegundoPlano.h"

namespace tirvano {

class TabelaComparacao : public QTableWidget {
    Q_OBJECT
public:
    enum Coluna { ColMetodo, ColObjetos, ColPadroes, ColPerda, ColTempo, ColFactivel, NumColunas };

    explicit TabelaComparacao(QWidget* pai = nullptr);

    void mostra(const std::vector<ResumoMetodo>& resumos);
    void limpa();

    // Rows holding the least loss of a feasible integer plan (the relaxation only bounds it).
    bool destacada(int linha) const;
};

}  // namespace tirvano
