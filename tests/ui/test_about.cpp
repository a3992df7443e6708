// The About window and its whirl animation.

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
#include "ui/form2.hpp"
#include "ui/whirl.hpp"

using geomer::TForm2;
using geomer::TWhirlFrame;
using geomer::TWhirlPhase;
using geomer::TWhirlPoint;
using geomer::WhirlFrame;

namespace {

// Checks the whirl animation first as plain data and then inside the About window. WhirlFrame
// takes a size and a phase, returns nested squares with their shades and moves the phase on to the
// next frame, so repeated calls on one phase play the animation; Shades, Steps and Concat serve to
// compare the shade sequences. In the window, Timer1Timer draws one frame and advances the global
// geomer::WhirlPhase, which all windows share. The AboutWindow fixture therefore resets that phase
// before each test and provides the one QApplication the widgets need.
std::vector<int> Shades(const TWhirlFrame& frame) {
    std::vector<int> shades;
    for (const auto& polygon : frame) shades.push_back(polygon.shade);
    return shades;
}

// Counts from one value to another in either direction, with the end included when a step lands on
// it: Steps(250, 0, -5) gives 51 values. The sign of the step picks the comparison, so a step of 0
// must not be passed: with from at or above to, the loop would not end.
std::vector<int> Steps(int from, int to, int step) {
    std::vector<int> values;
    for (int v = from; step > 0 ? v <= to : v >= to; v += step) values.push_back(v);
    return values;
}

// The first list is taken by value, so it can be extended and returned without touching the
// caller's, and calls can be nested.
std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---------------------------------------------------------------------------
// Whirl logic
// ---------------------------------------------------------------------------

TEST(WhirlFrame, FirstThreeFramesFromProgramStart) {
    // Within a frame the shade turns back at 0 and 255; between frames the
    // start shade moves the other way round under the same direction value.
    struct Case {
        std::vector<int> shades;
        TWhirlPhase after;
    };
    // Each row adds up to 56 shades: 51 + 5, 52 + 4 and 2 + 51 + 3. The first frame falls from 250
    // to 0 and climbs to 25. Its direction value stays -1, yet the next start is 255, one step up.
    // There the value turns to +1, and the starts then go down: 250, 245.
    const Case frames[] = {
            {Concat(Steps(250, 0, -5), Steps(5, 25, 5)), {255, -1}},
            {Concat(Steps(255, 0, -5), Steps(5, 20, 5)), {250, +1}},
            {Concat({250, 255}, Concat(Steps(250, 0, -5), Steps(5, 15, 5))), {245, +1}},
    };
    TWhirlPhase phase;
    // The table above holds just for this start value, so a changed default has to stop the test
    // here.
    ASSERT_EQ(phase, (TWhirlPhase{250, -1}));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "frame " << i + 1);
        // The phase is declared outside the loop and updated by each call; the rows are therefore
        // consecutive frames and cannot be reordered.
        const TWhirlFrame frame = WhirlFrame(170, 170, phase);
        EXPECT_EQ(Shades(frame), frames[i].shades);
        EXPECT_EQ(phase, frames[i].after);
    }
}

TEST(WhirlFrame, ColourIsShadeInRedAndBlue) {
    TWhirlPhase phase;
    const TWhirlFrame first = WhirlFrame(170, 170, phase);
    // 250 is 0xFA, placed in the red byte (bits 16 to 23) and the blue byte (bits 0 to 7); green
    // and the top byte stay 0.
    EXPECT_EQ(first[0].color, 0x00FA00FAu);   // 250
    // Fifty steps of 5 down from 250 reach 0 at index 50.
    EXPECT_EQ(first[50].color, 0x00000000u);  // 0
    const TWhirlFrame second = WhirlFrame(170, 170, phase);
    EXPECT_EQ(second[0].color, 0x00FF00FFu);  // 255
}

