#pragma once
// Drawing text needs a Qt Gui application. Programs without one (`corte`, the core's tests)
// create it for the time they draw: when QT_QPA_PLATFORM is not set, on the offscreen
// platform, since a file never needs a display (and a missing one would abort Qt). Qt's own
// notes and warnings are kept off the program's standard error meanwhile.

#include <QtGlobal>
#include <memory>

class QGuiApplication;

namespace tirvano {

class AplicacaoGuiSobDemanda {
public:
    // Does nothing when a QGuiApplication exists; throws ErroEntrada when another kind of
    // Qt application exists, since it cannot draw.
    AplicacaoGuiSobDemanda();
    ~AplicacaoGuiSobDemanda();
    AplicacaoGuiSobDemanda(const AplicacaoGuiSobDemanda&) = delete;
    AplicacaoGuiSobDemanda& operator=(const AplicacaoGuiSobDemanda&) = delete;

private:
    int argc_ = 1;
    char nome_[8] = "tirvano";
    char* argv_[2] = {nome_, nullptr};
    std::unique_ptr<QGuiApplication> aplicacao_;
    QtMessageHandler anterior_ = nullptr;  // restored when the application it made goes
};

}  // namespace tirvano
