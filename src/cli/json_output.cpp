#include "cli/json_output.hpp"

#include <new>

#include "cli/cli_app.hpp"
#include "scene/text_dump.hpp"
#include "solve/solve_output.hpp"

namespace geomer {

namespace {

void WritePoint(TJsonWriter& w, const TFPoint& point) {
    w.BeginArray().Number(point.x).Number(point.y).EndArray();
}

}  // namespace

TJsonValues::TJsonValues() {
    FWriter.BeginObject();
}

void TJsonValues::Begin(std::string_view key) {
    FWriter.Key(key).BeginObject();
    ++FOpenGroups;
}

void TJsonValues::End() {
    FWriter.EndObject();
    --FOpenGroups;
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

void TJsonValues::Null(std::string_view key) {
    FWriter.Key(key).Null();
}

void TJsonValues::Reset() {
    FWriter.Clear();
    FWriter.BeginObject();
    FOpenGroups = 0;
    FFinished = false;
}

const TJsonWriter& TJsonValues::Finish() {
    if (!FFinished) {
        for (; FOpenGroups > 0; --FOpenGroups) FWriter.EndObject();
        FWriter.EndObject();
        FFinished = true;
    }
    return FWriter;
}

void WriteSceneJson(TJsonWriter& w, const TDrawScene& scene) {
    w.Key("scene").BeginArray();
    for (const auto& node : scene.Nodes()) {
        w.BeginObject();
        w.Key("kind").String(NodeKindName(node->node));
        w.Key("x").Number(node->x).Key("y").Number(node->y);
        w.Key("color").String(ColorToHex(node->color));
        if (node->label.length > 0) w.Key("text").String(node->label.ToUtf8());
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
            status.cleared = outcome.stage == TCalcStage::FaultAfterClearing;
            break;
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
    return kExitFault;
}

TSolveRun RunSolveOnce(const TSolveInput& input, std::string_view separator, bool withLines) {
    TSolveRun run;
    try {
        run.outcome = SolveTriangle(input);
    } catch (const std::bad_alloc&) {
        run.fault = kOutOfMemory;
        return run;
    } catch (const std::exception& e) {
        run.fault = e.what();
        return run;
    }
    if (withLines) run.lines = SolveReportLines(run.outcome, separator);
    return run;
}

void WriteSolveRunMembers(TJsonWriter& w, const TSolveRun& run, const std::vector<std::string>* report) {
    if (run.fault) {
        w.Key("status")
                .String("fault")
                .Key("message")
                .String(*run.fault)
                .Key("solutions")
                .BeginArray()
                .EndArray();
    } else {
        WriteSolveMembers(w, run.outcome);
    }
    if (report != nullptr) WriteReportLines(w, *report);
}

}  // namespace geomer
