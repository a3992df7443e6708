/*
 * Builds the main window, feeds its input to the calculation and shows the result. The constructor
 * assembles the widgets panel by panel, connects them in Wire and ends with FormCreate, which
 * makes the scene and the number format the handlers depend on. A press of btRun gathers every
 * input into a TCalcInput, which TCalcCommand::Run turns into report lines in the memo and a
 * figure in DrawScene; the paint handler later redraws that scene. DrawScene is the state shared
 * between these steps: closing the window resets it, so code that uses it checks for null first.
 */
#include "ui/form1.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include "calc/input_helpers.hpp"
#include "numeric/errors.hpp"
#include "ui/align_layout.hpp"
#include "ui/application.hpp"
#include "ui/category_panels.hpp"
#include "ui/form2.hpp"
#include "ui/input_pages.hpp"
#include "ui/paint_box.hpp"
#include "ui/updown.hpp"

namespace geomer {

namespace {

// The report goes straight into the memo, line by line, so that a fault in
// the middle leaves the lines written before it.
class TMemoSink : public TReportSink {
public:
    // Only a reference is kept, so the memo must outlive the sink; btRunClick makes a fresh one on
    // the stack for each run.
    explicit TMemoSink(QPlainTextEdit& memo) : FMemo(memo) {}
    void Clear() override { FMemo.clear(); }
    void Add(const std::string& line) override { FMemo.appendPlainText(QString::fromStdString(line)); }

private:
    QPlainTextEdit& FMemo;
};

// The two Text overloads are the border between Qt's strings and the calculation's std::string
// texts; both directions use UTF-8, so non-ASCII letters survive.
QString Text(const std::string& s) {
    return QString::fromStdString(s);
}
std::string Text(const QLineEdit* edit) {
    return edit->text().toStdString();
}

// Texts and edits are paired by index, so both arrays must list their values in the same order. N
// is deduced from both, and a differing count does not compile.
template <std::size_t N>
void WriteTexts(const std::array<std::string, N>& texts, const std::array<QLineEdit*, N>& edits) {
    for (std::size_t i = 0; i < N; ++i) edits[i]->setText(Text(texts[i]));
}

// Only rbtGrd is asked: whenever it is not checked, the unit counts as radians.
TAngleUnit AngleUnit(const TAnglePage* page) {
    return page->rbtGrd->isChecked() ? TAngleUnit::Degrees : TAngleUnit::Radians;
}

// Row i of the list becomes ticks[i]. N cannot be deduced from the argument, so the caller names
// it, and it has to match the number of items BuildPanel2 gave that list.
template <std::size_t N>
std::array<bool, N> Ticks(const TCheckListBox* list) {
    std::array<bool, N> ticks{};
    for (std::size_t i = 0; i < N; ++i) ticks[i] = list->Checked(static_cast<int>(i));
    return ticks;
}

// Tabs as narrow as the captions allow, so that the three pages' captions
// fit side by side in the column's smallest width.
class TCompactTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return 12;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// The parent owns the new panel through Qt's object tree, so the caller never deletes it.
QFrame* MakePanel(const char* name, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

}  // namespace

QFont WindowFont() {
    // With the real Tahoma the captions fit as placed, so no measuring is needed.
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"))) {
        QFont tahoma(QStringLiteral("Tahoma"));
        tahoma.setPointSize(8);
        return tahoma;
    }
    // The pages place their captions for Tahoma, a narrow face.  A wider
    // system face is narrowed just enough that the longest caption keeps
    // clear of the edit beside it (a condensed face where the system has one,
    // else a horizontally scaled one).
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(8);
    constexpr int kRoom = 92;  // "Сторона AC (b) =" from x 4 up to the edit at x 98
    const QString widest = QStringLiteral("Сторона AC (b) =");
    const int width = QFontMetrics(font).horizontalAdvance(widest);
    // For a caption 115 pixels wide, stretch is 100 * 92 / 115 = 80 percent. At 150 pixels the
    // division gives 61, the font gets the floor of 62, and the loop below does not run, so a very
    // wide face may still exceed the room.
    if (width > kRoom) {
        int stretch = 100 * kRoom / width;
        font.setStretch(std::max(stretch, 62));
        // Rounding in the face may leave it a pixel too wide; step down.
        while (stretch > 62 && QFontMetrics(font).horizontalAdvance(widest) > kRoom)
            font.setStretch(--stretch);
    }
    return font;
}

// The order matters: the font is set before BuildMenu, which copies it into the menus; Client and
// its layout must exist before the panels placed in them; SetTabOrder and Wire dereference widgets
// made by the Build methods; FormCreate ticks a list that BuildPanel2 made.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Геомер"));
    setFont(WindowFont());

