// What takes a result out of the window and tasks back into it, driven
// through the menus and context menus as a person drives them, with the file
// and print dialogs answered by a recorder.  Every file written is read back:
// the PNG against the screen's pixels, the SVG against the drawing calls the
// screen gets, the PDF for its pages, the task by opening it again.

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMarginsF>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QXmlStreamReader>

#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "calc/html_report.hpp"
#include "file_bytes.hpp"
#include "file_fault.hpp"
#include "scene/recording_canvas.hpp"
#include "tasks/task_file.hpp"
#include "ui/figure_export.hpp"
#include "ui/printed_report.hpp"
#include "ui/result_actions.hpp"
#include "ui/result_host.hpp"
#include "ui_test_support.hpp"
#include "widgets/category_panels.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/paint_box.hpp"

namespace geomer::test {
namespace {

// Answers file dialogs from a queue (an empty answer once it runs dry, as a
// cancel) and prints into a PDF file instead of a printer.
class TRecordedDialogs : public TDialogs {
public:
    struct TLog {
        std::deque<TFileAnswer> answers;
        std::vector<TFileQuestion> questions;
        QString printFile;  // where the printed document goes
        QMarginsF margins;  // the printer's page margins, in millimetres
        int printed = 0;
        // "Сохранить изменения?": the answers to give (Cancel once they run
        // dry) and the names of the tasks it was asked about.
        std::deque<TSaveChoice> saveChoices;
        QStringList askedToSave;
    };
    explicit TRecordedDialogs(std::shared_ptr<TLog> log) : FLog(std::move(log)) {}

    TFileAnswer AskSaveFile(const TFileQuestion& question) override { return Answer(question); }
    TFileAnswer AskOpenFile(const TFileQuestion& question) override { return Answer(question); }
    bool Print(QPrinter& printer, const std::function<void(QPrinter&)>& render) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(FLog->printFile);
        FLog->margins = printer.pageLayout().margins(QPageLayout::Millimeter);
        render(printer);
        ++FLog->printed;
        return true;
    }
    TSaveChoice AskSaveChanges(const QString& title, const QString& name) override {
        EXPECT_EQ(title, QStringLiteral("Геомер"));
        FLog->askedToSave << name;
        if (FLog->saveChoices.empty()) return TSaveChoice::Cancel;
        const TSaveChoice choice = FLog->saveChoices.front();
        FLog->saveChoices.pop_front();
        return choice;
    }

private:
    TFileAnswer Answer(const TFileQuestion& question) {
        FLog->questions.push_back(question);
        if (FLog->answers.empty()) return {};
        TFileAnswer answer = FLog->answers.front();
        FLog->answers.pop_front();
        return answer;
    }
    std::shared_ptr<TLog> FLog;
};

QString WithoutAccelerator(QString text) {
    return text.remove(QLatin1Char('&'));
}

// The visible captions of a menu, "-" for a separator.
QStringList Captions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* action : menu->actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : WithoutAccelerator(action->text()));
    return captions;
}

