#pragma once
// Helpers of the GUI tests: answer modal dialogs and message boxes from a timer, as a
// user would, and never hang on a dialog nobody answers.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QAbstractItemView>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "janela/GradeTexto.h"
#include "janela/JanelaPrincipal.h"
#include "janela/Programa.h"

namespace teste {

// Runs `acao` on the next modal widget that opens (one other than the modal widget active
// now). Gives up, failing the test, when none opens within a few seconds.
inline void QuandoModal(std::function<void(QWidget*)> acao, int limiteMs = 8000) {
    QPointer<QWidget> anterior = QApplication::activeModalWidget();
    auto* relogio = new QElapsedTimer;
    relogio->start();
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* w = QApplication::activeModalWidget();
        const bool novo = w && w != anterior.data() && w->isVisible();
        if (!novo && relogio->elapsed() < limiteMs) return;
        timer->stop();
        timer->deleteLater();
        delete relogio;
        if (!novo) {
            QTest::qFail("nenhum diálogo modal apareceu", __FILE__, __LINE__);
            return;
        }
        acao(w);
    });
    timer->start();
}

// Closes any modal widget that stays open too long (a dialog the test did not expect),
// so a failing test ends instead of hanging.
class Vigia : public QObject {
public:
    explicit Vigia(int limiteMs = 15000) : limite_(limiteMs) {
        timer_.setInterval(100);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (w != atual_) {
                atual_ = w;
                desde_.start();
                return;
            }
            if (w && desde_.elapsed() > limite_) {
                const QByteArray nome = w->objectName().toUtf8() + " / " + w->windowTitle().toUtf8();
                if (auto* caixa = qobject_cast<QMessageBox*>(w))
                    qWarning("caixa esquecida: %s", qPrintable(caixa->text()));
                if (auto* d = qobject_cast<QDialog*>(w)) d->reject(); else w->close();
                QTest::qFail(("diálogo sem resposta: " + nome).constData(), __FILE__, __LINE__);
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
    QPointer<QWidget> atual_;
    QElapsedTimer desde_;
    int limite_;
};

// The button of a message box with the given text.
inline QAbstractButton* Botao(QMessageBox* caixa, const QString& texto) {
    for (QAbstractButton* b : caixa->buttons())
        if (b->text() == texto) return b;
    return nullptr;
}

// What a message box showed.
struct CaixaVista {
    bool apareceu = false;
    QString texto;
    QString titulo;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QStringList botoes;
};

// Answers the next message box by clicking the button with text `resposta`; `depois` runs
// once the box is closed (to wait for the dialog that follows it).
inline void RespondeCaixa(CaixaVista* vista, const QString& resposta,
                          std::function<void()> depois = {}) {
    QuandoModal([=](QWidget* w) {
        auto* caixa = qobject_cast<QMessageBox*>(w);
        if (!caixa) {
            QTest::qFail(qPrintable("esperava uma caixa de mensagem, veio " + w->objectName()),
                         __FILE__, __LINE__);
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            return;
        }
        vista->apareceu = true;
        vista->texto = caixa->text();
        vista->titulo = caixa->windowTitle();
        vista->icone = caixa->icon();
        for (QAbstractButton* b : caixa->buttons()) vista->botoes << b->text();
        if (QAbstractButton* b = Botao(caixa, resposta)) b->click(); else caixa->reject();
        if (depois) depois();
    });
}

// Answers the next file dialog with `caminho`, or cancels it when the path is empty.
inline void RespondeArquivo(const QString& caminho, std::function<void()> depois = {},
                            QString* titulo = nullptr) {
    QuandoModal([=](QWidget* w) {
        auto* dialogo = qobject_cast<QFileDialog*>(w);
        if (!dialogo) {
            QTest::qFail("esperava um diálogo de arquivo", __FILE__, __LINE__);
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            return;
        }
        if (titulo) *titulo = dialogo->windowTitle();
        if (caminho.isEmpty()) {
            dialogo->reject();
        } else {
            // Typed into the name field, as a user would. A file still selected in the views
            // from an earlier use would win over the typed name, so the selection goes first.
            dialogo->setDirectory(QFileInfo(caminho).absolutePath());
            for (QAbstractItemView* vista : dialogo->findChildren<QAbstractItemView*>())
                if (vista->selectionModel()) vista->selectionModel()->clearSelection();
            if (auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                nome->setText(caminho);
            else
                dialogo->selectFile(caminho);
            QMetaObject::invokeMethod(dialogo, "accept", Qt::DirectConnection);
        }
        if (depois) depois();
    });
}

// Answers the next save dialog with `caminho`, an existing file, and its question whether to
// replace it with Yes or No; after No the dialog, still open, is cancelled. `pergunta` gets
// the question's text.
inline void RespondeArquivoSubstituindo(const QString& caminho, bool substitui, QString* pergunta) {
    QuandoModal([=](QWidget* w) {
        auto* dialogo = qobject_cast<QFileDialog*>(w);
        if (!dialogo) {
            QTest::qFail("esperava um diálogo de arquivo", __FILE__, __LINE__);
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            return;
        }
        dialogo->setDirectory(QFileInfo(caminho).absolutePath());
        if (auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            nome->setText(QFileInfo(caminho).fileName());
        QuandoModal([=](QWidget* q) {
            auto* caixa = qobject_cast<QMessageBox*>(q);
            if (!caixa) {
                QTest::qFail("esperava a pergunta de substituição", __FILE__, __LINE__);
                if (auto* d = qobject_cast<QDialog*>(q)) d->reject();
                return;
            }
            *pergunta = caixa->text();
            caixa->button(substitui ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        QMetaObject::invokeMethod(dialogo, "accept", Qt::DirectConnection);
        if (dialogo->isVisible()) dialogo->reject();
    });
}

// Types a text into a cell of a grid as a user does: double-click opens the editor, the
// text replaces its content, Enter stores it (once the queued commit has run).
inline void DigitaCelula(tirvano::GradeTexto* grade, int coluna, int linha, const QString& texto) {
    const QModelIndex indice = grade->indiceDe(coluna, linha);
    grade->scrollTo(indice);
    const QPoint ponto = grade->visualRect(indice).center();
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, ponto);
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, ponto);
    auto* editor = qobject_cast<QLineEdit*>(grade->indexWidget(indice));
    QVERIFY2(editor, "o editor da célula não abriu");
    editor->selectAll();
    QTest::keyClicks(editor, texto);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate stores the text from a queued call.
    QCoreApplication::processEvents();
}

// The whole program with its main window shown, file dialogs that the tests can drive, and
// a watch for dialogs nobody answers. False when the window never showed.
inline bool AbrePrograma(std::unique_ptr<tirvano::ProgramaTirvano>& programa,
                         std::unique_ptr<Vigia>& vigia) {
    programa = std::make_unique<tirvano::ProgramaTirvano>();
    for (QFileDialog* d : programa->principal->findChildren<QFileDialog*>())
        d->setOption(QFileDialog::DontUseNativeDialog);
    programa->principal->show();
    if (!QTest::qWaitForWindowExposed(programa->principal)) return false;
    vigia = std::make_unique<Vigia>();
    return true;
}

inline void FechaPrograma(std::unique_ptr<tirvano::ProgramaTirvano>& programa,
                          std::unique_ptr<Vigia>& vigia) {
    vigia.reset();
    programa.reset();
}

}  // namespace teste
