#pragma once
// The window "Справка": the user's guide that ships inside the program
// (docs/user-guide.html, a Qt resource), read offline in a text browser.
// It is not modal, so that the guide stays open beside the main window.
//
// Object names: HelpWindow, HelpText (the browser), btHelpClose.

#include <QDialog>
#include <QUrl>

class QTextBrowser;

namespace geomer {

class THelpWindow : public QDialog {
    Q_OBJECT
public:
    // Where the guide lives in the program's resources.
    static const QUrl kGuide;

    // owner: the window the guide belongs to and opens over.
    explicit THelpWindow(QWidget* owner = nullptr);

    // Shows the guide, at its start the first time, and brings it to the front.
    void Open();

    QTextBrowser* Browser() const { return FBrowser; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QTextBrowser* FBrowser = nullptr;
    bool FPlacing = false;  // shown, and the window manager's frame not yet counted
};

}  // namespace geomer