    BuildMenu();

    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    setCentralWidget(Client);
    FClientLayout = new TAlignLayout(Client);

    BuildPanel3();
    // Panel3 and the splitter take their widths from the left in the order they are added, and
    // Panel1 gets the rest as the client.
    FClientLayout->AddWidget(Panel3, TAlign::alLeft, 335, 335);

    Splitter1 = new TSplitter(FClientLayout, Panel3, TAlign::alLeft, false, Client);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->SetClientKeep(100);
    FClientLayout->AddWidget(Splitter1, TAlign::alLeft, 10, 10);

    BuildPanel1();
    FClientLayout->AddWidget(Panel1, TAlign::alClient);

    SetTabOrder();
    Wire();

    // A first minimum that ignores the window frame; showEvent lowers it once the frame's size can
    // be measured.
    setMinimumSize(kMinOuterWidth, kMinOuterHeight);
    // The menu bar lies inside the main window's own size, so its height is added to leave the
    // client area kClientHeight.
    resize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());

    Guard([&] { FormCreate(this); });
}

TForm1::~TForm1() = default;

void TForm1::BuildMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Program1 = MainMenu1->addMenu(QStringLiteral("Программа"));
    Program1->setObjectName(QStringLiteral("Program1"));
    // A popup menu is a window of its own, and Qt does not pass a parent's font down into windows,
    // so the font is handed over explicitly.
    Program1->setFont(font());
    N1 = Program1->addAction(QStringLiteral("Выход"));
    N1->setObjectName(QStringLiteral("N1"));
    N2 = MainMenu1->addMenu(QStringLiteral("Помощь"));
    N2->setObjectName(QStringLiteral("N2"));
    N2->setFont(font());
    N3 = N2->addAction(QStringLiteral("О программе"));
    N3->setObjectName(QStringLiteral("N3"));
}

// Stacks the left column from the top: input pages 115 pixels high, the section lists 105, a
// splitter 10, and the report memo in whatever remains.
void TForm1::BuildPanel3() {
    Panel3 = MakePanel("Panel3", Client);
    Panel3->setMinimumWidth(335);
    FPanel3Layout = new TAlignLayout(Panel3);

    PageControl1 = new QTabWidget(Panel3);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tbsCoord = new TCoordPage(PageControl1, PageControl1);
    tbsDist = new TDistPage(PageControl1, PageControl1);
    tbsAngle = new TAnglePage(PageControl1, PageControl1);
    PageControl1->addTab(tbsCoord, QStringLiteral("По координатам"));
    PageControl1->addTab(tbsDist, QStringLiteral("По сторонам"));
    PageControl1->addTab(tbsAngle, QStringLiteral("По углу и сторонам"));
    PageControl1->setCurrentWidget(tbsCoord);
    auto* tabStyle = new TCompactTabStyle;
    // QWidget::setStyle does not take ownership, so the style is parented to the tab control and
    // is deleted along with it.
    tabStyle->setParent(PageControl1);
    PageControl1->tabBar()->setStyle(tabStyle);
    FPanel3Layout->AddWidget(PageControl1, TAlign::alTop, 115, 115);

    BuildPanel2();
    FPanel3Layout->AddWidget(Panel2, TAlign::alTop, 105, 105);

    Splitter2 = new TSplitter(FPanel3Layout, Panel2, TAlign::alTop, true, Panel3);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    FPanel3Layout->AddWidget(Splitter2, TAlign::alTop, 10, 10);

    mmResult = new QPlainTextEdit(Panel3);
    mmResult->setObjectName(QStringLiteral("mmResult"));
    mmResult->setReadOnly(true);
    mmResult->setFrameShape(QFrame::NoFrame);
    mmResult->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mmResult->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mmResult->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mmResult->setMinimumSize(0, 0);
    FPanel3Layout->AddWidget(mmResult, TAlign::alClient);
}

