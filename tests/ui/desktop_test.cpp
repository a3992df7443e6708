// The windows as a keyboard user, a screen reader and a desktop see them:
// Enter on buttons, the menu and window-wide keys, focus marks and the focus
// after a warning, pastes and program-written texts in the edits, spin steps
// from the typed number, Qt's own texts in Russian, accessible names and
// descriptions, the unit switch's indicators and the window icon.

#include <QAbstractFileIconProvider>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QColorSpace>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QWindow>

#include <functional>
#include <map>
#include <string_view>

#include "calc/input_words.hpp"
#include "file_bytes.hpp"
#include "tasks/task_file.hpp"
#include "ui/about_window.hpp"
#include "ui/help_window.hpp"
#include "ui/result_actions.hpp"
#include "ui_test_support.hpp"
#include "widgets/category_panels.hpp"
#include "widgets/paint_box.hpp"
#include "widgets/updown.hpp"

// Latin letters inside Cyrillic texts are written as \u escapes (\u0041 is
// Latin A), so that they cannot be taken for their Cyrillic twins.

namespace geomer::test {
namespace {

// Drives the main window through key presses and mouse clicks and checks what a person or a screen
// reader would then get: focus, texts, rendered pixels, message boxes and accessible texts.
// Desktop adds helpers to the MainWindowTest fixture; the central one, Press, sends a key to
// whatever holds the focus at that moment, so a test sets the focus before it presses. Many tests
// walk a table of cases on one window, and the state a row leaves behind is there for the next.
// What happens inside a modal window is recorded by a callback while the window blocks its opener,
// and compared after it has closed.
class Desktop : public MainWindowTest {
public:
    QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
    // The report memo line by line. Tests take an empty list as "no calculation has written a
    // report".
    QStringList Report() const { return Lines(Find<QPlainTextEdit>("mmResult")); }

protected:
    // Fills several edits in the order given. The literals are UTF-8, which the conversion to
    // QString relies on for anything beyond ASCII.
    void TypeAll(std::initializer_list<std::pair<const char*, const char*>> typed) {
        for (const auto& [name, text] : typed) Type(Edit(name), QString::fromUtf8(text));
    }
    QWidget* Focus() const { return QApplication::focusWidget(); }

    // Sends a key to whatever has the keyboard focus (an open menu first), as
    // the keyboard does; printable keys carry their lower-case letter.
    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The target is looked up afresh for each key, so a key that moves the focus or opens a
        // menu decides where the next one goes. An open popup wins over the focus widget, since Qt
        // gives it the keyboard while it shows. The assertion ends only this helper; the calling
        // test goes on with the failure recorded.
        QWidget* target = QApplication::focusWidget();
        if (QApplication::activePopupWidget() != nullptr) target = QApplication::activePopupWidget();
        ASSERT_NE(target, nullptr);
        // Qt numbers printable keys by their upper-case Unicode value and puts Return, Tab, arrows
        // and function keys above 0xFFFF. So Key_Q (0x51) carries the text "q" and a Cyrillic
        // accelerator its own small letter, while Key_Return (0x01000004) carries none.
        constexpr int kLastPrintable = 0xFFFF;
        const QString text =
                key >= Qt::Key_Space && key <= kLastPrintable ? QString(QChar(key)).toLower() : QString();
        QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(key), text, modifiers);
    }

    // Finds the arrow pair by the edit it serves rather than by name. If there is none the failure
    // is recorded but the test keeps running, and the caller receives null.
    TUpDown* UpDownOf(QLineEdit* edit) const {
        for (TUpDown* u : form->findChildren<TUpDown*>())
            if (u->Associated() == edit) return u;
        ADD_FAILURE() << "no arrows for " << edit->objectName().toStdString();
        return nullptr;
    }

    // Takes the text by value because remove() works in place. The ampersands it drops mark
    // accelerators and are not part of the words shown.
    static QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

    // The interface comes from Qt's accessibility cache, which keeps ownership, so callers do not
    // delete it. Null is returned, with a failure recorded, for an object that has none.
    static QAccessibleInterface* Reader(QObject* object) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(object);
        EXPECT_NE(reader, nullptr);
        return reader;
    }
    // Without an interface the answer is an empty string, so a check for a name or description
    // then fails instead of dereferencing null.
    static QString Said(QObject* object, QAccessible::Text what) {
        QAccessibleInterface* reader = Reader(object);
        return reader != nullptr ? reader->text(what) : QString();
    }
};

// Whether the left part of `edit` looks as an edit of the same size showing
// the first characters of its text from the start does.
bool ShowsItsBeginning(QLineEdit* edit) {
    // Two characters are enough to tell a text shown from its start from one scrolled to its end.
    // A shorter text is compared whole.
    const QString start = edit->text().left(2);
    // The probe shares the parent, font and geometry of the edit, so it is drawn under the same
    // conditions. It lies over the real edit while it exists, which does no harm, since grab()
    // renders the widget asked for and not its siblings.
    QLineEdit probe(start, edit->parentWidget());
    probe.setFont(edit->font());
    probe.setGeometry(edit->geometry());
    probe.setCursorPosition(0);
    probe.show();
    constexpr int kInnerMargin = 3;  // frame and padding left of the text
    // Only the strip that the two characters cover is compared: the probe holds nothing to the
    // right of them, while the edit goes on with its text. The comparison is pixel by pixel, so a
    // selection drawn in that strip would count as a difference too.
    const QRect part(0, 0, kInnerMargin + edit->fontMetrics().horizontalAdvance(start), edit->height());
    return edit->grab(part).toImage() == probe.grab(part).toImage();
}

// ---------------------------------------------------------------------------
// Keys on buttons and in the window