// Pages of a PDF document: its page objects, "/Type /Page" but not "/Pages".
int PdfPages(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

class ResultActions : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        dialogs = std::make_shared<TRecordedDialogs::TLog>();
        dialogs->printFile = Path("printed.pdf");
        form->ResultActions().SetDialogs(std::make_unique<TRecordedDialogs>(dialogs));
    }

    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    QAction* Action(const char* name) const {
        auto* action = form->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    // Chooses the item as a person does: through the menu bar's menu.
    void Choose(const char* name) {
        QAction* action = Action(name);
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
    }

    // The next file dialog gets this answer.
    void Answer(const QString& path, const QString& filter = QString()) {
        dialogs->answers.push_back({path, filter});
    }

    void Fill(const char* page, std::initializer_list<std::pair<const char*, const char*>> typed) {
        ShowPage(page);
        for (const auto& [name, text] : typed) Type(Find<QLineEdit>(name), QString::fromUtf8(text));
    }
    void Run() { Click("btRun"); }

    void CalculateScalene() {
        Fill("tbsCoord",
             {{"edX1", "-3"}, {"edY1", "-2"}, {"edX2", "7"}, {"edY2", "-1"}, {"edX3", "2"}, {"edY3", "6"}});
        for (const char* list : {"clbCircle", "clbMedian", "clbHeight"})
            Find<TCheckListBox>(list)->CheckAll(true);
        Run();
        ASSERT_TRUE(boxes.Boxes().empty());
    }

    QStringList Memo() const { return Lines(Find<QPlainTextEdit>("mmResult")); }

    // A context menu opened with the right mouse button on `widget`.
    QMenu* ContextMenu(QWidget* widget) {
        const QPoint pos = widget->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
        QApplication::sendEvent(widget, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_NE(menu, nullptr);
        return menu;
    }

    QTemporaryDir dir;
    std::shared_ptr<TRecordedDialogs::TLog> dialogs;
};

const QString kOpenTask = QStringLiteral("Открыть задание…");
const QString kSaveTask = QStringLiteral("Сохранить задание");
const QString kSaveTaskAs = QStringLiteral("Сохранить задание как…");
const QString kRecentTasks = QStringLiteral("Последние задания");
const QString kSaveReport = QStringLiteral("Сохранить отчёт…");
const QString kSaveFigure = QStringLiteral("Сохранить рисунок…");
const QString kPrint = QStringLiteral("Печать…");
const QString kCopyReport = QStringLiteral("Копировать отчёт");
const QString kCopyFigure = QStringLiteral("Копировать рисунок");
const QString kCopyCommand = QStringLiteral("Копировать как команду");

TEST_F(ResultActions, MenusHoldTheItemsInOrderWithTheirKeys) {
    QMenuBar* bar = form->menuBar();
    QStringList menus;
    for (const QAction* action : bar->actions()) menus << WithoutAccelerator(action->text());
    EXPECT_EQ(menus, (QStringList{QStringLiteral("Программа"), QStringLiteral("Правка"),
                                  QStringLiteral("Вид"), QStringLiteral("Помощь")}));

    EXPECT_EQ(
            Captions(Find<QMenu>("Program1")),
            (QStringList{QStringLiteral("Решить треугольник…"), kOpenTask, kRecentTasks, kSaveTask,
                         kSaveTaskAs, "-", kSaveReport, kSaveFigure, kPrint, "-", QStringLiteral("Выход")}));
    EXPECT_EQ(Captions(Find<QMenu>("Edit1")),
              (QStringList{QStringLiteral("Отменить"), QStringLiteral("Повторить"), "-", kCopyReport,
                           kCopyFigure, kCopyCommand}));

    EXPECT_EQ(Action("actOpenTask")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(Action("actSaveTask")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(Action("actSaveTaskAs")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    EXPECT_EQ(Action("actPrint")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    for (const char* name : {"actOpenTask", "actSaveTask", "actSaveTaskAs", "actSaveReport", "actSaveFigure",
                             "actPrint", "actCopyReport", "actCopyFigure", "actCopyCommand"})
        EXPECT_TRUE(Action(name)->text().contains(QLatin1Char('&'))) << name;
}

// The result items follow what the window shows: nothing at start, the
// result of a completed calculation, kept through a warning and a fault
// before the clearing, gone with a fault after it.
TEST_F(ResultActions, ResultItemsAreEnabledOnlyWhileAResultIsShown) {
    const std::vector<const char*> resultItems = {"actSaveReport", "actSaveFigure", "actPrint",
                                                  "actCopyReport", "actCopyFigure"};
    const auto expectEnabled = [&](bool enabled, const char* when) {
        for (const char* name : resultItems)
            EXPECT_EQ(Action(name)->isEnabled(), enabled) << name << ", " << when;
        for (const char* name : {"actOpenTask", "actSaveTask", "actCopyCommand"})
            EXPECT_TRUE(Action(name)->isEnabled()) << name << ", " << when;
    };
    expectEnabled(false, "at start");
    CalculateScalene();
    expectEnabled(true, "after a completed calculation");

    Fill("tbsCoord",
         {{"edX1", "0"}, {"edY1", "0"}, {"edX2", "1"}, {"edY2", "1"}, {"edX3", "2"}, {"edY3", "2"}});
    Run();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    expectEnabled(true, "after a warning");

    Type(Find<QLineEdit>("edX1"), QStringLiteral("1E400"));
    Run();
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].kind, TMessageKind::Error);
    expectEnabled(true, "after a fault before the clearing");

    Fill("tbsDist", {{"edA", "1E300"}, {"edB", "1E300"}, {"edC", "1E300"}});
    Run();
    ASSERT_EQ(boxes.Boxes().size(), 3u);
    EXPECT_EQ(boxes.Boxes()[2].kind, TMessageKind::Error);
    expectEnabled(false, "after a fault after the clearing");

    Fill("tbsDist", {{"edA", "3"}, {"edB", "4"}, {"edC", "5"}});
    Run();
    expectEnabled(true, "after the next completed calculation");
}

TEST_F(ResultActions, SavedReportIsTheMemoAsUtf8Lines) {
    CalculateScalene();
    Answer(Path("report.txt"));
    Choose("actSaveReport");
    const QByteArray saved = ReadAll(Path("report.txt"));
    EXPECT_EQ(saved, (Memo().join(QLatin1Char('\n')) + u'\n').toUtf8());
    EXPECT_TRUE(QString::fromUtf8(saved).contains(QStringLiteral("Площадь")));
}

// The file type chooses the page or the text: the name's extension first,
// the filter for a name without one of ours.
TEST_F(ResultActions, SavedReportAsHtmlHoldsTheMemoTheWorkingAndTheFigure) {
    const QString html = QStringLiteral("HTML (*.html)");
    Action("actSteps")->trigger();
    CalculateScalene();
    const QStringList memo = Memo();
    // The figure as "Сохранить рисунок" writes it, without its XML declaration.
    Answer(Path("figure.svg"), QStringLiteral("Рисунок SVG (*.svg)"));
    Choose("actSaveFigure");
    std::string figure = ReadAll(Path("figure.svg")).toStdString();
    figure.erase(0, figure.find("<svg"));
    ASSERT_GT(figure.size(), 100u);
    const struct {
        const char* name;
        QString filter;
        bool page;
    } cases[] = {
            {"a.html", QString(), true},
            {"b.HTM", QStringLiteral("Текст (*.txt)"), true},
            {"c", html, true},
            {"d.txt", html, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(Path(c.name), c.filter);
        Choose("actSaveReport");
        EXPECT_TRUE(dialogs->questions.back().filters.contains(html));
        const std::string saved = ReadAll(Path(c.name)).toStdString();
        if (!c.page) {
            EXPECT_EQ(saved, (memo.join(QLatin1Char('\n')) + u'\n').toStdString());
            continue;
        }
        EXPECT_TRUE(saved.starts_with("<!DOCTYPE html>")) << saved.substr(0, 100);
        EXPECT_NE(saved.find(figure), std::string::npos);
        EXPECT_NE(saved.find("<math>"), std::string::npos);
        for (const QString& line : memo) {
            if (line.startsWith(QStringLiteral("     "))) continue;  // the working, set as MathML
            EXPECT_NE(saved.find("<div class=\"line\">" + HtmlText(line.toStdString()) + "</div>"),
                      std::string::npos)
                    << line.toStdString();
        }
    }
}

TEST_F(ResultActions, PngAtOneTimesHasTheScreensPixels) {
    CalculateScalene();
    Answer(Path("figure.png"), QStringLiteral("Рисунок PNG, 1\u00D7 (*.png)"));
    Choose("actSaveFigure");
    QImage saved;
    ASSERT_TRUE(saved.loadFromData(ReadAll(Path("figure.png")), "PNG"));
    const QImage screen = Picture();
    ASSERT_EQ(saved.size(), screen.size());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), screen);
    EXPECT_FALSE(AllWhite(saved));
}

// At 4x every pixel of a line on the screen is a 4x4 block of its colour,
// give or take one pixel of the screen where a slanted line is rasterised
// anew at the finer grid (the texts are set anew too and are left out).
TEST_F(ResultActions, PngAtFourTimesIsTheScreenEnlarged) {
    CalculateScalene();
    Answer(Path("big.png"), QStringLiteral("Рисунок PNG, 4\u00D7 (*.png)"));
    Choose("actSaveFigure");
    QImage saved;
    ASSERT_TRUE(saved.loadFromData(ReadAll(Path("big.png")), "PNG"));
    saved = saved.convertToFormat(QImage::Format_RGB32);
    const QImage screen = Picture();
    ASSERT_EQ(saved.size(), screen.size() * 4);
    int coloured = 0;
    int matching = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const QRgb c = screen.pixel(x, y);
            if (IsWhite(c) || IsBlack(c) || qRed(c) == qGreen(c)) continue;  // background, text, grey
            ++coloured;
            bool found = false;
            for (int v = std::max(0, 4 * y - 4); v < std::min(saved.height(), 4 * y + 8) && !found; ++v)
                for (int u = std::max(0, 4 * x - 4); u < std::min(saved.width(), 4 * x + 8) && !found; ++u)
                    found = saved.pixel(u, v) == c;
            matching += found;
        }
    }
    ASSERT_GT(coloured, 500);
    EXPECT_EQ(matching, coloured) << matching << " of " << coloured;
}

// The SVG gets the very calls the screen gets: a line for every line drawn
// with the pen, an ellipse for every circle, the same texts.
TEST_F(ResultActions, SvgHoldsTheScreensDrawingCalls) {
    CalculateScalene();
    Answer(Path("figure.svg"), QStringLiteral("Рисунок PNG, 2\u00D7 (*.png)"));
    Choose("actSaveFigure");
    const QByteArray svg = ReadAll(Path("figure.svg"));

    const QSize area = Find("PaintBox1")->size();
    TRecordingCanvas calls(area.width(), area.height());
    TDrawScene* scene = form->Scene();
    TCanvas* own = scene->Picture();
    scene->SetPicture(&calls);
    scene->Draw();
    scene->SetPicture(own);
    std::map<std::string, int> expected;
    QStringList expectedTexts;
    bool pen = true;
    for (const std::string& call : calls.Calls()) {
        if (call == "PenStyle clear") pen = false;
        if (call == "PenStyle solid") pen = true;
        if (call.starts_with("LineTo") && pen) ++expected["line"];
        if (call.starts_with("Ellipse")) ++expected["ellipse"];
        if (call.starts_with("TextOut")) expectedTexts << QString::fromStdString(call).section(u' ', 3);
    }
    ASSERT_GT(expected["line"], 3);
    ASSERT_GT(expected["ellipse"], 0);

    std::map<std::string, int> found;
    QStringList texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const QString name = xml.name().toString();
        if (name == QLatin1String("svg")) {
            EXPECT_EQ(xml.attributes().value(QLatin1String("width")).toInt(), area.width());
            EXPECT_EQ(xml.attributes().value(QLatin1String("height")).toInt(), area.height());
            continue;
        }
        if (name == QLatin1String("text")) {
            texts << xml.readElementText();
            continue;
        }
        ++found[name.toStdString()];
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(found["line"], expected["line"]);
    EXPECT_EQ(found["ellipse"], expected["ellipse"]);
    EXPECT_EQ(texts, expectedTexts);
}

