#include "ui/main_window.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>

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
#include "ui/input_pages.hpp"
#include "ui/painter_canvas.hpp"
#include "ui/reading_menu.hpp"
#include "ui/result_actions.hpp"
#include "ui/solve_dialog.hpp"
#include "ui/task_history.hpp"
#include "widgets/align_layout.hpp"
#include "widgets/category_panels.hpp"
#include "widgets/guard.hpp"
#include "widgets/line_edits.hpp"
#include "widgets/paint_box.hpp"

// Latin letters inside Cyrillic captions are written as \u escapes (\u0041
// is Latin A), so that they cannot be taken for their Cyrillic twins.

namespace geomer {

namespace {

// Places of the window, in pixels.
constexpr int kLeftColumnWidth = 335;
constexpr int kSplitterWidth = 10;
constexpr int kFigureMinWidth = 100;
// The background of report lines that tell of the selected elements: the
// selection colour lightened (150 = half as light again).
constexpr int kReportMarkLightness = 170;
constexpr int kPagesHeight = 115;
constexpr int kSectionBandHeight = 105;
// The report's height at the start size: what it keeps while the band of
// check lists grows with the window.
constexpr int kStartReportHeight = 220;
// The fifth panel, "Дополнительно": its header and its seven rows.
constexpr int kExtraPanelHeight =
        TCategoryHeader::kHeight + static_cast<int>(kExtraItems) * TCheckListBox::kItemHeight;

// The report goes straight into the memo, line by line, so that a fault in
// the middle leaves the lines written before it.
class TMemoSink : public TReportSink {
public:
    explicit TMemoSink(QPlainTextEdit& memo) : FMemo(memo) {}
    void Clear() override { FMemo.clear(); }
    void Add(const std::string& line) override { FMemo.appendPlainText(QString::fromStdString(line)); }

private:
    QPlainTextEdit& FMemo;
};

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}
std::string Text(const QLineEdit* edit) {
    return edit->text().toStdString();
}

TAngleUnit AngleUnit(const TAnglePage* page) {
    return page->DegreesButton()->isChecked() ? TAngleUnit::Degrees : TAngleUnit::Radians;
}

template <std::size_t N>
void WriteTexts(const std::array<std::string, N>& texts, const std::array<QLineEdit*, N>& edits) {
    for (std::size_t i = 0; i < N; ++i) SetTextShowingStart(edits[i], Text(texts[i]));
}

// Tabs as narrow as the captions allow, so that the three pages' captions
// fit side by side in the column's smallest width.
class TCompactTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        constexpr int kCaptionPadding = 12;
        if (metric == PM_TabBarTabHSpace) return kCaptionPadding;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QFrame* MakePanel(const char* name, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

}  // namespace

TMainWindow::TMainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ApplicationTitle());
    setFont(WindowFont());

    BuildMenu();

    FClient = new QWidget(this);
    FClient->setObjectName(QStringLiteral("Client"));
    setCentralWidget(FClient);
    auto* clientLayout = new TAlignLayout(FClient);

    BuildLeftColumn();
    clientLayout->AddWidget(FLeftColumn, TAlign::alLeft, kLeftColumnWidth, kLeftColumnWidth);

    auto* columnSplitter = new TSplitter(clientLayout, FLeftColumn, TAlign::alLeft, false, FClient);
    columnSplitter->setObjectName(QStringLiteral("Splitter1"));
    columnSplitter->SetClientKeep(kFigureMinWidth);
    clientLayout->AddWidget(columnSplitter, TAlign::alLeft, kSplitterWidth, kSplitterWidth);

    BuildFigurePanel();
    clientLayout->AddWidget(FFigurePanel, TAlign::alClient);
    BuildViewMenu();

    SetTabOrder();
    Wire();
    PrepareDesktop();

    setMinimumSize(kMinOuterWidth, kMinOuterHeight);
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());

    Guard([&] { PrepareStart(); });
    BuildHistory();
}