TEST_F(Desktop, ReturnAndEnterPressTheFocusedPushButton) {
    struct TPress {
        const char* page;
        const char* button;
        int key;
        Qt::KeyboardModifiers modifiers;
        std::function<bool(const Desktop&)> done;
    };
    // The order matters. The first row must move edX1 away from "0", or the second, which expects
    // "0" back, would pass without its button doing anything. Return and the keypad's Enter are
    // different key codes, and the keypad one also carries KeypadModifier, so both forms are
    // tried.
    const TPress presses[] = {
            {"tbsCoord", "BitBtn2", Qt::Key_Return, Qt::NoModifier,
             [](const Desktop& t) { return t.Edit("edX1")->text() != QStringLiteral("0"); }},
            {"tbsCoord", "BitBtn1", Qt::Key_Enter, Qt::KeypadModifier,
             [](const Desktop& t) { return t.Edit("edX1")->text() == QStringLiteral("0"); }},
            {"tbsDist", "BitBtn4", Qt::Key_Return, Qt::NoModifier,
             [](const Desktop& t) { return t.Edit("edA")->text() != QStringLiteral("1"); }},
            {"tbsDist", "btRun", Qt::Key_Enter, Qt::KeypadModifier,
             [](const Desktop& t) { return !t.Report().isEmpty(); }},
    };
    // The focus is set with the reason Tab, as it would be for someone who came to the button by
    // keyboard, and the page is shown first because a widget on a hidden page cannot hold the
    // focus.
    for (const TPress& p : presses) {
        SCOPED_TRACE(p.button);
        ShowPage(p.page);
        Find(p.button)->setFocus(Qt::TabFocusReason);
        Press(p.key, p.modifiers);
        EXPECT_TRUE(p.done(*this));
    }
    EXPECT_TRUE(boxes.Boxes().empty());

    // With Ctrl the key is the window's "Расчет", not the button's.
    ShowPage("tbsCoord");
    Find("BitBtn2")->setFocus(Qt::TabFocusReason);
    const QString before = Edit("edX1")->text();
    Press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(Edit("edX1")->text(), before);
}

TEST_F(Desktop, F9AndCtrlReturnRunTheCalculationFromAnywhere) {
    struct TKey {
        const char* focus;
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    // The places differ in what they would do with the key themselves: an edit, a button, a check
    // list, the report and the tab bar. Each has to let the window have it.
    const TKey keys[] = {
            {"edX1", Qt::Key_F9, Qt::NoModifier},
            {"edY3", Qt::Key_Return, Qt::ControlModifier},
            {"BitBtn1", Qt::Key_Return, Qt::ControlModifier},
            {"clbTriangle", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier},
            {"mmResult", Qt::Key_Return, Qt::ControlModifier},
            {"mmResult", Qt::Key_F9, Qt::NoModifier},
            {"PageControl1", Qt::Key_F9, Qt::NoModifier},
    };
    // With the other coordinates at 0 this makes the triangle (0; 0), (4; 0), (0; 3), which can be
    // calculated, so no row ends in a warning.
    TypeAll({{"edX2", "4"}, {"edY3", "3"}});
    for (const TKey& k : keys) {
        SCOPED_TRACE(::testing::Message() << k.focus << " " << k.key);
        auto* memo = Find<QPlainTextEdit>("mmResult");
        // Cleared for each row, since the report of the row before would otherwise satisfy the
        // check.
        memo->clear();
        QWidget* focus = Find(k.focus);
        // The keyboard focus of a tab widget belongs to its tab bar.
        if (auto* pages = qobject_cast<QTabWidget*>(focus)) focus = pages->tabBar();
        focus->setFocus(Qt::TabFocusReason);
        Press(k.key, k.modifiers);
        EXPECT_FALSE(Report().isEmpty());
        // Guards above all the row with BitBtn1: that button resets the coordinates, so if
        // Ctrl+Return also pressed it, the "4" typed above would be gone.
        EXPECT_EQ(Edit("edX2")->text(), QStringLiteral("4")) << "the key went to the control too";
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(Desktop, MenuOpensFromTheKeyboardAndItsItemsHaveKeys) {
    QMenuBar* bar = form->menuBar();
    auto* program = Find<QMenu>("Program1");
    auto* help = Find<QMenu>("N2");

    // Accelerators: one marked letter per title and item, none used twice.
    QStringList titleKeys;
    // Titles are collected to be compared with each other, because they compete for the same
    // Alt+letter. For the items it is enough here that each one that is not a separator has a
    // marked letter.
    for (QAction* title : bar->actions()) {
        const QKeySequence key = QKeySequence::mnemonic(title->text());
        EXPECT_FALSE(key.isEmpty()) << title->text().toStdString();
        titleKeys << key.toString();
        for (QAction* item : title->menu()->actions())
            if (!item->isSeparator()) {
                EXPECT_FALSE(QKeySequence::mnemonic(item->text()).isEmpty()) << item->text().toStdString();
            }
    }
    // removeDuplicates() returns how many entries it removed, so 0 means that no two titles share
    // a letter.
    EXPECT_EQ(titleKeys.removeDuplicates(), 0);
    EXPECT_EQ(Plain(program->title()), QStringLiteral("Программа"));
    EXPECT_EQ(Plain(help->title()), QStringLiteral("Помощь"));

    // F10 opens the first menu; Escape closes it.
    Edit("edX1")->setFocus();
    Press(Qt::Key_F10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return program->isVisible(); }, 1000));
    // Two presses, because they go to different places: the first to the open popup, the second,
    // once that has closed, to the widget with the focus.
    Press(Qt::Key_Escape);
    Press(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !program->isVisible(); }, 1000));

    // Alt alone puts the menu bar in keyboard mode and marks the first title
    // where it stands; Down then opens the menu.
    Edit("edX1")->setFocus();
    const QRect title = bar->actionGeometry(program->menuAction());
    // Taken before Alt is pressed, from the same rectangle, so that the later difference can only
    // come from how this title is drawn.
    const QImage unmarked = bar->grab(title).toImage();
    Press(Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(bar->activeAction(), program->menuAction());
    EXPECT_NE(bar->grab(title).toImage(), unmarked) << "the title shows the mark";
    Press(Qt::Key_Down);
    EXPECT_TRUE(QTest::qWaitFor([&] { return program->isVisible(); }, 1000));
    Press(Qt::Key_Escape);
    Press(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !program->isVisible(); }, 1000));

    // Alt with the marked letter of "Помощь" opens it.
    Edit("edX1")->setFocus();
    // mnemonic() yields the whole combination, Alt with the letter. Only the letter is taken from
    // it, as Press receives the modifier separately, and the test does not depend on which letter
    // the title marks.
    const QKeySequence helpKey = QKeySequence::mnemonic(help->title());
    Press(helpKey[0].key(), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return help->isVisible(); }, 1000));
    Press(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !help->isVisible(); }, 1000));
}