TEST_F(ResultActions, PdfIsOneVectorPage) {
    CalculateScalene();
    Answer(Path("figure.pdf"), QStringLiteral("Документ PDF (*.pdf)"));
    Choose("actSaveFigure");
    const QByteArray pdf = ReadAll(Path("figure.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_FALSE(pdf.contains("/Subtype /Image")) << "the figure is drawn, not pasted as a picture";
    // The page is the drawing area's size: 3/4 point a pixel.
    const QSize area = Find("PaintBox1")->size();
    static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const QRegularExpressionMatch media = box.match(QString::fromLatin1(pdf));
    ASSERT_TRUE(media.hasMatch());
    EXPECT_NEAR(media.captured(1).toDouble(), area.width() * 0.75, 1.0);
    EXPECT_NEAR(media.captured(2).toDouble(), area.height() * 0.75, 1.0);
}

// A short report prints on one page, one with every item ticked on as many
// as it needs; the printer keeps at least 15 mm from every edge.
TEST_F(ResultActions, PrintingTakesAsManyPagesAsTheReportNeeds) {
    Fill("tbsCoord",
         {{"edX1", "-3"}, {"edY1", "-2"}, {"edX2", "7"}, {"edY2", "-1"}, {"edX3", "2"}, {"edY3", "6"}});
    Run();
    ASSERT_TRUE(boxes.Boxes().empty());
    Choose("actPrint");
    EXPECT_EQ(dialogs->printed, 1);
    const QByteArray pdf = ReadAll(dialogs->printFile);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(PdfPages(pdf), 1);
    const QMarginsF margins = dialogs->margins;
    for (double margin : {margins.left(), margins.top(), margins.right(), margins.bottom()})
        EXPECT_GE(margin, 15.0 - 1e-9);

    for (const char* list : {"clbCircle", "clbMedian", "clbHeight", "clbExtra"})
        Find<TCheckListBox>(list)->CheckAll(true);
    Run();
    ASSERT_TRUE(boxes.Boxes().empty());
    Choose("actPrint");
    EXPECT_GE(PdfPages(ReadAll(dialogs->printFile)), 3);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The print preview shows the pages that go to the printer: as many as the
// report needs, from the same drawing.
TEST_F(ResultActions, PrintPreviewShowsThePagesThatArePrinted) {
    Fill("tbsCoord",
         {{"edX1", "-3"}, {"edY1", "-2"}, {"edX2", "7"}, {"edY2", "-1"}, {"edX3", "2"}, {"edY3", "6"}});
    for (const char* list : {"clbCircle", "clbMedian", "clbHeight", "clbExtra"})
        Find<TCheckListBox>(list)->CheckAll(true);
    Run();
    Choose("actPrint");
    const int printed = PdfPages(ReadAll(dialogs->printFile));
    ASSERT_GE(printed, 3);

    form->ResultActions().SetDialogs(nullptr);  // the real preview
    int shown = 0;
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        auto* pages = preview->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(pages, nullptr);
        shown = pages->pageCount();
        preview->reject();
    });
    Choose("actPrint");
    EXPECT_EQ(shown, printed);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The pages as printed on A4 at 300 dpi: a 10-point report whose lines all
// come, in order and whole, over the pages; the figure at the top of the
// first page only; the header line and the page's number on each page;
// nothing outside the printable area.
TEST_F(ResultActions, PrintedPagesAreReadableWithHeaderFigureAndNumbers) {
    CalculateScalene();
    Find<TCheckListBox>("clbExtra")->CheckAll(true);
    Run();
    ASSERT_TRUE(boxes.Boxes().empty());
    constexpr int kDpi = 300;
    constexpr double kInchMm = 25.4;
    const auto dots = [](double mm) { return static_cast<int>(mm / kInchMm * kDpi); };
    QImage sheet(dots(210), dots(297), QImage::Format_RGB32);
    sheet.setDotsPerMeterX(static_cast<int>(kDpi / kInchMm * 1000));
    sheet.setDotsPerMeterY(static_cast<int>(kDpi / kInchMm * 1000));
    const QRectF printable(dots(15), dots(15), dots(180), dots(267));
    const TFigureArea area{Find("PaintBox1")->size(), Find("PaintBox1")->font()};
    TPrintedReport report{
            PrintHeader(QStringLiteral("16.12.2026"), QStringLiteral("A(-3; -2), B(7; -1), C(2; 6)")), Memo(),
            Find<QPlainTextEdit>("mmResult")->font()};
    report.font.setPointSizeF(10);

    QPainter measuring(&sheet);
    const TReportPages pages(report, measuring, printable, QSizeF(area.size));
    measuring.end();
    ASSERT_GE(pages.Count(), 2);
    QStringList all;
    for (int i = 0; i < pages.Count(); ++i) {
        all += pages.Lines(i);
        EXPECT_EQ(pages.Footer(i), QStringLiteral("Страница %1 из %2").arg(i + 1).arg(pages.Count()));
    }
    EXPECT_EQ(all, report.lines);
    EXPECT_EQ(report.header, QStringLiteral("Геомер · 16.12.2026 · A(-3; -2), B(7; -1), C(2; 6)"));
    // The figure: within the page's width and 45 % of its height, and no
    // smaller than a third of the page's height.
    EXPECT_LE(pages.FigureRect().width(), printable.width() + 1);
    EXPECT_LE(pages.FigureRect().height(), printable.height() * kPrintFigureShare + 1);
    EXPECT_GE(pages.FigureRect().height(), printable.height() / 3);
    EXPECT_LT(pages.FigureRect().top() - printable.top(), dots(15)) << "at the top, under the header";

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        sheet.fill(Qt::white);
        {
            QPainter painter(&sheet);
            pages.Paint(painter, i, *form->Scene(), area);
        }
        int coloured = 0, outside = 0, inkRows = 0;
        for (int y = 0; y < sheet.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < sheet.width(); ++x) {
                const QRgb c = sheet.pixel(x, y);
                if (!printable.contains(QPointF(x + 0.5, y + 0.5))) {
                    outside += !IsWhite(c);
                    continue;
                }
                coloured += qRed(c) != qGreen(c) || qGreen(c) != qBlue(c);
                ink = ink || qGray(c) < 128;
            }
            inkRows += ink;
        }
        EXPECT_EQ(outside, 0);
        if (i == 0) {
            EXPECT_GT(coloured, 10000) << "the figure";
        } else {
            EXPECT_EQ(coloured, 0) << "no figure after the first page";
        }
        // The header's first line of ink starts at the top of the printable
        // area and is as tall as 10-point capitals and descenders.
        int top = static_cast<int>(printable.top());
        const auto inkIn = [&](int y) {
            for (int x = static_cast<int>(printable.left()); x < static_cast<int>(printable.right()); ++x)
                if (qGray(sheet.pixel(x, y)) < 128) return true;
            return false;
        };
        while (top < sheet.height() && !inkIn(top)) ++top;
        int bottom = top;
        while (bottom < sheet.height() && inkIn(bottom)) ++bottom;
        const double points = (bottom - top) * 72.0 / kDpi;
        EXPECT_GT(points, 6.0) << "readable, not shrunk";
        EXPECT_LT(points, 12.0);
        EXPECT_LT(top - printable.top(), dots(3));
    }
}

