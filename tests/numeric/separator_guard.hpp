#pragma once
// Sets the process-wide decimal separator for one test and puts the old one
// back afterwards, so that tests do not depend on each other's order.

#include <string>
#include <utility>

#include "numeric/numtext.hpp"

namespace geomer::test {

class SeparatorGuard {
public:
    explicit SeparatorGuard(std::string separator)
        : saved_(std::exchange(FormatSettings().DecimalSeparator, std::move(separator))) {}
    ~SeparatorGuard() { FormatSettings().DecimalSeparator = saved_; }
    SeparatorGuard(const SeparatorGuard&) = delete;
    SeparatorGuard& operator=(const SeparatorGuard&) = delete;

private:
    std::string saved_;
};

// Replaces every comma of a text written for a comma separator by `separator`.
inline std::string WithSeparator(std::string text, const std::string& separator) {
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
