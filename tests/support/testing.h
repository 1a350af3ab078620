// Test support for the GoogleTest programs: everything in bits.h,
// compare.h, detect.h and probe.h, plus printers that show a floating
// value with its bits, the two comparisons as assertion results, and the
// coordinate type lists with their readable names. C++11.
#ifndef ZO_TESTS_SUPPORT_TESTING_H
#define ZO_TESTS_SUPPORT_TESTING_H

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <type_traits>

#include <zo/zo.h>

#include "bits.h"
#include "compare.h"
#include "detect.h"
#include "probe.h"

namespace zt {

// --- Coordinate types ---------------------------------------------------------

typedef ::testing::Types<int, long, float, double> AllCoords;
typedef ::testing::Types<int, long> IntCoords;
typedef ::testing::Types<float, double> FloatCoords;

// Names the typed tests by their coordinate type (RectEditAll/int, not
// RectEditAll/0): TYPED_TEST_SUITE(Suite, AllCoords, CoordNames).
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

// --- Printing -------------------------------------------------------------------

// A coordinate as text; a floating one with its bits ("-0 [0x80000000]").
inline std::string show(int v) { return std::to_string(v); }
inline std::string show(long v) { return std::to_string(v); }
template <class T>
typename std::enable_if<std::is_floating_point<T>::value, std::string>::type show(T v) {
    char text[64];
    std::snprintf(text, sizeof text, " [0x%llx]", static_cast<unsigned long long>(bits(v)));
    return ::testing::PrintToString(v) + text;
}
template <class T>
std::string show(const CzoRectT<T>& r) {
    return "(" + show(r.left) + ", " + show(r.top) + ", " + show(r.right) + ", " + show(r.bottom) + ")";
}
template <class T>
std::string show(const CzoPointT<T>& p) {
    return "(" + show(p.x) + ", " + show(p.y) + ")";
}
template <class T>
std::string show(const CzoVectorT<T>& v) {
    return "(" + show(v.x) + ", " + show(v.y) + ", " + show(v.z) + ")";
}
inline std::string show(const zoColor4f& c) {
    return "(" + show(c.r) + ", " + show(c.g) + ", " + show(c.b) + ", " + show(c.a) + ")";
}
inline std::string show(const CzoQueue& q) {
    return "{head " + std::to_string(q.head) + ", count " + std::to_string(q.count) + ", capacity " +
           std::to_string(q.capacity) + "}";
}

// The rectangle's edges as text (show() on a rectangle).
template <class T>
std::string show_rect(const CzoRectT<T>& r) {
    return show(r);
}

// --- The two comparisons as assertions --------------------------------------------

// got and want hold the same bits (a coordinate or any zo value class).
template <class V>
::testing::AssertionResult SameBits(const V& got, const V& want) {
    if (same_bits(got, want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << show(got) << ", want the bits of " << show(want);
}

// got and want hold the same value: the same bits, any NaN matching any NaN.
template <class V>
::testing::AssertionResult SameValue(const V& got, const V& want) {
    if (same_value(got, want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << show(got) << ", want " << show(want);
}

// The four edges of r are, bit for bit, (l, t, rr, b).
template <class T>
::testing::AssertionResult EdgesAre(const CzoRectT<T>& r, T l, T t, T rr, T b) {
    return SameBits(r, CzoRectT<T>(l, t, rr, b));
}

// The four edges of r hold the values (l, t, rr, b): the same bits, any NaN
// matching any NaN (for the results of arithmetic).
template <class T>
::testing::AssertionResult EdgeValuesAre(const CzoRectT<T>& r, T l, T t, T rr, T b) {
    return SameValue(r, CzoRectT<T>(l, t, rr, b));
}

}  // namespace zt

// GoogleTest printers, found by argument-dependent lookup: a failure prints
// the fields (floating ones with their bits), not the object's bytes.
template <class T>
void PrintTo(const CzoPointT<T>& p, std::ostream* os) {
    *os << zt::show(p);
}
template <class T>
void PrintTo(const CzoRectT<T>& r, std::ostream* os) {
    *os << zt::show(r);
}
template <class T>
void PrintTo(const CzoVectorT<T>& v, std::ostream* os) {
    *os << zt::show(v);
}
inline void PrintTo(const zoColor4f& c, std::ostream* os) { *os << zt::show(c); }
inline void PrintTo(const CzoQueue& q, std::ostream* os) { *os << zt::show(q); }

#endif  // ZO_TESTS_SUPPORT_TESTING_H
