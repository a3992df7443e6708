#pragma once
// The three input pages of the main window: by coordinates, by sides, by an
// angle and two sides.  Each page only holds its controls, placed as
// designed and anchored to the page control's edges; the window wires the
// buttons and the unit switch to its own handlers.

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace geomer {

class TAnchors;
class TUpDown;

// What the pages have in common: controls made at their design place and
// kept anchored.  `reference` is the page control, whose design size is
// kDesignReference.
class TInputSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kDesignReference{333, 115};

    TInputSheet(const char* name, QWidget* reference, QWidget* parent = nullptr);

    TAnchors& Anchors() { return *FAnchors; }

    // The edits of the page in tab order.
    virtual QList<QWidget*> TabOrder() const = 0;

protected:
    QLabel* MakeLabel(const char* name, const QString& caption, QRect rect);
    QLineEdit* MakeEdit(const char* name, const QString& text, QRect rect, unsigned anchors);
    TUpDown* MakeUpDown(const char* name, QLineEdit* edit, QRect rect, unsigned anchors, int min, int max,
                        int position);
    QPushButton* MakeButton(const char* name, const QString& caption, QRect rect, unsigned anchors);
    QRadioButton* MakeRadio(const char* name, const QString& caption, QRect rect, unsigned anchors);

private:
    TAnchors* FAnchors;
};

// Page "По координатам".
class TCoordPage : public TInputSheet {
    Q_OBJECT
public:
    explicit TCoordPage(QWidget* reference, QWidget* parent = nullptr);
    QList<QWidget*> TabOrder() const override;

    QLabel* Label1;
    QLineEdit* edX1;
    TUpDown* UpDown1;
    QLabel* Label4;
    QLineEdit* edY1;
    TUpDown* UpDown2;
    QLabel* Label2;
    QLineEdit* edX2;
    TUpDown* UpDown3;
    QLabel* Label5;
    QLineEdit* edY2;
    TUpDown* UpDown4;
    QLabel* Label3;
    QLineEdit* edX3;
    TUpDown* UpDown5;
    QLabel* Label6;
    QLineEdit* edY3;
    TUpDown* UpDown6;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
};

// Page "По сторонам".
class TDistPage : public TInputSheet {
    Q_OBJECT
public:
    explicit TDistPage(QWidget* reference, QWidget* parent = nullptr);
    QList<QWidget*> TabOrder() const override;

    QLabel* Label9;
    QLineEdit* edA;
    TUpDown* UpDown9;
    QLabel* Label8;
    QLineEdit* edB;
    TUpDown* UpDown8;
    QLabel* Label7;
    QLineEdit* edC;
    TUpDown* UpDown7;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
};

// Page "По углу и сторонам".
class TAnglePage : public TInputSheet {
    Q_OBJECT
public:
    explicit TAnglePage(QWidget* reference, QWidget* parent = nullptr);
    QList<QWidget*> TabOrder() const override;

    QLabel* Label11;
    QLineEdit* edBAC;
    TUpDown* UpDown10;
    QRadioButton* rbtGrd;
    QRadioButton* rbtRad;
    QLabel* Label10;
    QLineEdit* edAC;
    TUpDown* UpDown11;
    QLabel* Label12;
    QLineEdit* edAB;
    TUpDown* UpDown12;
    QPushButton* BitBtn5;
    QPushButton* BitBtn6;
};

}  // namespace geomer
