/*
 * Shows method results as table rows, either all at once through mostra or step by step:
 * iniciaRelatorio lays out the rows, acrescenta stores each result and interrompe marks the rest
 * as stopped. The step-by-step calls keep their state in metodosEmCurso_, concluidos_ and
 * interrompido_, and Atualiza turns that state into a full redraw. Both ways end in Preenche,
 * which rebuilds the rows from two parallel vectors, where a null summary means the method has no
 * result yet. Each cell carries a numeric sort key beside its text, so sorting doesn't depend on
 * how numbers are written.
 */
#include "janela/TabelaComparacao.h"

#include <QHeaderView>
#include <algorithm>
#include <cmath>
#include <limits>

#include "janela/NumerosTela.h"

namespace tirvano {

namespace {

constexpr int PapelOrdem = Qt::UserRole + 1;  // the number a cell sorts by
constexpr int PapelDestaque = Qt::UserRole + 2;

QString Texto(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Sorts by PapelOrdem when both cells have one, by text otherwise.
class Celula : public QTableWidgetItem {
public:
    Celula(const QString& texto, double ordem) : QTableWidgetItem(texto) {
        setData(PapelOrdem, ordem);
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    // Compares the stored numbers, since as text "10" would come before "9" and a decimal comma
    // would not sort as a number.
    bool operator<(const QTableWidgetItem& outro) const override {
        const QVariant a = data(PapelOrdem), b = outro.data(PapelOrdem);
        if (a.isValid() && b.isValid()) return a.toDouble() < b.toDouble();
        return QTableWidgetItem::operator<(outro);
    }
};

}  // namespace

TabelaComparacao::TabelaComparacao(QWidget* pai) : QTableWidget(0, NumColunas, pai) {
    setObjectName(QStringLiteral("TabelaComparacao"));
    setHorizontalHeaderLabels({QStringLiteral("Método"), QStringLiteral("Objetos"),
                               QStringLiteral("Padrões"), QStringLiteral("Perda"),
                               QStringLiteral("Tempo (s)"), QStringLiteral("Factível")});
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setSectionResizeMode(ColMetodo, QHeaderView::Stretch);
    for (int c = ColObjetos; c < NumColunas; ++c)
        horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    setWordWrap(false);
    // Section -1 means no sort column, so switching sorting on in the next line leaves the rows as
    // they were inserted.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
}

void TabelaComparacao::limpa() {
    metodosEmCurso_.clear();
    concluidos_.clear();
    interrompido_ = false;
    setRowCount(0);
}

void TabelaComparacao::mostra(const std::vector<ResumoMetodo>& resumos) {
    // Emptying the running list ends any report under way: a result that arrives later finds no
    // matching method in acrescenta and is dropped.
    metodosEmCurso_.clear();
    concluidos_.clear();
    interrompido_ = false;
    std::vector<const DescricaoMetodo*> metodos;
    std::vector<const ResumoMetodo*> figuras;
    for (const ResumoMetodo& r : resumos) {
        metodos.push_back(r.metodo);
        // These pointers refer to the caller's vector and are used only until Preenche returns, as
        // the cells copy what they show.
        figuras.push_back(&r);
    }
    Preenche(metodos, figuras);
    // The report's order until the user sorts by a column.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

void TabelaComparacao::iniciaRelatorio(const std::vector<const DescricaoMetodo*>& metodos) {
    metodosEmCurso_ = metodos;
    concluidos_.clear();
    interrompido_ = false;
    Preenche(metodos, std::vector<const ResumoMetodo*>(metodos.size(), nullptr));
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

void TabelaComparacao::acrescenta(const ResumoMetodo& resumo) {
    // Methods are matched by the address of their description, so the summary must point to the
    // same object that iniciaRelatorio received.
    if (std::find(metodosEmCurso_.begin(), metodosEmCurso_.end(), resumo.metodo) ==
        metodosEmCurso_.end())
        return;
    concluidos_.push_back(resumo);
    Atualiza();
}

void TabelaComparacao::interrompe() {
    // Without a report under way there are no rows to mark, and a table filled by mostra must not
    // be cleared by the redraw.
    if (metodosEmCurso_.empty()) return;
    interrompido_ = true;
    Atualiza();
}

void TabelaComparacao::Atualiza() {
    // figuras[i] belongs to metodosEmCurso_[i] and stays null while that method has no result; if
    // a method was added twice, the later summary wins. The pointers lead into concluidos_, which
    // must not grow before Preenche is done.
    std::vector<const ResumoMetodo*> figuras(metodosEmCurso_.size(), nullptr);
    for (const ResumoMetodo& r : concluidos_)
        for (std::size_t i = 0; i < metodosEmCurso_.size(); ++i)
            if (metodosEmCurso_[i] == r.metodo) figuras[i] = &r;
    // Preenche rebuilds the rows in the order of metodosEmCurso_, so the user's column and
    // direction are read here and applied again afterwards.
    const int coluna = horizontalHeader()->sortIndicatorSection();
    const Qt::SortOrder ordem = horizontalHeader()->sortIndicatorOrder();
    Preenche(metodosEmCurso_, figuras);
    if (coluna >= 0) sortItems(coluna, ordem);
}

void TabelaComparacao::Preenche(const std::vector<const DescricaoMetodo*>& metodos,
                                const std::vector<const ResumoMetodo*>& resumos) {
    // Sorting has to be off while cells are set: otherwise filling the sorted column could move
    // the row at once, and its remaining cells would land in another row.
    setSortingEnabled(false);
    setRowCount(0);
    // Finds the least loss among the integer plans. The relaxation is left out because its loss is
    // only a lower bound and would usually win without being a plan that can be cut.
    double menor = std::numeric_limits<double>::infinity();
    for (const ResumoMetodo* r : resumos)
        if (r != nullptr && r->temPlano && !EhRelaxacao(*r->metodo)) menor = std::min(menor, r->perda);

    const double semValor = std::numeric_limits<double>::infinity();  // sorts last
    setRowCount(static_cast<int>(metodos.size()));
    for (int linha = 0; linha < static_cast<int>(metodos.size()); ++linha) {
        const DescricaoMetodo& d = *metodos[static_cast<std::size_t>(linha)];
        const ResumoMetodo* r = resumos[static_cast<std::size_t>(linha)];
        const bool relaxacao = EhRelaxacao(d);
        const bool temPlano = r != nullptr && r->temPlano;
        // The sort key is the report position, not the label, so sorting by this column gives the
        // report's order instead of the alphabetical one.
        auto* metodo = new Celula(Texto(d.rotuloMenu), d.ordemRelatorio);
        metodo->setToolTip(Texto(d.dica));
        auto numero = [&](double valor, const QString& texto) {
            auto* c = new Celula(texto, valor);
            c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return c;
        };
        QTableWidgetItem* objetos = temPlano
                                        ? numero(r->objetos, TextoValorPlano(r->objetos, relaxacao))
                                        : numero(semValor, QStringLiteral("—"));
        QTableWidgetItem* padroes = temPlano ? numero(r->padroes, QString::number(r->padroes))
                                             : numero(semValor, QStringLiteral("—"));
        QTableWidgetItem* perda = temPlano ? numero(r->perda, TextoValorPlano(r->perda, relaxacao))
                                           : numero(semValor, QStringLiteral("—"));
        if (temPlano && relaxacao) {
            objetos->setToolTip(TextoExato(r->objetos));
            perda->setToolTip(QStringLiteral("Limitante inferior da perda de qualquer plano: ") +
                              TextoExato(r->perda));
        }
        // The time needs only a result, not a plan: a method that ended without one shows dashes
        // for its figures but still its running time.
        QTableWidgetItem* tempo = r != nullptr ? numero(r->tempo, TextoTempo(r->tempo))
                                               : numero(semValor, QStringLiteral("—"));
        QString factivel = interrompido_ ? QStringLiteral("Interrompido") : QStringLiteral("Em curso");
        if (r != nullptr) factivel = temPlano ? QStringLiteral("Sim") : QStringLiteral("Não");
        if (r != nullptr && r->status == StatusMetodo::Cancelado)
            factivel = QStringLiteral("Interrompido");
        // The key groups rows by result: 0 with a plan, 1 without one, 2 for no result yet. A
        // cancelled method that carries a plan therefore reads "Interrompido" but sorts with the
        // "Sim" rows.
        auto* colunaFactivel = new Celula(factivel, r == nullptr ? 2 : temPlano ? 0 : 1);

        const QList<QTableWidgetItem*> celulas = {metodo, objetos, padroes,
                                                  perda,  tempo,   colunaFactivel};
        // Exact comparison works because menor is a copy of one of these losses. Ties all stand
        // out: with losses 12, 10 and 10, both rows with 10 are marked.
        const bool melhor = temPlano && !relaxacao && r->perda == menor;
        for (int c = 0; c < NumColunas; ++c) {
            QTableWidgetItem* celula = celulas[c];
            // The mark is stored in the cells, so it moves with the row when the user sorts, and
            // destacada can read it from the first column.
            celula->setData(PapelDestaque, melhor);
            if (melhor) {
                QFont f = font();
                f.setBold(true);
                celula->setFont(f);
                celula->setBackground(QColor(0xd4, 0xf0, 0xd4));
                // Black text is set along with the pale green, as a dark theme's light text would
                // be hard to read on it.
                celula->setForeground(QColor(Qt::black));
            }
            setItem(linha, c, celula);
        }
        if (melhor)
            metodo->setToolTip(Texto(d.dica) +
                               QStringLiteral("\nMenor perda entre os planos inteiros."));
    }
    setSortingEnabled(true);
}

bool TabelaComparacao::destacada(int linha) const {
    // item() gives null for a row outside the table, which counts as not highlighted.
    const QTableWidgetItem* c = item(linha, ColMetodo);
    return c && c->data(PapelDestaque).toBool();
}

}  // namespace tirvano