// The rectangles below are given for a design size of 333 by 105. The lists are anchored on all
// sides, while the button keeps its distance to the right and bottom edges.
void TForm1::BuildPanel2() {
    Panel2 = new QWidget(Panel3);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setMinimumHeight(105);
    auto* anchors = new TAnchors(Panel2, QSize(333, 105));

    CategoryPanelGroup1 = new TCategoryPanelGroup(Panel2);
    CategoryPanelGroup1->setObjectName(QStringLiteral("CategoryPanelGroup1"));
    CategoryPanelGroup1->setFocusPolicy(Qt::NoFocus);
    anchors->Add(CategoryPanelGroup1, {0, 0, 242, 105}, akAll);

    // One row describes one category panel, its check list and the two member fields that receive
    // the pointers. The order of `items` is the order of the flags Ticks reads in ReadInput, so
    // reordering or inserting an item changes which section a tick stands for.
    struct TPanelDesign {
        const char* panel;
        const char* list;
        QString caption;
        int height;
        QStringList items;
        TCategoryPanel** panelField;
        TCheckListBox** listField;
    };
    const TPanelDesign designs[] = {
            {"CategoryPanel1",
             "clbTriangle",
             QStringLiteral("Треугольник"),
             84,
             {QStringLiteral("Длины сторон"), QStringLiteral("Периметр"), QStringLiteral("Площадь"),
              QStringLiteral("Углы"), QStringLiteral("Центр тяжести")},
             &CategoryPanel1,
             &clbTriangle},
            {"CategoryPanel2",
             "clbCircle",
             QStringLiteral("Окружности"),
             46,
             {QStringLiteral("Вписанная окружность"), QStringLiteral("Описанная окружность")},
             &CategoryPanel2,
             &clbCircle},
            {"CategoryPanel3",
             "clbMedian",
             QStringLiteral("Медианы"),
             58,
             {QStringLiteral("Медиана из A"), QStringLiteral("Медиана из B"), QStringLiteral("Медиана из C")},
             &CategoryPanel3,
             &clbMedian},
            {"CategoryPanel4",
             "clbHeight",
             QStringLiteral("Высоты"),
             58,
             {QStringLiteral("Высота из A"), QStringLiteral("Высота из B"), QStringLiteral("Высота из C")},
             &CategoryPanel4,
             &clbHeight},
    };
    for (const TPanelDesign& d : designs) {
        TCategoryPanel* panel = CategoryPanelGroup1->AddPanel(d.caption, d.height);
        panel->setObjectName(QString::fromLatin1(d.panel));
        auto* list = new TCheckListBox(d.items, panel);
        list->setObjectName(QString::fromLatin1(d.list));
        panel->SetCheckList(list);
        *d.panelField = panel;
        *d.listField = list;
    }
    // Only the triangle panel starts open, the one whose sections FormCreate ticks.
    CategoryPanel2->SetCollapsed(true);
    CategoryPanel3->SetCollapsed(true);
    CategoryPanel4->SetCollapsed(true);

    btRun = new QPushButton(QStringLiteral("Расчет"), Panel2);
    btRun->setObjectName(QStringLiteral("btRun"));
    btRun->setAutoDefault(false);
    // The button ends at 250 + 73 = 323 across and 64 + 35 = 99 down, which leaves 10 pixels to
    // the right edge and 6 to the bottom of the 333 by 105 design.
    anchors->Add(btRun, {250, 64, 73, 35}, akRight | akBottom);
}

void TForm1::BuildPanel1() {
    Panel1 = MakePanel("Panel1", Client);
    Panel1->setMinimumWidth(100);
    // A child widget normally lets its parent's background show through; without this the white
    // window colour set below would not be painted.
    Panel1->setAutoFillBackground(true);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(white);
    auto* layout = new TAlignLayout(Panel1);

    PaintBox1 = new TPaintBox(Panel1);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    layout->AddWidget(PaintBox1, TAlign::alClient);
}

