// A report line put together in one reused buffer: the pieces in order,
// numbers in the format passed in, a fresh start forgetting the last line,
// and a silent line making no texts at all.

#include <gtest/gtest.h>

#include <string>

#include "numeric/line_text.hpp"

namespace geomer {
namespace {

TEST(LineText, PutsPiecesAndNumbersTogetherUnderTheFormat) {
    const TFormatSettings comma{","};
    TLineText line(comma);
    EXPECT_EQ(line.Start(" Площадь = ").Number(6).Str(), " Площадь = 6");
    // The buffer is reused: a new start forgets the longer line before it.
    EXPECT_EQ(line.Start(" Центр Ci").Point(1.5, -0.5).Str(), " Центр Ci(1,5; -0,5)");
    EXPECT_EQ(line.Start("Ea: радиус ").Number(1.0L / 3).Text(".").Str(), "Ea: радиус 0,333333333333333.");
    EXPECT_EQ(line.Start("x = ").Number(Extended::FromRaw(2.0L / 3)).Str(), "x = 0,666666666666667");
    // A line longer than the room the buffer starts with keeps every piece.
    const std::string longStart(1000, 'x');
    EXPECT_EQ(line.Start(longStart).Point(1, 2).Str(), longStart + "(1; 2)");
    EXPECT_EQ(line.Start(" Площадь = ").Number(6).Str(), " Площадь = 6");

    const TFormatSettings twoPlaces{".", 2};
    TLineText rounded(twoPlaces);
    EXPECT_EQ(rounded.Start("M").Point(2.675, 1e-9).Str(), "M(2.67; 1.00E-9)");
}

TEST(LineText, SilentLineStaysEmpty) {
    const TFormatSettings comma{","};
    TLineText line(comma, false);
    EXPECT_EQ(line.Start(" Радиус = ").Number(2).Point(1, 2).Text("!").Str(), "");
}

}  // namespace
}  // namespace geomer
