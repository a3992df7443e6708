// The JSON writer: separators between items, escapes, and numbers that read
// back to the same double.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numeric/json_writer.hpp"

namespace geomer::test {
namespace {

TEST(JsonWriter, NestsObjectsAndArraysWithCommasBetweenItems) {
    TJsonWriter w;
    // The comma depends on the enclosing object alone: "b" gets one although the array before it
    // is empty.
    w.BeginObject().Key("a").BeginArray().EndArray().Key("b").BeginObject().EndObject();
    // Null follows a closed inner array and still needs its comma, so the outer array's state must
    // outlive the nested one.
    w.Key("c").BeginArray().Integer(1).BeginArray().Integer(-2).Bool(true).EndArray().Null().EndArray();
    w.Key("d").RawNumber("9.9999999895").EndObject();
    EXPECT_EQ(w.Text(), R"({"a":[],"b":{},"c":[1,[-2,true],null],"d":9.9999999895})");
}

// Another writer's object joins the open one as its members, commas where
// they belong; an empty one adds nothing.
TEST(JsonWriter, TakesTheMembersOfAnotherObject) {
    TJsonWriter values;
    // Both objects below take from this one writer, so Members must leave it fit for a second
    // call.
    values.BeginObject().Key("a").Number(1).Key("b").BeginArray().Number(2).EndArray().EndObject();
    TJsonWriter empty;
    empty.BeginObject().EndObject();

    TJsonWriter first;
    // Members right after the opening brace gets no leading comma, yet the key after it needs one.
    first.BeginObject().Members(values).Key("c").Null().EndObject();
    EXPECT_EQ(first.Text(), R"({"a":1,"b":[2],"c":null})");
    TJsonWriter between;
    between.BeginObject().Key("s").String("ok").Members(empty).Members(values).Members(empty).Key("c").Null();
    between.EndObject();
    EXPECT_EQ(between.Text(), R"({"s":"ok","a":1,"b":[2],"c":null})");
}

TEST(JsonWriter, EscapesWhatAStringCannotHoldAsItIs) {
    TJsonWriter w;
    w.BeginArray().String("a\"b\\c\nd\re\tf").String(std::string("\x01\x1F", 2)).String("Угол ∠").EndArray();
    EXPECT_EQ(w.Text(), R"(["a\"b\\c\nd\re\tf","\u0001\u001F","Угол ∠"])");
}

TEST(JsonWriter, WritesDoublesAsTheShortestTextThatReadsBack) {
    // JSON has no text for infinity or NaN, so both turn into null; negative zero keeps its sign.
    const std::pair<double, const char*> cases[] = {
            {0.1, "0.1"},
            {1e21, "1e+21"},
            {5e-324, "5e-324"},
            {-0.0, "-0"},
            {1.0 / 3, "0.3333333333333333"},
            {123456789012345680.0, "123456789012345680"},
            {std::numeric_limits<double>::infinity(), "null"},
            {std::nan(""), "null"},
    };
    for (const auto& [value, text] : cases) {
        TJsonWriter w;
        w.Number(value);
        EXPECT_EQ(w.Text(), text);
    }
}

}  // namespace
}  // namespace geomer::test
