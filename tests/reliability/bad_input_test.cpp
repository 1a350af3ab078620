// Bad input, gathered: every input that zo leaves to the caller's care and
// still defines has one named test here that states the defined result, so
// that a reader finds in one place what zo does with it.
//
//   Queue:      pop() on an empty queue, pop(n) past the end, pop(negative),
//               a negative block length, front() and back() on an empty
//               queue, a growth beyond 32 bits, a block from the queue's own
//               buffer that grows it.
//   Rectangles: NaN edges and coordinates in PtInRect, IntersectRect,
//               UnionRect, NormalizeRect, IsRectEmpty and the range tests;
//               integer sums that wrap around; MulDiv and getCenter results
//               outside the integer range.
//   Vectors:    Normalize of a zero vector and of vectors whose squared
//               length overflows, underflows or is NaN.
//
// Integer figures depend on the width of the coordinate (long is 64 bits on
// LP64, 32 elsewhere); each table is written once, in terms of the type's
// limits, and runs for int and for long.
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include <zo/zo.h>

#include "support.h"

namespace {

using zt::bits;

// --- Queue ---------------------------------------------------------------------

std::vector<char> held(CzoQueue& q) { return std::vector<char>(q.front(), q.front() + q.size()); }

// A queue holding "abcde" with head 2 (two bytes popped before them).
CzoQueue& with_five(CzoQueue& q) {
    char bytes[] = "xyabcde";
    q.push(bytes, 7);
    q.pop(2);
    return q;
}

TEST(BadInputQueue, PopOnAnEmptyQueueDoesNothing) {
    CzoQueue q;
    q.pop();
    EXPECT_EQ(q.head, 0u);
    EXPECT_EQ(q.count, 0u);
    EXPECT_EQ(q.capacity, 1024u);
    q.push('a');
    EXPECT_EQ(held(q), std::vector<char>{'a'});
}

TEST(BadInputQueue, PopPastTheEndEmptiesTheQueueAndSetsHeadToZero) {
    for (int n : {6, 1000, INT_MAX}) {
        CzoQueue q;
        with_five(q).pop(n);
        EXPECT_TRUE(q.empty()) << "pop(" << n << ")";
        EXPECT_EQ(q.head, 0u) << "pop(" << n << ")";
        EXPECT_EQ(q.capacity, 1024u);
        q.push('z');
        EXPECT_EQ(q.front(), q.buffer) << "the next byte goes to the start of the buffer";
    }
}

TEST(BadInputQueue, PopOfANegativeCountDoesNothing) {
    for (int n : {-1, -5, INT_MIN}) {
        CzoQueue q;
        with_five(q).pop(n);
        EXPECT_EQ(q.head, 2u) << "pop(" << n << ")";
        EXPECT_EQ(held(q), (std::vector<char>{'a', 'b', 'c', 'd', 'e'})) << "pop(" << n << ")";
    }
}

TEST(BadInputQueue, BlockPushOfANegativeLengthDoesNothing) {
    for (int len : {-1, -1024, INT_MIN}) {
        CzoQueue q;
        with_five(q);
        const char* const buffer = q.buffer;
        char src[1] = {'!'};
        q.push(src, len);
        EXPECT_EQ(q.buffer, buffer);
        EXPECT_EQ(q.head, 2u);
        EXPECT_EQ(q.capacity, 1024u);
        EXPECT_EQ(held(q), (std::vector<char>{'a', 'b', 'c', 'd', 'e'})) << "push(src, " << len << ")";
    }
}

TEST(BadInputQueue, FrontOfAnEmptyQueueIsWhereTheNextByteGoes) {
    CzoQueue fresh;
    EXPECT_EQ(fresh.front(), fresh.buffer);
    CzoQueue emptied;
    with_five(emptied).pop(5);
    EXPECT_EQ(emptied.front(), emptied.buffer) << "emptying set head to 0";
    emptied.push('q');
    EXPECT_EQ(*emptied.buffer, 'q');
}

TEST(BadInputQueue, BackOfAnEmptyQueueIsNull) {
    CzoQueue fresh;
    EXPECT_EQ(fresh.back(), nullptr);
    CzoQueue emptied;
    with_five(emptied).pop(5);
    EXPECT_EQ(emptied.back(), nullptr);
}

// capacity + 2 * len must fit in 32 bits: from 1024 the smallest length that
// does not is 2147483136 (1024 + 2 * 2147483136 = 2^32).
TEST(BadInputQueue, GrowthBeyond32BitsThrowsBadArrayNewLengthAndChangesNothing) {
    for (int len : {2147483136, INT_MAX}) {
        CzoQueue q;
        with_five(q);
        const char* const buffer = q.buffer;
        char src[1] = {'!'};  // never read: the check comes first
        try {
            q.push(src, len);
            ADD_FAILURE() << "push(src, " << len << ") did not throw";
        } catch (const std::bad_alloc& e) {
            EXPECT_EQ(typeid(e), typeid(std::bad_array_new_length)) << "push(src, " << len << ")";
        }
        EXPECT_EQ(q.buffer, buffer);
        EXPECT_EQ(q.head, 2u);
        EXPECT_EQ(q.capacity, 1024u);
        EXPECT_EQ(held(q), (std::vector<char>{'a', 'b', 'c', 'd', 'e'}));
    }
}

TEST(BadInputQueue, BlockFromTheQueuesOwnBufferThatGrowsItIsCopiedBeforeTheOldBufferIsReleased) {
    CzoQueue q;
    std::vector<char> bytes(1000);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    q.push(bytes.data(), 1000);
    q.push(q.front(), 1000);  // 1000 + 1000 >= 1024: grows to 1024 + 2000
    EXPECT_EQ(q.capacity, 3024u);
    std::vector<char> want = bytes;
    want.insert(want.end(), bytes.begin(), bytes.end());
    EXPECT_EQ(held(q), want);
}

// --- Rectangles: NaN and infinity ----------------------------------------------

template <class T>
class BadInputFloatRect : public ::testing::Test {
protected:
    typedef zt::special<T> S;
    static T nan() { return S::nan_payload(); }
    static void expect_bits(const CzoRectT<T>& r, T l, T t, T rr, T b) {
        EXPECT_EQ(bits(r.left), bits(l));
        EXPECT_EQ(bits(r.top), bits(t));
        EXPECT_EQ(bits(r.right), bits(rr));
        EXPECT_EQ(bits(r.bottom), bits(b));
    }
};
TYPED_TEST_SUITE(BadInputFloatRect, zt::FloatCoords, );

// Each rejection (x <= left, x >= right, y <= top, y >= bottom) is false
// when a NaN takes part in it, so a NaN rejects nothing.
TYPED_TEST(BadInputFloatRect, PtInRectWithANaNRejectsNothingThatTheNaNTakesPartIn) {
    typedef TypeParam T;
    const T n = this->nan();
    const CzoRectT<T> r(0, 0, 10, 10);
    EXPECT_TRUE(r.PtInRect(n, 5)) << "a NaN x leaves the decision to y";
    EXPECT_FALSE(r.PtInRect(n, 20));
    EXPECT_TRUE(r.PtInRect(n, n));
    EXPECT_TRUE(CzoRectT<T>(10, 10, 0, 0).PtInRect(n, n)) << "even in an inverted rectangle";
    EXPECT_TRUE(CzoRectT<T>(n, 0, 10, 10).PtInRect(-1e30f, 5)) << "a NaN left edge removes the lower bound on x";
    EXPECT_FALSE(CzoRectT<T>(n, 0, 10, 10).PtInRect(10, 5)) << "the right edge still bounds x";
}

TYPED_TEST(BadInputFloatRect, IntersectRectWithANaNEdgeInEitherOperandStoresPositiveZerosAndReturnsFalse) {
    typedef TypeParam T;
    for (int edge = 0; edge < 8; ++edge) {
        CzoRectT<T> a(0, 0, 10, 10), b(5, 5, 15, 15);
        T* const slots[] = {&a.left, &a.top, &a.right, &a.bottom, &b.left, &b.top, &b.right, &b.bottom};
        *slots[edge] = this->nan();
        CzoRectT<T> out(1, 2, 3, 4);
        EXPECT_FALSE(out.IntersectRect(&a, &b)) << "NaN in edge " << edge;
        this->expect_bits(out, T(0), T(0), T(0), T(0));
    }
}

// A's edge is taken only when strictly beyond B's: a NaN in A yields B's
// edge, a NaN in B is stored. The overlap answer is false either way.
TYPED_TEST(BadInputFloatRect, UnionRectTakesBsEdgeForANaNInAAndStoresANaNInB) {
    typedef TypeParam T;
    const T n = this->nan();
    CzoRectT<T> a(n, 0, 10, n), b(5, 5, 15, 15), out;
    EXPECT_FALSE(out.UnionRect(&a, &b));
    this->expect_bits(out, T(5), T(0), T(15), T(15));
    CzoRectT<T> c(5, 5, 15, 15), d(n, 0, 10, n);
    EXPECT_FALSE(out.UnionRect(&c, &d));
    this->expect_bits(out, n, T(0), T(15), n);
}

TYPED_TEST(BadInputFloatRect, NormalizeRectNeverExchangesAPairWithANaN) {
    typedef TypeParam T;
    const T n = this->nan();
    CzoRectT<T> r(n, 9, 0, 1);
    r.NormalizeRect();
    this->expect_bits(r, n, T(1), T(0), T(9));
    CzoRectT<T> s(5, n, 1, 0);
    s.setAlign();
    this->expect_bits(s, T(1), n, T(5), T(0));
}

TYPED_TEST(BadInputFloatRect, RangeTestsAreFalseForANaNArgumentOrEdge) {
    typedef TypeParam T;
    const T n = this->nan();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CzoRectT<T> r(0, 0, 10, 10);
    EXPECT_FALSE(r.getCheckWidthIn(nan));
    EXPECT_FALSE(r.getCheckHeightIn(nan));
    EXPECT_FALSE(r.getCheckAreaIn(nan, 5));
    EXPECT_FALSE(r.getCheckAreaIn(5, nan));
    CzoRectT<T> left_nan(n, 0, 10, 10), bottom_nan(0, 0, 10, n);
    EXPECT_FALSE(left_nan.getCheckWidthIn(5));
    EXPECT_FALSE(left_nan.getCheckAreaIn(5, 5));
    EXPECT_TRUE(left_nan.getCheckHeightIn(5)) << "the other axis is unaffected";
    EXPECT_FALSE(bottom_nan.getCheckHeightIn(5));
}

// Empty means left - right == 0 or top - bottom == 0 in T: a NaN difference
// (a NaN edge, or two equal infinities) never counts.
TYPED_TEST(BadInputFloatRect, NaNEdgesAndEqualInfinitiesNeverMakeARectangleEmpty) {
    typedef TypeParam T;
    const T n = this->nan(), inf = zt::special<T>::inf();
    EXPECT_FALSE(CzoRectT<T>(n, 0, n, 5).IsRectEmpty());
    EXPECT_FALSE(CzoRectT<T>(inf, 0, inf, 5).IsRectEmpty());
    EXPECT_FALSE(CzoRectT<T>(0, -inf, 5, -inf).IsRectEmpty());
    EXPECT_TRUE(CzoRectT<T>(n, 3, n, 3).IsRectEmpty()) << "the height alone decides";
    EXPECT_FALSE(CzoRectT<T>(0, 0, 0, n).IsRectNull());
}

// --- Rectangles: integer ranges ----------------------------------------------------

template <class T>
class BadInputIntRect : public ::testing::Test {};
typedef ::testing::Types<int, long> IntTypes;
TYPED_TEST_SUITE(BadInputIntRect, IntTypes, );

// Sums and differences wrap modulo 2^N, N the width of the coordinate.
TYPED_TEST(BadInputIntRect, SumsAndDifferencesWrapAroundAtTheWidthOfTheCoordinate) {
    typedef TypeParam T;
    const T max = std::numeric_limits<T>::max(), min = std::numeric_limits<T>::min();
    CzoRectT<T> r(max, min, max, min);
    r.OffsetRect(1, -1);
    EXPECT_EQ(r.left, min);
    EXPECT_EQ(r.top, max);
    EXPECT_EQ(r.right, min);
    EXPECT_EQ(r.bottom, max);
    CzoRectT<T> s(min, min, max, max);
    EXPECT_EQ(s.Width(), T(-1)) << "max - min";
    s.InflateRect(1, 1);
    EXPECT_EQ(s.left, max);
    EXPECT_EQ(s.right, min);
    CzoRectT<T> m(0, 0, max, 5);
    m.MoveToX(1);
    EXPECT_EQ(m.left, T(1));
    EXPECT_EQ(m.right, min) << "the width max moved to 1 ends at max + 1";
    CzoRectT<T> self(min, 1, max, 2);
    self += &self;  // left - left, right + right
    EXPECT_EQ(self.left, T(0));
    EXPECT_EQ(self.right, T(-2));
}

// A quotient that is NaN, infinite or outside T gives T's most negative value.
TYPED_TEST(BadInputIntRect, MulDivOutsideTheRangeGivesTheMostNegativeValue) {
    typedef TypeParam T;
    const T max = std::numeric_limits<T>::max(), min = std::numeric_limits<T>::min();
    const int n = std::numeric_limits<T>::digits;  // N - 1
    // The largest float below 2^(N-1), which still fits.
    const T largest = static_cast<T>(std::nextafter(std::ldexp(1.0f, n), 0.0f));
    const struct {
        const char* what;
        T edge, mul, div, want;
    } cases[] = {
        {"positive / 0 (+infinity)", 7, 1, 0, min},
        {"negative / 0 (-infinity)", -7, 1, 0, min},
        {"0 / 0 (NaN)", 0, 1, 0, min},
        {"max, which rounds to 2^(N-1)", max, 1, 1, min},
        {"a product beyond the range", static_cast<T>(max / 2), 4, 1, min},
        {"min itself, which fits", min, 1, 1, min},
        {"the largest float below 2^(N-1), which fits", largest, 1, 1, largest},
        {"a quotient truncated toward zero", -7, 1, 2, -3},
    };
    for (const auto& c : cases) {
        const CzoRectT<T> r(c.edge, c.edge, c.edge, c.edge);
        const CzoRectT<T> s = r.MulDiv(c.mul, c.div);
        EXPECT_EQ(s.left, c.want) << c.what;
        EXPECT_EQ(s.bottom, c.want) << c.what;
    }
}

// The exact midpoint of left and left + (right - left, wrapped), truncated
// toward zero; outside T it gives T's most negative value.
TYPED_TEST(BadInputIntRect, GetCenterOutsideTheRangeGivesTheMostNegativeValue) {
    typedef TypeParam T;
    const T max = std::numeric_limits<T>::max(), min = std::numeric_limits<T>::min();
    const struct {
        const char* what;
        T left, right, want;
    } cases[] = {
        {"(max, -max): the wrapped width 2 puts the centre at max + 1", max, static_cast<T>(-max), min},
        {"(max, min): the wrapped width 1 puts it at max + 0.5, truncated to max", max, min, max},
        {"(min, max): the wrapped width -1 puts it at min - 0.5, truncated to min", min, max, min},
        {"(-max, max): the wrapped width -2 puts it at min, which fits", static_cast<T>(-max), max, min},
        {"(max - 1, min + 1): the wrapped width 3 puts it at max + 0.5, truncated to max", static_cast<T>(max - 1),
         static_cast<T>(min + 1), max},
    };
    for (const auto& c : cases) {
        CzoRectT<T> r(c.left, c.left, c.right, c.right);
        EXPECT_EQ(r.getCenter(), c.want) << c.what;
        EXPECT_EQ(r.getVCenter(), c.want) << c.what;
    }
}

// --- Vectors ---------------------------------------------------------------------

void expect_vector_bits(const CzoVectorT<double>& v, double x, double y, double z) {
    EXPECT_EQ(bits(v.x), bits(x));
    EXPECT_EQ(bits(v.y), bits(y));
    EXPECT_EQ(bits(v.z), bits(z));
}

TEST(BadInputVector, NormalizeOfTheZeroVectorLeavesItAsItIs) {
    CzoVectorT<double> v(0.0, -0.0, 0.0);  // the length 0 is replaced by 1
    v.Normalize();
    expect_vector_bits(v, 0.0, -0.0, 0.0);
}

// 1e200 squared overflows: the length is infinite and every component
// divided by it is a zero of its own sign.
TEST(BadInputVector, NormalizeOfAVectorWhoseSquaredLengthOverflowsGivesZeros) {
    CzoVectorT<double> v(1e200, 0.0, 0.0);
    EXPECT_EQ(v.getLength(), std::numeric_limits<double>::infinity());
    v.Normalize();
    expect_vector_bits(v, 0.0, 0.0, 0.0);
    CzoVectorT<double> w(-1e200, 1e200, -1.0);
    w.Normalize();
    expect_vector_bits(w, -0.0, 0.0, -0.0);
}

// 1e-170 squared underflows to 0: the length is 0, replaced by 1, and the
// vector stays as it is.
TEST(BadInputVector, NormalizeOfAVectorWhoseSquaredLengthUnderflowsLeavesIt) {
    CzoVectorT<double> v(1e-170, -1e-170, 1e-170);
    EXPECT_EQ(v.getLength(), 0.0);
    v.Normalize();
    expect_vector_bits(v, 1e-170, -1e-170, 1e-170);
}

TEST(BadInputVector, NormalizeWithANaNComponentMakesEveryComponentNaN) {
    CzoVectorT<double> v(1.0, std::numeric_limits<double>::quiet_NaN(), 2.0);
    v.Normalize();
    EXPECT_TRUE(std::isnan(v.x));
    EXPECT_TRUE(std::isnan(v.y));
    EXPECT_TRUE(std::isnan(v.z));
}

}  // namespace
