// geomer-calc batch.
//
// The rows stream through: libcsv hands over one record at a time, every
// buffer (input texts, report lines, JSON text) is reused from row to row,
// and each row's output is written before the next row is read, so memory
// stays flat however long the input.

#include "cli/batch.hpp"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <istream>
#include <new>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/calc_command.hpp"
#include "calc/input_words.hpp"
#include "cli/cli_app.hpp"
#include "cli/csv_columns.hpp"
#include "cli/csv_reader.hpp"
#include "cli/flat_values.hpp"
#include "cli/json_output.hpp"
#include "numeric/errors.hpp"
#include "numeric/numtext.hpp"
#include "solve/solve_input.hpp"

namespace geomer {

namespace {

// The columns that batch reads; any other column is ignored.
enum class TColumn : std::size_t {
    Page,
    X1,
    Y1,
    X2,
    Y2,
    X3,
    Y3,
    SideA,
    SideB,
    SideC,
    SideAB,
    SideAC,
    AngleBAC,
    AngleA,
    AngleB,
    AngleC,
    Radians,
    Tick,
};
constexpr std::size_t kColumnCount = static_cast<std::size_t>(TColumn::Tick) + 1;

// Names as they stand in the header, case and all ("a" is a side, "A" an angle).
constexpr std::array<std::string_view, kColumnCount> kColumnNames = {
        "page", "x1", "y1", "x2",  "y2", "x3", "y3", "a",       "b",
        "c",    "ab", "ac", "bac", "A",  "B",  "C",  "radians", "tick",
};

// The columns of the input texts, in the order of kInputTextKeys.
constexpr std::size_t kFirstTextColumn = static_cast<std::size_t>(TColumn::X1);
consteval bool TextColumnsFollowTheInputKeys() {
    for (std::size_t i = 0; i < kInputTextCount; ++i)
        if (kColumnNames[kFirstTextColumn + i] != kInputTextKeys[i]) return false;
    return true;
}
static_assert(TextColumnsFollowTheInputKeys());
constexpr std::array<TColumn, 6> kSolveColumns = {TColumn::SideA,  TColumn::SideB,  TColumn::SideC,
                                                  TColumn::AngleA, TColumn::AngleB, TColumn::AngleC};
constexpr std::size_t kSolveParts = 3;

// The UTF-8 byte order mark that some programs put before the header.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Input is read in chunks of this size.
constexpr std::size_t kChunkSize = 1 << 16;

// The progress line: shown once the run is older than kProgressDelay,
// renewed at most every kProgressInterval, the clock looked at every
// kProgressRows rows.
constexpr std::chrono::milliseconds kProgressDelay{1000};
constexpr std::chrono::milliseconds kProgressInterval{250};
constexpr long long kProgressRows = 4096;

// A header that makes the run impossible.
struct THeaderError {
    std::string message;
};

// A row that cannot be run; the message says why.
struct TRowError {
    std::string message;
};

// Standard output failed; `error` is the system's reason (errno).
struct TOutputError {
    int error;
};

std::string ColumnName(TColumn column) {
    return std::string(kColumnNames[static_cast<std::size_t>(column)]);
}

// A CSV field, quoted when it holds a comma, a quote or a line break:
//   1.5 -> 1.5; a,b -> "a,b"; say "x" -> "say ""x"""
void AppendCsvField(std::string& out, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.append(field);
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// RFC 4180 ends every CSV record with CR LF.
constexpr std::string_view kCsvLineEnd = "\r\n";

class TBatchRun {
public:
    TBatchRun(const TCliOptions& options, std::ostream& out, std::ostream& err, bool errIsTerminal)
        : FOptions(options),
          FOut(out),
          FErr(err),
          FProgress(errIsTerminal),
          FStart(std::chrono::steady_clock::now()),
          FLastShown(FStart) {
        FInput.format = options.input.format;
        FInput.aids = options.input.aids;
        // Drawing never fails and nothing is drawn here, so the figure is
        // left out; its nodes are kept only when they are printed.
        FScene.SetKeepsNodes(options.scene);
    }

    void Record(std::span<const std::string> fields) {
        if (!FHaveHeader) {
            Header(fields);
            return;
        }
        ++FRow;
        try {
            Row(fields);
        } catch (const TRowError& e) {
            FAllOk = false;
            WriteRowError(e.message);
        }
        if (FPendingRows.size() >= kOutputBlock) Flush();
        if (FProgress && FRow % kProgressRows == 0) ShowProgress(false);
    }

    // A record the reader could not read: a fault row of its own.
    void Fault(const std::string& fault) {
        if (!FHaveHeader) throw THeaderError{"the header cannot be read: " + fault};
        ++FRow;
        FAllOk = false;
        WriteRowError(fault);
        if (FPendingRows.size() >= kOutputBlock) Flush();
    }

    // Writes out the rows held back so far; TOutputError when the output
    // failed, so that the run stops at once.
    void Flush() {
        FOut.write(FPendingRows.data(), static_cast<std::streamsize>(FPendingRows.size()));
        FPendingRows.clear();
        if (!FOut) throw TOutputError{errno};
    }

    // The exit status once the input has ended.
    int Finish() {
        if (!FHaveHeader) throw THeaderError{"the input has no header"};
        Flush();
        if (FShown) ShowProgress(true);
        return FAllOk ? kExitCompleted : kExitWarning;
    }

private:
    // The header: which field holds which column.
    void Header(std::span<const std::string> fields) {
        FFieldCount = fields.size();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            std::string_view name = fields[i];
            if (i == 0 && name.starts_with(kByteOrderMark)) name.remove_prefix(kByteOrderMark.size());
            for (std::size_t k = 0; k < kColumnCount; ++k) {
                if (name != kColumnNames[k]) continue;
                if (FIndex[k])
                    throw THeaderError{"the header names column '" + std::string(name) + "' twice"};
                FIndex[k] = i;
            }
        }
        if (!FIndex[static_cast<std::size_t>(TColumn::Page)]) {
            throw THeaderError{"the header has no column 'page'"};
        }
        FHaveHeader = true;
        if (FOptions.csv) WriteCsvHeader();
    }

    // The field of `column` in the row; TRowError when the header has none.
    const std::string& Field(std::span<const std::string> fields, TColumn column) const {
        const auto& index = FIndex[static_cast<std::size_t>(column)];
        if (!index) throw TRowError{"the header has no column '" + ColumnName(column) + "'"};
        return fields[*index];
    }

    // The field of an optional column, "" when the header has none.
    std::string_view OptionalField(std::span<const std::string> fields, TColumn column) const {
        const auto& index = FIndex[static_cast<std::size_t>(column)];
        return index ? std::string_view(fields[*index]) : std::string_view();
    }

    void Row(std::span<const std::string> fields) {
        if (fields.size() != FFieldCount) {
            throw TRowError{"the row has " + std::to_string(fields.size()) + " fields, the header " +
                            std::to_string(FFieldCount)};
        }
        const std::string& page = Field(fields, TColumn::Page);
        FInput.unit = RowUnit(OptionalField(fields, TColumn::Radians));
        FInput.sections = RowSections(OptionalField(fields, TColumn::Tick));
        if (page == "solve") {
            SolveRow(fields);
            return;
        }
        const std::optional<TInputPage> calcPage = PageFromWord(page);
        if (!calcPage)
            throw TRowError{"unknown page '" + ShortQuote(page) + "' (coord, sides, angle or solve)"};
        FInput.page = *calcPage;
        const TTextRange texts = PageTexts(FInput.page);
        for (std::size_t k = texts.first; k < texts.first + texts.count; ++k)
            InputText(FInput, k) = Field(fields, static_cast<TColumn>(kFirstTextColumn + k));
        CalcRow();
    }

    TAngleUnit RowUnit(std::string_view text) const {
        if (text.empty()) return FOptions.input.unit;
        if (text == "1") return TAngleUnit::Radians;
        if (text == "0") return TAngleUnit::Degrees;
        throw TRowError{"bad radians value '" + ShortQuote(text) + "' (1 or 0)"};
    }

    // The row's tick list; the last one read is kept, as rows tend to repeat it.
    const TReportSections& RowSections(std::string_view text) {
        if (text.empty()) return FOptions.input.sections;
        if (text != FLastTickText) {
            TReportSections sections;
            if (!ParseTicks(text, sections)) throw TRowError{"bad tick list '" + ShortQuote(text) + "'"};
            FLastTickText = text;
            FLastSections = sections;
        }
        return FLastSections;
    }

    void CalcRow() {
        // As fresh as for a single run: a rejected row touches neither.
        FLines.Clear();
        TReportSink& report = FOptions.report ? static_cast<TReportSink&>(FLines) : FNoLines;
        const std::vector<std::string>* lines = FOptions.report ? &FLines.Lines() : nullptr;
        if (FOptions.csv) {
            FFlat.Reset();
            const TCalcOutcome outcome = RunCalcCommand(FInput, report, FScene, nullptr, &FFlat);
            const TJsonStatus status = CalcJsonStatus(outcome);
            if (status.message) FAllOk = false;
            WriteCsvRow(status.status, status.message ? *status.message : std::string_view(), lines);
            return;
        }
        FValues.Reset();
        const TCalcOutcome outcome = RunCalcCommand(FInput, report, FScene, nullptr, &FValues);
        const TJsonStatus status = CalcJsonStatus(outcome);
        if (status.message) FAllOk = false;

        FWriter.Clear();
        FWriter.BeginObject();
        FWriter.Key("row").Integer(FRow);
        WriteCalcMembers(FWriter, status, lines, FValues, FOptions.scene ? &FScene : nullptr);
        FWriter.EndObject();
        WriteJsonLine();
    }

    void SolveRow(std::span<const std::string> fields) {
        std::vector<std::string> parts;
        for (const TColumn column : kSolveColumns) {
            const std::string_view text = OptionalField(fields, column);
            if (!text.empty()) parts.push_back(ColumnName(column) + "=" + std::string(text));
        }
        if (parts.size() != kSolveParts) {
            throw TRowError{"solve takes 3 non-empty values of a, b, c, A, B, C; " +
                            std::to_string(parts.size()) + " given"};
        }
        const std::string& separator = FInput.format.decimalSeparator;
        TSolveInput input;
        try {
            input = ReadSolveArguments(parts, FInput.unit, separator);
        } catch (const ESolveArguments& e) {
            throw TRowError{e.Message()};  // its texts quoted short
        }
        TValueSink& values = FOptions.csv ? static_cast<TValueSink&>(FFlat) : FValues;
        FFlat.Reset();
        FValues.Reset();
        const TSolveRun run = RunSolveCommand(input, {FOptions.report, separator, &values, FInput.aids});
        if (run.stage != TSolveStage::Solved) FAllOk = false;
        const std::vector<std::string>* lines = FOptions.report ? &run.lines : nullptr;
        if (FOptions.csv) {
            WriteCsvRow(SolveJsonStatus(run.stage), run.message, lines);
            return;
        }
        FWriter.Clear();
        FWriter.BeginObject();
        FWriter.Key("row").Integer(FRow);
        WriteSolveMembers(FWriter, run, FValues, lines);
        FWriter.EndObject();
        WriteJsonLine();
    }

    void WriteRowError(const std::string& message) {
        if (FOptions.csv) {
            FFlat.Reset();
            WriteCsvRow("fault", message, nullptr);
            return;
        }
        FWriter.Clear();
        FWriter.BeginObject();
        FWriter.Key("row").Integer(FRow);
        FWriter.Key("status").String("fault").Key("message").String(message);
        FWriter.EndObject();
        WriteJsonLine();
    }

    void WriteJsonLine() {
        FPendingRows += FWriter.Text();
        FPendingRows += '\n';
    }

    // The row as CSV: its number, status and message, the report's lines
    // (one field, a line feed between lines) with --report, then each of
    // the values recorded in FFlat under its column.
    void WriteCsvRow(std::string_view status, std::string_view message,
                     const std::vector<std::string>* report) {
        const std::span<const std::string_view> columns = CsvValueColumns();
        FCsvFields.assign(columns.size(), std::string_view());
        // The values come in the columns' order: each is looked for from the
        // column after the last one found, then from the start.
        std::size_t next = 0;
        for (const TFlatValues::TValue& value : FFlat.Values()) {
            std::size_t i = next;
            while (i < columns.size() && columns[i] != value.path) ++i;
            if (i == columns.size()) {
                i = 0;
                while (i < next && columns[i] != value.path) ++i;
                if (i == next) continue;  // no column: the value is null in JSON
            }
            FCsvFields[i] = value.text;
            next = i + 1;
        }
        FPendingRows += std::to_string(FRow);
        FPendingRows += ',';
        AppendCsvField(FPendingRows, status);
        FPendingRows += ',';
        AppendCsvField(FPendingRows, message);
        if (FOptions.report) {
            FReportText.clear();
            if (report != nullptr) {
                for (const std::string& line : *report) {
                    if (!FReportText.empty()) FReportText += '\n';
                    FReportText += line;
                }
            }
            FPendingRows += ',';
            AppendCsvField(FPendingRows, FReportText);
        }
        for (const std::string_view field : FCsvFields) {
            FPendingRows += ',';
            AppendCsvField(FPendingRows, field);
        }
        FPendingRows += kCsvLineEnd;
    }

    void WriteCsvHeader() {
        FPendingRows += "row,status,message";
        if (FOptions.report) FPendingRows += ",report";
        for (const std::string_view column : CsvValueColumns()) {
            FPendingRows += ',';
            AppendCsvField(FPendingRows, column);
        }
        FPendingRows += kCsvLineEnd;
    }

    void ShowProgress(bool last) {
        const auto now = std::chrono::steady_clock::now();
        if (!last && (now - FStart < kProgressDelay || now - FLastShown < kProgressInterval)) return;
        FLastShown = now;
        FShown = true;
        FErr << "\rgeomer-calc: batch: " << FRow << " rows" << (last ? "\n" : "") << std::flush;
    }

    const TCliOptions& FOptions;
    std::ostream& FOut;
    std::ostream& FErr;
    const bool FProgress;

    bool FHaveHeader = false;
    std::size_t FFieldCount = 0;
    std::array<std::optional<std::size_t>, kColumnCount> FIndex{};

    long long FRow = 0;
    bool FAllOk = true;

    // Reused from row to row.
    TCalcInput FInput;
    std::string FLastTickText;
    TReportSections FLastSections;
    TDrawScene FScene;
    TNoReportLines FNoLines;
    TReportLines FLines;
    TJsonValues FValues;
    TJsonWriter FWriter;
    // The rows not yet written.  They go to the stream in blocks: a write
    // per row cost a system call every few rows, a fifth of a row's time.
    std::string FPendingRows;
    static constexpr std::size_t kOutputBlock = 1 << 16;
    // --csv: the row's values, their fields and its report as one text.
    TFlatValues FFlat;
    std::vector<std::string_view> FCsvFields;
    std::string FReportText;

    std::chrono::steady_clock::time_point FStart;
    std::chrono::steady_clock::time_point FLastShown;
    bool FShown = false;
};

// Feeds `in` to the reader by chunks; false when reading failed.
bool ReadAll(std::istream& in, TCsvReader& reader) {
    std::vector<char> chunk(kChunkSize);
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto count = static_cast<std::size_t>(in.gcount());
        if (count > 0) reader.Feed(std::string_view(chunk.data(), count));
    }
    if (in.bad()) return false;
    reader.Finish();
    return true;
}

}  // namespace

