/*
 * Maps a measure to the text of its own enumerator through a single switch, with no table, no
 * allocation and no state kept between calls.
 */
#include "geometry/report_elements.hpp"

namespace geomer {

// The view returned points at a string literal, so it stays valid for the whole run and a caller
// may keep it without copying. The text is the enumerator's spelling, not the `id` of a report
// row: AngleA gives "AngleA", while the row it settles is called "radA".
std::string_view MeasureName(TMeasure measure) {
    // The cases go by enumerator, not by number, so reordering TMeasure can't shift a name onto
    // another measure, as it could with an array indexed by value. There is no default, which lets
    // a compiler that checks switches over enums warn when a new measure has no case here.
    switch (measure) {
        case TMeasure::SideA: return "SideA";
        case TMeasure::SideB: return "SideB";
        case TMeasure::SideC: return "SideC";
        case TMeasure::Perimeter: return "Perimeter";
        case TMeasure::Area: return "Area";
        case TMeasure::AngleA: return "AngleA";
        case TMeasure::AngleB: return "AngleB";
        case TMeasure::AngleC: return "AngleC";
        // Degrees have names of their own, apart from the radians: the rows "radA" and "degA" each
        // point at a different measure.
        case TMeasure::DegreesA: return "DegreesA";
        case TMeasure::DegreesB: return "DegreesB";
        case TMeasure::DegreesC: return "DegreesC";
        case TMeasure::RadiusIn: return "RadiusIn";
        case TMeasure::RadiusOut: return "RadiusOut";
        case TMeasure::CenterInX: return "CenterInX";
        case TMeasure::CenterInY: return "CenterInY";
        case TMeasure::CenterOutX: return "CenterOutX";
        case TMeasure::CenterOutY: return "CenterOutY";
        case TMeasure::CentroidX: return "CentroidX";
        case TMeasure::CentroidY: return "CentroidY";
        case TMeasure::MedianAX: return "MedianAX";
        case TMeasure::MedianAY: return "MedianAY";
        case TMeasure::MedianBX: return "MedianBX";
        case TMeasure::MedianBY: return "MedianBY";
        case TMeasure::MedianCX: return "MedianCX";
        case TMeasure::MedianCY: return "MedianCY";
        case TMeasure::MedianLengthA: return "MedianLengthA";
        case TMeasure::MedianLengthB: return "MedianLengthB";
        case TMeasure::MedianLengthC: return "MedianLengthC";
        case TMeasure::HeightAX: return "HeightAX";
        case TMeasure::HeightAY: return "HeightAY";
        case TMeasure::HeightBX: return "HeightBX";
        case TMeasure::HeightBY: return "HeightBY";
        case TMeasure::HeightCX: return "HeightCX";
        case TMeasure::HeightCY: return "HeightCY";
        case TMeasure::HeightLengthA: return "HeightLengthA";
        case TMeasure::HeightLengthB: return "HeightLengthB";
        case TMeasure::HeightLengthC: return "HeightLengthC";
        // C is the one vertex with measures; the report rows for A and B carry none, so there is
        // no VertexAX to name.
        case TMeasure::VertexCX: return "VertexCX";
        case TMeasure::VertexCY: return "VertexCY";
        case TMeasure::OrthocenterX: return "OrthocenterX";
        case TMeasure::OrthocenterY: return "OrthocenterY";
        case TMeasure::BisectorAX: return "BisectorAX";
        case TMeasure::BisectorAY: return "BisectorAY";
        case TMeasure::BisectorLengthA: return "BisectorLengthA";
        case TMeasure::BisectorBX: return "BisectorBX";
        case TMeasure::BisectorBY: return "BisectorBY";
        case TMeasure::BisectorLengthB: return "BisectorLengthB";
        case TMeasure::BisectorCX: return "BisectorCX";
        case TMeasure::BisectorCY: return "BisectorCY";
        case TMeasure::BisectorLengthC: return "BisectorLengthC";
        case TMeasure::ExcenterAX: return "ExcenterAX";
        case TMeasure::ExcenterAY: return "ExcenterAY";
        case TMeasure::ExradiusA: return "ExradiusA";
        case TMeasure::ExcenterBX: return "ExcenterBX";
        case TMeasure::ExcenterBY: return "ExcenterBY";
        case TMeasure::ExradiusB: return "ExradiusB";
        case TMeasure::ExcenterCX: return "ExcenterCX";
        case TMeasure::ExcenterCY: return "ExcenterCY";
        case TMeasure::ExradiusC: return "ExradiusC";
        case TMeasure::NinePointX: return "NinePointX";
        case TMeasure::NinePointY: return "NinePointY";
        case TMeasure::NinePointRadius: return "NinePointRadius";
        // The row "Euler" holds a pair of points but names just these two measures, which are one
        // point's x and y.
        case TMeasure::EulerPointX: return "EulerPointX";
        case TMeasure::EulerPointY: return "EulerPointY";
        case TMeasure::SymmedianX: return "SymmedianX";
        case TMeasure::SymmedianY: return "SymmedianY";
        case TMeasure::GergonneX: return "GergonneX";
        case TMeasure::GergonneY: return "GergonneY";
        case TMeasure::NagelX: return "NagelX";
        case TMeasure::NagelY: return "NagelY";
        case TMeasure::FermatX: return "FermatX";
        case TMeasure::FermatY: return "FermatY";
    }
    // Reached when the value matches no case, such as a number cast to TMeasure from outside its
    // enumerators. The result is then an empty view; without this return, control would run off
    // the end of a non-void function, which is undefined behaviour.
    return "";
}

}  // namespace geomer
