// A reference model of the vector rules, written from the rules and not
// from the library's code: each product, sum, difference and quotient is
// computed in a 113-bit format and rounded once to double (the product of
// two doubles is exact there; a sum or quotient rounded there first still
// rounds to the correctly rounded double, since 113 >= 2 * 53 + 2), so no
// product is ever fused with a sum; the square root is the correctly
// rounded one, found by checking a candidate against the exact squares of
// the midpoints to its neighbours; negation flips the sign bit.
//
// Build the users of this header with -ffp-contract=off.
#ifndef ZO_RELIABILITY_VECTOR_MODEL_H
#define ZO_RELIABILITY_VECTOR_MODEL_H

#include <cmath>

#include "point_model.h"

namespace zt {

inline double model_times(double a, double b) {
    return static_cast<double>(static_cast<quad>(a) * static_cast<quad>(b));
}
inline double model_divide(double a, double b) {
    return static_cast<double>(static_cast<quad>(a) / static_cast<quad>(b));
}

// The square root of s rounded to nearest: the double r whose midpoints
// with its neighbours m- and m+ satisfy m-^2 < s < m+^2 (no double is the
// square of such a midpoint, so there are no ties).
inline double model_sqrt(double s) {
    if (s != s || s < 0) return std::numeric_limits<double>::quiet_NaN();
    if (s == 0 || s == std::numeric_limits<double>::infinity()) return s;
    double r = std::sqrt(s);  // a candidate only
    for (int i = 0; i < 4; ++i) {
        const quad lo = (static_cast<quad>(std::nextafter(r, 0.0)) + r) / 2;
        const quad hi = (static_cast<quad>(r) + std::nextafter(r, std::numeric_limits<double>::infinity())) / 2;
        if (static_cast<quad>(s) >= hi * hi)
            r = std::nextafter(r, std::numeric_limits<double>::infinity());
        else if (static_cast<quad>(s) <= lo * lo)
            r = std::nextafter(r, 0.0);
        else
            break;
    }
    return r;
}

struct VectorValue {
    double x, y, z;
};

inline VectorValue model_plus(VectorValue a, VectorValue b) {
    return {model_plus(a.x, b.x), model_plus(a.y, b.y), model_plus(a.z, b.z)};
}
inline VectorValue model_minus(VectorValue a, VectorValue b) {
    return {model_minus(a.x, b.x), model_minus(a.y, b.y), model_minus(a.z, b.z)};
}
inline VectorValue model_negate(VectorValue a) { return {model_negate(a.x), model_negate(a.y), model_negate(a.z)}; }
inline bool model_equal(VectorValue a, VectorValue b) {
    return model_equal(a.x, b.x) && model_equal(a.y, b.y) && model_equal(a.z, b.z);
}
inline VectorValue model_scale(VectorValue a, double s) {
    return {model_times(a.x, s), model_times(a.y, s), model_times(a.z, s)};
}
// This x v: each component the difference of two rounded products.
inline VectorValue model_cross(VectorValue a, VectorValue v) {
    return {model_minus(model_times(a.y, v.z), model_times(a.z, v.y)),
            model_minus(model_times(a.z, v.x), model_times(a.x, v.z)),
            model_minus(model_times(a.x, v.y), model_times(a.y, v.x))};
}
// (x*v.x + y*v.y) + z*v.z, each product and each sum rounded.
inline double model_dot(VectorValue a, VectorValue v) {
    return model_plus(model_plus(model_times(a.x, v.x), model_times(a.y, v.y)), model_times(a.z, v.z));
}
inline double model_mag(VectorValue a) { return model_sqrt(model_plus(model_times(a.x, a.x), model_times(a.y, a.y))); }
inline double model_length(VectorValue a) { return model_sqrt(model_dot(a, a)); }
// L = the length; 1 where L equals 0 (a NaN L stays); then three divisions.
inline VectorValue model_normalized(VectorValue a) {
    double len = model_length(a);
    if (model_equal(len, 0.0)) len = 1;
    return {model_divide(a.x, len), model_divide(a.y, len), model_divide(a.z, len)};
}

}  // namespace zt

#endif  // ZO_RELIABILITY_VECTOR_MODEL_H