// Undo and redo: every control of the task reports its changes; the items
// go first in "Правка".
void TMainWindow::BuildHistory() {
    FHistory = new TTaskHistory(*this, [this] {
        if (FScene && FScene->Visible()) Calculate();
    });
    QMenu* edit = menuBar()->findChild<QMenu*>(QStringLiteral("Edit1"));
    QAction* first = edit->actions().isEmpty() ? nullptr : edit->actions().front();
    edit->insertActions(first, {FHistory->UndoAction(), FHistory->RedoAction()});
    edit->insertSeparator(first);
    const auto changed = [this] { FHistory->Changed(); };
    std::vector<QLineEdit*> edits(FCoordPage->VertexEdits().begin(), FCoordPage->VertexEdits().end());
    edits.insert(edits.end(), FSidesPage->SideEdits().begin(), FSidesPage->SideEdits().end());
    edits.insert(edits.end(), {FAnglePage->SideABEdit(), FAnglePage->SideACEdit(), FAnglePage->AngleEdit()});
    for (QLineEdit* e : edits) connect(e, &QLineEdit::textChanged, this, changed);
    for (TCheckListBox* list : CheckLists()) connect(list, &QListWidget::itemChanged, this, changed);
    connect(FPages, &QTabWidget::currentChanged, this, changed);
    connect(FAnglePage->RadiansButton(), &QRadioButton::toggled, this, changed);
}

TMainWindow::~TMainWindow() = default;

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
    FAboutAction = help->addAction(QStringLiteral("&О программе"));
    FAboutAction->setObjectName(QStringLiteral("N3"));
    FAboutAction->setShortcut(QKeySequence(Qt::Key_F1));
    FResultActions = new TResultActions(*this);
    FResultActions->AddToMenus(bar, program, FQuitAction, help);
}

// "Вид", between "Правка" and the help menu: how the figure is looked at.
void TMainWindow::BuildViewMenu() {
    FFigureView = new TFigureView(*FFigure, *this, FNumberFormat);
    auto* view = new QMenu(QStringLiteral("&Вид"), menuBar());
    view->setObjectName(QStringLiteral("View1"));
    view->setFont(font());
    FFigureView->AddToMenu(view);
    FReadingMenu = new TReadingMenu(this, [this] { Guard([&] { RecalculateShown(); }); });
    FReadingMenu->AddToMenu(view);
    QMenu* help = menuBar()->findChild<QMenu*>(QStringLiteral("N2"));
    menuBar()->insertMenu(help->menuAction(), view);
}

void TMainWindow::BuildLeftColumn() {
    FLeftColumn = MakePanel("Panel3", FClient);
    FLeftColumn->setMinimumWidth(kLeftColumnWidth);
    auto* layout = new TAlignLayout(FLeftColumn);

    FPages = new QTabWidget(FLeftColumn);
    FPages->setObjectName(QStringLiteral("PageControl1"));
    FCoordPage = new TCoordPage(FPages, FPages);
    FSidesPage = new TSidesPage(FPages, FPages);
    FAnglePage = new TAnglePage(FPages, FPages);
    FPages->addTab(FCoordPage, QStringLiteral("По координатам"));
    FPages->addTab(FSidesPage, QStringLiteral("По сторонам"));
    FPages->addTab(FAnglePage, QStringLiteral("По углу и сторонам"));
    FPages->setCurrentWidget(FCoordPage);
    auto* tabStyle = new TCompactTabStyle;
    tabStyle->setParent(FPages);
    FPages->tabBar()->setStyle(tabStyle);
    layout->AddWidget(FPages, TAlign::alTop, kPagesHeight, kPagesHeight);

    BuildSectionBand();
    layout->AddWidget(FSectionBand, TAlign::alTop, kSectionBandHeight, kSectionBandHeight);
    FLeftColumn->installEventFilter(this);

    auto* reportSplitter = new TSplitter(layout, FSectionBand, TAlign::alTop, true, FLeftColumn);
    reportSplitter->setObjectName(QStringLiteral("Splitter2"));
    reportSplitter->OnMoved = [this](int extent) { FChosenBandHeight = extent; };
    layout->AddWidget(reportSplitter, TAlign::alTop, kSplitterWidth, kSplitterWidth);
    FColumnLayout = layout;

    FReport = new QPlainTextEdit(FLeftColumn);
    FReport->setObjectName(QStringLiteral("mmResult"));
    FReport->setReadOnly(true);
    FReport->setFrameShape(QFrame::NoFrame);
    FReport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FReport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FReport->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    FReport->setMinimumSize(0, 0);
    layout->AddWidget(FReport, TAlign::alClient);
}

