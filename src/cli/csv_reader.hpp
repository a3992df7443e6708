#pragma once
// CSV records (RFC 4180) from a stream of bytes, one record at a time.
//
// A thin wrapper over libcsv: bytes go in by chunks of any size, records come
// out through a callback as soon as they are complete, so memory stays
// bounded by the longest record, however long the input.  Fields keep their
// blanks; a quoted field may hold commas, line breaks and doubled quotes;
// records end with LF, CR LF or CR; lines holding nothing are skipped.
//
//   a,"b ""c""",d\r\n   -> {"a", "b \"c\"", "d"}
//   "x,\ny",            -> {"x,\ny", ""}
//   (empty line)        -> no record
//
// Lenient where RFC 4180 is silent: a quote inside an unquoted field is kept
// as a character, and text right after a closing quote is kept with the
// field; a quoted field still open at the end of the input ends there.

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct csv_parser;

namespace geomer {

class TCsvReader {
public:
    // Called once per record with its fields; the view is valid during the
    // call.  What it throws comes out of the Feed or Finish that called it,
    // and no record follows.
    using TRecordHandler = std::function<void(std::span<const std::string> fields)>;

    explicit TCsvReader(TRecordHandler handler);
    ~TCsvReader();
    TCsvReader(const TCsvReader&) = delete;
    TCsvReader& operator=(const TCsvReader&) = delete;

    // Parses the next bytes; records completed by them are handed on.
    void Feed(std::string_view bytes);
    // Ends the input: a last record without a line end is handed on.
    void Finish();

private:
    static void OnField(void* text, std::size_t size, void* self);
    static void OnRecordEnd(int terminator, void* self);

    TRecordHandler FHandler;
    std::unique_ptr<csv_parser> FParser;
    // The fields of the record being read; strings are reused from record
    // to record, FCount of them are current.
    std::vector<std::string> FFields;
    std::size_t FCount = 0;
    // Thrown by the handler, kept while libcsv (C code) returns.
    std::exception_ptr FFailure;
    void RethrowFailure();
};

}  // namespace geomer
