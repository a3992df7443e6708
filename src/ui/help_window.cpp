#include "ui/help_window.hpp"

#include <QDialogButtonBox>
#include <QEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/application.hpp"
#include "widgets/screen_fit.hpp"

namespace geomer {

namespace {

// The size the guide opens at: lines of a comfortable length; no larger than
// the room the screen leaves (a netbook's 1024 x 600 included).
constexpr int kWidth = 680;
constexpr int kHeight = 560;

}  // namespace

const QUrl THelpWindow::kGuide(QStringLiteral("qrc:/help/user-guide.html"));

THelpWindow::THelpWindow(QWidget* owner)
    : QDialog(owner,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Справка — ") + ApplicationTitle());
    setModal(false);

    FBrowser = new QTextBrowser(this);
    FBrowser->setObjectName(QStringLiteral("HelpText"));
    // Links out of the guide go to the desktop's browser; its own anchors
    // stay here.
    FBrowser->setOpenExternalLinks(true);
    FBrowser->setSource(kGuide);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("btHelpClose"));
    close->setText(QStringLiteral("Закрыть"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FBrowser);
    layout->addWidget(buttons);

    resize(FittedToScreen(QSize(kWidth, kHeight), owner));
}

bool THelpWindow::event(QEvent* event) {
    // Placed once the window manager's frame is known: whole on the screen,
    // wherever the main window stands.
    if (FPlacing && isVisible() && event->type() == QEvent::WindowActivate) {
        FPlacing = false;
        KeepOnScreen(*this);
    }
    return QDialog::event(event);
}

void THelpWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FPlacing = true;
}

void THelpWindow::Open() {
    show();
    raise();
    activateWindow();
}

}  // namespace geomer
