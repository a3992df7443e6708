// The main window: its menus, the wiring of its controls, the task it holds
// and the calculation.  Where the controls sit: main_window_layout.cpp;
// keyboard and screen readers: main_window_desktop.cpp.

#include "ui/main_window.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "calc/input_helpers.hpp"
#include "calc/input_words.hpp"
#include "numeric/errors.hpp"
#include "ui/about_window.hpp"
#include "ui/angle_switch.hpp"
#include "ui/application.hpp"
#include "ui/figure_view.hpp"
#include "ui/fonts.hpp"
#include "ui/help_window.hpp"
#include "ui/input_pages.hpp"
#include "ui/painter_canvas.hpp"
#include "ui/reading_menu.hpp"
#include "ui/report_memo.hpp"
#include "ui/result_actions.hpp"
#include "ui/solve_dialog.hpp"
#include "ui/task_history.hpp"
#include "widgets/align_layout.hpp"
#include "widgets/category_panels.hpp"
#include "widgets/guard.hpp"
#include "widgets/line_edits.hpp"
#include "widgets/paint_box.hpp"

namespace geomer {

namespace {

// The background of report lines that tell of the selected elements: the
// selection colour lightened (QColor::lighter: 170 = 70 % lighter).
constexpr int kReportMarkLightness = 170;

// Both overloads cross between Qt's UTF-16 text and the UTF-8 std::string the calculation works
// with; captions and typed Cyrillic survive the way there and back.
QString Text(const std::string& s) {
    return QString::fromStdString(s);
}
std::string Text(const QLineEdit* edit) {
    return edit->text().toStdString();
}

// The two buttons exclude each other, so "not degrees" is enough to mean radians.
TAngleUnit AngleUnit(const TAnglePage* page) {
    return page->DegreesButton()->isChecked() ? TAngleUnit::Degrees : TAngleUnit::Radians;
}

// N is deduced from both arrays, so a set of texts that does not match the number of edits fails
// to compile. Text i goes to edit i, hence both must keep the page's own order.
template <std::size_t N>
void WriteTexts(const std::array<std::string, N>& texts, const std::array<QLineEdit*, N>& edits) {
    for (std::size_t i = 0; i < N; ++i) SetTextShowingStart(edits[i], Text(texts[i]));
}

}  // namespace

// The order of the steps matters. BuildViewMenu needs the figure and looks up the help menu made
// by BuildMenu; Wire connects controls and actions that must exist by then. BuildHistory comes
// last, after PrepareStart has set the first ticks, so that filling the window at start-up is not
// reported as a change of the task.
TMainWindow::TMainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ApplicationTitle());
    setFont(WindowFont());

    BuildMenu();

    BuildClient();
    BuildViewMenu();

    SetTabOrder();
    Wire();
    PrepareDesktop();

    setMinimumSize(kMinOuterWidth, kMinOuterHeight);
    // The menu bar lies inside the main window's own size, so its height is added to keep the
    // client area at kClientHeight.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());

    Guard([&] { PrepareStart(); });
    BuildHistory();
}

