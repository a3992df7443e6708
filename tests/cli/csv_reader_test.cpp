// The CSV reader: RFC 4180 records, whatever the chunks the bytes come in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/csv_reader.hpp"

namespace geomer {
namespace {

using TRecords = std::vector<std::vector<std::string>>;

// The records of `text` fed in chunks of `chunk` bytes (0: all at once); a
// fault stands as a record of one field, "!" and its words.
TRecords Read(const std::string& text, std::size_t chunk, TCsvLimits limits = {}) {
    // Records and faults go into one list in the order in which the reader reports them, so a
    // comparison also shows whether a fault came before or after its neighbouring rows.
    TRecords records;
    TCsvReader reader(
            [&records](std::span<const std::string> fields) {
                // The span is only a view of the fields, so the strings are copied out before the
                // handler returns.
                records.emplace_back(fields.begin(), fields.end());
            },
            [&records](const std::string& fault) { records.push_back({"!" + fault}); }, limits);
    // One more than the size makes a single pass cover the whole text, and the step is never 0,
    // which would keep the loop from advancing.
    const std::size_t step = chunk == 0 ? text.size() + 1 : chunk;
    for (std::size_t i = 0; i < text.size(); i += step) reader.Feed(std::string_view(text).substr(i, step));
    // Needed for input that stops in mid-record: it delivers a last row without a line end and
    // reports a quote that is still open.
    reader.Finish();
    return records;
}

TEST(CsvReader, ReadsRfc4180RecordsInAnyChunks) {
    const struct {
        const char* name;
        // A std::string and not a char pointer, because one row contains NUL bytes and needs its
        // length of 6 stated.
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
            {"text after a closing quote stays with the field", "\"c\"d,e\n", {{"c\"d", "e"}}},
            {"NUL bytes are characters",
             std::string("a\0,\0b\n", 6),
             {{std::string("a\0", 2), std::string("\0b", 2)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Small chunks cut between CR and LF, between the two quotes of a doubled pair and inside
        // UTF-8 characters, so the reader has to carry its state from one Feed to the next.
        for (const std::size_t chunk : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{5}}) {
            EXPECT_EQ(Read(c.text, chunk), c.records) << "chunk " << chunk;
        }
    }
}

// A quote that is never closed is one fault that says where it opened;
// reading goes on at the next line, so no later row is lost.
TEST(CsvReader, UnclosedQuoteIsOneFaultAndReadingGoesOn) {
    // The limits are 64 bytes and 16 fields for a record. The row that uses them holds 5 + 3 * 21
    // = 68 bytes, so the limit is passed while the quote is still open. The three lines already
    // swallowed must then come back as records of their own.
    const TCsvLimits small{64, 16};
    const struct {
        const char* name;
        std::string text;
        // Empty braces mean the reader's default limits.
        TCsvLimits limits;
        TRecords records;
    } cases[] = {
            {"at the end of the input", "x,\"abc", {}, {{"!unclosed quote \" at line 1, column 3"}}},
            {"rows after it",
             "a\r\nsides,\"3,4,5\r\nsides,1,1,1\r\n\nsides,2,2,2",
             {},
             {{"a"},
              {"!unclosed quote \" at line 2, column 7"},
              {"sides", "1", "1", "1"},
              {"sides", "2", "2", "2"}}},
            {"rows after it, CR line ends",
             "\"x\ra\rb\r",
             {},
             {{"!unclosed quote \" at line 1, column 1"}, {"a"}, {"b"}}},
            {"closed by a later quote, leniently", "\"1\n\"2\n3\n", {}, {{"1\n\"2"}, {"3"}}},
            {"found at the record limit",
             "s,\"3\n" + std::string(20, 'r') + "\n" + std::string(20, 'r') + "\n" + std::string(20, 'r') +
                     "\n",
             small,
             {{"!unclosed quote \" at line 1, column 3"},
              {std::string(20, 'r')},
              {std::string(20, 'r')},
              {std::string(20, 'r')}}},
            {"a closed multi-line quote is a field", "\"a\nb\",c\nd\n", {}, {{"a\nb", "c"}, {"d"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::size_t chunk : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
            // The column in a fault counts from 1 and points at the quote: in x,"abc it is 3.
            // Smaller chunks must not shift it.
            EXPECT_EQ(Read(c.text, chunk, c.limits), c.records) << "chunk " << chunk;
        }
    }
}

// A record past the limits is one fault; the rest of its line is skipped.
TEST(CsvReader, OverlongRecordsAreOneFaultEach) {
    // 16 bytes and 3 fields. "a,b,c," already fails, because the comma before the line end opens a
    // fourth, empty field. Forty characters in quotes closed on the same line count as too long,
    // not as an unclosed quote.
    const TCsvLimits small{16, 3};
    const struct {
        const char* name;
        std::string text;
        TRecords records;
    } cases[] = {
            {"too many bytes",
             "a,b\n" + std::string(40, 'x') + "\nc\n",
             {{"a", "b"}, {"!the record is longer than 16 bytes"}, {"c"}}},
            {"too many bytes, quoted on one line",
             "\"" + std::string(40, 'x') + "\"\nc\n",
             {{"!the record is longer than 16 bytes"}, {"c"}}},
            {"too many fields",
             "a,b,c\n,,,,,,\nd\n",
             {{"a", "b", "c"}, {"!the record has more than 3 fields"}, {"d"}}},
            {"too many fields at the line end", "a,b,c,\nd", {{"!the record has more than 3 fields"}, {"d"}}},
            {"NUL bytes without a line end",
             std::string(100, '\0'),
             {{"!the record is longer than 16 bytes"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With chunks of 1 or 7 bytes the excess arrives over several calls, and it must still
        // give one fault and not one for each call.
        for (const std::size_t chunk : {std::size_t{0}, std::size_t{1}, std::size_t{7}}) {
            EXPECT_EQ(Read(c.text, chunk, small), c.records) << "chunk " << chunk;
        }
    }
}

// What the record handler throws comes out of Feed, and no record follows.
TEST(CsvReader, HandlerFailureStopsTheReading) {
    int calls = 0;
    TCsvReader reader(
            [&calls](std::span<const std::string>) {
                // Counted before the throw, so the failed call itself is included in the total.
                ++calls;
                throw std::runtime_error("stop");
            },
            [](const std::string&) {});
    EXPECT_THROW(reader.Feed("a\nb\nc\n"), std::runtime_error);
    // Feeding and finishing after the failure must neither throw nor deliver anything.
    reader.Feed("d\n");
    reader.Finish();
    // The one call was for "a". Neither "b" and "c" from the interrupted Feed nor the later "d"
    // reached the handler.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace geomer
