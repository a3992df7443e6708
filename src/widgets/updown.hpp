#pragma once
// A vertical pair of spin arrows attached to an edit.
//
// A click on an arrow, or the Up and Down keys while the edit has the focus,
// steps within the range (no wrap-around) and writes the new position into
// the edit as plain decimal digits (no digit grouping), caret at the start.
// The step starts from the number in the edit's text when the number reader
// reads one: up goes to the next whole number above it, down to the next
// below (12.5 -> 13 or 12; 12 -> 13 or 11), clamped to the range.  A text
// that is no number steps from the stored position by one.  At an end of the
// range a step that would leave it does nothing.  By default the reader takes
// whole numbers only (see ParseWholeNumber); a program sets its own to read
// its number format.  The control raises no event of its own.

#include <QWidget>

#include <functional>
#include <optional>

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

    // Reads the number an edit's text holds; nothing when it holds none.
    using TNumberReader = std::function<std::optional<double>(const QString&)>;
    void SetNumberReader(TNumberReader reader) { FReadNumber = std::move(reader); }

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
    TNumberReader FReadNumber;
};

// The whole number a text holds: blanks, an optional sign, decimal digits,
// blanks.  False for anything else or a value beyond long long.
bool ParseWholeNumber(const QString& text, long long& value);

}  // namespace geomer
