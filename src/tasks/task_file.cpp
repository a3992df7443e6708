/*
 * Turns a TCalcInput into indented JSON and back. Writing builds the tree directly from the task.
 * Reading runs in stages: ReadTask checks the size, parses the JSON and hands the root object to
 * ReadRoot, whose helpers each take one part and throw TBadTask at the first fault; ReadTask
 * catches it and returns its reason as the error. Both directions use the same key constants and
 * the word tables of calc/input_words.hpp, which keeps their spelling in step. Texts typed under
 * another decimal separator go through TextForSeparator on the way in.
 */
#include "tasks/task_file.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>
#include <span>
#include <string>

#include "calc/input_words.hpp"
#include "numeric/numtext.hpp"

namespace geomer {

namespace {

// These words are the file format itself: changing one here changes reader and writer together,
// and task files already saved would no longer match.
const QString kFormatKey = QStringLiteral("format");
const QString kFormatName = QStringLiteral("geomer-task");
const QString kVersionKey = QStringLiteral("version");
const QString kPageKey = QStringLiteral("page");
const QString kTextsKey = QStringLiteral("texts");
const QString kSeparatorKey = QStringLiteral("separator");
const QString kUnitKey = QStringLiteral("unit");
const QString kTicksKey = QStringLiteral("ticks");
const QString kStepsKey = QStringLiteral("steps");
const QString kDmsKey = QStringLiteral("dms");
const QString kDigitsKey = QStringLiteral("digits");
const QString kDegreesWord = QStringLiteral("degrees");
const QString kRadiansWord = QStringLiteral("radians");

QString Quoted(const QString& text) {
    return QStringLiteral("«") + text + QStringLiteral("»");
}

// A reason the bytes are not a task; thrown inside the reader only.
struct TBadTask {
    // Reaches the caller unchanged as TTaskReading::error, so it must be a phrase that reads well
    // there.
    QString reason;
};

// Checks presence only: a key holding JSON null is returned like any other value, and the caller's
// type check refuses it. `where` serves the message alone, so "x1" looked up with "texts" is
// reported as «texts.x1».
QJsonValue Required(const QJsonObject& object, const QString& key, const QString& where = QString()) {
    const auto found = object.constFind(key);
    if (found == object.constEnd())
        throw TBadTask{QStringLiteral("нет ключа ") + Quoted(where.isEmpty() ? key : where + u'.' + key)};
    return *found;
}

// Being noreturn, it lets callers use the value right after their check without an else branch.
// `expected` follows "должен быть", so it has to be in the instrumental case.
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

// The length is passed along because a string_view need not end in a zero byte.
QString Latin1(std::string_view word) {
    return QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
}

void ReadVersion(const QJsonObject& root) {
    const QJsonValue value = Required(root, kVersionKey);
    if (!value.isDouble()) WrongType(kVersionKey, QStringLiteral("числом"));
    const double version = value.toDouble();
    // Compared as doubles, so 1 and 1.0 are the same version while 1.5 is refused instead of being
    // cut to 1.
    if (version != kTaskVersion) {
        // Whole numbers are printed in full: the default format would turn 10000000 into "1e+07".
        // A fraction such as 1.5 keeps the default form.
        const QString shown = std::isfinite(version) && version == std::floor(version)
                                      ? QString::number(version, 'f', 0)
                                      : QString::number(version);
        throw TBadTask{QStringLiteral("версия ") + shown +
                       QStringLiteral(" не поддерживается (поддерживается версия %1)").arg(kTaskVersion)};
    }
}

// Writes straight into the caller's ticks, so a bad item may leave the earlier ones already set.
// That does no harm because the throw discards the whole task being built.
void ReadTicks(const QJsonValue& value, const TTickListWord& list, std::span<bool> ticks) {
    const QString key = kTicksKey + u'.' + Latin1(list.name);
    const QString expected = QStringLiteral("массивом из %1 значений true/false").arg(list.items);
    if (!value.isArray()) WrongType(key, expected);
    const QJsonArray array = value.toArray();
    // The length must match exactly; a shorter array is not padded and a longer one is not cut.
    // This also keeps array.at(i) within range below.
    if (static_cast<std::size_t>(array.size()) != ticks.size()) WrongType(key, expected);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const QJsonValue item = array.at(static_cast<qsizetype>(i));
        if (!item.isBool()) WrongType(key, expected);
        ticks[i] = item.toBool();
    }
}

// The reading aids: each key optional, off when absent.
TReadingAids ReadAids(const QJsonObject& root) {
    TReadingAids aids;
    // Each pair holds the address of a key and of the flag it controls, so the loop body sets the
    // field of `aids` directly.
    for (const auto& [key, flag] : {std::pair{&kStepsKey, &aids.steps}, std::pair{&kDmsKey, &aids.dms}}) {
        const auto found = root.constFind(*key);
        if (found == root.constEnd()) continue;
        // An optional key that is present must still have the right type; it is not treated as
        // absent.
        if (!found->isBool()) WrongType(*key, QStringLiteral("значением true/false"));
        *flag = found->toBool();
    }
    if (const auto found = root.constFind(kDigitsKey); found != root.constEnd()) {
        // All the checks come before the cast to int, so only a whole number in range is
        // converted: 3 passes, 2.5 fails the floor comparison, and a string is refused by
        // isDouble().
        const double digits = found->toDouble(-1);
        if (!found->isDouble() || digits != std::floor(digits) || digits < 0 || digits > kMaxPlaces)
            WrongType(kDigitsKey, QStringLiteral("целым числом от 0 до %1").arg(kMaxPlaces));
        aids.places = static_cast<int>(digits);
    }
    return aids;
}

// The separator the texts were typed with; nullopt for a file that does not
// say.  It is one character that the number grammar leaves free, as a
// reader's own separator is.
std::optional<std::string> ReadSeparator(const QJsonObject& root) {
    // Without the key there is nothing to convert from, which differs from a key with a bad value:
    // that one throws.
    if (!root.contains(kSeparatorKey)) return std::nullopt;
    const QString separator = RequiredString(root, kSeparatorKey);
    // Counted in code points, not UTF-16 units, so a character stored as a surrogate pair still
    // counts as one.
    const QList<uint> characters = separator.toUcs4();
    const std::string utf8 = separator.toStdString();
    // The size test must stay first: for an empty string it ends the condition before
    // characters[0] is read.
    if (characters.size() != 1 || QChar::category(characters[0]) == QChar::Other_Control ||
        UsedByNumberGrammar(utf8))
        throw TBadTask{
                QStringLiteral("ключ ") + Quoted(kSeparatorKey) +
                QStringLiteral(
                        " должен быть одним знаком, не цифрой, не знаком числа, не буквой E и не пробелом")};
    return utf8;
}

// Builds the task in a local, so a throw at any step leaves nothing half-read behind. The format
// word is checked before all else, then the version, so a file of a newer version is reported as
// such and not by some key it lacks.
TCalcInput ReadRoot(const QJsonObject& root, const TFormatSettings& format) {
    if (RequiredString(root, kFormatKey) != kFormatName)
        throw TBadTask{QStringLiteral("ключ ") + Quoted(kFormatKey) + QStringLiteral(" должен быть ") +
                       Quoted(kFormatName)};
    ReadVersion(root);

    TCalcInput task;
    const QString page = RequiredString(root, kPageKey);
    const std::optional<TInputPage> known = PageFromWord(page.toStdString());
    if (!known)
        throw TBadTask{QStringLiteral("неизвестная страница ") + Quoted(page) +
                       QStringLiteral(" (ожидается coord, sides или angle)")};
    task.page = *known;

    // Every input text is required, whichever page is in front. Only the JSON type is checked: an
    // empty string or one that is no number is accepted as typed.
    const QJsonObject texts = RequiredObject(root, kTextsKey);
    for (std::size_t i = 0; i < kInputTextCount; ++i)
        InputText(task, i) = RequiredString(texts, Latin1(kInputTextKeys[i]), kTextsKey).toStdString();
    task.format = format;
    // The task already carries the reader's format, so texts typed under another separator must be
    // rewritten to agree with it. With no separator in the file, or the same one, they stay as
    // they are.
    if (const std::optional<std::string> typedWith = ReadSeparator(root);
        typedWith && *typedWith != format.decimalSeparator) {
        for (std::size_t i = 0; i < kInputTextCount; ++i)
            InputText(task, i) = TextForSeparator(InputText(task, i), *typedWith, format.decimalSeparator);
    }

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
    // Starting from nothing ticked gives a list missing from the file a defined state.
    task.sections = TReportSections::None();
    // Walks the known lists, not the keys of the file, which is why an unknown list goes
    // unnoticed.
    for (const TTickListWord& list : kTickLists) {
        const QString name = Latin1(list.name);
        const auto found = ticks.constFind(name);
        if (found == ticks.constEnd()) {
            // Lists flagged inFirstTasks are mandatory; another list may be missing and then stays
            // unticked.
            if (list.inFirstTasks)
                throw TBadTask{QStringLiteral("нет ключа ") + Quoted(kTicksKey + u'.' + name)};
            continue;
        }
        ReadTicks(*found, list, ListTicks(task.sections, list.list));
    }
    task.aids = ReadAids(root);
    return task;
}

}  // namespace

