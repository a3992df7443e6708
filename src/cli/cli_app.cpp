// geomer-calc: the calculation command behind a shell interface.

#include "cli/cli_app.hpp"

#include <langinfo.h>
#include <locale.h>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <vector>

#include "calc/calc_command.hpp"
#include "calc/html_report.hpp"
#include "cli/arguments.hpp"
#include "cli/batch.hpp"
#include "cli/element_list.hpp"
#include "cli/json_output.hpp"
#include "files/whole_file.hpp"
#include "geomer/version.hpp"
#include "scene/null_canvas.hpp"
#include "scene/recording_canvas.hpp"
#include "scene/svg_canvas.hpp"
#include "scene/text_dump.hpp"
#include "scene/view.hpp"

namespace geomer {

namespace {

// The report goes straight to standard output, line by line, so that a
// fault leaves the lines written before it.
// With `kept`, each line and chain is also kept there (for --html).
class TStreamSink : public TReportSink {
public:
    explicit TStreamSink(std::ostream& out, TPageLines* kept = nullptr) : FOut(out), FKept(kept) {}
    void Clear() override {}
    void Add(const std::string& line) override {
        FOut << line << '\n';
        if (FKept != nullptr) FKept->Add(line);
    }
    void AddChain(const TWorkingChain& chain) override {
        FOut << chain.line << '\n';
        if (FKept != nullptr) FKept->AddChain(chain);
    }
    bool WantsTokens() const override { return FKept != nullptr; }

private:
    std::ostream& FOut;
    TPageLines* FKept;
};

// Keeps the report's lines for the JSON's report and, with `page`, its
// chains for --html.
class TJsonReportLines : public TReportLines {
public:
    explicit TJsonReportLines(bool page) : FPageWanted(page) {}
    void Clear() override {
        TReportLines::Clear();
        FPage.Clear();
    }
    void Add(const std::string& line) override {
        TReportLines::Add(line);
        if (FPageWanted) FPage.Add(line);
    }
    void AddChain(const TWorkingChain& chain) override {
        TReportLines::Add(chain.line);
        if (FPageWanted) FPage.AddChain(chain);
    }
    bool WantsTokens() const override { return FPageWanted; }
    const TPageLines& Page() const { return FPage; }

private:
    bool FPageWanted;
    TPageLines FPage;
};

// The separator of the run: --separator, else the locale's when it is one
// character, else a full stop.
TFormatSettings RunFormat(const TCliOptions& options, const std::string& localeSeparator) {
    TFormatSettings format;
    if (options.separator) {
        format.decimalSeparator = *options.separator;
    } else if (IsOneCharacter(localeSeparator) && !UsedByNumberGrammar(localeSeparator)) {
        format.decimalSeparator = localeSeparator;
    }
    return format;
}

int UsageError(std::ostream& err, const std::string& message) {
    err << "geomer-calc: " << message << "\n\n" << kUsage;
    return kExitUsage;
}

// Flushes the output; a failed write makes the run a fault.
int Finish(std::ostream& out, std::ostream& err, int status) {
    out.flush();
    if (!out) {
        err << "geomer-calc: " << OutputFailure(errno) << '\n';
        return kExitFault;
    }
    return status;
}

// The --view rectangle on an area of width x height, when one was given.
void ShowView(const TCliOptions& options, TDrawScene& scene, int width, int height) {
    if (!options.view) return;
    const auto& v = *options.view;
    scene.SetViewWindow(WindowForRect(v[0], v[1], v[2], v[3], width, height));
}

// Reads the texts of --view as numbers of the run; the error, if any.
//   "0" "0" "4" "3" -> none;  "0" "0" "x" "3" -> "bad --view value 'x'";  "0" "0" "4" "0" -> no height
std::optional<std::string> ReadView(TCliOptions& options) {
    std::array<double, 4> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string& text = (*options.viewTexts)[i];
        try {
            values[i] = ToDouble(StrToFloat(text, options.input.format));
        } catch (const std::exception&) {
            return "bad --view value '" + text + "'";
        }
    }
    if (values[0] == values[2] || values[1] == values[3])
        return std::string("the --view rectangle needs a width and a height");
    options.view = values;
    return std::nullopt;
}

// Writes `document` to `path`; returns what went wrong, if anything:
//   "cannot write 'out.svg': No space left on device"
std::optional<std::string> WriteDocument(const std::string& path, const std::string& document) {
    const std::optional<TFileError> error = WriteWholeFile(path, document);
    if (!error) return std::nullopt;
    return "cannot write '" + path + "': " + ReasonText(*error, TReasonLanguage::English);
}

// The figure as --svg and --html write it.
std::string FigureDocument(const TCliOptions& options, TDrawScene& scene, bool completed) {
    ShowView(options, scene, options.svgSize.width, options.svgSize.height);
    return SvgFigure(options.svgSize.width, options.svgSize.height, scene, completed);
}

// Writes the --svg file and the --html page (with the report's `lines`)
// when asked for; returns what went wrong, if anything.
std::optional<std::string> WriteSvg(const TCliOptions& options, TDrawScene& scene, bool completed,
                                    std::span<const TPageLine> lines = {}) {
    if (!options.svgPath && !options.htmlPath) return std::nullopt;
    const std::string figure = FigureDocument(options, scene, completed);
    if (options.svgPath) {
        if (std::optional<std::string> error = WriteDocument(*options.svgPath, figure)) return error;
    }
    if (options.htmlPath) return WriteDocument(*options.htmlPath, HtmlReport(lines, figure));
    return std::nullopt;
}

// What follows the report once the figure was cleared: the dumps, the SVG
// file and the fault.  Returns the exit status.
int WriteAfterReport(const TCliOptions& options, const TCalcOutcome& outcome, TDrawScene& scene,
                     const TRecordingCanvas* recorder, std::span<const TPageLine> lines, std::ostream& out,
                     std::ostream& err) {
    const bool completed = outcome.stage == TCalcStage::Completed;
    if (options.scene) WriteScene(out, scene);
    if (recorder != nullptr) WriteCanvasCalls(out, *recorder);
    out.flush();

    const std::optional<std::string> svgError = WriteSvg(options, scene, completed, lines);
    if (!completed) err << outcome.message << '\n';
    if (svgError) err << "geomer-calc: " << *svgError << '\n';
    return Finish(out, err, completed && !svgError ? kExitCompleted : kExitFault);
}

// The calculation with the report as text.
int RunCalcText(const TCliOptions& options, std::ostream& out, std::ostream& err) {
    // The drawing area of the command: recorded for --canvas, else silent.
    std::optional<TRecordingCanvas> recorder;
    std::optional<TNullCanvas> silent;
    TCanvas* picture = nullptr;
    if (options.canvas) {
        picture = &recorder.emplace(options.canvas->width, options.canvas->height);
    } else {
        picture = &silent.emplace(options.svgSize.width, options.svgSize.height);
    }

    TDrawScene scene;
    ShowView(options, scene, picture->Width(), picture->Height());
    TPageLines lines;
    TStreamSink report(out, options.htmlPath ? &lines : nullptr);
    const TCalcOutcome outcome = RunCalcCommand(options.input, report, scene, picture);
    switch (outcome.stage) {
        case TCalcStage::Rejected: err << WarningText(outcome.message) << '\n'; return kExitWarning;
        case TCalcStage::FaultBeforeClearing:
            // Before the figure was cleared nothing is written at all.
            err << outcome.message << '\n';
            return kExitFault;
        case TCalcStage::FaultAfterClearing:
        case TCalcStage::Completed: break;
    }
    return WriteAfterReport(options, outcome, scene, recorder ? &*recorder : nullptr, lines.Lines(), out,
                            err);
}

// The calculation as one JSON object; standard error stays empty unless
// standard output cannot be written.
int RunCalcJson(const TCliOptions& options, std::ostream& out, std::ostream& err) {
    TNullCanvas picture(options.svgSize.width, options.svgSize.height);
    TDrawScene scene;
    TJsonReportLines report(options.htmlPath.has_value());
    TJsonValues values;
    const TCalcOutcome outcome = RunCalcCommand(options.input, report, scene, &picture, &values);

    TJsonStatus status = CalcJsonStatus(outcome);
    int exitStatus = CalcExitStatus(outcome.stage);
    if (status.cleared) {
        const bool completed = outcome.stage == TCalcStage::Completed;
        const std::optional<std::string> svgError =
                WriteSvg(options, scene, completed, report.Page().Lines());
        if (svgError && completed) {
            status.status = "fault";
            status.message = *svgError;
            exitStatus = kExitFault;
        }
    }

    TJsonWriter w;
    w.BeginObject();
    WriteCalcMembers(w, status, &report.Lines(), values, options.scene ? &scene : nullptr);
    w.EndObject();
    out << w.Text() << '\n';
    return Finish(out, err, exitStatus);
}

// solve: the solutions as text or as one JSON object.
int RunSolve(const TCliOptions& options, std::ostream& out, std::ostream& err) {
    const std::string& separator = options.input.format.decimalSeparator;
    TSolveInput input;
    try {
        input = ReadSolveArguments(*options.solve, options.input.unit, separator);
    } catch (const ESolveArguments& e) {
        return UsageError(err, e.Message());
    }

    TJsonValues values;
    const TSolveRun run =
            RunSolveCommand(input, {true, separator, options.json ? &values : nullptr, options.input.aids});
    if (options.json) {
        TJsonWriter w;
        w.BeginObject();
        WriteSolveMembers(w, run, values, &run.lines);
        w.EndObject();
        out << w.Text() << '\n';
    } else {
        for (const std::string& line : run.lines) out << line << '\n';
        if (run.stage == TSolveStage::Fault) {
            err << run.message << '\n';
        } else if (run.stage == TSolveStage::NoTriangle) {
            err << WarningText(run.message) << '\n';
        }
    }
    return Finish(out, err, SolveExitStatus(run.stage));
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const std::string& localeSeparator) {
    std::istringstream noInput;
    return RunCli(args, noInput, out, err, localeSeparator, false);
}

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
           const std::string& localeSeparator, bool errIsTerminal) {
    TCliOptions options;
    const std::optional<std::string> error = ParseArguments(args, options);
    if (options.help) {
        out << kUsage;
        return Finish(out, err, kExitCompleted);
    }
    if (options.listElements) {
        WriteElementList(out);
        return Finish(out, err, kExitCompleted);
    }
    if (options.version) {
        out << "geomer-calc " << kVersion << "\n";
        return Finish(out, err, kExitCompleted);
    }
    if (error) return UsageError(err, *error);
    options.input.format = RunFormat(options, localeSeparator);
    if (options.viewTexts) {
        if (const std::optional<std::string> bad = ReadView(options)) return UsageError(err, *bad);
    }

    if (options.batch) return RunBatch(options, in, out, err, errIsTerminal);
    if (options.solve) return RunSolve(options, out, err);
    return options.json ? RunCalcJson(options, out, err) : RunCalcText(options, out, err);
}

std::string OutputFailure(int error) {
    return "cannot write the standard output: " + ReasonText(SystemError(error), TReasonLanguage::English);
}

std::string LocaleDecimalSeparator() {
    const char* name = nullptr;
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* v = std::getenv(variable);
        if (v != nullptr && *v != '\0') {
            name = v;
            break;
        }
    }
    if (name == nullptr) return ".";

    const locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return ".";
    const char* radix = nl_langinfo_l(RADIXCHAR, locale);
    std::string separator = radix != nullptr ? radix : "";
    freelocale(locale);
    // A separator in a legacy encoding is no use to UTF-8 output.
    if (!IsOneCharacter(separator)) return ".";
    return separator;
}

}  // namespace geomer
