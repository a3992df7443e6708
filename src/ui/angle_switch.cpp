/*
 * Converts a group of angle texts in place, remembering each replaced text so that the next switch
 * can put it back unless the text has changed meanwhile.
 */
#include "ui/angle_switch.hpp"

#include <QLineEdit>

#include "numeric/errors.hpp"
#include "widgets/line_edits.hpp"

namespace geomer {

TAngleSwitch::TAngleSwitch(std::vector<QLineEdit*> edits, QObject* parent) : QObject(parent) {
    for (QLineEdit* edit : edits) {
        const std::size_t index = FEntries.size();
        FEntries.push_back({edit, std::nullopt});
        // The index is captured rather than a reference to the entry, which a later push_back
        // could leave dangling.
        connect(edit, &QLineEdit::textChanged, this, [this, index] {
            if (!FWriting) FEntries[index].before.reset();
        });
    }
}

std::vector<QLineEdit*> TAngleSwitch::Switch(const TConvert& convert) {
    std::vector<QLineEdit*> failed;
    for (TEntry& entry : FEntries) {
        const QString now = entry.edit->text();
        std::optional<std::string> written;
        if (entry.before) {
            written = entry.before->toStdString();
        } else {
            try {
                written = convert(now.toStdString());
            } catch (const EConvertError&) {
                failed.push_back(entry.edit);
            }
        }
        entry.before.reset();
        // A text that gave no result remembers nothing, so its next switch converts again.
        if (!written) continue;
        FWriting = true;
        SetTextShowingStart(entry.edit, QString::fromStdString(*written));
        FWriting = false;
        entry.before = now;
    }
    return failed;
}

}  // namespace geomer
