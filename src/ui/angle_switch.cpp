/*
 * Switches a set of edits between two angle units, keeping for each edit the text its last switch
 * replaced, so that an untouched text is swapped back instead of converted again.
 */
#include "ui/angle_switch.hpp"

#include <QLineEdit>

#include "numeric/errors.hpp"
#include "widgets/line_edits.hpp"

namespace geomer {

TAngleSwitch::TAngleSwitch(std::vector<QLineEdit*> edits, QObject* parent) : QObject(parent) {
    for (QLineEdit* edit : edits) {
        const std::size_t index = FEntries.size();
        FEntries.push_back({edit, std::nullopt, true});
        // Captures the index, not a reference: later push_back calls may move the entries.
        connect(edit, &QLineEdit::textChanged, this, [this, index] {
            if (!FWriting) FEntries[index].before.reset();
        });
    }
}

std::vector<QLineEdit*> TAngleSwitch::Switch(const TConvert& convert) {
    std::vector<QLineEdit*> failed;
    for (TEntry& entry : FEntries) {
        if (!entry.follows) continue;
        const QString now = entry.edit->text();
        std::optional<std::string> written;
        if (entry.before) {
            // The convert function is not asked here, so successive calls must alternate between
            // the two units.
            written = entry.before->toStdString();
        } else {
            try {
                written = convert(now.toStdString());
            } catch (const EConvertError&) {
                failed.push_back(entry.edit);
            }
        }
        entry.before.reset();
        if (!written) continue;
        FWriting = true;
        SetTextShowingStart(entry.edit, QString::fromStdString(*written));
        FWriting = false;
        // After "90" became "1,57...", the switch back stores "1,57..." here, so a third switch
        // restores that too.
        entry.before = now;
    }
    return failed;
}

void TAngleSwitch::SetFollows(QLineEdit* edit, bool follows) {
    for (TEntry& entry : FEntries) {
        if (entry.edit != edit) continue;
        entry.follows = follows;
        // Switches skip an entry that does not follow, so a kept text could end up in the wrong
        // unit.
        entry.before.reset();
    }
}

}  // namespace geomer
