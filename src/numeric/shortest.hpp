#pragma once
// The shortest decimal text of a double that reads back to the same double,
// written as std::to_chars(first, last, value) writes it (the plain format:
// fixed or scientific, whichever is shorter, fixed on a tie), only faster:
// the digits come from the Dragonbox algorithm.
//
//   0.1 -> "0.1";  -731.272 -> "-731.272";  1.0 / 3 -> "0.3333333333333333"
//   1e-7 -> "1e-07";  0.0001 -> "1e-04";  0.001234 -> "0.001234";  100000 -> "1e+05";  123456 -> "123456"
//   5e-324 -> "5e-324";  -0.0 -> "-0";  1e21 -> "1e+21"
//
// `value` must be finite; `out` must have room for kShortestMaxChars.

namespace geomer {

// "-2.2250738585072014e-308" is the longest: 24 characters.
inline constexpr int kShortestMaxChars = 32;

// Writes the text at `out` and returns the end of it.
char* WriteShortest(char* out, double value);

}  // namespace geomer