// Writes all the lists, including those the reader can do without. QJsonObject orders its keys
// itself, so the order of the inserts does not show in the file.
QByteArray WriteTask(const TCalcInput& task) {
    QJsonObject texts;
    for (std::size_t i = 0; i < kInputTextCount; ++i)
        texts.insert(Latin1(kInputTextKeys[i]), QString::fromStdString(InputText(task, i)));
    QJsonObject ticks;
    for (const TTickListWord& list : kTickLists) {
        QJsonArray items;
        for (bool ticked : ListTicks(task.sections, list.list)) items.append(ticked);
        ticks.insert(Latin1(list.name), items);
    }
    QJsonObject root;
    root.insert(kFormatKey, kFormatName);
    root.insert(kVersionKey, kTaskVersion);
    root.insert(kPageKey, Latin1(PageWord(task.page)));
    root.insert(kTextsKey, texts);
    root.insert(kSeparatorKey, QString::fromStdString(task.format.decimalSeparator));
    root.insert(kUnitKey, task.unit == TAngleUnit::Radians ? kRadiansWord : kDegreesWord);
    root.insert(kTicksKey, ticks);
    // Only the aids that are on: a task without them is written as before.
    if (task.aids.steps) root.insert(kStepsKey, true);
    if (task.aids.dms) root.insert(kDmsKey, true);
    // Compared with kPlacesAsIs and not with zero, since zero digits is a real choice that has to
    // be saved.
    if (task.aids.places != kPlacesAsIs) root.insert(kDigitsKey, task.aids.places);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

TTaskReading ReadTask(const QByteArray& bytes, const TFormatSettings& format) {
    // Tested before parsing, so the parser never sees more than the limit: 65536 bytes pass, 65537
    // do not.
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
    // A top-level array is valid JSON too, so a successful parse alone does not prove there is an
    // object to read.
    if (!document.isObject()) return {std::nullopt, QStringLiteral("это не объект JSON")};
    try {
        // On success the error is empty; on each failure path the task is nullopt and the error
        // says why.
        return {ReadRoot(document.object(), format), QString()};
    } catch (const TBadTask& bad) {
        return {std::nullopt, bad.reason};
    }
}

std::string TextForSeparator(const std::string& text, std::string_view from, std::string_view to) {
    // The empty check matters because find() with an empty string matches at position 0, and the
    // replacement would then put `to` in front of the text.
    if (from.empty() || !ScanNumberText(text, from)) return text;
    // A number text holds its separator at most once.
    std::string converted = text;
    // Replaced in place by byte length, so separators of several UTF-8 bytes work and surrounding
    // blanks survive: in " -1,5E-3 " the comma is found at 3 and just that byte changes. A number
    // without a separator, such as "12", finds nothing and is returned as it was.
    if (const std::size_t at = converted.find(from); at != std::string::npos)
        converted.replace(at, from.size(), to);
    return converted;
}

}  // namespace geomer
