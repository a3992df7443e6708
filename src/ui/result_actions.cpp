#include "ui/result_actions.hpp"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLocale>
#include <QMarginsF>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>

#include <array>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "calc/html_report.hpp"
#include "calc/input_words.hpp"
#include "files/whole_file.hpp"
#include "tasks/task_file.hpp"
#include "ui/application.hpp"
#include "ui/figure_export.hpp"
#include "ui/printed_report.hpp"
#include "ui/result_host.hpp"
#include "ui/task_history.hpp"
#include "ui/user_settings.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/guard.hpp"
#include "widgets/paint_box.hpp"

namespace geomer {

namespace {

const QString kSvgMime = QStringLiteral("image/svg+xml");
const QString kTaskFilter = QStringLiteral("Задание Геомера (*.geomer)");
const QString kTextFilter = QStringLiteral("Текст (*.txt)");
const QString kHtmlFilter = QStringLiteral("HTML (*.html)");
const QString kSvgFilter = QStringLiteral("Рисунок SVG (*.svg)");
const QString kPdfFilter = QStringLiteral("Документ PDF (*.pdf)");
// The task files listed in "Последние задания", and where they are kept.
constexpr int kRecentTasks = 8;
const QString kRecentSetting = QStringLiteral("tasks/recent");
// The widest a path in that list is written, in the menu's average
// character widths; a longer one loses its middle.
constexpr int kRecentItemChars = 60;
// The report on paper, in points, and the least margin of the page.
constexpr double kPrintReportPoints = 10;
constexpr double kPrintMarginMm = 15;

// Why a file of `size` bytes is no task, as the task reader says it of the
// first kTaskMaxBytes + 1 bytes it reads, but with the file's whole size:
//   52428800 -> "файл слишком велик (52428800 байт, допустимо не больше 65536)"
QString TooLargeForATask(qint64 size) {
    return QStringLiteral("файл слишком велик (%1 байт, допустимо не больше %2)")
            .arg(size)
            .arg(kTaskMaxBytes);
}

// The input of a task in a few words, as the printed pages' header gives it:
//   coordinates "0" "0" "4" "0" "0" "3"  -> "A(0; 0), B(4; 0), C(0; 3)"
//   sides "3" "4" "5"                    -> "a = 3, b = 4, c = 5"
//   angle "90" (degrees), sides 3 and 4  -> "A = 90°, b = 3, c = 4"
//   angle "1,5" (radians), sides 3 and 4 -> "A = 1,5 рад, b = 3, c = 4"
QString InputWords(const TCalcInput& task) {
    const auto q = [](const std::string& text) { return QString::fromStdString(text); };
    switch (task.page) {
        case TInputPage::Vertices: {
            const auto& v = task.vertices;
            return QStringLiteral("A(%1; %2), B(%3; %4), C(%5; %6)")
                    .arg(q(v[0]), q(v[1]), q(v[2]), q(v[3]), q(v[4]), q(v[5]));
        }
        case TInputPage::Sides:
            return QStringLiteral("a = %1, b = %2, c = %3")
                    .arg(q(task.sides[0]), q(task.sides[1]), q(task.sides[2]));
        case TInputPage::AngleAndSides: {
            const QString unit =
                    task.unit == TAngleUnit::Degrees ? QStringLiteral("°") : QStringLiteral(" рад");
            // The angle page's texts: c (AB), b (AC), the angle BAC.
            return QStringLiteral("A = %1%2, b = %3, c = %4")
                    .arg(q(task.angle), unit, q(task.angleSideAC), q(task.angleSideAB));
        }
    }
    return QString();
}

// "Рисунок PNG, 1× (*.png)" .. "Рисунок PNG, 4× (*.png)".
QString PngFilter(int scale) {
    return QStringLiteral("Рисунок PNG, %1\u00D7 (*.png)").arg(scale);
}

QStringList FigureFilters() {
    QStringList filters;
    for (int scale = kMinFigureScale; scale <= kMaxFigureScale; ++scale) filters << PngFilter(scale);
    filters << kSvgFilter << kPdfFilter;
    return filters;
}

enum class TFigureFormat { Png, Svg, Pdf };

struct TFigureChoice {
    QString path;
    TFigureFormat format = TFigureFormat::Png;
    int scale = kMinFigureScale;
};

// What the person chose: the file's extension decides the format when it is
// one of ours, else the filter does (the dialog has added the filter's
// extension to a name without one, and asked about that file).  A PNG is
// made at the filter's scale (1x under another filter).
//   "a.svg" under "PNG, 2×" -> SVG "a.svg";  "a.png" under "PNG, 3×" -> PNG 3x "a.png"
//   "a.b" under "SVG" -> SVG "a.b"
TFigureChoice ChooseFigure(const TFileAnswer& answer) {
    TFigureChoice choice{answer.path};
    for (int scale = kMinFigureScale; scale <= kMaxFigureScale; ++scale)
        if (answer.filter == PngFilter(scale)) choice.scale = scale;
    const QString suffix = QFileInfo(answer.path).suffix().toLower();
    if (suffix == QLatin1String("png")) return choice;
    if (suffix == QLatin1String("svg")) return {answer.path, TFigureFormat::Svg, kMinFigureScale};
    if (suffix == QLatin1String("pdf")) return {answer.path, TFigureFormat::Pdf, kMinFigureScale};
    if (answer.filter == kSvgFilter) return {answer.path, TFigureFormat::Svg};
    if (answer.filter == kPdfFilter) return {answer.path, TFigureFormat::Pdf};
    return choice;
}

// The report as an HTML page: a name ending in .html or .htm, or another
// name under the HTML filter.
//   "r.html" under "Текст" -> true;  "r.txt" under "HTML" -> false;  "r" under "HTML" -> true
bool IsHtmlChoice(const TFileAnswer& answer) {
    const QString suffix = QFileInfo(answer.path).suffix().toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm")) return true;
    if (suffix == QLatin1String("txt")) return false;
    return answer.filter == kHtmlFilter;
}

void Warn(const QString& text) {
    ShowWarning(text.toStdString());
}

QString Quoted(const QString& text) {
    return QStringLiteral("«") + text + QStringLiteral("»");
}

QString Reason(const TFileError& error) {
    return QString::fromStdString(ReasonText(error, TReasonLanguage::Russian));
}

// The file dialogs' lists give sizes and times in Russian, as the rest of
// their words: "2,00 кБ", with the kilobyte of 1024 bytes that Qt's list
// counts in; "17.12.2026 00:48".
TFileListWords RussianFileList() {
    return {QLocale(QLocale::Russian, QLocale::Russia), QLocale::DataSizeTraditionalFormat};
}

}  // namespace

TResultActions::TResultActions(TResultHost& host)
    : QObject(host.HostWidget()),
      FHost(host),
      FDialogs(std::make_unique<TQtDialogs>(host.HostWidget(), RussianFileList())) {
    FOpenTask = MakeAction("actOpenTask", QStringLiteral("&Открыть задание…"), &TResultActions::OpenTask);
    FSaveTask = new QAction(QStringLiteral("&Сохранить задание"), this);
    FSaveTask->setObjectName(QStringLiteral("actSaveTask"));
    connect(FSaveTask, &QAction::triggered, this, [this] { Guard([&] { SaveTask(); }); });
    FSaveTaskAs = new QAction(QStringLiteral("Сохранить задание &как…"), this);
    FSaveTaskAs->setObjectName(QStringLiteral("actSaveTaskAs"));
    connect(FSaveTaskAs, &QAction::triggered, this, [this] { Guard([&] { SaveTaskAs(); }); });
    FSaveReport =
            MakeAction("actSaveReport", QStringLiteral("Сохранить о&тчёт…"), &TResultActions::SaveReport);
    FSaveFigure =
            MakeAction("actSaveFigure", QStringLiteral("Сохранить р&исунок…"), &TResultActions::SaveFigure);
    FPrint = MakeAction("actPrint", QStringLiteral("&Печать…"), &TResultActions::Print);
    FCopyReport =
            MakeAction("actCopyReport", QStringLiteral("Копировать &отчёт"), &TResultActions::CopyReport);
    FCopyFigure =
            MakeAction("actCopyFigure", QStringLiteral("Копировать &рисунок"), &TResultActions::CopyFigure);
    FCopyCommand = MakeAction("actCopyCommand", QStringLiteral("Копировать как &команду"),
                              &TResultActions::CopyCommand);
    FOpenTask->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    FSaveTask->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    FSaveTaskAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    FPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    FollowOutcome(TCalcStage::FaultAfterClearing);  // nothing shown yet
}

TResultActions::~TResultActions() = default;

QAction* TResultActions::MakeAction(const char* name, const QString& text,
                                    void (TResultActions::*handler)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, handler] { Guard([&] { (this->*handler)(); }); });
    return action;
}