TEST(WhirlFrame, SquaresTurnByTruncatedTwentieths) {
    using Quad = std::array<TWhirlPoint, 4>;
    TWhirlPhase phase;
    const TWhirlFrame frame = WhirlFrame(170, 170, phase);
    // The outermost square is the full picture, its corners running from the top left to the top
    // right and on around.
    EXPECT_EQ(frame[0].points, (Quad{{{0, 0}, {170, 0}, {170, 170}, {0, 170}}}));
    // (0 - 170) / 20 is -8, not -9: division truncates toward zero.
    EXPECT_EQ(frame[1].points, (Quad{{{8, 0}, {170, 8}, {162, 170}, {0, 162}}}));
    // Each corner moves towards the next one by a twentieth of the difference, worked out for x
    // and y apart. From (8, 0) to (170, 8) that is 162 / 20 = 8 and 8 / 20 = 0, which gives (16,
    // 0).
    EXPECT_EQ(frame[2].points, (Quad{{{16, 0}, {170, 16}, {154, 170}, {0, 154}}}));
    // Every difference has fallen below 20: the last step moves nothing.
    const Quad innermost{{{102, 83}, {87, 102}, {68, 87}, {83, 68}}};
    EXPECT_EQ(frame[54].points, innermost);
    EXPECT_EQ(frame[55].points, innermost);
}

TEST(WhirlFrame, GeometryDoesNotDependOnThePhase) {
    TWhirlPhase first;
    // Far from the default in shade and opposite in direction, so that any influence of the phase
    // on the points would show.
    TWhirlPhase later{5, +1};
    const TWhirlFrame a = WhirlFrame(170, 170, first);
    const TWhirlFrame b = WhirlFrame(170, 170, later);
    for (int i = 0; i < geomer::kWhirlPolygons; ++i) EXPECT_EQ(a[i].points, b[i].points) << "polygon " << i;
}

TEST(WhirlFrame, SmallPictureNeverMoves) {
    TWhirlPhase phase;
    // 19 / 20 truncates to 0, so no corner leaves its place and all polygons of the frame lie on
    // top of each other.
    const TWhirlFrame frame = WhirlFrame(19, 19, phase);
    for (const auto& polygon : frame)
        EXPECT_EQ(polygon.points, (std::array<TWhirlPoint, 4>{{{0, 0}, {19, 0}, {19, 19}, {0, 19}}}));
}

TEST(WhirlFrame, FrameStartsRunOneFullCycleEvery102Frames) {
    TWhirlPhase phase;
    std::vector<int> starts;
    // Just the first polygon's shade is kept, but the call is made for its side effect too: it
    // moves the phase one frame on.
    for (int i = 0; i < 102; ++i) starts.push_back(WhirlFrame(170, 170, phase).front().shade);

    EXPECT_EQ(phase, TWhirlPhase{}) << "back at the start value after one cycle";
    // 250, 255, 250, 245, ..., 5, 0, 5, ..., 245: each inner shade twice, 0 and 255 once.
    const std::vector<int> expected = Concat({250}, Concat(Steps(255, 0, -5), Steps(5, 245, 5)));
    EXPECT_EQ(starts, expected);

    // The phase is not reset between the two runs, so the second one shows that the cycle closes
    // on itself and does not merely pass through the start value.
    std::vector<int> again;
    for (int i = 0; i < 102; ++i) again.push_back(WhirlFrame(170, 170, phase).front().shade);
    EXPECT_EQ(again, starts);
}

