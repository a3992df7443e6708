#pragma once
// The working of the report: under each result, the chain that produced it,
// from the quantity's name through its formula in letters and the formula
// with the report's own numbers put in to the printed value:
//
//      a = √((x3 − x2)² + (y3 − y2)²) = √((0 − 4)² + (3 − 0)²) = √25 = 5
//
// Parts are joined by " = ".  A part with letters is a formula; every other
// part is arithmetic in numbers as the report writes them (a negative one in
// parentheses), + − · / ( ) √ ² π, sin, cos, tg, arcsin, arccos, arctg and
// a trailing ° (degrees).  The route shown is the one the triangle took for
// the printed value (TTriangle::ClassicKept): Heron's formula or, where the
// true value replaced it, twice the area from the coordinates (or Kahan's
// ordering of Heron for a triangle given by its sides); the angle by its
// arc cosine or by the arc tangent of twice the area over the dot product;
// an altitude as a side times a sine, or twice the area over its base.
//
// The numbers put in are the values the report prints (the vertices and the
// measures of the other sections) and the printed value closes the chain;
// a step between them (the sum under a root) is the same formula's value
// from those numbers.
//
// Each chain is written straight into one reused line and handed to the
// output as soon as it is complete; each number is written once per
// calculation and its text reused, since the vertices, the sides and the
// area come back in chain after chain.

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/classify.hpp"
#include "geometry/triangle.hpp"
#include "numeric/extended_layout.hpp"
#include "numeric/line_text.hpp"
#include "numeric/numtext.hpp"

namespace geomer {

// Where the working's lines go, one complete line at a time.
class TWorkingLines {
public:
    virtual void AddLine(const std::string& line) = 0;

protected:
    ~TWorkingLines() = default;
};

class TWorking final : public TNumberTexts {
public:
    // Every method writes its lines to `out`, each after `indent` spaces.
    TWorking(const TTriangle& triangle, const TFormatSettings& format, TWorkingLines& out);
    TWorking(const TWorking&) = delete;
    TWorking& operator=(const TWorking&) = delete;

    // The side a (0), b (1) or c (2).
    void Side(int side, int indent);
    void Perimeter(int indent);
    void Area(int indent);
    // The angle at A (0), B (1) or C (2), in radians and in degrees.
    void AngleRadians(int vertex, int indent);
    void AngleDegrees(int vertex, int indent);
    void Centroid(long double x, long double y, int indent);
    void Incentre(int indent);
    void Inradius(int indent);
    void Circumcentre(int indent);
    void Circumradius(int indent);
    // The median or altitude from A (0), B (1) or C (2): its foot and length.
    void MedianFoot(int vertex, int indent);
    void MedianLength(int vertex, int indent);
    void AltitudeFoot(int vertex, int indent);
    void AltitudeLength(int vertex, int indent);

    // The further elements, from the values their sections print (`h`, the
    // orthocentre; a foot, a centre, a radius, a point) and the triangle's own.
    void Orthocentre(const TFPoint& h, int indent);
    void BisectorFoot(int vertex, const TFPoint& foot, int indent);
    void BisectorLength(int vertex, const TFPoint& foot, double length, int indent);
    void Excentre(int vertex, const TFPoint& centre, int indent);
    void Exradius(int vertex, double radius, int indent);
    void NinePointCentre(const TFPoint& h, const TFPoint& centre, int indent);
    void NinePointRadius(double radius, int indent);
    void EulerLinePoints(int indent);
    // The symmedian point K, the Gergonne point Ge, the Nagel point Na and
    // the Fermat point F, as weighted means of the vertices.
    void SymmedianPoint(const TFPoint& k, int indent);
    void GergonnePoint(const TFPoint& g, int indent);
    void NagelPoint(const TFPoint& n, int indent);
    void FermatPoint(const TFPoint& f, int indent);
    // What the kind of the triangle compared, in words.
    void KindByAngles(const TClassification& kind, int indent);
    void KindBySides(const TClassification& kind, int indent);

    // The text the report wrote for a value: the chains take it from here.
    void NumberWritten(long double value, std::string_view text) override;

private:
    // Whether a formula is written in letters or with the numbers put in.
    enum class TForm : std::uint8_t { Letters, Numbers };

