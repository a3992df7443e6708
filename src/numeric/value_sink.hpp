#pragma once
// Where the values behind a report go, as numbers: the very doubles behind
// the report's texts, or the solver's correctly rounded digits, for
// geomer-calc --json and batch.  The writer hands them over in report order,
// grouped as a JSON object nests them:
//
//   Begin("sides"); Number("a", 4); Number("b", 3); Number("c", 5); End();
//   Number("perimeter", 12);
//   Point("centroid", {1.3333333333333333, 1});
//   Begin("medians"); Begin("A"); Point("foot", {2, 1.5}); Number("length", 2.5); End(); End();
//   BeginList("solutions"); BeginItem(); NumberText("a", "3"); End(); EndList();
//
// A fault in mid-report leaves the values given so far, and may leave groups
// open; the receiver closes them.  Keys are plain ASCII.

#include <span>
#include <string_view>

#include "numeric/point.hpp"

namespace geomer {

class TValueSink {
public:
    virtual ~TValueSink() = default;
    // A group of named values under `key`, up to the matching End.
    virtual void Begin(std::string_view key) = 0;
    virtual void End() = 0;
    // A list of groups under `key`, each opened by BeginItem and closed by
    // End, up to the matching EndList.
    virtual void BeginList(std::string_view key) = 0;
    virtual void BeginItem() = 0;
    virtual void EndList() = 0;
    virtual void Number(std::string_view key, double value) = 0;
    // A number already written out in JSON's form, as the solver rounds its
    // digits: "0.76101275322472977", "2.0000000021e-9".
    virtual void NumberText(std::string_view key, std::string_view text) = 0;
    // A point as [x, y].
    virtual void Point(std::string_view key, const TFPoint& point) = 0;
    // Several points as [[x, y], ...].
    virtual void Points(std::string_view key, std::span<const TFPoint> points) = 0;
    virtual void Text(std::string_view key, std::string_view text) = 0;
    // Several texts as ["hb", "R"].
    virtual void Texts(std::string_view key, std::span<const std::string_view> texts) = 0;
    // A value that is absent by nature (JSON null).
    virtual void Null(std::string_view key) = 0;
};

}  // namespace geomer
