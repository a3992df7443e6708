#pragma once
// What the window tests share: one application object on the offscreen
// platform, a recorder in place of the message boxes, and a shown main
// window to drive.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "box_recorder.hpp"
#include "numeric/numtext.hpp"
#include "numeric/random.hpp"
#include "ui/application.hpp"
#include "ui/main_window.hpp"
#include "ui/user_settings.hpp"
#include "widgets/guard.hpp"

namespace geomer::test {

// The application object of the test process, created on first use.
inline TApplication& App() {
    static TApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // The user's settings of this process go to a folder of its own, so
        // that every test process starts as a first run and none touches
        // the settings of the person running the tests.
        // The folder goes when the process ends.
        static char settings[] = "/tmp/geomer-ui-settings-XXXXXX";
        if (mkdtemp(settings) != nullptr) {
            setenv("XDG_CONFIG_HOME", settings, 1);
            std::atexit([] {
                std::error_code ignored;
                std::filesystem::remove_all(settings, ignored);
            });
        }
        static int argc = 1;
        static char name[] = "geomer-ui-test";
        static char* argv[] = {name, nullptr};
        auto* created = new TApplication(argc, argv);  // lives until the process ends
        created->Initialize();
        return created;
    }();
    return *app;
}

// Lines of a memo as a person reads them.
inline QStringList Lines(const QPlainTextEdit* memo) {
    if (memo->document()->isEmpty()) return {};
    return memo->toPlainText().split(QLatin1Char('\n'));
}

// Replaces an edit's text by typing, as a person does.
inline void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Clicks the tab of a page.
inline void ShowPage(QTabWidget* pages, QWidget* page) {
    QTabBar* bar = pages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(pages->indexOf(page)).center());
}

inline bool IsWhite(QRgb c) {
    return (c & 0xFFFFFF) == 0xFFFFFF;
}
inline bool IsBlack(QRgb c) {
    return (c & 0xFFFFFF) == 0;
}

// Every pixel of the image is white.
inline bool AllWhite(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (!IsWhite(rgb.pixel(x, y))) return false;
    return true;
}

// `now` shows the figure of `before` paled under a veil of white, as a
// figure that no longer matches the edits is shown: white stays white, every
// other pixel is lighter (no channel darker, their sum higher), and the
// figure is still there to be seen.
inline bool Paled(const QImage& now, const QImage& before) {
    const QImage a = now.convertToFormat(QImage::Format_RGB32);
    const QImage b = before.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size() || AllWhite(b) || AllWhite(a)) return false;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const QRgb was = b.pixel(x, y);
            const QRgb is = a.pixel(x, y);
            if (IsWhite(was)) {
                if (!IsWhite(is)) return false;
                continue;
            }
            if (qRed(is) < qRed(was) || qGreen(is) < qGreen(was) || qBlue(is) < qBlue(was)) return false;
            if (qRed(is) + qGreen(is) + qBlue(is) <= qRed(was) + qGreen(was) + qBlue(was)) return false;
        }
    }
    return true;
}

// Runs `open`, which brings up a modal window and waits in it; as soon as
// one is up and active (looked for every few milliseconds, however long it
// takes to come), calls `inside` with it once, which is to close it.  No modal
// window: `inside` is never called and `open` returns as it does.
inline void WhenModal(const std::function<void()>& open, const std::function<void(QWidget&)>& inside) {
    constexpr int kLookEveryMs = 5;
    bool done = false;
    QTimer look;
    look.setInterval(kLookEveryMs);
    QObject::connect(&look, &QTimer::timeout, [&] {
        // Up: shown and given the keyboard, as a person would find it.
        QWidget* modal = QApplication::activeModalWidget();
        if (done || modal == nullptr || !modal->isActiveWindow()) return;
        done = true;
        inside(*modal);
    });
    look.start();
    open();
}

// The control of `window` with the object name `name` (as the window's
// description names it); a failure when there is none of that type.
template <class T = QWidget>
T* Control(const QObject& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// A shown main window under a comma separator, with a fresh demo sequence
// and the message boxes recorded.  Each test starts as a first run: what an
// earlier test of the process left in the user's settings is forgotten.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        QSettings settings = UserSettings();
        settings.clear();
        settings.sync();
        form = std::make_unique<TMainWindow>();
        form->SetNumberFormat({","});
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override { form.reset(); }

    // The main window's control named `name`.
    template <class T = QWidget>
    T* Find(const char* name) const {
        return Control<T>(*form, name);
    }

    // A click on the button, as a person presses it.
    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void Click(const char* button) const { Click(Find<QAbstractButton>(button)); }

    // Shows the input page named `page` (tbsCoord, tbsDist, tbsAngle).
    void ShowPage(const char* page) const { ShowPage(Find<QTabWidget>("PageControl1"), Find(page)); }
    static void ShowPage(QTabWidget* pages, QWidget* page) { geomer::test::ShowPage(pages, page); }

    // The drawing area as it is on the screen.
    QImage Picture() const {
        return Find("PaintBox1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    TBoxRecorder boxes;
    std::unique_ptr<TMainWindow> form;
};

}  // namespace geomer::test