    // b + c − a for the vertex A (a + c − b for B, a + b − c for C), without
    // cancellation on a needle.
    long double TangentSum(int vertex) const;
    // The steps of the incentre and the circumcentre (see Incentre and
    // Circumcentre).
    void ClassicVertexC(const TFPoint& c, int indent);
    void ClassicIncentreY(const TTriangle::TIncentreRoute& route, std::string_view xName, int indent);
    void ClassicCircumcentreY(const TTriangle::TCircumcentreRoute& route, std::string_view xName, int indent);
    template <class TClassicY, class TTrueRoute>
    void FinishClassicCentre(const std::array<bool, 2>& classic, const TFPoint& classicC,
                             const TClassicY& classicY, const TTrueRoute& trueRoute);
    void Slope(int indent, std::string_view name, std::string_view foot, const TFPoint& point, int vertex,
               bool vertical, double slope);
    void IncentreFromVertex(int coordinate, long double value, int indent, bool withSteps);
    void SideSlope(int indent, std::string_view name, int from, int to, bool vertical, double slope);
    long double DotValue(int vertex) const;
    void DotAtVertex(int vertex, int indent);
    void CircumcentreFromWeights(int coordinate, long double value, int indent);

    // How the weights of a weighted mean come from the sides: the side
    // itself (a bisector's foot, an excentre), a² (the symmedian point),
    // b + c − a, … (Nagel), their reciprocals (Gergonne), a / sin(A + 60°),
    // … (Fermat), a²·dA, … (the circumcentre from the dot products) or
    // a²·(b² + c² − a²), … (the circumcentre from the sides alone).
    enum class TWeightRule : std::uint8_t {
        Side,
        SideSquared,
        TangentSum,
        InverseTangentSum,
        SideOverSine,
        SideSquaredDot,
        SideSquaredCosineSides
    };
    void Weight(TWeightRule rule, TForm form, int vertex);
    // One vertex of a weighted mean, its weight added or taken away.
    struct TMeanTerm {
        int vertex;
        bool subtracted;
    };
    static constexpr std::array<TMeanTerm, 3> kAllVertices{{{0, false}, {1, false}, {2, false}}};
    // (w1·x1 + w2·x2 − w3·x3) / (w1 + w2 − w3) for the coordinate x (0) or
    // y (1): the weights by their rule in `form`, or, where `given` is set,
    // its numbers.
    void MeanOfVertices(TForm form, int coordinate, std::span<const TMeanTerm> terms, TWeightRule rule,
                        const std::array<long double, 3>* given);
    // "xE = " and the mean in letters and in numbers: with `given`, the
    // letters, the sides put in, then the weights as numbers.
    void MeanChain(std::string_view label, int coordinate, std::span<const TMeanTerm> terms, TWeightRule rule,
                   const std::array<long double, 3>* given, long double value, int indent);
    void MeanChains(std::string_view label, std::span<const TMeanTerm> terms, TWeightRule rule,
                    const std::array<long double, 3>* given, const TFPoint& point, int indent);
    // For x (0) and y (1): "xF" + label, `formula(form, coordinate)` in
    // letters and in numbers, then the point's coordinate as printed.
    template <class TFormula>
    void PointChains(std::string_view label, const TFPoint& point, int indent, const TFormula& formula) {
        for (int k = 0; k < 2; ++k) {
            Begin(indent, k == 0 ? "x" : "y", label);
            for (const TForm form : {TForm::Letters, TForm::Numbers}) {
                Joint();
                formula(form, k);
            }
            Close(k == 0 ? point.x : point.y);
        }
    }
    // √((xF − x1)² + (yF − y1)²): the distance from a vertex to a foot.
    void FootDistance(std::string_view name, std::string_view footLabel, int vertex, const TFPoint& foot,
                      long double value, int indent);
    // The cross product of the sides from `vertex` to `u` and to `v`.
    long double CrossValue(int vertex, int u, int v) const;