TEST(WhirlFrame, ShadesStayInRangeOnEveryFrameOfTheCycle) {
    TWhirlPhase phase;
    // 102 frames are one full cycle, so all the phases reachable from the default are covered.
    for (int i = 0; i < 102; ++i) {
        const TWhirlFrame frame = WhirlFrame(170, 170, phase);
        for (int k = 0; k < geomer::kWhirlPolygons; ++k) {
            ASSERT_GE(frame[k].shade, 0) << "frame " << i << " polygon " << k;
            ASSERT_LE(frame[k].shade, 255) << "frame " << i << " polygon " << k;
            if (k > 0) {
                // Neighbours differ by exactly 5 at the turning points too: the shades go 5, 0, 5
                // and neither 0 nor 255 is repeated. The first polygon has no neighbour before it,
                // hence the check on k.
                ASSERT_EQ(std::abs(frame[k].shade - frame[k - 1].shade), 5);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The window
// ---------------------------------------------------------------------------

class AboutWindow : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // A process may hold one QApplication at a time, so an existing one is used as it is.
        if (QApplication::instance() == nullptr) {
            // The last argument 0 keeps a platform already set in the environment, so the tests
            // can still be run on a real screen.
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
            // Static, because QApplication holds on to argc by reference and to argv, and both
            // must stay valid as long as it lives.
            static int argc = 1;
            static char name[] = "test_about";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);  // lives until the process ends
        }
    }

    // The phase is global and outlives each window. Without the reset, the expected shades would
    // depend on which tests ran before.
    void SetUp() override { geomer::WhirlPhase = TWhirlPhase{}; }

    // The mask drops the alpha byte, which pixel() delivers along with the colour. Purple drops it
    // in the same way, so the two can be compared: Purple(250) is 0xFA00FA.
    static QRgb Pixel(const TForm2& form, int x, int y) {
        return form.Image1->Bitmap().pixel(x, y) & 0xFFFFFF;
    }
    static QRgb Purple(int shade) { return qRgb(shade, 0, shade) & 0xFFFFFF; }
    static QColor LinkColour(const TForm2& form) {
        return form.Label5->palette().color(QPalette::WindowText);
    }

    // Shows the window modally, runs `inside` once it is up, then closes it.
    static int RunModal(TForm2& form, const std::function<void()>& inside) {
        // ShowModal blocks until the window closes, so the work is queued beforehand and runs from
        // the window's own event loop. Capturing by reference holds because RunModal does not
        // return before the lambda has closed the window.
        QTimer::singleShot(0, &form, [&] {
            inside();
            form.reject();
        });
        return form.ShowModal();
    }
};

TEST_F(AboutWindow, FrameAndCaption) {
    TForm2 form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(form.size(), QSize(362, 187));
    // Equal minimum and maximum sizes are what keeps the window from being resized.
    EXPECT_EQ(form.minimumSize(), QSize(362, 187));
    EXPECT_EQ(form.maximumSize(), QSize(362, 187));
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
    EXPECT_FALSE(form.isVisible()) << "created hidden";
}

TEST_F(AboutWindow, LabelsTextsPlacesAndWrapping) {
    TForm2 form;
    struct Case {
        const char* name;
        QString text;
        QRect place;
        // One flag for two properties, since the labels with running text have both and the
        // single-line ones have neither.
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
        auto* label = form.findChild<QLabel*>(QString::fromLatin1(c.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->geometry(), c.place);
        EXPECT_EQ(label->wordWrap(), c.centredAndWrapped);
        EXPECT_EQ(bool(label->alignment() & Qt::AlignHCenter), c.centredAndWrapped);
    }

    auto* image = form.findChild<QWidget*>(QStringLiteral("Image1"));
    // The object name and the public member must lead to the same widget, as these tests use both
    // ways to reach it.
    ASSERT_EQ(image, form.Image1);
    EXPECT_EQ(image->geometry(), QRect(8, 8, 170, 170));
    EXPECT_TRUE(form.Image1->Bitmap().isNull()) << "no picture before the first tick";
    EXPECT_EQ(form.findChild<QTimer*>(QStringLiteral("Timer1")), form.Timer1);
}

TEST_F(AboutWindow, LinkShowsTheAddressAndSizesToIt) {
    TForm2 form;
    form.ensurePolished();  // texts are measured just before the first show
    EXPECT_EQ(form.Label5->objectName(), QStringLiteral("Label5"));
    EXPECT_EQ(form.Label5->text(), QString::fromUtf8(geomer::kWebsite));
    EXPECT_EQ(form.Label5->pos(), QPoint(204, 160));
    // The label is exactly as large as its text, so the hand cursor and the click do not reach
    // into the empty space beside it.
    EXPECT_EQ(form.Label5->size(), form.Label5->sizeHint());
    EXPECT_EQ(form.Label5->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(LinkColour(form), QColor(0, 0, 255));
}

TEST_F(AboutWindow, Fonts) {
    TForm2 form;
    form.ensurePolished();
    // The design sizes are Tahoma's; a wider stand-in may step down to fit.
    const bool haveTahoma = QFontDatabase::families().contains(QStringLiteral("Tahoma"));
    struct Case {
        QWidget* widget;
        int pixels;
        bool bold, italic;
    };
    const Case cases[] = {
            {&form, 11, false, false},      {form.Label2, 11, false, false}, {form.Label3, 11, false, false},
            {form.Label1, 13, true, false}, {form.Label4, 11, false, true},  {form.Label5, 16, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget->objectName().toStdString());
        const QFont font = c.widget->font();
        // With Tahoma present, the design sizes must be met exactly. With another font, a label
        // may shrink from its design size, but not below 8 pixels.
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
    // Holds with or without Tahoma: fitting may shrink the labels, while the window's own font
    // keeps its size.
    EXPECT_EQ(form.font().pixelSize(), 11);
}

TEST_F(AboutWindow, EveryTextFitsItsBox) {
    TForm2 form;
    // Shown first, because the texts are fitted at that point; measured earlier, the labels could
    // still have their unfitted fonts.
    form.show();
    for (QLabel* label : {form.Label2, form.Label3}) {
        SCOPED_TRACE(label->objectName().toStdString());
        // These labels wrap, so their width is given and the height needed at that width decides.
        // The single-line labels below are checked by width instead.
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "lines cut off at the bottom";
    }
    for (QLabel* label : {form.Label1, form.Label4}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_LE(label->sizeHint().width(), label->width()) << "line cut off at the right";
    }
    EXPECT_TRUE(form.rect().contains(form.Label5->geometry())) << "the link runs out of the window";
}

// The texts are fitted the same way however the window comes to be shown:
// on its own, or owned by a main window that was shown (and so polished all
// its children, this window among them) before or after it was made.
TEST_F(AboutWindow, TextsFitTheSameOverAnOwnerShownBeforeOrAfter) {
    TForm2 alone;
    // Polished but never shown, this window is the reference for the two owned ones.
    alone.ensurePolished();
    struct Case {
        const char* what;
        bool ownerShownFirst;
    };
    for (const Case c : {Case{"owner shown first", true}, Case{"owner shown after", false}}) {
        SCOPED_TRACE(c.what);
        QWidget owner;
        owner.resize(700, 452);
        std::unique_ptr<TForm2> form;
        // Made before the owner is shown, the window is already among its children when the owner
        // gets polished; made after, further down, it misses that moment.
        if (!c.ownerShownFirst) form = std::make_unique<TForm2>(&owner);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
        if (c.ownerShownFirst) form = std::make_unique<TForm2>(&owner);
        // Opened and closed with nothing done inside: the showing itself is what has to leave the
        // labels fitted.
        RunModal(*form, [] {});
        for (QLabel* label : {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5}) {
            SCOPED_TRACE(label->objectName().toStdString());
            const auto* same = alone.findChild<QLabel*>(label->objectName());
            ASSERT_NE(same, nullptr);
            EXPECT_EQ(label->font(), same->font());
            EXPECT_EQ(label->geometry(), same->geometry());
        }
        EXPECT_EQ(form->Label5->size(), form->Label5->sizeHint());
    }
}

TEST_F(AboutWindow, LinkTurnsRedUnderTheMouseAndBlueWhenLeft) {
    TForm2 form;
    // An opener that does nothing, so that the click further down does not start a browser.
    form.SetUrlOpener([](const QUrl&) {});
    const QColor blue(0, 0, 255), red(255, 0, 0);

    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QEvent leave(QEvent::Leave);
    // Enter and leave are sent straight to the label, which makes the test independent of where
    // the real mouse pointer is.
    QApplication::sendEvent(form.Label5, &enter);
    EXPECT_EQ(LinkColour(form), red);
    QApplication::sendEvent(form.Label5, &leave);
    EXPECT_EQ(LinkColour(form), blue);

    QApplication::sendEvent(form.Label5, &enter);
    QTest::mouseClick(form.Label5, Qt::LeftButton);
    EXPECT_EQ(LinkColour(form), red) << "a click leaves the hover colour";
    QApplication::sendEvent(form.Label5, &leave);
    EXPECT_EQ(LinkColour(form), blue) << "and leaving after a click restores blue";
}

TEST_F(AboutWindow, ClickOpensTheAddressWithASlash) {
    TForm2 form;
    std::vector<QUrl> opened;
    form.SetUrlOpener([&](const QUrl& url) { opened.push_back(url); });

    QTest::mouseClick(form.Label5, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(QString::fromUtf8(geomer::kWebsite) + "/"));
    // Compared as text as well, which pins the slash at the end literally and not just as part of
    // an equal QUrl.
    EXPECT_EQ(opened[0].toString(), QString::fromUtf8(geomer::kWebsite) + "/");

    // The handler keeps its own copy of the address.
    form.Label5->setText(QStringLiteral("https://elsewhere.example.net"));
    QTest::mouseClick(form.Label5, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], opened[0]);
}

TEST_F(AboutWindow, OnlyALeftClickOnTheLinkOpensIt) {
    TForm2 form;
    int opened = 0;
    form.SetUrlOpener([&](const QUrl&) { ++opened; });

    QTest::mouseClick(form.Label5, Qt::RightButton);
    QTest::mouseClick(form.Label5, Qt::MiddleButton);
    // A press on the link with the release outside it must not count as a click. The point (-5,
    // -5) is relative to the label, so it lies above and to the left of it.
    QTest::mousePress(form.Label5, Qt::LeftButton);
    QTest::mouseRelease(form.Label5, Qt::LeftButton, {}, QPoint(-5, -5));  // let go beside it
    QTest::mouseClick(form.Label3, Qt::LeftButton);
    EXPECT_EQ(opened, 0);
}

TEST_F(AboutWindow, FirstFramesOnThePicture) {
    TForm2 form;
    // Corner: only the full square covers it.  Centre: the innermost square.
    struct Case {
        int corner, centre;
    };
    // These are the first and the last shade of the first three frames: 250 to 25, 255 to 20 and
    // 250 to 15. The second square already starts at (8, 0), so the corner pixel keeps the first
    // shade.
    const Case frames[] = {{250, 25}, {255, 20}, {250, 15}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "frame " << i + 1);
        // Called directly on a window that is not shown, whose timer is not running, so each call
        // gives exactly one frame.
        form.Timer1Timer(form.Timer1);
        ASSERT_EQ(form.Image1->Bitmap().size(), QSize(170, 170));
        EXPECT_EQ(Pixel(form, 0, 0), Purple(frames[i].corner));
        EXPECT_EQ(Pixel(form, 169, 169), Purple(frames[i].corner));
        EXPECT_EQ(Pixel(form, 85, 85), Purple(frames[i].centre));
    }
}

TEST_F(AboutWindow, PolygonsAreFilledNotJustOutlined) {
    TForm2 form;
    form.Timer1Timer(form.Timer1);
    // Frame 1: the colour of every pixel is one of the frame's shades; the
    // whole picture is purple, no white left over from the fresh bitmap.
    const QImage& bitmap = form.Image1->Bitmap();
    // Counts the pixels by red value, which equals the shade once the checks in the loop have
    // passed.
    std::map<int, int> seen;
    for (int y = 0; y < 170; ++y)
        for (int x = 0; x < 170; ++x) {
            const QRgb c = bitmap.pixel(x, y);
            // A white pixel has green 255, so any spot the polygons left unpainted stops the test
            // here.
            ASSERT_EQ(qGreen(c), 0) << x << "," << y;
            ASSERT_EQ(qRed(c), qBlue(c)) << x << "," << y;
            ++seen[qRed(c)];
        }
    // Each polygon that differs from the next shows up: shades 250..0 and 5..25
    // (the last two polygons coincide, so 20 is hidden by 25).
    for (int shade : {250, 125, 5, 0}) EXPECT_GT(seen[shade], 0) << shade;
}

TEST_F(AboutWindow, TimerRunsOnlyWhileShown) {
    TForm2 form;
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_EQ(form.Timer1->interval(), 30);

    form.show();
    EXPECT_TRUE(form.Timer1->isActive());
    // The real timer draws frames while the window is up.
    QTRY_VERIFY_WITH_TIMEOUT(geomer::WhirlPhase != TWhirlPhase{}, 2000);
    form.reject();
    EXPECT_FALSE(form.Timer1->isActive());

    const TWhirlPhase stopped = geomer::WhirlPhase;
    // Long enough for three ticks of 30 ms. The phase repeats after 102 frames at the earliest, so
    // an unchanged value means that no frame was drawn.
    QTest::qWait(100);
    EXPECT_EQ(geomer::WhirlPhase, stopped) << "no frame while hidden";
}

TEST_F(AboutWindow, EveryWayOfClosingStopsTheTimer) {
    struct Case {
        const char* how;
        std::function<void(TForm2&)> close;
    };
    const Case cases[] = {
            {"Escape", [](TForm2& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
            {"close button", [](TForm2& f) { f.close(); }},
            {"reject", [](TForm2& f) { f.reject(); }},
    };
    // One window goes through all the ways of closing, so the timer must also start again each
    // time it is shown.
    TForm2 form;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        bool activeInside = false;
        // RunModal is not used, as it ends with reject() itself and would hide a way of closing
        // that does not work.
        QTimer::singleShot(0, &form, [&] {
            activeInside = form.Timer1->isActive();
            c.close(form);
        });
        form.ShowModal();
        EXPECT_TRUE(activeInside);
        EXPECT_FALSE(form.isVisible());
        EXPECT_FALSE(form.Timer1->isActive());
    }
}

TEST_F(AboutWindow, ReopeningKeepsThePictureAndContinuesTheShades) {
    TForm2 form;
    QImage lastFrame;
    RunModal(form, [&] {
        form.Timer1Timer(form.Timer1);
        // A copy of its own, so that later drawing on the form's bitmap cannot change what is
        // compared.
        lastFrame = form.Image1->Bitmap().copy();
    });
    EXPECT_EQ(geomer::WhirlPhase, (TWhirlPhase{255, -1}));

    RunModal(form, [&] {
        EXPECT_EQ(form.Image1->Bitmap(), lastFrame) << "the last frame shows until the first tick";
        form.Timer1Timer(form.Timer1);
        // The first opening left the phase at 255, so the corner must show 255.
        EXPECT_EQ(Pixel(form, 0, 0), Purple(255)) << "second frame, not a restart at 250";
    });
    EXPECT_EQ(geomer::WhirlPhase, (TWhirlPhase{250, +1}));
}

TEST_F(AboutWindow, PhaseIsSharedByEveryAboutWindowOfTheRun) {
    {
        TForm2 first;
        // This window is destroyed at the end of the block, so the second one can go on from 255
        // just because the phase lives outside both.
        first.Timer1Timer(first.Timer1);
    }
    TForm2 second;
    second.Timer1Timer(second.Timer1);
    EXPECT_EQ(Pixel(second, 0, 0), Purple(255));
}

TEST_F(AboutWindow, CentredOverItsOwnerEachTimeShown) {
    QWidget owner;
    owner.setGeometry(20, 30, 700, 452);
    owner.show();
    TForm2 form(&owner);

    for (QPoint ownerAt : {QPoint(20, 30), QPoint(60, 90)}) {
        // The owner moves while the window is hidden, so a position worked out once, at creation
        // or at the first showing, would fail in the second round.
        owner.move(ownerAt);
        QPoint formCentre, ownerCentre;
        RunModal(form, [&] {
            // Both centres are taken while the window is up and compared after it has closed.
            formCentre = form.frameGeometry().center();
            ownerCentre = owner.frameGeometry().center();
        });
        // Centres are whole pixels and halving a size may round, so a total difference of up to 2
        // in x and y together is accepted.
        EXPECT_LE((formCentre - ownerCentre).manhattanLength(), 2)
                << "owner at " << ownerAt.x() << "," << ownerAt.y();
    }
}

}  // namespace
