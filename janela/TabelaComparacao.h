#pragma once
// The report's nine results side by side: objects, patterns, loss, time, feasible. Sortable
// by any column (numbers sort as numbers); the least loss among the integer plans stands out.

#include <QTableWidget>
#include <vector>

#include "metodos/TabelaMetodos.h"

#include "janela/ExecucaoEmSegundoPlano.h"

namespace tirvano {

class TabelaComparacao : public QTableWidget {
    Q_OBJECT
public:
    enum Coluna { ColMetodo, ColObjetos, ColPadroes, ColPerda, ColTempo, ColFactivel, NumColunas };

    explicit TabelaComparacao(QWidget* pai = nullptr);

    void mostra(const std::vector<ResumoMetodo>& resumos);
    void limpa();
    // A report under way: a row per method, "Em curso" until acrescenta gives its figures
    // (the rows keep the order the user sorted them in).
    void iniciaRelatorio(const std::vector<const DescricaoMetodo*>& metodos);
    void acrescenta(const ResumoMetodo& resumo);
    // The report stopped (cancelled or failed): the methods still running read "Interrompido".
    void interrompe();

    // Rows holding the least loss of a feasible integer plan (the relaxation only bounds it).
    bool destacada(int linha) const;

private:
    // The rows: the method's figures, or none while it runs.
    void Preenche(const std::vector<const DescricaoMetodo*>& metodos,
                  const std::vector<const ResumoMetodo*>& resumos);

    void Atualiza();

    std::vector<const DescricaoMetodo*> metodosEmCurso_;
    std::vector<ResumoMetodo> concluidos_;
    bool interrompido_ = false;
};

}  // namespace tirvano
