// Rectangle editing: setting and emptying, offsetting and moving,
// inflating and deflating in all forms, the rectangle sums, normalising and
// the edge exchanges; synonyms, aliasing, wrap-around at the coordinate
// type's own width and rounding of every step for the floating types.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "rect_model.h"
#include "support/rect.h"
#include "zt_members.h"

namespace {

// --- Helpers -------------------------------------------------------------------------

using zt::AllCoords;
using zt::CoordNames;
using zt::EdgesAre;
using zt::FloatCoords;
using zt::IntCoords;
using zt::rect_from_ints;
using zt::same_bits;
using zt::same_value;
using zt::SameBits;
using zt::show;
using zt::volatile_load;

// --- One dispatcher for every editing member -----------------------------------------

// The editing operations, once: X(op, call, member), call as a message names
// it (a0..a3 the arguments, d the rectangle made of them), member its row of
// the member list. Every edit of the list (a member of CzoRectT<T> that
// returns nothing, is not const and takes no const operand: neither a copy
// nor a const twin) has an operation here, and every operation names a row
// (RectEditOps.FollowTheMemberList).
#define ZT_RECT_EDIT_OPS(X)                                                                            \
    X(kSetRect, "SetRect(a0, a1, a2, a3)", "void CzoRectT<{T}>::SetRect({T}, {T}, {T}, {T})")          \
    X(kSet, "set(a0, a1, a2, a3)", "void CzoRectT<{T}>::set({T}, {T}, {T}, {T})")                      \
    X(kSetRectEmpty, "SetRectEmpty()", "void CzoRectT<{T}>::SetRectEmpty()")                           \
    X(kOffsetRect, "OffsetRect(a0, a1)", "void CzoRectT<{T}>::OffsetRect({T}, {T})")                   \
    X(kMoveToX, "MoveToX(a0)", "void CzoRectT<{T}>::MoveToX({T})")                                     \
    X(kMoveToY, "MoveToY(a1)", "void CzoRectT<{T}>::MoveToY({T})")                                     \
    X(kMoveToXY, "MoveToXY(a0, a1)", "void CzoRectT<{T}>::MoveToXY({T}, {T})")                         \
    X(kInflate2, "InflateRect(a0, a1)", "void CzoRectT<{T}>::InflateRect({T}, {T})")                   \
    X(kInflate4, "InflateRect(a0, a1, a2, a3)", "void CzoRectT<{T}>::InflateRect({T}, {T}, {T}, {T})") \
    X(kInflatePtr, "InflateRect(&d)", "void CzoRectT<{T}>::InflateRect(CzoRectT<{T}>*)")               \
    X(kPlusAssign, "operator+=(&d)", "void CzoRectT<{T}>::operator+=(CzoRectT<{T}>*)")                 \
    X(kPlus, "operator+(&d)", "CzoRectT<{T}> CzoRectT<{T}>::operator+(CzoRectT<{T}>*) const")          \
    X(kDeflate2, "DeflateRect(a0, a1)", "void CzoRectT<{T}>::DeflateRect({T}, {T})")                   \
    X(kDeflate4, "DeflateRect(a0, a1, a2, a3)", "void CzoRectT<{T}>::DeflateRect({T}, {T}, {T}, {T})") \
    X(kDeflatePtr, "DeflateRect(&d)", "void CzoRectT<{T}>::DeflateRect(CzoRectT<{T}>*)")               \
    X(kMinusAssign, "operator-=(&d)", "void CzoRectT<{T}>::operator-=(CzoRectT<{T}>*)")                \
    X(kMinus, "operator-(&d)", "CzoRectT<{T}> CzoRectT<{T}>::operator-(CzoRectT<{T}>*) const")         \
    X(kNormalizeRect, "NormalizeRect()", "void CzoRectT<{T}>::NormalizeRect()")                        \
    X(kSetAlign, "setAlign()", "void CzoRectT<{T}>::setAlign()")                                       \
    X(kSwapLeftRight, "SwapLeftRight()", "void CzoRectT<{T}>::SwapLeftRight()")                        \
    X(kSwapTopBottom, "SwapTopBottom()", "void CzoRectT<{T}>::SwapTopBottom()")

#define ZT_RECT_EDIT_OP(op, call, member) op,
enum Op { ZT_RECT_EDIT_OPS(ZT_RECT_EDIT_OP) };
const Op kAllOps[] = {ZT_RECT_EDIT_OPS(ZT_RECT_EDIT_OP)};
#undef ZT_RECT_EDIT_OP

const char* op_name(Op op) {
#define ZT_RECT_EDIT_CALL(op, call, member) call,
    static const char* const calls[] = {ZT_RECT_EDIT_OPS(ZT_RECT_EDIT_CALL)};
#undef ZT_RECT_EDIT_CALL
    return calls[op];
}

TEST(RectEditOps, FollowTheMemberList) {
#define ZT_RECT_EDIT_MEMBER(op, call, member) member,
    const std::set<std::string> ops = {ZT_RECT_EDIT_OPS(ZT_RECT_EDIT_MEMBER)};
#undef ZT_RECT_EDIT_MEMBER
    std::set<std::string> rows;
    const auto row = [&](int line, const std::string& entry, const std::string& ret, const std::string& params,
                         const std::string& quals) {
        rows.insert(entry);
        if (ret == "void" && quals.empty() && params.find("const") == std::string::npos && !ops.count(entry))
            ADD_FAILURE() << "tests/rect_edit_test.cpp: no operation for " << entry
                          << " (tests/exports/expected.txt:" << line << "): add it to ZT_RECT_EDIT_OPS, with its rows";
    };
#define ZT_RECT_EDIT_ROW(line, entry, ret, name, params, quals, args) row(line, entry, #ret, #params, #quals);
    ZT_MEMBERS_CzoRectT(ZT_RECT_EDIT_ROW)
#undef ZT_RECT_EDIT_ROW
            for (const std::string& op : ops) if (!rows.count(op)) ADD_FAILURE()
        << "tests/rect_edit_test.cpp: ZT_RECT_EDIT_OPS names " << op
        << ", which is no row of tests/exports/expected.txt";
}

// The names that share one behaviour with op (including op itself), for
// the same arguments a0..a3 (the rectangle forms take d = (a0, a1, a2, a3)).
std::vector<Op> synonyms(Op op) {
    switch (op) {
        case kSetRect:
        case kSet:
            return {kSetRect, kSet};
        case kInflate4:
        case kInflatePtr:
        case kPlusAssign:
        case kPlus:
            return {kInflate4, kInflatePtr, kPlusAssign, kPlus};
        case kDeflate4:
        case kDeflatePtr:
        case kMinusAssign:
        case kMinus:
            return {kDeflate4, kDeflatePtr, kMinusAssign, kMinus};
        case kNormalizeRect:
        case kSetAlign:
            return {kNormalizeRect, kSetAlign};
        default:
            return {op};
    }
}

// Applies op to a copy of in with the arguments a, and returns the
// rectangle it leaves (for operator+ and operator-, the rectangle they
// return). Also checks that nothing is written through the pointer and that
// operator+ and operator- leave this rectangle unchanged.
template <class T>
CzoRectT<T> apply(Op op, const CzoRectT<T>& in, const T a[4]) {
    CzoRectT<T> r(in);
    CzoRectT<T> d(a[0], a[1], a[2], a[3]);
    switch (op) {
        case kSetRect:
            r.SetRect(a[0], a[1], a[2], a[3]);
            break;
        case kSet:
            r.set(a[0], a[1], a[2], a[3]);
            break;
        case kSetRectEmpty:
            r.SetRectEmpty();
            break;
        case kOffsetRect:
            r.OffsetRect(a[0], a[1]);
            break;
        case kMoveToX:
            r.MoveToX(a[0]);
            break;
        case kMoveToY:
            r.MoveToY(a[1]);
            break;
        case kMoveToXY:
            r.MoveToXY(a[0], a[1]);
            break;
        case kInflate2:
            r.InflateRect(a[0], a[1]);
            break;
        case kInflate4:
            r.InflateRect(a[0], a[1], a[2], a[3]);
            break;
        case kInflatePtr:
            r.InflateRect(&d);
            break;
        case kPlusAssign:
            r += &d;
            break;
        case kPlus: {
            const CzoRectT<T> res = r + &d;
            EXPECT_TRUE(SameBits(r, in)) << "operator+ changed this rectangle";
            r = res;
            break;
        }
        case kDeflate2:
            r.DeflateRect(a[0], a[1]);
            break;
        case kDeflate4:
            r.DeflateRect(a[0], a[1], a[2], a[3]);
            break;
        case kDeflatePtr:
            r.DeflateRect(&d);
            break;
        case kMinusAssign:
            r -= &d;
            break;
        case kMinus: {
            const CzoRectT<T> res = r - &d;
            EXPECT_TRUE(SameBits(r, in)) << "operator- changed this rectangle";
            r = res;
            break;
        }
        case kNormalizeRect:
            r.NormalizeRect();
            break;
        case kSetAlign:
            r.setAlign();
            break;
        case kSwapLeftRight:
            r.SwapLeftRight();
            break;
        case kSwapTopBottom:
            r.SwapTopBottom();
            break;
    }
    EXPECT_TRUE(EdgesAre(d, a[0], a[1], a[2], a[3])) << op_name(op) << " wrote through its rectangle argument";
    return r;
}

// --- Typed fixtures ------------------------------------------------------------------

ZT_TYPED_SUITE(RectEditAll, AllCoords, CoordNames);
ZT_TYPED_SUITE(RectEditFloat, FloatCoords, CoordNames);
ZT_TYPED_SUITE(RectEditInt, IntCoords, CoordNames);

// --- The shared table: small integers, exact in every coordinate type ----------------

struct Row {
    Op op;
    int in[4];
    int a[4];
    int out[4];
};

const Row kRows[] = {
    // SetRect / set: stored unchanged, not reordered.
    {kSetRect, {1, 2, 3, 4}, {10, 20, 0, 5}, {10, 20, 0, 5}},
    {kSetRect, {1, 2, 3, 4}, {-1, -2, -3, -4}, {-1, -2, -3, -4}},
    {kSetRect, {9, 9, 9, 9}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    // SetRectEmpty.
    {kSetRectEmpty, {1, -2, 3, -4}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {kSetRectEmpty, {10, 20, 0, 5}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    // OffsetRect (dx = a0, dy = a1): the same amount on both edges of an axis.
    {kOffsetRect, {1, 2, 3, 4}, {10, -20, 0, 0}, {11, -18, 13, -16}},
    {kOffsetRect, {10, 20, 0, 5}, {-3, 4, 0, 0}, {7, 24, -3, 9}},
    {kOffsetRect, {1, 2, 3, 4}, {0, 0, 0, 0}, {1, 2, 3, 4}},
    // MoveToX (a0), MoveToY (a1), MoveToXY (a0, a1): keep the signed width and height.
    {kMoveToX, {10, 0, 0, 5}, {20, 0, 0, 0}, {20, 0, 10, 5}},
    {kMoveToX, {1, 2, 4, 8}, {-5, 0, 0, 0}, {-5, 2, -2, 8}},
    {kMoveToX, {3, 3, 3, 3}, {0, 0, 0, 0}, {0, 3, 0, 3}},
    {kMoveToY, {0, 10, 0, 4}, {0, 7, 0, 0}, {0, 7, 0, 1}},
    {kMoveToY, {1, 2, 4, 8}, {0, 100, 0, 0}, {1, 100, 4, 106}},
    {kMoveToXY, {1, 2, 4, 8}, {-5, 100, 0, 0}, {-5, 100, -2, 106}},
    {kMoveToXY, {10, 20, 0, 5}, {0, 0, 0, 0}, {0, 0, -10, -15}},
    // InflateRect (dx, dy).
    {kInflate2, {0, 0, 10, 10}, {2, 3, 0, 0}, {-2, -3, 12, 13}},
    {kInflate2, {0, 0, 10, 10}, {-1, -2, 0, 0}, {1, 2, 9, 8}},
    {kInflate2, {10, 10, 0, 0}, {1, 1, 0, 0}, {9, 9, 1, 1}},
    // InflateRect (l, t, r, b) and its rectangle forms.
    {kInflate4, {10, 10, 20, 20}, {1, 2, 3, 4}, {9, 8, 23, 24}},
    {kInflate4, {0, 0, 0, 0}, {-1, -2, -3, -4}, {1, 2, -3, -4}},
    {kInflate4, {10, 20, 0, 5}, {1, 1, 1, 1}, {9, 19, 1, 6}},
    // DeflateRect (dx, dy).
    {kDeflate2, {-2, -3, 12, 13}, {2, 3, 0, 0}, {0, 0, 10, 10}},
    {kDeflate2, {0, 0, 10, 10}, {6, 6, 0, 0}, {6, 6, 4, 4}},  // turns inside out, not clamped
    {kDeflate2, {0, 0, 10, 10}, {-1, -1, 0, 0}, {-1, -1, 11, 11}},
    // DeflateRect (l, t, r, b) and its rectangle forms.
    {kDeflate4, {10, 10, 20, 20}, {1, 2, 3, 4}, {11, 12, 17, 16}},
    {kDeflate4, {0, 0, 10, 10}, {6, 6, 6, 6}, {6, 6, 4, 4}},
    {kDeflate4, {0, 0, 0, 0}, {-1, -2, -3, -4}, {-1, -2, 3, 4}},
    // NormalizeRect / setAlign.
    {kNormalizeRect, {10, 20, 0, 5}, {0, 0, 0, 0}, {0, 5, 10, 20}},
    {kNormalizeRect, {3, 3, 3, 3}, {0, 0, 0, 0}, {3, 3, 3, 3}},
    {kNormalizeRect, {0, 5, 10, 20}, {0, 0, 0, 0}, {0, 5, 10, 20}},
    {kNormalizeRect, {1, 9, 5, 2}, {0, 0, 0, 0}, {1, 2, 5, 9}},
    {kNormalizeRect, {9, 1, 2, 5}, {0, 0, 0, 0}, {2, 1, 9, 5}},
    {kNormalizeRect, {-1, -1, -2, -2}, {0, 0, 0, 0}, {-2, -2, -1, -1}},
    {kNormalizeRect, {4, 7, 4, 6}, {0, 0, 0, 0}, {4, 6, 4, 7}},
    // SwapLeftRight / SwapTopBottom: unconditional.
    {kSwapLeftRight, {1, 2, 3, 4}, {0, 0, 0, 0}, {3, 2, 1, 4}},
    {kSwapLeftRight, {3, 2, 1, 4}, {0, 0, 0, 0}, {1, 2, 3, 4}},
    {kSwapLeftRight, {5, 0, 5, 0}, {0, 0, 0, 0}, {5, 0, 5, 0}},
    {kSwapTopBottom, {1, 2, 3, 4}, {0, 0, 0, 0}, {1, 4, 3, 2}},
    {kSwapTopBottom, {1, 4, 3, 2}, {0, 0, 0, 0}, {1, 2, 3, 4}},
};

TYPED_TEST(RectEditAll, TableOfCasesForEveryNameOfEachMember) {
    typedef TypeParam T;
    for (const Row& row : kRows) {
        const CzoRectT<T> in = rect_from_ints<T>(row.in);
        const T a[4] = {static_cast<T>(row.a[0]), static_cast<T>(row.a[1]), static_cast<T>(row.a[2]),
                        static_cast<T>(row.a[3])};
        const CzoRectT<T> out = rect_from_ints<T>(row.out);
        for (Op op : synonyms(row.op)) {
            SCOPED_TRACE(::testing::Message() << op_name(op) << " on " << show(in) << " with a = (" << row.a[0] << ", "
                                              << row.a[1] << ", " << row.a[2] << ", " << row.a[3] << ")");
            EXPECT_TRUE(SameBits(apply(op, in, a), out));
        }
    }
}

TYPED_TEST(RectEditAll, EachEditFollowedByItsInverseRestoresTheRectangle) {
    typedef TypeParam T;
    static const struct {
        Op op, inverse;
        int a[4];
    } cases[] = {
        {kInflate2, kDeflate2, {2, 3, 0, 0}},           {kDeflate2, kInflate2, {2, 3, 0, 0}},
        {kInflate4, kDeflate4, {1, 2, 3, 4}},           {kDeflate4, kInflate4, {1, 2, 3, 4}},
        {kSwapLeftRight, kSwapLeftRight, {0, 0, 0, 0}}, {kSwapTopBottom, kSwapTopBottom, {0, 0, 0, 0}},
    };
    const CzoRectT<T> in(T(0), T(0), T(10), T(10));
    for (const auto& c : cases) {
        const T a[4] = {T(c.a[0]), T(c.a[1]), T(c.a[2]), T(c.a[3])};
        for (Op op : synonyms(c.op))
            for (Op inverse : synonyms(c.inverse)) {
                SCOPED_TRACE(::testing::Message() << op_name(op) << " then " << op_name(inverse));
                EXPECT_TRUE(SameBits(apply(inverse, apply(op, in, a), a), in));
            }
    }
}

// --- Synonyms on every kind of value -------------------------------------------------

// Values of T to draw edges and amounts from: small, negative, extreme and,
// for floating T, the special values.
template <class T>
std::vector<T> sample_values() {
    typedef std::numeric_limits<T> L;
    std::vector<T> v = {T(0), T(1), T(-1), T(7), T(-30), L::max(), L::lowest()};
    if (std::is_floating_point<T>::value) {
        v.push_back(zt::special<T>::neg_zero());
        v.push_back(L::infinity());
        v.push_back(-L::infinity());
        v.push_back(zt::special<T>::nan_payload());
        v.push_back(L::denorm_min());
        v.push_back(T(0.1));
    } else {
        v.push_back(L::min() + 1);
        v.push_back(L::max() - 1);
    }
    return v;
}

TYPED_TEST(RectEditAll, SynonymsAgreeOnTheSameInputs) {
    typedef TypeParam T;
    const std::vector<T> v = sample_values<T>();
    const size_t n = v.size();
    int failures = 0;
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n; ++j) {
            for (size_t k = 0; k < n; ++k) {
                const CzoRectT<T> in(v[i], v[j], v[k], v[(i + j + k) % n]);
                const T a[4] = {v[k], v[i], v[j], v[(i + 2 * j + k) % n]};
                for (Op op : kAllOps) {
                    const std::vector<Op> group = synonyms(op);
                    const CzoRectT<T> first = apply(group[0], in, a);
                    if (!same_value(apply(op, in, a), first) && ++failures < 10)
                        ADD_FAILURE() << op_name(op) << " differs from " << op_name(group[0]) << " on " << show(in);
                }
                // InflateRect(dx, dy) is InflateRect(dx, dy, dx, dy); likewise DeflateRect.
                const T a2[4] = {a[0], a[1], a[0], a[1]};
                if (!same_value(apply(kInflate2, in, a), apply(kInflate4, in, a2)) && ++failures < 10)
                    ADD_FAILURE() << "InflateRect(dx, dy) differs from InflateRect(dx, dy, dx, dy) on " << show(in);
                if (!same_value(apply(kDeflate2, in, a), apply(kDeflate4, in, a2)) && ++failures < 10)
                    ADD_FAILURE() << "DeflateRect(dx, dy) differs from DeflateRect(dx, dy, dx, dy) on " << show(in);
                // MoveToXY(x, y) is MoveToX(x) followed by MoveToY(y).
                CzoRectT<T> seq(in);
                seq.MoveToX(a[0]);
                seq.MoveToY(a[1]);
                if (!same_value(apply(kMoveToXY, in, a), seq) && ++failures < 10)
                    ADD_FAILURE() << "MoveToXY differs from MoveToX then MoveToY on " << show(in);
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// --- Aliasing: the pointer argument is this rectangle --------------------------------

TYPED_TEST(RectEditAll, PointerArgumentMayBeThisRectangle) {
    typedef TypeParam T;
    const CzoRectT<T> start(T(1), T(2), T(5), T(7));
    {
        CzoRectT<T> r(start);
        r += &r;
        EXPECT_TRUE(EdgesAre(r, T(0), T(0), T(10), T(14))) << "r += &r";
    }
    {
        CzoRectT<T> r(start);
        r.InflateRect(&r);
        EXPECT_TRUE(EdgesAre(r, T(0), T(0), T(10), T(14))) << "r.InflateRect(&r)";
    }
    {
        CzoRectT<T> r(start);
        r -= &r;
        EXPECT_TRUE(EdgesAre(r, T(2), T(4), T(0), T(0))) << "r -= &r";
    }
    {
        CzoRectT<T> r(start);
        r.DeflateRect(&r);
        EXPECT_TRUE(EdgesAre(r, T(2), T(4), T(0), T(0))) << "r.DeflateRect(&r)";
    }
    {
        CzoRectT<T> r(start);
        const CzoRectT<T> sum = r + &r;
        EXPECT_TRUE(EdgesAre(sum, T(0), T(0), T(10), T(14))) << "r + &r";
        EXPECT_TRUE(SameBits(r, start)) << "r + &r leaves r";
        const CzoRectT<T> diff = r - &r;
        EXPECT_TRUE(EdgesAre(diff, T(2), T(4), T(0), T(0))) << "r - &r";
        EXPECT_TRUE(SameBits(r, start)) << "r - &r leaves r";
    }
    {
        // Inverted and negative edges: the result is that of a copy.
        const CzoRectT<T> inv(T(-3), T(8), T(-9), T(2));
        CzoRectT<T> copy(inv);
        CzoRectT<T> r(inv);
        r += &r;
        CzoRectT<T> expected(inv);
        expected += &copy;
        EXPECT_TRUE(SameBits(r, expected));
        r = inv;
        r -= &r;
        expected = inv;
        expected -= &copy;
        EXPECT_TRUE(SameBits(r, expected));
    }
}

TYPED_TEST(RectEditInt, ThisAsTheOperandOfASumWraps) {
    // left - left and top - top are 0; right + right and bottom + bottom
    // wrap modulo 2^N.
    typedef TypeParam T;
    typedef std::numeric_limits<T> L;
    CzoRectT<T> r(L::min(), T(1), L::max(), T(2));
    r += &r;
    EXPECT_TRUE(EdgesAre(r, T(0), T(0), T(-2), T(4)));
}

TYPED_TEST(RectEditFloat, SelfInflateGivesPositiveZeros) {
    // left - left is +0 for every finite left, also -0.
    typedef TypeParam T;
    const T nz = zt::special<T>::neg_zero();
    CzoRectT<T> r(nz, T(-3.5), T(2.5), nz);
    r.InflateRect(&r);
    EXPECT_TRUE(EdgesAre(r, T(0), T(0), T(5), nz));  // -0 + -0 is -0
}

// --- Floating-point special values ---------------------------------------------------

// Symbolic floating values for the tables below.
enum F { P0, N0, ONE, TWO, M1, FIVE, NINE, INF, NINF, PNAN, NNAN, ANYNAN, DMIN, DMIN2 };

template <class T>
T fval(F f) {
    switch (f) {
        case P0:
            return T(0);
        case N0:
            return zt::special<T>::neg_zero();
        case ONE:
            return T(1);
        case TWO:
            return T(2);
        case M1:
            return T(-1);
        case FIVE:
            return T(5);
        case NINE:
            return T(9);
        case INF:
            return std::numeric_limits<T>::infinity();
        case NINF:
            return -std::numeric_limits<T>::infinity();
        case PNAN:
            return zt::special<T>::nan_payload();
        case NNAN:
            return -zt::special<T>::nan_payload();
        case ANYNAN:
            return std::numeric_limits<T>::quiet_NaN();
        case DMIN:
            return std::numeric_limits<T>::denorm_min();
        case DMIN2:
            return std::numeric_limits<T>::denorm_min() * T(2);
    }
    return T(0);
}

// ANYNAN matches any NaN; every other value matches only its own bits.
template <class T>
bool matches(T got, F want) {
    if (want == ANYNAN) return got != got;
    return same_bits(got, fval<T>(want));
}

struct FRow {
    Op op;
    F in[4];
    F a[4];
    F out[4];
};

const FRow kFloatRows[] = {
    // Stores move bits unchanged.
    {kSetRect, {ONE, ONE, ONE, ONE}, {N0, PNAN, INF, NNAN}, {N0, PNAN, INF, NNAN}},
    {kSetRect, {PNAN, PNAN, PNAN, PNAN}, {DMIN, NINF, P0, N0}, {DMIN, NINF, P0, N0}},
    // SetRectEmpty stores +0.0 bits.
    {kSetRectEmpty, {N0, N0, N0, N0}, {P0, P0, P0, P0}, {P0, P0, P0, P0}},
    {kSetRectEmpty, {PNAN, INF, NINF, NNAN}, {P0, P0, P0, P0}, {P0, P0, P0, P0}},
    // Signed zeros follow IEEE addition: -0 + -0 = -0, any other zero sum +0.
    {kOffsetRect, {N0, N0, P0, P0}, {P0, N0, P0, P0}, {P0, N0, P0, P0}},
    {kOffsetRect, {N0, N0, N0, N0}, {N0, N0, P0, P0}, {N0, N0, N0, N0}},
    {kOffsetRect, {NINF, ONE, INF, ONE}, {INF, INF, P0, P0}, {ANYNAN, INF, INF, INF}},
    {kOffsetRect, {DMIN, P0, M1, P0}, {DMIN, DMIN, P0, P0}, {DMIN2, DMIN, M1, DMIN}},  // subnormals kept
    {kOffsetRect, {PNAN, ONE, ONE, ONE}, {ONE, ONE, P0, P0}, {ANYNAN, TWO, TWO, TWO}},
    // InflateRect and DeflateRect with infinities and NaN.
    {kInflate2, {PNAN, INF, NINF, P0}, {ONE, ONE, P0, P0}, {ANYNAN, INF, NINF, ONE}},
    {kDeflate2, {P0, P0, P0, P0}, {INF, INF, P0, P0}, {INF, INF, NINF, NINF}},
    {kInflate4, {INF, NINF, INF, NINF}, {INF, NINF, NINF, INF}, {ANYNAN, ANYNAN, ANYNAN, ANYNAN}},
    {kInflate4, {N0, N0, N0, N0}, {P0, N0, N0, P0}, {N0, P0, N0, P0}},
    {kDeflate4, {N0, N0, N0, N0}, {N0, P0, P0, N0}, {N0, P0, N0, P0}},
    {kDeflate4, {ONE, ONE, ONE, ONE}, {PNAN, P0, P0, P0}, {ANYNAN, ONE, ONE, ONE}},
    // MoveToX and MoveToY: left = x is a store; the width may be infinite or NaN.
    {kMoveToX, {NINF, P0, INF, P0}, {FIVE, P0, P0, P0}, {FIVE, P0, INF, P0}},
    {kMoveToX, {INF, P0, INF, P0}, {FIVE, P0, P0, P0}, {FIVE, P0, ANYNAN, P0}},
    {kMoveToX, {P0, P0, ONE, P0}, {PNAN, P0, P0, P0}, {PNAN, P0, ANYNAN, P0}},
    {kMoveToX, {P0, P0, ONE, P0}, {N0, P0, P0, P0}, {N0, P0, ONE, P0}},
    {kMoveToY, {P0, ONE, P0, NINF}, {P0, N0, P0, P0}, {P0, N0, P0, NINF}},
    // NormalizeRect exchanges a pair only when the first edge is greater, so
    // never a pair with a NaN (left NaN stays, top 9 and bottom 1 exchange);
    // exchanges move bits.
    {kNormalizeRect, {PNAN, NINE, P0, ONE}, {P0, P0, P0, P0}, {PNAN, ONE, P0, NINE}},
    {kNormalizeRect, {NINE, PNAN, ONE, P0}, {P0, P0, P0, P0}, {ONE, PNAN, NINE, P0}},
    {kNormalizeRect, {FIVE, ONE, NNAN, P0}, {P0, P0, P0, P0}, {FIVE, P0, NNAN, ONE}},
    {kNormalizeRect, {ONE, NINE, FIVE, PNAN}, {P0, P0, P0, P0}, {ONE, NINE, FIVE, PNAN}},
    {kNormalizeRect, {PNAN, NNAN, NNAN, PNAN}, {P0, P0, P0, P0}, {PNAN, NNAN, NNAN, PNAN}},
    {kNormalizeRect, {ONE, P0, N0, P0}, {P0, P0, P0, P0}, {N0, P0, ONE, P0}},
    {kNormalizeRect, {P0, P0, N0, N0}, {P0, P0, P0, P0}, {P0, P0, N0, N0}},  // equal: +0 > -0 is false
    {kNormalizeRect, {N0, P0, P0, N0}, {P0, P0, P0, P0}, {N0, P0, P0, N0}},
    {kNormalizeRect, {INF, INF, NINF, NINF}, {P0, P0, P0, P0}, {NINF, NINF, INF, INF}},
    {kNormalizeRect, {INF, NINF, INF, NINF}, {P0, P0, P0, P0}, {INF, NINF, INF, NINF}},
    // The exchanges are unconditional and move bits.
    {kSwapLeftRight, {PNAN, N0, NNAN, INF}, {P0, P0, P0, P0}, {NNAN, N0, PNAN, INF}},
    {kSwapTopBottom, {PNAN, N0, NNAN, INF}, {P0, P0, P0, P0}, {PNAN, INF, NNAN, N0}},
    {kSwapLeftRight, {N0, ONE, P0, TWO}, {P0, P0, P0, P0}, {P0, ONE, N0, TWO}},
    {kSwapTopBottom, {ONE, DMIN, TWO, N0}, {P0, P0, P0, P0}, {ONE, N0, TWO, DMIN}},
};

TYPED_TEST(RectEditFloat, TableOfSpecialValuesForEveryNameOfEachMember) {
    typedef TypeParam T;
    for (const FRow& row : kFloatRows) {
        const CzoRectT<T> in(fval<T>(row.in[0]), fval<T>(row.in[1]), fval<T>(row.in[2]), fval<T>(row.in[3]));
        const T a[4] = {fval<T>(row.a[0]), fval<T>(row.a[1]), fval<T>(row.a[2]), fval<T>(row.a[3])};
        for (Op op : synonyms(row.op)) {
            const CzoRectT<T> got = apply(op, in, a);
            EXPECT_TRUE(matches(got.left, row.out[0]) && matches(got.top, row.out[1]) &&
                        matches(got.right, row.out[2]) && matches(got.bottom, row.out[3]))
                << op_name(op) << " on " << show(in) << " with a = (" << show(a[0]) << ", " << show(a[1]) << ", "
                << show(a[2]) << ", " << show(a[3]) << ") gave " << show(got) << ", expected "
                << show(
                       CzoRectT<T>(fval<T>(row.out[0]), fval<T>(row.out[1]), fval<T>(row.out[2]), fval<T>(row.out[3])));
        }
    }
}

// --- Floating rounding: every step rounded to T --------------------------------------

// big = 2^digits: the first power of two whose successor is not representable,
// so big + 1 ties back to big and big + 3 ties up to big + 4.
template <class T>
T big() {
    return std::ldexp(T(1), std::numeric_limits<T>::digits);
}

TYPED_TEST(RectEditFloat, EachAdditionAndSubtractionIsRoundedToT) {
    typedef TypeParam T;
    const T b = volatile_load(big<T>());
    const T one = volatile_load(T(1)), three = volatile_load(T(3));
    {
        CzoRectT<T> r(b, b, -b, one);
        r.OffsetRect(one, three);
        EXPECT_TRUE(EdgesAre(r, b, b + T(4), -(b - T(1)), T(4)));
        EXPECT_EQ(r.left, b) << "big + 1 rounds (to even) back to big";
    }
    {
        CzoRectT<T> r(-b, -b, b, b);
        r.InflateRect(one, one);
        EXPECT_TRUE(EdgesAre(r, -b, -b, b, b));
        r.InflateRect(three, three, three, three);
        EXPECT_TRUE(EdgesAre(r, -(b + T(4)), -(b + T(4)), b + T(4), b + T(4)));
    }
    {
        CzoRectT<T> r(b, b, -b, -b);
        r.DeflateRect(one, one);
        EXPECT_TRUE(EdgesAre(r, b, b, -b, -b));
        CzoRectT<T> d(three, one, three, one);
        r -= &d;
        EXPECT_TRUE(EdgesAre(r, b + T(4), b, -(b + T(4)), -b));
    }
    {
        // The largest finite value overflows to infinity, as IEEE addition does.
        const T mx = volatile_load(std::numeric_limits<T>::max());
        CzoRectT<T> r(mx, -mx, mx, T(0));
        r.OffsetRect(mx, -mx);
        EXPECT_TRUE(EdgesAre(r, std::numeric_limits<T>::infinity(), -std::numeric_limits<T>::infinity(),
                             std::numeric_limits<T>::infinity(), -mx));
    }
}

TYPED_TEST(RectEditFloat, MoveToGoesThroughTheRoundedWidth) {
    // MoveToX: w = right - left rounded to T, then right = w + x rounded to T.
    // With left = -1 and right = big + 2, w = big + 3 rounds to big + 4, so
    // moving the rectangle to where it already is still moves its right edge:
    // an exact computation (or right + (x - left)) would give big + 2.
    typedef TypeParam T;
    const T b = volatile_load(big<T>());
    const T m1 = volatile_load(T(-1));
    {
        CzoRectT<T> r(m1, T(0), b + T(2), T(0));
        r.MoveToX(m1);
        EXPECT_TRUE(EdgesAre(r, T(-1), T(0), b + T(4), T(0)));
    }
    {
        CzoRectT<T> r(T(0), m1, T(0), b + T(2));
        r.MoveToY(m1);
        EXPECT_TRUE(EdgesAre(r, T(0), T(-1), T(0), b + T(4)));
    }
    {
        CzoRectT<T> r(m1, m1, b + T(2), b + T(2));
        r.MoveToXY(m1, m1);
        EXPECT_TRUE(EdgesAre(r, T(-1), T(-1), b + T(4), b + T(4)));
    }
    {
        // The width is rounded, then the sum rounded again: w = big + 4 after
        // rounding, x = -3 gives big + 1, which rounds to big.
        CzoRectT<T> r(m1, T(0), b + T(2), T(0));
        r.MoveToX(volatile_load(T(-3)));
        EXPECT_TRUE(EdgesAre(r, T(-3), T(0), b, T(0)));
    }
}

TEST(RectEditFloatOnly, FloatMoveToXIsNotComputedInDouble) {
    // The same steps in double and one rounding to float would give 2^24 + 2.
    const float b = volatile_load(16777216.0f);
    CzoRectT<float> r(-1.0f, 0.0f, b + 2.0f, 0.0f);
    const double wide = (static_cast<double>(r.right) - r.left) + -1.0;
    ASSERT_EQ(static_cast<float>(wide), 16777218.0f);
    r.MoveToX(volatile_load(-1.0f));
    EXPECT_EQ(r.right, 16777220.0f);
    EXPECT_EQ(r.left, -1.0f);
}

TEST(RectEditFloatOnly, FloatAndDoubleDifferOnTheSameValues) {
    // 2^24 + 1 is a double but not a float: the float rectangle rounds where
    // the double one does not.
    CzoRectT<float> f(volatile_load(16777216.0f), 0.0f, 0.0f, 0.0f);
    CzoRectT<double> d(volatile_load(16777216.0), 0.0, 0.0, 0.0);
    f.OffsetRect(volatile_load(1.0f), 0.0f);
    d.OffsetRect(volatile_load(1.0), 0.0);
    EXPECT_EQ(f.left, 16777216.0f);
    EXPECT_EQ(d.left, 16777217.0);
}

// --- Integer wrap-around at the width of the coordinate type -------------------------

// A symbolic integer: k itself, MIN + k, or MAX - k, evaluated at the width of
// the coordinate type (32 bits for int; sizeof(long) * 8 bits for long).
struct W {
    int base;  // 0: k; -1: MIN + k; +1: MAX - k
    int k;
};
constexpr W Z(int k) { return W{0, k}; }
constexpr W MN(int k = 0) { return W{-1, k}; }
constexpr W MX(int k = 0) { return W{1, k}; }

template <class T>
T wval(W w) {
    typedef std::numeric_limits<T> L;
    return w.base == 0 ? T(w.k) : w.base < 0 ? static_cast<T>(L::min() + w.k) : static_cast<T>(L::max() - w.k);
}

struct WRow {
    Op op;
    W in[4];
    W a[4];
    W out[4];
};

const WRow kWrapRows[] = {
    // OffsetRect (1, 0) with right at the largest value gives the smallest.
    {kOffsetRect, {Z(0), Z(0), MX(), Z(0)}, {Z(1), Z(0), Z(0), Z(0)}, {Z(1), Z(0), MN(), Z(0)}},
    {kOffsetRect, {MN(), MN(), Z(0), Z(0)}, {Z(-1), Z(-1), Z(0), Z(0)}, {MX(), MX(), Z(-1), Z(-1)}},
    {kOffsetRect, {Z(1), Z(-1), MX(), MN()}, {MX(), MN(), Z(0), Z(0)}, {MN(), MX(), Z(-2), Z(0)}},
    {kOffsetRect, {MX(), MN(), MX(), MN()}, {Z(1), Z(-1), Z(0), Z(0)}, {MN(), MX(), MN(), MX()}},
    // InflateRect and DeflateRect across both ends.
    {kInflate2, {MN(), MN(), MX(), MX()}, {Z(1), Z(1), Z(0), Z(0)}, {MX(), MX(), MN(), MN()}},
    {kInflate4, {Z(0), MN(), Z(0), MN()}, {MN(), Z(1), MN(), Z(-1)}, {MN(), MX(), MN(), MX()}},
    {kInflate4, {MN(1), Z(0), MX(1), Z(0)}, {Z(2), Z(0), Z(2), Z(0)}, {MX(), Z(0), MN(), Z(0)}},
    {kDeflate2, {MX(), MX(), MN(), MN()}, {Z(1), Z(1), Z(0), Z(0)}, {MN(), MN(), MX(), MX()}},
    {kDeflate4, {MX(), Z(1), MN(), Z(0)}, {MX(), MX(), MX(), MX()}, {Z(-2), MN(), Z(1), MN(1)}},
    // MoveToX / MoveToY: the width wraps, and so does the new far edge.
    {kMoveToX, {MN(), Z(0), MX(), Z(0)}, {Z(0), Z(0), Z(0), Z(0)}, {Z(0), Z(0), Z(-1), Z(0)}},
    {kMoveToX, {Z(0), Z(0), Z(1), Z(0)}, {MX(), Z(0), Z(0), Z(0)}, {MX(), Z(0), MN(), Z(0)}},
    {kMoveToX, {MX(), Z(0), MN(), Z(0)}, {MN(), Z(0), Z(0), Z(0)}, {MN(), Z(0), MN(1), Z(0)}},
    {kMoveToX, {MX(), Z(0), MN(), Z(0)}, {Z(1), Z(0), Z(0), Z(0)}, {Z(1), Z(0), Z(2), Z(0)}},
    {kMoveToX, {MX(), Z(0), MX(), Z(0)}, {MN(), Z(0), Z(0), Z(0)}, {MN(), Z(0), MN(), Z(0)}},
    {kMoveToX, {Z(0), Z(0), MX(), Z(5)}, {Z(1), Z(0), Z(0), Z(0)}, {Z(1), Z(0), MN(), Z(5)}},
    {kMoveToY, {Z(0), Z(0), Z(0), Z(-1)}, {Z(0), MN(), Z(0), Z(0)}, {Z(0), MN(), Z(0), MX()}},
    {kMoveToXY, {Z(-1), Z(-1), Z(1), Z(1)}, {MX(), MX(), Z(0), Z(0)}, {MX(), MX(), MN(1), MN(1)}},
    // NormalizeRect and the exchanges at the extremes (no arithmetic).
    {kNormalizeRect, {MX(), MX(), MN(), MN()}, {Z(0), Z(0), Z(0), Z(0)}, {MN(), MN(), MX(), MX()}},
    {kSwapLeftRight, {MN(), Z(0), MX(), Z(0)}, {Z(0), Z(0), Z(0), Z(0)}, {MX(), Z(0), MN(), Z(0)}},
};

TYPED_TEST(RectEditInt, WrapAroundAtTheWidthOfTheCoordinateType) {
    typedef TypeParam T;
    for (const WRow& row : kWrapRows) {
        const CzoRectT<T> in(wval<T>(row.in[0]), wval<T>(row.in[1]), wval<T>(row.in[2]), wval<T>(row.in[3]));
        const T a[4] = {wval<T>(row.a[0]), wval<T>(row.a[1]), wval<T>(row.a[2]), wval<T>(row.a[3])};
        const CzoRectT<T> out(wval<T>(row.out[0]), wval<T>(row.out[1]), wval<T>(row.out[2]), wval<T>(row.out[3]));
        for (Op op : synonyms(row.op)) {
            SCOPED_TRACE(::testing::Message() << op_name(op) << " on " << show(in) << " with a = (" << a[0] << ", "
                                              << a[1] << ", " << a[2] << ", " << a[3] << ")");
            EXPECT_TRUE(SameBits(apply(op, in, a), out));
        }
    }
}

// What the reference model of the reliability tests (computed exactly in
// wider integers, then reduced modulo 2^N) says op gives on r with the
// arguments a.
template <class T>
CzoRectT<T> model(Op op, const CzoRectT<T>& r, const T a[4]) {
    const zt::Edges<T> q = {r.left, r.top, r.right, r.bottom};
    zt::Edges<T> e = q;
    switch (op) {
        case kOffsetRect:
            e = zt::offset(q, a[0], a[1]);
            break;
        case kMoveToX:
            e = zt::move_to_x(q, a[0]);
            break;
        case kMoveToY:
            e = zt::move_to_y(q, a[1]);
            break;
        case kMoveToXY:
            e = zt::move_to_y(zt::move_to_x(q, a[0]), a[1]);
            break;
        case kInflate2:
            e = zt::inflate(q, a[0], a[1], a[0], a[1]);
            break;
        case kInflate4:
        case kInflatePtr:
        case kPlusAssign:
        case kPlus:
            e = zt::inflate(q, a[0], a[1], a[2], a[3]);
            break;
        case kDeflate2:
            e = zt::deflate(q, a[0], a[1], a[0], a[1]);
            break;
        case kDeflate4:
        case kDeflatePtr:
        case kMinusAssign:
        case kMinus:
            e = zt::deflate(q, a[0], a[1], a[2], a[3]);
            break;
        case kSetRect:
        case kSet:
            e = {a[0], a[1], a[2], a[3]};
            break;
        case kSetRectEmpty:
            e = {T(0), T(0), T(0), T(0)};
            break;
        case kNormalizeRect:
        case kSetAlign:
            e = zt::normalized(q);
            break;
        case kSwapLeftRight:
            e = {q.r, q.t, q.l, q.b};
            break;
        case kSwapTopBottom:
            e = {q.l, q.b, q.r, q.t};
            break;
    }
    return CzoRectT<T>(e.l, e.t, e.r, e.b);
}

TYPED_TEST(RectEditInt, EveryMemberFollowsTheModelModuloTwoToTheWidth) {
    typedef TypeParam T;
    typedef std::numeric_limits<T> L;
    const T v[] = {L::min(), static_cast<T>(L::min() + 1), static_cast<T>(L::min() / 2), T(-2),   T(-1), T(0), T(1),
                   T(2),     static_cast<T>(L::max() / 2), static_cast<T>(L::max() - 1), L::max()};
    const int n = sizeof v / sizeof v[0];
    int failures = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k)
                for (int m = 0; m < n; ++m) {
                    const CzoRectT<T> in(v[i], v[j], v[k], v[m]);
                    const T a[4] = {v[m], v[k], v[j], v[i]};
                    for (Op op : kAllOps) {
                        const CzoRectT<T> got = apply(op, in, a);
                        const CzoRectT<T> want = model(op, in, a);
                        if (!SameBits(got, want) && ++failures <= 10)
                            ADD_FAILURE()
                                << op_name(op) << " on " << show(in) << " with a = (" << a[0] << ", " << a[1] << ", "
                                << a[2] << ", " << a[3] << "): got " << show(got) << ", expected " << show(want);
                    }
                }
    EXPECT_EQ(failures, 0);
}

TEST(RectEditLongWidth, LongWrapsAtItsOwnWidthNotAt32Bits) {
    // Where long is 64 bits, INT_MAX + 1 is 2^31; where it is 32 bits, it wraps
    // to INT_MIN, exactly as for int.
    const long imax = std::numeric_limits<int>::max();
    const long expected = sizeof(long) > 4 ? imax + 1 : static_cast<long>(std::numeric_limits<int>::min());
    CzoRectT<long> r(0, 0, imax, imax);
    r.OffsetRect(1, 1);
    EXPECT_EQ(r.right, expected);
    EXPECT_EQ(r.bottom, expected);
    CzoRectT<int> n(0, 0, std::numeric_limits<int>::max(), 0);
    n.OffsetRect(1, 0);
    EXPECT_EQ(n.right, std::numeric_limits<int>::min());

    // And the true extremes of long wrap into each other.
    CzoRectT<long> e(std::numeric_limits<long>::max(), 0, 0, 0);
    e.OffsetRect(1, 0);
    EXPECT_EQ(e.left, std::numeric_limits<long>::min());
}

TEST(RectEditIntOnly, OffsetPastTheLargest32BitValueGivesTheSmallest) {
    // int's largest value plus one wraps to int's smallest.
    CzoRectT<int> r(0, 0, 2147483647, 0);
    r.OffsetRect(1, 0);
    EXPECT_EQ(r.right, -2147483647 - 1);
    EXPECT_EQ(r.left, 1);
}

}  // namespace