// Runs after all panels are built, since it needs every widget in the chain. setTabOrder links
// just two widgets at a time, so the calls go through the chain from front to back, each starting
// where the previous one ended.
void TForm1::SetTabOrder() {
    QList<QWidget*> chain{PageControl1};
    chain += tbsCoord->TabOrder();
    chain += tbsDist->TabOrder();
    chain += tbsAngle->TabOrder();
    chain += QList<QWidget*>{clbTriangle, clbCircle, clbMedian, clbHeight, btRun, mmResult};
    for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void TForm1::Wire() {
    // The inner lambda outlives this method, so it captures the button and the handler by value;
    // the button is also passed on as the sender.
    auto onClick = [this](QPushButton* button, void (TForm1::*handler)(QObject*)) {
        connect(button, &QPushButton::clicked, this,
                [this, button, handler] { Guard([&] { (this->*handler)(button); }); });
    };
    onClick(btRun, &TForm1::btRunClick);
    onClick(tbsCoord->BitBtn1, &TForm1::BitBtn1Click);
    onClick(tbsCoord->BitBtn2, &TForm1::BitBtn2Click);
    onClick(tbsDist->BitBtn3, &TForm1::BitBtn3Click);
    onClick(tbsDist->BitBtn4, &TForm1::BitBtn4Click);
    onClick(tbsAngle->BitBtn5, &TForm1::BitBtn5Click);
    onClick(tbsAngle->BitBtn6, &TForm1::BitBtn6Click);

    // The unit handlers run only when the selection really changes.
    connect(tbsAngle->rbtGrd, &QRadioButton::toggled, this, [this](bool checked) {
        // One switch of unit makes both radio buttons emit toggled, one with false and one with
        // true. Acting on true alone gives a single conversion per switch.
        if (checked) Guard([&] { rbtGrdClick(tbsAngle->rbtGrd); });
    });
    connect(tbsAngle->rbtRad, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) Guard([&] { rbtRadClick(tbsAngle->rbtRad); });
    });

    connect(N1, &QAction::triggered, this, [this] { Guard([&] { N1Click(N1); }); });
    connect(N3, &QAction::triggered, this, [this] { Guard([&] { N3Click(N3); }); });

    PaintBox1->OnPaint = [this](QObject* sender) { PaintBox1Paint(sender); };
}

// ---------------------------------------------------------------------------
// Window events

void TForm1::closeEvent(QCloseEvent* event) {
    // The scene is released before the close is accepted; a paint or a click arriving afterwards
    // finds DrawScene null and does nothing.
    Guard([&] { FormClose(this); });
    event->accept();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A window is shown again after being hidden, but the frame must be subtracted only on the
    // first showing.
    if (FShownOnce) return;
    FShownOnce = true;
    // The smallest size counts the frame, which is known only now.
    const QSize frame = frameGeometry().size() - geometry().size();
    // If the frame adds 16 pixels across, the minimum becomes kMinOuterWidth - 16, so that the
    // outer window is again kMinOuterWidth at its smallest. The floor of 0 keeps a thick frame
    // from yielding a negative size, which Qt rejects.
    setMinimumSize(std::max(0, kMinOuterWidth - frame.width()),
                   std::max(0, kMinOuterHeight - frame.height()));
}

// ---------------------------------------------------------------------------
// Handlers

void TForm1::FormCreate(QObject*) {
    DrawScene = std::make_unique<TDrawScene>();
    // The separator comes from the system's locale, once at start. ReadInput and the angle
    // handlers pass this same format on, so that texts written into the edits and texts read from
    // them agree.
    FNumberFormat.decimalSeparator = QLocale::system().decimalPoint().toStdString();
    clbTriangle->CheckAll(true);
}

void TForm1::FormClose(QObject*) {
    // A null DrawScene is the mark of a closed window, which PaintBox1Paint and btRunClick test
    // for.
    DrawScene.reset();
}

void TForm1::PaintBox1Paint(QObject*) {
    // Nothing is drawn once the window has closed or while the scene is not visible.
    if (DrawScene && DrawScene->Visible()) DrawScene->Draw();
}

void TForm1::N1Click(QObject*) {
    close();
}

void TForm1::N3Click(QObject*) {
    if (Form2 != nullptr) Form2->ShowModal();
}

// Takes a snapshot of the texts and ticks without parsing any of them. All three pages are copied
// whichever is in front, and `page` tells the calculation which one counts; any front page other
// than the sides or angle page is taken as the vertices.
TCalcInput TForm1::ReadInput() const {
    TCalcInput input;
    QWidget* front = PageControl1->currentWidget();
    input.page = front == tbsDist    ? TInputPage::Sides
                 : front == tbsAngle ? TInputPage::AngleAndSides
                                     : TInputPage::Vertices;
    // The order is x, y for each vertex in turn, the same order in which BitBtn1Click and
    // BitBtn2Click fill the edits.
    input.vertices = {Text(tbsCoord->edX1), Text(tbsCoord->edY1), Text(tbsCoord->edX2),
                      Text(tbsCoord->edY2), Text(tbsCoord->edX3), Text(tbsCoord->edY3)};
    input.sides = {Text(tbsDist->edA), Text(tbsDist->edB), Text(tbsDist->edC)};
    input.angleSideAB = Text(tbsAngle->edAB);
    input.angleSideAC = Text(tbsAngle->edAC);
    input.angle = Text(tbsAngle->edBAC);
    input.unit = AngleUnit(tbsAngle);
    // The counts 5, 2, 3 and 3 match the item lists in BuildPanel2; an item added there needs its
    // count changed here as well.
    input.sections.triangle = Ticks<5>(clbTriangle);
    input.sections.circle = Ticks<2>(clbCircle);
    input.sections.median = Ticks<3>(clbMedian);
    input.sections.height = Ticks<3>(clbHeight);
    input.format = FNumberFormat;
    return input;
}

