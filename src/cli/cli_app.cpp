// geomer-calc: the calculation command behind a shell interface.

#include "cli/cli_app.hpp"

#include <langinfo.h>
#include <locale.h>
#include <cstdlib>
#include <optional>
#include <ostream>

#include "calc/calc_command.hpp"
#include "cli/arguments.hpp"
#include "geomer/version.hpp"
#include "scene/null_canvas.hpp"
#include "scene/recording_canvas.hpp"
#include "scene/svg_canvas.hpp"
#include "scene/text_dump.hpp"

namespace geomer {

namespace {

constexpr int kExitCompleted = 0;
constexpr int kExitWarning = 1;
constexpr int kExitFault = 2;
constexpr int kExitUsage = 64;

// The report goes straight to standard output, line by line, so that a
// fault leaves the lines written before it.
class TStreamSink : public TReportSink {
public:
    explicit TStreamSink(std::ostream& out) : FOut(out) {}
    void Clear() override {}
    void Add(const std::string& line) override { FOut << line << '\n'; }

private:
    std::ostream& FOut;
};

// The warning's sentences one a line: "a.\rb" -> "a.\nb".
std::string WarningText(const std::string& warning) {
    std::string text = warning;
    for (char& ch : text) {
        if (ch == '\r') ch = '\n';
    }
    return text;
}

// The separator of the run: --separator, else the locale's when it is one
// character, else a full stop.
TFormatSettings RunFormat(const TCliOptions& options, const std::string& localeSeparator) {
    TFormatSettings format;
    if (options.separator) {
        format.decimalSeparator = *options.separator;
    } else if (IsOneCharacter(localeSeparator)) {
        format.decimalSeparator = localeSeparator;
    }
    return format;
}

// What follows the report once the figure was cleared: the dumps, the SVG
// file and the fault.  Returns the exit status.
int WriteAfterReport(const TCliOptions& options, const TCalcOutcome& outcome, TDrawScene& scene,
                     const TRecordingCanvas* recorder, std::ostream& out, std::ostream& err) {
    const bool completed = outcome.stage == TCalcStage::Completed;
    if (options.scene) WriteScene(out, scene);
    if (recorder != nullptr) WriteCanvasCalls(out, *recorder);
    out.flush();

    std::optional<std::string> svgError;
    if (options.svgPath) {
        try {
            svgError = WriteSvgFile(*options.svgPath, options.svgSize.width, options.svgSize.height, scene,
                                    completed);
        } catch (const std::exception& e) {
            svgError = e.what();
        }
    }

    if (!completed) err << outcome.message << '\n';
    if (svgError) err << "geomer-calc: " << *svgError << '\n';
    if (!out) {
        err << "geomer-calc: cannot write the standard output\n";
        return kExitFault;
    }
    return completed && !svgError ? kExitCompleted : kExitFault;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const std::string& localeSeparator) {
    TCliOptions options;
    const std::optional<std::string> error = ParseArguments(args, options);
    if (options.help) {
        out << kUsage;
        return kExitCompleted;
    }
    if (options.version) {
        out << "geomer-calc " << kVersion << "\n";
        return kExitCompleted;
    }
    if (error) {
        err << "geomer-calc: " << *error << "\n\n" << kUsage;
        return kExitUsage;
    }
    options.input.format = RunFormat(options, localeSeparator);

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
    TStreamSink report(out);
    const TCalcOutcome outcome = TCalcCommand::Run(options.input, report, scene, picture);
    switch (outcome.stage) {
        case TCalcStage::Rejected: err << WarningText(outcome.message) << '\n'; return kExitWarning;
        case TCalcStage::FaultBeforeClearing:
            // Before the figure was cleared nothing is written at all.
            err << outcome.message << '\n';
            return kExitFault;
        case TCalcStage::FaultAfterClearing:
        case TCalcStage::Completed: break;
    }
    return WriteAfterReport(options, outcome, scene, recorder ? &*recorder : nullptr, out, err);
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