TEST_F(ResultActions, CopiesReportFigureAndCommand) {
    CalculateScalene();
    QClipboard* clipboard = QGuiApplication::clipboard();

    Choose("actCopyReport");
    EXPECT_EQ(clipboard->text(), Memo().join(u'\n'));

    Choose("actCopyFigure");
    const QMimeData* data = clipboard->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32), Picture());
    ASSERT_TRUE(data->hasFormat(QStringLiteral("image/svg+xml")));
    QXmlStreamReader svg(data->data(QStringLiteral("image/svg+xml")));
    ASSERT_TRUE(svg.readNextStartElement());
    EXPECT_EQ(svg.name(), QLatin1String("svg"));

    Choose("actCopyCommand");
    EXPECT_EQ(
            clipboard->text(),
            QStringLiteral("geomer-calc --separator , --tick triangle:01234,circle:01,median:012,height:012 "
                           "coord -3 -2 7 -1 2 6"));
}

// The copied command, run by a shell, writes the report the window shows:
// for each page, the unit, and texts that need quoting.
TEST_F(ResultActions, CopiedCommandReproducesTheReport) {
    struct Case {
        const char* what;
        const char* page;
        std::vector<std::pair<const char*, const char*>> typed;
        bool radians;
        std::vector<const char*> ticked;  // lists whose items are all ticked
    };
    const std::vector<Case> cases = {
            {"coordinates with blanks",
             "tbsCoord",
             {{"edX1", " 0"}, {"edY1", "0 "}, {"edX2", "4,5"}, {"edY2", "0"}, {"edX3", "0"}, {"edY3", "3"}},
             false,
             {"clbCircle"}},
            {"sides",
             "tbsDist",
             {{"edA", "3"}, {"edB", "4"}, {"edC", "5"}},
             false,
             {"clbMedian", "clbHeight", "clbExtra"}},
            {"angle in radians", "tbsAngle", {{"edAB", "2"}, {"edAC", "3"}, {"edBAC", "1,2"}}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShowPage(c.page);
        if (c.radians) Click("rbtRad");
        for (const auto& [name, text] : c.typed) Type(Find<QLineEdit>(name), QString::fromUtf8(text));
        for (const char* list : c.ticked) Find<TCheckListBox>(list)->CheckAll(true);
        Run();
        ASSERT_TRUE(boxes.Boxes().empty());
        Choose("actCopyCommand");
        const QString command = QGuiApplication::clipboard()->text();

        QProcess shell;
        shell.setProgram(QStringLiteral("/bin/sh"));
        const QString calc = QStringLiteral(GEOMER_CALC_BINARY);
        shell.setArguments(
                {QStringLiteral("-c"), QStringLiteral("\"$0\"") + command.mid(command.indexOf(u' ')), calc});
        shell.start();
        ASSERT_TRUE(shell.waitForFinished(10000));
        EXPECT_EQ(shell.exitCode(), 0) << command.toStdString() << "\n"
                                       << shell.readAllStandardError().toStdString();
        QStringList printed = QString::fromUtf8(shell.readAllStandardOutput()).split(u'\n');
        if (!printed.isEmpty() && printed.back().isEmpty()) printed.removeLast();
        EXPECT_EQ(printed, Memo()) << command.toStdString();
    }
}

TEST_F(ResultActions, TaskRoundTripsThroughItsFile) {
    ShowPage("tbsAngle");
    Click("rbtRad");
    Fill("tbsAngle", {{"edAB", "2"}, {"edAC", "3,5"}, {"edBAC", "1,1"}});
    Fill("tbsCoord", {{"edX1", "-3"}, {"edX2", "7"}, {"edY3", "6"}});
    Fill("tbsDist", {{"edA", "5"}, {"edB", "6"}, {"edC", "7"}});
    Find<TCheckListBox>("clbTriangle")->SetChecked(1, false);
    Find<TCheckListBox>("clbMedian")->SetChecked(2, true);
    Find<TCheckListBox>("clbExtra")->SetChecked(2, true);
    Find<TCheckListBox>("clbExtra")->SetChecked(6, true);
    ShowPage("tbsAngle");
    Run();
    ASSERT_TRUE(boxes.Boxes().empty());
    const TCalcInput saved = form->ReadInput();
    const QStringList report = Memo();
    const QImage picture = Picture();

    Answer(Path("task.geomer"));
    Choose("actSaveTask");
    ASSERT_TRUE(QFile::exists(Path("task.geomer")));

    // A fresh window opens it: the same controls, the same report and figure.
    form = std::make_unique<TMainWindow>();
    form->SetNumberFormat({","});
    form->ResultActions().SetDialogs(std::make_unique<TRecordedDialogs>(dialogs));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    Answer(Path("task.geomer"));
    Choose("actOpenTask");
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(form->ReadInput(), saved);
    EXPECT_TRUE(Find<QRadioButton>("rbtRad")->isChecked());
    EXPECT_EQ(Find<QLineEdit>("edBAC")->text(), QStringLiteral("1,1"))
            << "restored without a unit conversion";
    EXPECT_EQ(Find<QTabWidget>("PageControl1")->currentWidget(), Find("tbsAngle"));
    EXPECT_EQ(Memo(), report);
    EXPECT_EQ(Picture(), picture);
    EXPECT_TRUE(form->ResultActions().HasResult());
}

// A task saved under one decimal separator opens under the other with its
// numbers read as typed; a text that is no number stays as it is.
TEST_F(ResultActions, TaskSavedUnderTheOtherSeparatorOpensWithItsNumbers) {
    struct Case {
        const char* saver;
        const char* opener;
        std::array<const char*, 3> typed;
        std::array<const char*, 3> shown;
    };
    const std::vector<Case> cases = {
            {".", ",", {"2.5", "3", "0.75"}, {"2,5", "3", "0,75"}},
            {",", ".", {"2,5", "3", "0,75"}, {"2.5", "3", "0.75"}},
    };
    const auto fillAngle = [&](const std::array<const char*, 3>& texts) {
        Fill("tbsAngle", {{"edAB", texts[0]}, {"edAC", texts[1]}, {"edBAC", texts[2]}});
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        form->SetNumberFormat({c.saver});
        ShowPage("tbsAngle");
        Click("rbtRad");
        fillAngle(c.typed);
        Fill("tbsCoord", {{"edX1", "1 000"}});
        ShowPage("tbsAngle");
        Run();
        ASSERT_TRUE(boxes.Boxes().empty());
        Answer(Path("travel.geomer"));
        Choose("actSaveTaskAs");

        // The report the opening window gives for the numbers typed its way.
        form = std::make_unique<TMainWindow>();
        form->SetNumberFormat({c.opener});
        form->ResultActions().SetDialogs(std::make_unique<TRecordedDialogs>(dialogs));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ShowPage("tbsAngle");
        Click("rbtRad");
        fillAngle(c.shown);
        Run();
        ASSERT_TRUE(boxes.Boxes().empty());
        const QStringList report = Memo();
        fillAngle({"9", "9", "1"});
        Run();

        Answer(Path("travel.geomer"));
        Choose("actOpenTask");
        EXPECT_TRUE(boxes.Boxes().empty())
                << (boxes.Boxes().empty() ? std::string() : boxes.Boxes()[0].text.toStdString());
        EXPECT_EQ(Find<QLineEdit>("edAB")->text(), QString::fromUtf8(c.shown[0]));
        EXPECT_EQ(Find<QLineEdit>("edAC")->text(), QString::fromUtf8(c.shown[1]));
        EXPECT_EQ(Find<QLineEdit>("edBAC")->text(), QString::fromUtf8(c.shown[2]));
        EXPECT_EQ(Find<QLineEdit>("edX1")->text(), QStringLiteral("1 000"));
        EXPECT_EQ(Memo(), report);
        boxes.Forget();
    }

    // A file from before the separator was kept opens as it always did: the
    // comma's "2,5" under a full stop is refused with the page's warning.
    QJsonObject root = QJsonDocument::fromJson(ReadAll(Path("travel.geomer"))).object();
    ASSERT_TRUE(root.contains(QStringLiteral("separator")));
    root.remove(QStringLiteral("separator"));
    WriteAll(Path("older.geomer"), QJsonDocument(root).toJson());
    Answer(Path("older.geomer"));
    Choose("actOpenTask");
    EXPECT_EQ(Find<QLineEdit>("edAB")->text(), QStringLiteral("2,5"));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].kind, TMessageKind::Warning);
}