void TResultActions::AddToMenus(QMenuBar* bar, QMenu* program, QAction* quit, QMenu* help) {
    // "Решить треугольник…" goes first, above FOpenTask.
    program->insertAction(quit, FOpenTask);
    FRecentMenu = new QMenu(QStringLiteral("Пос&ледние задания"), program);
    FRecentMenu->setObjectName(QStringLiteral("mnuRecent"));
    FRecentMenu->setFont(program->font());
    program->insertMenu(quit, FRecentMenu);
    connect(FRecentMenu, &QMenu::aboutToShow, this, [this] { Guard([&] { FillRecentMenu(); }); });
    FillRecentMenu();
    program->insertActions(quit, {FSaveTask, FSaveTaskAs});
    program->insertSeparator(quit);
    program->insertActions(quit, {FSaveReport, FSaveFigure, FPrint});
    program->insertSeparator(quit);

    auto* edit = new QMenu(QStringLiteral("Пр&авка"), bar);
    edit->setObjectName(QStringLiteral("Edit1"));
    edit->setFont(program->font());
    edit->addActions({FCopyReport, FCopyFigure, FCopyCommand});
    bar->insertMenu(help->menuAction(), edit);
}

void TResultActions::AddResultItems(QMenu* menu) const {
    menu->addActions({FCopyReport, FCopyFigure, FCopyCommand});
    menu->addSeparator();
    menu->addActions({FSaveReport, FSaveFigure, FPrint});
}

