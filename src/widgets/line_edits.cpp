#include "widgets/line_edits.hpp"

#include <QLineEdit>
#include <QObject>

#include <algorithm>

#include "widgets/guard.hpp"

namespace geomer {

namespace {

bool IsLineBreak(QChar c) {
    constexpr char16_t kNextLine = 0x0085;
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c.unicode() == kNextLine ||
           c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Remembers the edit's last text.  When a change brings a line break, the
// inserted part is the one that ends at the caret (an insertion leaves the
// caret after what it put in, and the text after the caret as it was); of it
// only the first line stays.
class TFirstLineKeeper : public QObject {
public:
    explicit TFirstLineKeeper(QLineEdit* edit) : QObject(edit), FEdit(edit), FLast(edit->text()) {
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { Guard([&] { Check(text); }); });
    }

private:
    void Check(const QString& text) {
        if (std::none_of(text.begin(), text.end(), IsLineBreak)) {
            FLast = text;
            return;
        }
        const qsizetype caret = FEdit->cursorPosition();
        const qsizetype after = text.size() - caret;  // unchanged tail
        // The unchanged head: as much of the old text as agrees, short of the tail.
        const qsizetype room = std::min(FLast.size() - std::min(after, FLast.size()), caret);
        qsizetype head = 0;
        while (head < room && FLast[head] == text[head]) ++head;
        const QString inserted = FirstLine(text.mid(head, caret - head));
        const QString kept = text.left(head) + inserted + text.right(after);
        // Any line break left came in before (set by the program): cut there too.
        const QString line = FirstLine(kept);
        FEdit->setText(line);
        FEdit->setCursorPosition(static_cast<int>(std::min(head + inserted.size(), line.size())));
    }

    QLineEdit* FEdit;
    QString FLast;
};

}  // namespace

void SetTextShowingStart(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    edit->setCursorPosition(0);
}

QString FirstLine(const QString& text) {
    const auto end = std::find_if(text.begin(), text.end(), IsLineBreak);
    return text.left(end - text.begin());
}

void KeepFirstLineOfInsertions(QLineEdit* edit) {
    new TFirstLineKeeper(edit);
}

}  // namespace geomer
