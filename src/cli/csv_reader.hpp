#pragma once
// CSV records (RFC 4180) from a stream of bytes, one record at a time, in
// bounded memory whatever the input.
//
// Bytes go in by chunks of any size, records come out through a callback as
// soon as they are complete.  Fields keep their blanks; a quoted field may
// hold commas, line breaks and doubled quotes; records end with LF, CR LF or
// CR; lines holding nothing are skipped.
//
//   a,"b ""c""",d\r\n   -> {"a", "b \"c\"", "d"}
//   "x,\ny",            -> {"x,\ny", ""}
//   (empty line)        -> no record
//
// Lenient where RFC 4180 is silent: a quote inside an unquoted field is kept
// as a character, and text right after a closing quote is kept with the
// field, the quote too:  a"b,"c"d -> {"a\"b", "c\"d"}.
//
// Faults go to a second callback, each in place of one record, and reading
// goes on:
//   * a quote that is still open where the input ends, or once the record
//     has grown past its limit: the fault names the line and column where
//     it opened, and reading starts again at the line after that one, so
//     that the rows the quote swallowed are read as rows;
//       sides,"3,4,5\nsides,1,1,1\n  -> fault "unclosed quote \" at line 1,
//                                       column 7", then {"sides","1","1","1"}
//   * a record longer than its limit in bytes, or with more fields than its
//     limit: one fault, and the rest of its line is skipped.
// Memory: the longest record allowed, once for its bytes and once for its
// fields, and the fields of the largest records are not kept between them.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace geomer {

struct TCsvLimits {
    std::size_t recordBytes = std::size_t{1} << 20;
    std::size_t fields = 4096;
};

class TCsvReader {
public:
    // Called once per record with its fields; the view is valid during the
    // call.  What it throws comes out of the Feed or Finish that called it.
    using TRecordHandler = std::function<void(std::span<const std::string> fields)>;
    // Called once per fault with what it is, in words:
    //   "unclosed quote \" at line 3, column 7"
    //   "the record is longer than 1048576 bytes"
    //   "the record has more than 4096 fields"
    using TFaultHandler = std::function<void(const std::string& fault)>;

    TCsvReader(TRecordHandler onRecord, TFaultHandler onFault, TCsvLimits limits = {});

    // Parses the next bytes; records completed by them are handed on.
    void Feed(std::string_view bytes);
    // Ends the input: a last record without a line end is handed on.
    void Finish();

private:
    enum class TState {
        RowStart,       // before the first byte of a record
        FieldStart,     // after a comma
        Unquoted,       // in a field that did not start with a quote
        Quoted,         // in a quoted field
        QuoteInQuoted,  // a quote in a quoted field: its end, or the first of two
        SkipLine,       // after a fault, to the end of the line
    };

    // Parses `bytes` until the end (nothing returned), or until an unclosed
    // quote sends the reading back: then returns where in `bytes` that
    // happened.
    std::optional<std::size_t> Parse(std::string_view bytes);
    // Counts a line end; false for the LF of a CR LF.
    bool LineEnd(char c);
    void StartField(char c);
    void AppendToField(char c);
    // Ends the field; false when that gave the record more fields than
    // allowed (a fault: the record is given up).
    bool EndField();
    void EndRecord();
    // Gives back the memory of the large ones among the first `count` fields.
    void ReleaseLargeFields(std::size_t count);
    void Fault(const std::string& fault);
    // The limit on the record's size is reached: a fault of one kind or the
    // other; true when it sends the reading back to the quote's line.
    bool Overflow();
    void UnclosedQuote();
    // Calls a handler; once one has thrown, the reader stops.
    template <typename TCall>
    void Deliver(TCall call);

    TRecordHandler FOnRecord;
    TFaultHandler FOnFault;
    TCsvLimits FLimits;

    TState FState = TState::RowStart;
    // The fields of the record being read; strings are reused from record
    // to record, FCount of them are current.
    std::vector<std::string> FFields;
    std::size_t FCount = 0;
    std::size_t FRecordBytes = 0;
    bool FFieldOpen = false;

    // Where the reader is: line (from 1) and column (bytes, from 1).
    std::size_t FLine = 1;
    std::size_t FColumn = 0;
    bool FAfterCr = false;  // the last byte ended a line with CR
    // Where the open quote of the quoted field is.
    std::size_t FQuoteLine = 0;
    std::size_t FQuoteColumn = 0;
    // The bytes after the first line end inside an open quote, read again
    // from its next line when the quote turns out unclosed.
    bool FCapturing = false;
    bool FCapturedAfterCr = false;  // the line end before them was a CR
    std::string FCaptured;
    bool FFailed = false;
};

}  // namespace geomer
