/*
 * Turns a task into JSON bytes, reads it back, and builds the geomer-calc command line for it.
 * ReadTask refuses oversized or unparsable input itself, then hands the root object to ReadRoot,
 * whose helpers throw TBadTask at the first thing that does not fit; ReadTask catches it and
 * returns the reason as text. PageWord serves all three jobs, and the reader and the writer share
 * the text keys, so changing a word there changes the format on both sides.
 */
#include "ui/task_file.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>

namespace geomer {

namespace {

// Keys and words exactly as they stand in the file. Changing one makes task files already saved
// unreadable.
const QString kFormatKey = QStringLiteral("format");
const QString kFormatName = QStringLiteral("geomer-task");
const QString kVersionKey = QStringLiteral("version");
const QString kPageKey = QStringLiteral("page");
const QString kTextsKey = QStringLiteral("texts");
const QString kUnitKey = QStringLiteral("unit");
const QString kTicksKey = QStringLiteral("ticks");
const QString kDegreesWord = QStringLiteral("degrees");
const QString kRadiansWord = QStringLiteral("radians");

QString Quoted(const QString& text) {
    return QStringLiteral("«") + text + QStringLiteral("»");
}

// A reason the bytes are not a task; thrown inside the reader only.
struct TBadTask {
    QString reason;
};

// `where` only serves the message: a missing x1 inside "texts" is reported as "texts.x1", while a
// key of the root is named alone.
QJsonValue Required(const QJsonObject& object, const QString& key, const QString& where = QString()) {
    const auto found = object.constFind(key);
    if (found == object.constEnd())
        throw TBadTask{QStringLiteral("нет ключа ") + Quoted(where.isEmpty() ? key : where + u'.' + key)};
    return *found;
}

// Never returns, so callers may use the value right after their type check.
[[noreturn]] void WrongType(const QString& key, const QString& expected) {
    throw TBadTask{QStringLiteral("ключ ") + Quoted(key) + QStringLiteral(" должен быть ") + expected};
}

QString RequiredString(const QJsonObject& object, const QString& key, const QString& where = QString()) {
    const QJsonValue value = Required(object, key, where);
    if (!value.isString()) WrongType(where.isEmpty() ? key : where + u'.' + key, QStringLiteral("строкой"));
    return value.toString();
}

QJsonObject RequiredObject(const QJsonObject& object, const QString& key) {
    const QJsonValue value = Required(object, key);
    if (!value.isObject()) WrongType(key, QStringLiteral("объектом"));
    return value.toObject();
}

// Inverts PageWord by trying each page, which keeps the words in one place. A new page must be
// added to this list too, or its files are refused as having an unknown page.
std::optional<TInputPage> PageFromWord(const QString& word) {
    for (TInputPage page : {TInputPage::Vertices, TInputPage::Sides, TInputPage::AngleAndSides})
        if (word == PageWord(page)) return page;
    return std::nullopt;
}

void ReadVersion(const QJsonObject& root) {
    const QJsonValue value = Required(root, kVersionKey);
    if (!value.isDouble()) WrongType(kVersionKey, QStringLiteral("числом"));
    const double version = value.toDouble();
    // Compared as a floating-point number, so 1.0 passes while 1.5 is refused instead of being cut
    // down to 1.
    if (version != kTaskVersion) {
        // Whole versions are printed in full: the default format has six significant digits and
        // would show 10000000 as 1e+07.
        const QString shown = std::isfinite(version) && version == std::floor(version)
                                      ? QString::number(version, 'f', 0)
                                      : QString::number(version);
        throw TBadTask{QStringLiteral("версия ") + shown +
                       QStringLiteral(" не поддерживается (поддерживается версия %1)").arg(kTaskVersion)};
    }
}

QList<bool> ReadTicks(const QJsonValue& value, const TTaskList& list) {
    const QString key = kTicksKey + u'.' + QLatin1String(list.name);
    const QString expected = QStringLiteral("массивом из %1 значений true/false").arg(list.items);
    if (!value.isArray()) WrongType(key, expected);
    const QJsonArray array = value.toArray();
    // The length must match exactly, because a flag's position is the item's number; a shorter or
    // longer array is neither padded nor cut.
    if (array.size() != list.items) WrongType(key, expected);
    QList<bool> ticks;
    for (const QJsonValue& item : array) {
        if (!item.isBool()) WrongType(key, expected);
        ticks.append(item.toBool());
    }
    return ticks;
}

TTask ReadRoot(const QJsonObject& root) {
    if (RequiredString(root, kFormatKey) != kFormatName)
        throw TBadTask{QStringLiteral("ключ ") + Quoted(kFormatKey) + QStringLiteral(" должен быть ") +
                       Quoted(kFormatName)};
    // Checked before the other keys, so a file of another version is reported as that and not as
    // lacking some key.
    ReadVersion(root);

    TTask task;
    const QString page = RequiredString(root, kPageKey);
    const std::optional<TInputPage> known = PageFromWord(page);
    if (!known)
        throw TBadTask{QStringLiteral("неизвестная страница ") + Quoted(page) +
                       QStringLiteral(" (ожидается coord, sides или angle)")};
    task.page = *known;

    const QJsonObject texts = RequiredObject(root, kTextsKey);
    for (std::size_t i = 0; i < kTaskTextCount; ++i)
        task.texts[i] = RequiredString(texts, QLatin1String(kTaskTextKeys[i]), kTextsKey);

    const QString unit = RequiredString(root, kUnitKey);
    if (unit == kDegreesWord) {
        task.unit = TAngleUnit::Degrees;
    } else if (unit == kRadiansWord) {
        task.unit = TAngleUnit::Radians;
    } else {
        throw TBadTask{QStringLiteral("неизвестная единица угла ") + Quoted(unit) +
                       QStringLiteral(" (ожидается degrees или radians)")};
    }

    const QJsonObject ticks = RequiredObject(root, kTicksKey);
    // Walks the known lists, not those of the file, so an unknown list is dropped from the task. A
    // missing optional list stays out of the map, which operator== tells apart from a list with
    // every flag false.
    for (const TTaskList& list : kTaskLists) {
        const QString name = QLatin1String(list.name);
        const auto found = ticks.constFind(name);
        if (found == ticks.constEnd()) {
            if (list.required) throw TBadTask{QStringLiteral("нет ключа ") + Quoted(kTicksKey + u'.' + name)};
            continue;
        }
        task.ticks.insert(name, ReadTicks(*found, list));
    }
    return task;
}

// Characters no POSIX shell treats specially anywhere in a word.
bool IsPlainShellCharacter(QChar c) {
    if (c.unicode() >= 0x80) return false;  // left to quoting: the shell's locale decides
    return c.isLetterOrNumber() || QStringLiteral("_-+.,:/=@%").contains(c);
}

}  // namespace

QString PageWord(TInputPage page) {
    switch (page) {
        case TInputPage::Vertices: return QStringLiteral("coord");
        case TInputPage::Sides: return QStringLiteral("sides");
        case TInputPage::AngleAndSides: return QStringLiteral("angle");
    }
    // Reached only by a value outside the enumerators.
    return QStringLiteral("coord");
}

// Writes the ticks as the map holds them, without consulting kTaskLists. For ReadTask to accept
// the result, the map needs every required list, and each known list at its exact length.
QByteArray WriteTask(const TTask& task) {
    QJsonObject texts;
    for (std::size_t i = 0; i < kTaskTextCount; ++i)
        texts.insert(QLatin1String(kTaskTextKeys[i]), task.texts[i]);
    QJsonObject ticks;
    for (auto list = task.ticks.constBegin(); list != task.ticks.constEnd(); ++list) {
        QJsonArray items;
        for (bool ticked : *list) items.append(ticked);
        ticks.insert(list.key(), items);
    }
    QJsonObject root;
    root.insert(kFormatKey, kFormatName);
    root.insert(kVersionKey, kTaskVersion);
    root.insert(kPageKey, PageWord(task.page));
    root.insert(kTextsKey, texts);
    root.insert(kUnitKey, task.unit == TAngleUnit::Radians ? kRadiansWord : kDegreesWord);
    root.insert(kTicksKey, ticks);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

TTaskReading ReadTask(const QByteArray& bytes) {
    // Tested before parsing, so the parser's work is bounded; exactly 65536 bytes still pass.
    if (bytes.size() > kTaskMaxBytes)
        return {std::nullopt, QStringLiteral("файл слишком велик (%1 байт, допустимо не больше %2)")
                                      .arg(bytes.size())
                                      .arg(kTaskMaxBytes)};
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError)
        return {std::nullopt, QStringLiteral("это не JSON (ошибка в позиции %1: %2)")
                                      .arg(parse.offset)
                                      .arg(parse.errorString())};
    if (!document.isObject()) return {std::nullopt, QStringLiteral("это не объект JSON")};
    try {
        // An empty error goes with a task, and a reason goes with no task.
        return {ReadRoot(document.object()), QString()};
    } catch (const TBadTask& bad) {
        return {std::nullopt, bad.reason};
    }
}

QString ShellWord(const QString& word) {
    // An empty word starts as not plain and becomes ''; left bare, it would vanish from the
    // command line and shift the words after it.
    bool plain = !word.isEmpty();
    for (QChar c : word) plain = plain && IsPlainShellCharacter(c);
    if (plain) return word;
    QString quoted = word;
    // Nothing can be escaped inside single quotes, so each quote closes the string, adds an
    // escaped quote and opens the string again.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

QString CalcCommandLine(const TTask& task, const QString& separator) {
    QStringList words{QStringLiteral("geomer-calc"), QStringLiteral("--separator"), ShellWord(separator)};
    if (task.unit == TAngleUnit::Radians) words << QStringLiteral("--radians");

    // Every list by name, so that the command ticks exactly what the window
    // does, whatever lists geomer-calc would tick for "all".
    QStringList lists;
    for (const TTaskList& known : kTaskLists) {
        // A list missing from the map yields an empty one here and is left out, just like a list
        // with nothing ticked.
        const QList<bool> ticks = task.ticks.value(QLatin1String(known.name));
        QString digits;
        // Item numbers are run together without a separator, which stays unambiguous only while a
        // list has at most ten items. Items 0 and 2 of "triangle" and item 1 of "circle" give
        // "triangle:02,circle:1".
        for (qsizetype i = 0; i < ticks.size(); ++i)
            if (ticks[i]) digits += QString::number(i);
        if (!digits.isEmpty()) lists << QLatin1String(known.name) + u':' + digits;
    }
    // With nothing ticked the option is still written, with "none", so that geomer-calc is not
    // left to its own default.
    words << QStringLiteral("--tick")
          << ShellWord(lists.isEmpty() ? QStringLiteral("none") : lists.join(u','));

    words << PageWord(task.page);
    // A page's texts run from its start to the start of the next page's: coord takes 6 - 0 = 6
    // texts from index 0, sides 9 - 6 = 3 from index 6, angle 12 - 9 = 3 from index 9.
    const auto [first, count] = [&]() -> std::pair<std::size_t, std::size_t> {
        switch (task.page) {
            case TInputPage::Vertices: return {kTaskVertexTexts, kTaskSideTexts - kTaskVertexTexts};
            case TInputPage::Sides: return {kTaskSideTexts, kTaskAngleTexts - kTaskSideTexts};
            case TInputPage::AngleAndSides: return {kTaskAngleTexts, kTaskTextCount - kTaskAngleTexts};
        }
        return {kTaskVertexTexts, kTaskSideTexts};
    }();
    for (std::size_t i = first; i < first + count; ++i) words << ShellWord(task.texts[i]);
    return words.join(u' ');
}

}  // namespace geomer
