// The floor of the start-up benchmark: the least a Qt 6 window that shows
// text costs.  A main window of the program's start size with a tab widget
// whose tabs carry Cyrillic captions and a plain-text edit with a Cyrillic
// line under them, shown the way the program shows its own, with the same
// "shown" hook.  (An empty window draws no text at all, so it leaves out the
// fonts every window with words in it has to load.)

#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QWidget>

#include "ui/show_probe.hpp"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Геомер"));
    auto* tabs = new QTabWidget(&window);
    auto* text = new QPlainTextEdit(QStringLiteral("Длины сторон треугольника"), tabs);
    tabs->addTab(text, QStringLiteral("По координатам"));
    tabs->addTab(new QWidget(tabs), QStringLiteral("По сторонам"));
    window.setCentralWidget(tabs);
    window.resize(700, 452);
    geomer::ExitAfterFirstShow(&window);
    window.show();
    return app.exec();
}
