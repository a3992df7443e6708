/*
 * Wraps the standard trigonometric functions for Extended, throwing on infinite sine and cosine
 * arguments.
 */
#include "numeric/extended.hpp"

namespace geomer {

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
    // The product p * m keeps digits that 1 - q * q loses near |q| = 1; q = -1 gives atan2(0, -1),
    // which is pi.
    return ArcTan2(Sqrt(p * m), q);
}

}  // namespace geomer