// The About window the menu opens: a fixed-size dialog with a close button
// only, transient for the main window (so that a window manager keeps it on
// top of it and gives it no buttons of a main window).
TEST_F(Desktop, AboutIsAFixedDialogWithOnlyACloseButtonOverTheMainWindow) {
    struct TSeen {
        bool modal = false;
        Qt::WindowFlags flags;
        QSize minimum, maximum;
        bool transient = false;
    } seen;
    WhenModal([&] { Find<QAction>("N3")->trigger(); },
              [&](QWidget& about) {
                  seen = {true, about.windowFlags(), about.minimumSize(), about.maximumSize(),
                          about.windowHandle() != nullptr &&
                                  about.windowHandle()->transientParent() == form->windowHandle()};
                  about.close();
              });
    ASSERT_TRUE(seen.modal);
    EXPECT_EQ(seen.flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(seen.flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(seen.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(seen.minimum, seen.maximum);
    EXPECT_TRUE(seen.transient);
}

// F1 opens the user's guide beside the window, not the About window, which
// stays in the menu without a key of its own.
TEST_F(Desktop, F1OpensTheGuideAboutStaysInTheMenuAndCtrlQQuits) {
    auto about = std::make_unique<TAboutWindow>(form.get());
    form->SetAboutWindow(about.get());
    EXPECT_EQ(Find<QAction>("actHelp")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(Find<QAction>("N3")->shortcut().isEmpty());
    EXPECT_EQ(Find<QAction>("N1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    bool modal = false;
    Edit("edX1")->setFocus();
    WhenModal([&] { Press(Qt::Key_F1); },
              [&](QWidget& window) {
                  modal = true;
                  window.close();
              });
    EXPECT_FALSE(modal) << "F1 opened a modal window";
    EXPECT_FALSE(about->isVisible());
    ASSERT_NE(form->HelpWindow(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->HelpWindow()->isVisible(); }, 1000));
    form->HelpWindow()->close();
    form->SetAboutWindow(nullptr);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    Edit("edX1")->setFocus();
    Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->Scene(), nullptr);
}

// ---------------------------------------------------------------------------
// Edits

TEST_F(Desktop, TextsThatTheProgramWritesShowTheirBeginning) {
    ShowPage("tbsAngle");
    QLineEdit* angle = Edit("edBAC");
    // The steps build on one another. Switching 90 degrees to radians writes pi/2 to 15
    // significant digits, 1,57079632679490, with the closing zero dropped; Reset in degrees gives
    // "90" again. Where the text is nullptr only the visible beginning is checked, for example for
    // Reset while radians are chosen.
    const std::pair<const char*, const char*> steps[] = {
            {"rbtRad", "1,5707963267949"}, {"rbtGrd", nullptr},  {"BitBtn5", "90"},
            {"rbtRad", nullptr},           {"BitBtn5", nullptr}, {"BitBtn6", nullptr},
    };
    for (const auto& [control, expected] : steps) {
        SCOPED_TRACE(control);
        Click(control);
        if (expected != nullptr) {
            EXPECT_EQ(angle->text(), QString::fromUtf8(expected));
        }
        EXPECT_TRUE(ShowsItsBeginning(angle)) << angle->text().toStdString();
        if (std::string_view(control) == "rbtRad") {
            // Shows that the check means something: a text that fits the edit would show its
            // beginning wherever the caret stood.
            EXPECT_GT(angle->fontMetrics().horizontalAdvance(angle->text()), angle->width())
                    << "longer than the edit";
        }
    }
    // A spin step writes a short number; a long one typed before it goes.
    Type(angle, QStringLiteral("12,345678901234567890"));
    // The long text leaves the edit scrolled to its end. The step goes from 12,34... to the next
    // whole number, 13.
    QTest::mouseClick(UpDownOf(angle)->UpButton(), Qt::LeftButton);
    EXPECT_EQ(angle->text(), QStringLiteral("13"));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(Desktop, OpenedTaskShowsTheBeginningOfEveryText) {
    const QString longText = QStringLiteral("-1,23456789012345678901234");
    // Starts from the form's own input so that everything besides the texts stays valid, then puts
    // the same long text in each input slot.
    TCalcInput task = form->ReadInput();
    for (std::size_t i = 0; i < kInputTextCount; ++i) InputText(task, i) = longText.toStdString();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("long.geomer"));
    WriteAll(path, WriteTask(task));
    form->ResultActions().OpenTaskFile(path);
    boxes.Forget();  // three points on one line
    for (const char* page : {"tbsCoord", "tbsDist", "tbsAngle"}) {
        ShowPage(page);
        for (QLineEdit* edit : Find(page)->findChildren<QLineEdit*>()) {
            SCOPED_TRACE(edit->objectName().toStdString());
            // The text has more digits than a double can hold, so equality also shows that a task
            // file carries what was typed and not a number formatted again.
            EXPECT_EQ(edit->text(), longText);
            EXPECT_GT(edit->fontMetrics().horizontalAdvance(longText), edit->width())
                    << "longer than the edit";
            EXPECT_TRUE(ShowsItsBeginning(edit));
        }
    }
}

TEST_F(Desktop, PasteKeepsTheFirstLineAndTabsShow) {
    struct TPaste {
        const char* before;
        int caret;  // -1: all selected
        const char* pasted;
        const char* after;
    };
    // A line ends at \n, \r or the paragraph separator U+2029, and what precedes the first of them
    // goes in at the caret. With the caret after "12", "5\t6\r\n7" gives "125\t6". "\n5" has an
    // empty first line, so "12" stays as it is. With everything selected, "7\r" replaces the text
    // by "7".
    const TPaste pastes[] = {
            {"0", -1, "5\n", "5"},  {"12", 2, "5\t6\r\n7", "125\t6"}, {"12", 0, "5\n", "512"},
            {"5", 0, "5\n", "55"},  {"12", 1, "\n5", "12"},           {"12", 2, "3\u20294", "123"},
            {"12", -1, "7\r", "7"},
    };
    QLineEdit* edit = Edit("edX1");
    for (const TPaste& p : pastes) {
        // The menu item and Ctrl+V reach the edit by different ways, a direct call of paste() and
        // a key event, so each row is run through both.
        for (const bool byMenu : {false, true}) {
            SCOPED_TRACE(::testing::Message()
                         << p.before << " + " << p.pasted << (byMenu ? " (menu)" : " (keys)"));
            edit->setText(QString::fromUtf8(p.before));
            edit->setFocus();
            if (p.caret < 0)
                edit->selectAll();
            else
                edit->setCursorPosition(p.caret);
            QApplication::clipboard()->setText(QString::fromUtf8(p.pasted));
            if (byMenu)
                edit->paste();  // what the context menu's item does
            else
                Press(Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(edit->text(), QString::fromUtf8(p.after));
        }
    }

    // A tab takes room on the screen.
    QLineEdit* y1 = Edit("edY1");
    // Compared with the same two digits without a tab: were the tab drawn with no width, the
    // pictures would be alike.
    y1->setText(QStringLiteral("12"));
    const QImage plain = y1->grab().toImage();
    y1->setText(QStringLiteral("1\t2"));
    EXPECT_NE(y1->grab().toImage(), plain);

    // A copied column of figures calculates as typed.
    TypeAll({{"edX1", "0"}, {"edY1", "0"}, {"edX2", ""}, {"edY2", "0"}, {"edX3", "0"}, {"edY3", "3"}});
    // The line end copied along with "4" must not reach the edit, where it would make the text no
    // number. The pasted 4 completes the triangle (0; 0), (4; 0), (0; 3).
    Edit("edX2")->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("4\n"));
    Press(Qt::Key_V, Qt::ControlModifier);
    Click("btRun");
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(Report().isEmpty());
}

TEST_F(Desktop, SpinStepsFromTheNumberInTheEdit) {
    struct TStep {
        const char* edit;
        const char* typed;  // nullptr: keep the text
        int key;
        const char* expected;
    };
    // A fraction steps to the nearest whole number in the direction of the arrow: 12,5 goes to 13
    // or 12, and -0,5 to 0 or -1. The result is kept in the range, 50000 at the top for edX1 and 1
    // at the bottom for edA; 1E400, beyond a double, also ends at 50000. Keep the order around
    // "12.5": its 7 comes from the position 6 that the row before left.
    const TStep steps[] = {
            {"edX1", "12,5", Qt::Key_Up, "13"},
            {"edX1", "12,5", Qt::Key_Down, "12"},
            {"edX1", "-0,5", Qt::Key_Up, "0"},
            {"edX1", "-0,5", Qt::Key_Down, "-1"},
            {"edX1", "1E3", Qt::Key_Up, "1001"},
            {"edX1", "7", Qt::Key_Up, "8"},
            {"edX1", "7", Qt::Key_Down, "6"},
            {"edX1", "12.5", Qt::Key_Up, "7"},  // no number under a comma: from the position, 6
            {"edX1", "49999,5", Qt::Key_Up, "50000"},
            {"edX1", "50000,5", Qt::Key_Up, "50000"},  // clamped to the range
            {"edX1", "1E400", Qt::Key_Down, "50000"},
            {"edA", "0,5", Qt::Key_Down, "1"},
            {"edA", "1,5", Qt::Key_Down, "1"},
            {"edBAC", "1,57", Qt::Key_Up, "2"},
            {"edBAC", "1,57", Qt::Key_Down, "1"},
    };
    for (const TStep& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.edit << " " << s.typed << " -> " << s.expected);
        QLineEdit* edit = Edit(s.edit);
        // The page is found from the edit, whose parent widget is the page itself, so the table
        // needs no column for it.
        ShowPage(Find<QTabWidget>("PageControl1"), edit->parentWidget());
        Type(edit, QString::fromUtf8(s.typed));
        Press(s.key);
        EXPECT_EQ(edit->text(), QString::fromUtf8(s.expected));
    }

    // Radians after Reset: the arrow steps from 1,57..., not from 90.
    ShowPage("tbsAngle");
    Click("rbtRad");
    Click("BitBtn5");
    // 1,57... steps up to 2. Had the arrows kept the 90 of the degrees as their position, the
    // result would be 91.
    QTest::mouseClick(UpDownOf(Edit("edBAC"))->UpButton(), Qt::LeftButton);
    EXPECT_EQ(Edit("edBAC")->text(), QStringLiteral("2"));
    EXPECT_TRUE(boxes.Boxes().empty());
}

// ---------------------------------------------------------------------------
// Qt's own texts

TEST_F(Desktop, QtsOwnTextsAreRussian) {
    // The caller owns the menu that createStandardContextMenu() returns, so the lambda deletes it
    // once the texts are copied.
    auto menuTexts = [](QMenu* menu) {
        QStringList texts;
        // The text of an item may carry its shortcut after a tab. The part before the tab, without
        // the accelerator mark, is the wording to compare.
        for (QAction* action : menu->actions())
            if (!action->isSeparator()) texts << Plain(action->text()).section(QLatin1Char('\t'), 0, 0);
        delete menu;
        return texts;
    };
    const QStringList edit = menuTexts(Edit("edX1")->createStandardContextMenu());
    EXPECT_TRUE(edit.contains(QStringLiteral("Вставить"))) << edit.join(u'|').toStdString();
    EXPECT_TRUE(edit.contains(QStringLiteral("Копировать")));
    const QStringList memo = menuTexts(Find<QPlainTextEdit>("mmResult")->createStandardContextMenu());
    EXPECT_TRUE(memo.contains(QStringLiteral("Копировать"))) << memo.join(u'|').toStdString();

    // The file dialogs' word for a folder.
    const QAbstractFileIconProvider files;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A real folder is needed, since the provider looks at the file system to tell a folder from a
    // file.
    EXPECT_EQ(files.type(QFileInfo(folder.path())), QStringLiteral("Папка"));

    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    EXPECT_EQ(Plain(buttons.button(QDialogButtonBox::Cancel)->text()), QStringLiteral("Отмена"));
    EXPECT_EQ(Plain(buttons.button(QDialogButtonBox::Close)->text()), QStringLiteral("Закрыть"));
}

// The file dialog as a person sees it, list in detail: a folder is "Папка",
// a file's size is in Russian units and its time in the Russian way, in
// every locale (Qt's own list takes them from the system locale: "KiB" and
// "17 Dec 2026" in the C locale, which no catalogue translates).
TEST_F(Desktop, TheFileDialogsListSpeaksRussian) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("задачи")));
    // The sizes are chosen for the units, which count in steps of 1024: 2048 / 1024 gives 2,00 кБ,
    // and 3 000 000 / 1 048 576 = 2,861... gives 2,86 МБ.
    const std::pair<const char*, qint64> files[] = {{"треугольник.geomer", 2048},
                                                    {"большой.geomer", 3'000'000}};
    const QDateTime changed(QDate(2026, 12, 17), QTime(9, 5));
    for (const auto& [name, size] : files) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(size));
        // Set after the resize, which would itself move the modification time to the present.
        ASSERT_TRUE(file.setFileTime(changed, QFileDevice::FileModificationTime));
    }

    QStringList header;
    std::map<QString, QStringList> rows;
    // The action triggered below does not return until the dialog closes. The timer is queued
    // beforehand and fires inside the dialog's own event loop, where it can operate the dialog,
    // read its list and dismiss it.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(dir.path());
        QTest::mouseClick(dialog->findChild<QToolButton*>(QStringLiteral("detailModeButton")),
                          Qt::LeftButton);
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        // Rows are counted under the view's root index, the folder on display; the model itself
        // spans the file system. Three are expected: the subfolder and the two files.
        QAbstractItemModel* model = list->model();
        // The list fills as the folder is read.
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(list->rootIndex()) == 3; }));
        for (int column = 0; column < model->columnCount(list->rootIndex()); ++column)
            header << model->headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < 3; ++row) {
            QStringList texts;
            for (int column = 0; column < 4; ++column)
                texts << model->index(row, column, list->rootIndex()).data().toString();
            // Stored under the name in the first column, so the checks do not depend on how the
            // list is sorted.
            rows[texts.front()] = texts;
        }
        dialog->reject();
    });
    form->ResultActions().findChild<QAction*>(QStringLiteral("actOpenTask"))->trigger();
    EXPECT_EQ(header.mid(0, 3),
              (QStringList{QStringLiteral("Имя"), QStringLiteral("Размер"), QStringLiteral("Тип")}));
    // A missing row fails here without a crash: operator[] makes an empty list, and mid() and
    // value() return empties beyond its end. A folder shows no size, so its second column is an
    // empty string.
    EXPECT_EQ(rows[QStringLiteral("задачи")].mid(1, 2), (QStringList{QString(), QStringLiteral("Папка")}));
    EXPECT_EQ(rows[QStringLiteral("треугольник.geomer")].value(1), QStringLiteral("2,00 кБ"));
    EXPECT_EQ(rows[QStringLiteral("треугольник.geomer")].value(3), QStringLiteral("17.12.2026 09:05"));
    EXPECT_EQ(rows[QStringLiteral("большой.geomer")].value(1), QStringLiteral("2,86 МБ"));
}