// Undo and redo: every control of the task reports its changes; the items
// go first in "Правка".
void TMainWindow::BuildHistory() {
    // The history reaches the task through these callbacks alone: read and apply deal with the
    // controls, shown and show with the result on view. An undone step can thus bring back both.
    TTaskAccess access;
    access.read = [this] { return ReadInput(); };
    access.apply = [this](const TCalcInput& task) { ApplyTask(task); };
    access.shown = [this] { return FShown; };
    access.show = [this](const TShownResult& shown) { ShowResult(shown); };
    // Answers whether the focus is in an edit that belongs to the task. A null focus, or a widget
    // that is no line edit, casts to null, is not found in the list and gives null.
    access.taskEdit = [this](QWidget* focus) -> QLineEdit* {
        const std::vector<QLineEdit*> edits = TaskEdits();
        auto* edit = qobject_cast<QLineEdit*>(focus);
        return std::find(edits.begin(), edits.end(), edit) != edits.end() ? edit : nullptr;
    };
    FHistory = new TTaskHistory(this, std::move(access));
    QMenu* edit = menuBar()->findChild<QMenu*>(QStringLiteral("Edit1"));
    // With an empty menu `first` is null, and Qt then appends instead of inserting. Otherwise the
    // menu reads undo, redo, separator, then the items it had before.
    QAction* first = edit->actions().isEmpty() ? nullptr : edit->actions().front();
    edit->insertActions(first, {FHistory->UndoAction(), FHistory->RedoAction()});
    edit->insertSeparator(first);
    const auto changed = [this] {
        FHistory->Changed();
        Guard([&] { FResultActions->TaskChanged(); });
    };
    std::vector<QLineEdit*> edits(FCoordPage->VertexEdits().begin(), FCoordPage->VertexEdits().end());
    edits.insert(edits.end(), FSidesPage->SideEdits().begin(), FSidesPage->SideEdits().end());
    edits.insert(edits.end(), {FAnglePage->SideABEdit(), FAnglePage->SideACEdit(), FAnglePage->AngleEdit()});
    for (QLineEdit* e : edits) connect(e, &QLineEdit::textChanged, this, changed);
    for (TCheckListBox* list : CheckLists()) {
        connect(list, &QListWidget::itemChanged, this, changed);
        // Only ticks get this second connection: ShowStaleness compares the ticked sections, so
        // typing in an edit cannot alter its answer. It is connected after `changed` and therefore
        // runs after it.
        connect(list, &QListWidget::itemChanged, this, [this] { Guard([&] { ShowStaleness(); }); });
    }
    connect(FPages, &QTabWidget::currentChanged, this, changed);
    // One button is enough. The pair is exclusive, so the radians button toggles on a switch in
    // either direction; connecting both would report every switch twice.
    connect(FAnglePage->RadiansButton(), &QRadioButton::toggled, this, changed);
}

// Deleting FScene through its unique_ptr needs the complete TDrawScene, which this file has.
TMainWindow::~TMainWindow() = default;

// The object names are more than labels: BuildViewMenu finds the help menu by "N2", so a changed
// name here must be changed there too. FResultActions is made last because it is handed the quit
// action and both menus.
void TMainWindow::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // "&" marks the accelerator letter of a title or an item.
    QMenu* program = bar->addMenu(QStringLiteral("&Программа"));
    program->setObjectName(QStringLiteral("Program1"));
    program->setFont(font());
    FSolveAction = program->addAction(QStringLiteral("&Решить треугольник…"));
    FSolveAction->setObjectName(QStringLiteral("actSolve"));
    FSolveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    FQuitAction = program->addAction(QStringLiteral("&Выход"));
    FQuitAction->setObjectName(QStringLiteral("N1"));
    FQuitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QMenu* help = bar->addMenu(QStringLiteral("По&мощь"));
    help->setObjectName(QStringLiteral("N2"));
    help->setFont(font());
    FHelpAction = help->addAction(QStringLiteral("&Справка"));
    FHelpAction->setObjectName(QStringLiteral("actHelp"));
    FHelpAction->setShortcut(QKeySequence(Qt::Key_F1));
    help->addSeparator();
    FAboutAction = help->addAction(QStringLiteral("&О программе"));
    FAboutAction->setObjectName(QStringLiteral("N3"));
    FResultActions = new TResultActions(*this);
    FResultActions->AddToMenus(bar, program, FQuitAction, help);
}

// "Вид", between "Правка" and the help menu: how the figure is looked at.
void TMainWindow::BuildViewMenu() {
    // Needs the figure, so this method can run only after BuildClient.
    FFigureView = new TFigureView(*FFigure, *this, FNumberFormat);
    auto* view = new QMenu(QStringLiteral("&Вид"), menuBar());
    view->setObjectName(QStringLiteral("View1"));
    view->setFont(font());
    FFigureView->AddToMenu(view);
    // A changed reading item rewrites the result at once, through RecalculateShown, without a
    // press of "Расчет".
    FReadingMenu = new TReadingMenu(this, [this] { Guard([&] { RecalculateShown(); }); });
    FReadingMenu->AddToMenu(view);
    QMenu* help = menuBar()->findChild<QMenu*>(QStringLiteral("N2"));
    // Inserted before the help menu's action, which keeps help at the right end of the bar.
    menuBar()->insertMenu(help->menuAction(), view);
}

