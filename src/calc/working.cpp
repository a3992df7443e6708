// The writer behind every chain: the line, the numbers written once per
// calculation, the operands, and the pieces that chains of several lists
// share (weighted means of the vertices, a distance to a foot).

#include "calc/working.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <utility>

#include "calc/working_parts.hpp"
#include "exact/shown_number.hpp"

namespace geomer {

using namespace working_parts;

namespace {

// A slot of the table of written numbers for the 80 bits of a value.
std::size_t WrittenSlot(std::uint64_t significand, std::uint16_t exponent, std::size_t slots) {
    constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;
    constexpr int kKeep = 32;
    // The upper half of the significand is folded into the lower because a value that came from a
    // double has its low 11 bits zero. The product wraps modulo 2^64, and the slot is taken from
    // its upper half, where bits from below have been carried in.
    const std::uint64_t h = (significand ^ (significand >> kKeep) ^ exponent) * kMix;
    return static_cast<std::size_t>(h >> kKeep) % slots;
}

}  // namespace

// The triangle, the format and the output are kept as references and must outlive this object. The
// operand format takes over the separator but sets kPlacesAsIs, so numbers put into formulas keep
// their digits whatever places the report rounds to.
TWorking::TWorking(const TTriangle& triangle, const TFormatSettings& format, TWorkingLines& out)
    : FTriangle(triangle),
      FFormat(format),
      FOperandFormat{format.decimalSeparator, kPlacesAsIs},
      FOut(out),
      FTokensWanted(out.WantsTokens()) {
    constexpr std::size_t kLineReserve = 512;
    constexpr std::size_t kNumberReserve = 64;
    FBuffer.resize(kLineReserve);
    FLine.reserve(kLineReserve);
    constexpr std::size_t kTokenReserve = 64;
    FTokens.reserve(kTokenReserve);
    for (int k = 0; k < 2; ++k)
        for (int v = 0; v < 3; ++v)
            Write(FCoordinates[static_cast<std::size_t>(k)][static_cast<std::size_t>(v)],
                  CoordinateValue(k, v));
    FScratch.reserve(kNumberReserve);
}

std::size_t TWorking::TTexts::SlotOf(const TWrittenKey& key) const {
    // Linear probing that wraps at the end of the table. It ends because Keep fills at most 192 of
    // the 256 slots, so an unused one is always met; and as entries are not removed, the first
    // unused slot shows that the key is absent.
    std::size_t slot = WrittenSlot(key.significand, key.biasedExponent, kSlots);
    while (FUsed[slot]) {
        const TSlot& written = FSlots[slot];
        if (written.significand == key.significand && written.exponent == key.biasedExponent) return slot;
        slot = (slot + 1) % kSlots;
    }
    return slot;
}

void TWorking::TTexts::Keep(std::size_t slot, const TWrittenKey& key, std::string_view text) {
    TSlot& written = FSlots[slot];
    // A used slot keeps its first text, a table with kKept entries takes no more, and a text over
    // 45 bytes is refused. The caller is not told, so it must have the text elsewhere, as Written
    // has it in FScratch.
    if (FUsed[slot] || FCount >= kKept || text.size() > written.text.size()) return;
    written.significand = key.significand;
    written.exponent = key.biasedExponent;
    written.length = static_cast<std::uint8_t>(text.size());
    std::memcpy(written.text.data(), text.data(), text.size());
    FUsed[slot] = true;
    ++FCount;
}

void TWorking::NumberWritten(long double value, std::string_view text) {
    const TWrittenKey key = ExtendedLayout(value);
    // Without a count of places the report's texts are the ones the chains use as operands, so
    // they go into FWritten. With one, a text such as 36,87 would cut the operands short; it goes
    // into FPrinted, where Value looks for it.
    TTexts& texts = FFormat.places == kPlacesAsIs ? FWritten : FPrinted;
    texts.Keep(texts.SlotOf(key), key, text);
}

// The same few numbers (the vertices, the sides, the area) come back in
// chain after chain: each is written once.
std::string_view TWorking::Written(long double value) {
    const TWrittenKey key = ExtendedLayout(value);
    const std::size_t slot = FWritten.SlotOf(key);
    // A text in the table stays valid as long as this object, but the view of FScratch returned
    // below lasts only until the next number is written there, so a caller must use it first.
    if (FWritten.Holds(slot)) return FWritten.Text(slot);
    FScratch.clear();
    AppendFloat(FScratch, value, FOperandFormat);
    FWritten.Keep(slot, key, FScratch);
    return FScratch;
}

TShownValue TWorking::Exact(long double value) {
    // The value is read back from the written text, not taken from the binary number, so that
    // steps are worked from the very digits a reader sees. The separator has to match the one the
    // text was written with.
    return TShownValue::Read(Written(value), FOperandFormat.decimalSeparator);
}

const TShownValue& TWorking::CoordinateExact(int coordinate, int vertex) {
    const auto k = static_cast<std::size_t>(coordinate);
    // While FClassicC is set, C's coordinates come from it and have a cache of their own, so the
    // printed C's stay untouched. That cache does not record its point, so it must be emptied
    // whenever FClassicC changes.
    if (vertex == 2 && FClassicC) {
        std::optional<TShownValue>& value = FClassicCValues[k];
        if (!value) value = Exact(Of(*FClassicC, coordinate));
        return *value;
    }
    std::optional<TShownValue>& value = FCoordinateValues[k][static_cast<std::size_t>(vertex)];
    if (!value) value = Exact(CoordinateValue(coordinate, vertex));
    return *value;
}

const TShownValue& TWorking::SideExact(int side) {
    std::optional<TShownValue>& value = FSideValues[static_cast<std::size_t>(side)];
    if (!value) value = Exact(SideValue(FTriangle, side));
    return *value;
}

TShownValue TWorking::Step(const TShownValue& value) {
    // Rounding comes before writing, and the rounded value is returned, so a caller that goes on
    // from it uses the digits just shown.
    TShownValue shown = value.Rounded();
    PutNumber(shown.Text(FOperandFormat.decimalSeparator));
    return shown;
}

TShownValue TWorking::CloseStep(const TShownValue& value) {
    Joint();
    TShownValue shown = value.Rounded();
    const std::size_t start = FLength;
    Put(shown.Text(FOperandFormat.decimalSeparator));
    MarkNumber(start);
    End();
    return shown;
}

void TWorking::Grow(std::size_t more) {
    // Twice the length needed: at FLength 500 with 20 more bytes the buffer becomes 1040. The
    // storage may move, so places in the line are kept as offsets, not pointers.
    FBuffer.resize(2 * (FLength + more));
}

void TWorking::RepeatTokens(std::size_t start, std::size_t length) {
    // Repeat calls this after copying the bytes and before advancing FLength, so FLength is where
    // the copy begins. Pending notation is closed first, to end it ahead of the copy and to have
    // it in the list if it belongs to the source.
    CloseFormula(FLength);
    const std::size_t end = start + length;
    // The distance from a byte to its copy: with start 10 and FLength 40 it is 30, and a token at
    // 12 is copied to 42.
    const std::size_t shift = FLength - start;
    // The count is fixed before the loop, which appends to the same vector; the token is taken by
    // value because push_back may move the storage.
    const std::size_t count = FTokens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const TWorkingToken token = FTokens[i];
        const std::size_t from = std::max<std::size_t>(token.start, start);
        const std::size_t to = std::min<std::size_t>(token.start + token.length, end);
        if (from >= to) continue;
        const bool whole = from == token.start && to == token.start + token.length;
        FTokens.push_back({whole ? token.kind : TWorkingTokenKind::Formula,
                           static_cast<std::uint32_t>(from + shift), static_cast<std::uint32_t>(to - from)});
    }
    // The copied bytes have their tokens, so pending notation begins after them, at the length
    // Repeat is about to set.
    FMark = FLength + length;
}