    // The line: `indent` spaces and the quantity's name; then " = " before
    // each further part; then the line to the output.
    void Begin(int indent, std::string_view name);
    void Begin(int indent, std::string_view prefix, std::string_view name);
    void Joint();
    void End();
    // The last part, the value as printed, and the line to the output.
    void Close(long double value);
    // Pieces appended as they are: views, and literals measured when compiled.
    template <class... TPieces>
    void Put(const TPieces&... pieces) {
        (Append(std::string_view(pieces)), ...);
    }
    [[gnu::always_inline]] void Append(std::string_view piece) {
        if (FLength + piece.size() > FBuffer.size()) Grow(piece.size());
        std::memcpy(FBuffer.data() + FLength, piece.data(), piece.size());
        FLength += piece.size();
    }
    // The `length` bytes of the line from `start` once more at its end.
    void Repeat(std::size_t start, std::size_t length) {
        if (FLength + length > FBuffer.size()) Grow(length);
        std::memcpy(FBuffer.data() + FLength, FBuffer.data() + start, length);
        FLength += length;
    }
    void Grow(std::size_t more);
    // A number as the report writes it, a negative one in parentheses.
    [[gnu::always_inline]] void Number(long double value);
    // The value closing a chain, as its result line prints it.
    void Value(long double value);
    // "x2" for the coordinate x (0) or y (1) of a vertex; its number.
    [[gnu::always_inline]] void Letter(int coordinate, int vertex);
    [[gnu::always_inline]] void Coordinate(TForm form, int coordinate, int vertex);
    // "(x3 − x2)" in letters or in numbers, for the coordinate x (0) or y (1)
    // of two vertices.
    void Difference(TForm form, int coordinate, int from, int to);
    // Two products of differences joined by `joint`:
    //   "(x2 − x1)·(y3 − y1) − (x3 − x1)·(y2 − y1)" from
    //   {0, 0, 1}, {1, 0, 2}, kMinus, {0, 0, 2}, {1, 0, 1}.
    struct TDifference {
        int coordinate;
        int from;
        int to;
    };
    void TwoProducts(TForm form, TDifference a, TDifference b, std::string_view joint, TDifference c,
                     TDifference d);
    // (xq − xp)·(xs − xr) + (yq − yp)·(ys − yr): the dot product of the
    // vectors p → q and r → s.
    void DotProduct(TForm form, int p, int q, int r, int s);
    // A quantity by its letters ("S", "d", "A") or its number.
    template <class... TLetters>
    void Operand(TForm form, long double value, const TLetters&... letters) {
        if (form == TForm::Letters) {
            Put(letters...);
        } else {
            Number(value);
        }
    }
    // The side's letter or its number.
    [[gnu::always_inline]] void SideOperand(TForm form, int side);
    long double CoordinateValue(int coordinate, int vertex) const;

    // A number's text, written once per calculation.
    std::string_view Written(long double value);
    // The slot of a value's text in FWritten: its own, or the empty one
    // where it would go; nullopt when the table holds as much as it keeps.
    // The key is the value's 80 bits, sign and all, so that -0 and 0 keep
    // texts of their own.
    using TWrittenKey = TExtendedLayout;
    std::size_t SlotOf(const TWrittenKey& key) const;
    void Keep(std::size_t slot, const TWrittenKey& key, std::string_view text);

    const TTriangle& FTriangle;
    const TFormatSettings& FFormat;
    TWorkingLines& FOut;
    // The line being written: its first FLength bytes; FLine hands it out.
    std::vector<char> FBuffer;
    std::size_t FLength = 0;
    std::string FLine;
    std::string FScratch;

    // The operands of most chains, as Number writes them: the six
    // coordinates (written when the working is made; reading them cannot
    // fault) and the three sides (written on first use, in report order).
    struct TOperand {
        std::array<char, 48> text;
        std::uint8_t length = 0;
        std::string_view View() const { return {text.data(), length}; }
    };
    void Write(TOperand& operand, long double value);
    std::array<std::array<TOperand, 3>, 2> FCoordinates;
    std::array<TOperand, 3> FSides;
    // While the chains of a classic construction are written: the vertex C
    // it reads, where that is not the printed one.
    std::optional<TFPoint> FClassicC;
    std::array<bool, 3> FSidesWritten{};

    // The texts written so far, by the 80 bits of their value (open
    // addressing); a text too long for a slot, or one beyond a full table,
    // is written afresh each time.
    struct TWritten {
        std::uint64_t significand;
        std::uint16_t exponent;  // with the sign
        std::uint8_t length;
        std::array<char, 45> text;
    };
    static constexpr std::size_t kWrittenSlots = 256;
    static constexpr std::size_t kWrittenKept = 192;
    std::array<TWritten, kWrittenSlots> FWritten;
    std::array<bool, kWrittenSlots> FWrittenUsed{};
    std::size_t FWrittenCount = 0;
};

}  // namespace geomer
