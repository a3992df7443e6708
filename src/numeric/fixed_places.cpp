#include "numeric/fixed_places.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include <gmpxx.h>

#include "numeric/extended_layout.hpp"

namespace geomer {

namespace {

// The exact decimal value of a finite binary number: |value| = digits x
// 10^-scale, digits without leading zeros ("" for zero).
struct TExactDecimal {
    bool negative = false;
    std::string digits;
    int scale = 0;
};

constexpr unsigned long kFive = 5;

// value = m x 2^p2 exactly, from the x87 extended layout.
TExactDecimal Exact(long double value) {
    TExactDecimal out;
    out.negative = std::signbit(value);
    const long double magnitude = std::fabs(value);
    const auto [significand, biased] = ExtendedLayout(magnitude);
    std::uint64_t m = significand;
    if (m == 0) return out;
    constexpr int kFractionBits = 63;
    // A denormal has the exponent of the smallest normal number.
    int p2 = (biased == 0 ? 1 : static_cast<int>(biased)) - kExtendedBias - kFractionBits;
    // Trailing zero bits only lengthen the expansion.
    while ((m & 1U) == 0) {
        m >>= 1;
        ++p2;
    }
    mpz_class number(static_cast<unsigned long>(m));
    if (p2 >= 0) {
        number <<= static_cast<mp_bitcnt_t>(p2);
    } else {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), kFive, static_cast<unsigned long>(-p2));
        number *= power;
        out.scale = -p2;
    }
    out.digits = number.get_str();
    return out;
}

// Adds one unit in the last place of a digit string; "999" -> "1000".
void Increment(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The exact value rounded to `places` places after the point, halfway away
// from zero: the digits of round(|value| x 10^places), at least one digit.
std::string RoundToPlaces(const TExactDecimal& exact, int places) {
    std::string digits;
    if (exact.scale <= places) {
        digits = exact.digits;
        digits.append(static_cast<std::size_t>(places - exact.scale), '0');
    } else {
        const auto dropped = static_cast<std::size_t>(exact.scale - places);
        const std::size_t size = exact.digits.size();
        if (dropped <= size) {
            digits = exact.digits.substr(0, size - dropped);
            if (exact.digits[size - dropped] >= '5') Increment(digits);
        }
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return "0";
    return digits.substr(first);
}

// "digits" with a point `places` digits from the right: ("1234", 2) -> "12,34", ("5", 2) -> "0,05".
std::string WithPoint(std::string digits, int places, std::string_view separator) {
    const auto count = static_cast<std::size_t>(places);
    if (digits.size() <= count) digits.insert(0, count + 1 - digits.size(), '0');
    if (count == 0) return digits;
    const std::size_t whole = digits.size() - count;
    return digits.substr(0, whole) + std::string(separator) + digits.substr(whole);
}

// The decade of a value other than zero: |value| lies in [10^d, 10^(d+1)).
int Decade(const TExactDecimal& exact) {
    return static_cast<int>(exact.digits.size()) - 1 - exact.scale;
}

std::string ExponentText(const TExactDecimal& exact, int places, std::string_view separator) {
    int decade = Decade(exact);
    // Rounded to places + 1 significant digits: to places - decade places.
    std::string digits = RoundToPlaces(exact, places - decade);
    if (digits.size() > static_cast<std::size_t>(places) + 1) {
        // 9,99... carried into a new decade: the last digit is a zero.
        digits.pop_back();
        ++decade;
    }
    std::string out = exact.negative ? "-" : "";
    out += digits[0];
    if (places > 0) {
        out += separator;
        out.append(digits, 1);
    }
    return out + "E" + std::to_string(decade);
}

// digits x factor, as a digit string: ("125", 3600) -> "450000".
void MultiplyDigits(std::string& digits, unsigned long factor) {
    mpz_class number(digits);
    number *= factor;
    digits = number.get_str();
}

// Divides a digit string in place and returns the remainder: ("125", 60) -> "2", 5.
unsigned long DivideDigits(std::string& digits, unsigned long divisor) {
    mpz_class number(digits);
    mpz_class quotient;
    const unsigned long rest = mpz_fdiv_q_ui(quotient.get_mpz_t(), number.get_mpz_t(), divisor);
    digits = quotient.get_str();
    return rest;
}

// 10^power as a rational, power of either sign.
mpq_class PowerOfTen(int power) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(power < 0 ? -power : power));
    return power < 0 ? mpq_class(mpz_class(1), p) : mpq_class(p);
}

// The most tests one rounding may take: a search from the first guess
// doubles its step, then halves the bracket it found.
constexpr int kMostSteps = 256;

// Whether |v| >= (k + 1/2) 10^-places, by at most kMostSteps tests: true
// below the rounding of v, false from it on.
class TPastHalf {
public:
    TPastHalf(int places, const TMagnitudeTest& test) : FUnit(PowerOfTen(-places)), FTest(test) {}
    std::optional<bool> operator()(const mpz_class& k) {
        if (k < 0) return true;
        if (++FSteps > kMostSteps) return std::nullopt;
        const std::optional<int> side = FTest((mpq_class(k) + mpq_class(1, 2)) * FUnit);
        if (!side) return std::nullopt;
        return *side >= 0;
    }

private:
    mpq_class FUnit;
    const TMagnitudeTest& FTest;
    int FSteps = 0;
};

