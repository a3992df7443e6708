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
// a step between them (the sum under a root, a cosine, a slope, a weight)
// is worked out from the numbers shown exactly (TShownValue) where it is
// rational and correctly rounded where it is not, and written with the
// report's 15 significant digits, so that a reader with a pocket
// calculator gets each next number from the digits in front of him.  With
// a count of places chosen, every number put in keeps its 15 digits and
// only the value closing a result's chain is the printed one, rounded:
//
//      A° = A·180 / π = 0,643501108793284·180 / π = 36,87
//
// Where a classic construction stands a huge slope in for a vertical line,
// the working says in words what the construction then is: the line's
// perpendicular is horizontal, and the centre is where the other line
// meets it.  Each name means one thing in a report: ma is the median from
// A, mAB the slope of AB.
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

#include "calc/working_chain.hpp"
#include "exact/shown_number.hpp"
#include "geometry/classify.hpp"
#include "geometry/triangle.hpp"
#include "numeric/extended_layout.hpp"
#include "numeric/line_text.hpp"
#include "numeric/numtext.hpp"
#include "numeric/working_notation.hpp"

namespace geomer {

// Where the working's chains go, one complete chain at a time.
class TWorkingLines {
public:
    virtual void AddChain(const TWorkingChain& chain) = 0;
    // False where only the chains' lines are read: no tokens are made.
    virtual bool WantsTokens() const = 0;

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

    // b + c − a for the vertex A (a + c − b for B, a + b − c for C), from
    // the sides as shown.
    TShownValue TangentSum(int vertex);
    // The same without cancellation on a needle.
    long double StableTangentSum(int vertex) const;
    // The weights of the Nagel (Gergonne, `inverse`) point as shown; false
    // where they do not come from the sides as shown.
    bool TangentWeights(bool inverse, std::array<std::string, 3>& weights);
    // The steps of the incentre and the circumcentre (see Incentre and
    // Circumcentre).
    void ClassicVertexC(const TFPoint& c, int indent);
    // The x where the classic lines meet, as shown: the printed x where it
    // kept its classic digits, else the step written under `xName`.
    struct TClassicX {
        std::string_view name;
        long double printed;
        std::optional<TShownValue> step;
    };
    void ClassicIncentreY(const TTriangle::TIncentreRoute& route, const TClassicX& x,
                          const std::array<std::optional<TShownValue>, 2>& slopes, int indent);
    void ClassicCircumcentreY(const TTriangle::TCircumcentreRoute& route, const TClassicX& x,
                              const std::array<std::optional<TShownValue>, 2>& slopes, int indent);
    // Whether the classic y lies on the bisector of BC (else of AB), and the
    // slope of the side it is perpendicular to (none where that side is
    // vertical: the bisector is horizontal).
    static bool ClassicCircumcentreYOnBC(const TTriangle::TCircumcentreRoute& route,
                                         const std::array<std::optional<TShownValue>, 2>& slopes);
    static const std::optional<TShownValue>& ClassicCircumcentreYSlope(
            const TTriangle::TCircumcentreRoute& route,
            const std::array<std::optional<TShownValue>, 2>& slopes);
    template <class TClassicY, class TTrueRoute>
    void FinishClassicCentre(const std::array<bool, 2>& classic, const TFPoint& classicC,
                             const TClassicY& classicY, const TTrueRoute& trueRoute);
    // The slope of a line as shown, or nullopt (and a line of words) where
    // the line is vertical.
    std::optional<TShownValue> Slope(int indent, std::string_view name, std::string_view foot,
                                     const std::array<TShownValue, 2>& point, int vertex, bool vertical);
    void IncentreFromVertex(int coordinate, long double value, int indent, bool withSteps);
    std::optional<TShownValue> SideSlope(int indent, std::string_view name, int from, int to, bool vertical);
    // The x where the classic lines meet: the chain in letters and numbers.
    void ClassicIncentreX(int indent, std::string_view name,
                          const std::array<std::optional<TShownValue>, 2>& slopes);
    void ClassicCircumcentreX(int indent, std::string_view name,
                              const std::array<std::optional<TShownValue>, 2>& slopes);
    long double DotValue(int vertex) const;
    // The dot product at a vertex and twice the signed area, from the
    // coordinates as shown.
    TShownValue DotExact(int vertex);
    TShownValue CrossExact(int vertex, int u, int v);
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
                        const std::array<std::string, 3>* given);
    // "xE = " and the mean in letters and in numbers: with `given` (the
    // weights' texts as shown), the letters, the sides put in (unless not
    // `withSides`), then the weights as numbers.
    void MeanChain(std::string_view label, int coordinate, std::span<const TMeanTerm> terms, TWeightRule rule,
                   const std::array<std::string, 3>* given, long double value, int indent,
                   bool withSides = true);
    void MeanChains(std::string_view label, std::span<const TMeanTerm> terms, TWeightRule rule,
                    const std::array<std::string, 3>* given, const TFPoint& point, int indent,
                    bool withSides = true);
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
    void Joint() {
        if (FTokensWanted) {
            JointToken();
        } else {
            Append(kWorkingJoint);
        }
    }
    void JointToken();
    void End();
    // The last part, the value as printed, and the line to the output.
    void Close(long double value);
    // The last part of a step's own line: the value worked out, as shown;
    // returns the value of the text written.
    TShownValue CloseStep(const TShownValue& value);
    // A value worked out from the numbers shown, written as an operand (a
    // negative one in parentheses); returns the value of the text written.
    TShownValue Step(const TShownValue& value);
    // The exact value of a number as the working shows it.
    TShownValue Exact(long double value);
    const TShownValue& CoordinateExact(int coordinate, int vertex);
    const TShownValue& SideExact(int side);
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
    // The `length` bytes of the line from `start` once more at its end,
    // with their tokens.
    void Repeat(std::size_t start, std::size_t length) {
        if (FLength + length > FBuffer.size()) Grow(length);
        std::memcpy(FBuffer.data() + FLength, FBuffer.data() + start, length);
        if (FTokensWanted) RepeatTokens(start, length);
        FLength += length;
    }
    // The tokens of those bytes, copied with them.
    void RepeatTokens(std::size_t start, std::size_t length);
    void Grow(std::size_t more);
    // The bytes from `start` to the end of the line are a number's text:
    // what came before them since the last token is notation.
    void MarkNumber(std::size_t start) {
        if (FTokensWanted) MarkNumberToken(start);
    }
    void MarkNumberToken(std::size_t start);
    void CloseFormula(std::size_t end);
    // A number's text marked as a number: as it stands ("(-3)" marks the
    // -3 inside), or as an operand, a negative one put in parentheses.
    [[gnu::always_inline]] void PutNumberAsIs(std::string_view text);
    [[gnu::always_inline]] void PutNumber(std::string_view text);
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

