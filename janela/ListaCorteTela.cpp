/*
 * Presents a cutting list as a table with a line of settings above and totals below, or a hint
 * when there is no plan. The stored list, its header and the flag temLista_ are the shared state:
 * mostra and limpa replace all three, then preenche rebuilds every visible part from them. A
 * locale change runs the same rebuild on the stored data, so nothing has to be passed in again.
 * The buttons do no printing or saving here; their clicks leave as signals, and the receiver can
 * read the data back through the accessors.
 */
#include "janela/ListaCorteTela.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "janela/NumerosTela.h"

namespace tirvano {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Buttons start disabled, and preenche enables them once a list is present. The parent owns the
// button.
QPushButton* Botao(QWidget* dono, const char* nome, const QString& texto, const QString& dica) {
    auto* b = new QPushButton(texto, dono);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(dica);
    b->setEnabled(false);
    return b;
}

// Which item each piece is, for the tooltip of the pieces cell.
QString DicaPecas(const CorteBarra& corte) {
    QStringList partes;
    for (const SequenciaPecas& p : corte.pecas)
        partes << QStringLiteral("%1 × %2 (item %3)").arg(p.vezes).arg(p.comprimento).arg(p.item);
    return partes.join(QStringLiteral("\n"));
}

}  // namespace

ListaCorteTela::ListaCorteTela(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("ListaCorte"));
    botaoImprimir_ = Botao(this, "ImprimirLista", QStringLiteral("Imprimir…"),
                           QStringLiteral("Mostra a prévia e imprime a lista e o diagrama"));
    botaoPdf_ = Botao(this, "SalvarListaPdf", QStringLiteral("Salvar como PDF…"),
                      QStringLiteral("Grava a lista e o diagrama num arquivo PDF"));
    botaoCsv_ = Botao(this, "SalvarListaCsv", QStringLiteral("Salvar como CSV…"),
                      QStringLiteral("Grava a lista numa planilha CSV (separador ;)"));
    // Signal connected to signal: a click is passed on as the widget's own signal, with no slot in
    // between.
    connect(botaoImprimir_, &QPushButton::clicked, this, &ListaCorteTela::imprimir);
    connect(botaoPdf_, &QPushButton::clicked, this, &ListaCorteTela::salvarPdf);
    connect(botaoCsv_, &QPushButton::clicked, this, &ListaCorteTela::salvarCsv);

    dica_ = new QLabel(QStringLiteral("Sem plano de corte. Resolva a instância com um método dos "
                                      "menus para ver aqui a lista de corte."),
                       this);
    dica_->setObjectName(QStringLiteral("DicaLista"));
    dica_->setWordWrap(true);
    dica_->setAlignment(Qt::AlignCenter);
    dica_->setEnabled(false);  // greyed, as a hint

    valores_ = new QLabel(this);
    valores_->setObjectName(QStringLiteral("ValoresLista"));
    valores_->setWordWrap(true);

    tabela_ = new QTableWidget(0, NumColunas, this);
    tabela_->setObjectName(QStringLiteral("TabelaLista"));
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela_->setAlternatingRowColors(true);
    tabela_->setWordWrap(true);
    tabela_->verticalHeader()->setVisible(false);
    QHeaderView* cabecalho = tabela_->horizontalHeader();
    cabecalho->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all sections, which would otherwise reset this column too. The
    // pieces column takes whatever width the others leave.
    cabecalho->setSectionResizeMode(ColPecas, QHeaderView::Stretch);
    cabecalho->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Long lists of pieces wrap: row heights follow the width the pieces column gets.
    connect(cabecalho, &QHeaderView::sectionResized, tabela_,
            [this](int coluna) {
                if (coluna == ColPecas) tabela_->resizeRowsToContents();
            });
    // A larger, steady text: the list is read at arm's length.
    QFont fonte = tabela_->font();
    fonte.setPointSizeF(fonte.pointSizeF() * 1.1);
    tabela_->setFont(fonte);

    totais_ = new QLabel(this);
    totais_->setObjectName(QStringLiteral("TotaisLista"));
    totais_->setWordWrap(true);
    totais_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(0, 0, 0, 0);
    botoes->addWidget(botaoImprimir_);
    botoes->addWidget(botaoPdf_);
    botoes->addWidget(botaoCsv_);
    botoes->addStretch(1);

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addLayout(botoes);
    coluna->addWidget(valores_);
    coluna->addWidget(tabela_, 1);
    coluna->addWidget(totais_);
    // Table and hint have the same stretch, but only one of them is visible at a time, so that one
    // gets all the spare height.
    coluna->addWidget(dica_, 1);
    // Comes last because preenche touches every widget created above.
    limpa();
}

// Both arguments are taken by value and moved into the members, so the widget keeps its own copy
// for later rebuilds. The flag has to be set before preenche, which reads it to choose between
// table and hint.
void ListaCorteTela::mostra(ListaCorte lista, CabecalhoDocumento cabecalho) {
    lista_ = std::move(lista);
    cabecalho_ = std::move(cabecalho);
    temLista_ = true;
    preenche();
}

void ListaCorteTela::limpa() {
    lista_ = ListaCorte{};
    cabecalho_ = CabecalhoDocumento{};
    temLista_ = false;
    preenche();
}

