// A netbook's screen, 1024 x 600 (the offscreen platform configured so by
// the test's run): every window and dialog of the program opens whole on it,
// frame included, wherever the main window stands, and the print preview
// shows every one of its tools.

#include <QAction>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include "ui/about_window.hpp"
#include "ui/application.hpp"
#include "ui/help_window.hpp"
#include "ui_test_support.hpp"

namespace geomer::test {
namespace {

constexpr QSize kNetbook(1024, 600);

class SmallScreen : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_EQ(form->screen()->geometry().size(), kNetbook) << "the run sets up no netbook screen";
        // Where the program puts its window at start.
        CentreOnScreen(form.get());
    }

    static QRect Area(const QWidget& window) { return window.screen()->availableGeometry(); }

    // The window, frame and all, lies within the screen's free area.
    static void ExpectWhole(const QWidget& window, const char* what) {
        EXPECT_TRUE(Area(window).contains(window.frameGeometry()))
                << what << " at " << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
                << window.frameGeometry().width() << "x" << window.frameGeometry().height();
    }

    // The main window moved so that it stands against the screen's bottom
    // right corner, part of it beyond the edges, as a person may leave it.
    void MoveMainWindowOffTheCorner() const {
        const QRect area = Area(*form);
        form->move(area.right() - form->frameGeometry().width() / 3,
                   area.bottom() - form->frameGeometry().height() / 3);
        QApplication::processEvents();
    }

    // Opens the modal window that `action` brings and checks it is whole,
    // then closes it.  `look` sees it first.
    void ExpectModalWhole(const char* action, const char* what,
                          const std::function<void(QWidget&)>& look = {}) {
        bool seen = false;
        WhenModal([&] { Find<QAction>(action)->trigger(); },
                  [&](QWidget& modal) {
                      seen = true;
                      // Placed once its frame is known, as a window manager shows it.
                      QApplication::processEvents();
                      ExpectWhole(modal, what);
                      if (look) look(modal);
                      modal.close();
                  });
        EXPECT_TRUE(seen) << what << " did not open";
    }
};

TEST_F(SmallScreen, TheMainWindowStartsWhole) {
    ExpectWhole(*form, "the main window");
}

TEST_F(SmallScreen, AboutOpensWholeWhereverTheMainWindowStands) {
    for (const bool cornered : {false, true}) {
        SCOPED_TRACE(cornered ? "main window off the corner" : "main window where it starts");
        if (cornered) MoveMainWindowOffTheCorner();
        ExpectModalWhole("N3", "О программе");
    }
}

TEST_F(SmallScreen, TheGuideOpensWholeWhereverTheMainWindowStands) {
    for (const bool cornered : {false, true}) {
        SCOPED_TRACE(cornered ? "main window off the corner" : "main window where it starts");
        if (cornered) MoveMainWindowOffTheCorner();
        Find<QAction>("actHelp")->trigger();
        THelpWindow* help = form->HelpWindow();
        ASSERT_NE(help, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
        QApplication::processEvents();
        ExpectWhole(*help, "Справка");
        help->close();
    }
}

// The print preview, the real one, whole and with every tool in sight (none
// behind the toolbar's "more" arrow); the file dialogs whole.
TEST_F(SmallScreen, PrintPreviewAndFileDialogsOpenWhole) {
    Click("BitBtn2");  // "Демо"
    Click("btRun");
    ASSERT_TRUE(boxes.Boxes().empty());
    ExpectModalWhole("actPrint", "Печать", [](QWidget& preview) {
        EXPECT_NE(qobject_cast<QPrintPreviewDialog*>(&preview), nullptr);
        // The page fitted into the preview at a size that can be looked at.
        constexpr qreal kLegible = 0.25;
        const auto* page = preview.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(page, nullptr);
        EXPECT_GE(page->zoomFactor(), kLegible);
        for (QToolBar* tools : preview.findChildren<QToolBar*>()) {
            const auto* more = tools->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
            EXPECT_TRUE(more == nullptr || !more->isVisible()) << "a tool of the preview is out of sight";
        }
    });
    for (const char* dialog : {"actOpenTask", "actSaveTaskAs", "actSaveReport", "actSaveFigure"}) {
        ExpectModalWhole(dialog, dialog, [&](QWidget& window) {
            EXPECT_NE(qobject_cast<QFileDialog*>(&window), nullptr) << dialog;
        });
    }
}

}  // namespace
}  // namespace geomer::test
