// Test support shared by every test: printers so that a failure shows
// values, not bytes, the special floating values the tests draw from, and
// the helpers that several test files use (bit comparisons and assertion
// results for rectangle edges, compile-time detection of members, the
// coordinate type lists). C++11.
#ifndef ZO_TESTS_SUPPORT_H
#define ZO_TESTS_SUPPORT_H

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>

#include <zo/zo.h>

namespace zt {

// The bit pattern of a float or double, for tests where the sign of a zero
// or a NaN's payload matters.
inline std::uint32_t bits(float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}
inline std::uint64_t bits(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}
inline float float_from_bits(std::uint32_t u) {
    float v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}
inline double double_from_bits(std::uint64_t u) {
    double v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

// Named special values of T (float or double).
template <class T>
struct special {
    static T pos_zero() { return T(0); }
    static T neg_zero() { return -T(0); }
    static T inf() { return std::numeric_limits<T>::infinity(); }
    static T max() { return std::numeric_limits<T>::max(); }
    static T lowest() { return std::numeric_limits<T>::lowest(); }
    static T denorm_min() { return std::numeric_limits<T>::denorm_min(); }
    // A quiet NaN with a payload that a careless copy would lose.
    static T nan_payload();
};
template <>
inline float special<float>::nan_payload() {
    return float_from_bits(0x7fc12345u);
}
template <>
inline double special<double>::nan_payload() {
    return double_from_bits(0x7ff8123456789abcull);
}

template <class T>
T nan_() {
    return std::numeric_limits<T>::quiet_NaN();
}
template <class T>
T inf_() {
    return std::numeric_limits<T>::infinity();
}

// A value loaded through a volatile, so that the compiler cannot fold the
// arithmetic under test into a constant: the code under test, not the
// constant folder, does the arithmetic.
template <class T>
T opaque(T v) {
    volatile T t = v;
    return t;
}

// The argument itself, through a call the compiler does not treat as
// self-assignment or self-subtraction.
template <class P>
P& same_object(P& p) {
    return p;
}

// --- Compile-time detection ---------------------------------------------------

template <class...>
struct voider {
    typedef void type;
};

// A detector in C++11 terms: is_detected<Op, Args...> is true when
// Op<Args...> is a valid type.
template <class, template <class...> class Op, class... Args>
struct detector : std::false_type {};
template <template <class...> class Op, class... Args>
struct detector<typename voider<Op<Args...>>::type, Op, Args...> : std::true_type {};
template <template <class...> class Op, class... Args>
struct is_detected : detector<void, Op, Args...> {};

// Whether C declares a move assignment C& operator=(C&&) of its own.
template <class C, class = void>
struct has_move_assign : std::false_type {};
template <class C>
struct has_move_assign<C, typename voider<decltype(static_cast<C& (C::*)(C&&)>(&C::operator=))>::type>
    : std::true_type {};

// n rounded up to a multiple of a.
constexpr std::size_t round_up(std::size_t n, std::size_t a) { return (n + a - 1) / a * a; }

// --- Coordinate types ---------------------------------------------------------

typedef ::testing::Types<int, long, float, double> AllCoords;
typedef ::testing::Types<int, long> IntCoords;
typedef ::testing::Types<float, double> FloatCoords;

// Names the typed tests by their coordinate type.
struct CoordNames {
    template <class T>
    static std::string GetName(int) {
        if (std::is_same<T, int>::value) return "int";
        if (std::is_same<T, long>::value) return "long";
        if (std::is_same<T, float>::value) return "float";
        if (std::is_same<T, double>::value) return "double";
        return "other";
    }
};

// --- Bit comparisons and assertion results ------------------------------------

// Same stored value: bit for bit (so -0 differs from +0 and a NaN's payload
// counts); for integers this is plain equality.
template <class T>
bool same_bits(T a, T b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// A coordinate as text; a floating one with its bits.
template <class T>
std::string show(T v) {
    std::string s = ::testing::PrintToString(v);
    std::ostringstream bits;
    bits << " [0x" << std::hex << zt::bits(v) << "]";
    return s + bits.str();
}
inline std::string show(int v) { return std::to_string(v); }
inline std::string show(long v) { return std::to_string(v); }

template <class T>
std::string show_rect(const CzoRectT<T>& r) {
    return "(" + show(r.left) + ", " + show(r.top) + ", " + show(r.right) + ", " + show(r.bottom) + ")";
}

// The four edges of r are, bit for bit, (l, t, rr, b).
template <class T>
::testing::AssertionResult EdgesAre(const CzoRectT<T>& r, T l, T t, T rr, T b) {
    if (same_bits(r.left, l) && same_bits(r.top, t) && same_bits(r.right, rr) && same_bits(r.bottom, b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "edges are " << show_rect(r) << ", expected "
                                         << show_rect(CzoRectT<T>(l, t, rr, b));
}

// Both rectangles hold the same four stored values, bit for bit.
template <class T>
::testing::AssertionResult SameEdges(const CzoRectT<T>& a, const CzoRectT<T>& b) {
    return EdgesAre(a, b.left, b.top, b.right, b.bottom);
}

}  // namespace zt

// GoogleTest printers: a failure prints the fields.
template <class T>
void PrintTo(const CzoPointT<T>& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}
template <class T>
void PrintTo(const CzoRectT<T>& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
template <class T>
void PrintTo(const CzoVectorT<T>& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const zoColor4f& c, std::ostream* os) {
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

#endif  // ZO_TESTS_SUPPORT_H