int RunBatch(const TCliOptions& options, std::istream& in, std::ostream& out, std::ostream& err,
             bool errIsTerminal) {
    const std::string& path = *options.batch;
    std::ifstream file;
    std::istream* source = &in;
    if (path != "-") {
        file.open(path, std::ios::binary);
        if (!file) {
            err << "geomer-calc: cannot open '" << path << "': " << std::strerror(errno) << '\n';
            return kExitUsage;
        }
        source = &file;
    }

    TBatchRun run(options, out, err, errIsTerminal);
    // Whatever ends the run, the rows answered before are written first.
    try {
        try {
            TCsvReader reader([&run](std::span<const std::string> fields) { run.Record(fields); },
                              [&run](const std::string& fault) { run.Fault(fault); });
            if (!ReadAll(*source, reader)) {
                run.Flush();  // the rows read before the failure
                err << "geomer-calc: cannot read '" << path << "'\n";
                return kExitUsage;
            }
            const int status = run.Finish();
            out.flush();
            if (!out) throw TOutputError{errno};
            return status;
        } catch (const THeaderError& e) {
            run.Flush();
            err << "geomer-calc: " << e.message << '\n';
            return kExitUsage;
        } catch (const std::bad_alloc&) {
            run.Flush();
            err << "geomer-calc: " << kOutOfMemory << '\n';
            return kExitFault;
        }
    } catch (const TOutputError& e) {
        err << "geomer-calc: " << OutputFailure(e.error) << '\n';
        return kExitFault;
    }
}

}  // namespace geomer
