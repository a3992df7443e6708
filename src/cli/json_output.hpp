#pragma once
// geomer-calc --json: the values of the report as JSON numbers, and the
// figure's display list.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_command.hpp"
#include "numeric/json_writer.hpp"
#include "numeric/value_sink.hpp"
#include "scene/scene.hpp"
#include "solve/solve_command.hpp"

namespace geomer {

// Collects the report's values as the members of one JSON object, numbers as
// the shortest text that reads back to the same double:
//   Begin("sides"); Number("a", 0.1); End(); Point("centroid", {1, 2})
//     -> {"sides":{"a":0.1},"centroid":[1,2]}
//   BeginList("solutions"); BeginItem(); NumberText("a", "3"); End(); EndList()
//     -> {"solutions":[{"a":3}]}
class TJsonValues : public TValueSink {
public:
    TJsonValues();
    void Begin(std::string_view key) override;
    void End() override;
    void BeginList(std::string_view key) override;
    void BeginItem() override;
    void EndList() override;
    void Number(std::string_view key, double value) override;
    void NumberText(std::string_view key, std::string_view text) override;
    void Point(std::string_view key, const TFPoint& point) override;
    void Points(std::string_view key, std::span<const TFPoint> points) override;
    void Text(std::string_view key, std::string_view text) override;
    void Texts(std::string_view key, std::span<const std::string_view> texts) override;
    void Null(std::string_view key) override;

    // The object of the values given so far, every group left open by a
    // fault closed.  No value may follow.
    const TJsonWriter& Finish();
    // Empty again, for the next calculation (the buffer is kept).
    void Reset();

private:
    TJsonWriter FWriter;
    // The closing brackets of the groups and lists still open, innermost last.
    std::string FOpen;
    bool FFinished = false;
};

// Adds the display list under the key "scene":
//   "scene":[{"kind":"bl","x":2,"y":1.5,"color":"0xE6E6E6"},
//            {"kind":"tx","x":0,"y":0,"color":"0x000000","text":"A"}]
// "text" is present only for a node with a label.
void WriteSceneJson(TJsonWriter& writer, const TDrawScene& scene);

// The warning's sentences one a line: "a.\rb" -> "a.\nb".
std::string WarningText(const std::string& warning);

// How a calculation's outcome stands in its JSON object.
struct TJsonStatus {
    const char* status = "ok";  // "ok", "warning" or "fault"
    std::optional<std::string> message;
    // The report and the figure were cleared: the scene belongs to this run.
    bool cleared = true;
};
//   Completed -> {"ok", none, true}; Rejected -> {"warning", the warning's
//   text with "\n", false}; a fault -> {"fault", its message, after clearing}
TJsonStatus CalcJsonStatus(const TCalcOutcome& outcome);

// The exit status of a calculation that ended at `stage`: 0, 1 or 2.
int CalcExitStatus(TCalcStage stage);

// "report":[...lines...]
void WriteReportLines(TJsonWriter& writer, const std::vector<std::string>& lines);

// The members of a calculation's object, into the object open in `writer`:
// "status", "message" when there is one, "report" when `report` is given,
// the values, and "scene" when `scene` is given and was cleared by the run.
void WriteCalcMembers(TJsonWriter& writer, const TJsonStatus& status, const std::vector<std::string>* report,
                      TJsonValues& values, const TDrawScene* scene);

// How a solve run stands in its JSON object: "ok", "warning" (no triangle)
// or "fault".
const char* SolveJsonStatus(TSolveStage stage);

// The exit status of a solve run that ended at `stage`: 0, 1 or 2.
int SolveExitStatus(TSolveStage stage);

// The members of solve's object, into the object open in `writer`: "status",
// "message" unless it was solved, the values that the run gave `values`
// ("solutions"), and "report" when `report` is given:
//   {"status":"warning","message":"Треугольник не существует: a + b < c","solutions":[]}
//   {"status":"fault","message":...,"solutions":[]}
void WriteSolveMembers(TJsonWriter& writer, const TSolveRun& run, TJsonValues& values,
                       const std::vector<std::string>* report);

}  // namespace geomer
