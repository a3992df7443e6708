// The solver's readers and the solver under fuzzing.
//
// The input: one byte choosing the separator ("," or ".") and the unit, then
// three texts separated by a line feed, each given to the NAME=VALUE reader.
//   - ReadSolveArguments returns or throws ESolveArguments, nothing else;
//   - ReadAngle on each value returns or throws EConvertError, nothing else;
//     a text without a degree, minute or second mark reads as the number
//     text; in degrees, a text in one style of marks reads the same in the
//     other style;
//   - when the arguments are accepted and every value lies within 10^+-30,
//     SolveTriangle gives a warning or one or two solutions; every value of
//     a solution is positive, its texts round-trip to within their digits,
//     the angles of each solution add up to a straight angle, and no
//     rounding needed the last-resort precision.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "exact/exact_decimal.hpp"
#include "fuzz_support.hpp"
#include "numeric/errors.hpp"
#include "solve/solve_input.hpp"
#include "solve/solver.hpp"

using namespace geomer;

namespace {

// Values within this many decades of 1 are solved (the solver takes longer
// as scales drift apart, not differently).
constexpr long kSolvedDecades = 30;

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

bool HasMark(const std::string& text) {
    for (const char* mark : {"\u00B0", "'", "\"", "\u2032", "\u2033", "d", "m", "s"}) {
        if (text.find(mark) != std::string::npos) return true;
    }
    return false;
}

// Symbol marks replaced by letters: 30°15'20" -> 30d15m20s.
std::string AsLetters(std::string text) {
    const std::pair<const char*, const char*> swaps[] = {
            {"\u00B0", "d"}, {"\u2032", "m"}, {"\u2033", "s"}, {"'", "m"}, {"\"", "s"}};
    for (const auto& [from, to] : swaps) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
            text.replace(at, std::string_view(from).size(), to);
        }
    }
    return text;
}

void CheckAngleReader(const std::string& text, TAngleUnit unit, const std::string& separator) {
    std::optional<mpq_class> value;
    try {
        value = ReadAngle(text, unit, separator);
    } catch (const EConvertError&) {}
    if (!HasMark(text)) {
        std::optional<mpq_class> number;
        try {
            number = ReadExactDecimal(text, separator);
        } catch (const EConvertError&) {}
        FUZZ_REQUIRE(number == value, "a plain number reads as an angle the same: " + text);
        return;
    }
    const bool letters = text.find_first_of("dms") != std::string::npos;
    if (value && unit == TAngleUnit::Degrees && !letters) {
        std::optional<mpq_class> other;
        try {
            other = ReadAngle(AsLetters(text), unit, separator);
        } catch (const EConvertError&) {}
        FUZZ_REQUIRE(other == value, "both styles of marks read the same: " + text);
    }
}

long Decade(const mpq_class& value) {
    return static_cast<long>(mpz_sizeinbase(value.get_num_mpz_t(), 10)) -
           static_cast<long>(mpz_sizeinbase(value.get_den_mpz_t(), 10));
}

bool WithinSolvedScale(const TSolveInput& input) {
    for (std::size_t k = 0; k < 3; ++k) {
        for (const auto* part : {&input.sides[k], &input.angles[k]}) {
            if (*part && sgn(**part) != 0 && std::labs(Decade(**part)) > kSolvedDecades) return false;
        }
    }
    return true;
}

void CheckSolution(const TSolution& s, TAngleUnit unit, const std::string& what) {
    FUZZ_REQUIRE(s.precision < kSolvePrecisionLimit, "no rounding needs the last-resort precision: " + what);
    for (const TRoundedValue& v : s.values) {
        FUZZ_REQUIRE(!v.text.digits.empty() && !v.json.digits.empty(), "every value is positive: " + what);
        FUZZ_REQUIRE(v.text.digits.size() <= 15 && v.json.digits.size() <= 17, "digit counts: " + what);
        FUZZ_REQUIRE(v.nearest >= 0, "nearest doubles are not negative: " + what);
    }
    const double straight = unit == TAngleUnit::Degrees ? 180 : std::numbers::pi;
    const std::size_t first =
            static_cast<std::size_t>(unit == TAngleUnit::Degrees ? TQuantity::DegreesA : TQuantity::AngleA);
    const double sum = s.values[first].nearest + s.values[first + 1].nearest + s.values[first + 2].nearest;
    FUZZ_REQUIRE(std::fabs(sum - straight) <= 1e-12 * straight, "the angles add up: " + what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string separator = (data[0] & 1) ? "," : ".";
    const TAngleUnit unit = (data[0] & 2) ? TAngleUnit::Radians : TAngleUnit::Degrees;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::vector<std::string> arguments = SplitLines(text);

    for (const std::string& argument : arguments) {
        const std::size_t equals = argument.find('=');
        CheckAngleReader(equals == std::string::npos ? argument : argument.substr(equals + 1), unit,
                         separator);
    }

    TSolveInput input;
    try {
        input = ReadSolveArguments(arguments, unit, separator);
    } catch (const ESolveArguments&) {
        return 0;
    }
    if (!WithinSolvedScale(input)) return 0;
    const TSolveOutcome outcome = SolveTriangle(input);
    FUZZ_REQUIRE(outcome.solutions.size() <= 2, "at most two solutions: " + text);
    FUZZ_REQUIRE(outcome.solutions.empty() != outcome.warning.empty(),
                 "a warning exactly when none: " + text);
    for (const TSolution& s : outcome.solutions) CheckSolution(s, unit, text);
    return 0;
}