void TResultActions::ShowContextMenu(QMenu* menu, const QPoint& globalPos) {
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setFont(FHost.HostWidget()->font());
    menu->popup(globalPos);
}

void TResultActions::AddContextMenus(QPlainTextEdit* report, TPaintBox* figure) {
    FReport = report;
    FFigure = figure;
    report->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(report, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        Guard([&] {
            QMenu* menu = FReport->createStandardContextMenu(pos);
            menu->setObjectName(QStringLiteral("ReportMenu"));
            menu->addSeparator();
            AddResultItems(menu);
            ShowContextMenu(menu, FReport->viewport()->mapToGlobal(pos));
        });
    });
    figure->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(figure, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        Guard([&] {
            auto* menu = new QMenu(FFigure);
            menu->setObjectName(QStringLiteral("FigureMenu"));
            AddResultItems(menu);
            ShowContextMenu(menu, FFigure->mapToGlobal(pos));
        });
    });
}

void TResultActions::FollowOutcome(TCalcStage stage) {
    bool shown = false;
    switch (stage) {
        case TCalcStage::Rejected:
        case TCalcStage::FaultBeforeClearing: return;  // the previous result stays on show
        case TCalcStage::FaultAfterClearing: shown = false; break;
        case TCalcStage::Completed:
            shown = true;
            FResultInput = InputWords(FHost.CurrentTask());
            break;
    }
    for (QAction* action : {FSaveReport, FSaveFigure, FPrint, FCopyReport, FCopyFigure})
        action->setEnabled(shown);
}

bool TResultActions::HasResult() const {
    return FSaveReport->isEnabled();
}

void TResultActions::SetDialogs(std::unique_ptr<TDialogs> dialogs) {
    FDialogs = dialogs ? std::move(dialogs)
                       : std::make_unique<TQtDialogs>(FHost.HostWidget(), RussianFileList());
}

TFigureArea TResultActions::Area() const {
    return {FFigure->size(), FFigure->font()};
}

QString TResultActions::StartPath(const QString& name) const {
    return FFolder.isEmpty() ? name : QDir(FFolder).filePath(name);
}

void TResultActions::RememberFolder(const QString& path) {
    FFolder = QFileInfo(path).absolutePath();
}

