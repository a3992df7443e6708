// The application object: start-up as main() does it, the program's error
// box for whatever escapes a handler, and its style.

#include <QAction>
#include <QMenuBar>
#include <QProcess>
#include <QProxyStyle>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "geomer/version.hpp"
#include "numeric/errors.hpp"
#include "ui/about_window.hpp"
#include "ui/command_line.hpp"
#include "ui_test_support.hpp"

namespace geomer::test {
namespace {

// ---------------------------------------------------------------------------
// Start-up

// As main() starts the program: the windows are made hidden, Run() shows
// the main window centred and returns 0 once it has closed.
TEST(StartUp, CreatesBothWindowsAndEndsWithZeroWhenTheMainWindowCloses) {
    TApplication& app = App();
    app.Initialize();

    TBoxRecorder boxes;
    TMainWindow mainWindow;
    EXPECT_EQ(QString::fromStdString(mainWindow.NumberFormat().decimalSeparator),
              QLocale::system().decimalPoint());
    if (QLocale::system().language() == QLocale::Russian) {
        EXPECT_EQ(mainWindow.NumberFormat().decimalSeparator, ",");
    }
    TAboutWindow aboutWindow(&mainWindow);
    mainWindow.SetAboutWindow(&aboutWindow);
    EXPECT_FALSE(mainWindow.isVisible());
    EXPECT_FALSE(aboutWindow.isVisible());
    EXPECT_NE(mainWindow.Scene(), nullptr);  // made with the window

    bool shownCentred = false;
    QTimer::singleShot(0, &mainWindow, [&] {
        const QRect screen = mainWindow.screen()->availableGeometry();
        shownCentred = mainWindow.isVisible() &&
                       std::abs(mainWindow.frameGeometry().center().x() - screen.center().x()) <= 1 &&
                       std::abs(mainWindow.frameGeometry().center().y() - screen.center().y()) <= 1;
        Control<QAction>(mainWindow, "N1")->trigger();
    });
    QTimer::singleShot(10000, &app, [&] { app.exit(3); });  // a watchdog
    EXPECT_EQ(app.Run(mainWindow), 0);
    EXPECT_TRUE(shownCentred);
    EXPECT_EQ(mainWindow.Scene(), nullptr);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// --help and --version answer on stdout without a window or a display;
// anything else is a task to open.
TEST(StartUp, HelpAndVersionPrintWithoutAWindow) {
    struct TCase {
        QString argument;
        QString firstLine;
    };
    const TCase cases[] = {
            {QStringLiteral("--help"), QStringLiteral("Использование: geomer [ФАЙЛ.geomer]")},
            {QStringLiteral("-h"), QStringLiteral("Использование: geomer [ФАЙЛ.geomer]")},
            {QStringLiteral("--version"), QStringLiteral("geomer ") + QString::fromUtf8(kVersion)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.argument.toStdString());
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(GEOMER_BINARY), {c.argument});
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        EXPECT_EQ(out.section(QLatin1Char('\n'), 0, 0), c.firstLine);
        EXPECT_TRUE(out.endsWith(QLatin1Char('\n')));
        EXPECT_TRUE(program.readAllStandardError().isEmpty());
    }
    for (const char* task : {"geomer", "task.geomer", "-", "--"}) {
        EXPECT_FALSE(AnswerCommandLine({"geomer", task})) << task;
    }
    EXPECT_FALSE(AnswerCommandLine({"geomer"}));
}

// ---------------------------------------------------------------------------
// The program's error box and style

TEST(DefaultExceptionHandler, ShowsTheMessageOfWhatEscapedAndGoesOn) {
    App();
    TBoxRecorder boxes;
    struct Case {
        const char* what;
        std::function<void()> body;
        QString message;
    };
    const Case cases[] = {
            {"fault", [] { throw EZeroDivide(); }, QStringLiteral("Floating point division by zero")},
            {"conversion", [] { throw EConvertError("'x' is not a valid floating point value"); },
             QStringLiteral("'x' is not a valid floating point value")},
            {"standard", [] { throw std::runtime_error("disk on fire"); }, QStringLiteral("disk on fire")},
            {"anything", [] { throw 42; }, QStringLiteral("Неизвестная ошибка")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.Forget();
        Guard(c.body);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].kind, TMessageKind::Error);
        EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("Геомер"));
        EXPECT_EQ(boxes.Boxes()[0].text, c.message);
    }

    // An event handler that throws past its own code is caught at delivery.
    class TThrowing : public QObject {
    public:
        bool event(QEvent* e) override {
            if (e->type() == QEvent::User) throw EOverflow();
            return QObject::event(e);
        }
    } throwing;
    boxes.Forget();
    QEvent user(QEvent::User);
    QCoreApplication::sendEvent(&throwing, &user);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Floating point overflow"));
}

// The application's style defers the arrow of a menu bar's overflow button
// until the button shows; once shown it must be the platform style's own
// arrow, whether the menus overflowed from the start or only after a resize.
TEST(ApplicationStyle, MenuBarOverflowButtonShowsThePlatformArrow) {
    App();
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr) << "the application's style wraps the platform's";
    struct Case {
        const char* what;
        int startWidth;  // the bar's width when shown
    };
    const Case cases[] = {{"overflowing when shown", 150}, {"narrowed after showing", 900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QMenuBar bar;
        for (int i = 0; i < 8; ++i) bar.addMenu(QStringLiteral("Меню %1").arg(i));
        bar.resize(c.startWidth, 25);
        bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
        bar.resize(150, 25);
        auto* button = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return button->isVisible(); }, 2000))
                << "the menus do not overflow";

        const QIcon expected =
                style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &bar);
        ASSERT_FALSE(button->icon().isNull());
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
            for (int size : {16, 32}) {
                EXPECT_EQ(button->icon().pixmap(QSize(size, size), 1.0, mode).toImage(),
                          expected.pixmap(QSize(size, size), 1.0, mode).toImage())
                        << "mode " << mode << ", " << size << " px";
            }
        }
    }
}

// Every other standard icon is the platform style's, untouched.
TEST(ApplicationStyle, OtherStandardIconsAreThePlatformOnes) {
    App();
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    QMenuBar bar;
    for (QStyle::StandardPixmap icon : {QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxCritical,
                                        QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(static_cast<int>(icon));
        const QImage got = style->standardIcon(icon, nullptr, &bar).pixmap(32).toImage();
        EXPECT_FALSE(got.isNull());
        EXPECT_EQ(got, style->baseStyle()->standardIcon(icon, nullptr, &bar).pixmap(32).toImage());
    }
    // Without a menu bar to serve, the overflow arrow itself comes at once.
    EXPECT_EQ(style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage(),
              style->baseStyle()
                      ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                      .pixmap(16)
                      .toImage());
}

}  // namespace
}  // namespace geomer::test
