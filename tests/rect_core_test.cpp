// The rectangle template's values: construction and every copy bit for
// bit, equality, and int and long giving the same results on the same
// values. The object model (virtual dispatch, destruction, arrays) is in
// rect_object_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "rect_calls.h"
#include "support/rect.h"

namespace {

using zt::AllCoords;
using zt::CoordNames;
using zt::EdgesAre;
using zt::FloatCoords;
using zt::IntCoords;
using zt::rect_from_ints;
using zt::SameBits;
using zt::show;

ZT_TYPED_SUITE(RectCoreAll, AllCoords, CoordNames);
ZT_TYPED_SUITE(RectCoreFloat, FloatCoords, CoordNames);
ZT_TYPED_SUITE(RectCoreInt, IntCoords, CoordNames);

// Edge quadruples that every coordinate type holds exactly.
const int kQuads[][4] = {
    {10, 20, 0, 5},      // inverted: nothing swapped
    {0, 0, 0, 0},        // all zero
    {1, 2, 3, 4},        // ordinary
    {-3, -4, -5, -6},    // negative and inverted
    {-100, 7, 100, -7},  // mixed
    {5, 5, 5, 5},        // degenerate
};

// --- Construction and copying --------------------------------------------------------

// Every way to make or copy a rectangle with the edges (l, t, r, b) stores
// exactly those bits (nothing swapped, clamped or normalised, no sign of a
// zero or NaN payload lost), and the source keeps its own.
template <class T>
void ExpectEveryCopyKeepsTheBits(T l, T t, T r, T b) {
    const CzoRectT<T> src(l, t, r, b);
    EXPECT_TRUE(EdgesAre(src, l, t, r, b)) << "constructor";

    const CzoRectT<T> copied(src);
    EXPECT_TRUE(EdgesAre(copied, l, t, r, b)) << "copy constructor";

    CzoRectT<T> assigned(T(99), T(98), T(97), T(96));
    assigned = src;
    EXPECT_TRUE(EdgesAre(assigned, l, t, r, b)) << "operator=";

    CzoRectT<T> viaCopyRect(T(99), T(98), T(97), T(96));
    viaCopyRect.CopyRect(&src);
    EXPECT_TRUE(EdgesAre(viaCopyRect, l, t, r, b)) << "CopyRect";

    CzoRectT<T> defaultThenAssigned;  // edges unset until assigned
    defaultThenAssigned = src;
    EXPECT_TRUE(EdgesAre(defaultThenAssigned, l, t, r, b)) << "operator= on a default-constructed rectangle";

    CzoRectT<T> defaultThenCopyRect;
    defaultThenCopyRect.CopyRect(&src);
    EXPECT_TRUE(EdgesAre(defaultThenCopyRect, l, t, r, b)) << "CopyRect on a default-constructed rectangle";

    CzoRectT<T> self(src);
    self.CopyRect(&self);
    EXPECT_TRUE(EdgesAre(self, l, t, r, b)) << "CopyRect of itself";
    self = zt::same_object(self);
    EXPECT_TRUE(EdgesAre(self, l, t, r, b)) << "self-assignment";

    EXPECT_TRUE(EdgesAre(src, l, t, r, b)) << "the source is left as it was";
}

TYPED_TEST(RectCoreAll, EveryCopyKeepsEveryEdge) {
    typedef TypeParam T;
    typedef std::numeric_limits<T> L;
    for (const auto& q : kQuads) {
        SCOPED_TRACE(::testing::Message() << "(" << q[0] << ", " << q[1] << ", " << q[2] << ", " << q[3] << ")");
        ExpectEveryCopyKeepsTheBits(T(q[0]), T(q[1]), T(q[2]), T(q[3]));
    }
    static const struct {
        const char* name;
        T l, t, r, b;
    } cases[] = {
        {"largest and lowest, inverted", L::max(), L::lowest(), L::lowest(), L::max()},
        {"lowest, largest, smallest, 1 + epsilon", L::lowest(), L::max(), L::min(), L::epsilon() + T(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectEveryCopyKeepsTheBits(c.l, c.t, c.r, c.b);
    }
}

TYPED_TEST(RectCoreFloat, EveryCopyKeepsSignedZerosAndNaNPayloads) {
    typedef TypeParam T;
    typedef zt::special<T> S;
    const T nz = S::neg_zero();
    const T nan = S::nan_payload();
    const T negNan = -S::nan_payload();  // a NaN with its sign bit set and the same payload
    const T dmin = S::denorm_min();
    ASSERT_NE(zt::bits(nz), zt::bits(T(0)));
    ASSERT_NE(zt::bits(nan), zt::bits(std::numeric_limits<T>::quiet_NaN()));
    ASSERT_NE(zt::bits(negNan), zt::bits(nan));
    // Each special value in each position, so that every field's copy is seen.
    const T vals[4] = {nz, nan, negNan, dmin};
    for (int shift = 0; shift < 4; ++shift) {
        SCOPED_TRACE(::testing::Message() << "rotation " << shift);
        ExpectEveryCopyKeepsTheBits(vals[shift % 4], vals[(shift + 1) % 4], vals[(shift + 2) % 4],
                                    vals[(shift + 3) % 4]);
    }
    SCOPED_TRACE("-0 left, NaN top");
    ExpectEveryCopyKeepsTheBits(nz, nan, T(3), T(4));
}

// --- Equality ------------------------------------------------------------------------

// a == b, a.EqualRect(&b) and a != b, in both operand orders, agree with
// the expected answer.
template <class T>
::testing::AssertionResult EqualityIs(bool expected, const CzoRectT<T>& a, const CzoRectT<T>& b) {
    const bool eq1 = a == b, eq2 = b == a;
    const bool er1 = a.EqualRect(&b), er2 = b.EqualRect(&a);
    const bool ne1 = a != b, ne2 = b != a;
    if (eq1 == expected && eq2 == expected && er1 == expected && er2 == expected && ne1 == !expected &&
        ne2 == !expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << show(a) << " vs " << show(b) << ": a==b " << eq1 << ", b==a " << eq2
                                         << ", a.EqualRect(&b) " << er1 << ", b.EqualRect(&a) " << er2 << ", a!=b "
                                         << ne1 << ", b!=a " << ne2 << "; expected equal = " << expected;
}

TYPED_TEST(RectCoreAll, EqualityComparesAllFourEdges) {
    typedef TypeParam T;
    for (const auto& q : kQuads) {
        SCOPED_TRACE(::testing::Message() << "(" << q[0] << ", " << q[1] << ", " << q[2] << ", " << q[3] << ")");
        const CzoRectT<T> a(static_cast<T>(q[0]), static_cast<T>(q[1]), static_cast<T>(q[2]), static_cast<T>(q[3]));
        const CzoRectT<T> same(static_cast<T>(q[0]), static_cast<T>(q[1]), static_cast<T>(q[2]), static_cast<T>(q[3]));
        EXPECT_TRUE(EqualityIs(true, a, same));
        EXPECT_TRUE(EqualityIs(true, a, a));
        // Changing any single edge makes them unequal.
        for (int edge = 0; edge < 4; ++edge) {
            SCOPED_TRACE(::testing::Message() << "edge " << edge);
            CzoRectT<T> d(a);
            zt::edge(d, edge) = zt::edge(d, edge) + T(1);
            EXPECT_TRUE(EqualityIs(false, a, d));
        }
    }
}

TYPED_TEST(RectCoreAll, EqualityAtTheExtremes) {
    typedef TypeParam T;
    typedef std::numeric_limits<T> L;
    const CzoRectT<T> a(L::lowest(), L::max(), L::lowest(), L::max());
    EXPECT_TRUE(EqualityIs(true, a, CzoRectT<T>(L::lowest(), L::max(), L::lowest(), L::max())));
    EXPECT_TRUE(EqualityIs(false, a, CzoRectT<T>(L::max(), L::max(), L::lowest(), L::max())));
    EXPECT_TRUE(EqualityIs(false, a, CzoRectT<T>(L::lowest(), L::max(), L::lowest(), L::lowest())));
    // Swapped edges are not the same rectangle: nothing is normalised.
    EXPECT_TRUE(EqualityIs(false, CzoRectT<T>(T(0), T(0), T(1), T(1)), CzoRectT<T>(T(1), T(1), T(0), T(0))));
}

TYPED_TEST(RectCoreFloat, PositiveAndNegativeZeroCompareEqual) {
    typedef TypeParam T;
    const T nz = zt::special<T>::neg_zero();
    const CzoRectT<T> plus(T(0), T(0), T(0), T(0));
    EXPECT_TRUE(EqualityIs(true, plus, CzoRectT<T>(nz, nz, nz, nz)));
    for (int edge = 0; edge < 4; ++edge) {
        SCOPED_TRACE(::testing::Message() << "negative zero in edge " << edge);
        CzoRectT<T> d(plus);
        zt::edge(d, edge) = nz;
        EXPECT_TRUE(EqualityIs(true, plus, d));
    }
    // Rectangles that differ only by the sign of a zero edge.
    EXPECT_TRUE(EqualityIs(true, CzoRectT<T>(nz, T(1), T(2), T(3)), CzoRectT<T>(T(0), T(1), T(2), T(3))));
}

TYPED_TEST(RectCoreFloat, NaNEdgeIsUnequalEvenToItself) {
    typedef TypeParam T;
    const T nans[] = {zt::special<T>::nan_payload(), std::numeric_limits<T>::quiet_NaN(),
                      -zt::special<T>::nan_payload()};
    for (T nan : nans) {
        for (int edge = 0; edge < 4; ++edge) {
            SCOPED_TRACE(::testing::Message() << "NaN " << show(nan) << " in edge " << edge);
            CzoRectT<T> r(T(1), T(2), T(3), T(4));
            zt::edge(r, edge) = nan;
            // The same object.
            EXPECT_FALSE(r == r);
            EXPECT_FALSE(r.EqualRect(&r));
            EXPECT_TRUE(r != r);
            // A bit-identical copy, in both orders.
            const CzoRectT<T> copy(r);
            EXPECT_TRUE(EqualityIs(false, r, copy));
            // And a rectangle that is finite where r has its NaN.
            EXPECT_TRUE(EqualityIs(false, r, CzoRectT<T>(T(1), T(2), T(3), T(4))));
        }
    }
    const T nan = zt::special<T>::nan_payload();
    const CzoRectT<T> allNan(nan, nan, nan, nan);
    EXPECT_FALSE(allNan == allNan);
    EXPECT_FALSE(allNan.EqualRect(&allNan));
    EXPECT_TRUE(allNan != allNan);
}

TYPED_TEST(RectCoreFloat, InfinitiesAndSubnormalsCompareByValue) {
    typedef TypeParam T;
    typedef zt::special<T> S;
    const CzoRectT<T> a(-S::inf(), S::denorm_min(), S::inf(), S::max());
    EXPECT_TRUE(EqualityIs(true, a, CzoRectT<T>(-S::inf(), S::denorm_min(), S::inf(), S::max())));
    EXPECT_TRUE(EqualityIs(false, a, CzoRectT<T>(-S::inf(), T(0), S::inf(), S::max())));
    EXPECT_TRUE(EqualityIs(false, a, CzoRectT<T>(-S::inf(), S::denorm_min(), S::inf(), S::inf())));
    EXPECT_TRUE(EqualityIs(false, a, CzoRectT<T>(S::lowest(), S::denorm_min(), S::inf(), S::max())));
}

// --- int and long: the same results on the same values -------------------------------

// The members that only store, exchange, compare or test, and so give int
// and long the same results on any 32-bit value. Any other member wraps or
// converts at the width of T, and is compared on small values only.
const char* const kNonArithmetic[] = {
    "operator=",       "CopyRect",         "operator==",     "EqualRect",     "operator!=",    "SetRect",    "set",
    "SetRectEmpty",    "NormalizeRect",    "setAlign",       "SwapLeftRight", "SwapTopBottom", "IsRectNull", "PtInRect",
    "getCheckWidthIn", "getCheckHeightIn", "getCheckAreaIn", "IntersectRect", "UnionRect",
};

bool is_arithmetic(const std::string& name) {
    for (const char* n : kNonArithmetic)
        if (name == n) return false;
    return true;
}

// Runs every member's call (rect_calls.h) on a rectangle and lists what it
// observes: each call's result (a value or a rectangle's edges) and the
// edges it leaves. With arithmetic_too, the calls of every member, and T's
// minimum is recorded as one mark: on small values it can only be the
// out-of-range result of a conversion (MulDiv by 0), which is each type's
// own minimum.
template <class T>
struct Observer {
    std::vector<long long> seen;
    const CzoRectT<T>* target;
    bool arithmetic_too;

    template <class F>
    void operator()(int, const char* name, const char*, F call) {
        if (!arithmetic_too && is_arithmetic(name)) return;
        result(call, std::is_void<decltype(call())>());
        put(*target);
    }
    template <class F>
    void result(F call, std::true_type) {
        call();
    }
    template <class F>
    void result(F call, std::false_type) {
        put(call());
    }
    void put(T v) {
        const bool mark = arithmetic_too && v == std::numeric_limits<T>::min();
        seen.push_back(mark ? std::numeric_limits<long long>::min() : static_cast<long long>(v));
    }
    void put(bool v) { seen.push_back(v); }
    void put(const CzoRectT<T>& r) {
        put(r.left);
        put(r.top);
        put(r.right);
        put(r.bottom);
    }
};

// Every name of kNonArithmetic is a member of the list.
TEST(RectCoreIntLong, TheNonArithmeticMembersAreMembers) {
    std::vector<std::string> names;
#define ZT_NAME(line, entry, ret, name, params, quals, args) names.push_back(#name);
    ZT_MEMBERS_CzoRectT(ZT_NAME)
#undef ZT_NAME
            for (const char* n : kNonArithmetic) EXPECT_NE(std::find(names.begin(), names.end(), n), names.end())
        << "kNonArithmetic in tests/rect_core_test.cpp names " << n
        << ", which tests/exports/expected.txt does not list for CzoRectT";
}

// What every member gives on the rectangle q with the arguments a (the
// other rectangle is a as well); with arithmetic false, only the members
// that store, exchange, compare or test. int and long must give the same.
template <class T>
std::vector<long long> observe_all(const int (&q)[4], const int (&a)[4], bool arithmetic) {
    const CzoRectT<T> start = rect_from_ints<T>(q);
    const T x[4] = {T(a[0]), T(a[1]), T(a[2]), T(a[3])};
    CzoRectT<T> r;
    Observer<T> observer{{}, &r, arithmetic};
    zt::call_every_member(r, start, rect_from_ints<T>(a), x, observer);
    return observer.seen;
}

TEST(RectCoreIntLong, SameResultsForEveryMemberOnSmallValues) {
    const int quads[][4] = {{0, 0, 10, 10}, {10, 10, 0, 0}, {-5, 0, 0, 0},      {1, 2, 3, 4}, {3, 0, 3, 5},
                            {-7, -9, 7, 9}, {0, 0, 0, 0},   {100, -3, -100, 3}, {5, 5, 5, 5}};
    const int args[][4] = {{0, 0, 0, 0},   {1, 2, 3, 4},   {-2, -3, 5, 7}, {5, 5, 9, 9},
                           {-1, 1, -1, 1}, {10, 10, 0, 0}, {2, 3, -1, 2},  {-1, 2, 2, 3}};
    for (const auto& q : quads) {
        for (const auto& a : args) {
            SCOPED_TRACE(::testing::Message()
                         << "rect (" << q[0] << ", " << q[1] << ", " << q[2] << ", " << q[3] << "), args (" << a[0]
                         << ", " << a[1] << ", " << a[2] << ", " << a[3] << ")");
            EXPECT_EQ(observe_all<int>(q, a, true), observe_all<long>(q, a, true));
        }
    }
}

TEST(RectCoreIntLong, SameResultsForNonArithmeticMembersAtThe32BitExtremes) {
    // Members that only store, exchange or compare behave identically on any
    // 32-bit value, whatever the width of long.
    const int mn = std::numeric_limits<int>::min(), mx = std::numeric_limits<int>::max();
    const int quads[][4] = {{mn, mn, mx, mx}, {mx, mx, mn, mn}, {mn, 0, mn, 0}, {mx, mn, 0, 0}, {-1, mx, mn, 1}};
    const int args[][4] = {{mn, mn, mx, mx}, {0, 0, 0, 0}, {mx, mn, mn + 1, mx - 1}, {-1, -1, 1, 1}};
    for (const auto& q : quads) {
        for (const auto& a : args) {
            SCOPED_TRACE(::testing::Message()
                         << "rect (" << q[0] << ", " << q[1] << ", " << q[2] << ", " << q[3] << "), args (" << a[0]
                         << ", " << a[1] << ", " << a[2] << ", " << a[3] << ")");
            EXPECT_EQ(observe_all<int>(q, a, false), observe_all<long>(q, a, false));
            if (sizeof(long) == sizeof(int)) {
                // Where long is 32 bits, the two are the same type in all but
                // name: the wrapping members agree too.
                EXPECT_EQ(observe_all<int>(q, a, true), observe_all<long>(q, a, true));
            }
        }
    }
}

TYPED_TEST(RectCoreInt, EqualityOnAdjacentValuesAtTheTypesExtremes) {
    typedef TypeParam T;
    typedef std::numeric_limits<T> L;
    const CzoRectT<T> a(L::min(), L::min() + 1, L::max() - 1, L::max());
    EXPECT_TRUE(EqualityIs(true, a, CzoRectT<T>(L::min(), L::min() + 1, L::max() - 1, L::max())));
    EXPECT_TRUE(EqualityIs(false, a, CzoRectT<T>(L::min() + 1, L::min() + 1, L::max() - 1, L::max())));
    EXPECT_TRUE(EqualityIs(false, a, CzoRectT<T>(L::min(), L::min(), L::max() - 1, L::max())));
    EXPECT_TRUE(EqualityIs(false, a, CzoRectT<T>(L::min(), L::min() + 1, L::max(), L::max())));
    EXPECT_TRUE(EqualityIs(false, a, CzoRectT<T>(L::min(), L::min() + 1, L::max() - 1, L::max() - 1)));
}

TEST(RectCoreLongWidth, LongRectanglesHoldTheFullRangeOfLong) {
    // long is the platform's long (64 bits on LP64, 32 on Windows and 32-bit
    // Linux): a CzoRectT<long> stores and compares every long exactly.
    typedef std::numeric_limits<long> L;
    const CzoRectT<long> r(L::min(), L::max(), L::min() + 1, L::max() - 1);
    EXPECT_TRUE(zt::EdgesAre(r, L::min(), L::max(), L::min() + 1, L::max() - 1));
    const CzoRectT<long> copy(r);
    EXPECT_TRUE(copy == r);
    EXPECT_FALSE(copy == CzoRectT<long>(L::min(), L::max(), L::min() + 1, L::max()));
    EXPECT_EQ(sizeof(r.left), sizeof(long));
}

}  // namespace
