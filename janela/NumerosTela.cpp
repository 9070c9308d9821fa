/*
 * Turns doubles into screen text: TextoValorPlano and TextoTempo first round away noise, TextoReal
 * formats the result, and TextoExato skips the rounding. The separator is looked up at each call,
 * so a new default locale applies from the next text on. Infinities and NaN bypass the rounding.
 */
#include "janela/NumerosTela.h"

#include <QLocale>
#include <cmath>

#include "io/Formato.h"

namespace tirvano {

namespace {

// Rounded to `decimais` places; -0 shows as 0.
double Arredonda(double valor, int decimais) {
    const double escala = std::pow(10.0, decimais);
    const double r = std::round(valor * escala) / escala;
    return r == 0 ? 0.0 : r;
}

}  // namespace

char SeparadorDecimal() {
    const QString ponto = QLocale().decimalPoint();
    if (ponto.size() == 1 && ponto.at(0).unicode() > 32 && ponto.at(0).unicode() < 128)
        return static_cast<char>(ponto.at(0).unicode());
    return '.';
}

QString TextoReal(double valor) {
    return QString::fromStdString(FormatoGeral(valor, SeparadorDecimal()));
}

QString TextoExato(double valor) {
    QString s = QString::fromStdString(FormatoCurto(valor));
    return s.replace(QLatin1Char('.'), QLatin1Char(SeparadorDecimal()));
}

QString TextoValorPlano(double valor, bool relaxacao) {
    if (!std::isfinite(valor)) return TextoReal(valor);
    if (relaxacao) return TextoReal(Arredonda(valor, 4));
    const double inteiro = std::nearbyint(valor);
    // 2.9999999999 is 1e-10 from 3 and shows as 3, while 2.9999 keeps its decimals.
    if (std::fabs(valor - inteiro) <= 1e-9) return TextoReal(inteiro == 0 ? 0.0 : inteiro);
    return TextoReal(valor);
}

QString TextoTempo(double segundos) {
    if (!std::isfinite(segundos)) return TextoReal(segundos);
    return TextoReal(Arredonda(segundos, 3));
}

}  // namespace tirvano
