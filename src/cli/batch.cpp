// geomer-calc batch.
//
// The rows stream through: libcsv hands over one record at a time, every
// buffer (input texts, report lines, JSON text) is reused from row to row,
// and each row's output is written before the next row is read, so memory
// stays flat however long the input.

#include "cli/batch.hpp"

#include <sched.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <fstream>
#include <istream>
#include <mutex>
#include <new>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <thread>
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
    // The further elements of a solve row.
    AltitudeA,
    AltitudeB,
    AltitudeC,
    MedianA,
    MedianB,
    MedianC,
    BisectorA,
    BisectorB,
    BisectorC,
    Circumradius,
    Inradius,
    Area,
    Perimeter,
    SineA,
    CosineA,
    TangentA,
    CotangentA,
    SineB,
    CosineB,
    TangentB,
    CotangentB,
    SineC,
    CosineC,
    TangentC,
    CotangentC,
};
constexpr std::size_t kColumnCount = static_cast<std::size_t>(TColumn::CotangentC) + 1;

// Names as they stand in the header, case and all ("a" is a side, "A" an
// angle): the page's own, then the further elements and the angles given by
// a function under the names the solver reads.
consteval std::array<std::string_view, kColumnCount> ColumnNames() {
    std::array<std::string_view, kColumnCount> names = {"page", "x1", "y1", "x2", "y2",      "x3",
                                                        "y3",   "a",  "b",  "c",  "ab",      "ac",
                                                        "bac",  "A",  "B",  "C",  "radians", "tick"};
    std::size_t k = static_cast<std::size_t>(TColumn::AltitudeA);
    for (std::size_t e = static_cast<std::size_t>(TElement::AltitudeA); e < kElementCount; ++e)
        names[k++] = kElementNames[e];
    for (const std::string_view name : kAngleFunctionNames) names[k++] = name;
    return names;
}
constexpr std::array<std::string_view, kColumnCount> kColumnNames = ColumnNames();
static_assert(kColumnNames[static_cast<std::size_t>(TColumn::Perimeter)] == "P" &&
              kColumnNames[static_cast<std::size_t>(TColumn::CotangentC)] == "ctgC");