// Each way a file can fail to be a task: its message, and a window left as it was.
TEST_F(ResultActions, BrokenTasksAreNamedAndChangeNothing) {
    CalculateScalene();
    const TCalcInput before = form->ReadInput();
    const QStringList report = Memo();
    QJsonObject good = QJsonDocument::fromJson(WriteTask(before)).object();
    const auto with = [&](const char* key, const QJsonValue& value) {
        QJsonObject changed = good;
        changed.insert(QLatin1String(key), value);
        return QJsonDocument(changed).toJson();
    };
    const auto without = [&](const char* key) {
        QJsonObject changed = good;
        changed.remove(QLatin1String(key));
        return QJsonDocument(changed).toJson();
    };
    const auto withTexts = [&](const char* key, const QJsonValue& value) {
        QJsonObject texts = good.value(QLatin1String("texts")).toObject();
        if (value.isUndefined())
            texts.remove(QLatin1String(key));
        else
            texts.insert(QLatin1String(key), value);
        return with("texts", texts);
    };
    const auto withTicks = [&](const char* key, const QJsonValue& value) {
        QJsonObject ticks = good.value(QLatin1String("ticks")).toObject();
        if (value.isUndefined())
            ticks.remove(QLatin1String(key));
        else
            ticks.insert(QLatin1String(key), value);
        return with("ticks", ticks);
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* reason;
    };
    const std::vector<Case> cases = {
            {"not JSON", "{\"format\": \"geomer-task\",", "это не JSON (ошибка в позиции"},
            {"empty file", "", "это не JSON"},
            {"an array", "[1, 2]", "это не объект JSON"},
            {"too large", QByteArray(kTaskMaxBytes + 1, ' '),
             "файл слишком велик (65537 байт, допустимо не больше 65536)"},
            {"another format", with("format", QStringLiteral("svg")),
             "ключ «format» должен быть «geomer-task»"},
            {"no version", without("version"), "нет ключа «version»"},
            {"version as text", with("version", QStringLiteral("1")), "ключ «version» должен быть числом"},
            {"a later version", with("version", 2), "версия 2 не поддерживается (поддерживается версия 1)"},
            {"no page", without("page"), "нет ключа «page»"},
            {"unknown page", with("page", QStringLiteral("solve")), "неизвестная страница «solve»"},
            {"page as number", with("page", 1), "ключ «page» должен быть строкой"},
            {"no texts", without("texts"), "нет ключа «texts»"},
            {"texts as array", with("texts", QJsonArray()), "ключ «texts» должен быть объектом"},
            {"a text missing", withTexts("bac", QJsonValue::Undefined), "нет ключа «texts.bac»"},
            {"a text as number", withTexts("x1", 3), "ключ «texts.x1» должен быть строкой"},
            {"unknown unit", with("unit", QStringLiteral("grad")), "неизвестная единица угла «grad»"},
            {"no ticks", without("ticks"), "нет ключа «ticks»"},
            {"a list missing", withTicks("median", QJsonValue::Undefined), "нет ключа «ticks.median»"},
            {"a list too short", withTicks("circle", QJsonArray{true}),
             "ключ «ticks.circle» должен быть массивом из 2 значений true/false"},
            {"a tick as number", withTicks("circle", QJsonArray{true, 1}),
             "ключ «ticks.circle» должен быть массивом из 2 значений true/false"},
            {"extra list of the wrong size", withTicks("extra", QJsonArray{true}),
             "ключ «ticks.extra» должен быть массивом из 7 значений true/false"},
            {"a digit as separator", with("separator", QStringLiteral("5")),
             "ключ «separator» должен быть одним знаком"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteAll(Path("broken.geomer"), c.bytes);
        Answer(Path("broken.geomer"));
        Choose("actOpenTask");
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].kind, TMessageKind::Warning);
        const QString text = boxes.Boxes()[0].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("Файл «broken.geomer» не является заданием Геомера:\n")))
                << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.reason))) << text.toStdString();
        boxes.Forget();
        EXPECT_EQ(form->ReadInput(), before);
        EXPECT_EQ(Memo(), report);
    }

    // A file that cannot be read at all.
    Answer(Path("missing.geomer"));
    Choose("actOpenTask");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].text.startsWith(QStringLiteral("Не удалось открыть файл")))
            << boxes.Boxes()[0].text.toStdString();
    EXPECT_EQ(form->ReadInput(), before);
}

// A task file of 50 MB is named with its real size; a text longer than its
// edit holds is refused, naming the field, not cut.
TEST_F(ResultActions, OversizedTasksAreRefusedWithTheirSizeOrTheirField) {
    CalculateScalene();
    const TCalcInput before = form->ReadInput();
    QFile big(Path("big.geomer"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(qint64{50} * 1024 * 1024));
    big.close();
    form->ResultActions().OpenTaskFile(Path("big.geomer"));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].text.contains(QStringLiteral("(52428800 байт, допустимо не больше 65536)")))
            << boxes.Boxes()[0].text.toStdString();
    boxes.Forget();

    TCalcInput task = before;
    task.vertices[0] = std::string(40000, '1');
    WriteAll(Path("long.geomer"), WriteTask(task));
    form->ResultActions().OpenTaskFile(Path("long.geomer"));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].text.contains(
            QStringLiteral("текст поля «A: x1» длиннее 32767 знаков, которые вмещает поле")))
            << boxes.Boxes()[0].text.toStdString();
    EXPECT_EQ(form->ReadInput(), before);
}