void TMainWindow::BuildSectionBand() {
    FSectionBand = new QWidget(FLeftColumn);
    FSectionBand->setObjectName(QStringLiteral("Panel2"));
    FSectionBand->setMinimumHeight(kSectionBandHeight);
    auto* anchors = new TAnchors(FSectionBand, QSize(333, kSectionBandHeight));

    auto* group = new TCategoryPanelGroup(FSectionBand);
    FSectionGroup = group;
    group->setObjectName(QStringLiteral("CategoryPanelGroup1"));
    group->setFocusPolicy(Qt::NoFocus);
    anchors->Add(group, {0, 0, 242, kSectionBandHeight}, akAll);

    struct TSection {
        const char* panel;
        const char* list;
        QString caption;
        int height;
        QStringList items;
        bool collapsed;
        TCheckListBox** field;
    };
    const TSection sections[] = {
            {"CategoryPanel1",
             "clbTriangle",
             QStringLiteral("Треугольник"),
             84,
             {QStringLiteral("Длины сторон"), QStringLiteral("Периметр"), QStringLiteral("Площадь"),
              QStringLiteral("Углы"), QStringLiteral("Центр тяжести")},
             false,
             &FTriangleItems},
            {"CategoryPanel2",
             "clbCircle",
             QStringLiteral("Окружности"),
             46,
             {QStringLiteral("Вписанная окружность"), QStringLiteral("Описанная окружность")},
             true,
             &FCircleItems},
            {"CategoryPanel3",
             "clbMedian",
             QStringLiteral("Медианы"),
             58,
             {QStringLiteral("Медиана из \u0041"), QStringLiteral("Медиана из \u0042"),
              QStringLiteral("Медиана из \u0043")},
             true,
             &FMedianItems},
            {"CategoryPanel4",
             "clbHeight",
             QStringLiteral("Высоты"),
             58,
             {QStringLiteral("Высота из \u0041"), QStringLiteral("Высота из \u0042"),
              QStringLiteral("Высота из \u0043")},
             true,
             &FHeightItems},
            {"CategoryPanel5",
             "clbExtra",
             QStringLiteral("Дополнительно"),
             kExtraPanelHeight,
             {QStringLiteral("Ортоцентр"), QStringLiteral("Биссектрисы"),
              QStringLiteral("Вневписанные окружности"), QStringLiteral("Окружность девяти точек"),
              QStringLiteral("Прямая Эйлера"), QStringLiteral("Замечательные точки"),
              QStringLiteral("Вид треугольника")},
             true,
             &FExtraItems},
    };
    std::vector<TCategoryPanel*> panels;
    for (const TSection& section : sections) {
        TCategoryPanel* panel = group->AddPanel(section.caption, section.height);
        panel->setObjectName(QString::fromLatin1(section.panel));
        auto* list = new TCheckListBox(section.items, panel);
        list->setObjectName(QString::fromLatin1(section.list));
        panel->SetCheckList(list);
        *section.field = list;
        panels.push_back(panel);
    }
    for (std::size_t i = 0; i < panels.size(); ++i)
        if (sections[i].collapsed) panels[i]->SetCollapsed(true);
    for (TCategoryPanel* panel : panels)
        connect(panel, &TCategoryPanel::CollapsedChanged, this, [this] { Guard([&] { FitSectionBand(); }); });

    FRunButton = new QPushButton(QStringLiteral("Расчет"), FSectionBand);
    FRunButton->setObjectName(QStringLiteral("btRun"));
    FRunButton->setAutoDefault(false);
    anchors->Add(FRunButton, {250, 64, 73, 35}, akRight | akBottom);
}

void TMainWindow::BuildFigurePanel() {
    FFigurePanel = MakePanel("Panel1", FClient);
    FFigurePanel->setMinimumWidth(kFigureMinWidth);
    FFigurePanel->setAutoFillBackground(true);
    QPalette white = FFigurePanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    FFigurePanel->setPalette(white);
    auto* layout = new TAlignLayout(FFigurePanel);

    FFigure = new TPaintBox(FFigurePanel);
    FFigure->setObjectName(QStringLiteral("PaintBox1"));
    layout->AddWidget(FFigure, TAlign::alClient);
    FCanvas = std::make_unique<TPainterCanvas>(*FFigure);
}

