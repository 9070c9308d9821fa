/*
 * Lets the user pick one generator class from radio buttons built out of ClassesGerador(). Each
 * button's group id is the class index, so the checked id can be handed on without translation.
 * Selecting a button enables OK, and OK copies the selection to classe_ for the caller to read
 * after exec(). Nothing is generated here.
 */
#include "janela/DialogoGerador.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "estudo/Gerador.h"

namespace tirvano {

DialogoGerador::DialogoGerador(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Gerador de Exemplos Aleatórios"));
    setModal(true);
    setFixedSize(307, 416);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    // The two panels share the fixed height of 416: the upper one covers 0 to 335 and this one the
    // remaining 81.
    Panel1->setGeometry(0, 416 - 81, 307, 81);
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::StyledPanel);
    Panel2->setGeometry(0, 0, 307, 416 - 81);

    RadioGroup1 = new QGroupBox(QStringLiteral("Escolha um Tipo de Gerador:"), Panel2);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    QFont fonte = RadioGroup1->font();
    fonte.setPixelSize(16);
    RadioGroup1->setFont(fonte);
    RadioGroup1->setGeometry(24, 24, 249, 273);
    itens_ = new QButtonGroup(RadioGroup1);
    auto* coluna = new QVBoxLayout(RadioGroup1);
    coluna->setContentsMargins(16, 12, 8, 12);
    const auto& classes = ClassesGerador();
    for (int i = 0; i < static_cast<int>(classes.size()); ++i) {
        // The text is passed with its length, so it need not end in a null character.
        auto* item = new QRadioButton(
            QString::fromUtf8(classes[static_cast<std::size_t>(i)].texto.data(),
                              static_cast<qsizetype>(classes[static_cast<std::size_t>(i)].texto.size())),
            RadioGroup1);
        item->setObjectName(QStringLiteral("Item%1").arg(i));
        // The explicit id keeps button and class index equal. Without it the group would hand out
        // negative ids, which itemIndex() callers take for no selection.
        itens_->addButton(item, i);
        coluna->addWidget(item);
    }
    RadioGroup1->raise();

    Button2 = new QPushButton(QStringLiteral("&OK"), Panel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(178, 24, 97, 33);
    Button2->setDefault(true);
    Button2->setEnabled(false);  // OK needs a class
    Button1 = new QPushButton(QStringLiteral("&Cancelar"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(34, 24, 97, 33);

    connect(Button2, &QPushButton::clicked, this, &DialogoGerador::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &DialogoGerador::Button1Click);
    // The signal also comes from the button that loses the check, so the handler asks the group
    // for its state instead of using the id it is given.
    connect(itens_, &QButtonGroup::idToggled, this, [this] { Button2->setEnabled(itemIndex() >= 0); });
}

int DialogoGerador::itemIndex() const { return itens_->checkedId(); }

// The only place that sets classe_, and it does so before accept() lets exec() return to the
// caller.
void DialogoGerador::Button2Click() {
    if (itemIndex() < 0) return;
    classe_ = itemIndex();
    accept();
}

// Leaves classe_ alone. After an OK on class 2, selecting 4 and cancelling gives itemIndex() 4 but
// classeConfirmada() 2.
void DialogoGerador::Button1Click() { reject(); }

}  // namespace tirvano
