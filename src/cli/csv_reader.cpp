#include "cli/csv_reader.hpp"

#include <utility>

namespace geomer {

namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr char kCr = '\r';
constexpr char kLf = '\n';

bool IsLineEnd(char c) {
    return c == kCr || c == kLf;
}

// Field bytes kept from one record to the next; a larger field gives its
// memory back once its record is handed on.
constexpr std::size_t kKeptFieldCapacity = std::size_t{1} << 12;

}  // namespace

TCsvReader::TCsvReader(TRecordHandler onRecord, TFaultHandler onFault, TCsvLimits limits)
    : FOnRecord(std::move(onRecord)), FOnFault(std::move(onFault)), FLimits(limits) {}

void TCsvReader::Feed(std::string_view bytes) {
    if (FFailed) return;
    std::string replay;
    std::string_view rest = bytes;
    for (;;) {
        const std::optional<std::size_t> used = Parse(rest);
        if (!used) return;
        // The bytes after the quote's line, then the rest of these.
        std::string next = std::exchange(FCaptured, std::string());
        next.append(rest.substr(*used));
        replay = std::move(next);
        rest = replay;
    }
}

void TCsvReader::Finish() {
    while (!FFailed) {
        switch (FState) {
            case TState::RowStart: return;
            case TState::SkipLine: FState = TState::RowStart; return;
            case TState::FieldStart:
            case TState::Unquoted:
            case TState::QuoteInQuoted:
                if (EndField()) EndRecord();
                FState = TState::RowStart;
                return;
            case TState::Quoted: {
                const bool replay = FCapturing;
                UnclosedQuote();
                if (!replay) return;
                Feed(std::exchange(FCaptured, std::string()));
                break;  // and finish what the replay left open
            }
        }
    }
}

bool TCsvReader::LineEnd(char c) {
    // CR LF is one line end.
    const bool second = c == kLf && FAfterCr;
    FAfterCr = c == kCr;
    FColumn = 0;
    if (!second) ++FLine;
    return !second;
}

// The first character of a field: a comma ends an empty field, a quote opens
// a quoted one (its place kept for the message if it is never closed), any
// other character begins an unquoted one.
void TCsvReader::StartField(char c) {
    if (c == kComma) {
        FState = EndField() ? TState::FieldStart : TState::SkipLine;
    } else if (c == kQuote) {
        FQuoteLine = FLine;
        FQuoteColumn = FColumn;
        FState = TState::Quoted;
    } else {
        AppendToField(c);
        FState = TState::Unquoted;
    }
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): the CSV state machine, one branch per state, in one pass over the bytes of a chunk
std::optional<std::size_t> TCsvReader::Parse(std::string_view bytes) {
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    while (i < size) {
        const char c = bytes[i];
        if (FState == TState::RowStart) {
            ++i;
            if (IsLineEnd(c)) {
                LineEnd(c);
                continue;
            }
            FAfterCr = false;
            ++FColumn;
            FRecordBytes = 1;
            StartField(c);
            continue;
        }
        if (FState == TState::SkipLine) {
            ++i;
            if (IsLineEnd(c)) {
                LineEnd(c);
                FState = TState::RowStart;
            } else {
                FAfterCr = false;
                ++FColumn;
            }
            continue;
        }
        // Inside a record: the byte counts towards its size.
        ++i;
        if (FCapturing) FCaptured += c;
        if (++FRecordBytes > FLimits.recordBytes) {
            if (Overflow()) return i;
            // The byte that overflowed ends the line, or starts the skip.
            if (IsLineEnd(c)) {
                LineEnd(c);
                FState = TState::RowStart;
            }
            continue;
        }
        if (IsLineEnd(c)) {
            const bool newLine = LineEnd(c);
            switch (FState) {
                case TState::Quoted:
                    // A line end inside quotes: from here on the bytes are
                    // kept in case the quote is never closed.
                    if (newLine && !FCapturing) {
                        FCapturing = true;
                        FCapturedAfterCr = c == kCr;
                        FCaptured.clear();
                    }
                    AppendToField(c);
                    break;
                case TState::FieldStart:
                case TState::Unquoted:
                case TState::QuoteInQuoted:
                    if (EndField()) {
                        EndRecord();
                    } else {
                        FState = TState::RowStart;
                    }
                    break;
                case TState::RowStart:
                case TState::SkipLine: break;  // handled above
            }
            continue;
        }
        FAfterCr = false;
        ++FColumn;
        switch (FState) {
            case TState::FieldStart: StartField(c); break;
            case TState::Unquoted:
                if (c == kComma) {
                    FState = EndField() ? TState::FieldStart : TState::SkipLine;
                } else {
                    AppendToField(c);
                }
                break;
            case TState::Quoted:
                if (c == kQuote) {
                    FState = TState::QuoteInQuoted;
                } else {
                    AppendToField(c);
                }
                break;
            case TState::QuoteInQuoted:
                if (c == kQuote) {  // a doubled quote
                    AppendToField(kQuote);
                    FState = TState::Quoted;
                } else if (c == kComma) {
                    FState = EndField() ? TState::FieldStart : TState::SkipLine;
                } else {  // text after the closing quote stays with the field
                    AppendToField(kQuote);
                    AppendToField(c);
                    FState = TState::Unquoted;
                }
                break;
            case TState::RowStart:
            case TState::SkipLine: break;  // handled above
        }
    }
    return std::nullopt;
}

