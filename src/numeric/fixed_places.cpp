#include "numeric/fixed_places.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace geomer {

namespace {

// The exact decimal value of a finite binary number: |value| = digits x
// 10^-scale, digits without leading zeros ("" for zero).
struct TExactDecimal {
    bool negative = false;
    std::string digits;
    int scale = 0;
};

// A natural number in base 10^9 limbs, least significant first.
class TBigDecimal {
public:
    explicit TBigDecimal(std::uint64_t value) {
        while (value != 0) {
            FLimbs.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        }
    }

    // factor < 2^32: limb x factor + carry stays within 64 bits.
    void Multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : FLimbs) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry != 0) {
            FLimbs.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }

    // Multiplies by base^count, in steps of the largest power below 2^32.
    void MultiplyPower(std::uint32_t base, std::uint32_t stepPower, int stepCount, int count) {
        for (; count >= stepCount; count -= stepCount) Multiply(stepPower);
        std::uint32_t rest = 1;
        for (; count > 0; --count) rest *= base;
        Multiply(rest);
    }

    std::string Digits() const {
        if (FLimbs.empty()) return {};
        std::string out = std::to_string(FLimbs.back());
        for (std::size_t i = FLimbs.size() - 1; i-- > 0;) {
            const std::string limb = std::to_string(FLimbs[i]);
            out.append(kLimbDigits - limb.size(), '0');
            out += limb;
        }
        return out;
    }

private:
    static constexpr std::uint64_t kBase = 1000000000;
    static constexpr std::size_t kLimbDigits = 9;
    std::vector<std::uint32_t> FLimbs;
};

constexpr std::uint32_t kTwoTo31 = 2147483648U;
constexpr int kTwoStep = 31;
constexpr std::uint32_t kFiveTo13 = 1220703125U;
constexpr int kFiveStep = 13;

// value = m x 2^p2 exactly, from the x87 extended layout: the 64-bit
// significand with its explicit leading bit, then the biased exponent.
TExactDecimal Exact(long double value) {
    TExactDecimal out;
    out.negative = std::signbit(value);
    const long double magnitude = std::fabs(value);
    std::array<unsigned char, sizeof magnitude> bytes{};
    std::memcpy(bytes.data(), &magnitude, sizeof magnitude);
    std::uint64_t m = 0;
    std::uint16_t biased = 0;
    std::memcpy(&m, bytes.data(), sizeof m);
    std::memcpy(&biased, bytes.data() + sizeof m, sizeof biased);
    if (m == 0) return out;
    constexpr int kBias = 16383;
    constexpr int kFractionBits = 63;
    // A denormal has the exponent of the smallest normal number.
    int p2 = (biased == 0 ? 1 : static_cast<int>(biased)) - kBias - kFractionBits;
    // Trailing zero bits only lengthen the expansion.
    while ((m & 1U) == 0) {
        m >>= 1;
        ++p2;
    }
    TBigDecimal number(m);
    if (p2 >= 0) {
        number.MultiplyPower(2, kTwoTo31, kTwoStep, p2);
    } else {
        number.MultiplyPower(5, kFiveTo13, kFiveStep, -p2);
        out.scale = -p2;
    }
    out.digits = number.Digits();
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
void MultiplyDigits(std::string& digits, std::uint32_t factor) {
    std::string reversed;
    std::uint64_t carry = 0;
    for (std::size_t i = digits.size(); i-- > 0;) {
        const std::uint64_t d = static_cast<std::uint64_t>(digits[i] - '0') * factor + carry;
        reversed.push_back(static_cast<char>('0' + d % 10));
        carry = d / 10;
    }
    for (; carry != 0; carry /= 10) reversed.push_back(static_cast<char>('0' + carry % 10));
    while (reversed.size() > 1 && reversed.back() == '0') reversed.pop_back();
    digits.assign(reversed.rbegin(), reversed.rend());
}

// Divides a digit string in place and returns the remainder: ("125", 60) -> "2", 5.
std::uint32_t DivideDigits(std::string& digits, std::uint32_t divisor) {
    std::string quotient;
    std::uint64_t rest = 0;
    for (char ch : digits) {
        rest = rest * 10 + static_cast<std::uint64_t>(ch - '0');
        const std::uint64_t q = rest / divisor;
        if (!quotient.empty() || q != 0) quotient.push_back(static_cast<char>('0' + q));
        rest %= divisor;
    }
    digits = quotient.empty() ? "0" : quotient;
    return static_cast<std::uint32_t>(rest);
}

}  // namespace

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
    constexpr std::uint32_t kSecondsPerDegree = 3600;
    constexpr std::uint32_t kSecondsPerMinute = 60;
    const int shown = places == kPlacesAsIs ? kAsIsPlaces : places;
    // |degrees| x 3600 exactly, then rounded once to `shown` places.
    TExactDecimal seconds = Exact(degrees);
    MultiplyDigits(seconds.digits, kSecondsPerDegree);
    const std::string total = RoundToPlaces(seconds, shown);
    const auto count = static_cast<std::size_t>(shown);
    std::string padded = total.size() > count ? total : std::string(count + 1 - total.size(), '0') + total;
    std::string whole = padded.substr(0, padded.size() - count);
    std::string fraction = padded.substr(padded.size() - count);
    const std::uint32_t secondsPart = DivideDigits(whole, kSecondsPerMinute);
    const std::uint32_t minutesPart = DivideDigits(whole, kSecondsPerMinute);
    if (places == kPlacesAsIs) {
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    }
    std::string out = seconds.negative && total != "0" ? "-" : "";
    out += whole + "\u00B0" + std::to_string(minutesPart) + "\u2032" + std::to_string(secondsPart);
    if (!fraction.empty()) out += std::string(separator) + fraction;
    return out + "\u2033";
}

}  // namespace geomer
