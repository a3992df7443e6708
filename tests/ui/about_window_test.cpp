// The About window: its frame, texts, fonts, the link, and the whirl on
// the picture while the window is shown.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "geomer/version.hpp"
#include "ui/about_window.hpp"
#include "ui/whirl.hpp"

using geomer::TAboutWindow;
using geomer::TWhirlPhase;

namespace {

// ---------------------------------------------------------------------------
// The window
// ---------------------------------------------------------------------------

class AboutWindow : public testing::Test {
protected:
    // Widgets need a QApplication, so one is made before the first test unless the process already
    // has one. The platform variable has to be set before the constructor reads it; the last
    // argument 0 keeps a value already in the environment, so the tests can also be run on a real
    // display.
    static void SetUpTestSuite() {
        if (QApplication::instance() == nullptr) {
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
            // QApplication keeps references to argc and argv for its whole life, so they are
            // static and outlast this function.
            static int argc = 1;
            static char name[] = "about_window_test";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);  // lives until the process ends
        }
    }

    // The mask drops the alpha byte, which a 32-bit pixel read back carries as 0xFF; Purple and
    // the comparisons work on the plain RGB value. The picture is null until a frame is drawn, so
    // call this after DrawNextFrame.
    static QRgb Pixel(const TAboutWindow& form, int x, int y) {
        return form.Picture().pixel(x, y) & 0xFFFFFF;
    }
    static QRgb Purple(int shade) { return qRgb(shade, 0, shade) & 0xFFFFFF; }
    // Reads the colour from the label's palette instead of rendered pixels, so the hover tests do
    // not depend on how the text is drawn.
    static QColor LinkColour(const TAboutWindow& form) {
        return Label(form, "Label5")->palette().color(QPalette::WindowText);
    }
    // The window's controls, found by the names of its description.
    static QLabel* Label(const TAboutWindow& form, const char* name) {
        // A missing name is reported with EXPECT, as ASSERT cannot be used in a function that
        // returns a value. The null pointer is still returned, so a caller that uses it directly
        // will crash after the report.
        auto* label = form.findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_NE(label, nullptr) << name;
        return label;
    }
    static QTimer* Timer(const TAboutWindow& form) {
        auto* timer = form.findChild<QTimer*>(QStringLiteral("Timer1"));
        EXPECT_NE(timer, nullptr);
        return timer;
    }

    // Shows the window modally, runs `inside` once it is up, then closes it.
    static int RunModal(TAboutWindow& form, const std::function<void()>& inside) {
        // The zero-delay timer is queued before ShowModal blocks, and fires from the modal event
        // loop. Capturing by reference is sound because ShowModal returns only after the reject
        // made here. `inside` and the reject run in one callback, so no tick of the window's own
        // timer can fall between them unless `inside` itself runs the event loop.
        QTimer::singleShot(0, &form, [&] {
            inside();
            form.reject();
        });
        return form.ShowModal();
    }
};

// The same 362 x 187 as size, minimum and maximum is what makes the window impossible to resize.
// The flags are tested one by one, so other flags may be added without breaking this.
TEST_F(AboutWindow, FrameAndCaption) {
    TAboutWindow form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(form.size(), QSize(362, 187));
    EXPECT_EQ(form.minimumSize(), QSize(362, 187));
    EXPECT_EQ(form.maximumSize(), QSize(362, 187));
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
    EXPECT_FALSE(form.isVisible()) << "created hidden";
}