void TWorking::CloseFormula(std::size_t end) {
    if (end > FMark)
        FTokens.push_back({TWorkingTokenKind::Formula, static_cast<std::uint32_t>(FMark),
                           static_cast<std::uint32_t>(end - FMark)});
    FMark = end;
}

void TWorking::MarkNumberToken(std::size_t start) {
    CloseFormula(start);
    FTokens.push_back({TWorkingTokenKind::Number, static_cast<std::uint32_t>(start),
                       static_cast<std::uint32_t>(FLength - start)});
    FMark = FLength;
}

void TWorking::Begin(int indent, std::string_view name) {
    constexpr std::string_view kSpaces = "                ";
    FLength = 0;
    // The indent must not be negative, as the cast would turn it into a huge count. One longer
    // than kSpaces is written in several pieces.
    for (auto left = static_cast<std::size_t>(indent); left > 0;) {
        const std::size_t n = std::min(left, kSpaces.size());
        Append(kSpaces.substr(0, n));
        left -= n;
    }
    FTokens.clear();
    FIndent = FLength;
    // Set after the indent and before the name, so the spaces belong to no token and the name
    // opens the first piece of notation.
    FMark = FLength;
    Append(name);
}

void TWorking::Begin(int indent, std::string_view prefix, std::string_view name) {
    Begin(indent, prefix);
    Append(name);
}

