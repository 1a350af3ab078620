// zo/detail/rect.h: the helpers of the rectangles' members.
#ifndef ZO_DETAIL_RECT_H
#define ZO_DETAIL_RECT_H

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "zo/detail/arith.h"
#include "zo/detail/convert.h"
#include "zo/detail/fp.h"

namespace zo {
namespace detail {

// The overlap test of IntersectRect and UnionRect: a.left < b.right,
// a.top < b.bottom, a.right > b.left, a.bottom > b.top, all strict.
template <class R>
inline bool overlap(const R* a, const R* b) {
    return (a->left < b->right) & (a->top < b->bottom) & (a->right > b->left) & (a->bottom > b->top);
}

// keep(v, k): v when k is true, T(0) (+0.0 for floating T) when it is
// false, as a mask on the bits. Written as "k ? v : T(0)", GCC turns the
// four choices of IntersectRect into a branch on the overlap, which costs
// two to three times the whole member on unpredictable input.
template <class T>
inline T keep(T v, bool k) {
    typedef typename std::conditional<sizeof(T) == 8, std::uint64_t, std::uint32_t>::type U;
    static_assert(sizeof(T) == sizeof(U), "a 32- or 64-bit coordinate");
    U u;
    std::memcpy(&u, &v, sizeof u);
    u &= U(0) - U(k);
    std::memcpy(&v, &u, sizeof u);
    return v;
}

// Exchanges a and b, moving the stored values unchanged.
template <class T>
inline void exchange(T& a, T& b) {
    const T t = a;
    a = b;
    b = t;
}

// Exchanges lo and hi when lo > hi (strictly; never with a NaN).
template <class T>
inline void order(T& lo, T& hi) {
    const T a = lo;
    const T b = hi;
    const bool swap = a > b;
    lo = swap ? b : a;
    hi = swap ? a : b;
}

// The centre of the axis from lo to hi, for getCenter and getVCenter.
template <class T>
inline typename std::enable_if<is_int_coord<T>::value, T>::type center(T lo, T hi) {
    return midpoint(lo, sub(hi, lo));
}
template <class T>
inline typename std::enable_if<std::is_floating_point<T>::value, T>::type center(T lo, T hi) {
    return static_cast<T>(mul(static_cast<double>(sub(hi, lo)), 0.5) + static_cast<double>(lo));
}

// v lies in the closed range between a and b, whichever is smaller, on the
// exact values; false when v, a or b is NaN.
template <class T>
inline bool in_closed_range(T a, T b, double v) {
    const bool a_low = le(a, v), a_high = ge(a, v);
    const bool b_low = le(b, v), b_high = ge(b, v);
    return (a_low & b_high) | (b_low & a_high);
}

// float(e) * m / d in single precision, converted back to T (integers by
// to_int, double by widening).
template <class T>
inline typename std::enable_if<is_int_coord<T>::value, T>::type scale(T e, float m, float d) {
    return to_int<T>(static_cast<float>(e) * m / d);
}
template <class T>
inline typename std::enable_if<std::is_floating_point<T>::value, T>::type scale(T e, float m, float d) {
    return static_cast<T>(static_cast<float>(e) * m / d);
}

}  // namespace detail
}  // namespace zo

#endif  // ZO_DETAIL_RECT_H
