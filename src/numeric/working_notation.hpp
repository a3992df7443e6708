#pragma once
// The notation of a working line, shared by the working of the report and
// that of the solver: the signs a chain may use and the chain itself, its
// parts joined by " = ".
//
//   WorkingChain(5, {"P", "a + b + c", "3 + 4 + 5", "12"})
//     -> "     P = a + b + c = 3 + 4 + 5 = 12"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace geomer {

// The minus between two operands, with its spaces: "a − b".
inline constexpr const char* kWorkingMinus = " \u2212 ";
inline constexpr const char* kWorkingTimes = "\u00B7";
inline constexpr const char* kWorkingSquare = "\u00B2";
inline constexpr const char* kWorkingRoot = "\u221A";
inline constexpr const char* kWorkingPi = "\u03C0";
inline constexpr const char* kWorkingDegree = "\u00B0";
// What joins the parts of a chain.
inline constexpr std::string_view kWorkingJoint = " = ";

// `indent` spaces, then the parts joined by kWorkingJoint.
inline std::string WorkingChain(std::size_t indent, const std::vector<std::string>& parts) {
    std::size_t size = indent;
    for (const std::string& part : parts) size += part.size() + kWorkingJoint.size();
    std::string line;
    line.reserve(size);
    line.append(indent, ' ');
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) line += kWorkingJoint;
        line += parts[i];
    }
    return line;
}

}  // namespace geomer
