/*
 * Turns a plain Return or Enter press on a focused, enabled push button into a click and consumes
 * it.
 */
#include "widgets/enter_key.hpp"

#include <QKeyEvent>
#include <QPushButton>

namespace geomer {

bool TEnterClicksButtons::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // Keypad Enter carries KeypadModifier, so that bit is masked out before testing for others.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button == nullptr || !button->hasFocus() || !button->isEnabled()) return false;
    button->click();
    return true;
}

}  // namespace geomer