void TWorking::JointToken() {
    CloseFormula(FLength);
    Append(kWorkingJoint);
    FTokens.push_back({TWorkingTokenKind::Joint, static_cast<std::uint32_t>(FMark),
                       static_cast<std::uint32_t>(kWorkingJoint.size())});
    FMark = FLength;
}

void TWorking::Close(long double value) {
    Joint();
    Value(value);
    End();
}

void TWorking::End() {
    // Closes notation left after the last number, as in a chain that ends in words. Where no
    // tokens are wanted FMark stays where Begin put it, and the call would make one token of the
    // rest of the line.
    if (FTokensWanted) CloseFormula(FLength);
    FLine.assign(FBuffer.data(), FLength);
    FOut.AddChain({FLine, FIndent, FTokens});
}

// With a count of places, the text the report printed (or would print).
void TWorking::Value(long double value) {
    const std::size_t start = FLength;
    if (FFormat.places == kPlacesAsIs) {
        Put(Written(value));
        MarkNumber(start);
        return;
    }
    // A report whose texts come from the true values may give two values of
    // one double two texts: the closing value is then written afresh, after
    // its own report line, as that line was.
    const TWrittenKey key = ExtendedLayout(value);
    const std::size_t slot = FPrinted.SlotOf(key);
    if (FFormat.truth == nullptr && FPrinted.Holds(slot)) {
        Put(FPrinted.Text(slot));
        MarkNumber(start);
        return;
    }
    FScratch.clear();
    AppendFloat(FScratch, value, FFormat);
    Put(FScratch);
    MarkNumber(start);
}

// The number's text as Number writes it, kept for the operand; one too
// long for it (none that FloatToStr writes) stays empty and is written
// afresh each time.
void TWorking::Write(TOperand& operand, long double value) {
    // The end of the current line serves as scratch space: Number writes there, and the length,
    // the tokens and the mark are then put back, so a chain in progress is not disturbed.
    const std::size_t start = FLength;
    const std::size_t tokens = FTokens.size();
    const std::size_t mark = FMark;
    Number(value);
    const std::size_t length = FLength - start;
    FLength = start;
    FTokens.resize(tokens);
    FMark = mark;
    if (length > operand.text.size()) return;
    std::memcpy(operand.text.data(), FBuffer.data() + start, length);
    operand.length = static_cast<std::uint8_t>(length);
}

long double TWorking::CoordinateValue(int coordinate, int vertex) const {
    // These are the triangle's own vertices, whatever FClassicC holds, whereas CoordinateExact
    // obeys it. While a classic C is set, DotValue and DotExact may therefore differ by more than
    // rounding, and so may CrossValue and CrossExact.
    switch (vertex) {
        case 0: return coordinate == 0 ? FTriangle.X1() : FTriangle.Y1();
        case 1: return coordinate == 0 ? FTriangle.X2() : FTriangle.Y2();
        default: return coordinate == 0 ? FTriangle.X3() : FTriangle.Y3();
    }
}

// The arguments run from, to, while the text subtracts the first from the second: from 0 to 1 in x
// gives (x2 − x1).
void TWorking::Difference(TForm form, int coordinate, int from, int to) {
    Put("(");
    Coordinate(form, coordinate, to);
    Put(kMinus);
    Coordinate(form, coordinate, from);
    Put(")");
}

void TWorking::TwoProducts(TForm form, TDifference a, TDifference b, std::string_view joint, TDifference c,
                           TDifference d) {
    Difference(form, a.coordinate, a.from, a.to);
    Put(kTimes);
    Difference(form, b.coordinate, b.from, b.to);
    Put(joint);
    Difference(form, c.coordinate, c.from, c.to);
    Put(kTimes);
    Difference(form, d.coordinate, d.from, d.to);
}

void TWorking::DotProduct(TForm form, int p, int q, int r, int s) {
    TwoProducts(form, {0, p, q}, {0, r, s}, " + ", {1, p, q}, {1, r, s});
}