void TMainWindow::SetTabOrder() {
    QList<QWidget*> chain{FPages};
    chain += FCoordPage->TabOrder();
    chain += FSidesPage->TabOrder();
    chain += FAnglePage->TabOrder();
    // Each header just before its list, so that Tab and Shift+Tab from a
    // header reached by the arrow keys go on in the order shown.
    for (TCheckListBox* list : {FTriangleItems, FCircleItems, FMedianItems, FHeightItems, FExtraItems}) {
        auto* panel = qobject_cast<TCategoryPanel*>(list->parentWidget());
        if (panel != nullptr) chain += panel->Header();
        chain += list;
    }
    chain += QList<QWidget*>{FRunButton, FReport};
    for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void TMainWindow::Wire() {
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
    connect(FAnglePage->DegreesButton(), &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) Guard([&] { SwitchToDegrees(); });
    });
    connect(FAnglePage->RadiansButton(), &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) Guard([&] { SwitchToRadians(); });
    });

    connect(FQuitAction, &QAction::triggered, this, [this] { Guard([&] { Quit(); }); });
    connect(FAboutAction, &QAction::triggered, this, [this] { Guard([&] { ShowAbout(); }); });
    connect(FSolveAction, &QAction::triggered, this, [this] { Guard([&] { ShowSolveDialog(); }); });

    FFigure->OnPaint = [this] { PaintFigure(); };
    // The cursor placed on a report line shows that line's elements.
    connect(FReport, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (FReport->hasFocus())
            Guard([&] { FFigureView->FollowReportLine(FReport->textCursor().blockNumber()); });
    });
    FResultActions->AddContextMenus(FReport, FFigure);
}
// ---------------------------------------------------------------------------
// Window events

void TMainWindow::closeEvent(QCloseEvent* event) {
    Guard([&] { ReleaseScene(); });
    event->accept();
}

bool TMainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FLeftColumn && event->type() == QEvent::Resize) Guard([&] { FitSectionBand(); });
    return QMainWindow::eventFilter(watched, event);
}

void TMainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (FShownOnce) return;
    FShownOnce = true;
    KeepMinimumOuterSize();
}

// ---------------------------------------------------------------------------
// Handlers

// The band of check lists keeps its start height at the start size; when the
// column grows, the band grows with it until every open panel fits, while
// the report keeps at least its start height.  A height the user chose with
// the splitter holds from then on.
void TMainWindow::FitSectionBand() {
    if (FColumnLayout == nullptr) return;
    int wanted = FChosenBandHeight;
    if (wanted == 0) {
        const int room =
                FLeftColumn->contentsRect().height() - kPagesHeight - kSplitterWidth - kStartReportHeight;
        wanted = std::min(FSectionGroup->ContentHeight(), room);
    }
    wanted = std::max(wanted, kSectionBandHeight);
    if (FColumnLayout->Extent(FSectionBand) != wanted) FColumnLayout->SetExtent(FSectionBand, wanted);
}

void TMainWindow::PrepareStart() {
    FScene = std::make_unique<TDrawScene>();
    FNumberFormat.decimalSeparator = UsableDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    FTriangleItems->CheckAll(true);
}

void TMainWindow::ReleaseScene() {
    FScene.reset();
}

void TMainWindow::PaintFigure() {
    if (FScene && FScene->Visible()) FScene->Draw();
}

void TMainWindow::Quit() {
    close();
}

void TMainWindow::ShowAbout() {
    if (FAboutWindow != nullptr) {
        FAboutWindow->ShowModal();
        return;
    }
    if (FOwnAboutWindow == nullptr) FOwnAboutWindow = new TAboutWindow(this);
    FOwnAboutWindow->ShowModal();
}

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
    if (FScene && FScene->Visible()) Calculate();
}

void TMainWindow::Calculate() {
    if (!FScene) return;
    const TCalcInput input = ReadInput();
    TMemoSink report(*FReport);
    FScene->SetHighlight({});
    const TCalcOutcome outcome =
            TCalcCommand::Run(input, report, *FScene, FCanvas.get(), nullptr, &FElements);
    if (outcome.stage == TCalcStage::Completed) {
        FFigureView->Reselect();
        if (!FScene->Highlight().empty()) FFigure->Invalidate();
    }
    FResultActions->FollowOutcome(outcome.stage);
    DescribeFigure();
    if (outcome.stage == TCalcStage::Rejected) {
        ShowWarning(outcome.message);
        FocusFirstUnreadEdit();
    }
    // A fault goes on to the error box, as any exception out of a handler.
    if (outcome.fault) std::rethrow_exception(outcome.fault);
}

