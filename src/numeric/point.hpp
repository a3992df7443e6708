#pragma once
// A point of the model plane in doubles, y growing upwards: what the
// report prints, the value sinks receive and the figure draws.

namespace geomer {

struct TFPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const TFPoint&, const TFPoint&) = default;
};

}  // namespace geomer
