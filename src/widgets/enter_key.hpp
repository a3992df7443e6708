#pragma once
// Return and keypad Enter press the push button that has the keyboard focus,
// as the space bar does, in every window of the application.
//
// Qt lets Enter press a focused button only inside a dialog (and only an
// auto-default one); everywhere else the key goes to the button's parents.
// Installed on the application object, the filter clicks a focused, enabled
// QPushButton on Return or Enter pressed without Shift, Ctrl or Alt, and
// takes the key; every other key and every other widget is left alone.
//
//     app.installEventFilter(new TEnterClicksButtons(&app));

#include <QObject>

namespace geomer {

class TEnterClicksButtons : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace geomer
