// Property tests (RapidCheck, run by GoogleTest) of the points and the
// vectors against their reference models (point_model.h, vector_model.h):
// every member on random operands, drawn from the named extremes, small
// integers, raw bit patterns, moderate values (where a fused or a
// reordered product shows) and partners half a unit in the last place away
// (where a second rounding shows). A failing case is shrunk before it is
// reported.
//
// The checks take the class under test as a parameter, so that the fixed
// cases at the end can show that each model catches a fault of its kind:
// a stand-in class with one member written wrongly fails on its case,
// where the library's class passes.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <zo/point.h>
#include <zo/vector.h>

#include "check_report.h"
#include "generators.h"
#include "point_model.h"
#include "support/point.h"
#include "support/vector.h"
#include "vector_model.h"

namespace {

using zt::PointValue;
using zt::Report;
using zt::VectorValue;

// --- Checks --------------------------------------------------------------------------

template <class T>
std::string text(PointValue<T> p) {
    return zt::show(CzoPointT<T>(p.x, p.y));
}
inline std::string text(VectorValue v) { return zt::show(CzoVectorT<double>(v.x, v.y, v.z)); }

template <class T>
PointValue<T> value(const CzoPointT<T>& p) {
    return {p.x, p.y};
}
inline VectorValue value(const CzoVectorT<double>& v) { return {v.x, v.y, v.z}; }

template <class T>
bool same_bits(PointValue<T> a, PointValue<T> b) {
    return zt::same_bits(a.x, b.x) && zt::same_bits(a.y, b.y);
}
template <class T>
bool same_value(PointValue<T> a, PointValue<T> b) {
    return zt::same_value(a.x, b.x) && zt::same_value(a.y, b.y);
}
inline bool same_bits(VectorValue a, VectorValue b) {
    return zt::same_bits(a.x, b.x) && zt::same_bits(a.y, b.y) && zt::same_bits(a.z, b.z);
}
inline bool same_value(VectorValue a, VectorValue b) {
    return zt::same_value(a.x, b.x) && zt::same_value(a.y, b.y) && zt::same_value(a.z, b.z);
}

// got must be want: the same bits where exact is set (copies, negation),
// else the same value (arithmetic, where no NaN payload is fixed).
template <class V>
void expect(Report& rep, const char* what, V got, V want, bool exact, const std::string& operands) {
    if (exact ? same_bits(got, want) : same_value(got, want)) return;
    rep.fail(std::string(what) + " of " + operands + " gives " + text(got) + ", want " + text(want));
}
inline void expect_scalar(Report& rep, const char* what, double got, double want, const std::string& operands) {
    if (zt::same_value(got, want)) return;
    rep.fail(std::string(what) + " of " + operands + " gives " + zt::show(got) + ", want " + zt::show(want));
}
inline void expect_answer(Report& rep, const char* what, bool got, bool want, const std::string& operands) {
    if (got != want) rep.fail(std::string(what) + " of " + operands + " gives " + (got ? "true" : "false"));
}

// made_a, constructed from the value a, holds a bit for bit, and so do its
// copy, a copy of made_b assigned from it, and a copy of made_b given a by
// the setter (SetPoint or set, named by set_name).
template <class C, class Val, class Set>
void check_copies(Report& rep, const C& made_a, const C& made_b, Val a, const char* set_name, Set set,
                  const std::string& ops) {
    expect(rep, "construction", value(made_a), a, true, ops);
    const C copy(made_a);
    expect(rep, "copy construction", value(copy), a, true, ops);
    C assigned(made_b);
    assigned = made_a;
    expect(rep, "copy assignment", value(assigned), a, true, ops);
    C changed(made_b);
    set(changed, a);
    expect(rep, set_name, value(changed), a, true, ops);
}

// The in-place sums of made_a and made_b (the values a and b): += and
// Offset by the object give sum, Offset by the components (offset_by, named
// by offset_name) gives sum, and -= gives diff.
template <class C, class Val, class OffsetBy>
void check_in_place_sums(Report& rep, const C& made_a, C made_b, Val b, Val sum, Val diff, const char* offset_name,
                         OffsetBy offset_by, const std::string& ops) {
    C p = made_a;
    p += made_b;
    expect(rep, "a += b", value(p), sum, false, ops);
    C q = made_a;
    q.Offset(made_b);
    expect(rep, "a.Offset(b)", value(q), sum, false, ops);
    C r = made_a;
    offset_by(r, b);
    expect(rep, offset_name, value(r), sum, false, ops);
    C s = made_a;
    s -= made_b;
    expect(rep, "a -= b", value(s), diff, false, ops);
}

// Every member of the point class P (CzoPointT<T>, a named point, or a
// stand-in) on the points a and b and the amounts (dx, dy).
template <class P, class T>
Report check_point(PointValue<T> a, PointValue<T> b, T dx, T dy) {
    Report rep;
    const std::string ops = text(a) + " and " + text(b);
    const P pa(a.x, a.y), pb(b.x, b.y);
    check_copies(
        rep, pa, pb, a, "SetPoint", [](P& p, PointValue<T> v) { p.SetPoint(v.x, v.y); }, ops);
    const bool eq = zt::model_equal(a, b);
    expect_answer(rep, "a == b", pa == pb, eq, ops);
    expect_answer(rep, "b == a", pb == pa, eq, ops);
    expect_answer(rep, "a != b", pa != pb, !eq, ops);
    expect_answer(rep, "a == a", pa == pa, zt::model_equal(a, a), ops);
    expect_answer(rep, "a != a", pa != pa, !zt::model_equal(a, a), ops);

    const PointValue<T> sum = zt::model_plus(a, b), diff = zt::model_minus(a, b);
    expect(rep, "a + b", value(pa + pb), sum, false, ops);
    expect(rep, "a - b", value(pa - pb), diff, false, ops);
    expect(rep, "-a", value(-pa), zt::model_negate(a), true, ops);
    {
        check_in_place_sums(
            rep, pa, pb, b, sum, diff, "a.Offset(b.x, b.y)", [](P& p, PointValue<T> v) { p.Offset(v.x, v.y); }, ops);
        P o = pa;
        o.Offset(dx, dy);
        expect(rep, "a.Offset(dx, dy)", value(o), zt::model_plus(a, PointValue<T>{dx, dy}), false, ops);
        P self = pa;
        self += zt::same_object(self);
        expect(rep, "a += a", value(self), zt::model_plus(a, a), false, ops);
        P self2 = pa;
        self2 -= zt::same_object(self2);
        expect(rep, "a -= a", value(self2), zt::model_minus(a, a), false, ops);
    }
    expect(rep, "the operand after the calls", value(pb), b, true, ops);
    return rep;
}

// Every member of the vector class V (CzoVectorT<double>, zoVector3d or a
// stand-in) on the vectors a and b and the factor s.
template <class V>
Report check_vector(VectorValue a, VectorValue b, double s) {
    Report rep;
    const std::string ops = text(a) + " and " + text(b) + ", s " + zt::show(s);
    V va(a.x, a.y, a.z), vb(b.x, b.y, b.z);
    check_copies(
        rep, va, vb, a, "set", [](V& v, VectorValue w) { v.set(w.x, w.y, w.z); }, ops);
    const bool eq = zt::model_equal(a, b);
    expect_answer(rep, "a == b", va == vb, eq, ops);
    expect_answer(rep, "b == a", vb == va, eq, ops);
    expect_answer(rep, "a != b", va != vb, !eq, ops);
    expect_answer(rep, "a == a", va == va, zt::model_equal(a, a), ops);

    const VectorValue sum = zt::model_plus(a, b), diff = zt::model_minus(a, b);
    expect(rep, "a + b", value(va + vb), sum, false, ops);
    expect(rep, "a - b", value(va - vb), diff, false, ops);
    expect(rep, "-a", value(-va), zt::model_negate(a), true, ops);
    expect(rep, "a * s", value(va * s), zt::model_scale(a, s), false, ops);
    expect(rep, "a * b (cross)", value(va * vb), zt::model_cross(a, b), false, ops);
    expect(rep, "a * a (cross)", value(va * va), zt::model_cross(a, a), false, ops);
    expect_scalar(rep, "a.Dot(b)", va.Dot(vb), zt::model_dot(a, b), ops);
    expect_scalar(rep, "a.Dot(a)", va.Dot(va), zt::model_dot(a, a), ops);
    expect_scalar(rep, "a.Mag()", va.Mag(), zt::model_mag(a), ops);
    expect_scalar(rep, "a.getLength()", va.getLength(), zt::model_length(a), ops);
    {
        V n = va;
        n.Normalize();
        expect(rep, "a.Normalize()", value(n), zt::model_normalized(a), false, ops);
        check_in_place_sums(
            rep, va, vb, b, sum, diff, "a.Offset(b.x, b.y, b.z)", [](V& v, VectorValue w) { v.Offset(w.x, w.y, w.z); },
            ops);
    }
    expect(rep, "the operand after the calls", value(vb), b, true, ops);
    return rep;
}

// --- Generators ----------------------------------------------------------------------

// A coordinate of gen_coordinate, or a moderate value (for the floating
// types).
template <class T>
rc::Gen<T> coordinate() {
    return rc::gen::oneOf(zt::gen_named<T>(), zt::gen_small<T>(), zt::gen_raw<T>(), zt::gen_moderate<T>());
}
template <>
rc::Gen<long> coordinate<long>() {
    return zt::gen_coordinate<long>();
}

// A partner of a: half a unit in a's last place, just above (so the exact
// sum lies just past the midpoint and rounds up, where a second rounding
// through a wider format would round to even), or a plain coordinate.
template <class T>
T partner(T a) {
    if (std::is_integral<T>::value || !*rc::gen::arbitrary<bool>()) return *coordinate<T>();
    int e = 0;
    std::frexp(a, &e);
    const int p = std::numeric_limits<T>::digits;
    return static_cast<T>(std::ldexp(T(1) + std::ldexp(T(1), 1 - p), e - p - 1));
}

template <class T>
PointValue<T> point_gen() {
    return {*coordinate<T>(), *coordinate<T>()};
}
VectorValue vector_gen() { return {*coordinate<double>(), *coordinate<double>(), *coordinate<double>()}; }

template <class T>
void points_agree_with_the_model() {
    const PointValue<T> a = point_gen<T>();
    const PointValue<T> b = {partner(a.x), partner(a.y)};
    const T dx = partner(a.x), dy = *coordinate<T>();
    const Report rep = check_point<CzoPointT<T>>(a, b, dx, dy);
    if (!rep.ok()) RC_FAIL(rep.first());
}
template <class N, class T>
void named_points_agree_with_the_model() {
    const PointValue<T> a = point_gen<T>(), b = point_gen<T>();
    const Report rep = check_point<N>(a, b, *coordinate<T>(), *coordinate<T>());
    if (!rep.ok()) RC_FAIL(rep.first());
}

RC_GTEST_PROP(PointProperties_long, EveryMemberAgreesWithTheReferenceModel, ()) { points_agree_with_the_model<long>(); }
RC_GTEST_PROP(PointProperties_float, EveryMemberAgreesWithTheReferenceModel, ()) {
    points_agree_with_the_model<float>();
}
RC_GTEST_PROP(PointProperties_double, EveryMemberAgreesWithTheReferenceModel, ()) {
    points_agree_with_the_model<double>();
}
RC_GTEST_PROP(PointProperties_named, EveryInheritedMemberAgreesWithTheReferenceModel, ()) {
    named_points_agree_with_the_model<CzoPoint, long>();
    named_points_agree_with_the_model<CzoPointf, float>();
    named_points_agree_with_the_model<CzoPointd, double>();
}

RC_GTEST_PROP(VectorProperties, EveryMemberAgreesWithTheReferenceModel, ()) {
    const VectorValue a = vector_gen(), b = vector_gen();
    const double s = *coordinate<double>();
    const Report rep = check_vector<CzoVectorT<double>>(a, b, s);
    if (!rep.ok()) RC_FAIL(rep.first());
}
RC_GTEST_PROP(VectorProperties, ZoVector3dAndItsOwnProductsAgreeWithTheReferenceModel, ()) {
    const Report rep = check_vector<zoVector3d>(vector_gen(), vector_gen(), *coordinate<double>());
    if (!rep.ok()) RC_FAIL(rep.first());
}

// --- Each model catches a fault of its kind ------------------------------------------
// A stand-in for the class under test with one member written wrongly, and
// the case that shows it: the check of the stand-in fails, the check of the
// library's class passes.

// A sum that saturates at the limits instead of wrapping around.
struct SaturatingSum : CzoPointT<long> {
    using CzoPointT<long>::CzoPointT;
    CzoPointT<long> operator+(CzoPointT<long> p) const {
        const long big = std::numeric_limits<long>::max(), small = std::numeric_limits<long>::min();
        auto sat = [&](long a, long b) { return b > 0 && a > big - b ? big : b < 0 && a < small - b ? small : a + b; };
        return CzoPointT<long>(sat(x, p.x), sat(y, p.y));
    }
};

// Negation as a subtraction from zero: -(+0) comes out +0.
struct NegationBySubtraction : CzoPointT<double> {
    using CzoPointT<double>::CzoPointT;
    using CzoPointT<double>::operator-;
    CzoPointT<double> operator-() const { return CzoPointT<double>(0.0 - x, 0.0 - y); }
};

// Equality of the bit patterns: -0 differs from +0 and a NaN equals itself.
struct BitwiseEquality : CzoPointT<float> {
    using CzoPointT<float>::CzoPointT;
    bool operator==(CzoPointT<float> p) const { return zt::same_bits(x, p.x) && zt::same_bits(y, p.y); }
    bool operator!=(CzoPointT<float> p) const { return !operator==(p); }
};

// A sum rounded first to the x87 extended format, then to double.
struct SumRoundedTwice : CzoPointT<double> {
    using CzoPointT<double>::CzoPointT;
    CzoPointT<double> operator+(CzoPointT<double> p) const {
        const volatile long double sx = static_cast<long double>(x) + p.x, sy = static_cast<long double>(y) + p.y;
        return CzoPointT<double>(static_cast<double>(sx), static_cast<double>(sy));
    }
};

TEST(PointModel, CatchesASumThatSaturatesInsteadOfWrapping) {
    const long max = std::numeric_limits<long>::max();
    const PointValue<long> a = {max, 0}, b = {1, -1};
    EXPECT_TRUE(check_point<CzoPointT<long>>(a, b, 0L, 0L).ok());
    EXPECT_FALSE(check_point<SaturatingSum>(a, b, 0L, 0L).ok());
}

TEST(PointModel, CatchesANegationBySubtractionFromZero) {
    const PointValue<double> a = {0.0, 1.0}, b = {2.0, 3.0};
    EXPECT_TRUE(check_point<CzoPointT<double>>(a, b, 0.0, 0.0).ok());
    const Report rep = check_point<NegationBySubtraction>(a, b, 0.0, 0.0);
    EXPECT_FALSE(rep.ok());
    EXPECT_NE(rep.first().find("-a"), std::string::npos) << rep.first();
}

TEST(PointModel, CatchesAnEqualityOfTheBitPatterns) {
    const PointValue<float> a = {0.0f, 1.0f}, b = {-0.0f, 1.0f};
    EXPECT_TRUE(check_point<CzoPointT<float>>(a, b, 0.0f, 0.0f).ok());
    EXPECT_FALSE(check_point<BitwiseEquality>(a, b, 0.0f, 0.0f).ok());
}

TEST(PointModel, CatchesASumRoundedTwice) {
    if (LDBL_MANT_DIG != 64) GTEST_SKIP() << "long double is not the x87 extended format here";
    // 1 + (2^-53 + 2^-105) rounds up to 1 + 2^-52 once; through 64 bits it
    // lands on the midpoint and rounds to even, 1.
    const PointValue<double> a = {1.0, 3.0}, b = {0x1p-53 + 0x1p-105, 0.0};
    EXPECT_TRUE(check_point<CzoPointT<double>>(a, b, 0.0, 0.0).ok());
    EXPECT_FALSE(check_point<SumRoundedTwice>(a, b, 0.0, 0.0).ok());
}

// Dot with the first product fused into the sum.
struct FusedDot : CzoVectorT<double> {
    using CzoVectorT<double>::CzoVectorT;
    double Dot(CzoVectorT<double> v) { return std::fma(x, v.x, y * v.y) + z * v.z; }
};

// The cross product with one product of each component fused.
struct FusedCross : CzoVectorT<double> {
    using CzoVectorT<double>::CzoVectorT;
    using CzoVectorT<double>::operator*;
    CzoVectorT<double> operator*(CzoVectorT<double>& v) const {
        return CzoVectorT<double>(std::fma(y, v.z, -(z * v.y)), std::fma(z, v.x, -(x * v.z)),
                                  std::fma(x, v.y, -(y * v.x)));
    }
};

// Normalize multiplying by the reciprocal of the length.
struct ReciprocalNormalize : CzoVectorT<double> {
    using CzoVectorT<double>::CzoVectorT;
    void Normalize() {
        double len = getLength();
        if (len == 0) len = 1;
        const double inv = 1 / len;
        x *= inv;
        y *= inv;
        z *= inv;
    }
};

// 1 + 2^-27 and 1 - 2^-27: their product rounds to 1, fused it keeps -2^-54.
const double kA = 1 + 0x1p-27, kB = 1 - 0x1p-27;

TEST(VectorModel, CatchesAFusedDot) {
    const VectorValue a = {kA, 1, 0}, b = {kB, -1, 0};
    EXPECT_TRUE(check_vector<CzoVectorT<double>>(a, b, 1).ok());
    EXPECT_FALSE(check_vector<FusedDot>(a, b, 1).ok());
}

TEST(VectorModel, CatchesAFusedCrossProduct) {
    const VectorValue a = {kA, kA, kA}, b = {kB, kB, kB};
    EXPECT_TRUE(check_vector<CzoVectorT<double>>(a, b, 1).ok());
    EXPECT_FALSE(check_vector<FusedCross>(a, b, 1).ok());
}

TEST(VectorModel, CatchesANormalizeByTheReciprocal) {
    const VectorValue a = {4.1504002814662009, 7.0429628954678414, 6.0404745087527383}, b = {1, 2, 3};
    EXPECT_TRUE(check_vector<CzoVectorT<double>>(a, b, 1).ok());
    EXPECT_FALSE(check_vector<ReciprocalNormalize>(a, b, 1).ok());
}

}  // namespace
