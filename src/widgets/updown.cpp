/*
 * Steps a whole number up or down with two arrow buttons or the Up and Down keys of an associated
 * line edit. Both routes end in Step(), which starts from the number read out of the edit's text
 * and falls back to the stored position when there is none. The result is clamped to the range,
 * stored and written back to the edit. Setting the range or position changes only the stored
 * number, not the text.
 */
#include "widgets/updown.hpp"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <limits>

#include "widgets/guard.hpp"
#include "widgets/line_edits.hpp"

namespace geomer {

// Leaves value untouched on failure.
bool ParseWholeNumber(const QString& text, long long& value) {
    const QString s = text.trimmed();
    if (s.isEmpty()) return false;
    int i = 0;
    bool negative = false;
    if (s[0] == QLatin1Char('+') || s[0] == QLatin1Char('-')) {
        negative = s[0] == QLatin1Char('-');
        ++i;
    }
    if (i == s.size()) return false;
    unsigned long long magnitude = 0;
    // A negative number may reach one further, since the lowest long long has no positive
    // counterpart.
    const unsigned long long limit =
            static_cast<unsigned long long>(std::numeric_limits<long long>::max()) + (negative ? 1 : 0);
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        const unsigned digit = c.unicode() - '0';
        // Tests before multiplying, so magnitude cannot wrap: after 922337203685477580 a positive
        // number may still take a 7, but 8 is refused.
        if (magnitude > (limit - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    // Negating while unsigned keeps the lowest value from overflowing.
    value = negative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude);
    return true;
}

namespace {

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // A click leaves the keyboard focus where it was, for instance in the edit.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(QSize(7, 5));
    return button;
}

}  // namespace

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
    FUp = MakeArrow(this, Qt::UpArrow);
    FDown = MakeArrow(this, Qt::DownArrow);
    connect(FUp, &QToolButton::clicked, this, [this] { Guard([&] { Step(+1); }); });
    connect(FDown, &QToolButton::clicked, this, [this] { Guard([&] { Step(-1); }); });
    FReadNumber = [](const QString& text) -> std::optional<double> {
        long long whole = 0;
        if (!ParseWholeNumber(text, whole)) return std::nullopt;
        return static_cast<double>(whole);
    };
}

void TUpDown::Associate(QLineEdit* edit) {
    if (FEdit != nullptr) FEdit->removeEventFilter(this);
    FEdit = edit;
    if (FEdit != nullptr) FEdit->installEventFilter(this);
}

void TUpDown::SetRange(int min, int max) {
    FMin = std::min(min, max);
    FMax = std::max(min, max);
    FPosition = std::clamp(FPosition, FMin, FMax);
}

void TUpDown::SetPosition(int position) {
    FPosition = std::clamp(position, FMin, FMax);
}

void TUpDown::Step(int delta) {
    std::optional<double> typed;
    if (FEdit != nullptr && FReadNumber) typed = FReadNumber(FEdit->text());
    // NaN must not get through, because it would survive the clamp and has no int value.
    const double base = typed && !std::isnan(*typed) ? *typed : static_cast<double>(FPosition);
    // The next whole number above or below; one far outside the range lands
    // on its end.
    const double wanted = delta > 0 ? std::floor(base) + delta : std::ceil(base) + delta;
    // Clamping as doubles keeps the cast to int in range even for huge or infinite input. From
    // 2.5, up gives 3 and down gives 2.
    const double next = std::clamp(wanted, static_cast<double>(FMin), static_cast<double>(FMax));
    FPosition = static_cast<int>(next);
    // Compares with the typed number, so with a maximum of 10, a typed 10.5 is still rewritten to
    // 10.
    if (next == base) return;  // already at the end of the range
    if (FEdit != nullptr) SetTextShowingStart(FEdit, QString::number(FPosition));
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FEdit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                const int delta = key->key() == Qt::Key_Up ? +1 : -1;
                Guard([&] { Step(delta); });
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // An odd height gives its spare pixel to the lower button: 21 splits into 10 and 11.
    const int upHeight = height() / 2;
    FUp->setGeometry(0, 0, width(), upHeight);
    FDown->setGeometry(0, upHeight, width(), height() - upHeight);
}

}  // namespace geomer