void TMainWindow::Wire() {
    // Every button handler runs inside Guard, so an exception does not travel through Qt's signal
    // delivery, which is not made for it.
    auto onClick = [this](QPushButton* button, void (TMainWindow::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { Guard([&] { (this->*handler)(); }); });
    };
    onClick(FRunButton, &TMainWindow::RunCalculation);
    onClick(FCoordPage->ResetButton(), &TMainWindow::ResetVertices);
    onClick(FCoordPage->DemoButton(), &TMainWindow::FillDemoVertices);
    onClick(FSidesPage->ResetButton(), &TMainWindow::ResetSides);
    onClick(FSidesPage->DemoButton(), &TMainWindow::FillDemoSides);
    onClick(FAnglePage->ResetButton(), &TMainWindow::ResetAngle);
    onClick(FAnglePage->DemoButton(), &TMainWindow::FillDemoAngle);

    // The unit handlers run only when the selection really changes; a switch
    // back with the text untouched puts back the text of before.
    FAngleSwitch = new TAngleSwitch({FAnglePage->AngleEdit()}, this);
    // A switch makes both buttons emit toggled, one with false and one with true. Testing
    // `checked` lets only the newly chosen unit convert the angle, so one switch converts once.
    connect(FAnglePage->DegreesButton(), &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) Guard([&] { SwitchToDegrees(); });
    });
    connect(FAnglePage->RadiansButton(), &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) Guard([&] { SwitchToRadians(); });
    });

    connect(FQuitAction, &QAction::triggered, this, [this] { Guard([&] { Quit(); }); });
    connect(FHelpAction, &QAction::triggered, this, [this] { Guard([&] { ShowHelp(); }); });
    connect(FAboutAction, &QAction::triggered, this, [this] { Guard([&] { ShowAbout(); }); });
    connect(FSolveAction, &QAction::triggered, this, [this] { Guard([&] { ShowSolveDialog(); }); });

    FFigure->OnPaint = [this] { PaintFigure(); };
    // The cursor placed on a report line shows that line's elements.
    connect(FReport, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        // The cursor also moves when code rewrites the report. Without the focus test such moves
        // would change the selection in the figure, though nobody had pointed at a line.
        if (FReport->hasFocus())
            Guard([&] { FFigureView->FollowReportLine(FReport->textCursor().blockNumber()); });
    });
    FResultActions->AddContextMenus(FReport, FFigure);
}
// ---------------------------------------------------------------------------
// Window events

void TMainWindow::closeEvent(QCloseEvent* event) {
    // Unsaved edits of a task file are asked about; "Отмена" keeps the window.
    bool leave = true;
    // `leave` starts as true, so only an answer of false from MayLeaveTask keeps the window open.
    Guard([&] { leave = FResultActions->MayLeaveTask(); });
    if (!leave) {
        event->ignore();
        return;
    }
    // The layout is remembered while the window is still whole; then the scene goes. Paints and
    // calculations that arrive later find FScene null and return.
    Guard([&] {
        RememberLayout();
        ReleaseScene();
    });
    event->accept();
}

// Only watches the left column: the resize is passed on to the base class and still reaches the
// column itself.
bool TMainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FLeftColumn && event->type() == QEvent::Resize) Guard([&] { FitSectionBand(); });
    return QMainWindow::eventFilter(watched, event);
}

void TMainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Size and place are corrected on the first show only. Later shows, such as after hiding the
    // window, keep what the person has set since.
    if (FShownOnce) return;
    FShownOnce = true;
    KeepMinimumOuterSize();
    KeepOnScreen();
}

// ---------------------------------------------------------------------------
// Handlers