// The columns of the input texts, in the order of kInputTextKeys.
constexpr std::size_t kFirstTextColumn = static_cast<std::size_t>(TColumn::X1);
consteval bool TextColumnsFollowTheInputKeys() {
    for (std::size_t i = 0; i < kInputTextCount; ++i)
        if (kColumnNames[kFirstTextColumn + i] != kInputTextKeys[i]) return false;
    return true;
}
static_assert(TextColumnsFollowTheInputKeys());
constexpr std::array<TColumn, 31> kSolveColumns = {
        TColumn::SideA,     TColumn::SideB,     TColumn::SideC,      TColumn::AngleA,
        TColumn::AngleB,    TColumn::AngleC,    TColumn::AltitudeA,  TColumn::AltitudeB,
        TColumn::AltitudeC, TColumn::MedianA,   TColumn::MedianB,    TColumn::MedianC,
        TColumn::BisectorA, TColumn::BisectorB, TColumn::BisectorC,  TColumn::Circumradius,
        TColumn::Inradius,  TColumn::Area,      TColumn::Perimeter,  TColumn::SineA,
        TColumn::CosineA,   TColumn::TangentA,  TColumn::CotangentA, TColumn::SineB,
        TColumn::CosineB,   TColumn::TangentB,  TColumn::CotangentB, TColumn::SineC,
        TColumn::CosineC,   TColumn::TangentC,  TColumn::CotangentC};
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
    // A plain loop: find_first_of looks for each byte in the set with a
    // call of its own, an eighth of a CSV row's time.
    const bool quoted =
            std::ranges::any_of(field, [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; });
    if (!quoted) {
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

// Which field of a record holds which column: read from the header, then
// only read, by every thread.
struct THeaderColumns {
    std::size_t fieldCount = 0;
    std::array<std::optional<std::size_t>, kColumnCount> index{};
    // The column copied into every output row (`id`, or --keep's), and its name.
    std::optional<std::size_t> kept;
    std::string keptName;
    // A column of a further element of a solve row (ha, R, sinA, ...): the
    // CSV output has the further columns of its solutions.
    bool further = false;
};

// The column that is copied into every output row unless --keep names another.
constexpr std::string_view kIdColumn = "id";

// Turns one record into the text of its output row.  Each thread of a run
// has its own, and every buffer in it is reused from row to row.
class TRowWriter {
public:
    TRowWriter(const TCliOptions& options, const THeaderColumns& columns)
        : FOptions(options), FColumns(columns) {
        FInput.format = options.input.format;
        FInput.aids = options.input.aids;
        // Drawing never fails and nothing is drawn here, so the figure is
        // left out; its nodes are kept only when they are printed.
        FScene.SetKeepsNodes(options.scene);
    }

    // Appends row number `row`, read as `fields`, to `out`; false when the
    // row is not ok.
    bool Record(long long row, std::span<const std::string> fields, std::string& out) {
        FRow = row;
        FOut = &out;
        FOk = true;
        FKept = KeptField(fields);
        try {
            Row(fields);
        } catch (const TRowError& e) {
            Fault(row, e.message, out, fields);
        }
        return FOk;
    }

    // Appends the fault row of a record that could not be run, or with no
    // fields, of one that could not be read.
    void Fault(long long row, const std::string& message, std::string& out,
               std::span<const std::string> fields = {}) {
        FRow = row;
        FOut = &out;
        FOk = false;
        FKept = KeptField(fields);
        if (FOptions.csv) {
            FFlat.Reset();
            WriteCsvRow("fault", message, nullptr);
            return;
        }
        FWriter.Clear();
        FWriter.BeginObject();
        WriteRowNumber();
        FWriter.Key("status").String("fault").Key("message").String(message);
        FWriter.EndObject();
        WriteJsonLine();
    }

    // The CSV header of --csv.
    void CsvHeader(std::string& out) const {
        out += "row";
        if (FColumns.kept) {
            out += ',';
            AppendCsvField(out, FColumns.keptName);
        }
        out += ",status,message";
        if (FOptions.report) out += ",report";
        for (const std::string_view column : CsvValueColumns(FColumns.further)) {
            out += ',';
            AppendCsvField(out, column);
        }
        out += kCsvLineEnd;
    }

private:
    // The kept column's field of a record, when it has one.
    std::optional<std::string_view> KeptField(std::span<const std::string> fields) const {
        if (!FColumns.kept || *FColumns.kept >= fields.size()) return std::nullopt;
        return fields[*FColumns.kept];
    }

    // "row" and the kept column's field, the first members of every object.
    void WriteRowNumber() {
        FWriter.Key("row").Integer(FRow);
        if (FKept) FWriter.Key(FColumns.keptName).String(*FKept);
    }

    // The field of `column` in the row; TRowError when the header has none.
    const std::string& Field(std::span<const std::string> fields, TColumn column) const {
        const auto& index = FColumns.index[static_cast<std::size_t>(column)];
        if (!index) throw TRowError{"the header has no column '" + ColumnName(column) + "'"};
        return fields[*index];
    }

    // The field of an optional column, "" when the header has none.
    std::string_view OptionalField(std::span<const std::string> fields, TColumn column) const {
        const auto& index = FColumns.index[static_cast<std::size_t>(column)];
        return index ? std::string_view(fields[*index]) : std::string_view();
    }

    void Row(std::span<const std::string> fields) {
        if (fields.size() != FColumns.fieldCount) {
            throw TRowError{"the row has " + std::to_string(fields.size()) + " fields, the header " +
                            std::to_string(FColumns.fieldCount)};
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
            if (status.message) FOk = false;
            WriteCsvRow(status.status, status.message ? *status.message : std::string_view(), lines);
            return;
        }
        FValues.Reset();
        const TCalcOutcome outcome = RunCalcCommand(FInput, report, FScene, nullptr, &FValues);
        const TJsonStatus status = CalcJsonStatus(outcome);
        if (status.message) FOk = false;

        FWriter.Clear();
        FWriter.BeginObject();
        WriteRowNumber();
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
        if (run.stage != TSolveStage::Solved) FOk = false;
        const std::vector<std::string>* lines = FOptions.report ? &run.lines : nullptr;
        if (FOptions.csv) {
            WriteCsvRow(SolveJsonStatus(run.stage), run.message, lines);
            return;
        }
        FWriter.Clear();
        FWriter.BeginObject();
        WriteRowNumber();
        WriteSolveMembers(FWriter, run, FValues, lines);
        FWriter.EndObject();
        WriteJsonLine();
    }

    void WriteJsonLine() {
        *FOut += FWriter.Text();
        *FOut += '\n';
    }

    // The row as CSV: its number, status and message, the report's lines
    // (one field, a line feed between lines) with --report, then each of
    // the values recorded in FFlat under its column.
    void WriteCsvRow(std::string_view status, std::string_view message,
                     const std::vector<std::string>* report) {
        std::string& out = *FOut;
        const std::span<const std::string_view> columns = CsvValueColumns(FColumns.further);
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
        out += std::to_string(FRow);
        if (FColumns.kept) {
            out += ',';
            AppendCsvField(out, FKept.value_or(std::string_view()));
        }
        out += ',';
        AppendCsvField(out, status);
        out += ',';
        AppendCsvField(out, message);
        if (FOptions.report) {
            FReportText.clear();
            if (report != nullptr) {
                for (const std::string& line : *report) {
                    if (!FReportText.empty()) FReportText += '\n';
                    FReportText += line;
                }
            }
            out += ',';
            AppendCsvField(out, FReportText);
        }
        for (const std::string_view field : FCsvFields) {
            out += ',';
            AppendCsvField(out, field);
        }
        out += kCsvLineEnd;
    }

    const TCliOptions& FOptions;
    const THeaderColumns& FColumns;

    // The row being written, and its kept field.
    long long FRow = 0;
    std::optional<std::string_view> FKept;
    std::string* FOut = nullptr;
    bool FOk = true;

    // Reused from row to row.
    TCalcInput FInput;
    std::string FLastTickText;
    TReportSections FLastSections;
    TDrawScene FScene;
    TNoReportLines FNoLines;
    TReportLines FLines;
    TJsonValues FValues;
    TJsonWriter FWriter;
    // --csv: the row's values, their fields and its report as one text.
    TFlatValues FFlat;
    std::vector<std::string_view> FCsvFields;
    std::string FReportText;
};

// A run of rows on worker threads, written in input order.  The reading
// thread fills a batch of records, hands it to the workers and writes the
// batches that are done, oldest first; at most a fixed window of batches
// is in flight, so memory stays bounded whatever the input.
class TRowPool {
public:
    // One record as read: its fields, or the reader's fault.
    struct TRecord {
        long long row = 0;
        std::vector<std::string> fields;
        std::size_t fieldCount = 0;
        std::optional<std::string> fault;
    };

    // A batch of records and, once worked, their output rows.
    struct TBatch {
        std::vector<TRecord> records;
        std::size_t used = 0;
        std::size_t bytes = 0;
        std::string out;
        bool allOk = true;
        // What ended a worker's run of the batch (running out of memory):
        // the rows before it are in `out`, the rest is not answered.
        std::exception_ptr failure;
        bool done = false;
    };

    TRowPool(const TCliOptions& options, const THeaderColumns& columns, unsigned jobs)
        : FBatches(std::size_t{jobs} * kBatchesPerJob),
          FBatchRows(options.report || options.scene ? std::clamp(kLongRowsInFlight / FBatches.size(),
                                                                  kLeastBatchRows, kMostBatchRows)
                                                     : kMostBatchRows) {
        for (TBatch& batch : FBatches) batch.records.resize(FBatchRows);
        FWorkers.reserve(jobs);
        for (unsigned i = 0; i < jobs; ++i)
            FWorkers.emplace_back([this, &options, &columns] {
                Work(options, columns);
                ReleaseThreadSolverCaches();
            });
    }

    TRowPool(const TRowPool&) = delete;
    TRowPool& operator=(const TRowPool&) = delete;

    ~TRowPool() {
        {
            const std::lock_guard lock(FMutex);
            FStopping = true;
        }
        FWork.notify_all();
        for (std::thread& worker : FWorkers) worker.join();
    }

    // The batch being filled; full() says when to hand it over.
    TRecord& NextRecord() {
        TBatch& batch = FBatches[FFilling % FBatches.size()];
        TRecord& record = batch.records[batch.used];
        // A record far larger than most gives its room back.
        if (record.fields.capacity() > kKeptFields) std::vector<std::string>().swap(record.fields);
        return record;
    }

    // The record from NextRecord() is filled: counts it in its batch.
    // True when the batch is full and should be handed over.
    bool Filled(std::size_t bytes) {
        TBatch& batch = FBatches[FFilling % FBatches.size()];
        ++batch.used;
        batch.bytes += bytes;
        return batch.used == FBatchRows || batch.bytes >= kBatchBytes;
    }

    bool HasFilling() const { return FBatches[FFilling % FBatches.size()].used > 0; }

    // Hands the batch being filled to the workers, then waits for the
    // oldest batch while the window is full, in batches or in input bytes.
    // `write` takes every batch that is done, oldest first.
    template <typename TWrite>
    void Submit(TWrite&& write) {
        {
            const std::lock_guard lock(FMutex);
            TBatch& batch = FBatches[FFilling % FBatches.size()];
            batch.done = false;
            FBytesInFlight += batch.bytes;
            ++FFilling;
        }
        FWork.notify_one();
        WriteDone(write, false);
        while (FWritten < FFilling &&
               (FFilling - FWritten == FBatches.size() || FBytesInFlight > kBytesInFlight))
            WriteDone(write, true);
    }

    // Writes every batch in flight, in order, waiting for each.
    template <typename TWrite>
    void Drain(TWrite&& write) {
        while (FWritten < FFilling) WriteDone(write, true);
    }

private:
    // Batches written since the last wait: those done at the front; with
    // `wait`, the oldest is waited for first.
    template <typename TWrite>
    void WriteDone(TWrite& write, bool wait) {
        while (FWritten < FFilling) {
            TBatch& batch = FBatches[FWritten % FBatches.size()];
            {
                std::unique_lock lock(FMutex);
                if (wait) FDone.wait(lock, [&batch] { return batch.done; });
                if (!batch.done) return;
            }
            wait = false;
            ++FWritten;
            FBytesInFlight -= batch.bytes;
            write(batch);
            batch.used = 0;
            batch.bytes = 0;
            batch.allOk = true;
            batch.failure = nullptr;
            batch.out.clear();
            if (batch.out.capacity() > kKeptOutput) std::string().swap(batch.out);
        }
    }

    void Work(const TCliOptions& options, const THeaderColumns& columns) {
        TRowWriter writer(options, columns);
        for (;;) {
            TBatch* batch = nullptr;
            {
                std::unique_lock lock(FMutex);
                FWork.wait(lock, [this] { return FStopping || FTaken < FFilling; });
                if (FStopping) return;
                batch = &FBatches[FTaken % FBatches.size()];
                ++FTaken;
            }
            WorkBatch(writer, *batch);
            {
                const std::lock_guard lock(FMutex);
                batch->done = true;
            }
            FDone.notify_all();
        }
    }

    static void WorkBatch(TRowWriter& writer, TBatch& batch) {
        for (std::size_t i = 0; i < batch.used; ++i) {
            const TRecord& record = batch.records[i];
            const std::size_t before = batch.out.size();
            try {
                if (record.fault) {
                    writer.Fault(record.row, *record.fault, batch.out);
                    batch.allOk = false;
                } else if (!writer.Record(record.row, {record.fields.data(), record.fieldCount}, batch.out)) {
                    batch.allOk = false;
                }
            } catch (...) {
                batch.out.resize(before);
                batch.failure = std::current_exception();
                return;
            }
        }
    }

    // The rows of a batch; with --report or --scene, whose rows run to some
    // 6 KiB each, the rows in flight are shared out among the batches, each
    // of them within these bounds.  Then the input bytes after which a
    // batch is handed over even when it holds fewer rows, and after which
    // no more are handed over until the oldest is written.  So the output
    // and the input in flight stay bounded whatever the count of jobs.
    static constexpr std::size_t kLongRowsInFlight = 512;
    static constexpr std::size_t kLeastBatchRows = 4;
    static constexpr std::size_t kMostBatchRows = 64;
    static constexpr std::size_t kBatchBytes = 1 << 16;
    static constexpr std::size_t kBytesInFlight = std::size_t{4} << 20;
    // Batches in flight per worker: one being worked, one waiting.
    static constexpr std::size_t kBatchesPerJob = 2;
    // Room kept by a record and a batch's output from one use to the next.
    static constexpr std::size_t kKeptFields = 64;
    static constexpr std::size_t kKeptOutput = 1 << 20;

    std::vector<TBatch> FBatches;
    const std::size_t FBatchRows;
    std::size_t FBytesInFlight = 0;
    std::vector<std::thread> FWorkers;
    std::mutex FMutex;
    std::condition_variable FWork;
    std::condition_variable FDone;
    bool FStopping = false;
    // Counts of batches: handed over, taken by a worker, written.
    std::size_t FFilling = 0;
    std::size_t FTaken = 0;
    std::size_t FWritten = 0;
};

class TBatchRun {
public:
    TBatchRun(const TCliOptions& options, unsigned jobs, std::ostream& out, std::ostream& err,
              bool errIsTerminal)
        : FOptions(options),
          FJobs(jobs),
          FOut(out),
          FErr(err),
          FProgress(errIsTerminal),
          FStart(std::chrono::steady_clock::now()),
          FLastShown(FStart) {}

    void Record(std::span<const std::string> fields) {
        if (!FHaveHeader) {
            Header(fields);
            return;
        }
        ++FRow;
        if (FPool) {
            TRowPool::TRecord& record = FPool->NextRecord();
            record.row = FRow;
            record.fault.reset();
            if (record.fields.size() < fields.size()) record.fields.resize(fields.size());
            std::size_t bytes = 0;
            for (std::size_t i = 0; i < fields.size(); ++i) {
                record.fields[i].assign(fields[i]);
                bytes += fields[i].size();
            }
            record.fieldCount = fields.size();
            if (FPool->Filled(bytes)) SubmitBatch();
        } else {
            if (!FRows->Record(FRow, fields, FPendingRows)) FAllOk = false;
            if (FPendingRows.size() >= kOutputBlock) Flush();
        }
        if (FProgress && FRow % kProgressRows == 0) ShowProgress(false);
    }

    // A record the reader could not read: a fault row of its own.
    void Fault(const std::string& fault) {
        if (!FHaveHeader) throw THeaderError{"the header cannot be read: " + fault};
        ++FRow;
        if (FPool) {
            TRowPool::TRecord& record = FPool->NextRecord();
            record.row = FRow;
            record.fault = fault;
            record.fieldCount = 0;
            if (FPool->Filled(fault.size())) SubmitBatch();
            return;
        }
        FRows->Fault(FRow, fault, FPendingRows);
        FAllOk = false;
        if (FPendingRows.size() >= kOutputBlock) Flush();
    }

    // Writes out every row answered so far (with workers: every row read,
    // once worked), up to a row that ran out of memory; TOutputError when
    // the output failed, so that the run stops at once.
    void WriteAnswered() {
        if (FPool && !FWorkerFailed) {
            if (FPool->HasFilling()) FPool->Submit([this](TRowPool::TBatch& batch) { Take(batch); });
            FPool->Drain([this](TRowPool::TBatch& batch) { Take(batch); });
        }
        Flush();
    }

    // The exit status once the input has ended.
    int Finish() {
        if (!FHaveHeader) throw THeaderError{"the input has no header"};
        WriteAnswered();
        if (FShown) ShowProgress(true);
        return FAllOk ? kExitCompleted : kExitWarning;
    }

private:
    // The header: which field holds which column.
    void Header(std::span<const std::string> fields) {
        FColumns.fieldCount = fields.size();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            std::string_view name = fields[i];
            if (i == 0 && name.starts_with(kByteOrderMark)) name.remove_prefix(kByteOrderMark.size());
            for (std::size_t k = 0; k < kColumnCount; ++k) {
                if (name != kColumnNames[k]) continue;
                if (FColumns.index[k])
                    throw THeaderError{"the header names column '" + std::string(name) + "' twice"};
                FColumns.index[k] = i;
                FColumns.further = FColumns.further || k >= static_cast<std::size_t>(TColumn::AltitudeA);
            }
        }
        if (!FColumns.index[static_cast<std::size_t>(TColumn::Page)]) {
            throw THeaderError{"the header has no column 'page'"};
        }
        KeptColumn(fields);
        FHaveHeader = true;
        FRows.emplace(FOptions, FColumns);
        if (FOptions.csv) FRows->CsvHeader(FPendingRows);
        if (FJobs > 1) FPool.emplace(FOptions, FColumns, FJobs);
    }

    // The column copied into every row: --keep's, which must be there, or `id`.
    void KeptColumn(std::span<const std::string> fields) {
        const std::string_view name = FOptions.keep ? std::string_view(*FOptions.keep) : kIdColumn;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            std::string_view field = fields[i];
            if (i == 0 && field.starts_with(kByteOrderMark)) field.remove_prefix(kByteOrderMark.size());
            if (field != name) continue;
            if (FColumns.kept && std::ranges::find(kColumnNames, name) == kColumnNames.end())
                throw THeaderError{"the header names column '" + std::string(name) + "' twice"};
            FColumns.kept = i;
        }
        if (FOptions.keep && !FColumns.kept)
            throw THeaderError{"the header has no column '" + *FOptions.keep + "'"};
        FColumns.keptName = name;
    }

    void SubmitBatch() {
        FPool->Submit([this](TRowPool::TBatch& batch) { Take(batch); });
    }

    // A worked batch: its rows to the output; a batch whose worker failed
    // ends the run with that failure once the rows before it are out.
    void Take(TRowPool::TBatch& batch) {
        if (FWorkerFailed) return;
        FPendingRows += batch.out;
        if (!batch.allOk) FAllOk = false;
        if (batch.failure) {
            FWorkerFailed = true;
            Flush();
            std::rethrow_exception(batch.failure);
        }
        if (FPendingRows.size() >= kOutputBlock) Flush();
    }

    // Writes out the rows held back so far; TOutputError when the output
    // failed.
    void Flush() {
        FOut.write(FPendingRows.data(), static_cast<std::streamsize>(FPendingRows.size()));
        FPendingRows.clear();
        if (!FOut) throw TOutputError{errno};
    }

    void ShowProgress(bool last) {
        const auto now = std::chrono::steady_clock::now();
        if (!last && (now - FStart < kProgressDelay || now - FLastShown < kProgressInterval)) return;
        FLastShown = now;
        FShown = true;
        FErr << "\rgeomer-calc: batch: " << FRow << " rows" << (last ? "\n" : "") << std::flush;
    }

    const TCliOptions& FOptions;
    const unsigned FJobs;
    std::ostream& FOut;
    std::ostream& FErr;
    const bool FProgress;

    bool FHaveHeader = false;
    THeaderColumns FColumns;

    long long FRow = 0;
    bool FAllOk = true;
    bool FWorkerFailed = false;

    // The rows not yet written.  They go to the stream in blocks: a write
    // per row cost a system call every few rows, a fifth of a row's time.
    std::string FPendingRows;
    static constexpr std::size_t kOutputBlock = 1 << 16;

    // Rows are worked here with one job, on the pool's workers with more.
    std::optional<TRowWriter> FRows;
    std::optional<TRowPool> FPool;

    std::chrono::steady_clock::time_point FStart;
    std::chrono::steady_clock::time_point FLastShown;
    bool FShown = false;
};