// A later program may add keys and the list "extra"; this one takes such a
// file and clears a list the file does not hold.
TEST_F(ResultActions, TaskWithUnknownKeysAndTheExtraListOpens) {
    TCalcInput task = form->ReadInput();
    task.page = TInputPage::Sides;
    task.sides = {"3", "4", "5"};
    QJsonObject root = QJsonDocument::fromJson(WriteTask(task)).object();
    root.insert(QStringLiteral("comment"), QStringLiteral("later"));
    QJsonObject ticks = root.value(QStringLiteral("ticks")).toObject();
    ticks.insert(QStringLiteral("extra"), QJsonArray{true, false, false, false, false, false, true});
    ticks.insert(QStringLiteral("later"), QJsonArray{1, 2});
    root.insert(QStringLiteral("ticks"), ticks);
    WriteAll(Path("later.geomer"), QJsonDocument(root).toJson());
    Answer(Path("later.geomer"));
    Choose("actOpenTask");
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Memo().value(0).isEmpty(), false);
    EXPECT_TRUE(form->ResultActions().HasResult());
    // The fifth list takes its ticks, and the report its sections.
    auto* extra = Find<TCheckListBox>("clbExtra");
    for (int i = 0; i < extra->count(); ++i) EXPECT_EQ(extra->Checked(i), i == 0 || i == 6) << i;
    EXPECT_TRUE(Memo().contains(QStringLiteral("ОРТОЦЕНТР")));
    EXPECT_EQ(Memo().back(), QStringLiteral(" По сторонам: разносторонний"));
}

TEST_F(ResultActions, CancelledDialogsDoNothingAndFailedSavesAreNamed) {
    CalculateScalene();
    for (const char* item : {"actOpenTask", "actSaveTask", "actSaveReport", "actSaveFigure"}) {
        Choose(item);  // no answer queued: cancelled
        EXPECT_TRUE(boxes.Boxes().empty()) << item;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());

    Answer(Path("no-such-folder/report.txt"));
    Choose("actSaveReport");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].text.startsWith(QStringLiteral("Не удалось сохранить файл «")))
            << boxes.Boxes()[0].text.toStdString();
}

// Every save goes through one writer: under a file-size limit (SIGXFSZ
// ignored) the old file stays byte for byte and the warning gives the
// system's reason; a device or a FIFO is refused, never replaced.
TEST_F(ResultActions, FailedSavesKeepTheOldFileAndSayTheSystemsReason) {
    CalculateScalene();
    const QByteArray old = "the old file\n";
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600), 0);
    struct Case {
        const char* item;
        QString path;
        QString filter;
        const char* reason;
        bool limited;
    };
    const Case cases[] = {
            {"actSaveTask", Path("task.geomer"), QString(), "Файл слишком большой", true},
            {"actSaveReport", Path("report.txt"), QString(), "Файл слишком большой", true},
            {"actSaveFigure", Path("figure.svg"), QStringLiteral("Рисунок SVG (*.svg)"),
             "Файл слишком большой", true},
            {"actSaveFigure", Path("figure.pdf"), QStringLiteral("Документ PDF (*.pdf)"),
             "Файл слишком большой", true},
            {"actSaveFigure", Path("figure.png"), QStringLiteral("Рисунок PNG, 4\u00D7 (*.png)"),
             "Файл слишком большой", true},
            {"actSaveReport", QStringLiteral("/dev/null"), QString(), "Это не обычный файл", false},
            {"actSaveTask", Path("fifo"), QString(), "Это не обычный файл", false},
            {"actSaveReport", dir.path(), QString(), "Это каталог", false},
            {"actSaveReport", Path("missing/report.txt"), QString(), "Нет такого файла или каталога", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const bool regular = c.path.startsWith(dir.path() + u'/') &&
                             !c.path.endsWith(QLatin1String("fifo")) &&
                             !c.path.contains(QLatin1String("missing"));
        if (regular) WriteAll(c.path, old);
        Answer(c.path, c.filter);
        {
            // Fewer bytes than any of the files has.
            const TFileSizeLimit limit(c.limited ? static_cast<rlim_t>(old.size()) : RLIM_INFINITY);
            Choose(c.item);
        }
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Не удалось сохранить файл «%1»:\n%2")
                                                 .arg(c.path, QString::fromUtf8(c.reason)));
        boxes.Forget();
        if (regular) {
            EXPECT_EQ(ReadAll(c.path), old);
        }
    }
    EXPECT_TRUE(QFileInfo(Path("fifo")).isFile() == false && QFileInfo::exists(Path("fifo")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"fifo", "figure.pdf", "figure.png", "figure.svg", "report.txt", "task.geomer"}));
}

