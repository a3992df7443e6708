#pragma once
// The window "Решение треугольника": a triangle from any three of its sides
// a, b, c and angles A, B, C, every solution side by side, or the reason
// there is none.  "Построить" under a solution hands its sides to the main
// window.  The dialog keeps nothing beyond the run of the program.
//
// Object names: edSolveSideA, edSolveSideB, edSolveSideC (the sides a, b,
// c), edSolveAngleA, edSolveAngleB, edSolveAngleC, rbtSolveDeg, rbtSolveRad,
// btSolve, lbSolveReason, and per solution N (from 1) gbSolutionN,
// mmSolutionN, btBuildN.
//
// Tab goes through the sides a, b, c, then the angles A, B, C.  Switching
// "Градусы"/"Радианы" converts the typed angles as the main window's unit
// switch does (degrees with minutes and seconds too); any change of the
// input takes the old solutions away.  Each solution's lines show whole,
// and the window takes the size of its content after each solve.

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "numeric/angle_unit.hpp"
#include "numeric/numtext.hpp"
#include "solve/solve_input.hpp"

class QLabel;
class QLineEdit;
class QRadioButton;
class QHBoxLayout;
class QWidget;

namespace geomer {

class TAngleSwitch;
struct TSolution;

class TSolveDialog : public QDialog {
    Q_OBJECT
public:
    // `format`: the main window's number format, read at each use.
    explicit TSolveDialog(const TFormatSettings& format, QWidget* parent = nullptr);

    // Called by "Построить" with the sides a, b, c of that solution, each the
    // shortest text that reads back to the nearest double of the side.
    std::function<void(const std::array<std::string, 3>& sides)> OnBuild;

    // Solves the triangle of the fields, as "Решить" does.
    void Solve();

    // Whether each solution shows the working under its values ("Ход
    // решения" of the main window); taken at the next solving.
    void SetSteps(bool steps) { FSteps = steps; }

private:
    void ShowReason(const QString& reason);
    void ShowSolutions(const TSolveInput& input, const std::vector<TSolution>& solutions);
    void ClearResults();
    void SwitchUnit(TAngleUnit to);
    // The window fitted to what it shows.
    void FitContent();

    const TFormatSettings& FFormat;
    bool FSteps = false;
    std::array<QLineEdit*, 3> FSideEdits{};
    std::array<QLineEdit*, 3> FAngleEdits{};
    QRadioButton* FDegrees = nullptr;
    QRadioButton* FRadians = nullptr;
    TAngleSwitch* FAngleSwitch = nullptr;
    QLabel* FReason = nullptr;
    QWidget* FResults = nullptr;
    QHBoxLayout* FResultsLayout = nullptr;
};

}  // namespace geomer
