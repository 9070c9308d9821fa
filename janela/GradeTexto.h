#pragma once
// A grid of texts with one fixed (header) row and optionally one fixed column, addressed
// by (column, row) with row 0 the fixed row and column 0 the fixed column when there is
// one. The fixed row is the table's horizontal header and the fixed column its vertical
// header, so both stay in place while the cells scroll; cell (0, 0) is drawn in the
// corner between them.

#include <QTableWidget>

namespace tirvano {

class GradeTexto : public QTableWidget {
    Q_OBJECT
public:
    GradeTexto(int colunas, int linhas, bool colunaFixa, QWidget* pai = nullptr);

    // Counts include the fixed row and column.
    int colunas() const;
    int linhas() const;
    void defineColunas(int n);
    void defineLinhas(int n);

    QString celula(int coluna, int linha) const;
    void defineCelula(int coluna, int linha, const QString& texto);
    void defineLargura(int coluna, int largura);
    // Tooltip of a non-fixed cell that exists; empty removes it.
    void defineDica(int coluna, int linha, const QString& dica);

    // Non-fixed cells editable by the user; `sempre` opens the editor on the current cell.
    void permiteEdicao(bool editavel, bool sempre = false);

    // Stores the text of an open editor in its cell and closes the editor.
    void confirmaEdicao();

    // The table position of a non-fixed cell, for driving the grid as a user would.
    QModelIndex indiceDe(int coluna, int linha) const;

signals:
    // The user started editing a cell.
    void edicaoIniciada(int coluna, int linha);

protected:
    bool edit(const QModelIndex& indice, EditTrigger gatilho, QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    int deslocamento() const { return colunaFixa_ ? 1 : 0; }
    void preencheCabecalhos();

    bool colunaFixa_;
    QString canto_;
    QWidget* botaoCanto_ = nullptr;
};

}  // namespace tirvano
