#pragma once
// What the window remembers between sessions: its geometry, the last folders, the recent
// instance files and the time limit of the searching methods. Kept in QSettings under the
// application's organisation and name, set by PreparaAplicacao; without them (the GUI tests)
// everything lives in memory only and the user's real settings are never touched.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tirvano {

class Preferencias {
public:
    static constexpr int MaxRecentes = 8;

    // Reads what was saved, when settings are in use.
    Preferencias();

    // Settings are in use: the application has an organisation name.
    static bool persistentes();

    QStringList recentes() const { return recentes_; }
    // Puts the file first (once) and trims the list.
    void acrescentaRecente(const QString& caminho);
    void removeRecente(const QString& caminho);

    QString pastaDados() const { return pastaDados_; }
    void definePastaDados(const QString& pasta);
    QString pastaRelatorio() const { return pastaRelatorio_; }
    void definePastaRelatorio(const QString& pasta);
    // Where cutting lists (PDF, CSV) were last saved.
    QString pastaLista() const { return pastaLista_; }
    void definePastaLista(const QString& pasta);

    // Seconds a searching method (the exact one) may run; at least 1.
    static constexpr int LimiteSegundosPadrao = 60;
    int limiteSegundos() const { return limiteSegundos_; }
    void defineLimiteSegundos(int segundos);

    QByteArray geometria() const { return geometria_; }
    void defineGeometria(const QByteArray& geometria);

private:
    void grava() const;

    QStringList recentes_;
    QString pastaDados_;
    QString pastaRelatorio_;
    QString pastaLista_;
    QByteArray geometria_;
    int limiteSegundos_ = LimiteSegundosPadrao;
};

}  // namespace tirvano
