// The quick route's values: the measure formulas instantiated for 80-bit
// values with error bounds.

#include "geometry/quick_values.hpp"

#include <cstdint>
#include <span>

namespace geomer {

using settling::TBound;

namespace {

using enum TMeasure;

// Values that a report reads one after the other are worked out together,
// on the first request for one of them: each is then read from memory that
// was written well before, not straight after its 80-bit store, and the
// formulas run back to back.  Every other value is worked out on its own.
constexpr TMeasure kSides[] = {SideA, SideB, SideC, Perimeter};
constexpr TMeasure kMeasures[] = {Area, RadiusIn, RadiusOut, HeightLengthA, HeightLengthB, HeightLengthC};
constexpr TMeasure kAngles[] = {AngleA, AngleB, AngleC};
constexpr TMeasure kCentres[] = {CenterInX, CenterOutX};
constexpr TMeasure kAltitudeFeet[] = {HeightAX, HeightAY, HeightBX, HeightBY, HeightCX, HeightCY};
constexpr TMeasure kMedians[] = {MedianAX, MedianAY,      MedianBX,      MedianBY,     MedianCX,
                                 MedianCY, MedianLengthA, MedianLengthB, MedianLengthC};
constexpr TMeasure kCorners[] = {VertexCX, VertexCY, CentroidX, CentroidY};
constexpr std::span<const TMeasure> kGroups[] = {kSides,        kMeasures, kAngles, kCentres,
                                                 kAltitudeFeet, kMedians,  kCorners};

// The group of each measure, or kAlone.
constexpr std::uint8_t kAlone = 0xff;
constexpr auto kGroupOf = [] {
    std::array<std::uint8_t, kMeasureCount> group{};
    group.fill(kAlone);
    for (std::size_t g = 0; g < std::size(kGroups); ++g) {
        for (const TMeasure m : kGroups[g]) group[static_cast<std::size_t>(m)] = static_cast<std::uint8_t>(g);
    }
    // An angle's degrees, and the y of a centre, come with their partner.
    for (const auto& [partner, m] :
         {std::pair{AngleA, DegreesA}, std::pair{AngleB, DegreesB}, std::pair{AngleC, DegreesC},
          std::pair{CenterInX, CenterInY}, std::pair{CenterOutX, CenterOutY}}) {
        group[static_cast<std::size_t>(m)] = group[static_cast<std::size_t>(partner)];
    }
    return group;
}();

}  // namespace

namespace {

// The core of the typed triangle: each typed double with its bound.
settling::TCore<TBound> QuickCore(const TTriangleDefinition& definition) {
    const auto& n = definition.numbers;
    const auto typed = [&n](std::size_t i) { return TBound{n[i].extended, n[i].extendedError}; };
    switch (definition.by) {
        case TDefinedBy::Vertices:
            return settling::CoreOfVertices<TBound>(
                    {typed(0), typed(1), typed(2), typed(3), typed(4), typed(5)});
        case TDefinedBy::Sides: return settling::CoreOfSides<TBound>({typed(0), typed(1), typed(2)});
        case TDefinedBy::AngleAndSides: {
            const TNearVertex c = NearVertexC(definition);
            return settling::CoreOfVertices<TBound>(
                    {TBound{}, TBound{}, typed(0), TBound{}, TBound{c.x, c.ex}, TBound{c.y, c.ey}});
        }
    }
    return {};
}

}  // namespace

TQuickValues::TQuickValues(const TTriangleDefinition& definition) : FCore(QuickCore(definition)) {}

// The angle comes from twoS and the dot product together, with no side length or arc cosine: a dot
// of 0 gives pi/2 and 90 degrees, a negative one an obtuse angle.
void TQuickValues::KeepAngle(TMeasure radians, TMeasure degrees, const TBound& dot) {
    const TBound angle = settling::Atan2(FCore.twoS, dot);
    Keep(radians, angle);
    Keep(degrees, settling::ToDegrees(angle));
}

void TQuickValues::KeepPoint(TMeasure x, TMeasure y, const std::array<TBound, 2>& point) {
    Keep(x, point[0]);
    Keep(y, point[1]);
}

void TQuickValues::Compute(TMeasure m) {
    const std::uint8_t group = kGroupOf[Index(m)];
    if (group == kAlone) return ComputeOne(m);
    for (const TMeasure member : kGroups[group]) {
        if (!FKnown[Index(member)]) ComputeOne(member);
    }
}

void TQuickValues::ComputeOne(TMeasure m) {
    if (m == AngleA || m == DegreesA) return KeepAngle(AngleA, DegreesA, FCore.dA);
    if (m == AngleB || m == DegreesB) return KeepAngle(AngleB, DegreesB, FCore.dB);
    if (m == AngleC || m == DegreesC) return KeepAngle(AngleC, DegreesC, FCore.dC);
    if (m == CenterInX || m == CenterInY) return KeepPoint(CenterInX, CenterInY, settling::Incenter(FCore));
    if (m == CenterOutX || m == CenterOutY) {
        return KeepPoint(CenterOutX, CenterOutY, settling::Circumcenter(FCore));
    }
    Keep(m, settling::Value(FCore, m));
}

}  // namespace geomer
