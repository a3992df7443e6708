// Start-up: the application object, the main window and its About window
// (hidden until asked for), then the event loop until the main window closes.

#include "ui/about_window.hpp"
#include "ui/application.hpp"
#include "ui/main_window.hpp"
#include "ui/show_probe.hpp"

int main(int argc, char** argv) {
    using namespace geomer;
    TApplication application(argc, argv);
    application.Initialize();
    TMainWindow mainWindow;
    // Owned here; a child of the main window only so that it opens over it.
    // Made after the main window, it goes first at the end.
    TAboutWindow aboutWindow(&mainWindow);
    mainWindow.SetAboutWindow(&aboutWindow);
    ExitAfterFirstShow(&mainWindow);  // start-up timing, only when asked for
    return application.Run(mainWindow);
}