// ---------------------------------------------------------------------------
// Focus

TEST_F(Desktop, TabbingIntoACheckListMarksItsCurrentItem) {
    auto* list = Find<TCheckListBox>("clbTriangle");
    const QRect row = list->visualItemRect(list->item(0));
    // The picture of the row without focus is the reference for both directions: it must change
    // when the focus arrives and be the same again, pixel for pixel, when it leaves.
    const QImage unfocused = list->viewport()->grab(row).toImage();
    // BitBtn2 is the stop just before the list in the tab order.
    Find("BitBtn2")->setFocus();
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), list);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_NE(list->viewport()->grab(row).toImage(), unfocused);
    Press(Qt::Key_Tab);
    EXPECT_EQ(list->viewport()->grab(row).toImage(), unfocused) << "the mark goes with the focus";
}

TEST_F(Desktop, HeadersTakeTheFocusFromTheArrowsAndOpenWithSpaceOrEnter) {
    auto* triangle = Find<TCheckListBox>("clbTriangle");
    auto header = [&](const char* panel) { return Find<TCategoryPanel>(panel)->Header(); };
    triangle->setFocus(Qt::TabFocusReason);
    // Up on the first row has nowhere to go within the list, so it moves on to the header above.
    triangle->setCurrentRow(0);

    Press(Qt::Key_Up);
    EXPECT_EQ(Focus(), header("CategoryPanel1"));
    const QImage focused = header("CategoryPanel1")->grab().toImage();
    Press(Qt::Key_Down);
    EXPECT_EQ(Focus(), triangle);
    EXPECT_NE(header("CategoryPanel1")->grab().toImage(), focused) << "a focused header shows it";
    // From row 0 four presses reach row 4, the last one. The next press leaves the list for the
    // header below it.
    for (int i = 0; i < 4; ++i) Press(Qt::Key_Down);
    EXPECT_EQ(triangle->currentRow(), 4);
    Press(Qt::Key_Down);
    EXPECT_EQ(Focus(), header("CategoryPanel2"));
    // The second panel is closed, so its list is passed over and the arrow goes from header to
    // header.
    Press(Qt::Key_Down);
    EXPECT_EQ(Focus(), header("CategoryPanel3"));

    Press(Qt::Key_Space);  // "Медианы" opens
    EXPECT_FALSE(Find<TCategoryPanel>("CategoryPanel3")->Collapsed());
    Press(Qt::Key_Down);
    EXPECT_EQ(Focus(), Find("clbMedian"));
    // Space means two things here: on a header it opens or closes the panel, on a list it ticks
    // the current row.
    Press(Qt::Key_Space);
    EXPECT_TRUE(Find<TCheckListBox>("clbMedian")->Checked(0));
    Press(Qt::Key_Up);
    EXPECT_EQ(Focus(), header("CategoryPanel3"));
    Press(Qt::Key_Return);  // and closes
    EXPECT_TRUE(Find<TCategoryPanel>("CategoryPanel3")->Collapsed());
    Press(Qt::Key_Down);
    EXPECT_EQ(Focus(), header("CategoryPanel4"));
    Press(Qt::Key_Enter, Qt::KeypadModifier);  // "Высоты" opens
    EXPECT_FALSE(Find<TCategoryPanel>("CategoryPanel4")->Collapsed());

    // With every list closed, Tab reaches the first header.
    Press(Qt::Key_Return);
    // Return has just closed the fourth panel again, and Space now closes the first, the last one
    // still open.
    header("CategoryPanel1")->setFocus();
    Press(Qt::Key_Space);
    ASSERT_TRUE(Find<TCategoryPanel>("CategoryPanel1")->Collapsed());
    Find("BitBtn2")->setFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), header("CategoryPanel1"));
    // The headers are a single stop for Tab: from the first it goes past the others to the button
    // after the band, and the arrows lead to the rest.
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), Find("btRun"));
}

