/*
 * Presents a table widget as one grid of texts in which header sections count as ordinary cells.
 * Callers' (column, row) pairs are shifted, by deslocamento() for the column and by one for the
 * row, before they reach Qt's own indices. Texts of row 0 and of the fixed column live in header
 * items, while the corner's text lives in canto_ and is painted by the event filter. Both resizing
 * methods finish in preencheCabecalhos, so new sections start blank. The edit override reports the
 * opening of an editor through edicaoIniciada, again in grid coordinates.
 */
#include "janela/GradeTexto.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>

namespace tirvano {

GradeTexto::GradeTexto(int colunas, int linhas, bool colunaFixa, QWidget* pai)
    : QTableWidget(pai), colunaFixa_(colunaFixa) {
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    verticalHeader()->setVisible(colunaFixa_);
    horizontalHeader()->setFixedHeight(fontMetrics().height() + 8);
    horizontalHeader()->setDefaultSectionSize(64);  // a new column's width until one is set
    setSelectionMode(QAbstractItemView::SingleSelection);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    permiteEdicao(false);

    // The corner button paints an empty header section; it gets the text of cell (0, 0).
    for (QAbstractButton* botao : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        botaoCanto_ = botao;
        botao->installEventFilter(this);
    }
    // Sizes are given in grid terms: 3 columns and 2 rows with a fixed column make a table of 2
    // columns and 1 row, the remainder being headers.
    defineColunas(colunas);
    defineLinhas(linhas);
}

int GradeTexto::colunas() const { return columnCount() + deslocamento(); }
int GradeTexto::linhas() const { return rowCount() + 1; }

void GradeTexto::defineColunas(int n) {
    // Clamped because a count smaller than the fixed part would go negative: n = 0 with a fixed
    // column gives -1.
    setColumnCount(std::max(0, n - deslocamento()));
    preencheCabecalhos();
}

void GradeTexto::defineLinhas(int n) {
    setRowCount(std::max(0, n - 1));
    preencheCabecalhos();
}

// New header sections would show Qt's running numbers; a fixed cell starts empty.
void GradeTexto::preencheCabecalhos() {
    for (int c = 0; c < columnCount(); ++c)
        if (!horizontalHeaderItem(c)) setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    for (int l = 0; l < rowCount(); ++l)
        if (!verticalHeaderItem(l)) setVerticalHeaderItem(l, new QTableWidgetItem(QString()));
}

QString GradeTexto::celula(int coluna, int linha) const {
    const int c = coluna - deslocamento();
    // With a fixed column, grid column 0 gives c = -1, the mark used here and in defineCelula for
    // the vertical header.
    if (linha == 0 && c < 0) return canto_;
    const QTableWidgetItem* item = nullptr;
    if (linha == 0)
        item = horizontalHeaderItem(c);
    else if (c < 0)
        item = verticalHeaderItem(linha - 1);
    else
        item = this->item(linha - 1, c);
    // A cell that was not written yet has no item and reads as empty text.
    return item ? item->text() : QString();
}

void GradeTexto::defineCelula(int coluna, int linha, const QString& texto) {
    Q_ASSERT(coluna >= 0 && coluna < colunas() && linha >= 0 && linha < linhas());
    const int c = coluna - deslocamento();
    if (linha == 0 && c < 0) {
        canto_ = texto;
        if (botaoCanto_) botaoCanto_->update();
    } else if (linha == 0) {
        setHorizontalHeaderItem(c, new QTableWidgetItem(texto));
    } else if (c < 0) {
        setVerticalHeaderItem(linha - 1, new QTableWidgetItem(texto));
    } else if (QTableWidgetItem* item = this->item(linha - 1, c)) {
        // Reusing the item keeps its tooltip. The write raises cellChanged just as a user's edit
        // does, so a listener needs its own guard while the program fills the grid.
        item->setText(texto);
    } else {
        setItem(linha - 1, c, new QTableWidgetItem(texto));
    }
}

void GradeTexto::defineDica(int coluna, int linha, const QString& dica) {
    // A fixed cell maps to row or column -1, where the table has no item, so the call does nothing
    // there.
    if (QTableWidgetItem* item = this->item(linha - 1, coluna - deslocamento())) item->setToolTip(dica);
}

void GradeTexto::defineLargura(int coluna, int largura) {
    const int c = coluna - deslocamento();
    if (c < 0)
        verticalHeader()->setFixedWidth(largura);
    else
        setColumnWidth(c, largura);
}

void GradeTexto::permiteEdicao(bool editavel, bool sempre) {
    if (!editavel)
        setEditTriggers(QAbstractItemView::NoEditTriggers);
    else if (sempre)
        setEditTriggers(QAbstractItemView::AllEditTriggers);
    else
        setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                        QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
}

void GradeTexto::confirmaEdicao() {
    if (state() != QAbstractItemView::EditingState) return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        // Commit comes before close, since it reads the text from the editor. It raises
        // cellChanged when the text reaches the cell, so listeners have run by the time this
        // method returns.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QModelIndex GradeTexto::indiceDe(int coluna, int linha) const {
    return model()->index(linha - 1, coluna - deslocamento());
}

bool GradeTexto::edit(const QModelIndex& indice, EditTrigger gatilho, QEvent* evento) {
    // Taken before the base call, which may itself change the state.
    const bool editando = state() == QAbstractItemView::EditingState;
    const bool abriu = QTableWidget::edit(indice, gatilho, evento);
    // Only the opening of an editor counts as the start of an edit, not keys sent to it.
    if (abriu && !editando && state() == QAbstractItemView::EditingState)
        emit edicaoIniciada(indice.column() + deslocamento(), indice.row() + 1);
    return abriu;
}

bool GradeTexto::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == botaoCanto_ && evento->type() == QEvent::Paint) {
        QPainter pintor(botaoCanto_);
        QStyleOptionHeader opcao;
        opcao.initFrom(this);  // the button itself is disabled; its text is not
        opcao.state |= QStyle::State_Raised | QStyle::State_Enabled;
        opcao.rect = botaoCanto_->rect();
        opcao.position = QStyleOptionHeader::OnlyOneSection;
        opcao.text = canto_;
        opcao.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        botaoCanto_->style()->drawControl(QStyle::CE_Header, &opcao, &pintor, botaoCanto_);
        // Returning true swallows the event, so the button's own painting does not cover the text
        // just drawn.
        return true;
    }
    return QTableWidget::eventFilter(objeto, evento);
}

}  // namespace tirvano
