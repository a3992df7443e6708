// The CSV reader: RFC 4180 records, whatever the chunks the bytes come in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/csv_reader.hpp"

namespace geomer {
namespace {

using TRecords = std::vector<std::vector<std::string>>;

// The records of `text` fed in chunks of `chunk` bytes (0: all at once).
TRecords Read(const std::string& text, std::size_t chunk) {
    TRecords records;
    TCsvReader reader([&records](std::span<const std::string> fields) {
        records.emplace_back(fields.begin(), fields.end());
    });
    const std::size_t step = chunk == 0 ? text.size() + 1 : chunk;
    for (std::size_t i = 0; i < text.size(); i += step) reader.Feed(std::string_view(text).substr(i, step));
    reader.Finish();
    return records;
}

TEST(CsvReader, ReadsRfc4180RecordsInAnyChunks) {
    const struct {
        const char* name;
        std::string text;
        TRecords records;
    } cases[] = {
            {"plain, LF", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
            {"CR LF", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
            {"no line end at the end", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
            {"empty fields", ",,\n", {{"", "", ""}}},
            {"blanks are kept", " 1 , 2\t\n", {{" 1 ", " 2\t"}}},
            {"quoted comma", "\"1,5\",x\n", {{"1,5", "x"}}},
            {"doubled quotes", "\"say \"\"hi\"\"\",\"\"\"\"\n", {{"say \"hi\"", "\""}}},
            {"line breaks inside quotes", "\"a\r\nb\nc\",d\r\n", {{"a\r\nb\nc", "d"}}},
            {"quoted empty field", "\"\",x\n", {{"", "x"}}},
            {"empty lines are skipped", "a\n\n\r\nb\n", {{"a"}, {"b"}}},
            {"UTF-8 passes through", "Точки,\"«x»\"\n", {{"Точки", "«x»"}}},
            {"a quote inside an unquoted field is a character", "a\"b,c\n", {{"a\"b", "c"}}},
            {"an open quote ends with the input", "x,\"abc", {{"x", "abc"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::size_t chunk : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{5}}) {
            EXPECT_EQ(Read(c.text, chunk), c.records) << "chunk " << chunk;
        }
    }
}

// What the record handler throws comes out of Feed, and no record follows.
TEST(CsvReader, HandlerFailureStopsTheReading) {
    int calls = 0;
    TCsvReader reader([&calls](std::span<const std::string>) {
        ++calls;
        throw std::runtime_error("stop");
    });
    EXPECT_THROW(reader.Feed("a\nb\nc\n"), std::runtime_error);
    reader.Feed("d\n");
    reader.Finish();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace geomer
