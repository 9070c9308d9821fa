#include "janela/TabelaComparacao.h"

#include <QHeaderView>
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
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
}

void TabelaComparacao::limpa() {
    setRowCount(0);
}

void TabelaComparacao::mostra(const std::vector<ResumoMetodo>& resumos) {
    setSortingEnabled(false);
    setRowCount(0);
    double menor = std::numeric_limits<double>::infinity();
    for (const ResumoMetodo& r : resumos)
        if (r.temPlano && !EhRelaxacao(*r.metodo)) menor = std::min(menor, r.perda);

    const double semValor = std::numeric_limits<double>::infinity();  // sorts last
    setRowCount(static_cast<int>(resumos.size()));
    for (int linha = 0; linha < static_cast<int>(resumos.size()); ++linha) {
        const ResumoMetodo& r = resumos[static_cast<std::size_t>(linha)];
        const bool relaxacao = EhRelaxacao(*r.metodo);
        auto* metodo = new Celula(Texto(r.metodo->rotuloMenu), r.metodo->ordemRelatorio);
        metodo->setToolTip(Texto(r.metodo->dica));
        auto numero = [&](double valor, const QString& texto) {
            auto* c = new Celula(texto, valor);
            c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return c;
        };
        QTableWidgetItem* objetos = r.temPlano
                                        ? numero(r.objetos, TextoValorPlano(r.objetos, relaxacao))
                                        : numero(semValor, QStringLiteral("—"));
        QTableWidgetItem* padroes = r.temPlano ? numero(r.padroes, QString::number(r.padroes))
                                               : numero(semValor, QStringLiteral("—"));
        QTableWidgetItem* perda = r.temPlano ? numero(r.perda, TextoValorPlano(r.perda, relaxacao))
                                             : numero(semValor, QStringLiteral("—"));
        if (r.temPlano && relaxacao) {
            objetos->setToolTip(TextoExato(r.objetos));
            perda->setToolTip(QStringLiteral("Limitante inferior da perda de qualquer plano: ") +
                              TextoExato(r.perda));
        }
        QTableWidgetItem* tempo = numero(r.tempo, TextoTempo(r.tempo));
        QString factivel = r.temPlano ? QStringLiteral("Sim") : QStringLiteral("Não");
        if (r.status == StatusMetodo::Cancelado) factivel = QStringLiteral("Interrompido");
        auto* colunaFactivel = new Celula(factivel, r.temPlano ? 0 : 1);

        const QList<QTableWidgetItem*> celulas = {metodo, objetos, padroes,
                                                  perda,  tempo,   colunaFactivel};
        const bool melhor = r.temPlano && !relaxacao && r.perda == menor;
        for (int c = 0; c < NumColunas; ++c) {
            QTableWidgetItem* celula = celulas[c];
            celula->setData(PapelDestaque, melhor);
            if (melhor) {
                QFont f = font();
                f.setBold(true);
                celula->setFont(f);
                celula->setBackground(QColor(0xd4, 0xf0, 0xd4));
                celula->setForeground(QColor(Qt::black));
            }
            setItem(linha, c, celula);
        }
        if (melhor)
            metodo->setToolTip(Texto(r.metodo->dica) +
                               QStringLiteral("\nMenor perda entre os planos inteiros."));
    }
    // The report's order until the user sorts by a column.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
}

bool TabelaComparacao::destacada(int linha) const {
    const QTableWidgetItem* c = item(linha, ColMetodo);
    return c && c->data(PapelDestaque).toBool();
}

}  // namespace tirvano
