/*
 * Builds the kerf, trim, minimum offcut and unit fields and moves their values between the widgets
 * and an Instancia. mostra loads an instance with signals blocked and aplica writes the fields
 * back; confirma goes before aplica when a number may still be half typed, since value() holds the
 * last number taken. Two free functions word the same values for display and turn a refusal
 * message into status text.
 */
#include "janela/CamposGeometria.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QWidget>
#include <climits>

namespace tirvano {

namespace {

// The units an instance accepts, as the combo lists them; the first is none.
const char* const kUnidades[] = {"", "mm", "cm", "m", "pol"};

// The range starts at 0, so a negative number can't be entered, and ends at the largest int.
// `dono` owns the spin box.
QSpinBox* Campo(QWidget* dono, const char* nome, const QString& dica) {
    auto* campo = new QSpinBox(dono);
    campo->setObjectName(QString::fromLatin1(nome));
    campo->setRange(0, INT_MAX);
    // A typed number is taken on Enter or when the field loses focus, not digit by digit.
    campo->setKeyboardTracking(false);
    campo->setAccelerated(true);
    campo->setAlignment(Qt::AlignRight);
    campo->setToolTip(dica);
    // Room for six digits; longer numbers still fit, scrolled, without widening the window.
    campo->setMinimumWidth(campo->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 24);
    campo->setMaximumWidth(campo->minimumWidth() + 30);
    return campo;
}

}  // namespace

CamposGeometria::CamposGeometria(QWidget* dono, QGridLayout* grade, int linha) {
    kerf = Campo(dono, "CampoKerf",
                 QStringLiteral("Largura que a serra consome em cada corte (0: nenhuma)"));
    refilo = Campo(dono, "CampoRefilo",
                   QStringLiteral("Comprimento perdido em cada ponta da barra (0: nenhum)"));
    sobraMinima = Campo(dono, "CampoSobraMinima",
                        QStringLiteral("A partir deste comprimento a sobra de uma barra é "
                                       "aproveitável e volta ao estoque (0: nenhuma é)"));
    unidadeCampo = new QComboBox(dono);
    unidadeCampo->setObjectName(QStringLiteral("CampoUnidade"));
    unidadeCampo->setToolTip(
        QStringLiteral("Unidade dos comprimentos: só um rótulo, mostrado nas listas"));
    // The item data keeps the stored unit and the text is what the user sees: the empty unit reads
    // "nenhuma", but unidade() still returns an empty string.
    for (const char* u : kUnidades)
        unidadeCampo->addItem(*u ? QString::fromLatin1(u) : QStringLiteral("nenhuma"),
                              QString::fromLatin1(u));

    // Puts a caption in column c and its field in c + 1, so two pairs take columns 0 to 3. The
    // buddy lets the & key of the caption move focus to the field.
    auto rotulo = [&](const QString& texto, QWidget* campo, int l, int c) {
        auto* r = new QLabel(texto, dono);
        r->setBuddy(campo);
        grade->addWidget(r, l, c);
        grade->addWidget(campo, l, c + 1);
    };
    rotulo(QStringLiteral("Serra (&kerf)"), kerf, linha, 0);
    rotulo(QStringLiteral("Re&filo"), refilo, linha, 2);
    rotulo(QStringLiteral("Sobra mí&nima"), sobraMinima, linha + 1, 0);
    rotulo(QStringLiteral("&Unidade"), unidadeCampo, linha + 1, 2);
}

void CamposGeometria::mostra(const Instancia& inst) {
    const QSignalBlocker b1(kerf), b2(refilo), b3(sobraMinima), b4(unidadeCampo);
    // Negative values (a file may hold them) show as 0; the run refuses them by name.
    kerf->setValue(inst.Kerf);
    refilo->setValue(inst.Refilo);
    sobraMinima->setValue(inst.SobraMinima);
    // findData gives -1 for a unit outside the list, such as "km"; the combo then falls back to
    // entry 0, and a later aplica writes the empty unit.
    const int indice = unidadeCampo->findData(QString::fromStdString(inst.Unidade));
    unidadeCampo->setCurrentIndex(indice < 0 ? 0 : indice);
}

void CamposGeometria::zera() {
    mostra(Instancia{});
}

void CamposGeometria::aplica(Instancia& inst) const {
    inst.Kerf = kerf->value();
    inst.Refilo = refilo->value();
    inst.SobraMinima = sobraMinima->value();
    inst.Unidade = unidade();
}

void CamposGeometria::confirma() {
    for (QSpinBox* campo : {kerf, refilo, sobraMinima}) campo->interpretText();
}

void CamposGeometria::habilita(bool habilitados) {
    for (QWidget* campo : {static_cast<QWidget*>(kerf), static_cast<QWidget*>(refilo),
                           static_cast<QWidget*>(sobraMinima), static_cast<QWidget*>(unidadeCampo)})
        campo->setEnabled(habilitados);
}

std::string CamposGeometria::unidade() const {
    return unidadeCampo->currentData().toString().toStdString();
}

// Kerf 3, Refilo 0, SobraMinima 0 and unit "mm" give "serra 3 mm"; with Kerf 0 too, partes is
// empty and the unit alone is named. A negative value is not 0, so it is listed.
QString ResumoGeometria(const Instancia& inst) {
    const QString unidade = QString::fromStdString(inst.Unidade);
    const QString sufixo = unidade.isEmpty() ? QString() : QStringLiteral(" ") + unidade;
    QStringList partes;
    auto parte = [&](const QString& nome, int valor) {
        if (valor != 0) partes << nome + QStringLiteral(" ") + QString::number(valor) + sufixo;
    };
    parte(QStringLiteral("serra"), inst.Kerf);
    parte(QStringLiteral("refilo"), inst.Refilo);
    parte(QStringLiteral("sobra mínima"), inst.SobraMinima);
    if (partes.isEmpty() && !unidade.isEmpty()) return QStringLiteral("comprimentos em ") + unidade;
    return partes.join(QStringLiteral(" · "));
}

// "Kerf negativo. Corrija os dados." becomes "Kerf negativo; o valor anterior foi mantido." The
// longer ending is tried first, because it also ends in a full stop and the second branch would
// cut just that.
QString MotivoRecusa(const std::string& mensagem) {
    QString texto = QString::fromStdString(mensagem);
    const QString fim = QStringLiteral(". Corrija os dados.");
    if (texto.endsWith(fim)) texto.chop(fim.size());
    else if (texto.endsWith(QLatin1Char('.'))) texto.chop(1);
    return texto + QStringLiteral("; o valor anterior foi mantido.");
}

}  // namespace tirvano
