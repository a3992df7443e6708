// The chains of the further elements: the orthocentre, the bisectors, the
// excircles, the nine-point circle, the Euler line, the weighted points and
// the kind of the triangle.

#include "calc/working.hpp"

#include <array>
#include <cmath>

#include "calc/working_parts.hpp"
#include "exact/interval.hpp"
#include "exact/shown_number.hpp"

namespace geomer {

using namespace working_parts;

// H = A + B + C − 2·Co: the orthocentre from the circumcentre.
void TWorking::Orthocentre(const TFPoint& h, int indent) {
    const TFPoint o = FTriangle.CenterOut();
    for (int k = 0; k < 2; ++k) {
        const std::string_view c = kCoordinate[k];
        Begin(indent, c, "H");
        Joint();
        Put(c, "1 + ", c, "2 + ", c, "3", kMinus, "2", kTimes, c, "Co");
        Joint();
        for (int v = 0; v < 3; ++v) {
            if (v > 0) Put(" + ");
            Coordinate(TForm::Numbers, k, v);
        }
        Put(kMinus, "2", kTimes);
        Number(Of(o, k));
        Close(Of(h, k));
    }
}

// The foot divides the opposite side in the ratio of the two sides at the
// vertex, each end weighted by the side opposite it: L1 = (b·B + c·C) / (b + c).
void TWorking::BisectorFoot(int vertex, const TFPoint& foot, int indent) {
    const std::array<TMeanTerm, 2> ends{{{kOpposite[vertex][0], false}, {kOpposite[vertex][1], false}}};
    MeanChains(kBisectorFoot[vertex], ends, TWeightRule::Side, nullptr, foot, indent);
}

void TWorking::BisectorLength(int vertex, const TFPoint& foot, double length, int indent) {
    FootDistance(kBisectorName[vertex], kBisectorFoot[vertex], vertex, foot, length, indent);
}

// The excentre opposite a vertex: its side weighted negatively,
// Ea = (b·B + c·C − a·A) / (b + c − a).
void TWorking::Excentre(int vertex, const TFPoint& centre, int indent) {
    const std::array<TMeanTerm, 3> terms{
            {{kOpposite[vertex][0], false}, {kOpposite[vertex][1], false}, {vertex, true}}};
    MeanChains(kExcentre[vertex], terms, TWeightRule::Side, nullptr, centre, indent);
}

// r = 2·S / (b + c − a) for the circle opposite A.
void TWorking::Exradius(int vertex, double radius, int indent) {
    const int p = kOpposite[vertex][0];
    const int q = kOpposite[vertex][1];
    Begin(indent, kExradius[vertex]);
    for (const TForm form : {TForm::Letters, TForm::Numbers}) {
        Joint();
        Put("2", kTimes);
        Operand(form, FTriangle.Area(), "S");
        Put(" / (");
        SideOperand(form, p);
        Put(" + ");
        SideOperand(form, q);
        Put(kMinus);
        SideOperand(form, vertex);
        Put(")");
    }
    Close(radius);
}

// N halfway between the circumcentre and the orthocentre, radius R / 2.
void TWorking::NinePointCentre(const TFPoint& h, const TFPoint& centre, int indent) {
    const TFPoint o = FTriangle.CenterOut();
    for (int k = 0; k < 2; ++k) {
        const std::string_view c = kCoordinate[k];
        Begin(indent, c, "N");
        Joint();
        Put("(", c, "Co + ", c, "H) / 2");
        Joint();
        Put("(");
        Number(Of(o, k));
        Put(" + ");
        Number(Of(h, k));
        Put(") / 2");
        Close(Of(centre, k));
    }
}

void TWorking::NinePointRadius(double radius, int indent) {
    Begin(indent, ReportElement("Nr").working);
    Joint();
    Put("R / 2");
    Joint();
    Number(FTriangle.RadiusOut());
    Put(" / 2");
    Close(radius);
}

void TWorking::EulerLinePoints(int indent) {
    Begin(indent,
          "Co, Om и H — из разделов «Описанная окружность», «Центр тяжести» и «Ортоцентр»: "
          "прямая проходит через Co и H, Om лежит на ней");
    End();
}

namespace {

// A weight as a mean's numbers show it: a negative one in parentheses.
std::string WeightText(const TShownValue& w, std::string_view separator) {
    std::string text = w.Text(separator);
    if (text[0] == '-') return "(" + text + ")";
    return text;
}

}  // namespace

void TWorking::SymmedianPoint(const TFPoint& k, int indent) {
    std::array<std::string, 3> w;
    for (std::size_t v = 0; v < 3; ++v) {
        const TShownValue side = SideExact(static_cast<int>(v));
        w[v] = WeightText(side * side, FOperandFormat.decimalSeparator);
    }
    MeanChains("K", kAllVertices, TWeightRule::SideSquared, &w, k, indent);
}

TShownValue TWorking::TangentSum(int vertex) {
    return SideExact(kOpposite[vertex][0]) + SideExact(kOpposite[vertex][1]) - SideExact(vertex);
}

// b + c − a for the vertex A (and so on), without the cancellation of a
// needle: from (b + c)² − a² = 2·(b·c + d), d the dot product of the two
// sides at the vertex, it is 2·(b·c + d) / P while the angle is not obtuse,
// and 8·S² / ((b·c − d)·P) past a right angle (1 + cos A = sin²A / (1 − cos A)).
long double TWorking::StableTangentSum(int vertex) const {
    const long double d = DotValue(vertex);
    const long double product = static_cast<long double>(SideValue(FTriangle, kRaySides[vertex][0])) *
                                SideValue(FTriangle, kRaySides[vertex][1]);
    const long double perimeter =
            static_cast<long double>(FTriangle.DistBC()) + FTriangle.DistAC() + FTriangle.DistAB();
    if (d >= 0) return 2 * (product + d) / perimeter;
    const long double area = FTriangle.Area();
    return 8 * area * area / ((product - d) * perimeter);
}

// The weights b + c − a, … (or their reciprocals): from the sides as shown
// where these give them to the digits the sides hold; on a needle, where
// the sides as shown cancel, the weights without the cancellation, and no
// sides put in.
bool TWorking::TangentWeights(bool inverse, std::array<std::string, 3>& weights) {
    constexpr long double kHeld = 1e-12L;
    bool fromSides = true;
    std::array<TShownValue, 3> shown;
    for (std::size_t v = 0; v < 3; ++v) {
        shown[v] = TangentSum(static_cast<int>(v));
        const long double stable = StableTangentSum(static_cast<int>(v));
        const long double drift = shown[v].Approximate() - stable;
        if (sgn(shown[v]) <= 0 || !(drift < kHeld * stable && -drift < kHeld * stable)) fromSides = false;
    }
    for (std::size_t v = 0; v < 3; ++v) {
        if (fromSides) {
            weights[v] = WeightText(inverse ? TShownValue(1 / shown[v]) : shown[v],
                                    FOperandFormat.decimalSeparator);
        } else {
            const long double stable = StableTangentSum(static_cast<int>(v));
            weights[v] = std::string(Written(inverse ? 1 / stable : stable));
        }
    }
    return fromSides;
}

// The Gergonne point: the weights 1 / (b + c − a), 1 / (a + c − b), 1 / (a + b − c).
void TWorking::GergonnePoint(const TFPoint& g, int indent) {
    std::array<std::string, 3> w;
    const bool fromSides = TangentWeights(true, w);
    MeanChains("Ge", kAllVertices, TWeightRule::InverseTangentSum, &w, g, indent, fromSides);
}

// The Nagel point: the weights b + c − a, a + c − b, a + b − c.
void TWorking::NagelPoint(const TFPoint& n, int indent) {
    std::array<std::string, 3> w;
    const bool fromSides = TangentWeights(false, w);
    MeanChains("Na", kAllVertices, TWeightRule::TangentSum, &w, n, indent, fromSides);
}

// The first Fermat point: a vertex whose angle is 120° or more, else the
// weights a / sin(A° + 60°), b / sin(B° + 60°), c / sin(C° + 60°), the
// angles in degrees as their lines show them.
void TWorking::FermatPoint(const TFPoint& f, int indent) {
    constexpr long kWideDegrees = 120;
    constexpr long kSixty = 60;
    for (int v = 0; v < 3; ++v) {
        if (Exact(DegreesOf(FTriangle, v)) < kWideDegrees) continue;
        Begin(indent, "угол при вершине ");
        Put(kVertexName[v], " не меньше 120°: точка Ферма — сама вершина ", kVertexName[v]);
        End();
        for (int k = 0; k < 2; ++k) {
            Begin(indent, kCoordinate[k], "F");
            Joint();
            Letter(k, v);
            Close(Of(f, k));
        }
        return;
    }
    std::array<std::string, 3> w;
    for (std::size_t v = 0; v < 3; ++v) {
        const mpq_class side = SideExact(static_cast<int>(v)).Rational();
        const mpq_class degrees = (Exact(DegreesOf(FTriangle, static_cast<int>(v))) + kSixty).Rational();
        w[v] = SettledText(
                [&](TInterval& r) {
                    TInterval angle(r.Precision());
                    TInterval sine(r.Precision());
                    TInterval length(r.Precision());
                    Set(angle, degrees);
                    Sin(sine, angle, TAngleUnit::Degrees);
                    Set(length, side);
                    Div(r, length, sine);
                },
                FOperandFormat.decimalSeparator);
    }
    MeanChains("F", kAllVertices, TWeightRule::SideOverSine, &w, f, indent);
}

// The square of the longest side against the sum of the other two squares:
// the side facing the right or obtuse angle, else the longest of the three.
void TWorking::KindByAngles(const TClassification& kind, int indent) {
    int longest = 0;
    if (kind.byAngles == TAngleKind::Acute) {
        for (int side = 1; side < 3; ++side)
            if (SideValue(FTriangle, side) > SideValue(FTriangle, longest)) longest = side;
    } else {
        longest = static_cast<int>(kind.angleVertex);
    }
    const std::string_view relation = kind.byAngles == TAngleKind::Acute   ? "меньше суммы"
                                      : kind.byAngles == TAngleKind::Right ? "равен сумме"
                                                                           : "больше суммы";
    Begin(indent, "на значениях, заданных точно: квадрат наибольшей стороны ");
    Put(kSideName[longest], kSquare, " ", relation, " квадратов двух других ",
        kSideName[kOpposite[longest][0]], kSquare, " + ", kSideName[kOpposite[longest][1]], kSquare);
    End();
}

// Which sides came out equal.
void TWorking::KindBySides(const TClassification& kind, int indent) {
    switch (kind.bySides) {
        case TSideKind::Scalene:
            Begin(indent, "на значениях, заданных точно: все три стороны a, b и c попарно различны");
            break;
        case TSideKind::Isosceles:
            Begin(indent, "на значениях, заданных точно: равны две стороны, ");
            Put(EqualSidesText(kind.apex), ", третья от них отлична");
            break;
        case TSideKind::Equilateral:
            Begin(indent, "на значениях, заданных точно: все три стороны a, b и c равны");
            break;
    }
    End();
}

}  // namespace geomer