TEST_F(Desktop, AfterAWarningTheFocusGoesToTheFirstTextThatIsNoNumber) {
    struct TCase {
        const char* page;
        std::vector<std::pair<const char*, const char*>> typed;
        const char* focus;  // nullptr: stays on the button
    };
    // Rows share the window, so each also repairs what the one before it broke. In the first, both
    // "1.5", no number where the comma is the decimal sign, and "x" are wrong, and the earlier
    // edit wins. In the third all six coordinates are 0: valid numbers, but the points coincide,
    // so no edit is to blame.
    const TCase cases[] = {
            {"tbsCoord", {{"edX1", "0"}, {"edY1", "1.5"}, {"edX2", "x"}}, "edY1"},
            {"tbsCoord", {{"edY1", "0"}, {"edX2", "0"}, {"edY3", ""}}, "edY3"},
            {"tbsCoord", {{"edY3", "0"}}, nullptr},  // numbers, but no triangle
            {"tbsDist", {{"edA", "1"}, {"edB", "1"}, {"edC", "1E"}}, "edC"},
            {"tbsAngle", {{"edBAC", "90"}, {"edAC", " "}, {"edAB", "-"}}, "edAC"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.focus != nullptr ? c.focus : "none");
        ShowPage(c.page);
        for (const auto& [name, text] : c.typed) Type(Edit(name), QString::fromUtf8(text));
        Click("btRun");
        // One box per attempt, even where two texts are wrong.
        EXPECT_EQ(boxes.Boxes().size(), 1u);
        boxes.Forget();
        EXPECT_EQ(Focus(), c.focus != nullptr ? Edit(c.focus) : Find("btRun"));
        if (c.focus != nullptr) {
            // The whole text is selected, so that typing at once replaces it.
            EXPECT_EQ(Edit(c.focus)->selectedText(), Edit(c.focus)->text());
        }
    }

    // The unit switch on an angle that is no number.
    Type(Edit("edBAC"), QStringLiteral("abc"));
    // The other two edits of the page still hold texts that are no numbers, but switching the unit
    // converts the angle alone and must not send the focus to them.
    Click("rbtRad");
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(Focus(), Edit("edBAC"));
}