// Writes the whole file or nothing: a failed save leaves the file that was
// there as it was.  A failure is shown in a warning box with the system's
// reason:  "Не удалось сохранить файл «/media/x/отчёт.txt»:\rНет места на устройстве"
bool TResultActions::WriteFile(const QString& path, const QByteArray& bytes) {
    const std::optional<TFileError> error =
            WriteWholeFile(QFile::encodeName(path).toStdString(),
                           std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!error) return true;
    Warn(QStringLiteral("Не удалось сохранить файл %1:\r%2").arg(Quoted(path), Reason(*error)));
    return false;
}

// ---------------------------------------------------------------------------
// Handlers

void TResultActions::OpenTask() {
    if (!MayLeaveTask()) return;
    const TFileAnswer answer = FDialogs->AskOpenFile(
            {QStringLiteral("Открыть задание"), StartPath(QString()), {kTaskFilter}, kTaskFilter});
    if (answer.path.isEmpty()) return;
    RememberFolder(answer.path);
    OpenTaskFile(answer.path);
}

void TResultActions::OpenRecent(const QString& path) {
    if (!MayLeaveTask()) return;
    // A file that is gone or no longer a task leaves the list.
    if (!OpenTaskFile(path)) ForgetRecent(path);
}

bool TResultActions::OpenTaskFile(const QString& path) {
    return OpenNativeTaskFile(QFile::encodeName(path));
}

bool TResultActions::OpenNativeTaskFile(const QByteArray& nativePath) {
    const QString path = QFile::decodeName(nativePath);
    // One byte more than a task may have tells a file that is too large.  A
    // folder, a FIFO or a device is refused before it is opened.
    const TFileRead file =
            ReadRegularFile(nativePath.toStdString(), static_cast<std::size_t>(kTaskMaxBytes) + 1);
    if (file.error) {
        Warn(QStringLiteral("Не удалось открыть файл %1:\r%2").arg(Quoted(path), Reason(*file.error)));
        return false;
    }
    // One byte more than a task may have tells a file that is too large;
    // the message gives the size of the whole file.
    TTaskReading reading = ReadTask(QByteArray(file.bytes.data(), static_cast<qsizetype>(file.bytes.size())),
                                    FHost.NumberFormat());
    if (!reading.task && file.bytes.size() > static_cast<std::size_t>(kTaskMaxBytes)) {
        std::error_code error;
        const auto size = std::filesystem::file_size(nativePath.toStdString(), error);
        if (!error) reading.error = TooLargeForATask(static_cast<qint64>(size));
    }
    if (!reading.task) {
        Warn(QStringLiteral("Файл %1 не является заданием Геомера:\r%2.")
                     .arg(Quoted(QFileInfo(path).fileName()), reading.error));
        return false;
    }
    // A text longer than its edit holds would be cut: refused, not cut, and
    // the window keeps the task file it had.  Once the controls hold the
    // task, the file is the window's, even when its calculation faults.
    const QString previousPath = std::exchange(FTaskPath, QFileInfo(path).absoluteFilePath());
    const TCalcInput previousTask = std::exchange(FSavedTask, *reading.task);
    const auto holdTask = [&] {
        FSavedTask = FHost.CurrentTask();
        RememberRecent(FTaskPath);
        ShowTaskTitle();
    };
    QString refused;
    // The edits made while the controls are filled are the file's, not the
    // user's: the title is set once they are all in.
    FApplyingTask = true;
    try {
        refused = FHost.ApplyAndRun(*reading.task);
    } catch (...) {
        FApplyingTask = false;
        holdTask();
        throw;
    }
    FApplyingTask = false;
    if (!refused.isEmpty()) {
        FTaskPath = previousPath;
        FSavedTask = previousTask;
        Warn(QStringLiteral("Задание из файла %1 не открыто:\r%2.")
                     .arg(Quoted(QFileInfo(path).fileName()), refused));
        return false;
    }
    holdTask();
    return true;
}

bool TResultActions::SaveTask() {
    if (FTaskPath.isEmpty()) return SaveTaskAs();
    return SaveTaskTo(FTaskPath);
}

