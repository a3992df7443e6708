#include "numeric/extended.hpp"

namespace geomer {

double ToDouble(Extended x) {
    const long double v = x.Raw();
    const double d = static_cast<double>(v);
    if (std::isinf(d) && std::isfinite(v)) throw EOverflow();
    return d;
}

Extended Sqrt(Extended x) {
    if (x.Raw() < 0.0L) throw EInvalidOp();
    return Extended::FromRaw(std::sqrt(x.Raw()));
}

Extended Sin(Extended x) {
    if (std::isinf(x.Raw())) throw EInvalidOp();
    return Extended::FromRaw(std::sin(x.Raw()));
}

Extended Cos(Extended x) {
    if (std::isinf(x.Raw())) throw EInvalidOp();
    return Extended::FromRaw(std::cos(x.Raw()));
}

Extended ArcTan2(Extended y, Extended x) {
    return Extended::FromRaw(std::atan2(y.Raw(), x.Raw()));
}

Extended ArcCos(Extended q) {
    const Extended one(1);
    const Extended p = one + q;
    const Extended m = one - q;
    return ArcTan2(Sqrt(p * m), q);
}

}  // namespace geomer