void TMainWindow::PrepareStart() {
    // Until this line FScene is null, which the paint and calculation methods take as "not ready"
    // and return.
    FScene = std::make_unique<TDrawScene>();
    FNumberFormat.decimalSeparator = UsableDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    FTriangleItems->CheckAll(true);
}

void TMainWindow::ReleaseScene() {
    FScene.reset();
}

// Draws nothing before the first result, or after ShowResult has gone back to the state without
// one, since the scene is then not visible.
void TMainWindow::PaintFigure() {
    if (FScene && FScene->Visible()) FScene->Draw();
}

// Goes through close() so that closeEvent runs and can still keep the window open for unsaved
// edits.
void TMainWindow::Quit() {
    close();
}

// A window set in FAboutWindow takes precedence. Otherwise an own one is made at the first call
// and used again afterwards.
void TMainWindow::ShowAbout() {
    if (FAboutWindow != nullptr) {
        FAboutWindow->ShowModal();
        return;
    }
    if (FOwnAboutWindow == nullptr) FOwnAboutWindow = new TAboutWindow(this);
    FOwnAboutWindow->ShowModal();
}

void TMainWindow::ShowHelp() {
    if (FHelpWindow == nullptr) FHelpWindow = new THelpWindow(this);
    FHelpWindow->Open();
}

// Collects the texts of all three pages, not just the front one, so that a stored task can restore
// the whole window; `page` tells which of them is to be calculated. The texts are taken as typed,
// without any check, and bad ones are turned down by the calculation.
TCalcInput TMainWindow::ReadInput() const {
    TCalcInput input;
    QWidget* front = FPages->currentWidget();
    input.page = front == FSidesPage   ? TInputPage::Sides
                 : front == FAnglePage ? TInputPage::AngleAndSides
                                       : TInputPage::Vertices;
    const std::array<QLineEdit*, 6>& coord = FCoordPage->VertexEdits();
    input.vertices = {Text(coord[0]), Text(coord[1]), Text(coord[2]),
                      Text(coord[3]), Text(coord[4]), Text(coord[5])};
    const std::array<QLineEdit*, 3>& sides = FSidesPage->SideEdits();
    input.sides = {Text(sides[0]), Text(sides[1]), Text(sides[2])};
    input.angleSideAB = Text(FAnglePage->SideABEdit());
    input.angleSideAC = Text(FAnglePage->SideACEdit());
    input.angle = Text(FAnglePage->AngleEdit());
    input.unit = AngleUnit(FAnglePage);
    const std::array<TCheckListBox*, kTickLists.size()> lists = CheckLists();
    for (std::size_t k = 0; k < lists.size(); ++k) {
        // The span points into input.sections, so the loop below writes the ticks straight into
        // the result. Its length, not the list box, decides how many items are read.
        const std::span<bool> ticks = ListTicks(input.sections, kTickLists[k].list);
        for (std::size_t item = 0; item < ticks.size(); ++item)
            ticks[item] = lists[k]->Checked(static_cast<int>(item));
    }
    input.aids = FReadingMenu->Aids();
    input.format = FNumberFormat;
    return input;
}

void TMainWindow::RunCalculation() {
    if (!FScene) return;
    // "Расчет" shows the new figure fitted, whatever the view was.
    FScene->SetViewWindow(std::nullopt);
    Calculate();
}

// A result on view is written again as the reading items now ask; the
// figure keeps its view window.
void TMainWindow::RecalculateShown() {
    // The dialog is told even when no result is on view, as it has its own use for the steps
    // setting.
    if (FSolveDialog != nullptr) FSolveDialog->SetSteps(FReadingMenu->Aids().steps);
    if (FScene && FScene->Visible()) Calculate();
}

