#pragma once
// Number text: how numbers are written for and read from a person.
//
// All texts are UTF-8.  The decimal separator travels with every call in a
// `TFormatSettings` value, which its owner builds once (the window from the
// user's locale, geomer-calc from --separator or the locale).  Neither routine
// consults the C library's locale.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numeric/extended.hpp"
#include "numeric/fixed_places.hpp"

namespace geomer {

// How numbers are written and read; a value handed to every call, like the
// configuration of a converter object.
struct TFormatSettings {
    // One character, UTF-8 encoded ("," or "." in practice).
    std::string decimalSeparator = ".";
    // Places written after the separator (0..kMaxPlaces), or kPlacesAsIs for
    // the 15 significant digits of FloatToStr; reading ignores it.
    int places = kPlacesAsIs;
    // Where set, the true values behind the numbers written with places
    // (nullptr: each double's own rounding); it must outlive the format.
    const TPlacesTruth* truth = nullptr;

    bool operator==(const TFormatSettings&) const = default;
};

// Whether the number grammar (see ScanNumberText) uses `separator` for
// something else, so that it cannot be the decimal separator: a digit, a
// sign, an exponent letter, a blank.
//   "5", "e", "E", "+", "-", " " -> true;  ",", ".", "·", "/" -> false
bool UsedByNumberGrammar(std::string_view separator);

// The separator of a format built from the locale or an option: `separator`,
// unless the number grammar uses it, then ".".
//   "," -> ",";  "5" -> "."
std::string UsableDecimalSeparator(std::string_view separator);

// Writes a value in the general format with 15 significant digits (or,
// when the format asks for a number of places, as FixedPlacesText does).
//
// The value is rounded to 18 significant digits, then half-up to 15; trailing
// zeros are dropped.  With the value written as 0.d1d2...dn x 10^E, fixed
// notation is used for -3 <= E <= 15, otherwise exponent notation.
//
// Examples with the format {","} (a comma separator):
//   0                       -> "0"         (also -0)
//   0.0001                  -> "0,0001"
//   0.00001                 -> "1E-5"
//   1.0L / 3                -> "0,333333333333333"
//   2.0L / 3                -> "0,666666666666667"
//   999999999999999         -> "999999999999999"
//   1e15                    -> "1E15"
//   -2.5e-7                 -> "-2,5E-7"
//   1.5707963267948966 (double nearest pi/2) -> "1,5707963267949"
//   12345678901234567890    -> "1,23456789012346E19"
std::string FloatToStr(long double value, const TFormatSettings& format);
inline std::string FloatToStr(Extended value, const TFormatSettings& format) {
    return FloatToStr(value.Raw(), format);
}
// The same text appended to `out`, for a line built in a reused buffer:
//   out = "Площадь = ", value 6 -> out = "Площадь = 6".
void AppendFloat(std::string& out, long double value, const TFormatSettings& format);

// A number text taken apart: the value is (-1 if negative) x D x 10^scale,
// where D, the significant digits, has neither leading nor trailing zeros.
// D stands in the text in two pieces, the digits before the separator and
// those after it, either of which may be empty; no digits at all is zero.
struct TNumberText {
    bool negative = false;
    std::string_view wholeDigits;
    std::string_view fractionDigits;
    long long scale = 0;  // 0 when the value is zero

    std::size_t DigitCount() const { return wholeDigits.size() + fractionDigits.size(); }
    bool IsZero() const { return DigitCount() == 0; }
    // For a value other than zero: |value| lies in [10^Decade, 10^(Decade+1)).
    long long Decade() const { return static_cast<long long>(DigitCount()) - 1 + scale; }
};

// Takes a number text apart; nullopt when it is not one.  Every reader of
// number texts starts here, so that all of them accept the same texts.
//
// Grammar: blanks* [+|-] digits* [SEP digits*] [(E|e) [+|-] digits+] blanks*
// where blanks are spaces only and at least one digit or SEP must follow the
// sign.  The exponent is read digit by digit until it reaches 500; a digit
// left over then makes the text fail.  A value of 10^5001 or more, far beyond
// any floating-point range, fails too; a tiny one does not.
//
// Examples with the separator ",":
//   "  -012,3400E2 " -> negative, whole "12", fraction "34", scale 0
//   "1500"           -> whole "15", fraction "", scale 2
//   ",050"           -> whole "", fraction "5", scale -2
//   "0,00E7"         -> zero: whole "", fraction "", scale 0
//   "1E-4999"        -> whole "1", fraction "", scale -4999
//   "1.5", "", "1E"  -> nullopt
//   "1E5000"         -> nullopt (exponent digit left over after 500)
//   "1" followed by 5001 zeros -> nullopt (beyond 10^5000)
std::optional<TNumberText> ScanNumberText(std::string_view text, std::string_view separator);

// A text as a message quotes it, readable and short whatever it holds: at
// most kQuotedCharacters characters and then "…", a control character as
// \xNN, a byte that is not UTF-8 as U+FFFD.
//   "12a"        -> "12a"
//   "1" x 100    -> "11111111111111111111111111111111…" (32 ones)
//   "a\0b\tc"    -> "a\x00b\x09c"
//   "a\xFF"      -> "a\uFFFD"
inline constexpr std::size_t kQuotedCharacters = 32;
std::string ShortQuote(std::string_view text);

// Throws the EConvertError of a text that is not a number, quoted short:
//   "12a" -> "'12a' is not a valid floating point value".
[[noreturn]] void ThrowNotANumber(std::string_view text);

// Reads a number typed by a person; EConvertError when the text is not one.
//
// The texts are those ScanNumberText accepts.  The decimal value is rounded
// correctly to extended precision; a value beyond the extended range fails.
//
// Examples with the format {","} (a comma separator):
//   "1,5"       -> 1.5          "1.5"     -> EConvertError
//   "+3"        -> 3            "1E3"     -> 1000
//   " 2 "       -> 2            ","       -> 0
//   ""          -> EConvertError          "   "     -> EConvertError
//   "1 000"     -> EConvertError          "1E"      -> EConvertError
//   "1E400"     -> 1e400 (extended; rounding it to double then overflows)
//   "1E-400"    -> 1e-400 (extended; reads as 0 once rounded to double)
//   "1E5000"    -> EConvertError (exponent digit left over after 500)
Extended StrToFloat(std::string_view text, const TFormatSettings& format);
// The value of a text that ScanNumberText took apart, as StrToFloat gives it
// (EConvertError quoting `text` beyond the extended range), for a reader
// that keeps the scan too.
//   scan of "0,5" -> 0.5;  scan of "1E5000"... -> EConvertError
Extended ScannedValue(const TNumberText& number, std::string_view text);

// Decimal digits with a leading minus sign, no grouping: -42 -> "-42".
std::string IntToStr(long long value);

}  // namespace geomer
