// The extra elements of the triangle, each on its own and all together, on
// the triangles of the calculation benchmark (right, obtuse, from sides, from
// an angle) and on a thin one.  The whole calculation with every item of every
// list ticked is to stay under 25 microseconds; this is the share of the
// geometry in it.

#include <benchmark/benchmark.h>

#include "geometry/extra_elements.hpp"

namespace {

using namespace geomer;

TTriangle Right() {
    return TTriangle(0, 0, 4, 0, 0, 3);
}
TTriangle Obtuse() {
    return TTriangle(-10, -10, 6, -7, -5, 2);
}
TTriangle FromSides() {
    return TTriangle(4.0, 2.0, 4.0);
}
// AB = 7, AC = 4, angle A of 155 degrees.
TTriangle FromAngle() {
    return TTriangle(0, 0, 7, 0, -3.6252311481465, 1.6904730469627);
}
TTriangle Thin() {
    return TTriangle(0, 0, 2, 0, 1, 1e-9);
}

template <class Read>
void Element(benchmark::State& state, TTriangle t, Read read) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(t);
        auto value = read(t);
        benchmark::DoNotOptimize(value);
    }
}

void Orthocentre(benchmark::State& state) {
    Element(state, Obtuse(), [](const TTriangle& t) { return Orthocenter(t); });
}
void Bisectors(benchmark::State& state) {
    Element(state, Obtuse(), [](const TTriangle& t) {
        const TBisector a = BisectorA(t);
        const TBisector b = BisectorB(t);
        const TBisector c = BisectorC(t);
        return a.length + b.length + c.length;
    });
}
void Excircles(benchmark::State& state) {
    Element(state, Obtuse(), [](const TTriangle& t) {
        const auto a = ExcircleA(t);
        const auto b = ExcircleB(t);
        const auto c = ExcircleC(t);
        return a->radius + b->radius + c->radius;
    });
}
void NinePoint(benchmark::State& state) {
    Element(state, Obtuse(), [](const TTriangle& t) { return NinePointCircle(t); });
}
void Euler(benchmark::State& state) {
    Element(state, Obtuse(), [](const TTriangle& t) { return EulerLine(t); });
}
void ClassicalCentres(benchmark::State& state) {
    Element(state, Obtuse(), [](const TTriangle& t) {
        const TFPoint k = SymmedianPoint(t);
        const std::optional<TFPoint> ge = GergonnePoint(t);
        const TFPoint na = NagelPoint(t);
        const TFPoint f = FermatPoint(t);
        return k.x + (ge ? ge->x : 0) + na.x + f.x;
    });
}

// Every element once, as a report with every extra item ticked asks for them.
double Everything(const TTriangle& t) {
    double sum = 0;
    if (const auto h = Orthocenter(t)) sum += h->x;
    sum += BisectorA(t).length + BisectorB(t).length + BisectorC(t).length;
    for (const auto& e : {ExcircleA(t), ExcircleB(t), ExcircleC(t)}) {
        if (e) sum += e->radius;
    }
    if (const auto n = NinePointCircle(t)) sum += n->radius;
    if (const auto line = EulerLine(t)) sum += line->second.x;
    if (const auto ge = GergonnePoint(t)) sum += ge->x;
    sum += SymmedianPoint(t).x + NagelPoint(t).x + FermatPoint(t).x;
    return sum;
}

void AllExtraElements(benchmark::State& state, TTriangle t) {
    Element(state, t, Everything);
}

BENCHMARK(Orthocentre)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(Bisectors)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(Excircles)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(NinePoint)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(Euler)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(ClassicalCentres)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(AllExtraElements, coord_right, Right())->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(AllExtraElements, coord_obtuse, Obtuse())->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(AllExtraElements, sides, FromSides())->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(AllExtraElements, angle, FromAngle())->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(AllExtraElements, thin, Thin())->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