// dA = (x2 − x1)·(x3 − x1) + (y2 − y1)·(y3 − y1): the dot product of the
// two sides at a vertex, from the coordinates.
long double TWorking::DotValue(int vertex) const {
    const int p = kRays[vertex][0];
    const int q = kRays[vertex][1];
    return (CoordinateValue(0, p) - CoordinateValue(0, vertex)) *
                   (CoordinateValue(0, q) - CoordinateValue(0, vertex)) +
           (CoordinateValue(1, p) - CoordinateValue(1, vertex)) *
                   (CoordinateValue(1, q) - CoordinateValue(1, vertex));
}

// Rounding is left to Step, which writes the result. The sign tells the angle: for A (0; 0), B (3;
// 0) and C (-1; 2) the product at A is 3·(-1) + 0·2 = -3, an obtuse angle.
TShownValue TWorking::DotExact(int vertex) {
    const int p = kRays[vertex][0];
    const int q = kRays[vertex][1];
    const TShownValue x = CoordinateExact(0, vertex);
    const TShownValue y = CoordinateExact(1, vertex);
    return (CoordinateExact(0, p) - x) * (CoordinateExact(0, q) - x) +
           (CoordinateExact(1, p) - y) * (CoordinateExact(1, q) - y);
}

// Swapping u and v changes the sign: V = (0; 0), u = (4; 0) and v = (0; 3) give 4·3 − 0·0 = 12,
// and the other order gives -12.
TShownValue TWorking::CrossExact(int vertex, int u, int v) {
    const TShownValue x = CoordinateExact(0, vertex);
    const TShownValue y = CoordinateExact(1, vertex);
    return (CoordinateExact(0, u) - x) * (CoordinateExact(1, v) - y) -
           (CoordinateExact(1, u) - y) * (CoordinateExact(0, v) - x);
}

// (xu − xV)·(yv − yV) − (yu − yV)·(xv − xV): twice the signed area of the
// triangle V, u, v.
long double TWorking::CrossValue(int vertex, int u, int v) const {
    return (CoordinateValue(0, u) - CoordinateValue(0, vertex)) *
                   (CoordinateValue(1, v) - CoordinateValue(1, vertex)) -
           (CoordinateValue(1, u) - CoordinateValue(1, vertex)) *
                   (CoordinateValue(0, v) - CoordinateValue(0, vertex));
}

// √((xM1 − x1)² + (yM1 − y1)²) = √((2 − 0)² + (1,5 − 0)²) = √6,25 = 2,5
void TWorking::FootDistance(std::string_view name, std::string_view footLabel, int vertex,
                            const TFPoint& foot, long double value, int indent) {
    // The differences come from the digits shown, while the closing value is the caller's. The
    // number under the root is thus the one a reader gets by hand, and its root may differ from
    // the printed value in the last digits.
    const TShownValue dx = Exact(foot.x) - CoordinateExact(0, vertex);
    const TShownValue dy = Exact(foot.y) - CoordinateExact(1, vertex);
    Begin(indent, name);
    Joint();
    Put(kRoot, "((x", footLabel, kMinus);
    Letter(0, vertex);
    Put(")", kSquare, " + (y", footLabel, kMinus);
    Letter(1, vertex);
    Put(")", kSquare, ")");
    Joint();
    Put(kRoot, "((");
    Number(foot.x);
    Put(kMinus);
    Coordinate(TForm::Numbers, 0, vertex);
    Put(")", kSquare, " + (");
    Number(foot.y);
    Put(kMinus);
    Coordinate(TForm::Numbers, 1, vertex);
    Put(")", kSquare, ")");
    Joint();
    Put(kRoot);
    Step(dx * dx + dy * dy);
    Close(value);
}

