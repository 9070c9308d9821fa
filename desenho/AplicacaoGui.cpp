#include "desenho/AplicacaoGui.h"

#include <QGuiApplication>
#include <QtGlobal>

#include "modelo/Erros.h"

namespace tirvano {

namespace {

// Only Qt's critical and fatal messages get through while the application drawn for is ours.
void SoErrosGraves(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg) {
        qInstallMessageHandler(nullptr);
        qt_message_output(tipo, contexto, texto);
    }
}

}  // namespace

AplicacaoGuiSobDemanda::AplicacaoGuiSobDemanda() {
    if (QCoreApplication::instance() != nullptr) {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
            throw ErroEntrada("Não foi possível desenhar: o programa não tem a parte gráfica do Qt.");
        return;
    }
    // The platform is read when the application starts; the environment is left as it was.
    const bool definir = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (definir) qputenv("QT_QPA_PLATFORM", "offscreen");
    anterior_ = qInstallMessageHandler(SoErrosGraves);
    aplicacao_ = std::make_unique<QGuiApplication>(argc_, argv_);
    if (definir) qunsetenv("QT_QPA_PLATFORM");
}

AplicacaoGuiSobDemanda::~AplicacaoGuiSobDemanda() {
    if (!aplicacao_) return;
    aplicacao_.reset();
    qInstallMessageHandler(anterior_);
}

}  // namespace tirvano