// The one path for a new result, whether from the button, a dragged vertex or a reading item. It
// runs the task as typed, then brings selection, history, stale note and description into line
// with how far the calculation got. The view window is left alone; RunCalculation resets it
// beforehand.
void TMainWindow::Calculate() {
    if (!FScene) return;
    // Edits not yet taken as a step belong to the state before this result.
    if (FHistory != nullptr) FHistory->Settle();
    // Read once and kept: the same object is calculated and then stored in FShown, so the result
    // on view is always paired with the input that produced it.
    const TCalcInput input = ReadInput();
    TReportMemo report(*FReport);
    // The old highlight must not be drawn into the new figure. Reselect or KeepSelection below
    // settles what stays selected.
    FScene->SetHighlight({});
    // With a selection the figure is drawn once, by a repaint that draws the
    // selection over it, instead of by the calculation and then again.
    const bool repaint = !FFigureView->Selection().empty();
    // With, say, one side selected, `repaint` is true and the calculation gets no canvas;
    // Invalidate later leads to PaintFigure, which draws figure and highlight together. With
    // nothing selected it draws directly to FCanvas.
    const TCalcOutcome outcome =
            RunCalcCommand(input, report, *FScene, repaint ? nullptr : FCanvas.get(), nullptr, &FElements);
    // Set in both cases, so that the next paint has a canvas to draw to.
    FScene->SetPicture(FCanvas.get());
    report.Flush();
    if (outcome.stage == TCalcStage::Completed) {
        FFigureView->Reselect();
        if (repaint || !FScene->Highlight().empty()) FFigure->Invalidate();
    } else if (outcome.stage == TCalcStage::FaultAfterClearing) {
        // The area blank, as the calculation leaves it after a fault; what of
        // the selection the calculation drew before it stays selected.
        FFigureView->Reselect();
        if (repaint) FFigure->Invalidate();
    } else {
        // Nothing was drawn: the figure stays, and so does its selection.
        FFigureView->KeepSelection();
    }
    FResultActions->FollowOutcome(outcome.stage);
    // In these two stages the older result is still on view although the input has moved on, so it
    // is marked as outrun. If the very first calculation is rejected, FShown.input is empty,
    // outrun stays false and no stale note appears. In the other stages the new input replaces the
    // old one.
    if (outcome.stage == TCalcStage::Rejected || outcome.stage == TCalcStage::FaultBeforeClearing)
        FShown.outrun = FShown.input.has_value();
    else
        FShown = {input, false};
    // Must follow the update of FShown, which the history reads through its `shown` callback.
    if (FHistory != nullptr) FHistory->Shown();
    ShowStaleness();
    DescribeFigure();
    if (outcome.stage == TCalcStage::Rejected) {
        // The edits are marked before the warning appears, so they can be seen along with it. The
        // focus is set after it, as the last step.
        MarkUnreadEdits();
        ShowWarning(outcome.message);
        FocusFirstUnreadEdit();
    }
    // A fault goes on to the error box, as any exception out of a handler.
    if (outcome.fault) std::rethrow_exception(outcome.fault);
}

// Puts a result of the history back on view by calculating its stored input again. The edits are
// not touched; restoring them is the work of ApplyTask.
void TMainWindow::ShowResult(const TShownResult& shown) {
    if (!FScene) return;
    FShown = shown;
    TReportMemo report(*FReport);
    FScene->SetHighlight({});
    if (shown.input) {
        // Works on a copy so that the present reading items apply to the report while FShown keeps
        // the input as it was stored.
        TCalcInput input = *shown.input;
        input.aids = FReadingMenu->Aids();
        // Drawn by the repaint, over which the selection goes.
        const TCalcOutcome outcome = RunCalcCommand(input, report, *FScene, nullptr, nullptr, &FElements);
        FScene->SetPicture(FCanvas.get());
        FResultActions->FollowOutcome(outcome.stage);
        FFigureView->Reselect();
    } else {
        // The window as it was before its first calculation.
        report.Clear();
        // The canvas is detached while the scene is emptied and hidden, so that these steps do not
        // draw; it is attached again for later paints.
        FScene->SetPicture(nullptr);
        FScene->Clear();
        FScene->SetVisible(false);
        FScene->SetPicture(FCanvas.get());
        FElements = {};
        // No calculation ran here. The stage stands for a blank figure area, the same state a
        // fault after clearing leaves behind.
        FResultActions->FollowOutcome(TCalcStage::FaultAfterClearing);
    }
    report.Flush();
    FFigure->Invalidate();
    ShowStaleness();
    DescribeFigure();
}

