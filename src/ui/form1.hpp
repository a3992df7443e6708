#pragma once
// The main window: the three input pages, the check lists that choose the
// report's sections, the button "Расчет", the report and the drawing area.
//
// Every control has its own field, named as in the window's design, and the
// same object name, so that it can be found by name.  Event handlers keep
// the design's names and run through Guard(): an exception that escapes one
// is shown in the error box.

#include <QMainWindow>

#include <memory>

#include "calc/calc_command.hpp"
#include "numeric/numtext.hpp"
#include "numeric/random.hpp"
#include "scene/scene.hpp"

class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace geomer {

class TAlignLayout;
class TAnglePage;
class TCategoryPanel;
class TCategoryPanelGroup;
class TCheckListBox;
class TCoordPage;
class TDistPage;
class TPaintBox;
class TSplitter;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // The client area at start, below the menu.
    static constexpr int kClientWidth = 700;
    static constexpr int kClientHeight = 452;
    // The smallest outer window size.
    static constexpr int kMinOuterWidth = 480;
    static constexpr int kMinOuterHeight = 370;

    // Builds the window, hidden, and runs FormCreate.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Controls, in the order of the design.
    QWidget* Client;  // the client area under the menu
    QFrame* Panel3;
    QTabWidget* PageControl1;
    TCoordPage* tbsCoord;
    TDistPage* tbsDist;
    TAnglePage* tbsAngle;
    QWidget* Panel2;
    TCategoryPanelGroup* CategoryPanelGroup1;
    TCategoryPanel* CategoryPanel1;
    TCheckListBox* clbTriangle;
    TCategoryPanel* CategoryPanel2;
    TCheckListBox* clbCircle;
    TCategoryPanel* CategoryPanel3;
    TCheckListBox* clbMedian;
    TCategoryPanel* CategoryPanel4;
    TCheckListBox* clbHeight;
    QPushButton* btRun;
    TSplitter* Splitter2;
    QPlainTextEdit* mmResult;
    TSplitter* Splitter1;
    QFrame* Panel1;
    TPaintBox* PaintBox1;
    QMenuBar* MainMenu1;
    QMenu* Program1;
    QAction* N1;
    QMenu* N2;
    QAction* N3;

    TAlignLayout* ClientLayout() const { return FClientLayout; }
    TAlignLayout* Panel3Layout() const { return FPanel3Layout; }

    // The scene, for those who look at it (null once the window has closed).
    const TDrawScene* Scene() const { return DrawScene.get(); }

    // What the calculation command reads of the window.
    TCalcInput ReadInput() const;

    // How the window writes and reads numbers: the user's locale's at start.
    const TFormatSettings& NumberFormat() const { return FNumberFormat; }
    void SetNumberFormat(TFormatSettings format) { FNumberFormat = std::move(format); }
    // The demo sequence that the Demo buttons of the three pages share.
    TRandom& DemoRandom() { return FDemoRandom; }

    // Handlers.
    void FormCreate(QObject* Sender);
    void FormClose(QObject* Sender);
    void PaintBox1Paint(QObject* Sender);
    void N1Click(QObject* Sender);
    void N3Click(QObject* Sender);
    void btRunClick(QObject* Sender);
    void BitBtn1Click(QObject* Sender);
    void BitBtn2Click(QObject* Sender);
    void BitBtn3Click(QObject* Sender);
    void BitBtn4Click(QObject* Sender);
    void BitBtn5Click(QObject* Sender);
    void BitBtn6Click(QObject* Sender);
    void rbtGrdClick(QObject* Sender);
    void rbtRadClick(QObject* Sender);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildMenu();
    void BuildPanel3();
    void BuildPanel2();
    void BuildPanel1();
    void SetTabOrder();
    void Wire();
    void ConvertAngle(TAngleUnit to);

    std::unique_ptr<TDrawScene> DrawScene;
    TAlignLayout* FClientLayout = nullptr;
    TAlignLayout* FPanel3Layout = nullptr;
    bool FShownOnce = false;
    TFormatSettings FNumberFormat;
    TRandom FDemoRandom;
};

// The window's font: Tahoma where the system has it, else the system's
// sans-serif, 8 points.
QFont WindowFont();

}  // namespace geomer