// round(|v| x 10^places), halfway away from zero: the least k >= 0 that is
// not past, found from `guess` by doubling steps, then halving the bracket.
std::optional<mpz_class> ProvenRounding(const mpz_class& guess, int places, const TMagnitudeTest& test) {
    TPastHalf past(places, test);
    const std::optional<bool> first = past(guess);
    if (!first) return std::nullopt;
    // The bracket: past(low) holds, past(high) does not.
    const long direction = *first ? 1 : -1;
    mpz_class low = guess, high = guess, step = 1;
    for (;;) {
        const mpz_class next = guess + direction * step;
        const std::optional<bool> p = past(next);
        if (!p) return std::nullopt;
        (*p ? low : high) = next;
        if (*p != *first) break;
        step *= 2;
    }
    while (high - low > 1) {
        const mpz_class middle = (low + high) / 2;
        const std::optional<bool> p = past(middle);
        if (!p) return std::nullopt;
        (*p ? low : high) = middle;
    }
    return high;
}

}  // namespace

std::optional<std::string> ProvenPlacesText(long double near, int places, std::string_view separator,
                                            const TMagnitudeTest& test) {
    if (!std::isfinite(near) || near == 0) return std::nullopt;
    const TExactDecimal exact = Exact(near);
    const std::string sign = exact.negative ? "-" : "";
    const std::optional<int> small = test(PowerOfTen(-places));
    if (!small) return std::nullopt;
    if (*small >= 0) {
        const std::optional<mpz_class> k =
                ProvenRounding(mpz_class(RoundToPlaces(exact, places)), places, test);
        if (!k) return std::nullopt;
        const std::string digits = k->get_str();
        if (static_cast<int>(digits.size()) - places <= kFixedPlacesMaxDecade) {
            return sign + WithPoint(digits, places, separator);
        }
    }
    // Exponent style: the decade first, then places + 1 significant digits.
    int decade = Decade(exact);
    for (int step = 0;; ++step) {
        if (step == kMostSteps) return std::nullopt;
        const std::optional<int> low = test(PowerOfTen(decade));
        const std::optional<int> high = test(PowerOfTen(decade + 1));
        if (!low || !high) return std::nullopt;
        if (*low < 0) {
            --decade;
        } else if (*high >= 0) {
            ++decade;
        } else {
            break;
        }
    }
    const int shift = places - decade;
    const std::optional<mpz_class> k = ProvenRounding(mpz_class(RoundToPlaces(exact, shift)), shift, test);
    if (!k) return std::nullopt;
    std::string digits = k->get_str();
    if (digits.size() > static_cast<std::size_t>(places) + 1) {
        digits.pop_back();
        ++decade;
    }
    std::string out = sign;
    out += digits[0];
    if (places > 0) {
        out += separator;
        out.append(digits, 1);
    }
    return out + "E" + std::to_string(decade);
}

std::string FixedPlacesText(long double value, int places, std::string_view separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    const TExactDecimal exact = Exact(value);
    if (exact.digits.empty()) return WithPoint("0", places, separator);
    if (Decade(exact) < -places) return ExponentText(exact, places, separator);
    const std::string digits = RoundToPlaces(exact, places);
    if (static_cast<int>(digits.size()) - places > kFixedPlacesMaxDecade)
        return ExponentText(exact, places, separator);
    std::string out = exact.negative ? "-" : "";
    out += WithPoint(digits, places, separator);
    return out;
}

std::string DegreesMinutesSecondsText(long double degrees, int places, std::string_view separator) {
    if (!std::isfinite(degrees)) return FixedPlacesText(degrees, 0, separator);
    constexpr int kAsIsPlaces = 2;
    constexpr unsigned long kSecondsPerDegree = 3600;
    constexpr unsigned long kSecondsPerMinute = 60;
    const int shown = places == kPlacesAsIs ? kAsIsPlaces : places;
    // |degrees| x 3600 exactly, then rounded once to `shown` places.
    TExactDecimal seconds = Exact(degrees);
    MultiplyDigits(seconds.digits, kSecondsPerDegree);
    const std::string total = RoundToPlaces(seconds, shown);
    const auto count = static_cast<std::size_t>(shown);
    std::string padded = total.size() > count ? total : std::string(count + 1 - total.size(), '0') + total;
    std::string whole = padded.substr(0, padded.size() - count);
    std::string fraction = padded.substr(padded.size() - count);
    const unsigned long secondsPart = DivideDigits(whole, kSecondsPerMinute);
    const unsigned long minutesPart = DivideDigits(whole, kSecondsPerMinute);
    if (places == kPlacesAsIs) {
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    }
    std::string out = seconds.negative && total != "0" ? "-" : "";
    out += whole + "\u00B0" + std::to_string(minutesPart) + "\u2032" + std::to_string(secondsPart);
    if (!fraction.empty()) out += std::string(separator) + fraction;
    return out + "\u2033";
}

}  // namespace geomer
