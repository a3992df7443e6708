#pragma once
// The window "Решение треугольника": a triangle from any three of its
// elements, every solution side by side, or the reason there is none.
// "Построить" over a solution hands its sides to the main window.  The
// dialog keeps nothing beyond the run of the program.
//
// The elements, grouped as a school course names them: the sides a, b, c;
// the angles A, B, C, each given as an angle (in the unit of "Градусы" /
// "Радианы") or by its sine, cosine, tangent or cotangent; the altitudes,
// medians and bisectors ha … lc; the radii R, r, the area S and the
// perimeter P.  Once three fields are filled the others are disabled, until
// one of the three is cleared.  The filled fields are read as the NAME=VALUE
// texts of geomer-calc solve ("a=1,5", "sinA=0,28") by the same reader, so
// that the window and the command cannot tell a triangle apart.
//
// Object names: edSolveSideA … C, edSolveAngleA … C (with the form of each
// angle cbSolveFormA … C), edSolveAltitudeA … C, edSolveMedianA … C,
// edSolveBisectorA … C, edSolveCircumradius, edSolveInradius, edSolveArea,
// edSolvePerimeter, rbtSolveDeg, rbtSolveRad, btSolve, btSolveClose,
// lbSolveHint, lbSolveReason, scSolveResults (the solutions' scroll area),
// lbSolveCommon (the elements every solution shares) and per solution N
// (from 1) gbSolutionN, mmSolutionN, btBuildN.
//
// Tab goes through the sides a, b, c, then the angles A, B, C and their
// forms, then the other groups in order.  Switching "Градусы"/"Радианы"
// converts the angles typed as angles as the main window's unit switch does
// (degrees with minutes and seconds too); any change of the input takes the
// old solutions away.  Each solution's lines show whole; the window takes
// the size of its content after each solve, as far as its screen has room,
// and stays on the screen: the solutions scroll where they do not fit.

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "numeric/angle_unit.hpp"
#include "numeric/numtext.hpp"
#include "solve/solve_input.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QHBoxLayout;
class QWidget;

namespace geomer {

class TAngleSwitch;
class TContentScrollArea;
struct TSolveRun;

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

    // The size of the content, within the room of the screen.
    QSize sizeHint() const override;

private:
    // One field of the window: its edit, the label before it (for an angle
    // the selector of its form) and the element it gives.
    struct TField {
        QLineEdit* edit = nullptr;
        QWidget* label = nullptr;
        QComboBox* form = nullptr;  // angles only
        std::size_t element = 0;    // index into the table of elements
    };

    void ShowReason(const QString& reason);
    void ShowSolutions(const TSolveInput& input, const TSolveRun& run);
    void ClearResults();
    void SwitchUnit(TAngleUnit to);
    void ChangeForm(const TField& field);
    // Disables the empty fields while three are filled, enables every field
    // otherwise, and says which it is in the hint.
    void FollowFilled();
    // How the field gives its element: an angle by its selector, any
    // other element as itself.
    static TAngleForm FormOf(const TField& field);
    // The NAME of the reader for what the field gives: "a", "A", "sinA".
    static std::string ArgumentName(const TField& field);
    // The reason for a field whose text is not a value of its element:
    // "Некорректно задана высота ha", "Некорректно задан sin A".
    static QString InvalidReason(const TField& field);
    // The window fitted to what it shows.
    void FitContent();

    const TFormatSettings& FFormat;
    bool FSteps = false;
    std::vector<TField> FFields;
    std::array<QLineEdit*, 3> FAngleEdits{};
    QLabel* FHint = nullptr;
    QRadioButton* FDegrees = nullptr;
    QRadioButton* FRadians = nullptr;
    TAngleSwitch* FAngleSwitch = nullptr;
    QLabel* FReason = nullptr;
    QLabel* FCommon = nullptr;
    TContentScrollArea* FResultsArea = nullptr;
    QHBoxLayout* FResultsLayout = nullptr;
};

}  // namespace geomer