// The processors this process may run on, at most kMaxJobs.
unsigned AvailableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) != 0) return 1;
    return std::clamp(static_cast<unsigned>(CPU_COUNT(&set)), 1U, kMaxJobs);
}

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

    TBatchRun run(options, options.jobs.value_or(AvailableCores()), out, err, errIsTerminal);
    // Whatever ends the run, the rows answered before are written first.
    try {
        try {
            TCsvReader reader([&run](std::span<const std::string> fields) { run.Record(fields); },
                              [&run](const std::string& fault) { run.Fault(fault); });
            if (!ReadAll(*source, reader)) {
                run.WriteAnswered();  // the rows read before the failure
                err << "geomer-calc: cannot read '" << path << "'\n";
                return kExitUsage;
            }
            const int status = run.Finish();
            out.flush();
            if (!out) throw TOutputError{errno};
            return status;
        } catch (const THeaderError& e) {
            run.WriteAnswered();
            err << "geomer-calc: " << e.message << '\n';
            return kExitUsage;
        } catch (const std::bad_alloc&) {
            run.WriteAnswered();
            err << "geomer-calc: " << kOutOfMemory << '\n';
            return kExitFault;
        }
    } catch (const TOutputError& e) {
        err << "geomer-calc: " << OutputFailure(e.error) << '\n';
        return kExitFault;
    }
}

}  // namespace geomer
