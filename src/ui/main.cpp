// Start-up: the application object, the main window, the About window
// (hidden until asked for), then the event loop until the main window closes.

#include "ui/application.hpp"
#include "ui/form1.hpp"
#include "ui/form2.hpp"
#include "ui/show_probe.hpp"

int main(int argc, char** argv) {
    using namespace geomer;
    TApplication application(argc, argv);
    application.Initialize();
    application.MainFormOnTaskBar = true;
    Form1 = application.CreateForm<TForm1>();
    Form2 = application.CreateForm<TForm2>();
    ExitAfterFirstShow(Form1);  // start-up timing, only when asked for
    return application.Run();
}
