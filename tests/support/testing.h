// Test support for the GoogleTest programs: everything in bits.h,
// catching.h, compare.h, detect.h, probe.h and show.h (values as text, a floating one
// with its bits), plus GoogleTest printers, the two comparisons as assertion results, and the
// coordinate type lists with their readable names. C++11.
#ifndef ZO_TESTS_SUPPORT_TESTING_H
#define ZO_TESTS_SUPPORT_TESTING_H

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <ostream>
#include <string>
#include <type_traits>

#include <zo/zo.h>

#include "bits.h"
#include "catching.h"
#include "compare.h"
#include "detect.h"
#include "probe.h"
#include "show.h"

namespace zt {

// --- Failures that throw -------------------------------------------------------

// The fixture of the tests that catch an exception (zo's failures, an
// allocation that fails): each is skipped where nothing could catch it, so
// that the rule is this one class, not a list of tests.
class CatchingTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!catches()) GTEST_SKIP() << "a throw cannot be caught in this build: zo aborts instead";
    }
};

// --- Coordinate types ---------------------------------------------------------

typedef ::testing::Types<int, long, float, double> AllCoords;
typedef ::testing::Types<int, long> IntCoords;
typedef ::testing::Types<float, double> FloatCoords;

// Declares the typed test suite `suite` (a fixture with no state) over the
// type list `types`, named by `names`:
// ZT_TYPED_SUITE(RectEditAll, zt::AllCoords, zt::CoordNames);
#define ZT_TYPED_SUITE(suite, types, names)  \
    template <class T>                       \
    class suite : public ::testing::Test {}; \
    TYPED_TEST_SUITE(suite, types, names)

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

// long is the platform's long: 64 bits (63 value bits) on LP64, 32
// elsewhere. Tables that depend on its width hold a column for each.
inline bool long_is_64() { return std::numeric_limits<long>::digits == 63; }
// Fails the test unless long is one of the two widths the tables hold.
inline void long_width_ok() {
    ASSERT_TRUE(std::numeric_limits<long>::digits == 31 || std::numeric_limits<long>::digits == 63)
        << "long has " << std::numeric_limits<long>::digits << " value bits";
}

// The named rectangle classes, for the typed tests that check each of them
// (the coordinate type is decltype(N::left)), named by their class.
typedef ::testing::Types<CzoRectn, CzoRect, CzoRectf, CzoRectd> NamedRects;
struct NamedRectNames {
    template <class N>
    static std::string GetName(int) {
        if (std::is_same<N, CzoRectn>::value) return "CzoRectn";
        if (std::is_same<N, CzoRect>::value) return "CzoRect";
        if (std::is_same<N, CzoRectf>::value) return "CzoRectf";
        if (std::is_same<N, CzoRectd>::value) return "CzoRectd";
        return "other";
    }
};

// The named point classes, named by their class (NamedPointTest/CzoPointf).
typedef ::testing::Types<CzoPoint, CzoPointf, CzoPointd> NamedPoints;
struct NamedPointNames {
    template <class N>
    static std::string GetName(int) {
        if (std::is_same<N, CzoPoint>::value) return "CzoPoint";
        if (std::is_same<N, CzoPointf>::value) return "CzoPointf";
        if (std::is_same<N, CzoPointd>::value) return "CzoPointd";
        return "other";
    }
};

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
