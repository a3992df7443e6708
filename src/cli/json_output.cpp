/*
 * Builds the JSON answers for calculations and solve runs. TJsonValues turns value calls into
 * members of an object that it opens itself, and FOpen remembers which brackets are still owed.
 * WriteCalcMembers and WriteSolveMembers finish that object and pass its members into the caller's
 * writer, next to the status, the message and the report. The stage at which a run ended decides
 * both the status word and the exit status, through separate switches.
 */
#include "cli/json_output.hpp"

#include "cli/cli_app.hpp"
#include "scene/text_dump.hpp"

namespace geomer {

namespace {

void WritePoint(TJsonWriter& w, const TFPoint& point) {
    w.BeginArray().Number(point.x).Number(point.y).EndArray();
}

}  // namespace

// The outer object is opened here, and again by Reset, without an entry in FOpen; Finish closes it
// separately.
TJsonValues::TJsonValues() {
    FWriter.BeginObject();
}

void TJsonValues::Begin(std::string_view key) {
    FWriter.Key(key).BeginObject();
    FOpen += '}';
}

// Must pair with a Begin or BeginItem: the last bracket in FOpen has to be the one just written,
// and pop_back needs a non-empty string.
void TJsonValues::End() {
    FWriter.EndObject();
    FOpen.pop_back();
}

void TJsonValues::BeginList(std::string_view key) {
    FWriter.Key(key).BeginArray();
    FOpen += ']';
}

void TJsonValues::BeginItem() {
    FWriter.BeginObject();
    FOpen += '}';
}

void TJsonValues::EndList() {
    FWriter.EndArray();
    FOpen.pop_back();
}

void TJsonValues::NumberText(std::string_view key, std::string_view text) {
    FWriter.Key(key).RawNumber(text);
}

void TJsonValues::Number(std::string_view key, double value) {
    FWriter.Key(key).Number(value);
}

void TJsonValues::Point(std::string_view key, const TFPoint& point) {
    WritePoint(FWriter.Key(key), point);
}

void TJsonValues::Points(std::string_view key, std::span<const TFPoint> points) {
    FWriter.Key(key).BeginArray();
    for (const TFPoint& point : points) WritePoint(FWriter, point);
    FWriter.EndArray();
}

void TJsonValues::Text(std::string_view key, std::string_view text) {
    FWriter.Key(key).String(text);
}

void TJsonValues::Texts(std::string_view key, std::span<const std::string_view> texts) {
    FWriter.Key(key).BeginArray();
    for (const std::string_view text : texts) FWriter.String(text);
    FWriter.EndArray();
}

void TJsonValues::Null(std::string_view key) {
    FWriter.Key(key).Null();
}

void TJsonValues::Reset() {
    FWriter.Clear();
    FWriter.BeginObject();
    FOpen.clear();
    FFinished = false;
}

// Closes from the innermost level outwards: a run that stopped inside a list item leaves "]}" in
// FOpen, so the item is closed first, then the list, then the outer object. FFinished lets a
// second call return the same writer without closing anything again; Reset must come before new
// values.
const TJsonWriter& TJsonValues::Finish() {
    if (!FFinished) {
        for (; !FOpen.empty(); FOpen.pop_back()) {
            if (FOpen.back() == ']') {
                FWriter.EndArray();
            } else {
                FWriter.EndObject();
            }
        }
        FWriter.EndObject();
        FFinished = true;
    }
    return FWriter;
}

void WriteSceneJson(TJsonWriter& w, const TDrawScene& scene) {
    w.Key("scene").BeginArray();
    for (const auto& node : scene.Nodes()) {
        w.BeginObject();
        w.Key("kind").String(NodeKindName(node.node));
        w.Key("x").Number(node.x).Key("y").Number(node.y);
        w.Key("color").String(ColorToHex(node.color));
        if (node.label.length > 0) w.Key("text").String(node.label.ToUtf8());
        w.EndObject();
    }
    w.EndArray();
}

std::string WarningText(const std::string& warning) {
    std::string text = warning;
    for (char& ch : text) {
        if (ch == '\r') ch = '\n';
    }
    return text;
}

TJsonStatus CalcJsonStatus(const TCalcOutcome& outcome) {
    TJsonStatus status;
    switch (outcome.stage) {
        case TCalcStage::Rejected:
            status.status = "warning";
            status.message = WarningText(outcome.message);
            status.cleared = false;
            break;
        case TCalcStage::FaultBeforeClearing:
        case TCalcStage::FaultAfterClearing:
            status.status = "fault";
            status.message = outcome.message;
            // Both faults carry their message unchanged, but only the one after clearing lets
            // WriteCalcMembers add the scene.
            status.cleared = outcome.stage == TCalcStage::FaultAfterClearing;
            break;
        // Nothing to set: the defaults of TJsonStatus already stand for a completed run.
        case TCalcStage::Completed: break;
    }
    return status;
}

void WriteReportLines(TJsonWriter& w, const std::vector<std::string>& lines) {
    w.Key("report").BeginArray();
    for (const std::string& line : lines) w.String(line);
    w.EndArray();
}

void WriteCalcMembers(TJsonWriter& w, const TJsonStatus& status, const std::vector<std::string>* report,
                      TJsonValues& values, const TDrawScene* scene) {
    w.Key("status").String(status.status);
    if (status.message) w.Key("message").String(*status.message);
    if (report != nullptr) WriteReportLines(w, *report);
    // Finish closes whatever a fault left open, so the members taken over are complete; values can
    // take no more until its Reset.
    w.Members(values.Finish());
    if (scene != nullptr && status.cleared) WriteSceneJson(w, *scene);
}

int CalcExitStatus(TCalcStage stage) {
    switch (stage) {
        case TCalcStage::Rejected: return kExitWarning;
        case TCalcStage::FaultBeforeClearing:
        case TCalcStage::FaultAfterClearing: return kExitFault;
        case TCalcStage::Completed: return kExitCompleted;
    }
    // Reached only for a value outside the enumerators handled above, which then counts as a
    // fault.
    return kExitFault;
}

const char* SolveJsonStatus(TSolveStage stage) {
    switch (stage) {
        case TSolveStage::NoTriangle: return "warning";
        case TSolveStage::Fault: return "fault";
        case TSolveStage::Solved: return "ok";
    }
    return "fault";
}

int SolveExitStatus(TSolveStage stage) {
    switch (stage) {
        case TSolveStage::NoTriangle: return kExitWarning;
        case TSolveStage::Fault: return kExitFault;
        case TSolveStage::Solved: return kExitCompleted;
    }
    return kExitFault;
}

void WriteSolveMembers(TJsonWriter& w, const TSolveRun& run, TJsonValues& values,
                       const std::vector<std::string>* report) {
    w.Key("status").String(SolveJsonStatus(run.stage));
    if (run.stage != TSolveStage::Solved) w.Key("message").String(run.message);
    // The values come before the report here, the other way round from WriteCalcMembers.
    w.Members(values.Finish());
    if (report != nullptr) WriteReportLines(w, *report);
}

}  // namespace geomer
