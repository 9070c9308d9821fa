#pragma once
// The main window.

#include <QMainWindow>

namespace tirvano {

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* pai = nullptr);
};

}  // namespace tirvano
