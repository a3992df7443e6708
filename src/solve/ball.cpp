/*
 * Out-of-line ball operations, each built in a fresh result so the operands stay unchanged.
 */
#include "solve/ball.hpp"

#include <flint/fmpq.h>

namespace geomer::solving {

TBall::TBall(const mpq_class& value, slong precision) : TBall(precision) {
    fmpq_t q;
    fmpq_init(q);
    fmpq_set_mpq(q, value.get_mpq_t());
    // 1/3 has no finite binary form, so the radius takes up the rounding error.
    arb_set_fmpq(FValue, q, precision);
    fmpq_clear(q);
}

TBall TBall::MidPoint() const {
    TBall r(FPrecision);
    // The radius is dropped, so the result need not hold the value x enclosed.
    arb_get_mid_arb(r.Raw(), FValue);
    return r;
}

TBall Sqrt(const TBall& x) {
    TBall r(x.Precision());
    arb_sqrtpos(r.Raw(), x.Raw(), r.Precision());
    return r;
}

TBall Union(const TBall& x, const TBall& y) {
    TBall r(Bits(x, y));
    // Exact 1 and 3 give a ball around 2 that also holds everything between them.
    arb_union(r.Raw(), x.Raw(), y.Raw(), r.Precision());
    return r;
}

TBall Intersection(const TBall& x, const TBall& y) {
    TBall r(Bits(x, y));
    // This fallback keeps x's own precision, even when y's is larger.
    if (arb_intersection(r.Raw(), x.Raw(), y.Raw(), r.Precision()) == 0) return x;
    return r;
}

}  // namespace geomer::solving
