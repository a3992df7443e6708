#pragma once
// Where the window keeps what it remembers between runs: the user's settings
// of the program (on Linux ~/.config/geomer/geomer.conf).  Each caller names
// its own keys ("view/steps", "layout/listsHeight").

#include <QSettings>

namespace geomer {

inline QSettings UserSettings() {
    return QSettings(QSettings::UserScope, QStringLiteral("geomer"), QStringLiteral("geomer"));
}

}  // namespace geomer
