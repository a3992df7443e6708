#pragma once
// Number texts written once for a comma separator and checked under others.

#include <string>

namespace geomer::test {

// Replaces every comma of a text written for a comma separator by `separator`:
//   WithSeparator("-2,5E-7", ".") -> "-2.5E-7"
inline std::string WithSeparator(const std::string& text, const std::string& separator) {
    std::string out;
    for (char c : text) {
        if (c == ',')
            out += separator;
        else
            out += c;
    }
    return out;
}

}  // namespace geomer::test
