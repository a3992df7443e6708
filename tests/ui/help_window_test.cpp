// The user's guide as a reader meets it: "Помощь" → "Справка" (F1) opens it
// beside the main window, offline, from the program itself; its contents
// lead to every part, and the guide shipped is the one in the repository.

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <set>

#include "ui/help_window.hpp"
#include "ui_test_support.hpp"

namespace geomer::test {
namespace {

class HelpWindow : public MainWindowTest {
protected:
    // Opens the guide with F1 from the first edit, as a person does.
    THelpWindow* PressF1() {
        QWidget* edit = Find("edX1");
        edit->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        THelpWindow* help = form->HelpWindow();
        EXPECT_NE(help, nullptr);
        if (help != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
        }
        return help;
    }
};

// Every part the guide is asked to cover, by its heading.
const char* const kHeadings[] = {"Страницы ввода",       "Списки элементов",     "Отчёт и ход решения",
                                 "Чертёж и его клавиши", "Решение треугольника", "Задания и файлы"};

TEST_F(HelpWindow, F1ShowsTheGuideBesideTheWindowOnceAndAgain) {
    // The menu: "Справка" first, "О программе" after it.
    QStringList items;
    for (QAction* item : Find<QMenu>("N2")->actions())
        if (!item->isSeparator()) items << item->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("&Справка"), QStringLiteral("&О программе")}));
    EXPECT_EQ(form->HelpWindow(), nullptr) << "made with the main window";

    THelpWindow* help = PressF1();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Справка — Геомер"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the guide does not hold up the window";
    auto* text = Control<QTextBrowser>(*help, "HelpText");
    ASSERT_NE(text, nullptr);
    const QString shown = text->toPlainText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Геомер: краткое руководство")))
            << shown.left(80).toStdString();
    for (const char* heading : kHeadings) EXPECT_TRUE(shown.contains(QString::fromUtf8(heading))) << heading;

    // The main window still takes input while the guide is open.
    Type(Find<QLineEdit>("edX2"), QStringLiteral("4"));
    EXPECT_EQ(Find<QLineEdit>("edX2")->text(), QStringLiteral("4"));

    // "Закрыть" closes it; F1 brings the same window back.
    Control<QPushButton>(*help, "btHelpClose")->click();
    EXPECT_FALSE(help->isVisible());
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(PressF1(), help);
    EXPECT_TRUE(help->isVisible());
}

// The contents at the top lead to each part: every link of the guide that
// points into it has its place, and following one brings that part into view.
TEST_F(HelpWindow, EveryLinkOfTheGuideLeadsToItsPart) {
    THelpWindow* help = PressF1();
    ASSERT_NE(help, nullptr);
    QTextBrowser* text = help->Browser();
    std::set<QString> links, places;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() && format.anchorHref().startsWith(QLatin1Char('#')))
                links.insert(format.anchorHref().mid(1));
            for (const QString& name : format.anchorNames()) places.insert(name);
        }
    }
    EXPECT_GE(links.size(), std::size(kHeadings));
    for (const QString& link : links) {
        SCOPED_TRACE(link.toStdString());
        EXPECT_TRUE(places.contains(link)) << "no place for the link";
        text->verticalScrollBar()->setValue(0);
        text->setSource(QUrl(QLatin1Char('#') + link));
        EXPECT_GT(text->verticalScrollBar()->value(), 0) << "the part did not come into view";
    }
}

// The guide the program shows is docs/user-guide.html byte for byte, and it
// needs nothing from outside the program: no picture, style or script fetched.
TEST_F(HelpWindow, TheGuideShippedIsTheRepositorysAndWholeOffline) {
    QFile shipped(QStringLiteral(":/help/user-guide.html"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QFile repository(QStringLiteral(GEOMER_USER_GUIDE));
    ASSERT_TRUE(repository.open(QIODevice::ReadOnly));
    const QByteArray guide = shipped.readAll();
    EXPECT_EQ(guide, repository.readAll());
    for (const char* outside : {"src=", "<link", "@import", "url("})
        EXPECT_FALSE(guide.contains(outside)) << outside;
}

}  // namespace
}  // namespace geomer::test