QString ListaCorteTela::totais() const {
    return totais_->text();
}

// The decimal separator is written into the cell and total texts, so a new locale needs them built
// again.
void ListaCorteTela::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::LocaleChange) preenche();
}

void ListaCorteTela::preenche() {
    // The casts give the braced list a single element type; labels and table have different
    // pointer types and the loop would not compile without them.
    for (QWidget* w : {static_cast<QWidget*>(valores_), static_cast<QWidget*>(tabela_),
                       static_cast<QWidget*>(totais_)})
        w->setVisible(temLista_);
    dica_->setVisible(!temLista_);
    for (QPushButton* b : {botaoImprimir_, botaoPdf_, botaoCsv_}) b->setEnabled(temLista_);
    // Dropping the rows deletes their items, so no colour, font or tooltip of the previous list
    // survives into the next one.
    tabela_->setRowCount(0);
    if (!temLista_) {
        valores_->clear();
        totais_->clear();
        return;
    }
    const char sep = SeparadorDecimal();
    const QString unidade = Q(lista_.unidade);
    // Suffix for the length columns: with unit "mm" the header reads "Barra (mm)", without a unit
    // just "Barra".
    const QString emUnidade = unidade.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(unidade);
    tabela_->setHorizontalHeaderLabels(
        {QStringLiteral("Barras"), QStringLiteral("Barra") + emUnidade,
         QStringLiteral("Peças na ordem de corte") + emUnidade, QStringLiteral("Sobra") + emUnidade});

    // Settings equal to zero are left out; the rest are joined by a middle dot, as in
    // "Comprimentos em mm · serra (kerf) 3".
    QStringList valores;
    if (!unidade.isEmpty()) valores << QStringLiteral("Comprimentos em %1").arg(unidade);
    if (lista_.kerf != 0) valores << QStringLiteral("serra (kerf) %1").arg(lista_.kerf);
    if (lista_.refilo != 0) valores << QStringLiteral("refilo %1 em cada ponta").arg(lista_.refilo);
    if (lista_.sobraMinima != 0)
        valores << QStringLiteral("sobra aproveitável a partir de %1").arg(lista_.sobraMinima);
    valores_->setText(valores.join(QStringLiteral(" · ")));
    // Overrides the visibility set at the top: with no unit and every setting zero, the empty
    // label would still take up space.
    valores_->setVisible(!valores.isEmpty());

    // Painting is held back until the rows are filled and sized, so the table is not redrawn cell
    // by cell.
    tabela_->setUpdatesEnabled(false);
    tabela_->setRowCount(static_cast<int>(lista_.linhas.size()));
    for (int l = 0; l < tabela_->rowCount(); ++l) {
        const LinhaListaCorte& linha = lista_.linhas[static_cast<std::size_t>(l)];
        const CorteBarra& c = linha.corte;
        // The table takes ownership of the item; the returned pointer only serves to style it
        // further.
        auto celula = [&](int coluna, const QString& texto, Qt::Alignment alinhamento) {
            auto* item = new QTableWidgetItem(texto);
            item->setTextAlignment(alinhamento | Qt::AlignVCenter);
            tabela_->setItem(l, coluna, item);
            return item;
        };
        QTableWidgetItem* barras =
            celula(ColBarras, Q(QuantidadeLista(linha.quantidade, sep)) + QStringLiteral(" ×"),
                   Qt::AlignRight);
        QFont negrito = tabela_->font();
        negrito.setBold(true);
        barras->setFont(negrito);
        // A bar of length 6000 from object 1 reads "6000 (objeto 1)".
        celula(ColBarra,
               QStringLiteral("%1 (objeto %2)").arg(linha.comprimentoObjeto).arg(linha.objeto),
               Qt::AlignLeft);
        celula(ColPecas, Q(TextoPecasLista(c)), Qt::AlignLeft)->setToolTip(DicaPecas(c));
        // A positive offcut shows its length and fate: 350 usable gives "350 (aproveitável)",
        // otherwise "350 (descarte)". Zero gives "sem sobra".
        QTableWidgetItem* sobra = celula(
            ColSobra,
            c.sobra > 0 ? QStringLiteral("%1 (%2)").arg(c.sobra).arg(c.aproveitavel
                                                                        ? QStringLiteral("aproveitável")
                                                                        : QStringLiteral("descarte"))
                        : QStringLiteral("sem sobra"),
            Qt::AlignLeft);
        sobra->setToolTip(QStringLiteral("Perda por barra: %1").arg(c.perda));
        if (c.aproveitavel) {
            // Usable offcuts go back to the stock: they stand out from the waste.
            sobra->setBackground(QColor(0xd8, 0xf0, 0xd0));
            // The background is a fixed light green, so the text is fixed too; a dark theme's
            // light text would be hard to read on it.
            sobra->setForeground(Qt::black);
            sobra->setFont(negrito);
        }
    }
    // Needed besides the resize handler, which runs only when a column's width changes; a new list
    // may leave the width as it was.
    tabela_->resizeRowsToContents();
    tabela_->setUpdatesEnabled(true);

    QStringList linhasTotais;
    for (const std::string& t : TextoTotaisLista(lista_, sep)) linhasTotais << Q(t);
    totais_->setText(linhasTotais.join(QLatin1Char('\n')));
}

}  // namespace tirvano