// Opening looks at what the name is first: a FIFO, a device or a folder is
// refused at once with the reason, and the window stays as it was.
TEST_F(ResultActions, OpeningWhatIsNoFileIsRefusedWithoutWaiting) {
    CalculateScalene();
    const TCalcInput before = form->ReadInput();
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo.geomer")).constData(), 0600), 0);
    struct Case {
        QString path;
        const char* reason;
    };
    const Case cases[] = {
            {Path("fifo.geomer"), "Это не обычный файл"},
            {QStringLiteral("/dev/zero"), "Это не обычный файл"},
            {dir.path(), "Это каталог"},
            {Path("missing.geomer"), "Нет такого файла или каталога"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        Answer(c.path);
        Choose("actOpenTask");
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(
                boxes.Boxes()[0].text,
                QStringLiteral("Не удалось открыть файл «%1»:\n%2").arg(c.path, QString::fromUtf8(c.reason)));
        boxes.Forget();
        EXPECT_EQ(form->ReadInput(), before);
    }
}

// Texts with line breaks go into the edits as a paste puts them: the first
// line, its start in view; tabs and other characters stay as they are.
TEST_F(ResultActions, TaskTextsGoIntoTheEditsAsAPastePutsThem) {
    TCalcInput task = form->ReadInput();
    task.page = TInputPage::Sides;
    task.sides = {"3\n9", "4\r\n", "5\t" + std::string(40, '0')};
    WriteAll(Path("lines.geomer"), WriteTask(task));
    form->ResultActions().OpenTaskFile(Path("lines.geomer"));
    EXPECT_EQ(Find<QLineEdit>("edA")->text(), QStringLiteral("3"));
    EXPECT_EQ(Find<QLineEdit>("edB")->text(), QStringLiteral("4"));
    auto* c = Find<QLineEdit>("edC");
    EXPECT_EQ(c->text(), QStringLiteral("5\t") + QString(40, u'0'));
    EXPECT_EQ(c->cursorPosition(), 0);
    // The tab makes the third side no number: the warning, not another number.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    boxes.Forget();
}

// A name that is not UTF-8 opens as the system gives it.
TEST_F(ResultActions, TaskWhoseNameIsNotUtf8Opens) {
    TCalcInput task = form->ReadInput();
    task.vertices[2] = "4";
    task.vertices[5] = "3";
    const QByteArray name = QFile::encodeName(dir.path()) + "/\xFF\xFEзадание.geomer";
    const QByteArray bytes = WriteTask(task);
    FILE* file = std::fopen(name.constData(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file);
    std::fclose(file);
    form->ResultActions().OpenNativeTaskFile(name);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(form->ReadInput(), task);
    EXPECT_FALSE(Memo().isEmpty());
}

// A save replaces the file whole; what was there before is not mixed in.
TEST_F(ResultActions, SavingReplacesAnOlderFileWhole) {
    CalculateScalene();
    WriteAll(Path("report.txt"), QByteArray(100000, 'x'));
    Answer(Path("report.txt"));
    Choose("actSaveReport");
    EXPECT_EQ(ReadAll(Path("report.txt")), (Memo().join(u'\n') + u'\n').toUtf8());
}

TEST_F(ResultActions, ContextMenusOfReportAndFigureOfferTheItems) {
    CalculateScalene();
    auto* memo = Find<QPlainTextEdit>("mmResult");
    QMenu* menu = ContextMenu(memo->viewport());
    ASSERT_NE(menu, nullptr);
    QStringList captions = Captions(menu);
    EXPECT_GT(captions.indexOf(kCopyReport), 0) << "after the memo's own items";
    for (const QString& item : {kCopyFigure, kCopyCommand, kSaveReport, kSaveFigure, kPrint})
        EXPECT_TRUE(captions.contains(item)) << item.toStdString();
    // Its own "Copy" and "Select All" stay.
    EXPECT_GE(captions.indexOf(kCopyReport), 2);

    // Chosen with the mouse, the item copies the report.
    QGuiApplication::clipboard()->clear();
    QAction* copy = menu->actions().at(captions.indexOf(kCopyReport));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Memo().join(u'\n'));

    menu = ContextMenu(Find("PaintBox1"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Captions(menu),
              (QStringList{kCopyReport, kCopyFigure, kCopyCommand, "-", kSaveReport, kSaveFigure, kPrint}));
    menu->close();
}

// `geomer FILE.geomer` opens the task the way the program does it at start.
TEST_F(ResultActions, TaskOpenedAtStartIsCalculated) {
    TCalcInput task = form->ReadInput();
    task.vertices[2] = "4";
    task.vertices[5] = "3";
    WriteAll(Path("start.geomer"), WriteTask(task));
    form->OpenTaskFile(QFile::encodeName(Path("start.geomer")));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(Memo().isEmpty());
    EXPECT_FALSE(AllWhite(Picture()));
}

// ---------------------------------------------------------------------------
// A task with a file is a document

class TaskDocument : public ResultActions {
protected:
    // The title as the window manager shows it: the asterisk in place.
    QString Title() const { return form->windowHandle()->title(); }
    // Typed with the window's events handled after it, as a person types.
    void Enter(const char* edit, const char* text) {
        Type(Find<QLineEdit>(edit), QString::fromUtf8(text));
        QCoreApplication::processEvents();
    }
    QString Absolute(const char* name) const { return QFileInfo(Path(name)).absoluteFilePath(); }
    // A fresh main window, its dialogs answered by the recorder.
    void NewWindow() {
        form = std::make_unique<TMainWindow>();
        form->SetNumberFormat({","});
        form->ResultActions().SetDialogs(std::make_unique<TRecordedDialogs>(dialogs));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
};

TEST_F(TaskDocument, TitleNamesTheFileAndCtrlSSavesToIt) {
    ShowPage("tbsCoord");
    Enter("edX2", "4");
    EXPECT_EQ(Title(), QStringLiteral("Геомер")) << "no file yet: the title as ever";

    // The first save asks where, as it always has.
    Answer(Path("first.geomer"));
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs->questions.size(), 1u);
    EXPECT_EQ(dialogs->questions[0].suggestedPath, QStringLiteral("задание.geomer"));
    EXPECT_EQ(Title(), QStringLiteral("first.geomer \u2014 Геомер"));

    Enter("edY3", "3");
    EXPECT_EQ(Title(), QStringLiteral("first.geomer* \u2014 Геомер"));
    // Ctrl+S again: to the same file, without asking.
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs->questions.size(), 1u);
    EXPECT_EQ(ReadAll(Path("first.geomer")), WriteTask(form->ReadInput()));
    EXPECT_EQ(Title(), QStringLiteral("first.geomer \u2014 Геомер"));
    // Edits taken back to what the file holds are no edits.
    Enter("edY3", "5");
    EXPECT_TRUE(Title().contains(QLatin1Char('*')));
    Enter("edY3", "3");
    EXPECT_FALSE(Title().contains(QLatin1Char('*')));

    // "Сохранить задание как…" asks, offering the file the window has.
    Enter("edY3", "6");
    Answer(Path("second.geomer"));
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(dialogs->questions.size(), 2u);
    EXPECT_EQ(dialogs->questions[1].suggestedPath, Absolute("first.geomer"));
    EXPECT_EQ(Title(), QStringLiteral("second.geomer \u2014 Геомер"));
    EXPECT_EQ(ReadAll(Path("second.geomer")), WriteTask(form->ReadInput()));
    EXPECT_NE(ReadAll(Path("first.geomer")), ReadAll(Path("second.geomer")));

    // An opened task names its file.
    Answer(Path("first.geomer"));
    Choose("actOpenTask");
    EXPECT_EQ(Title(), QStringLiteral("first.geomer \u2014 Геомер"));
    EXPECT_EQ(Find<QLineEdit>("edY3")->text(), QStringLiteral("3"));
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Opening a task into a window that never held one fills its controls
// before the title names the file: Qt is never asked to mark a title that
// has no place for the asterisk.
namespace {
QStringList gWarnings;  // of the one test below, on the GUI thread only
void RecordWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg) gWarnings << text;
}
}  // namespace

TEST_F(TaskDocument, AnOpenedTaskTitlesTheWindowWithoutAWarning) {
    TCalcInput task = form->ReadInput();
    task.vertices[2] = "4";
    task.vertices[5] = "3";
    WriteAll(Path("opened.geomer"), WriteTask(task));
    gWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(RecordWarning);
    Answer(Path("opened.geomer"));
    Choose("actOpenTask");
    qInstallMessageHandler(previous);
    EXPECT_EQ(Title(), QStringLiteral("opened.geomer \u2014 Геомер"));
    EXPECT_TRUE(gWarnings.isEmpty()) << gWarnings.join(QLatin1Char('\n')).toStdString();
}

// Closing the window or opening another task with unsaved edits asks first;
// each answer does what it says.
TEST_F(TaskDocument, UnsavedEditsAreAskedAboutBeforeTheyAreLeft) {
    struct Case {
        const char* what;
        bool closing;  // else opening another task
        TSaveChoice choice;
        bool left;   // the window closed, or the other task opened
        bool saved;  // the edits went into the file
    };
    const std::vector<Case> cases = {
            {"close, cancel", true, TSaveChoice::Cancel, false, false},
            {"close, don't save", true, TSaveChoice::Discard, true, false},
            {"close, save", true, TSaveChoice::Save, true, true},
            {"open, cancel", false, TSaveChoice::Cancel, false, false},
            {"open, don't save", false, TSaveChoice::Discard, true, false},
            {"open, save", false, TSaveChoice::Save, true, true},
    };
    TCalcInput other = form->ReadInput();
    other.vertices = {"9", "0", "4", "0", "0", "3"};
    WriteAll(Path("other.geomer"), WriteTask(other));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewWindow();
        Answer(Path("doc.geomer"));
        Choose("actSaveTask");
        const QByteArray before = ReadAll(Path("doc.geomer"));
        Enter("edX2", "7");
        const QByteArray edited = WriteTask(form->ReadInput());
        dialogs->askedToSave.clear();
        dialogs->saveChoices = {c.choice};
        const std::size_t questions = dialogs->questions.size();

        if (c.closing) {
            EXPECT_EQ(form->close(), c.left);
            EXPECT_EQ(form->isVisible(), !c.left);
        } else {
            Answer(Path("other.geomer"));
            Choose("actOpenTask");
            // The file dialog comes only once the edits are dealt with.
            EXPECT_EQ(dialogs->questions.size(), questions + (c.left ? 1u : 0u));
            EXPECT_EQ(Find<QLineEdit>("edX1")->text(), c.left ? QStringLiteral("9") : QStringLiteral("0"));
            dialogs->answers.clear();
        }
        EXPECT_EQ(dialogs->askedToSave, QStringList{QStringLiteral("doc.geomer")});
        EXPECT_EQ(ReadAll(Path("doc.geomer")), c.saved ? edited : before);
        for (const TMessageBox& box : boxes.Boxes()) ADD_FAILURE() << box.text.toStdString();
        boxes.Forget();
    }
}

