// A reference model of the rectangle rules, written from the rules
// themselves and not from the library's code: integer sums are computed
// exactly in 128 bits and then reduced modulo 2^N; the integer centre is the
// exact midpoint, truncated toward zero by case analysis; the range tests
// compare an integer with a double exactly, through the double's exact
// binary fraction; floating steps are the single IEEE operations that the
// rules name, each rounded to its type.
//
// Build the users of this header with -ffp-contract=off, so that the model's
// own products are not fused into multiply-adds.
#ifndef ZO_RELIABILITY_RECT_MODEL_H
#define ZO_RELIABILITY_RECT_MODEL_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "support/bits.h"

namespace zt {

#if defined(__SIZEOF_INT128__)
__extension__ typedef __int128 wide;
__extension__ typedef unsigned __int128 uwide;
#else
// Targets without a 128-bit integer are 32-bit ones, where long is 32 bits
// too: 64 bits then hold every exact sum and midpoint, and a double holds
// every coordinate exactly (exact_order below).
static_assert(sizeof(long) <= 4, "a 64-bit coordinate type needs a 128-bit integer");
typedef long long wide;
typedef unsigned long long uwide;
#endif

template <class T>
struct Edges {
    T l, t, r, b;
};

template <class T>
using is_int = std::integral_constant<bool, std::is_integral<T>::value>;

// --- Integer arithmetic, exact and then wrapped --------------------------------------
// v reduced modulo 2^N into T (N the width of T), two's complement.
template <class T>
T wrap(wide v) {
    typedef typename std::make_unsigned<T>::type U;
    return static_cast<T>(static_cast<U>(static_cast<uwide>(v)));
}

template <class T>
typename std::enable_if<is_int<T>::value, T>::type plus(T a, T b) {
    return wrap<T>(wide(a) + wide(b));
}
template <class T>
typename std::enable_if<is_int<T>::value, T>::type minus(T a, T b) {
    return wrap<T>(wide(a) - wide(b));
}
template <class T>
typename std::enable_if<std::is_floating_point<T>::value, T>::type plus(T a, T b) {
    const T s = a + b;
    return s;
}
template <class T>
typename std::enable_if<std::is_floating_point<T>::value, T>::type minus(T a, T b) {
    const T s = a - b;
    return s;
}

// --- Editing -------------------------------------------------------------------------
template <class T>
Edges<T> inflate(Edges<T> q, T l, T t, T r, T b) {
    return {minus(q.l, l), minus(q.t, t), plus(q.r, r), plus(q.b, b)};
}
template <class T>
Edges<T> deflate(Edges<T> q, T l, T t, T r, T b) {
    return {plus(q.l, l), plus(q.t, t), minus(q.r, r), minus(q.b, b)};
}
template <class T>
Edges<T> offset(Edges<T> q, T dx, T dy) {
    return {plus(q.l, dx), plus(q.t, dy), plus(q.r, dx), plus(q.b, dy)};
}
// MoveToX: the signed width, then left = x, right = width + x.
template <class T>
Edges<T> move_to_x(Edges<T> q, T x) {
    const T w = minus(q.r, q.l);
    return {x, q.t, plus(w, x), q.b};
}
template <class T>
Edges<T> move_to_y(Edges<T> q, T y) {
    const T h = minus(q.b, q.t);
    return {q.l, y, q.r, plus(h, y)};
}
template <class T>
Edges<T> normalized(Edges<T> q) {
    Edges<T> n = q;
    if (q.l > q.r) {
        n.l = q.r;
        n.r = q.l;
    }
    if (q.t > q.b) {
        n.t = q.b;
        n.b = q.t;
    }
    return n;
}

// --- Centre --------------------------------------------------------------------------
// The exact midpoint of lo and lo + d, truncated toward zero, or T's minimum
// when it lies outside T: with d even it is lo + d/2; with d odd it is
// k + 1/2 for k = lo + (d - 1)/2, which truncates to k when k >= 0 and to
// k + 1 when k < 0.
template <class T>
T exact_midpoint(T lo, T d) {
    wide m;
    if (d % 2 == 0) {
        m = wide(lo) + wide(d) / 2;
    } else {
        const wide k = wide(lo) + (wide(d) - 1) / 2;
        m = k >= 0 ? k : k + 1;
    }
    if (m < wide(std::numeric_limits<T>::min()) || m > wide(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::min();
    return static_cast<T>(m);
}
// The literal rule for 32-bit coordinates: d * 0.5 + lo in double, truncated
// toward zero, out of range giving the minimum.
template <class T>
T double_midpoint32(T lo, T d) {
    static_assert(sizeof(T) == 4, "the double rule is exact only for 32-bit coordinates");
    const double half = static_cast<double>(d) * 0.5;
    const double v = std::trunc(half + static_cast<double>(lo));
    if (v < -2147483648.0 || v > 2147483647.0) return std::numeric_limits<T>::min();
    return static_cast<T>(v);
}
template <class T>
typename std::enable_if<is_int<T>::value, T>::type center(T lo, T hi) {
    return exact_midpoint(lo, minus(hi, lo));
}
// float: the difference in float, then difference * 0.5 + lo in double, the
// sum rounded once to float.
inline float center(float lo, float hi) {
    const float d = hi - lo;
    const double half = static_cast<double>(d) * 0.5;
    const double sum = half + static_cast<double>(lo);
    return static_cast<float>(sum);
}
inline double center(double lo, double hi) {
    const double d = hi - lo;
    const double half = d * 0.5;
    return half + lo;
}

// CenterPoint of CzoRect (long): (span / 2, truncated toward zero) + near
// edge, wrapping; of CzoRectd: span * 0.5 + near edge, each step rounded.
inline long center_point(long lo, long hi) {
    const long span = minus(hi, lo);
    const long half = static_cast<long>(wide(span) / 2);
    return plus(half, lo);
}
inline double center_point(double lo, double hi) {
    const double half = (hi - lo) * 0.5;
    return half + lo;
}

// --- Tests ---------------------------------------------------------------------------
template <class T>
typename std::enable_if<is_int<T>::value, bool>::type is_empty(Edges<T> q) {
    return q.l == q.r || q.t == q.b;
}
template <class T>
typename std::enable_if<std::is_floating_point<T>::value, bool>::type is_empty(Edges<T> q) {
    const T w = q.l - q.r;
    const T h = q.t - q.b;
    return w == T(0) || h == T(0);
}
template <class T>
bool is_null(Edges<T> q) {
    return q.l == T(0) && q.t == T(0) && q.r == T(0) && q.b == T(0);
}
// Integers: strictly inside on all four edges. Floating: not rejected by any
// of x <= left, x >= right, y <= top, y >= bottom (a NaN rejects nothing).
template <class T>
typename std::enable_if<is_int<T>::value, bool>::type pt_in(Edges<T> q, T x, T y) {
    return q.l < x && x < q.r && q.t < y && y < q.b;
}
template <class T>
typename std::enable_if<std::is_floating_point<T>::value, bool>::type pt_in(Edges<T> q, T x, T y) {
    const bool rejected = x <= q.l || x >= q.r || y <= q.t || y >= q.b;
    return !rejected;
}

// The exact order of an integer a and a double x (not NaN): -1, 0 or 1 as
// a is below, equal to or above x. x is taken as its exact binary fraction
// m * 2^k (m an integer below 2^53 in magnitude), and the comparison is made
// in 128-bit integers.
template <class T>
typename std::enable_if<is_int<T>::value, int>::type exact_order(T a, double x) {
    if (std::isinf(x)) return x > 0 ? -1 : 1;
    if (sizeof(T) <= 4) {  // a double holds every 32-bit integer exactly
        const double w = static_cast<double>(a);
        return w < x ? -1 : (w > x ? 1 : 0);
    }
    int e = 0;
    const double f = std::frexp(x, &e);  // x = f * 2^e, 0.5 <= |f| < 1, or f = 0
    const long long m = static_cast<long long>(std::ldexp(f, 53));
    const int k = e - 53;
    if (m == 0) return a < 0 ? -1 : (a > 0 ? 1 : 0);
    wide lhs = a;
    wide rhs = m;
    if (k >= 0) {
        if (k > 70) return m > 0 ? -1 : 1;  // |x| >= 2^71, beyond every a
        rhs *= wide(1) << k;
    } else {
        if (-k > 64) {  // |x| < 2^-11: only the sign of a, or of x when a is 0, decides
            if (a != 0) return a < 0 ? -1 : 1;
            return m > 0 ? -1 : 1;
        }
        lhs *= wide(1) << (-k);
    }
    return lhs < rhs ? -1 : (lhs > rhs ? 1 : 0);
}
template <class T>
typename std::enable_if<std::is_floating_point<T>::value, int>::type exact_order(T a, double x) {
    const double w = static_cast<double>(a);  // exact
    return w < x ? -1 : (w > x ? 1 : 0);
}
template <class T>
bool is_nan(T v) {
    return v != v;
}
// v lies in the closed range between a and b, whichever is smaller.
template <class T>
bool in_closed_range(T a, T b, double v) {
    if (is_nan(a) || is_nan(b) || is_nan(v)) return false;
    const bool a_is_low = !(a > b);
    const T lo = a_is_low ? a : b;
    const T hi = a_is_low ? b : a;
    return exact_order(lo, v) <= 0 && exact_order(hi, v) >= 0;
}

// --- Scaling -------------------------------------------------------------------------
// float(e) * float(m) / float(d), each step in float.
template <class T>
float scaled(T e, T m, T d) {
    const float p = static_cast<float>(e) * static_cast<float>(m);
    const float q = p / static_cast<float>(d);
    return q;
}
template <class T>
typename std::enable_if<is_int<T>::value, T>::type muldiv_edge(T e, T m, T d) {
    const float q = scaled(e, m, d);
    // In range are the floats in [-2^(N-1), 2^(N-1)); NaN compares false.
    const float lim = std::ldexp(1.0f, std::numeric_limits<T>::digits);
    if (q >= -lim && q < lim) return static_cast<T>(q);  // truncates toward zero
    return std::numeric_limits<T>::min();
}
template <class T>
typename std::enable_if<std::is_floating_point<T>::value, T>::type muldiv_edge(T e, T m, T d) {
    return static_cast<T>(scaled(e, m, d));
}
template <class T>
Edges<T> muldiv(Edges<T> q, T m, T d) {
    return {muldiv_edge(q.l, m, d), muldiv_edge(q.t, m, d), muldiv_edge(q.r, m, d), muldiv_edge(q.b, m, d)};
}

// --- Intersection and union ----------------------------------------------------------
// The strict overlap test: A.left < B.right, A.top < B.bottom,
// A.right > B.left, A.bottom > B.top.
template <class T>
bool overlap(Edges<T> a, Edges<T> b) {
    return a.l < b.r && a.t < b.b && a.r > b.l && a.b > b.t;
}
// The overlap (A's edge only when strictly beyond B's), or four zeros.
template <class T>
Edges<T> intersection(Edges<T> a, Edges<T> b) {
    if (!overlap(a, b)) return {T(0), T(0), T(0), T(0)};
    return {a.l > b.l ? a.l : b.l, a.t > b.t ? a.t : b.t, a.r < b.r ? a.r : b.r, a.b < b.b ? a.b : b.b};
}
// The bounding rectangle (A's edge only when strictly beyond B's).
template <class T>
Edges<T> bounds(Edges<T> a, Edges<T> b) {
    return {a.l < b.l ? a.l : b.l, a.t < b.t ? a.t : b.t, a.r > b.r ? a.r : b.r, a.b > b.b ? a.b : b.b};
}

}  // namespace zt

#endif  // ZO_RELIABILITY_RECT_MODEL_H