    // A number's text with the report's 15 digits, written once per
    // calculation.
    std::string_view Written(long double value);

    const TTriangle& FTriangle;
    const TFormatSettings& FFormat;
    // The report's own number style, whatever the count of places: the
    // numbers put in and the steps.
    TFormatSettings FOperandFormat;
    TWorkingLines& FOut;
    // The line being written: its first FLength bytes; FLine hands it out.
    std::vector<char> FBuffer;
    std::size_t FLength = 0;
    std::string FLine;
    // The line's tokens so far, and where the notation not yet in one begins.
    std::vector<TWorkingToken> FTokens;
    std::size_t FMark = 0;
    std::size_t FIndent = 0;
    bool FTokensWanted;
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
    // The exact values of the coordinates and the sides as shown, read on
    // first use (the classic C's while FClassicC is set).
    std::array<std::array<std::optional<TShownValue>, 3>, 2> FCoordinateValues;
    std::array<std::optional<TShownValue>, 2> FClassicCValues;
    std::array<std::optional<TShownValue>, 3> FSideValues;

    // Texts by the 80 bits of their value, sign and all, so that -0 and 0
    // keep texts of their own (open addressing); a text too long for a
    // slot, or one beyond a full table, is written afresh each time.
    using TWrittenKey = TExtendedLayout;
    class TTexts {
    public:
        // The slot of a value's text: its own, or the empty one where it
        // would go.
        std::size_t SlotOf(const TWrittenKey& key) const;
        bool Holds(std::size_t slot) const { return FUsed[slot]; }
        std::string_view Text(std::size_t slot) const {
            return {FSlots[slot].text.data(), FSlots[slot].length};
        }
        void Keep(std::size_t slot, const TWrittenKey& key, std::string_view text);

    private:
        struct TSlot {
            std::uint64_t significand;
            std::uint16_t exponent;  // with the sign
            std::uint8_t length;
            std::array<char, 45> text;
        };
        static constexpr std::size_t kSlots = 256;
        static constexpr std::size_t kKept = 192;
        std::array<TSlot, kSlots> FSlots;
        std::array<bool, kSlots> FUsed{};
        std::size_t FCount = 0;
    };
    // The texts with the report's 15 digits, and, where a count of places
    // is chosen, the texts the report printed with them.
    TTexts FWritten;
    TTexts FPrinted;
};

}  // namespace geomer
