/*
 * Turns three NAME=VALUE texts into a TSolveInput of exact rationals. Each name is matched to an
 * element and, for an angle, to the form it is given in; the value is then read as a decimal or as
 * degrees, minutes and seconds and stored in that element's slot. One mapping from element to
 * field serves both the filling of the input and the listing of what was given. A value that
 * cannot be read raises EConvertError, which the argument reader turns into ESolveArguments with
 * the argument's position.
 */
#include "solve/solve_input.hpp"

#include <stdexcept>
#include <utility>
#include <vector>

#include "exact/exact_decimal.hpp"

namespace geomer {

namespace {

constexpr long kMinutesPerDegree = 60;
constexpr long kSecondsPerDegree = 3600;

// The marks of one style of writing degrees, minutes and seconds.
struct TMarks {
    std::vector<std::string_view> degrees;
    std::vector<std::string_view> minutes;
    std::vector<std::string_view> seconds;
};

// Built once, on first use. The marks are views of string literals, so they stay valid for the
// whole run.
const TMarks& SymbolMarks() {
    static const TMarks marks{{"\u00B0"}, {"'", "\u2032"}, {"\"", "\u2033"}};
    return marks;
}

const TMarks& LetterMarks() {
    static const TMarks marks{{"d"}, {"m"}, {"s"}};
    return marks;
}

// A mark anywhere in the text counts, whatever its group: "30'" is taken for the marked notation
// and then refused by ReadDms for want of degrees.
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
    std::size_t best = std::string_view::npos;
    // Marks differ in byte length (in UTF-8 the apostrophe takes one byte, the prime three), so
    // the winner's length is kept to skip exactly that mark.
    std::size_t markSize = 0;
    for (std::string_view mark : marks) {
        const std::size_t at = rest.find(mark);
        // npos is the largest size_t, so an absent mark never wins and the first one found
        // replaces the starting value.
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

// The sign is read from the text because the number loses it at zero: in -0°30' the degrees are 0,
// yet the angle is -1/2.
bool StartsNegative(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first != std::string_view::npos && text[first] == '-';
}

// Takes the parts off from left to right, each searched for only behind the one before. Degrees
// are required, minutes and seconds may be left out: 10°30'36" is 10 + 30/60 + 36/3600 = 10.51.
mpq_class ReadDms(std::string_view text, const TMarks& marks, std::string_view separator) {
    std::string_view rest = text;
    const std::optional<std::string_view> degrees = TakePart(rest, marks.degrees);
    if (!degrees) ThrowNotAnAngle(text);
    const std::optional<std::string_view> minutes = TakePart(rest, marks.minutes);
    const std::optional<std::string_view> seconds = TakePart(rest, marks.seconds);
    // Only blanks may remain. This refuses a number without its mark, as in 10°30, and a repeated
    // mark, as in 10°5'3'.
    if (rest.find_first_not_of(' ') != std::string_view::npos) ThrowNotAnAngle(text);

    const mpq_class whole = ReadBoundedDecimal(*degrees, separator);
    mpq_class fraction = 0;
    if (minutes) {
        const mpq_class m = ReadBoundedDecimal(*minutes, separator);
        // Only the degrees may carry a minus. Testing the text rather than the value turns away -0
        // as well.
        if (StartsNegative(*minutes)) ThrowNotAnAngle(text);
        fraction += m / kMinutesPerDegree;
    }
    if (seconds) {
        const mpq_class s = ReadBoundedDecimal(*seconds, separator);
        if (StartsNegative(*seconds)) ThrowNotAnAngle(text);
        fraction += s / kSecondsPerDegree;
    }
    // The fraction moves away from zero: -10°30' is -10 - 1/2 = -10.5, not -9.5. Both branches
    // name mpq_class because GMP's sum and difference expressions have different types.
    return StartsNegative(*degrees) ? mpq_class(whole - fraction) : mpq_class(whole + fraction);
}

[[noreturn]] void ThrowBadArgument(const std::string& argument, const std::string& why, std::size_t at) {
    throw ESolveArguments("bad solve argument '" + ShortQuote(argument) + "': " + why, at);
}

}  // namespace

mpq_class ReadAngle(std::string_view text, TAngleUnit unit, std::string_view separator) {
    const bool symbols = ContainsAny(text, SymbolMarks());
    const bool letters = ContainsAny(text, LetterMarks());
    if (!symbols && !letters) return ReadBoundedDecimal(text, separator);
    // Marks mean degrees, so they have no reading in radians. Mixed styles such as 10°30m are
    // refused because ReadDms works with one set of marks.
    if (unit == TAngleUnit::Radians || (symbols && letters)) ThrowNotAnAngle(text);
    return ReadDms(text, symbols ? SymbolMarks() : LetterMarks(), separator);
}

std::string GivenName(TElement element, TAngleForm form) {
    if (!IsAngle(element) || form == TAngleForm::Angle) return std::string(ElementName(element));
    // The name table runs angle by angle, with kAngleFunctionCount names to each, so the names of
    // B start at 1 * kAngleFunctionCount. Its order has to match TElement and the forms from Sine
    // on.
    const std::size_t angle = static_cast<std::size_t>(element) - static_cast<std::size_t>(TElement::AngleA);
    const std::size_t function = static_cast<std::size_t>(form) - static_cast<std::size_t>(TAngleForm::Sine);
    return std::string(kAngleFunctionNames[angle * kAngleFunctionCount + function]);
}

bool IsAngle(TElement element) {
    return element == TElement::AngleA || element == TElement::AngleB || element == TElement::AngleC;
}

std::optional<mpq_class>& TSolveInput::Slot(TElement element) {
    // The index arithmetic needs TElement to start with sides, angles, altitudes, medians and
    // bisectors, in threes from 0: AngleB is 4 and lands in angles[1]. Reordering the enum would
    // pick the wrong field.
    const auto index = static_cast<std::size_t>(element);
    constexpr std::size_t kGroup = 3;
    switch (element) {
        case TElement::SideA:
        case TElement::SideB:
        case TElement::SideC: return sides[index];
        case TElement::AngleA:
        case TElement::AngleB:
        case TElement::AngleC: return angles[index - kGroup];
        case TElement::AltitudeA:
        case TElement::AltitudeB:
        case TElement::AltitudeC: return altitudes[index - 2 * kGroup];
        case TElement::MedianA:
        case TElement::MedianB:
        case TElement::MedianC: return medians[index - 3 * kGroup];
        case TElement::BisectorA:
        case TElement::BisectorB:
        case TElement::BisectorC: return bisectors[index - 4 * kGroup];
        case TElement::Circumradius: return circumradius;
        case TElement::Inradius: return inradius;
        case TElement::Area: return area;
        case TElement::Perimeter: return perimeter;
    }
    throw std::logic_error("no such element");
}

const std::optional<mpq_class>& TSolveInput::Slot(TElement element) const {
    // The other overload only selects a field and writes nothing, and the reference goes back out
    // as const.
    return const_cast<TSolveInput*>(this)->Slot(element);
}

std::vector<TGivenElement> TSolveInput::Given() const {
    std::vector<TGivenElement> given;
    // The result follows the order of TElement, not the order in which the elements were typed.
    // Elements other than angles carry the form Angle as a filler.
    for (std::size_t e = 0; e < kElementCount; ++e) {
        const auto element = static_cast<TElement>(e);
        const std::optional<mpq_class>& value = Slot(element);
        if (!value) continue;
        const TAngleForm form = IsAngle(element) ? angleForms[e - static_cast<std::size_t>(TElement::AngleA)]
                                                 : TAngleForm::Angle;
        given.push_back({element, form, *value});
    }
    return given;
}

// True for plain sides and angles with at least one side among them: a, b, C qualifies, while a,
// b, cosC and A, B, C do not. The comparison with AngleC relies on sides and angles coming first
// in TElement.
bool TSolveInput::IsClassicKind() const {
    bool anySide = false;
    for (const TGivenElement& g : Given()) {
        const auto e = static_cast<std::size_t>(g.element);
        if (e > static_cast<std::size_t>(TElement::AngleC)) return false;
        if (IsAngle(g.element) && g.form != TAngleForm::Angle) return false;
        if (!IsAngle(g.element)) anySide = true;
    }
    return anySide;
}

namespace {

// The element and form a NAME stands for; nullopt for no element.
std::optional<std::pair<TElement, TAngleForm>> ElementOfName(std::string_view name) {
    // Names are compared exactly, so case tells side a from angle A. Function names come from
    // GivenName, which keeps reading and writing to one spelling.
    for (std::size_t e = 0; e < kElementCount; ++e) {
        const auto element = static_cast<TElement>(e);
        if (name == ElementName(element)) return std::pair{element, TAngleForm::Angle};
        if (!IsAngle(element)) continue;
        for (const TAngleForm form :
             {TAngleForm::Sine, TAngleForm::Cosine, TAngleForm::Tangent, TAngleForm::Cotangent}) {
            if (name == GivenName(element, form)) return std::pair{element, form};
        }
    }
    return std::nullopt;
}

constexpr std::string_view kNameList =
        "NAME=VALUE expected, NAME one of a b c A B C ha hb hc ma mb mc la lb lc R r S P "
        "sinA cosA tgA ctgA (and for B, C)";

}  // namespace

TSolveInput ReadSolveArguments(std::span<const std::string> arguments, TAngleUnit unit,
                               std::string_view separator) {
    constexpr std::size_t kPartCount = 3;
    if (arguments.size() != kPartCount) {
        throw ESolveArguments("solve needs exactly three NAME=VALUE arguments, got " +
                              std::to_string(arguments.size()));
    }
    TSolveInput input;
    input.unit = unit;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        // The first equals sign splits the argument; a later one stays in the value and is left to
        // the number reader.
        const std::size_t equals = argument.find('=');
        if (equals == std::string::npos) ThrowBadArgument(argument, std::string(kNameList), at);
        const std::string_view name = std::string_view(argument).substr(0, equals);
        const std::string_view value = std::string_view(argument).substr(equals + 1);
        const auto named = ElementOfName(name);
        if (!named) ThrowBadArgument(argument, std::string(kNameList), at);
        const auto [element, form] = *named;
        std::optional<mpq_class>& slot = input.Slot(element);
        // An angle has one slot whatever its form, so A=30 together with sinA=0.5 counts as given
        // twice.
        if (slot.has_value()) {
            const std::string what = IsAngle(element) ? "the angle " + std::string(ElementName(element))
                                                      : std::string(ElementName(element));
            ThrowBadArgument(argument, what + " is given twice", at);
        }
        try {
            // Degree marks and the unit apply only to an angle itself; a sine or a length is a
            // plain decimal.
            slot = IsAngle(element) && form == TAngleForm::Angle ? ReadAngle(value, unit, separator)
                                                                 : ReadBoundedDecimal(value, separator);
        } catch (const EConvertError& e) {
            ThrowBadArgument(argument, e.Message(), at);
        }
        // The slot holds just the number, so the form must be stored beside it: 0.5 could be an
        // angle or its sine.
        if (IsAngle(element)) {
            input.angleForms[static_cast<std::size_t>(element) - static_cast<std::size_t>(TElement::AngleA)] =
                    form;
        }
    }
    return input;
}

}  // namespace geomer