// ---------------------------------------------------------------------------
// Focus in the band of check lists

// Whether the whole of `rect` (in `widget`'s coordinates) shows in the band.
bool InSight(TCategoryPanelGroup* group, QWidget* widget, const QRect& rect) {
    // mapTo() needs the viewport to be an ancestor of the widget, as it is for the headers and
    // lists in the band. Containing the whole rectangle means that an item cut off by a single
    // pixel counts as out of sight.
    const QRect onViewport(widget->mapTo(group->viewport(), rect.topLeft()), rect.size());
    return group->viewport()->rect().contains(onViewport);
}

// Whatever takes the focus in the band is scrolled into sight, whole: a list
// reached by Tab shows its current item, the arrows keep the next item in
// sight down to the last one of "Дополнительно".
TEST_F(Desktop, TheFocusedItemOrHeaderIsAlwaysInSight) {
    auto* group = Find<TCategoryPanelGroup>("CategoryPanelGroup1");
    auto* triangle = Find<TCheckListBox>("clbTriangle");
    auto* extra = Find<TCheckListBox>("clbExtra");
    const auto currentInSight = [&](TCheckListBox* list) {
        return InSight(group, list->viewport(), list->visualItemRect(list->currentItem()));
    };
    // The first panel is open from the start. Opening the others makes the content taller than the
    // band, without which nothing would have to scroll.
    for (const char* panel : {"CategoryPanel2", "CategoryPanel3", "CategoryPanel4", "CategoryPanel5"})
        Find<TCategoryPanel>(panel)->SetCollapsed(false);
    QScrollBar* bar = group->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the open panels do not fit the band";

    // Tab from the page onto the first list, scrolled out of sight.
    bar->setValue(bar->maximum());
    Find("BitBtn2")->setFocus();
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), triangle);
    EXPECT_TRUE(currentInSight(triangle));

    // Shift+Tab from the button onto the last list, scrolled to its top.
    bar->setValue(0);
    // Row 6 is the last item. It is made current while the list lacks the focus, so the scrolling
    // has to come from the focus arriving.
    extra->setCurrentRow(6);
    Find("btRun")->setFocus();
    // Qt delivers Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(Focus(), extra);
    EXPECT_TRUE(currentInSight(extra)) << "all 13 pixels of the last item";

    // Down through every header and item from the top: each in sight.
    triangle->setFocus();
    triangle->setCurrentRow(0);
    // Forty presses are more than the band has headers and items. The surplus ones must leave the
    // focus on the last item, as the checks after the loop confirm.
    for (int step = 0; step < 40; ++step) {
        Press(Qt::Key_Down);
        QWidget* focus = Focus();
        auto* list = qobject_cast<TCheckListBox*>(focus);
        if (list != nullptr) {
            EXPECT_TRUE(currentInSight(list))
                    << list->objectName().toStdString() << " " << list->currentRow();
        } else {
            // A header is checked as a whole widget; a list only by its current row, as the list
            // itself may be taller than the band.
            EXPECT_TRUE(InSight(group, focus, focus->rect())) << step;
        }
    }
    EXPECT_EQ(Focus(), extra);
    EXPECT_EQ(extra->currentRow(), 6);
}

