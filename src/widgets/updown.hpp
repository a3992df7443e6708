#pragma once
// A vertical pair of spin arrows attached to an edit.
//
// A click on an arrow, or the Up and Down keys while the edit has the focus,
// steps the position by one within the range (no wrap-around) and writes the
// new position into the edit as plain decimal digits (no digit grouping).
// The step starts from the edit's own text when it holds a whole number
// (blanks around it and a sign are allowed), otherwise from the stored
// position.  At an end of the range a step that would leave it does nothing.
// The control raises no event of its own.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace geomer {

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent = nullptr);

    // The edit the arrows serve; its Up and Down keys step as well.
    void Associate(QLineEdit* edit);
    QLineEdit* Associated() const { return FEdit; }

    void SetRange(int min, int max);
    int Min() const { return FMin; }
    int Max() const { return FMax; }

    // The stored position; setting it does not touch the edit.
    int Position() const { return FPosition; }
    void SetPosition(int position);

    // One step up (+1) or down (-1), as an arrow click does.
    void Step(int delta);

    QToolButton* UpButton() const { return FUp; }
    QToolButton* DownButton() const { return FDown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* FEdit = nullptr;
    QToolButton* FUp = nullptr;
    QToolButton* FDown = nullptr;
    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
};

// The whole number a text holds: blanks, an optional sign, decimal digits,
// blanks.  False for anything else or a value beyond long long.
bool ParseWholeNumber(const QString& text, long long& value);

}  // namespace geomer
