#include "ui/help_window.hpp"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/application.hpp"

namespace geomer {

namespace {

// The size the guide opens at: lines of a comfortable length, and no larger
// than the room the screen leaves (a netbook's 1024 x 600 included).
constexpr int kWidth = 680;
constexpr int kHeight = 560;
// What the window leaves of the screen's free room for its frame.
constexpr int kFrameRoom = 40;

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

    QSize size(kWidth, kHeight);
    const QScreen* screen = owner != nullptr ? owner->screen() : this->screen();
    if (screen != nullptr) {
        const QSize room = screen->availableGeometry().size() - QSize(kFrameRoom, kFrameRoom);
        size = size.boundedTo(room);
    }
    resize(size);
}

void THelpWindow::Open() {
    show();
    raise();
    activateWindow();
}

}  // namespace geomer
