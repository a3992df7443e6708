#pragma once
// The filter stages that decide the classification, cheapest first.  Each
// stage either settles a decision for certain or hands it on; the last one
// always settles it, so every route gives the same exact answer.
//
//   1. Machine integers: typed values of up to 18 digits, all over one power
//      of ten, compared as 128-bit integers (the vertex and side pages).
//   2. Rounded evaluation with an error bound: the sign of alpha + beta cos
//      of an angle whose cosine is irrational, worked out in extended
//      precision and taken where the value stands clear of every error the
//      roundings can make (the angle page).
//   3. Enclosures: exact rationals, and the irrational cosine held between
//      two MPFR numbers narrowed until the sign is certain.
//
// ClassifyVertices, ClassifySides and ClassifyAngle run them in this order;
// the functions here start at a later stage or run one stage alone, for the
// tests that force each.

#include <gmpxx.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "geometry/classify.hpp"
#include "numeric/angle_unit.hpp"

namespace geomer {

enum class TFilterStage { MachineIntegers, RoundedWithErrorBound, Enclosures };

// The classification with the stages before `first` skipped.  Stage 2 has
// nothing to do on the vertex and side pages (their cosines are rational),
// so there it goes on at stage 3 as well.
TClassification ClassifyVerticesFrom(TFilterStage first, const std::array<std::string, 6>& texts,
                                     std::string_view separator);
TClassification ClassifySidesFrom(TFilterStage first, const std::array<std::string, 3>& texts,
                                  std::string_view separator);
TClassification ClassifyAngleFrom(TFilterStage first, std::string_view ab, std::string_view ac,
                                  std::string_view bac, TAngleUnit unit, std::string_view separator);

// Stage 1 alone: the classification from the typed values as integers over
// their common power of ten; nullopt when a text is no number (the exact
// reader of stage 3 then says so), has more than 18 digits, or the common
// scale takes a value to 2^61 or beyond.
//   "0" "0" "4" "0" "0" "3"   -> right at A, scalene
//   "3" "4" "5"               -> right at C, scalene
//   "0,3" "0,4" "0,5"         -> right at C, scalene (30, 40, 50 over 10^-2)
//   "1E25" "1E25" "1"         -> nullopt (10^25 over 10^0 does not fit)
std::optional<TClassification> ClassifyVerticesInIntegers(const std::array<std::string, 6>& texts,
                                                          std::string_view separator);
std::optional<TClassification> ClassifySidesInIntegers(const std::array<std::string, 3>& texts,
                                                       std::string_view separator);

// A number alpha + beta cos(angle) with rational alpha and beta.
struct TCosForm {
    mpq_class alpha;
    mpq_class beta;
};

// The cosine of a typed angle, and the signs of the forms alpha + beta cos.
//   angle 60 degrees:  1 - 2 cos -> 0 (the cosine 1/2 is rational: exact)
//   angle 45 degrees:  1 - 2 cos -> -1 by a rounded evaluation (1 - sqrt 2)
//   angle 1 radian:    alpha 0,5403023058681398, beta -1 -> the rounded
//                      evaluation cannot tell (cos 1 = 0,54030230586813971...);
//                      the enclosures say +1
class TCosine {
public:
    // The angle 0: every form is rational.
    TCosine();
    // `rounded`: whether Sign tries stage 2 before stage 3.
    TCosine(mpq_class angle, TAngleUnit unit, bool rounded = true);

    // -1, 0 or +1: stage 2, and stage 3 where stage 2 hands on.
    int Sign(const TCosForm& f) const;
    // Stage 2 alone: the sign when the rounded value stands clear of its
    // error bound; nullopt otherwise, and for a rational cosine or a value
    // beyond the double range's middle.
    std::optional<int> RoundedSign(const TCosForm& f) const;
    // Stage 3 alone: exact for a rational cosine, else enclosures narrowed
    // until the sign is certain.
    int EnclosedSign(const TCosForm& f) const;

private:
    mpq_class FAngle;
    TAngleUnit FUnit = TAngleUnit::Degrees;
    std::optional<mpq_class> FExact;
    bool FRounded = true;
};

}  // namespace geomer