bool TResultActions::SaveTaskAs() {
    const QString suggested = FTaskPath.isEmpty() ? StartPath(QStringLiteral("задание.geomer")) : FTaskPath;
    const TFileAnswer answer = FDialogs->AskSaveFile(
            {QStringLiteral("Сохранить задание"), suggested, {kTaskFilter}, kTaskFilter});
    if (answer.path.isEmpty()) return false;
    RememberFolder(answer.path);
    return SaveTaskTo(answer.path);
}

bool TResultActions::SaveTaskTo(const QString& path) {
    const TCalcInput task = FHost.CurrentTask();
    if (!WriteFile(path, WriteTask(task))) return false;
    FTaskPath = QFileInfo(path).absoluteFilePath();
    FSavedTask = task;
    RememberRecent(FTaskPath);
    ShowTaskTitle();
    return true;
}

bool TResultActions::TaskModified() const {
    return !FTaskPath.isEmpty() && !SameTask(FHost.CurrentTask(), FSavedTask);
}

void TResultActions::TaskChanged() {
    if (!FTaskPath.isEmpty() && !FApplyingTask) FHost.HostWidget()->setWindowModified(TaskModified());
}

// "задание.geomer — Геомер", the asterisk after the name while edited.
void TResultActions::ShowTaskTitle() {
    if (FTaskPath.isEmpty()) return;
    QWidget* window = FHost.HostWidget();
    window->setWindowTitle(
            QStringLiteral("%1[*] \u2014 %2").arg(QFileInfo(FTaskPath).fileName(), ApplicationTitle()));
    window->setWindowModified(TaskModified());
}

bool TResultActions::MayLeaveTask() {
    if (!TaskModified()) return true;
    switch (FDialogs->AskSaveChanges(ApplicationTitle(), QFileInfo(FTaskPath).fileName())) {
        case TSaveChoice::Save: return SaveTask();
        case TSaveChoice::Discard: return true;
        case TSaveChoice::Cancel: return false;
    }
    return false;
}

QStringList TResultActions::RecentTasks() const {
    QStringList paths = UserSettings().value(kRecentSetting).toStringList();
    paths.removeAll(QString());
    while (paths.size() > kRecentTasks) paths.removeLast();
    return paths;
}

void TResultActions::RememberRecent(const QString& path) {
    QStringList paths = RecentTasks();
    paths.removeAll(path);
    paths.prepend(path);
    while (paths.size() > kRecentTasks) paths.removeLast();
    UserSettings().setValue(kRecentSetting, paths);
    FillRecentMenu();
}

void TResultActions::ForgetRecent(const QString& path) {
    QStringList paths = RecentTasks();
    paths.removeAll(path);
    UserSettings().setValue(kRecentSetting, paths);
    FillRecentMenu();
}

void TResultActions::ClearRecent() {
    UserSettings().remove(kRecentSetting);
    FillRecentMenu();
}

// "&1 /home/ученик/задания/прямоугольный.geomer", ... and "Очистить список".
void TResultActions::FillRecentMenu() {
    if (FRecentMenu == nullptr) return;
    // The items go once the current event is over: the list is made anew
    // from within the trigger of one of them.
    for (QAction* item : FRecentMenu->actions()) {
        FRecentMenu->removeAction(item);
        item->setObjectName(QString());
        item->deleteLater();
    }
    const QStringList paths = RecentTasks();
    const QFontMetrics metrics(FRecentMenu->font());
    for (qsizetype i = 0; i < paths.size(); ++i) {
        // An "&" of the path is written, not taken for the item's key.
        const QString shown = metrics.elidedText(QDir::toNativeSeparators(paths[i]), Qt::ElideMiddle,
                                                 kRecentItemChars * metrics.averageCharWidth())
                                      .replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = FRecentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        item->setObjectName(QStringLiteral("actRecent%1").arg(i + 1));
        item->setToolTip(paths[i]);
        const QString path = paths[i];
        connect(item, &QAction::triggered, this, [this, path] { Guard([&] { OpenRecent(path); }); });
    }
    if (!paths.isEmpty()) {
        FRecentMenu->addSeparator();
        QAction* clear = FRecentMenu->addAction(QStringLiteral("&Очистить список"));
        clear->setObjectName(QStringLiteral("actClearRecent"));
        connect(clear, &QAction::triggered, this, [this] { Guard([&] { ClearRecent(); }); });
    }
    FRecentMenu->setEnabled(!paths.isEmpty());
}

