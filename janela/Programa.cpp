#include "janela/Programa.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "janela/ajuda/Conteudo.h"
#include "janela/ajuda/Sobre.h"
#include "janela/ajuda/InstrucoesArquivo.h"
#include "janela/JanelaPrincipal.h"
#include "janela/DialogoDimensoes.h"
#include "janela/DialogoGrade.h"
#include "janela/DialogoGerador.h"

// The resources live in a static library: they must be registered by name, from outside
// any namespace.
static void RegistraRecursos() {
    static const bool registrados = [] {
        Q_INIT_RESOURCE(tirvano);
        return true;
    }();
    (void)registrados;
}

namespace tirvano {

ProgramaTirvano::ProgramaTirvano() {
    RegistraRecursos();
    principal_ = std::make_unique<JanelaPrincipal>(instancia);
    principal = principal_.get();
    dimensoes = new DialogoDimensoes(instancia, principal);
    grade = new DialogoGrade(instancia, principal);
    gerador = new DialogoGerador(principal);
    conteudo = new CaixaConteudo(principal);
    sobre = new CaixaSobre(principal);
    instrucoes = new CaixaInstrucoes(principal);
    principal->usa(dimensoes, grade, conteudo, sobre, instrucoes);
    dimensoes->usa(grade, gerador);
}

ProgramaTirvano::~ProgramaTirvano() = default;

void PreparaAplicacao(QApplication& aplicacao) {
    RegistraRecursos();
    // The names QSettings files the window's preferences under (size, folders, recent files).
    QApplication::setOrganizationName(QStringLiteral("Tirvano"));
    QApplication::setApplicationName(QStringLiteral("tirvano"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tirvano"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/recursos/tirvano.png")));
    // The program speaks Portuguese; Qt's own dialogs (file dialogs) should too.
    auto* traducao = new QTranslator(&aplicacao);
    if (traducao->load(QStringLiteral("qtbase_pt_BR"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(traducao);
}

}  // namespace tirvano
