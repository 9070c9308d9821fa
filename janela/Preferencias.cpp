/*
 * Loads the window's preferences from QSettings once, in the constructor, and writes the whole set
 * back from each setter through grava(), so callers need no separate save step. Reading and
 * writing both depend on persistentes(), so the organisation name has to be set before the object
 * is built, or it starts from the defaults.
 */
#include "janela/Preferencias.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace tirvano {

namespace {

const QString kRecentes = QStringLiteral("arquivosRecentes");
const QString kPastaDados = QStringLiteral("pastaDados");
const QString kPastaRelatorio = QStringLiteral("pastaRelatorio");
const QString kPastaLista = QStringLiteral("pastaLista");
const QString kGeometria = QStringLiteral("janela/geometria");
const QString kLimiteSegundos = QStringLiteral("execucao/limiteSegundos");

// Makes a relative path absolute against the current folder, so the list compares like with like
// and its entries still work when the program starts elsewhere.
QString Absoluto(const QString& caminho) {
    return QFileInfo(caminho).absoluteFilePath();
}

}  // namespace

bool Preferencias::persistentes() {
    return !QCoreApplication::organizationName().isEmpty();
}

Preferencias::Preferencias() {
    if (!persistentes()) return;
    const QSettings s;
    recentes_ = s.value(kRecentes).toStringList().mid(0, MaxRecentes);
    pastaDados_ = s.value(kPastaDados).toString();
    pastaRelatorio_ = s.value(kPastaRelatorio).toString();
    pastaLista_ = s.value(kPastaLista).toString();
    geometria_ = s.value(kGeometria).toByteArray();
    bool lido = false;
    const int limite = s.value(kLimiteSegundos).toInt(&lido);
    // A missing or non-numeric entry leaves lido false, and 0 or less is refused, so the default
    // limit stays in those cases.
    if (lido && limite >= 1) limiteSegundos_ = limite;
}

void Preferencias::grava() const {
    if (!persistentes()) return;
    QSettings s;
    s.setValue(kRecentes, recentes_);
    s.setValue(kPastaDados, pastaDados_);
    s.setValue(kPastaRelatorio, pastaRelatorio_);
    s.setValue(kPastaLista, pastaLista_);
    s.setValue(kGeometria, geometria_);
    s.setValue(kLimiteSegundos, limiteSegundos_);
}

void Preferencias::acrescentaRecente(const QString& caminho) {
    const QString absoluto = Absoluto(caminho);
    // Removing before prepending keeps one copy: adding c to [a, b, c] gives [c, a, b].
    recentes_.removeAll(absoluto);
    recentes_.prepend(absoluto);
    while (recentes_.size() > MaxRecentes) recentes_.removeLast();
    grava();
}

void Preferencias::removeRecente(const QString& caminho) {
    recentes_.removeAll(Absoluto(caminho));
    grava();
}

void Preferencias::definePastaDados(const QString& pasta) {
    pastaDados_ = pasta;
    grava();
}

void Preferencias::definePastaRelatorio(const QString& pasta) {
    pastaRelatorio_ = pasta;
    grava();
}

void Preferencias::definePastaLista(const QString& pasta) {
    pastaLista_ = pasta;
    grava();
}

void Preferencias::defineLimiteSegundos(int segundos) {
    if (segundos < 1 || segundos == limiteSegundos_) return;
    limiteSegundos_ = segundos;
    grava();
}

void Preferencias::defineGeometria(const QByteArray& geometria) {
    geometria_ = geometria;
    grava();
}

}  // namespace tirvano