// Tab and Shift+Tab from a header reached by the arrow keys go on in the
// order shown: to the list below it or the next control after the band,
// back to the list above it.
TEST_F(Desktop, TabFromAHeaderFollowsTheOrderShown) {
    auto* triangle = Find<TCheckListBox>("clbTriangle");
    auto header = [&](const char* panel) { return Find<TCategoryPanel>(panel)->Header(); };
    triangle->setFocus();
    // Row 4 is the last of this list, so one Down leaves it. The row stays current while the focus
    // is elsewhere, which is why Down alone is enough again further on.
    triangle->setCurrentRow(4);
    Press(Qt::Key_Down);
    ASSERT_EQ(Focus(), header("CategoryPanel2"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), Find("btRun")) << "the panels below are closed";
    triangle->setFocus();
    Press(Qt::Key_Down);
    ASSERT_EQ(Focus(), header("CategoryPanel2"));
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), triangle);

    // An open panel below: Tab goes into its list.
    Find<TCategoryPanel>("CategoryPanel3")->SetCollapsed(false);
    triangle->setFocus();
    // Two presses: to the header of the second panel, still closed, and from there straight to the
    // third.
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    ASSERT_EQ(Focus(), header("CategoryPanel3"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), Find("clbMedian"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), Find("btRun"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), Find("mmResult"));
}

// ---------------------------------------------------------------------------
// Screen readers: headers and check-list rows

TEST_F(Desktop, HeadersAreButtonsThatSayOpenOrClosedAndRowsTickByDefault) {
    auto* panel = Find<TCategoryPanel>("CategoryPanel2");
    // The interface is fetched once but its state() is asked for anew at each check, so the checks
    // after the action show that a reader holding on to it learns of the change.
    QAccessibleInterface* header = Reader(panel->Header());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->role(), QAccessible::Button);
    EXPECT_EQ(header->text(QAccessible::Name), QStringLiteral("Окружности"));
    EXPECT_TRUE(header->state().expandable);
    EXPECT_TRUE(header->state().collapsed);
    EXPECT_FALSE(header->state().expanded);
    QAccessibleActionInterface* press = header->actionInterface();
    ASSERT_NE(press, nullptr);
    ASSERT_FALSE(press->actionNames().isEmpty());
    // The first name in the list is the action a reader performs by default.
    press->doAction(press->actionNames().first());
    EXPECT_FALSE(panel->Collapsed());
    EXPECT_TRUE(header->state().expanded);
    EXPECT_FALSE(header->state().collapsed);

    auto* circles = Find<TCheckListBox>("clbCircle");
    QAccessibleInterface* list = Reader(circles);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), 2);
    QAccessibleInterface* row = list->child(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role(), QAccessible::CheckBox);
    EXPECT_EQ(row->text(QAccessible::Name), QStringLiteral("Описанная окружность"));
    EXPECT_TRUE(row->state().checkable);
    EXPECT_FALSE(row->state().checked);
    QAccessibleActionInterface* tick = row->actionInterface();
    ASSERT_NE(tick, nullptr);
    ASSERT_FALSE(tick->actionNames().isEmpty());
    // The toggle has to come first, so that a reader's default action on a row ticks it and does
    // not merely select it.
    EXPECT_EQ(tick->actionNames().first(), QAccessibleActionInterface::toggleAction());
    tick->doAction(tick->actionNames().first());
    EXPECT_TRUE(circles->Checked(1));
    EXPECT_TRUE(row->state().checked);
    // The way back from child to index must agree with child(1) above, since a reader uses it to
    // tell the position in the list.
    EXPECT_EQ(list->indexOfChild(row), 1);

    // The drawing area keeps its description.
    EXPECT_EQ(Said(Find("PaintBox1"), QAccessible::Description), QStringLiteral("Чертеж пуст"));
}

// ---------------------------------------------------------------------------
// Screen readers

TEST_F(Desktop, EveryControlHasANameAndADescription) {
    const std::pair<const char*, const char*> fields[] = {
            {"Label1", "edX1"}, {"Label4", "edY1"},   {"Label2", "edX2"},  {"Label5", "edY2"},
            {"Label3", "edX3"}, {"Label6", "edY3"},   {"Label9", "edA"},   {"Label8", "edB"},
            {"Label7", "edC"},  {"Label11", "edBAC"}, {"Label10", "edAC"}, {"Label12", "edAB"},
    };
    for (const auto& [label, edit] : fields) {
        SCOPED_TRACE(edit);
        // The buddy ties the label to its edit, which also gives a reader the edit's name when no
        // other is set.
        EXPECT_EQ(Find<QLabel>(label)->buddy(), Edit(edit));
        const QString name = Said(Edit(edit), QAccessible::Name);
        // The expected name is the caption with its white space tidied and its last character
        // dropped, so a changed caption carries over to the check.
        EXPECT_EQ(name, Find<QLabel>(label)->text().simplified().chopped(1).trimmed());
        EXPECT_FALSE(Said(Edit(edit), QAccessible::Description).isEmpty());
        TUpDown* updown = UpDownOf(Edit(edit));
        ASSERT_NE(updown, nullptr);
        // All arrows look alike to a reader, so each has to mention the field it belongs to, and
        // the two of a pair must differ in name.
        for (QToolButton* arrow : {updown->UpButton(), updown->DownButton()}) {
            EXPECT_FALSE(Said(arrow, QAccessible::Name).isEmpty());
            EXPECT_TRUE(Said(arrow, QAccessible::Description).contains(name));
        }
        EXPECT_NE(Said(updown->UpButton(), QAccessible::Name), Said(updown->DownButton(), QAccessible::Name));
    }
    EXPECT_EQ(Said(Edit("edX1"), QAccessible::Description), QStringLiteral("Абсцисса вершины \u0041"));
    EXPECT_EQ(Said(Edit("edC"), QAccessible::Description),
              QStringLiteral("Длина стороны \u0041\u0042 (\u0063)"));

    for (const char* name : {"rbtGrd", "rbtRad", "BitBtn1", "BitBtn2", "btRun", "mmResult", "PaintBox1",
                             "clbTriangle", "clbHeight", "PageControl1"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Said(Find(name), QAccessible::Name).isEmpty());
        EXPECT_FALSE(Said(Find(name), QAccessible::Description).isEmpty());
    }
    EXPECT_EQ(Said(Find("rbtRad"), QAccessible::Description), QStringLiteral("Радианы"));

    // Headers: their caption, and whether the list is open.
    TCategoryPanel* medians = Find<TCategoryPanel>("CategoryPanel3");
    EXPECT_EQ(Said(medians->Header(), QAccessible::Name), QStringLiteral("Медианы"));
    // Compared with itself before and after the toggle, so the test demands that the words change
    // without fixing them.
    const QString closed = Said(medians->Header(), QAccessible::Description);
    medians->Toggle();
    EXPECT_NE(Said(medians->Header(), QAccessible::Description), closed);
}