// A result is stale when a later input failed to replace it, or when the ticks differ from those
// it was made with. Untick one item after a calculation and the note appears; tick it again and
// the sections are equal, so the note goes.
void TMainWindow::ShowStaleness() {
    const bool stale = FShown.input && (FShown.outrun || FShown.input->sections != ReadInput().sections);
    // isHidden() tells the note's own state, whereas isVisible() would also be false while the
    // window itself is not shown. Returning early spares a new layout on every tick.
    if (!FStaleNote->isHidden() == stale && FFigure->Faded() == stale) return;
    FStaleNote->setVisible(stale);
    // A hidden note gets an extent of 0, so that it leaves no gap in the column.
    FColumnLayout->SetExtent(FStaleNote, stale ? FStaleNote->sizeHint().height() : 0);
    FFigure->SetFaded(stale);
}

// The order must match kTickLists: ReadInput and ApplyTask pair list k with entry k, and a swap
// would put ticks into the wrong section.
std::array<TCheckListBox*, kTickLists.size()> TMainWindow::CheckLists() const {
    return {FTriangleItems, FCircleItems, FMedianItems, FHeightItems, FExtraItems};
}

// The index in this list is the one InputText takes: 0 to 5 are x1 to y3, 6 to 8 the sides BC, AC
// and AB, 9 the side AB of the angle page, 10 its side AC and 11 the angle. Here AB comes before
// AC, unlike in the page's tab order.
std::vector<QLineEdit*> TMainWindow::TaskEdits() const {
    std::vector<QLineEdit*> edits(FCoordPage->VertexEdits().begin(), FCoordPage->VertexEdits().end());
    edits.insert(edits.end(), FSidesPage->SideEdits().begin(), FSidesPage->SideEdits().end());
    edits.insert(edits.end(), {FAnglePage->SideABEdit(), FAnglePage->SideACEdit(), FAnglePage->AngleEdit()});
    return edits;
}

// QLineEdit cuts a text beyond maxLength without a word, which would calculate a different task.
// So the lengths are compared beforehand, in UTF-16 units on both sides. The first edit that is
// too small is named in the message; an empty string means that everything fits.
QString TMainWindow::TaskTextTooLong(const TCalcInput& task) const {
    const std::vector<QLineEdit*> edits = TaskEdits();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        if (Text(InputText(task, i)).size() <= edits[i]->maxLength()) continue;
        return QStringLiteral("текст поля «%1» длиннее %2 знаков, которые вмещает поле")
                .arg(edits[i]->accessibleName())
                .arg(edits[i]->maxLength());
    }
    return QString();
}

// The check comes before any control is written, so a refused task leaves the window as it was. An
// empty result means the task was applied; whether it could be calculated is told by Calculate.
QString TMainWindow::ApplyAndRun(const TCalcInput& task) {
    if (QString tooLong = TaskTextTooLong(task); !tooLong.isEmpty()) return tooLong;
    ApplyTask(task);
    RunCalculation();
    return QString();
}

void TMainWindow::OpenTaskFile(const QByteArray& nativePath) {
    FResultActions->OpenNativeTaskFile(nativePath);
}