std::array<TCheckListBox*, kTickLists.size()> TMainWindow::CheckLists() const {
    return {FTriangleItems, FCircleItems, FMedianItems, FHeightItems, FExtraItems};
}

std::vector<QLineEdit*> TMainWindow::TaskEdits() const {
    std::vector<QLineEdit*> edits(FCoordPage->VertexEdits().begin(), FCoordPage->VertexEdits().end());
    edits.insert(edits.end(), FSidesPage->SideEdits().begin(), FSidesPage->SideEdits().end());
    edits.insert(edits.end(), {FAnglePage->SideABEdit(), FAnglePage->SideACEdit(), FAnglePage->AngleEdit()});
    return edits;
}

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

QString TMainWindow::ApplyAndRun(const TCalcInput& task) {
    if (QString tooLong = TaskTextTooLong(task); !tooLong.isEmpty()) return tooLong;
    ApplyTask(task);
    RunCalculation();
    return QString();
}

void TMainWindow::OpenTaskFile(const QByteArray& nativePath) {
    FResultActions->OpenNativeTaskFile(nativePath);
}

void TMainWindow::ApplyTask(const TCalcInput& task) {
    const std::vector<QLineEdit*> edits = TaskEdits();
    // As a paste puts a text into an edit: its first line, its start in view.
    for (std::size_t i = 0; i < edits.size(); ++i)
        SetTextShowingStart(edits[i], FirstLine(Text(InputText(task, i))));
    {
        // The task's angle is already in its unit: no conversion.
        const QSignalBlocker degrees(FAnglePage->DegreesButton());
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
    FPages->setCurrentWidget(pages[static_cast<std::size_t>(task.page)]);
}

bool TMainWindow::VerticesDraggable() const {
    return FPages->currentWidget() == FCoordPage;
}

void TMainWindow::MarkReportLines(int first, int last) {
    QList<QTextEdit::ExtraSelection> marks;
    if (first >= 0 && last >= first) {
        QTextEdit::ExtraSelection mark;
        mark.format.setBackground(
                FReport->palette().color(QPalette::Highlight).lighter(kReportMarkLightness));
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        QTextCursor cursor(FReport->document()->findBlockByNumber(first));
        const QTextBlock end = FReport->document()->findBlockByNumber(last);
        cursor.setPosition(end.position() + end.length() - 1, QTextCursor::KeepAnchor);
        mark.cursor = cursor;
        marks.append(mark);
        // Scroll to the lines without moving the user's cursor.
        const QSignalBlocker quiet(FReport);
        const QTextCursor kept = FReport->textCursor();
        QTextCursor there(end);
        FReport->setTextCursor(there);
        FReport->ensureCursorVisible();
        FReport->setTextCursor(QTextCursor(FReport->document()->findBlockByNumber(first)));
        FReport->ensureCursorVisible();
        FReport->setTextCursor(kept);
    }
    FReport->setExtraSelections(marks);
}

void TMainWindow::BeginVertexMove() {
    FHistory->Hold();
}

void TMainWindow::MoveVertex(int vertex, const std::string& x, const std::string& y) {
    const std::array<QLineEdit*, 6>& edits = FCoordPage->VertexEdits();
    const auto i = static_cast<std::size_t>(vertex) * 2;
    edits.at(i)->setText(QString::fromStdString(x));
    edits.at(i + 1)->setText(QString::fromStdString(y));
    Calculate();
}

void TMainWindow::EndVertexMove() {
    FHistory->Release();
}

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

void TMainWindow::ConvertAngle(TAngleUnit to) {
    const auto convert = [&](const std::string& text) { return ConvertAngleText(text, to, FNumberFormat); };
    if (!FAngleSwitch->Switch(convert).empty()) {
        ShowWarning(kWarnAngleUnit);
        FocusFirstUnreadEdit();
    }
}

void TMainWindow::ShowSolveDialog() {
    if (FSolveDialog == nullptr) {
        FSolveDialog = new TSolveDialog(FNumberFormat, this);
        FSolveDialog->OnBuild = [this](const auto& sides) { Guard([&] { BuildFromSides(sides); }); };
    }
    FSolveDialog->show();
    FSolveDialog->raise();
    FSolveDialog->activateWindow();
}

// A solution of the dialog, calculated as if typed on the page "По сторонам".
void TMainWindow::BuildFromSides(const std::array<std::string, 3>& sides) {
    WriteTexts(sides, FSidesPage->SideEdits());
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