void TResultActions::SaveReport() {
    const TFileAnswer answer = FDialogs->AskSaveFile({QStringLiteral("Сохранить отчёт"),
                                                      StartPath(QStringLiteral("отчёт.txt")),
                                                      {kTextFilter, kHtmlFilter},
                                                      kTextFilter});
    if (answer.path.isEmpty()) return;
    RememberFolder(answer.path);
    const QString text = FReport->toPlainText();
    if (!IsHtmlChoice(answer)) {
        WriteFile(answer.path, (text + u'\n').toUtf8());
        return;
    }
    std::vector<std::string> lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
    const QByteArray figure =
            FHost.ResultScene() != nullptr ? FigureSvg(*FHost.ResultScene(), Area()) : QByteArray();
    WriteFile(answer.path, QByteArray::fromStdString(HtmlReport(lines, figure.toStdString())));
}

void TResultActions::SaveFigure() {
    const QStringList filters = FigureFilters();
    const TFileAnswer answer =
            FDialogs->AskSaveFile({QStringLiteral("Сохранить рисунок"),
                                   StartPath(QStringLiteral("рисунок.png")), filters, filters.front()});
    if (answer.path.isEmpty() || FHost.ResultScene() == nullptr) return;
    RememberFolder(answer.path);
    const TFigureChoice choice = ChooseFigure(answer);
    TDrawScene& scene = *FHost.ResultScene();
    switch (choice.format) {
        case TFigureFormat::Png:
            WriteFile(choice.path, PngBytes(FigureImage(scene, Area(), choice.scale)));
            return;
        case TFigureFormat::Svg: WriteFile(choice.path, FigureSvg(scene, Area())); return;
        case TFigureFormat::Pdf: {
            // Made in memory, then written as every other file.
            QBuffer pdf;
            pdf.open(QIODevice::WriteOnly);
            if (!WriteFigurePdf(scene, Area(), pdf)) {
                Warn(QStringLiteral("Не удалось сохранить файл %1:\r%2")
                             .arg(Quoted(choice.path), Reason(SystemError(ENOMEM))));
                return;
            }
            WriteFile(choice.path, pdf.data());
            return;
        }
    }
}

void TResultActions::Print() {
    if (FHost.ResultScene() == nullptr) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ApplicationTitle());
    // At least kPrintMarginMm from every edge; a printer that cannot print
    // that near its edges keeps its own, larger margins.
    printer.setPageMargins(QMarginsF(kPrintMarginMm, kPrintMarginMm, kPrintMarginMm, kPrintMarginMm),
                           QPageLayout::Millimeter);
    TDrawScene& scene = *FHost.ResultScene();
    const TFigureArea area = Area();
    TPrintedReport report;
    report.header = PrintHeader(
            QLocale(QLocale::Russian).toString(QDate::currentDate(), QStringLiteral("dd.MM.yyyy")),
            FResultInput);
    report.lines = FReport->toPlainText().split(QLatin1Char('\n'));
    report.font = FReport->font();
    report.font.setPointSizeF(kPrintReportPoints);
    FDialogs->Print(printer, [&](QPrinter& target) {
        // Called from within the print preview: nothing may be thrown into it.
        Guard([&] {
            QPainter painter;
            if (!painter.begin(&target)) return;
            const QRectF page(QPointF(0, 0), target.pageRect(QPrinter::DevicePixel).size());
            PrintReportPages(target, painter, page, report, scene, area);
        });
    });
}

void TResultActions::CopyReport() {
    QGuiApplication::clipboard()->setText(FReport->toPlainText());
}

void TResultActions::CopyFigure() {
    if (FHost.ResultScene() == nullptr) return;
    TDrawScene& scene = *FHost.ResultScene();
    auto data = std::make_unique<QMimeData>();
    data->setImageData(FigureImage(scene, Area(), kMinFigureScale));
    data->setData(kSvgMime, FigureSvg(scene, Area()));
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void TResultActions::CopyCommand() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(CalcCommandLine(FHost.CurrentTask())));
}

}  // namespace geomer