// Fills the controls from a task but calculates nothing. The history uses it for its steps, and
// ApplyAndRun follows it with a calculation.
void TMainWindow::ApplyTask(const TCalcInput& task) {
    const std::vector<QLineEdit*> edits = TaskEdits();
    // As a paste puts a text into an edit: its first line, its start in view.
    for (std::size_t i = 0; i < edits.size(); ++i)
        SetTextShowingStart(edits[i], FirstLine(Text(InputText(task, i))));
    {
        // The task's angle is already in its unit: no conversion.
        const QSignalBlocker degrees(FAnglePage->DegreesButton());
        // Checking one button unchecks the other, so both are silenced.
        const QSignalBlocker radians(FAnglePage->RadiansButton());
        (task.unit == TAngleUnit::Radians ? FAnglePage->RadiansButton() : FAnglePage->DegreesButton())
                ->setChecked(true);
    }
    const std::array<TCheckListBox*, kTickLists.size()> lists = CheckLists();
    for (std::size_t k = 0; k < lists.size(); ++k) {
        const std::span<const bool> ticks = ListTicks(task.sections, kTickLists[k].list);
        for (std::size_t item = 0; item < ticks.size(); ++item)
            lists[k]->SetChecked(static_cast<int>(item), ticks[item]);
    }
    FReadingMenu->SetAids(task.aids);
    QWidget* const pages[] = {FCoordPage, FSidesPage, FAnglePage};
    // Indexed by the value of TInputPage, so the array must keep the order of its enumerators.
    FPages->setCurrentWidget(pages[static_cast<std::size_t>(task.page)]);
}

// MoveVertex writes into the coordinate edits, so dragging makes sense only while their page is in
// front.
bool TMainWindow::VerticesDraggable() const {
    return FPages->currentWidget() == FCoordPage;
}

// Lines are counted from 0 and `last` is included. A range outside the report, such as -1 to -1,
// leaves `marks` empty, and setting the empty list removes the marks of before.
void TMainWindow::MarkReportLines(int first, int last, bool scroll) {
    QList<QTextEdit::ExtraSelection> marks;
    const QTextDocument* document = FReport->document();
    if (first >= 0 && last >= first && last < document->blockCount()) {
        QTextEdit::ExtraSelection mark;
        mark.format.setBackground(
                FReport->palette().color(QPalette::Highlight).lighter(kReportMarkLightness));
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        QTextCursor cursor(document->findBlockByNumber(first));
        const QTextBlock end = document->findBlockByNumber(last);
        // A block's length counts its closing separator, hence the 1 taken off. A last line of 9
        // characters starting at position 40 has length 10, and the mark ends at 49, right behind
        // its last character.
        cursor.setPosition(end.position() + end.length() - 1, QTextCursor::KeepAnchor);
        mark.cursor = cursor;
        marks.append(mark);
        if (scroll) ScrollReportTo(first, last);
    }
    FReport->setExtraSelections(marks);
}

// Brings lines first..last into view, the first of them at least, and
// leaves the person's cursor where it was.
void TMainWindow::ScrollReportTo(int first, int last) {
    // Without the block each cursor move below would emit cursorPositionChanged, and with the
    // focus in the report that would select other elements in the figure.
    const QSignalBlocker quiet(FReport);
    const QTextCursor kept = FReport->textCursor();
    // The last line is shown first and the first line after it. If the range is taller than the
    // view, the second scroll wins and the beginning is what can be read.
    FReport->setTextCursor(QTextCursor(FReport->document()->findBlockByNumber(last)));
    FReport->ensureCursorVisible();
    FReport->setTextCursor(QTextCursor(FReport->document()->findBlockByNumber(first)));
    FReport->ensureCursorVisible();
    // Putting the cursor back brings it into view again: the view is then
    // put back where the lines are.
    QScrollBar* vertical = FReport->verticalScrollBar();
    QScrollBar* horizontal = FReport->horizontalScrollBar();
    const int top = vertical->value();
    const int left = horizontal->value();
    FReport->setTextCursor(kept);
    vertical->setValue(top);
    horizontal->setValue(left);
}

// Brackets a drag together with EndVertexMove: the MoveVertex calls between them change the edits
// and calculate many times while the history is on hold.
void TMainWindow::BeginVertexMove() {
    FHistory->Hold();
}

