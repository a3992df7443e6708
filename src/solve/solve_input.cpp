/*
 * Turns typed texts into exact rationals and fills the solver's input with them.
 * ReadSolveArguments splits each argument at its equals sign, picks the slot for the name and
 * sends angles through ReadAngle, which goes on to ReadDms only when the text carries a mark of
 * degrees, minutes or seconds. An EConvertError from reading a value is turned into an
 * ESolveArguments that quotes the argument.
 */
#include "solve/solve_input.hpp"

#include <vector>

#include "exact/exact_decimal.hpp"

namespace geomer {

namespace {

constexpr long kMinutesPerDegree = 60;
constexpr long kSecondsPerDegree = 3600;

// The marks of one style of writing degrees, minutes and seconds.
struct TMarks {
    // Each list holds the interchangeable spellings of one mark, as views of string literals,
    // which live as long as the program.
    std::vector<std::string_view> degrees;
    std::vector<std::string_view> minutes;
    std::vector<std::string_view> seconds;
};

const TMarks& SymbolMarks() {
    static const TMarks marks{{"\u00B0"}, {"'", "\u2032"}, {"\"", "\u2033"}};
    return marks;
}

const TMarks& LetterMarks() {
    static const TMarks marks{{"d"}, {"m"}, {"s"}};
    return marks;
}

bool ContainsAny(std::string_view text, const TMarks& marks) {
    for (const auto* group : {&marks.degrees, &marks.minutes, &marks.seconds}) {
        for (std::string_view mark : *group) {
            if (text.find(mark) != std::string_view::npos) return true;
        }
    }
    return false;
}

[[noreturn]] void ThrowNotAnAngle(std::string_view text) {
    throw EConvertError("'" + ShortQuote(text) + "' is not a valid angle");
}

// The part of `rest` before the first of the marks, and `rest` moved past
// that mark; nullopt (rest untouched) when no mark of the group is there.
std::optional<std::string_view> TakePart(std::string_view& rest, const std::vector<std::string_view>& marks) {
    // npos is the largest size_t, so a mark that is not found is never below best, and the
    // earliest one found wins. Its length is kept because marks differ in bytes: in UTF-8 the
    // prime ′ takes three, the apostrophe one.
    std::size_t best = std::string_view::npos;
    std::size_t markSize = 0;
    for (std::string_view mark : marks) {
        const std::size_t at = rest.find(mark);
        if (at < best) {
            best = at;
            markSize = mark.size();
        }
    }
    if (best == std::string_view::npos) return std::nullopt;
    const std::string_view part = rest.substr(0, best);
    rest.remove_prefix(best + markSize);
    return part;
}

// Looks at the text and not the number, because a rational keeps no sign on zero: "-0" reads as 0.
bool StartsNegative(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first != std::string_view::npos && text[first] == '-';
}

mpq_class ReadDms(std::string_view text, const TMarks& marks, std::string_view separator) {
    std::string_view rest = text;
    // Each call cuts from the front of what the last one left, which fixes the order degrees,
    // minutes, seconds. Only the degrees are required: in 30°20" the search for minutes finds
    // nothing and leaves the rest whole for the seconds.
    const std::optional<std::string_view> degrees = TakePart(rest, marks.degrees);
    if (!degrees) ThrowNotAnAngle(text);
    const std::optional<std::string_view> minutes = TakePart(rest, marks.minutes);
    const std::optional<std::string_view> seconds = TakePart(rest, marks.seconds);
    // Only blanks may follow the last mark, so 30°15 with no minutes mark is refused.
    if (rest.find_first_not_of(' ') != std::string_view::npos) ThrowNotAnAngle(text);

    const mpq_class whole = ReadBoundedDecimal(*degrees, separator);
    mpq_class fraction = 0;
    if (minutes) {
        const mpq_class m = ReadBoundedDecimal(*minutes, separator);
        if (StartsNegative(*minutes)) ThrowNotAnAngle(text);
        fraction += m / kMinutesPerDegree;
    }
    if (seconds) {
        const mpq_class s = ReadBoundedDecimal(*seconds, separator);
        if (StartsNegative(*seconds)) ThrowNotAnAngle(text);
        fraction += s / kSecondsPerDegree;
    }
    // The fraction moves the angle away from zero: -10°30' is -10 - 1/2 = -21/2, and -0°30' is 0 -
    // 1/2.
    return StartsNegative(*degrees) ? mpq_class(whole - fraction) : mpq_class(whole + fraction);
}

[[noreturn]] void ThrowBadArgument(const std::string& argument, const std::string& why) {
    throw ESolveArguments("bad solve argument '" + ShortQuote(argument) + "': " + why);
}

}  // namespace

mpq_class ReadAngle(std::string_view text, TAngleUnit unit, std::string_view separator) {
    const bool symbols = ContainsAny(text, SymbolMarks());
    const bool letters = ContainsAny(text, LetterMarks());
    if (!symbols && !letters) return ReadBoundedDecimal(text, separator);
    if (unit == TAngleUnit::Radians || (symbols && letters)) ThrowNotAnAngle(text);
    return ReadDms(text, symbols ? SymbolMarks() : LetterMarks(), separator);
}

TSolveInput ReadSolveArguments(std::span<const std::string> arguments, TAngleUnit unit,
                               std::string_view separator) {
    constexpr std::size_t kPartCount = 3;
    constexpr std::string_view kSideNames = "abc";
    constexpr std::string_view kAngleNames = "ABC";
    if (arguments.size() != kPartCount) {
        throw ESolveArguments("solve needs exactly three NAME=VALUE arguments, got " +
                              std::to_string(arguments.size()));
    }
    TSolveInput input;
    input.unit = unit;
    for (const std::string& argument : arguments) {
        const std::size_t equals = argument.find('=');
        // A name is one character, so the equals sign must stand at index 1. This also refuses an
        // argument without one (npos) or without a name (0), and guarantees that argument[0]
        // exists.
        if (equals != 1) ThrowBadArgument(argument, "NAME=VALUE expected, NAME one of a b c A B C");
        const char name = argument[0];
        const std::string_view value = std::string_view(argument).substr(equals + 1);
        std::optional<mpq_class>* slot = nullptr;
        const std::size_t side = kSideNames.find(name);
        const std::size_t angle = kAngleNames.find(name);
        if (side != std::string_view::npos) {
            slot = &input.sides[side];
        } else if (angle != std::string_view::npos) {
            slot = &input.angles[angle];
        } else {
            ThrowBadArgument(argument, "NAME=VALUE expected, NAME one of a b c A B C");
        }
        // Three arguments and no slot filled twice mean that exactly three parts are set after the
        // loop.
        if (slot->has_value()) ThrowBadArgument(argument, std::string(1, name) + " is given twice");
        try {
            *slot = angle != std::string_view::npos ? ReadAngle(value, unit, separator)
                                                    : ReadBoundedDecimal(value, separator);
        } catch (const EConvertError& e) {
            ThrowBadArgument(argument, e.Message());
        }
    }
    // Three angles fix a triangle's shape but not its size.
    if (!input.sides[0] && !input.sides[1] && !input.sides[2]) {
        throw ESolveArguments("solve needs at least one side (a, b or c)");
    }
    return input;
}

}  // namespace geomer
