// The real dialogs.  The save dialog: the extension of the chosen filter is added to a
// name typed without one inside the dialog, so that its question about
// replacing a file is about the file that will be written.  The question
// before unsaved edits are left: its words and its answers.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "widgets/dialogs.hpp"
#include "widgets_test_support.hpp"

namespace geomer::test {
namespace {

const QString kText = QStringLiteral("Текст (*.txt)");
const QString kSvg = QStringLiteral("Рисунок SVG (*.svg)");

// Answers the save dialog once it shows: picks `filter`, types `name`,
// presses Save, and answers a question about replacing with Yes, keeping
// its text.
struct TTypist {
    QString filter;
    QString name;
    QString suffixSeen;
    QString question;

    void Start() {
        QTimer::singleShot(0, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            suffixSeen = dialog->defaultSuffix();
            if (!filter.isEmpty()) {
                // Chosen in the file type list, as a person chooses it.
                auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                ASSERT_NE(types, nullptr);
                const int index = types->findText(filter);
                types->setCurrentIndex(index);
                // The signals the list sends when a person picks an entry.
                emit types->activated(index);
                emit types->textActivated(filter);
            }
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
            QTimer::singleShot(0, [this] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    question = box->text();
                    box->button(QMessageBox::Yes)->click();
                }
            });
            // Save, as the Enter key in the name presses it.
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }
};

TEST(Dialogs, SaveDialogAddsTheFiltersExtensionBeforeAskingAboutReplacing) {
    App();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile(dir.filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);
    TQtDialogs dialogs(nullptr);
    const TFileQuestion question{
            QStringLiteral("Сохранить"), dir.filePath(QStringLiteral("отчёт.txt")), {kText, kSvg}, kText};

    struct Case {
        QString filter;
        QString typed;
        QString written;
        bool asked;
    };
    const Case cases[] = {
            {QString(), QStringLiteral("notes"), QStringLiteral("notes.txt"), true},
            {QString(), QStringLiteral("new"), QStringLiteral("new.txt"), false},
            {kSvg, QStringLiteral("notes"), QStringLiteral("notes.svg"), false},
            {kSvg, QStringLiteral("notes.txt"), QStringLiteral("notes.txt"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " under " + c.filter.toStdString());
        TTypist typist{c.filter, c.typed, {}, {}};
        typist.Start();
        const TFileAnswer answer = dialogs.AskSaveFile(question);
        EXPECT_EQ(typist.suffixSeen, QStringLiteral("txt"));
        EXPECT_EQ(answer.path, dir.filePath(c.written));
        EXPECT_EQ(answer.filter, c.filter.isEmpty() ? kText : c.filter);
        EXPECT_EQ(!typist.question.isEmpty(), c.asked);
        if (c.asked) {
            EXPECT_TRUE(typist.question.contains(c.written)) << typist.question.toStdString();
        }
    }
}

// Before unsaved edits are left: the question in its words, over the title
// given, and each button (or Esc) giving its own answer.
TEST(Dialogs, SaveChangesQuestionGivesTheAnswerOfTheButtonPressed) {
    App();
    TQtDialogs dialogs(nullptr);
    struct Case {
        QString pressed;  // a button's text; empty: Esc
        TSaveChoice choice;
    };
    const Case cases[] = {
            {QStringLiteral("Сохранить"), TSaveChoice::Save},
            {QStringLiteral("Не сохранять"), TSaveChoice::Discard},
            {QStringLiteral("Отмена"), TSaveChoice::Cancel},
            {QString(), TSaveChoice::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed.toStdString());
        QString title;
        QString text;
        QString details;
        QStringList buttons;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            details = box->informativeText();
            for (QAbstractButton* button : box->buttons()) buttons << button->text();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == c.pressed) button->click();
            if (c.pressed.isEmpty()) box->reject();
        });
        EXPECT_EQ(dialogs.AskSaveChanges(QStringLiteral("Геомер"), QStringLiteral("задание.geomer")),
                  c.choice);
        EXPECT_EQ(title, QStringLiteral("Геомер"));
        EXPECT_EQ(text, QStringLiteral("Сохранить изменения?"));
        EXPECT_TRUE(details.contains(QStringLiteral("«задание.geomer»"))) << details.toStdString();
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{QStringLiteral("Не сохранять"), QStringLiteral("Отмена"),
                                        QStringLiteral("Сохранить")}));
    }
}

}  // namespace
}  // namespace geomer::test
