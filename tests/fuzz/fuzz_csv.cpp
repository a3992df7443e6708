// The CSV reader under fuzzing.
//
// The first input byte picks the size of the chunks the bytes are fed in;
// the second picks the mode:
//   - raw (even): the rest is CSV as it comes.  The reader gives the same
//     records and faults whatever the chunks, and never more field bytes
//     than it was given;
//   - round trip (odd): the rest describes records (fields split at 0x00,
//     records at 0x01, a field quoted when the low bit of its first byte is
//     set or when it must be).  They are written as RFC 4180 text, with CR LF
//     or LF line ends, and must be read back exactly.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/csv_reader.hpp"
#include "fuzz_support.hpp"

using namespace geomer;

namespace {

using TRecords = std::vector<std::vector<std::string>>;

TRecords Read(std::string_view text, std::size_t chunk) {
    TRecords records;
    TCsvReader reader(
            [&records](std::span<const std::string> fields) {
                records.emplace_back(fields.begin(), fields.end());
            },
            [&records](const std::string& fault) { records.push_back({"!" + fault}); });
    for (std::size_t i = 0; i < text.size(); i += chunk) reader.Feed(text.substr(i, chunk));
    reader.Finish();
    return records;
}

std::string Describe(const TRecords& records) {
    std::string out;
    for (const auto& record : records) {
        out += '[';
        for (const auto& field : record) out += "<" + field + ">";
        out += "]";
    }
    return out;
}

void CheckRaw(std::string_view text, std::size_t chunk) {
    const TRecords whole = Read(text, text.size() + 1);
    const TRecords chunked = Read(text, chunk);
    FUZZ_REQUIRE(whole == chunked, Describe(whole) + " vs " + Describe(chunked));
    std::size_t bytes = 0;
    for (const auto& record : whole) {
        if (record.size() == 1 && record[0].starts_with('!')) continue;  // a fault
        for (const auto& field : record) bytes += field.size();
    }
    FUZZ_REQUIRE(bytes <= text.size(), "more field bytes than input");
}

void CheckRoundTrip(std::string_view description, std::size_t chunk, bool crlf) {
    TRecords records(1);
    records.back().emplace_back();
    for (const char c : description) {
        if (c == '\x01') {
            records.emplace_back(1);
        } else if (c == '\0') {
            records.back().emplace_back();
        } else {
            records.back().back() += c;
        }
    }
    std::string text;
    for (const auto& record : records) {
        for (std::size_t i = 0; i < record.size(); ++i) {
            const std::string& field = record[i];
            if (i > 0) text += ',';
            // A record of one empty field would be an empty line, which the
            // reader skips: it is quoted.
            const bool must = field.find_first_of(",\"\r\n") != std::string::npos || record.size() == 1;
            const bool quoted = must || (!field.empty() && (static_cast<unsigned char>(field[0]) & 1U) != 0);
            if (!quoted) {
                text += field;
                continue;
            }
            text += '"';
            for (const char ch : field) {
                if (ch == '"') text += '"';
                text += ch;
            }
            text += '"';
        }
        text += crlf ? "\r\n" : "\n";
    }
    const TRecords read = Read(text, chunk);
    FUZZ_REQUIRE(read == records, Describe(records) + " read as " + Describe(read));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    constexpr std::size_t kMaxChunk = 17;
    const std::size_t chunk = data[0] % kMaxChunk + 1;
    const std::uint8_t mode = data[1];
    const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    if ((mode & 1U) == 0) {
        CheckRaw(rest, chunk);
    } else {
        CheckRoundTrip(rest, chunk, (mode & 2U) != 0);
    }
    return 0;
}