// Places are compared with the design values before the window is shown or polished, so the
// fitting of fonts plays no part here.
TEST_F(AboutWindow, LabelsTextsPlacesAndWrapping) {
    TAboutWindow form;
    struct Case {
        const char* name;
        QString text;
        QRect place;
        // One flag serves two properties: in the table a label is either both wrapped and centred
        // or neither.
        bool centredAndWrapped;
    };
    const Case cases[] = {
            {"Label1", QStringLiteral("ГЕОМЕР"), {194, 8, 155, 13}, false},
            {"Label2",
             QStringLiteral("Программа предназначена для расчета основных элементов треугольника"),
             {201, 26, 138, 39},
             true},
            {"Label4", QStringLiteral("Версия 1.5"), {244, 69, 73, 13}, false},
            {"Label3",
             QStringLiteral("Найти подобные программы, а также оставить комментарии и предложения по данной "
                            "программе можно  на сайте разработки "),
             {199, 91, 151, 65},
             true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Looked up directly instead of through Label(), so that ASSERT can stop the test before a
        // null label is used.
        auto* label = form.findChild<QLabel*>(QString::fromLatin1(c.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->geometry(), c.place);
        EXPECT_EQ(label->wordWrap(), c.centredAndWrapped);
        EXPECT_EQ(bool(label->alignment() & Qt::AlignHCenter), c.centredAndWrapped);
    }

    auto* image = form.findChild<QWidget*>(QStringLiteral("Image1"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->geometry(), QRect(8, 8, 170, 170));
    EXPECT_TRUE(form.Picture().isNull()) << "no picture before the first tick";
    form.DrawNextFrame();
    // QImage equality also compares the format, so the grabbed widget is converted to RGB32 first.
    // The explicit DrawNextFrame gives a known frame without starting the timer.
    EXPECT_EQ(image->grab().toImage().convertToFormat(QImage::Format_RGB32), form.Picture())
            << "Image1 shows the whirl";
    ASSERT_NE(Timer(form), nullptr);
}

TEST_F(AboutWindow, LinkShowsTheAddressAndSizesToIt) {
    TAboutWindow form;
    form.ensurePolished();  // texts are measured just before the first show
    EXPECT_EQ(Label(form, "Label5")->objectName(), QStringLiteral("Label5"));
    EXPECT_EQ(Label(form, "Label5")->text(), QString::fromUtf8(geomer::kWebsite));
    EXPECT_EQ(Label(form, "Label5")->pos(), QPoint(204, 160));
    // The label is exactly as large as its text wants, so the clickable area neither cuts the
    // address short nor reaches into empty space beside it.
    EXPECT_EQ(Label(form, "Label5")->size(), Label(form, "Label5")->sizeHint());
    EXPECT_EQ(Label(form, "Label5")->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(LinkColour(form), QColor(0, 0, 255));
}

// With Tahoma installed, the family and pixel sizes must match the design exactly. With another
// font a label may be smaller, between 8 pixels and its design size: Label5 may have anything from
// 8 to 16. Bold, italic and the shared family are checked in both cases.
TEST_F(AboutWindow, Fonts) {
    TAboutWindow form;
    form.ensurePolished();
    // The design sizes are Tahoma's; a wider stand-in may step down to fit.
    const bool haveTahoma = QFontDatabase::families().contains(QStringLiteral("Tahoma"));
    struct Case {
        QWidget* widget;
        int pixels;
        bool bold, italic;
    };
    const Case cases[] = {
            {&form, 11, false, false},
            {Label(form, "Label2"), 11, false, false},
            {Label(form, "Label3"), 11, false, false},
            {Label(form, "Label1"), 13, true, false},
            {Label(form, "Label4"), 11, false, true},
            {Label(form, "Label5"), 16, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget->objectName().toStdString());
        const QFont font = c.widget->font();
        if (haveTahoma) {
            EXPECT_EQ(font.family(), QStringLiteral("Tahoma"));
            EXPECT_EQ(font.pixelSize(), c.pixels);
        } else {
            EXPECT_LE(font.pixelSize(), c.pixels);
            EXPECT_GE(font.pixelSize(), 8);
        }
        EXPECT_EQ(font.bold(), c.bold);
        EXPECT_EQ(font.italic(), c.italic);
        EXPECT_FALSE(font.underline());
        EXPECT_EQ(font.family(), form.font().family());
    }
    // Stricter than the loop, which lets sizes step down without Tahoma: the form's own font stays
    // at 11 pixels, and just the labels may shrink.
    EXPECT_EQ(form.font().pixelSize(), 11);
}

// The window is really shown, because the fitting takes place just before the first show. Wrapped
// labels can run out of height and single-line ones out of width, so the two kinds are measured
// differently. Label5 sizes itself to its text, and therefore the window's edge is its limit.
TEST_F(AboutWindow, EveryTextFitsItsBox) {
    TAboutWindow form;
    form.show();
    for (QLabel* label : {Label(form, "Label2"), Label(form, "Label3")}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "lines cut off at the bottom";
    }
    for (QLabel* label : {Label(form, "Label1"), Label(form, "Label4")}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_LE(label->sizeHint().width(), label->width()) << "line cut off at the right";
    }
    EXPECT_TRUE(form.rect().contains(Label(form, "Label5")->geometry())) << "the link runs out of the window";
}

// The texts are fitted the same way however the window comes to be shown:
// on its own, or owned by a main window that was shown (and so polished all
// its children, this window among them) before or after it was made.
TEST_F(AboutWindow, TextsFitTheSameOverAnOwnerShownBeforeOrAfter) {
    // The reference: a window without an owner, polished but not shown. Both ownership orders must
    // arrive at its fonts and geometry.
    TAboutWindow alone;
    alone.ensurePolished();
    struct Case {
        const char* what;
        bool ownerShownFirst;
    };
    for (const Case c : {Case{"owner shown first", true}, Case{"owner shown after", false}}) {
        SCOPED_TRACE(c.what);
        QWidget owner;
        owner.resize(700, 452);
        // Declared after `owner`, so it is destroyed first. The window then removes itself from
        // the owner's children, and the owner does not delete it a second time.
        std::unique_ptr<TAboutWindow> form;
        if (!c.ownerShownFirst) form = std::make_unique<TAboutWindow>(&owner);
        owner.show();
        // Waits until the owner is really on screen, so that in the "shown after" case its
        // children have been through the owner's show before the window opens.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
        if (c.ownerShownFirst) form = std::make_unique<TAboutWindow>(&owner);
        // Nothing to do inside; opening and closing the window once is enough to bring on the
        // fitting.
        RunModal(*form, [] {});
        for (QLabel* label : {Label(*form, "Label1"), Label(*form, "Label2"), Label(*form, "Label3"),
                              Label(*form, "Label4"), Label(*form, "Label5")}) {
            SCOPED_TRACE(label->objectName().toStdString());
            const auto* same = alone.findChild<QLabel*>(label->objectName());
            ASSERT_NE(same, nullptr);
            EXPECT_EQ(label->font(), same->font());
            EXPECT_EQ(label->geometry(), same->geometry());
        }
        EXPECT_EQ(Label(*form, "Label5")->size(), Label(*form, "Label5")->sizeHint());
    }
}

// Enter and leave events are sent straight to the label, so the result does not depend on where
// the real pointer is.
TEST_F(AboutWindow, LinkTurnsRedUnderTheMouseAndBlueWhenLeft) {
    TAboutWindow form;
    // An opener that does nothing, so that the click below does not start a browser.
    form.SetUrlOpener([](const QUrl&) {});
    const QColor blue(0, 0, 255), red(255, 0, 0);

    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Label(form, "Label5"), &enter);
    EXPECT_EQ(LinkColour(form), red);
    QApplication::sendEvent(Label(form, "Label5"), &leave);
    EXPECT_EQ(LinkColour(form), blue);

    QApplication::sendEvent(Label(form, "Label5"), &enter);
    QTest::mouseClick(Label(form, "Label5"), Qt::LeftButton);
    EXPECT_EQ(LinkColour(form), red) << "a click leaves the hover colour";
    QApplication::sendEvent(Label(form, "Label5"), &leave);
    EXPECT_EQ(LinkColour(form), blue) << "and leaving after a click restores blue";
}

// The opener is replaced by one that collects the addresses. The label shows the address as it is,
// while the opened one has a slash added; the text is compared too, not just the QUrl values.
TEST_F(AboutWindow, ClickOpensTheAddressWithASlash) {
    TAboutWindow form;
    std::vector<QUrl> opened;
    form.SetUrlOpener([&](const QUrl& url) { opened.push_back(url); });

    QTest::mouseClick(Label(form, "Label5"), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(QString::fromUtf8(geomer::kWebsite) + "/"));
    EXPECT_EQ(opened[0].toString(), QString::fromUtf8(geomer::kWebsite) + "/");

    // The handler keeps its own copy of the address.
    Label(form, "Label5")->setText(QStringLiteral("https://elsewhere.example.net"));
    QTest::mouseClick(Label(form, "Label5"), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 2u);
    // The label's text was changed before this second click, so equal addresses prove that the
    // click does not read the text back.
    EXPECT_EQ(opened[1], opened[0]);
}

// Goes through the near misses: other buttons, a left press on the link released outside it, and a
// left click on a neighbouring label. One counter at the end covers them all.
TEST_F(AboutWindow, OnlyALeftClickOnTheLinkOpensIt) {
    TAboutWindow form;
    int opened = 0;
    form.SetUrlOpener([&](const QUrl&) { ++opened; });

    QTest::mouseClick(Label(form, "Label5"), Qt::RightButton);
    QTest::mouseClick(Label(form, "Label5"), Qt::MiddleButton);
    QTest::mousePress(Label(form, "Label5"), Qt::LeftButton);
    QTest::mouseRelease(Label(form, "Label5"), Qt::LeftButton, {}, QPoint(-5, -5));  // let go beside it
    QTest::mouseClick(Label(form, "Label3"), Qt::LeftButton);
    EXPECT_EQ(opened, 0);
}

// Frames are drawn by hand, without the timer, so their number is exact. The outer shade goes 250,
// 255, 250: it climbs by 5, reaches the top of the colour range and turns back. The centre falls
// by 5 a frame in the same time: 25, 20, 15.
TEST_F(AboutWindow, FirstFramesOnThePicture) {
    TAboutWindow form;
    // Corner: only the full square covers it.  Centre: the innermost square.
    struct Case {
        int corner, centre;
    };
    const Case frames[] = {{250, 25}, {255, 20}, {250, 15}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "frame " << i + 1);
        form.DrawNextFrame();
        ASSERT_EQ(form.Picture().size(), QSize(170, 170));
        EXPECT_EQ(Pixel(form, 0, 0), Purple(frames[i].corner));
        // The opposite corner, 169 being the last index of a 170-pixel side; the full square has
        // to reach both ends.
        EXPECT_EQ(Pixel(form, 169, 169), Purple(frames[i].corner));
        EXPECT_EQ(Pixel(form, 85, 85), Purple(frames[i].centre));
    }
}

TEST_F(AboutWindow, PolygonsAreFilledNotJustOutlined) {
    TAboutWindow form;
    form.DrawNextFrame();
    // Frame 1: the colour of every pixel is one of the frame's shades; the
    // whole picture is purple, no white left over from the fresh bitmap.
    const QImage& bitmap = form.Picture();
    // Counts the pixels of each shade. Red alone serves as the key because the checks in the loop
    // have already made sure that green is 0 and blue equals red.
    std::map<int, int> seen;
    for (int y = 0; y < 170; ++y)
        for (int x = 0; x < 170; ++x) {
            const QRgb c = bitmap.pixel(x, y);
            // White has green 255, so one pixel left over from a blank bitmap stops the test here
            // and its position is printed.
            ASSERT_EQ(qGreen(c), 0) << x << "," << y;
            ASSERT_EQ(qRed(c), qBlue(c)) << x << "," << y;
            ++seen[qRed(c)];
        }
    // Each polygon that differs from the next shows up: shades 250..0 and 5..25
    // (the last two polygons coincide, so 20 is hidden by 25).
    for (int shade : {250, 125, 5, 0}) EXPECT_GT(seen[shade], 0) << shade;
}

// Follows the timer from creation through showing to closing. The phase is the evidence that
// frames are drawn: it must leave its starting value while the window is up, and stand still after
// the reject.
TEST_F(AboutWindow, TimerRunsOnlyWhileShown) {
    TAboutWindow form;
    EXPECT_FALSE(Timer(form)->isActive());
    EXPECT_EQ(Timer(form)->interval(), 30);

    form.show();
    EXPECT_TRUE(Timer(form)->isActive());
    // The real timer draws frames while the window is up.
    QTRY_VERIFY_WITH_TIMEOUT(form.Phase() != TWhirlPhase{}, 2000);
    form.reject();
    EXPECT_FALSE(Timer(form)->isActive());

    const TWhirlPhase stopped = form.Phase();
    // 100 ms spans three intervals of 30 ms, so a timer still running would have moved the phase
    // by now. qWait keeps the event loop going, without which no tick could arrive at all.
    QTest::qWait(100);
    EXPECT_EQ(form.Phase(), stopped) << "no frame while hidden";
}

// RunModal is not used, since it closes with reject and the way of closing is what varies here.
TEST_F(AboutWindow, EveryWayOfClosingStopsTheTimer) {
    struct Case {
        const char* how;
        std::function<void(TAboutWindow&)> close;
    };
    const Case cases[] = {
            {"Escape", [](TAboutWindow& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
            {"close button", [](TAboutWindow& f) { f.close(); }},
            {"reject", [](TAboutWindow& f) { f.reject(); }},
    };
    // One window goes through all the cases, so each opening after the first also shows that the
    // timer starts again once it has been stopped.
    TAboutWindow form;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        bool activeInside = false;
        QTimer::singleShot(0, &form, [&] {
            // Noted before closing; without it, the check for a stopped timer would also pass for
            // one that had not started.
            activeInside = Timer(form)->isActive();
            c.close(form);
        });
        form.ShowModal();
        EXPECT_TRUE(activeInside);
        EXPECT_FALSE(form.isVisible());
        EXPECT_FALSE(Timer(form)->isActive());
    }
}

// Draws one frame in each of two openings. The first leaves the phase at {255, -1}, the second at
// {250, +1}, so the first number is the shade the next frame's outer square gets and the phase
// survives the closing between them.
TEST_F(AboutWindow, ReopeningKeepsThePictureAndContinuesTheShades) {
    TAboutWindow form;
    QImage lastFrame;
    RunModal(form, [&] {
        form.DrawNextFrame();
        // A deep copy, so that later drawing into the window's picture cannot change the image
        // kept for comparison.
        lastFrame = form.Picture().copy();
    });
    // The extra parentheses are needed: the preprocessor would take the comma inside the braces as
    // a separator between macro arguments.
    EXPECT_EQ(form.Phase(), (TWhirlPhase{255, -1}));

    RunModal(form, [&] {
        EXPECT_EQ(form.Picture(), lastFrame) << "the last frame shows until the first tick";
        form.DrawNextFrame();
        EXPECT_EQ(Pixel(form, 0, 0), Purple(255)) << "second frame, not a restart at 250";
    });
    EXPECT_EQ(form.Phase(), (TWhirlPhase{250, +1}));
}

// The program makes one About window for the whole run; the phase is that
// window's own, so another window starts from the first frame.
TEST_F(AboutWindow, EachWindowKeepsItsOwnPhase) {
    TAboutWindow first;
    first.DrawNextFrame();
    TAboutWindow second;
    // The drawing is interleaved on purpose. With a phase shared between windows this would be the
    // second frame, shade 255, and the first window's next frame would be the third, shade 250.
    second.DrawNextFrame();
    EXPECT_EQ(Pixel(second, 0, 0), Purple(250));
    first.DrawNextFrame();
    EXPECT_EQ(Pixel(first, 0, 0), Purple(255));
}

// The same window is opened over two owner positions, so a place worked out once and then kept
// would fail on the second round.
TEST_F(AboutWindow, CentredOverItsOwnerEachTimeShown) {
    QWidget owner;
    owner.setGeometry(20, 30, 700, 452);
    owner.show();
    TAboutWindow form(&owner);

    for (QPoint ownerAt : {QPoint(20, 30), QPoint(60, 90)}) {
        owner.move(ownerAt);
        QPoint formCentre, ownerCentre;
        RunModal(form, [&] {
            // Both centres are read while the window is up, because RunModal closes it before
            // returning.
            formCentre = form.frameGeometry().center();
            ownerCentre = owner.frameGeometry().center();
        });
        // QRect::center works in whole pixels, so halving odd and even sizes can put the centres a
        // pixel apart on each axis; the limit of 2 allows for that.
        EXPECT_LE((formCentre - ownerCentre).manhattanLength(), 2)
                << "owner at " << ownerAt.x() << "," << ownerAt.y();
    }
}

}  // namespace