TEST_F(Desktop, ReportIsReadAsTheReportAndTheFigureAsItsPoints) {
    QWidget* figure = Find("PaintBox1");
    EXPECT_EQ(Said(figure, QAccessible::Description), QStringLiteral("Чертеж пуст"));
    TypeAll({{"edX2", "4"}, {"edY3", "3"}});
    Click("btRun");
    ASSERT_FALSE(Report().isEmpty());

    QAccessibleInterface* memo = Reader(Find("mmResult"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->text(QAccessible::Name), QStringLiteral("Отчет"));
    ASSERT_NE(memo->textInterface(), nullptr);
    const QString read = memo->textInterface()->text(0, memo->textInterface()->characterCount());
    // The text a reader walks through must split into the same lines as the report on the screen,
    // with nothing added or lost.
    EXPECT_EQ(read.split(QLatin1Char('\n')), Report());

    const QString points = Said(figure, QAccessible::Description);
    // The first three are the typed vertices. The last has the mean of their coordinates, (0 + 4 +
    // 0) / 3 and (0 + 0 + 3) / 3, written to 15 significant digits with a decimal comma.
    for (const char* point : {"\u0041 (0; 0)", "\u0042 (4; 0)", "\u0043 (0; 3)", "Om (1,33333333333333; 1)"})
        EXPECT_TRUE(points.contains(QString::fromUtf8(point))) << point << " in " << points.toStdString();

    // A rejected input leaves the figure, and its words, as they were.
    Type(Edit("edX1"), QStringLiteral("x"));
    Click("btRun");
    EXPECT_EQ(Said(figure, QAccessible::Description), points);
}

// ---------------------------------------------------------------------------
// Look and frame

TEST_F(Desktop, UnitIndicatorsKeepApart) {
    ShowPage("tbsAngle");
    auto* degrees = Find<QRadioButton>("rbtGrd");
    auto* radians = Find<QRadioButton>("rbtRad");
    EXPECT_FALSE(degrees->geometry().intersects(radians->geometry()));
    for (QRadioButton* radio : {degrees, radians}) {
        SCOPED_TRACE(radio->objectName().toStdString());
        QStyleOptionButton option;
        option.initFrom(radio);
        // The style is asked where it would draw the mark for a button of this size. A mark
        // reaching outside the button's rectangle would be cut off, a real risk at a height of 12
        // pixels.
        const QRect indicator =
                radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
        EXPECT_TRUE(radio->rect().contains(indicator)) << indicator.x() << "," << indicator.y() << " "
                                                       << indicator.width() << "x" << indicator.height();
        EXPECT_EQ(radio->height(), 12);
    }
    // Both show their mark: a click on either still switches.
    Click(radians);
    EXPECT_TRUE(radians->isChecked());
    Click(degrees);
    EXPECT_TRUE(degrees->isChecked());
}

TEST_F(Desktop, SmallestOuterSizeHoldsAgainstAResize) {
    form->resize(100, 100);
    // The request for 100 x 100 is held at the smallest size. That size is meant with the window
    // frame included, hence frameGeometry() and not size().
    EXPECT_EQ(form->frameGeometry().size(), QSize(480, 370));
}

TEST_F(Desktop, WindowIconComesFromTheProgram) {
    // With no theme directories to search, an icon can only come from what the program carries
    // itself.
    QIcon::setThemeSearchPaths({});
    const QIcon icon = form->windowIcon();
    ASSERT_FALSE(icon.isNull());
    // Both sizes a window manager is offered, pixel for pixel the PNGs that
    // are installed with the program (the colour space the PNG declares is
    // not handed on: nothing that shows the icon looks at it).
    const auto pixels = [](const QImage& image) {
        QImage converted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        converted.setColorSpace(QColorSpace());
        return converted;
    };
    const struct {
        int side;
        const char* png;
    } sizes[] = {{64, GEOMER_ICON_64}, {256, GEOMER_ICON_256}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.side);
        const QImage expected(QString::fromUtf8(size.png));
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(pixels(icon.pixmap(QSize(size.side, size.side)).toImage()), pixels(expected));
    }
    TAboutWindow about(form.get());
    EXPECT_FALSE(about.windowIcon().isNull());
}

// ---------------------------------------------------------------------------
// The About window

TEST_F(Desktop, AboutLinkTakesTheFocusAndOpensWithEnter) {
    TAboutWindow about(form.get());
    std::vector<QUrl> opened;
    // Replaces the opening of a browser by a list, so the test can see the address and nothing
    // leaves the program.
    about.SetUrlOpener([&](const QUrl& url) { opened.push_back(url); });
    auto* link = Control<QLabel>(about, "Label5");
    EXPECT_EQ(Said(link, QAccessible::Name), about.SiteAddress());
    EXPECT_FALSE(Said(link, QAccessible::Description).isEmpty());

    QImage before, after;
    bool stillOpen = false;
    // ShowModal() below blocks, so the keys are sent from a timer that fires in its event loop.
    // The results go into variables outside and are compared after the window has closed.
    QTimer::singleShot(0, &about, [&] {
        // The offscreen platform leaves the owner active; a desktop would not.
        QApplication::setActiveWindow(&about);
        before = link->grab().toImage();
        Press(Qt::Key_Tab);
        after = link->grab().toImage();
        // Return is pressed only if Tab really reached the link, as it would otherwise act on some
        // other control. If it did not, the list of opened addresses stays empty and the count
        // below fails.
        if (QApplication::focusWidget() == link) Press(Qt::Key_Return);
        // Noted before reject(), which closes the window in any case.
        stillOpen = about.isVisible();
        about.reject();
    });
    about.ShowModal();
    EXPECT_NE(after, before) << "the focus shows";
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(about.SiteAddress() + QLatin1Char('/')));
    EXPECT_TRUE(stillOpen) << "Enter on the link does not close the window";
}

}  // namespace
}  // namespace geomer::test
