#pragma once
// CaixaSobre, "Sobre": the about box.

#include <QDialog>

namespace tirvano {

class CaixaSobre : public QDialog {
    Q_OBJECT
public:
    explicit CaixaSobre(QWidget* pai = nullptr);
};

}  // namespace tirvano
