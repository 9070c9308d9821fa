/*
 * Shows the program's modal message boxes and turns exceptions into one of them. The three
 * one-button boxes differ only in icon and caption and share CaixaOk. Code that fails, such as
 * ConverteInteiro on bad text, throws; ExecutaComando catches it at the edge of the event loop and
 * shows the text through MostraErro.
 */
#include "janela/Mensagens.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <exception>

#include "modelo/Erros.h"
#include "io/Numeros.h"

namespace tirvano {

namespace {

// Caption of the plain box: the program's name, as a plain message carries no kind.
QString TituloAplicacao() { return QStringLiteral("Tirvano"); }

void CaixaOk(QWidget* pai, QMessageBox::Icon icone, const QString& titulo, const QString& texto) {
    QMessageBox caixa(icone, titulo, texto, QMessageBox::NoButton, pai);
    caixa.setObjectName(QStringLiteral("CaixaMensagem"));
    QPushButton* ok = caixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    caixa.setDefaultButton(ok);
    // Enter, Esc and closing the window all end in this same button.
    caixa.setEscapeButton(ok);
    caixa.exec();
}

}  // namespace

void MostraMensagem(QWidget* pai, const QString& texto) {
    CaixaOk(pai, QMessageBox::NoIcon, TituloAplicacao(), texto);
}

void MostraInformacao(QWidget* pai, const QString& texto) {
    CaixaOk(pai, QMessageBox::Information, QStringLiteral("Informação"), texto);
}

void MostraErro(QWidget* pai, const QString& texto) {
    CaixaOk(pai, QMessageBox::Critical, QStringLiteral("Erro"), texto);
}

Resposta Confirma(QWidget* pai, const QString& texto) {
    QMessageBox caixa(QMessageBox::Question, QStringLiteral("Confirmação"), texto,
                      QMessageBox::NoButton, pai);
    caixa.setObjectName(QStringLiteral("CaixaMensagem"));
    QPushButton* sim = caixa.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    QPushButton* nao = caixa.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    QPushButton* cancelar = caixa.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    // Enter answers "Sim", while Esc or closing the window counts as "Cancelar".
    caixa.setDefaultButton(sim);
    caixa.setEscapeButton(cancelar);
    caixa.exec();
    // The clicked button is compared by pointer, since exec's return value is not a standard code
    // for custom buttons.
    if (caixa.clickedButton() == sim) return Resposta::Sim;
    if (caixa.clickedButton() == nao) return Resposta::Nao;
    return Resposta::Cancelar;
}

void ExecutaComando(QWidget* pai, const std::function<void()>& comando) {
    // Exceptions must not cross Qt's event loop: every handler that can fail runs here.
    QString erro;
    try {
        comando();
        // Success leaves here, so the error box below is reached only after a catch.
        return;
    } catch (const ErroEntrada& e) {
        erro = QString::fromUtf8(e.what());
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    } catch (...) {
        erro = QStringLiteral("Erro inesperado.");
    }
    MostraErro(pai, erro);
}

// The 32-bit limits make the final cast lossless: " 42 " gives 42, while "2147483648" throws. The
// message quotes the text untrimmed, as typed.
int ConverteInteiro(const QString& texto) {
    // The core's one reader of whole numbers; blanks around the number are allowed here.
    const auto valor = LeInteiro(texto.trimmed().toStdString(), INT32_MIN, INT32_MAX);
    if (!valor)
        throw ErroEntrada(QStringLiteral("'%1' não é um valor inteiro válido.").arg(texto).toStdString());
    return static_cast<int>(*valor);
}

// Qt stacks override cursors, so nested objects work, and the destructor restores the previous
// cursor even when an exception unwinds the scope.
CursorOcupado::CursorOcupado() { QApplication::setOverrideCursor(Qt::WaitCursor); }
CursorOcupado::~CursorOcupado() { QApplication::restoreOverrideCursor(); }

}  // namespace tirvano
