#pragma once
// Angle texts that follow a switch of the angle unit.  A switch converts
// each text; a switch back with a text untouched since then puts back, for
// that text, exactly what stood there before:
//     "90" -> radians -> "1,5707963267949" -> degrees -> "90"
// (converting back would give "90,0000000000002").  Any other change of a
// text (typing, Reset, Demo, a task) makes its next switch convert again.
// A text that is not an angle for now (an angle given by its sine) is left
// alone by a switch.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;

namespace geomer {

class TAngleSwitch : public QObject {
    Q_OBJECT
public:
    // The text in the unit switched to; nothing when there is nothing to
    // convert (an empty text).  Throws EConvertError for a text that is no
    // angle; any other exception goes on to the caller of Switch().
    using TConvert = std::function<std::optional<std::string>(const std::string& text)>;

    explicit TAngleSwitch(std::vector<QLineEdit*> edits, QObject* parent);

    // Switches every text; returns the edits whose text is no angle, left
    // as they were.  Each text is written showing its beginning.
    std::vector<QLineEdit*> Switch(const TConvert& convert);

    // Whether the text of `edit` is an angle that a switch converts (at
    // first every text is).  Either way its next switch converts again.
    void SetFollows(QLineEdit* edit, bool follows);

private:
    struct TEntry {
        QLineEdit* edit;
        std::optional<QString> before;  // the text before the last switch
        bool follows = true;
    };
    std::vector<TEntry> FEntries;
    bool FWriting = false;
};

}  // namespace geomer