bool TCsvReader::Overflow() {
    if (FState == TState::Quoted && FCapturing) {
        UnclosedQuote();
        return true;
    }
    Fault("the record is longer than " + std::to_string(FLimits.recordBytes) + " bytes");
    FCapturing = false;
    FState = TState::SkipLine;
    return false;
}

void TCsvReader::UnclosedQuote() {
    Fault("unclosed quote \" at line " + std::to_string(FQuoteLine) + ", column " +
          std::to_string(FQuoteColumn));
    // Reading goes on at the line after the quote's.
    FLine = FQuoteLine + 1;
    FColumn = 0;
    FAfterCr = FCapturedAfterCr;
    FCapturing = false;
    FState = TState::RowStart;
}

void TCsvReader::AppendToField(char c) {
    if (!FFieldOpen) {
        if (FCount == FFields.size()) FFields.emplace_back();
        FFields[FCount].clear();
        FFieldOpen = true;
    }
    FFields[FCount] += c;
}

bool TCsvReader::EndField() {
    if (FCount == FLimits.fields) {
        Fault("the record has more than " + std::to_string(FLimits.fields) + " fields");
        FCapturing = false;
        return false;
    }
    if (!FFieldOpen) {
        if (FCount == FFields.size()) FFields.emplace_back();
        FFields[FCount].clear();
    }
    FFieldOpen = false;
    ++FCount;
    return true;
}

void TCsvReader::EndRecord() {
    const std::size_t count = FCount;
    FCount = 0;
    FRecordBytes = 0;
    FCapturing = false;
    FState = TState::RowStart;
    Deliver([&] { FOnRecord(std::span<const std::string>(FFields.data(), count)); });
    ReleaseLargeFields(count);
}

void TCsvReader::ReleaseLargeFields(std::size_t count) {
    for (std::size_t k = 0; k < count && k < FFields.size(); ++k) {
        if (FFields[k].capacity() > kKeptFieldCapacity) std::string().swap(FFields[k]);
    }
}

void TCsvReader::Fault(const std::string& fault) {
    ReleaseLargeFields(FCount + 1);
    FCount = 0;
    FFieldOpen = false;
    FRecordBytes = 0;
    Deliver([&] { FOnFault(fault); });
}

template <typename TCall>
void TCsvReader::Deliver(TCall call) {
    try {
        call();
    } catch (...) {
        FFailed = true;
        throw;
    }
}

}  // namespace geomer
