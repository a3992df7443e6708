#pragma once
// The main window: the three input pages, the check lists that choose the
// report's sections, the button "Расчет", the report and the drawing area.
//
// Every control carries the object name of the window's description (edX1,
// btRun, clbTriangle, mmResult, PaintBox1 ...); tests and accessibility
// tools find the controls by it.  Handlers run through Guard(): an exception
// that escapes one is shown in the error box.

#include <QMainWindow>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/calc_command.hpp"
#include "calc/figure_elements.hpp"
#include "calc/input_words.hpp"
#include "numeric/numtext.hpp"
#include "numeric/random.hpp"
#include "scene/scene.hpp"
#include "ui/figure_view.hpp"
#include "ui/result_host.hpp"
#include "ui/task_history.hpp"

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace geomer {

class TAboutWindow;
class TAngleSwitch;
class TAnglePage;
class TAlignLayout;
class TCategoryPanelGroup;
class TCheckListBox;
class TCoordPage;
class THelpWindow;
class TPaintBox;
class TPainterCanvas;
class TReadingMenu;
class TResultActions;
class TSidesPage;
class TSolveDialog;
class TTaskHistory;

class TMainWindow : public QMainWindow, private TFigureHost, private TResultHost {
    Q_OBJECT
public:
    // The client area at start, below the menu.
    static constexpr int kClientWidth = 700;
    static constexpr int kClientHeight = 452;
    // The smallest outer window size.
    static constexpr int kMinOuterWidth = 480;
    static constexpr int kMinOuterHeight = 370;

    // Builds the window, hidden, with a fresh scene and every item of
    // "Треугольник" ticked.
    explicit TMainWindow(QWidget* parent = nullptr);
    ~TMainWindow() override;

    // The window "Справка" (F1) opens, made the first time it is asked for;
    // null until then.
    THelpWindow* HelpWindow() const { return FHelpWindow; }

    // Where the window first shows: the size, place and column width the
    // user left it at on this screen in an earlier run, kept on the screen
    // if that has shrunk since; centred at the start size on a first run.
    void PlaceAtStart();

    // The window "О программе" opens; not owned.  While none is given (or
    // null), the menu item opens one of the main window's own, made the first
    // time it is asked for, so that starting the program does not build a
    // window that may never be opened.
    void SetAboutWindow(TAboutWindow* about) { FAboutWindow = about; }

    // The scene, for those who look at it or draw it elsewhere (null once the
    // window has closed).
    const TDrawScene* Scene() const { return FScene.get(); }
    TDrawScene* Scene() { return FScene.get(); }

    // What saves, copies and prints the result, and opens tasks.
    TResultActions& ResultActions() { return *FResultActions; }
    // Opens the task file at `nativePath` (the system's bytes, as the command
    // line gives it) as "Открыть задание…" does, and calculates it.
    void OpenTaskFile(const QByteArray& nativePath);

    // Puts a task (the page in front, the texts, the angle unit and the
    // ticks) into the controls as they are: no unit conversion, no
    // calculation; the window keeps its number format.  A text goes into its
    // edit as a paste would: its first line, shown from its start.
    void ApplyTask(const TCalcInput& task);

    // The calculation, as "Расчет" runs it: a rejected input shows its
    // warning; a fault is thrown on to the caller's guard.
    void RunCalculation();

    // What the drawn elements are, as the last calculation described them.
    const TFigureElements& FigureElements() const override { return FElements; }
    // Zoom, pan, selection and dragging in the drawing area.
    TFigureView& FigureView() { return *FFigureView; }
    // Undo and redo of the task.
    TTaskHistory& History() { return *FHistory; }
    // How the report is read: the working, degrees-minutes-seconds, places.
    TReadingMenu& ReadingMenu() { return *FReadingMenu; }

    // What the calculation command reads of the window; also the task that
    // is saved and copied as a command line.
    TCalcInput ReadInput() const;

    // How the window writes and reads numbers: the user's locale's at start.
    const TFormatSettings& NumberFormat() const override { return FNumberFormat; }
    // A separator that the number grammar uses (a digit, a sign, E, a blank)
    // is replaced by ".".
    void SetNumberFormat(TFormatSettings format) {
        format.decimalSeparator = UsableDecimalSeparator(format.decimalSeparator);
        FNumberFormat = std::move(format);
        ShowSeparatorSlips();
    }
    // The demo sequence that the Demo buttons of the three pages share.
    TRandom& DemoRandom() { return FDemoRandom; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The check lists in the order of kTickLists.
    std::array<TCheckListBox*, kTickLists.size()> CheckLists() const;

    void BuildMenu();
    // The twelve input edits in the order of a task's texts.
    std::vector<QLineEdit*> TaskEdits() const;
    void BuildViewMenu();
    void BuildHistory();
    void RecalculateShown();
    // Where the controls sit (main_window_layout.cpp).
    void BuildClient();
    void BuildLeftColumn();
    void BuildSectionBand();
    void BuildFigurePanel();
    void SetTabOrder();
    void FitSectionBand();
    // Keeps the height of the check lists the user chose for the next run,
    // and the window's size, place and column width for this screen.
    void RememberLayout();
    void Wire();

    // The calculation, keeping the view on the figure as it is.
    void Calculate();
    // Shows again what `shown` tells of, as its calculation wrote it, with no
    // box (undo and redo).
    void ShowResult(const TShownResult& shown);
    // The note above the report and the faded figure, while what they show
    // is not the calculation of the edits: a later "Расчет" was turned down
    // or faulted, or the ticks have changed since.
    void ShowStaleness();

    // What the result actions ask of the window.
    TCalcInput CurrentTask() const override { return ReadInput(); }
    QString ApplyAndRun(const TCalcInput& task) override;
    // Why the task's texts would not go into the edits, naming the field
    // ("текст поля «A: x1» длиннее 32767 знаков, которые вмещает поле");
    // empty when every text fits.
    QString TaskTextTooLong(const TCalcInput& task) const;
    TDrawScene* ResultScene() override { return FScene.get(); }
    QWidget* HostWidget() override { return this; }

    // What the figure view asks of the window.
    TDrawScene* FigureScene() override { return FScene.get(); }
    bool VerticesDraggable() const override;
    void MarkReportLines(int first, int last, bool scroll) override;
    void ScrollReportTo(int first, int last);
    void BeginVertexMove() override;
    void MoveVertex(int vertex, const std::string& x, const std::string& y) override;
    void EndVertexMove() override;

    // Handlers.
    void PrepareStart();
    void ReleaseScene();
    void PaintFigure();
    void Quit();
    void ShowAbout();
    void ShowHelp();
    void ResetVertices();
    void FillDemoVertices();
    void ResetSides();
    void FillDemoSides();
    void ResetAngle();
    void FillDemoAngle();
    void SwitchToDegrees();
    void SwitchToRadians();
    void ConvertAngle(TAngleUnit to);
    void ShowSolveDialog();
    void BuildFromSides(const std::array<std::string, 3>& sides);

    // Keyboard, screen readers and focus (main_window_desktop.cpp).
    void PrepareDesktop();
    void OpenMenuBar();
    void FocusFirstUnreadEdit();
    // Marks the edits of the page in front that hold no number, each until
    // it is edited.
    void MarkUnreadEdits();
    // Says under the pages which fields of the page in front hold a number
    // written with the other decimal separator, and gives each such field
    // the same words as its tooltip.
    void ShowSeparatorSlips();
    void DescribeFigure();
    void KeepMinimumOuterSize();
    // Once the window manager's frame is known, moves a window placed from
    // an earlier run wholly onto the screen's free area, the frame included.
    void KeepOnScreen();

    QWidget* FClient = nullptr;      // Client: everything under the menu
    QWidget* FLeftColumn = nullptr;  // Panel3: pages, check lists, report
    QTabWidget* FPages = nullptr;    // PageControl1
    TCoordPage* FCoordPage = nullptr;
    TSidesPage* FSidesPage = nullptr;
    TAnglePage* FAnglePage = nullptr;
    QWidget* FSectionBand = nullptr;  // Panel2: check lists and btRun
    TCategoryPanelGroup* FSectionGroup = nullptr;
    TAlignLayout* FColumnLayout = nullptr;  // docks the left column's parts
    TAlignLayout* FClientLayout = nullptr;  // docks the column, Splitter1 and the figure
    int FChosenColumnWidth = 0;             // set by Splitter1; 0: as at start
    bool FKeepOnScreen = false;             // placed from an earlier run, frame not yet counted
    int FChosenBandHeight = 0;              // set by the splitter; 0: fitted to the lists
    int FRememberedBandHeight = 0;          // chosen in an earlier run; 0: none
    TCheckListBox* FTriangleItems = nullptr;
    TCheckListBox* FCircleItems = nullptr;
    TCheckListBox* FMedianItems = nullptr;
    TCheckListBox* FHeightItems = nullptr;
    TCheckListBox* FExtraItems = nullptr;
    QPushButton* FRunButton = nullptr;
    QPlainTextEdit* FReport = nullptr;     // mmResult
    QLabel* FStaleNote = nullptr;          // above the report while it is stale
    QLabel* FSeparatorNote = nullptr;      // under the pages while a number has the other separator
    QWidget* FFigurePanel = nullptr;       // Panel1
    TPaintBox* FFigure = nullptr;          // PaintBox1
    TFigureView* FFigureView = nullptr;    // zoom, pan and the rest; a child of FFigure
    TReadingMenu* FReadingMenu = nullptr;  // the reading items of "Вид"; a child of this window
    TTaskHistory* FHistory = nullptr;      // undo and redo of the task; a child of this window
    QAction* FQuitAction = nullptr;        // N1
    QAction* FHelpAction = nullptr;        // actHelp: the user's guide, F1
    QAction* FAboutAction = nullptr;       // N3
    THelpWindow* FHelpWindow = nullptr;    // made on first use; a child of this window
    TResultActions* FResultActions = nullptr;
    QAction* FSolveAction = nullptr;  // actSolve
    TSolveDialog* FSolveDialog = nullptr;
    QAction* FRunAction = nullptr;  // F9 and Ctrl+Return anywhere in the window

    TAngleSwitch* FAngleSwitch = nullptr;     // the angle edit's text over unit switches
    TAboutWindow* FAboutWindow = nullptr;     // given, not owned
    TAboutWindow* FOwnAboutWindow = nullptr;  // made on first use; a child of this window
    std::unique_ptr<TPainterCanvas> FCanvas;
    std::unique_ptr<TDrawScene> FScene;  // draws on FCanvas, hence after it
    TFigureElements FElements;
    TShownResult FShown;
    bool FShownOnce = false;
    TFormatSettings FNumberFormat;
    TRandom FDemoRandom;
};

}  // namespace geomer