void TMainWindow::MoveVertex(int vertex, const std::string& x, const std::string& y) {
    const std::array<QLineEdit*, 6>& edits = FCoordPage->VertexEdits();
    // Each vertex owns two neighbouring edits: vertex 1 gives i = 2, so edits 2 and 3, which are
    // x2 and y2. The at() calls below throw for a vertex outside 0 to 2.
    const auto i = static_cast<std::size_t>(vertex) * 2;
    edits.at(i)->setText(QString::fromStdString(x));
    edits.at(i + 1)->setText(QString::fromStdString(y));
    // Calculate rather than RunCalculation, so that the view does not jump to a new fit under the
    // dragged vertex.
    Calculate();
}

void TMainWindow::EndVertexMove() {
    FHistory->Release();
}

// Like the other reset and demo handlers, only writes the edits. The result on view stays until
// the next calculation.
void TMainWindow::ResetVertices() {
    WriteTexts(ResetVertexTexts(), FCoordPage->VertexEdits());
}

void TMainWindow::FillDemoVertices() {
    WriteTexts(DemoVertexTexts(FDemoRandom), FCoordPage->VertexEdits());
}

void TMainWindow::ResetSides() {
    WriteTexts(ResetSideTexts(), FSidesPage->SideEdits());
}

void TMainWindow::FillDemoSides() {
    WriteTexts(DemoSideTexts(FDemoRandom), FSidesPage->SideEdits());
}

void TMainWindow::ResetAngle() {
    // The angle's text depends on the chosen unit, so the unit is read at the moment of the press.
    const TAngleTexts reset = ResetAngleTexts(AngleUnit(FAnglePage), FNumberFormat);
    SetTextShowingStart(FAnglePage->AngleEdit(), Text(reset.angle));
    SetTextShowingStart(FAnglePage->SideACEdit(), Text(reset.sideAC));
    SetTextShowingStart(FAnglePage->SideABEdit(), Text(reset.sideAB));
}

void TMainWindow::FillDemoAngle() {
    const TAngleTexts demo = DemoAngleTexts(FDemoRandom, AngleUnit(FAnglePage), FNumberFormat);
    SetTextShowingStart(FAnglePage->SideABEdit(), Text(demo.sideAB));
    SetTextShowingStart(FAnglePage->SideACEdit(), Text(demo.sideAC));
    SetTextShowingStart(FAnglePage->AngleEdit(), Text(demo.angle));
}

// Converts the typed angle after the unit has changed. A non-empty answer from Switch means that a
// text could not be converted; it is then marked, warned of and focused in the same order as after
// a rejected calculation.
void TMainWindow::ConvertAngle(TAngleUnit to) {
    const auto convert = [&](const std::string& text) { return ConvertAngleText(text, to, FNumberFormat); };
    if (!FAngleSwitch->Switch(convert).empty()) {
        MarkUnreadEdits();
        ShowWarning(kWarnAngleUnit);
        FocusFirstUnreadEdit();
    }
}

void TMainWindow::ShowSolveDialog() {
    if (FSolveDialog == nullptr) {
        FSolveDialog = new TSolveDialog(FNumberFormat, this);
        FSolveDialog->OnBuild = [this](const auto& sides) { Guard([&] { BuildFromSides(sides); }); };
    }
    // Set at each opening, since the reading item may have changed before the dialog existed;
    // RecalculateShown keeps an existing dialog up to date.
    FSolveDialog->SetSteps(FReadingMenu->Aids().steps);
    FSolveDialog->show();
    // show() does nothing for a dialog that is already open, so it is also raised and activated to
    // come out from behind other windows.
    FSolveDialog->raise();
    FSolveDialog->activateWindow();
}

// A solution of the dialog, calculated as if typed on the page "По сторонам".
void TMainWindow::BuildFromSides(const std::array<std::string, 3>& sides) {
    WriteTexts(sides, FSidesPage->SideEdits());
    // Must come before the calculation, because ReadInput takes the kind of task from the page in
    // front.
    FPages->setCurrentWidget(FSidesPage);
    RunCalculation();
}

void TMainWindow::SwitchToDegrees() {
    ConvertAngle(TAngleUnit::Degrees);
}
void TMainWindow::SwitchToRadians() {
    ConvertAngle(TAngleUnit::Radians);
}

}  // namespace geomer