void TForm1::btRunClick(QObject*) {
    if (!DrawScene) return;
    // The input is copied in full before the run, so the calculation works from fixed values and
    // not from the widgets.
    const TCalcInput input = ReadInput();
    TMemoSink report(*mmResult);
    // Run reports failure through the outcome: a Rejected stage brings a warning with its message,
    // while a captured exception is rethrown below, inside the Guard that Wire put around this
    // handler. Report lines already added stay in the memo.
    const TCalcOutcome outcome = TCalcCommand::Run(input, report, *DrawScene, &PaintBox1->Canvas());
    if (outcome.stage == TCalcStage::Rejected) ShowWarning(outcome.message);
    // A fault goes on to the error box, as any exception out of a handler.
    if (outcome.fault) std::rethrow_exception(outcome.fault);
}

void TForm1::BitBtn1Click(QObject*) {
    WriteTexts(ResetVertexTexts(), std::array<QLineEdit*, 6>{tbsCoord->edX1, tbsCoord->edY1, tbsCoord->edX2,
                                                             tbsCoord->edY2, tbsCoord->edX3, tbsCoord->edY3});
}

void TForm1::BitBtn2Click(QObject*) {
    // The demo buttons of all three pages draw from the one generator FDemoRandom.
    WriteTexts(DemoVertexTexts(FDemoRandom),
               std::array<QLineEdit*, 6>{tbsCoord->edX1, tbsCoord->edY1, tbsCoord->edX2, tbsCoord->edY2,
                                         tbsCoord->edX3, tbsCoord->edY3});
}

void TForm1::BitBtn3Click(QObject*) {
    WriteTexts(ResetSideTexts(), std::array<QLineEdit*, 3>{tbsDist->edA, tbsDist->edB, tbsDist->edC});
}

void TForm1::BitBtn4Click(QObject*) {
    WriteTexts(DemoSideTexts(FDemoRandom),
               std::array<QLineEdit*, 3>{tbsDist->edA, tbsDist->edB, tbsDist->edC});
}

void TForm1::BitBtn5Click(QObject*) {
    // The unit in force and the number format are passed along because the angle is written as
    // text, which depends on both.
    const TAngleTexts reset = ResetAngleTexts(AngleUnit(tbsAngle), FNumberFormat);
    tbsAngle->edBAC->setText(Text(reset.angle));
    tbsAngle->edAC->setText(Text(reset.sideAC));
    tbsAngle->edAB->setText(Text(reset.sideAB));
}

void TForm1::BitBtn6Click(QObject*) {
    const TAngleTexts demo = DemoAngleTexts(FDemoRandom, AngleUnit(tbsAngle), FNumberFormat);
    tbsAngle->edAB->setText(Text(demo.sideAB));
    tbsAngle->edAC->setText(Text(demo.sideAC));
    tbsAngle->edBAC->setText(Text(demo.angle));
}

// Called after the radio button has already changed. ConvertAngleText is told only the target
// unit, so the text has to be in the other one still: 180 degrees becomes about 3.14 on the switch
// to radians, and a second call for the same switch would convert that result again.
void TForm1::ConvertAngle(TAngleUnit to) {
    std::optional<std::string> converted;
    try {
        converted = ConvertAngleText(Text(tbsAngle->edBAC), to, FNumberFormat);
    } catch (const EConvertError&) {
        // Text that is not a number brings a warning and stays as typed, while the newly chosen
        // unit remains selected.
        ShowWarning(kWarnAngleUnit);
        return;
    }
    // An empty optional means there is nothing to write, and the edit keeps its text without a
    // warning.
    if (converted) tbsAngle->edBAC->setText(Text(*converted));
}

void TForm1::rbtGrdClick(QObject*) {
    ConvertAngle(TAngleUnit::Degrees);
}
void TForm1::rbtRadClick(QObject*) {
    ConvertAngle(TAngleUnit::Radians);
}

}  // namespace geomer