// A window that never opened or saved a task file closes as it always has,
// with no question, and one whose task is as saved asks nothing either.
TEST_F(TaskDocument, NothingIsAskedWhereNothingWouldBeLost) {
    Enter("edX2", "7");
    EXPECT_TRUE(form->close());
    NewWindow();
    Answer(Path("kept.geomer"));
    Choose("actSaveTask");
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(dialogs->askedToSave.isEmpty());
}

// "Последние задания" lists the task files opened and saved, the latest
// first, in every later window; one that is gone is said so and leaves the
// list, and the list can be cleared.
TEST_F(TaskDocument, RecentTasksOpenFromTheMenu) {
    QMenu* recent = Find<QMenu>("mnuRecent");
    EXPECT_FALSE(recent->isEnabled()) << "nothing yet";
    Enter("edX2", "4");
    Enter("edY3", "3");
    Answer(Path("a.geomer"));
    Choose("actSaveTask");
    Enter("edX2", "5");
    Answer(Path("b.geomer"));
    Choose("actSaveTaskAs");
    EXPECT_EQ(form->ResultActions().RecentTasks(), (QStringList{Absolute("b.geomer"), Absolute("a.geomer")}));

    NewWindow();
    recent = Find<QMenu>("mnuRecent");
    ASSERT_TRUE(recent->isEnabled());
    EXPECT_EQ(Captions(recent), (QStringList{QStringLiteral("1 ") + Absolute("b.geomer"),
                                             QStringLiteral("2 ") + Absolute("a.geomer"), "-",
                                             QStringLiteral("Очистить список")}));
    Choose("actRecent2");
    EXPECT_EQ(Title(), QStringLiteral("a.geomer \u2014 Геомер"));
    EXPECT_EQ(Find<QLineEdit>("edX2")->text(), QStringLiteral("4"));
    EXPECT_EQ(form->ResultActions().RecentTasks(), (QStringList{Absolute("a.geomer"), Absolute("b.geomer")}));

    ASSERT_TRUE(QFile::remove(Path("b.geomer")));
    Choose("actRecent2");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].text.startsWith(QStringLiteral("Не удалось открыть файл «") +
                                                 Absolute("b.geomer")))
            << boxes.Boxes()[0].text.toStdString();
    boxes.Forget();
    EXPECT_EQ(form->ResultActions().RecentTasks(), QStringList{Absolute("a.geomer")});
    EXPECT_EQ(Title(), QStringLiteral("a.geomer \u2014 Геомер")) << "the task held stays";

    Choose("actClearRecent");
    EXPECT_TRUE(form->ResultActions().RecentTasks().isEmpty());
    EXPECT_FALSE(Find<QMenu>("mnuRecent")->isEnabled());
}

// The result actions serve any host: what they read of it and hand to it,
// with a stub in place of the main window.
class TStubHost : public TResultHost {
public:
    TCalcInput current;
    std::vector<TCalcInput> applied;
    QString refusal;  // what ApplyAndRun answers; empty: it runs the task
    TFormatSettings format{","};
    QWidget widget;

    TCalcInput CurrentTask() const override { return current; }
    QString ApplyAndRun(const TCalcInput& task) override {
        if (refusal.isEmpty()) applied.push_back(task);
        return refusal;
    }
    TDrawScene* ResultScene() override { return nullptr; }
    const TFormatSettings& NumberFormat() const override { return format; }
    QWidget* HostWidget() override { return &widget; }
};

class ResultActionsOnAStub : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        actions = new TResultActions(host);  // a child of host.widget
        actions->AddContextMenus(new QPlainTextEdit(&host.widget), new TPaintBox(&host.widget));
        dialogs = std::make_shared<TRecordedDialogs::TLog>();
        dialogs->printFile = Path("printed.pdf");
        actions->SetDialogs(std::make_unique<TRecordedDialogs>(dialogs));
        host.current.page = TInputPage::Sides;
        host.current.sides = {"2,5", "abc", "4"};
        host.current.format = {","};
    }

    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    void Choose(const char* name) {
        auto* action = host.widget.findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }

    TApplication& app = App();  // before the host's widget
    TBoxRecorder boxes;
    TStubHost host;
    TResultActions* actions = nullptr;
    QTemporaryDir dir;
    std::shared_ptr<TRecordedDialogs::TLog> dialogs;
};

TEST_F(ResultActionsOnAStub, TasksComeFromTheHostAndGoBackReadForItsFormat) {
    dialogs->answers.push_back({Path("stub.geomer"), {}});
    Choose("actSaveTask");
    dialogs->answers.push_back({Path("stub.geomer"), {}});
    Choose("actOpenTask");
    ASSERT_EQ(host.applied.size(), 1u);
    EXPECT_EQ(host.applied[0], host.current);

    // A host that reads numbers with a full stop gets them so.
    host.format = {"."};
    actions->OpenTaskFile(Path("stub.geomer"));
    ASSERT_EQ(host.applied.size(), 2u);
    EXPECT_EQ(host.applied[1].sides, (std::array<std::string, 3>{"2.5", "abc", "4"}));
    EXPECT_EQ(host.applied[1].format, host.format);

    Choose("actCopyCommand");
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("geomer-calc --separator , --tick triangle:01234 sides 2,5 abc 4"));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ResultActionsOnAStub, TaskTheHostRefusesIsNamedWithItsReason) {
    WriteAll(Path("long.geomer"), WriteTask(host.current));
    host.refusal = QStringLiteral("текст поля «a» длиннее 3 знаков, которые вмещает поле");
    actions->OpenTaskFile(Path("long.geomer"));
    EXPECT_TRUE(host.applied.empty());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].kind, TMessageKind::Warning);
    EXPECT_TRUE(boxes.Boxes()[0].text.contains(QStringLiteral("Задание из файла «long.geomer» не открыто:")))
            << boxes.Boxes()[0].text.toStdString();
    EXPECT_TRUE(boxes.Boxes()[0].text.endsWith(host.refusal + u'.')) << boxes.Boxes()[0].text.toStdString();
}

// A host whose scene is gone (its window closing): the figure items do
// nothing, and nothing fails.
TEST_F(ResultActionsOnAStub, WithoutASceneTheFigureItemsDoNothing) {
    actions->FollowOutcome(TCalcStage::Completed);
    ASSERT_TRUE(actions->HasResult());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    dialogs->answers.push_back({Path("figure.png"), QString()});
    Choose("actSaveFigure");
    Choose("actPrint");
    Choose("actCopyFigure");
    EXPECT_FALSE(QFile::exists(Path("figure.png")));
    EXPECT_EQ(dialogs->printed, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
}  // namespace geomer::test
