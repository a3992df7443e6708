// Second half of the calculation: the report sections that are ticked, in
// report order, then the figure.

#include "calc/calc_command.hpp"
#include "calc/report.hpp"

namespace geomer {

namespace {

// Decides whether the shared section runs at all: {false, true, false} gives one call of Medians
// with the whole mask, {false, false, false} gives none.
bool Any(const std::array<bool, 3>& items) {
    return items[0] || items[1] || items[2];
}

// The triangle's true values behind the numbers a report rounds to places.
class TTrianglePlaces final : public TPlacesTruth {
public:
    explicit TTrianglePlaces(const TTriangle& triangle) : FTriangle(triangle) {}
    std::optional<std::string> PlacesText(long double printed, int places,
                                          std::string_view separator) const override {
        return FTriangle.PlacesText(printed, places, separator);
    }

private:
    // Held by reference, so the triangle must outlive this object.
    const TTriangle& FTriangle;
};

}  // namespace

void Compose(const TTriangle& triangle, const TReportSections& sections, const TFormatSettings& format,
             TReportSink& report, TDrawScene& scene, TCanvas* picture, TValueSink* values,
             const std::optional<TClassification>& kind, TFigureElements* elements,
             const TReadingAids& aids) {
    // Clearing blanks the drawing area, so the binding comes first.
    scene.SetPicture(picture);
    scene.Clear();
    report.Clear();
    // Elements refer to nodes by index in the scene's list and to report lines counted from 0, so
    // the list must be emptied together with scene and report.
    if (elements != nullptr) elements->clear();

    TFormatSettings shown = format;
    // Declared before the writer, whose settings may point to it, so that it is destroyed after
    // the writer.
    const TTrianglePlaces truth(triangle);
    // The places of the aids win: with 2 in `format` and 4 in `aids`, 4 is shown; kPlacesAsIs in
    // `aids` keeps the 2. The truth is attached only after this choice, since either source may
    // ask for places.
    if (aids.places != kPlacesAsIs) shown.places = aids.places;
    if (shown.places != kPlacesAsIs) shown.truth = &truth;
    TReportWriter writer(triangle, shown, aids, report, scene, values, elements);
    writer.Header();

    const auto& tri = sections.triangle;
    if (tri[0]) writer.Sides();
    if (tri[1]) writer.Perimeter();
    if (tri[2]) writer.Area();
    if (tri[3]) writer.Angles();
    if (tri[4]) writer.Centroid();
    if (sections.circle[0]) writer.Incircle();
    if (sections.circle[1]) writer.Circumcircle();
    if (Any(sections.median)) writer.Medians(sections.median);
    if (Any(sections.height)) writer.Heights(sections.height);
    const auto& extra = sections.extra;
    if (extra[kExtraOrthocenter]) writer.Orthocentre();
    if (extra[kExtraBisectors]) writer.Bisectors();
    if (extra[kExtraExcircles]) writer.Excircles();
    if (extra[kExtraNinePointCircle]) writer.NinePointCircle();
    if (extra[kExtraEulerLine]) writer.EulerLine(kind);
    if (extra[kExtraCentralPoints]) writer.CentralPoints();
    if (extra[kExtraKind] && kind) writer.Kind(*kind);

    // Runs even when no section is ticked. A fault thrown earlier skips this and the two calls
    // below.
    writer.Figure();
    scene.Draw();
    scene.SetVisible(true);
}

}  // namespace geomer
