/*
 * Builds the window program around one shared instance and prepares the application it runs in.
 * The constructor creates the main form first, makes the other six its children and then links
 * forms through usa(), once the forms passed exist.
 */
#include "app/Programa.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "ajuda/Conteudo.h"
#include "ajuda/Sobre.h"
#include "ajuda/SobreCriarArq.h"
#include "app/Principal.h"
#include "dados/Entrada1.h"
#include "dados/Entrada2.h"
#include "dados/Gerador.h"

// The resources live in a static library: they must be registered by name, from outside
// any namespace.
static void RegistraRecursos() {
    // The static initialiser runs once, so the constructor and PreparaAplicacao can both call this
    // in either order.
    static const bool registrados = [] {
        Q_INIT_RESOURCE(tirvano);
        return true;
    }();
    (void)registrados;
}

namespace tirvano {

ProgramaTirvano::ProgramaTirvano() {
    RegistraRecursos();
    principal_ = std::make_unique<TForm1>(instancia);
    Form1 = principal_.get();
    Form2 = new TForm2(instancia, Form1);
    Form3 = new TForm3(instancia, Form1);
    Form4 = new TForm4(Form1);
    Form5 = new TForm5(Form1);
    Form6 = new TForm6(Form1);
    Form7 = new TForm7(Form1);
    Form1->usa(Form2, Form3, Form5, Form6, Form7);
    Form2->usa(Form3, Form4);
}

// Defaulted here because deleting through the unique_ptr needs the full TForm1, which the header
// only declares.
ProgramaTirvano::~ProgramaTirvano() = default;

void PreparaAplicacao(QApplication& aplicacao) {
    RegistraRecursos();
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
