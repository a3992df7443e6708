#pragma once
// The three input pages of the main window: by coordinates, by sides, by an
// angle and two sides.  Each page holds its controls, placed at their design
// places and anchored to the page control's edges, and hands out the ones
// the window reads, writes and wires to its handlers.  Every control carries
// the object name of the window's description (edX1, UpDown3, BitBtn1 ...).

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace geomer {

class TAnchors;
class TUpDown;

// What the pages have in common: controls made at their design place and
// kept anchored, and a "Сброс" and a "Демо" button.  `reference` is the page
// control, whose design size is kDesignReference.
class TInputSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kDesignReference{333, 115};

    TInputSheet(const char* name, QWidget* reference, QWidget* parent = nullptr);

    // The controls of the page in tab order.
    virtual QList<QWidget*> TabOrder() const = 0;

    QPushButton* ResetButton() const { return FResetButton; }
    QPushButton* DemoButton() const { return FDemoButton; }

protected:
    QLabel* MakeLabel(const char* name, const QString& caption, QRect rect);
    QLineEdit* MakeEdit(const char* name, const QString& text, QRect rect, unsigned anchors);
    TUpDown* MakeUpDown(const char* name, QLineEdit* edit, QRect rect, unsigned anchors, int min, int max,
                        int position);
    QRadioButton* MakeRadio(const char* name, const QString& caption, QRect rect, unsigned anchors);
    // The "Сброс" button above the "Демо" button, their left edge at `left`.
    void MakeResetAndDemo(const char* resetName, const char* demoName, int left);

private:
    QPushButton* MakeButton(const char* name, const QString& caption, QRect rect, unsigned anchors);

    TAnchors* FAnchors;
    QPushButton* FResetButton = nullptr;
    QPushButton* FDemoButton = nullptr;
};

// Page "По координатам" (tbsCoord).
class TCoordPage : public TInputSheet {
    Q_OBJECT
public:
    explicit TCoordPage(QWidget* reference, QWidget* parent = nullptr);
    QList<QWidget*> TabOrder() const override;

    // x1, y1, x2, y2, x3, y3.
    const std::array<QLineEdit*, 6>& VertexEdits() const { return FVertexEdits; }

private:
    std::array<QLineEdit*, 6> FVertexEdits{};
};

// Page "По сторонам" (tbsDist).
class TSidesPage : public TInputSheet {
    Q_OBJECT
public:
    explicit TSidesPage(QWidget* reference, QWidget* parent = nullptr);
    QList<QWidget*> TabOrder() const override;

    // BC (a), AC (b), AB (c).
    const std::array<QLineEdit*, 3>& SideEdits() const { return FSideEdits; }

private:
    std::array<QLineEdit*, 3> FSideEdits{};
};

// Page "По углу и сторонам" (tbsAngle).
class TAnglePage : public TInputSheet {
    Q_OBJECT
public:
    explicit TAnglePage(QWidget* reference, QWidget* parent = nullptr);
    QList<QWidget*> TabOrder() const override;

    QLineEdit* AngleEdit() const { return FAngle; }    // the angle BAC
    QLineEdit* SideACEdit() const { return FSideAC; }  // b
    QLineEdit* SideABEdit() const { return FSideAB; }  // c
    QRadioButton* DegreesButton() const { return FDegrees; }
    QRadioButton* RadiansButton() const { return FRadians; }

private:
    QLineEdit* FAngle = nullptr;
    QLineEdit* FSideAC = nullptr;
    QLineEdit* FSideAB = nullptr;
    QRadioButton* FDegrees = nullptr;
    QRadioButton* FRadians = nullptr;
};

}  // namespace geomer
