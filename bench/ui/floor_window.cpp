// The floor of the start-up benchmark: the least a Qt 6 widget window costs.
// An empty top-level window of the main window's start size, shown the way
// the program shows its own, with the same "shown" hook.

#include <QApplication>
#include <QWidget>

#include "ui/show_probe.hpp"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.resize(700, 452);
    geomer::ExitAfterFirstShow(&window);
    window.show();
    return app.exec();
}
