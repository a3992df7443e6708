// Where the main window's controls sit: the left column (the input pages,
// the band of check lists with "Расчет", the report), the splitters, the
// drawing area, the Tab order, and the band's height as the window grows.

#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "ui/application.hpp"
#include "ui/input_pages.hpp"
#include "ui/main_window.hpp"
#include "ui/painter_canvas.hpp"
#include "ui/user_settings.hpp"
#include "widgets/align_layout.hpp"
#include "widgets/category_panels.hpp"
#include "widgets/guard.hpp"
#include "widgets/paint_box.hpp"

// Latin letters inside Cyrillic captions are written as \u escapes (\u0041
// is Latin A), so that they cannot be taken for their Cyrillic twins.

namespace geomer {

namespace {

// Places of the window, in pixels.
constexpr int kLeftColumnWidth = 335;
constexpr int kSplitterWidth = 10;
constexpr int kFigureMinWidth = 100;
constexpr int kPagesHeight = 115;
constexpr int kSectionBandHeight = 105;
// The stale note's text starts where the report's lines do.
constexpr int kNoteIndent = 4;
// The report's height at the start size: what it keeps while the band of
// check lists grows with the window.
constexpr int kStartReportHeight = 220;
// The height of the check lists the user chose with the splitter, kept
// between runs.
const QString kListsHeightSetting = QStringLiteral("layout/listsHeight");
// The window's place is kept per screen, under "window/<screen's name>":
// its size, where it stood, whether maximized, the left column's width;
// "window/screen" names the screen it was last closed on.
const QString kWindowGroup = QStringLiteral("window/");
const QString kLastScreenSetting = QStringLiteral("window/screen");
const QString kSizeSetting = QStringLiteral("/size");
const QString kPlaceSetting = QStringLiteral("/place");
const QString kMaximizedSetting = QStringLiteral("/maximized");
const QString kColumnWidthSetting = QStringLiteral("/columnWidth");
// The fifth panel, "Дополнительно": its header and its seven rows.
constexpr int kExtraPanelHeight =
        TCategoryHeader::kHeight + static_cast<int>(kExtraItems) * TCheckListBox::kItemHeight;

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

void TMainWindow::BuildClient() {
    FClient = new QWidget(this);
    FClient->setObjectName(QStringLiteral("Client"));
    setCentralWidget(FClient);
    auto* clientLayout = new TAlignLayout(FClient);
    FClientLayout = clientLayout;

    BuildLeftColumn();
    clientLayout->AddWidget(FLeftColumn, TAlign::alLeft, kLeftColumnWidth, kLeftColumnWidth);

    auto* columnSplitter = new TSplitter(clientLayout, FLeftColumn, TAlign::alLeft, false, FClient);
    columnSplitter->setObjectName(QStringLiteral("Splitter1"));
    columnSplitter->SetClientKeep(kFigureMinWidth);
    columnSplitter->OnMoved = [this](int extent) { FChosenColumnWidth = extent; };
    clientLayout->AddWidget(columnSplitter, TAlign::alLeft, kSplitterWidth, kSplitterWidth);

    BuildFigurePanel();
    clientLayout->AddWidget(FFigurePanel, TAlign::alClient);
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

    // A line under the pages while a field holds a number written with the
    // other decimal separator; no room taken otherwise.
    FSeparatorNote = new QLabel(FLeftColumn);
    FSeparatorNote->setObjectName(QStringLiteral("lbSeparator"));
    FSeparatorNote->setWordWrap(true);
    FSeparatorNote->setIndent(kNoteIndent);
    FSeparatorNote->hide();
    layout->AddWidget(FSeparatorNote, TAlign::alTop, 0, 0);

    BuildSectionBand();
    layout->AddWidget(FSectionBand, TAlign::alTop, kSectionBandHeight, kSectionBandHeight);
    FLeftColumn->installEventFilter(this);

    auto* reportSplitter = new TSplitter(layout, FSectionBand, TAlign::alTop, true, FLeftColumn);
    reportSplitter->setObjectName(QStringLiteral("Splitter2"));
    reportSplitter->OnMoved = [this](int extent) { FChosenBandHeight = extent; };
    FRememberedBandHeight = std::max(0, UserSettings().value(kListsHeightSetting, 0).toInt());
    layout->AddWidget(reportSplitter, TAlign::alTop, kSplitterWidth, kSplitterWidth);
    FColumnLayout = layout;

    // A quiet line over a report that no longer matches the edits.
    FStaleNote = new QLabel(QStringLiteral("Отчёт относится к предыдущему расчёту"), FLeftColumn);
    FStaleNote->setObjectName(QStringLiteral("lbStale"));
    FStaleNote->setIndent(kNoteIndent);
    QFont quiet = FStaleNote->font();
    quiet.setItalic(true);
    FStaleNote->setFont(quiet);
    FStaleNote->hide();
    layout->AddWidget(FStaleNote, TAlign::alTop, 0, 0);

    FReport = new QPlainTextEdit(FLeftColumn);
    FReport->setObjectName(QStringLiteral("mmResult"));
    FReport->setReadOnly(true);
    // Nothing to undo in a report, which is rewritten on every step of a drag.
    FReport->setUndoRedoEnabled(false);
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

// The band of check lists keeps its start height at the start size; when the
// column grows, the band grows with it until every open panel fits, while
// the report keeps at least its start height.  A height the user chose with
// the splitter holds from then on, and is remembered for the next run.
void TMainWindow::FitSectionBand() {
    if (FColumnLayout == nullptr) return;
    const int room =
            FLeftColumn->contentsRect().height() - kPagesHeight - kSplitterWidth - kStartReportHeight;
    int wanted = FChosenBandHeight;
    // A height from an earlier run holds where the report keeps its start
    // height beside it: a smaller screen does not squeeze the report away.
    if (wanted == 0 && FRememberedBandHeight != 0) wanted = std::min(FRememberedBandHeight, room);
    if (wanted == 0) wanted = std::min(FSectionGroup->ContentHeight(), room);
    wanted = std::max(wanted, kSectionBandHeight);
    if (FColumnLayout->Extent(FSectionBand) != wanted) FColumnLayout->SetExtent(FSectionBand, wanted);
}

void TMainWindow::RememberLayout() {
    QSettings settings = UserSettings();
    if (FChosenBandHeight != 0) settings.setValue(kListsHeightSetting, FChosenBandHeight);
    const QScreen* on = screen();
    if (on == nullptr) return;
    const QString group = kWindowGroup + on->name();
    settings.setValue(kLastScreenSetting, on->name());
    // A maximized window keeps the place it had before, for when it is
    // restored.
    const QRect normal = normalGeometry();
    const QPoint frameOffset = geometry().topLeft() - frameGeometry().topLeft();
    settings.setValue(group + kSizeSetting, normal.size());
    settings.setValue(group + kPlaceSetting, normal.topLeft() - frameOffset);
    settings.setValue(group + kMaximizedSetting, isMaximized());
    if (FChosenColumnWidth != 0) settings.setValue(group + kColumnWidthSetting, FChosenColumnWidth);
}

void TMainWindow::PlaceAtStart() {
    const QSettings settings = UserSettings();
    QScreen* on = QGuiApplication::primaryScreen();
    const QString last = settings.value(kLastScreenSetting).toString();
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == last) on = screen;
    const QString group = kWindowGroup + (on != nullptr ? on->name() : QString());
    const QSize size = settings.value(group + kSizeSetting).toSize();
    if (on == nullptr || !size.isValid()) {
        CentreOnScreen(this);
        return;
    }
    // Kept on the screen as it is now: no larger than its free area, and
    // inside it.
    const QRect area = on->availableGeometry();
    const QSize kept = size.boundedTo(area.size()).expandedTo(minimumSize());
    const QPoint place = settings.value(group + kPlaceSetting).toPoint();
    const QPoint inside(
            std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - kept.width())),
            std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() + 1 - kept.height())));
    resize(kept);
    move(inside);
    FKeepOnScreen = true;
    const int column = settings.value(group + kColumnWidthSetting, 0).toInt();
    if (column > kLeftColumnWidth) {
        FChosenColumnWidth = column;
        FClientLayout->SetExtent(FLeftColumn, column);
    }
    if (settings.value(group + kMaximizedSetting, false).toBool())
        setWindowState(windowState() | Qt::WindowMaximized);
}

}  // namespace geomer