// The weight of vertex v under a rule, in letters or with the sides (and
// the angle or the dot product) put in:
//   Side, A:                   a                   5
//   SideSquared, A:            a²                  5²
//   TangentSum, A:             (b + c − a)         (3 + 4 − 5)
//   InverseTangentSum, A:      (1 / (b + c − a))   (1 / (3 + 4 − 5))
//   SideOverSine, A:           (a / sin(A° + 60°)) (5 / sin(90° + 60°))
//   SideSquaredDot, A:         a²·dA               5²·0
//   SideSquaredCosineSides, A: a²·(b² + c² − a²)   5²·(3² + 4² − 5²)
void TWorking::Weight(TWeightRule rule, TForm form, int v) {
    const int p = kOpposite[v][0];
    const int q = kOpposite[v][1];
    const auto tangentSum = [&] {
        Put("(");
        SideOperand(form, p);
        Put(" + ");
        SideOperand(form, q);
        Put(kMinus);
        SideOperand(form, v);
        Put(")");
    };
    switch (rule) {
        case TWeightRule::Side: SideOperand(form, v); return;
        case TWeightRule::SideSquared:
            SideOperand(form, v);
            Put(kSquare);
            return;
        case TWeightRule::TangentSum: tangentSum(); return;
        case TWeightRule::InverseTangentSum:
            Put("(1 / ");
            tangentSum();
            Put(")");
            return;
        case TWeightRule::SideOverSine:
            // The angle in degrees, as the 60° beside it.
            Put("(");
            SideOperand(form, v);
            Put(" / sin(");
            if (form == TForm::Letters) {
                Put(kVertexName[v], kWorkingDegree);
            } else {
                PutNumberAsIs(Written(DegreesOf(FTriangle, v)));
                Put(kWorkingDegree);
            }
            Put(" + 60", kWorkingDegree, "))");
            return;
        case TWeightRule::SideSquaredDot:
            SideOperand(form, v);
            Put(kSquare, kTimes);
            if (form == TForm::Letters) {
                Put("d", kVertexName[v]);
            } else {
                // In numbers the dot product appears as one worked-out value, not as its
                // differences; at an obtuse angle it is negative and Step puts it in parentheses.
                Step(DotExact(v));
            }
            return;
        case TWeightRule::SideSquaredCosineSides:
            SideOperand(form, v);
            Put(kSquare, kTimes, "(");
            SideOperand(form, p);
            Put(kSquare, " + ");
            SideOperand(form, q);
            Put(kSquare, kMinus);
            SideOperand(form, v);
            Put(kSquare, ")");
            return;
    }
}

// Each weight is written once, in the numerator, and its text repeated in
// the denominator.
void TWorking::MeanOfVertices(TForm form, int coordinate, std::span<const TMeanTerm> terms, TWeightRule rule,
                              const std::array<std::string, 3>* given) {
    // Where each weight stands in the line, as start and length. Repeat copies from the line
    // itself, and offsets stay good if the buffer grows in between. There is room for three terms.
    std::array<std::pair<std::size_t, std::size_t>, kAllVertices.size()> written{};
    Put("(");
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const TMeanTerm& term = terms[i];
        // No sign is written before the first term, so that one must be an added one. For B, C and
        // a subtracted A the rule Side gives (b·x2 + c·x3 − a·x1) / (b + c − a).
        if (i > 0) Put(term.subtracted ? kMinus : std::string_view(" + "));
        const std::size_t start = FLength;
        if (given != nullptr) {
            // Indexed by the vertex, not by the term's place in the list, so the terms may come in
            // another order than the weights.
            PutNumberAsIs((*given)[static_cast<std::size_t>(term.vertex)]);
        } else {
            Weight(rule, form, term.vertex);
        }
        written[i] = {start, FLength - start};
        Put(kTimes);
        Coordinate(form, coordinate, term.vertex);
    }
    Put(") / (");
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (i > 0) Put(terms[i].subtracted ? kMinus : std::string_view(" + "));
        Repeat(written[i].first, written[i].second);
    }
    Put(")");
}

void TWorking::MeanChain(std::string_view label, int coordinate, std::span<const TMeanTerm> terms,
                         TWeightRule rule, const std::array<std::string, 3>* given, long double value,
                         int indent, bool withSides) {
    Begin(indent, kCoordinate[coordinate], label);
    Joint();
    MeanOfVertices(TForm::Letters, coordinate, terms, rule, nullptr);
    // With both withSides and given, the reader sees the sides put in and then the weights worked
    // out from them; with neither, the chain goes straight from the letters to the value.
    if (withSides) {
        Joint();
        MeanOfVertices(TForm::Numbers, coordinate, terms, rule, nullptr);
    }
    if (given != nullptr) {
        Joint();
        MeanOfVertices(TForm::Numbers, coordinate, terms, rule, given);
    }
    Close(value);
}

void TWorking::MeanChains(std::string_view label, std::span<const TMeanTerm> terms, TWeightRule rule,
                          const std::array<std::string, 3>* given, const TFPoint& point, int indent,
                          bool withSides) {
    for (int k = 0; k < 2; ++k) MeanChain(label, k, terms, rule, given, Of(point, k), indent, withSides);
}

}  // namespace geomer
