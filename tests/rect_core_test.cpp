// The rectangle template core and its object model:
// construction, copying bit for bit, equality, destruction through the
// template, arrays, the exact signatures and the object model.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "support.h"

namespace {

// --- Helpers ------------------------------------------------------------------

using zt::AllCoords;
using zt::CoordNames;
using zt::EdgesAre;
using zt::FloatCoords;
using zt::IntCoords;
using zt::is_detected;
using zt::same_bits;
using zt::SameEdges;
using zt::show;
using zt::show_rect;

// The expression forms that the signature checks call on an R (a
// reference type, const or not).
template <class R>
using call_getWidth = decltype(std::declval<R>().getWidth());
template <class R>
using call_getHeight = decltype(std::declval<R>().getHeight());
template <class R>
using call_getCenter = decltype(std::declval<R>().getCenter());
template <class R>
using call_getVCenter = decltype(std::declval<R>().getVCenter());
template <class R>
using call_getCheckWidthIn = decltype(std::declval<R>().getCheckWidthIn(0.0));
template <class R>
using call_getCheckHeightIn = decltype(std::declval<R>().getCheckHeightIn(0.0));
template <class R>
using call_getCheckAreaIn = decltype(std::declval<R>().getCheckAreaIn(0.0, 0.0));
template <class R>
using call_Width = decltype(std::declval<R>().Width());
template <class R>
using call_Height = decltype(std::declval<R>().Height());
template <class R>
using call_IsRectEmpty = decltype(std::declval<R>().IsRectEmpty());
template <class R>
using call_IsRectNull = decltype(std::declval<R>().IsRectNull());
template <class R>
using call_PtInRect = decltype(std::declval<R>().PtInRect(0, 0));
template <class R>
using call_MulDiv = decltype(std::declval<R>().MulDiv(1, 1));
template <class R, class P>
using call_plus = decltype(std::declval<R>() + std::declval<P>());
template <class R, class P>
using call_minus = decltype(std::declval<R>() - std::declval<P>());
template <class R, class P>
using call_EqualRect = decltype(std::declval<R>().EqualRect(std::declval<P>()));
template <class R, class P>
using call_CopyRectFrom = decltype(std::declval<R>().CopyRect(std::declval<P>()));
template <class R, class S>
using call_eq = decltype(std::declval<R>() == std::declval<S>());
template <class R, class S>
using call_ne = decltype(std::declval<R>() != std::declval<S>());
template <class R, class S>
using call_assign = decltype(std::declval<R>() = std::declval<S>());

// A plain struct with what a rectangle may hold: the dispatch pointer of its
// virtual destructor and four fields.
template <class T>
struct FourFieldsAndVptr {
    void* vptr;
    T a, b, c, d;
};

// --- Compile-time checks of the template's signatures -------------------------

template <class T>
struct TemplateSignatures {
    typedef CzoRectT<T> C;

    // Exact member types (each cast compiles only if a member of exactly
    // that type exists; is_same on a non-overloaded member also rules out a
    // second overload).
    static_assert(std::is_same<decltype(&C::operator=), void (C::*)(const C&)>::value,
                  "operator= takes a const reference and returns nothing");
    static_assert(std::is_same<decltype(&C::CopyRect), void (C::*)(const C*)>::value,
                  "CopyRect takes a pointer to a const rectangle, is non-const and returns nothing");
    static_assert(std::is_same<decltype(&C::EqualRect), bool (C::*)(const C*) const>::value,
                  "EqualRect takes a pointer to a const rectangle and is const");
    static_assert(std::is_same<decltype(&C::operator==), bool (C::*)(const C&) const>::value,
                  "operator== takes a const reference and is const");
    static_assert(std::is_same<decltype(&C::operator!=), bool (C::*)(const C&) const>::value,
                  "operator!= takes a const reference and is const");
    static_assert(std::is_same<decltype(static_cast<C (C::*)(C*) const>(&C::operator+)), C (C::*)(C*) const>::value,
                  "operator+ takes a pointer to a non-const rectangle, is const and returns CzoRectT<T>");
    static_assert(std::is_same<decltype(static_cast<C (C::*)(C*) const>(&C::operator-)), C (C::*)(C*) const>::value,
                  "operator- takes a pointer to a non-const rectangle, is const and returns CzoRectT<T>");
    static_assert(std::is_same<decltype(&C::getWidth), T (C::*)()>::value, "getWidth is non-const");
    static_assert(std::is_same<decltype(&C::getHeight), T (C::*)()>::value, "getHeight is non-const");
    static_assert(std::is_same<decltype(&C::getCenter), T (C::*)()>::value, "getCenter is non-const");
    static_assert(std::is_same<decltype(&C::getVCenter), T (C::*)()>::value, "getVCenter is non-const");
    static_assert(std::is_same<decltype(&C::getCheckWidthIn), bool (C::*)(double)>::value,
                  "getCheckWidthIn takes a double whatever T and is non-const");
    static_assert(std::is_same<decltype(&C::getCheckHeightIn), bool (C::*)(double)>::value,
                  "getCheckHeightIn takes a double whatever T and is non-const");
    static_assert(std::is_same<decltype(&C::getCheckAreaIn), bool (C::*)(double, double)>::value,
                  "getCheckAreaIn takes two doubles whatever T and is non-const");
    static_assert(std::is_same<decltype(&C::Width), T (C::*)() const>::value, "Width is const");
    static_assert(std::is_same<decltype(&C::Height), T (C::*)() const>::value, "Height is const");
    static_assert(std::is_same<decltype(&C::IsRectEmpty), bool (C::*)() const>::value, "IsRectEmpty is const");
    static_assert(std::is_same<decltype(&C::IsRectNull), bool (C::*)() const>::value, "IsRectNull is const");
    static_assert(std::is_same<decltype(&C::PtInRect), bool (C::*)(T, T) const>::value,
                  "PtInRect takes two T by value and is const");
    static_assert(std::is_same<decltype(&C::MulDiv), C (C::*)(T, T) const>::value,
                  "MulDiv takes two T, is const and returns CzoRectT<T>");

    // What callers can and cannot write.
    static_assert(std::is_same<call_assign<C&, const C&>, void>::value, "a = b has type void: no chaining");
    static_assert(!is_detected<call_assign, call_assign<C&, const C&>, const C&>::value,
                  "(a = b) = c does not compile");
    static_assert(is_detected<call_CopyRectFrom, C&, const C*>::value, "CopyRect accepts a pointer to const");
    static_assert(!is_detected<call_CopyRectFrom, const C&, const C*>::value,
                  "CopyRect is not callable on a const rectangle");
    static_assert(is_detected<call_EqualRect, const C&, const C*>::value,
                  "EqualRect: const rectangle, pointer to const");
    static_assert(is_detected<call_eq, const C&, const C&>::value, "== on two const rectangles");
    static_assert(is_detected<call_ne, const C&, const C&>::value, "!= on two const rectangles");
    static_assert(std::is_same<call_plus<const C&, C*>, C>::value, "const rect + pointer gives CzoRectT<T>");
    static_assert(std::is_same<call_minus<const C&, C*>, C>::value, "const rect - pointer gives CzoRectT<T>");
    static_assert(!is_detected<call_plus, const C&, const C*>::value, "operator+ does not take a pointer to const");
    static_assert(!is_detected<call_minus, const C&, const C*>::value, "operator- does not take a pointer to const");

    static_assert(is_detected<call_getWidth, C&>::value && !is_detected<call_getWidth, const C&>::value,
                  "getWidth non-const");
    static_assert(is_detected<call_getHeight, C&>::value && !is_detected<call_getHeight, const C&>::value,
                  "getHeight non-const");
    static_assert(is_detected<call_getCenter, C&>::value && !is_detected<call_getCenter, const C&>::value,
                  "getCenter non-const");
    static_assert(is_detected<call_getVCenter, C&>::value && !is_detected<call_getVCenter, const C&>::value,
                  "getVCenter non-const");
    static_assert(is_detected<call_getCheckWidthIn, C&>::value && !is_detected<call_getCheckWidthIn, const C&>::value,
                  "getCheckWidthIn non-const");
    static_assert(is_detected<call_getCheckHeightIn, C&>::value && !is_detected<call_getCheckHeightIn, const C&>::value,
                  "getCheckHeightIn non-const");
    static_assert(is_detected<call_getCheckAreaIn, C&>::value && !is_detected<call_getCheckAreaIn, const C&>::value,
                  "getCheckAreaIn non-const");
    static_assert(is_detected<call_Width, const C&>::value, "Width callable on a const rectangle");
    static_assert(is_detected<call_Height, const C&>::value, "Height callable on a const rectangle");
    static_assert(is_detected<call_IsRectEmpty, const C&>::value, "IsRectEmpty callable on a const rectangle");
    static_assert(is_detected<call_IsRectNull, const C&>::value, "IsRectNull callable on a const rectangle");
    static_assert(is_detected<call_PtInRect, const C&>::value, "PtInRect callable on a const rectangle");
    static_assert(std::is_same<call_MulDiv<const C&>, C>::value,
                  "MulDiv callable on a const rectangle, gives CzoRectT<T>");
    static_assert(std::is_same<decltype(std::declval<C&>().Width()), T>::value, "Width returns T");
    static_assert(std::is_same<decltype(std::declval<C&>().getCenter()), T>::value, "getCenter returns T");

    // Construction and object model.
    static_assert(std::is_default_constructible<C>::value, "default constructor");
    static_assert(std::is_constructible<C, T, T, T, T>::value, "constructor from four edges");
    static_assert(std::is_copy_constructible<C>::value, "copy constructor");
    static_assert(std::is_constructible<C, const C&>::value, "copy constructor from a const reference");
    static_assert(std::is_polymorphic<C>::value, "CzoRectT<T> is polymorphic");
    static_assert(std::has_virtual_destructor<C>::value, "CzoRectT<T> has a virtual destructor");
    static_assert(!std::is_abstract<C>::value, "CzoRectT<T> is not abstract");
    static_assert(std::is_destructible<C>::value, "public destructor");
    static_assert(sizeof(C) == sizeof(FourFieldsAndVptr<T>), "four fields and the dispatch pointer, nothing more");
    static_assert(std::is_same<decltype(C::left), T>::value && std::is_same<decltype(C::top), T>::value &&
                      std::is_same<decltype(C::right), T>::value && std::is_same<decltype(C::bottom), T>::value,
                  "the four fields have type T");
};
template struct TemplateSignatures<int>;
template struct TemplateSignatures<long>;
template struct TemplateSignatures<float>;
template struct TemplateSignatures<double>;

template <class N, class T>
struct NamedObjectModel {
    static_assert(std::is_base_of<CzoRectT<T>, N>::value, "derives from CzoRectT<T>");
    static_assert(std::is_convertible<N*, CzoRectT<T>*>::value, "public derivation");
    static_assert(std::is_polymorphic<N>::value, "named rectangle is polymorphic");
    static_assert(std::has_virtual_destructor<N>::value, "named rectangle has a virtual destructor");
    static_assert(!std::is_abstract<N>::value, "named rectangle is not abstract");
    static_assert(sizeof(N) == sizeof(CzoRectT<T>), "a named rectangle adds no field");
};
template struct NamedObjectModel<CzoRectn, int>;
template struct NamedObjectModel<CzoRect, long>;
template struct NamedObjectModel<CzoRectf, float>;
template struct NamedObjectModel<CzoRectd, double>;

// --- Probes for destruction -----------------------------------------------------

// A class derived from a named rectangle whose destructor and deallocation
// record that they ran, so that a delete through CzoRectT<T>* shows which
// destructor and which deallocation function it reached.
std::vector<std::string>* g_log = nullptr;
void* (*volatile g_alloc)(std::size_t) = std::malloc;
void (*volatile g_release)(void*) = std::free;

template <class N>
struct Probe : N {
    Probe() {}
    ~Probe() override {
        if (g_log) g_log->push_back("~Probe " + std::to_string(static_cast<long>(this->left)));
    }
    // The storage comes from malloc and goes back to free, called through
    // pointers that the optimiser cannot follow, so that its allocation
    // checks see only these class-specific functions, which match.
    static void* operator new(std::size_t n) { return checked(g_alloc(n)); }
    static void* operator new[](std::size_t n) { return checked(g_alloc(n)); }
    static void operator delete(void* p, std::size_t n) {
        if (g_log) g_log->push_back("delete " + std::to_string(n));
        g_release(p);
    }
    static void operator delete[](void* p) {
        if (g_log) g_log->push_back("delete[]");
        g_release(p);
    }
    static void* checked(void* p) {
        if (!p) throw std::bad_alloc();
        return p;
    }
};

// A class derived from the template that redeclares every member with the
// template's exact signature (checked above). Since the destructor is the
// template's only virtual member, a call through a CzoRectT<T>& reaches the
// template's member, never one of these.
template <class T>
struct VirtualSpy : CzoRectT<T> {
    typedef CzoRectT<T> C;
    mutable int hits = 0;
    VirtualSpy() : C(T(0), T(0), T(1), T(1)) {}
    ~VirtualSpy() override {}
    void operator=(const C&) { ++hits; }
    void CopyRect(const C*) { ++hits; }
    bool operator==(const C&) const { return ++hits, true; }
    bool EqualRect(const C*) const { return ++hits, true; }
    bool operator!=(const C&) const { return ++hits, true; }
    void SetRect(T, T, T, T) { ++hits; }
    void set(T, T, T, T) { ++hits; }
    void SetRectEmpty() { ++hits; }
    void OffsetRect(T, T) { ++hits; }
    void MoveToX(T) { ++hits; }
    void MoveToY(T) { ++hits; }
    void MoveToXY(T, T) { ++hits; }
    void InflateRect(T, T) { ++hits; }
    void InflateRect(T, T, T, T) { ++hits; }
    void InflateRect(C*) { ++hits; }
    void operator+=(C*) { ++hits; }
    void DeflateRect(T, T) { ++hits; }
    void DeflateRect(T, T, T, T) { ++hits; }
    void DeflateRect(C*) { ++hits; }
    void operator-=(C*) { ++hits; }
    C operator+(C*) const { return ++hits, C(*this); }
    C operator-(C*) const { return ++hits, C(*this); }
    void NormalizeRect() { ++hits; }
    void setAlign() { ++hits; }
    void SwapLeftRight() { ++hits; }
    void SwapTopBottom() { ++hits; }
    T Width() const { return ++hits, T(0); }
    T Height() const { return ++hits, T(0); }
    T getWidth() { return ++hits, T(0); }
    T getHeight() { return ++hits, T(0); }
    T getCenter() { return ++hits, T(0); }
    T getVCenter() { return ++hits, T(0); }
    bool IsRectEmpty() const { return ++hits, true; }
    bool IsRectNull() const { return ++hits, true; }
    bool PtInRect(T, T) const { return ++hits, true; }
    bool getCheckWidthIn(double) { return ++hits, true; }
    bool getCheckHeightIn(double) { return ++hits, true; }
    bool getCheckAreaIn(double, double) { return ++hits, true; }
    C MulDiv(T, T) const { return ++hits, C(*this); }
    bool IntersectRect(C*, C*) { return ++hits, true; }
    bool UnionRect(C*, C*) { return ++hits, true; }
};

template <class T>
void CheckNoVirtualMemberButTheDestructor() {
    typedef CzoRectT<T> C;
    VirtualSpy<T> spy;
    C& r = spy;
    const C& cr = spy;
    C other(T(0), T(0), T(1), T(1));
    const T one = T(1), zero = T(0);
    (void)(cr == other);
    (void)cr.EqualRect(&other);
    (void)(cr != other);
    (void)(cr + &other);
    (void)(cr - &other);
    (void)cr.Width();
    (void)cr.Height();
    (void)cr.IsRectEmpty();
    (void)cr.IsRectNull();
    (void)cr.PtInRect(zero, zero);
    (void)cr.MulDiv(one, one);
    (void)r.getWidth();
    (void)r.getHeight();
    (void)r.getCenter();
    (void)r.getVCenter();
    (void)r.getCheckWidthIn(0.0);
    (void)r.getCheckHeightIn(0.0);
    (void)r.getCheckAreaIn(0.0, 0.0);
    (void)r.IntersectRect(&other, &other);
    (void)r.UnionRect(&other, &other);
    r.SetRect(zero, zero, one, one);
    r.set(zero, zero, one, one);
    r.SetRectEmpty();
    r.OffsetRect(zero, zero);
    r.MoveToX(zero);
    r.MoveToY(zero);
    r.MoveToXY(zero, zero);
    r.InflateRect(zero, zero);
    r.InflateRect(zero, zero, zero, zero);
    r.InflateRect(&other);
    r += &other;
    r.DeflateRect(zero, zero);
    r.DeflateRect(zero, zero, zero, zero);
    r.DeflateRect(&other);
    r -= &other;
    r.NormalizeRect();
    r.setAlign();
    r.SwapLeftRight();
    r.SwapTopBottom();
    r.CopyRect(&other);
    r = other;
    EXPECT_EQ(spy.hits, 0) << "a member other than the destructor dispatched to the derived class";
    EXPECT_TRUE(EdgesAre(r, T(0), T(0), T(1), T(1)));  // the template's members did the work
}

TEST(RectCoreObjectModel, TheDestructorIsTheOnlyVirtualMember) {
    CheckNoVirtualMemberButTheDestructor<int>();
    CheckNoVirtualMemberButTheDestructor<long>();
    CheckNoVirtualMemberButTheDestructor<float>();
    CheckNoVirtualMemberButTheDestructor<double>();
}

// --- Typed fixtures ---------------------------------------------------------------

template <class T>
class RectCoreAll : public ::testing::Test {};
TYPED_TEST_SUITE(RectCoreAll, AllCoords, CoordNames);

template <class T>
class RectCoreFloat : public ::testing::Test {};
TYPED_TEST_SUITE(RectCoreFloat, FloatCoords, CoordNames);

template <class T>
class RectCoreInt : public ::testing::Test {};
TYPED_TEST_SUITE(RectCoreInt, IntCoords, CoordNames);

// Edge quadruples that every coordinate type holds exactly.
const int kQuads[][4] = {
    {10, 20, 0, 5},      // inverted: nothing swapped
    {0, 0, 0, 0},        // all zero
    {1, 2, 3, 4},        // ordinary
    {-3, -4, -5, -6},    // negative and inverted
    {-100, 7, 100, -7},  // mixed
    {5, 5, 5, 5},        // degenerate
};

// --- Construction -----------------------------------------------------------------

TYPED_TEST(RectCoreAll, ConstructorStoresEdgesUnchanged) {
    typedef TypeParam T;
    for (const auto& q : kQuads) {
        SCOPED_TRACE(::testing::Message() << "(" << q[0] << ", " << q[1] << ", " << q[2] << ", " << q[3] << ")");
        const CzoRectT<T> r(static_cast<T>(q[0]), static_cast<T>(q[1]), static_cast<T>(q[2]), static_cast<T>(q[3]));
        EXPECT_TRUE(
            EdgesAre(r, static_cast<T>(q[0]), static_cast<T>(q[1]), static_cast<T>(q[2]), static_cast<T>(q[3])));
    }
}

TYPED_TEST(RectCoreAll, ConstructorNeitherSwapsNorClamps) {
    typedef TypeParam T;
    const CzoRectT<T> r(T(10), T(20), T(0), T(5));
    EXPECT_EQ(r.left, T(10));
    EXPECT_EQ(r.top, T(20));
    EXPECT_EQ(r.right, T(0));
    EXPECT_EQ(r.bottom, T(5));

    typedef std::numeric_limits<T> L;
    const CzoRectT<T> ext(L::max(), L::lowest(), L::lowest(), L::max());
    EXPECT_TRUE(EdgesAre(ext, L::max(), L::lowest(), L::lowest(), L::max()));
}

TYPED_TEST(RectCoreAll, FieldsAreInDeclaredOrderAndWritable) {
    typedef TypeParam T;
    CzoRectT<T> r;  // leaves the edges unset; set before reading
    r.left = T(1);
    r.top = T(2);
    r.right = T(3);
    r.bottom = T(4);
    EXPECT_TRUE(EdgesAre(r, T(1), T(2), T(3), T(4)));
    const char* base = reinterpret_cast<const char*>(&r);
    const char* l = reinterpret_cast<const char*>(&r.left);
    const char* t = reinterpret_cast<const char*>(&r.top);
    const char* rr = reinterpret_cast<const char*>(&r.right);
    const char* b = reinterpret_cast<const char*>(&r.bottom);
    EXPECT_GE(l - base, static_cast<std::ptrdiff_t>(sizeof(void*)));  // the dispatch pointer comes first
    EXPECT_EQ(t - l, static_cast<std::ptrdiff_t>(sizeof(T)));
    EXPECT_EQ(rr - t, static_cast<std::ptrdiff_t>(sizeof(T)));
    EXPECT_EQ(b - rr, static_cast<std::ptrdiff_t>(sizeof(T)));
    EXPECT_EQ(static_cast<std::ptrdiff_t>(sizeof(CzoRectT<T>)), (b - base) + static_cast<std::ptrdiff_t>(sizeof(T)));
}

TYPED_TEST(RectCoreAll, DefaultConstructedRectangleReadsBackWhatIsAssigned) {
    typedef TypeParam T;
    CzoRectT<T> r;
    const CzoRectT<T> src(T(7), T(-8), T(9), T(-10));
    r = src;
    EXPECT_TRUE(EdgesAre(r, T(7), T(-8), T(9), T(-10)));
    CzoRectT<T> s;
    s.CopyRect(&src);
    EXPECT_TRUE(EdgesAre(s, T(7), T(-8), T(9), T(-10)));
}

// --- Copying ----------------------------------------------------------------------

TYPED_TEST(RectCoreAll, CopyConstructorAssignmentAndCopyRectCopyEveryEdge) {
    typedef TypeParam T;
    for (const auto& q : kQuads) {
        SCOPED_TRACE(::testing::Message() << "(" << q[0] << ", " << q[1] << ", " << q[2] << ", " << q[3] << ")");
        const CzoRectT<T> src(static_cast<T>(q[0]), static_cast<T>(q[1]), static_cast<T>(q[2]), static_cast<T>(q[3]));

        const CzoRectT<T> copied(src);
        EXPECT_TRUE(SameEdges(copied, src));

        CzoRectT<T> assigned(T(99), T(98), T(97), T(96));
        assigned = src;
        EXPECT_TRUE(SameEdges(assigned, src));

        CzoRectT<T> viaCopyRect(T(99), T(98), T(97), T(96));
        viaCopyRect.CopyRect(&src);
        EXPECT_TRUE(SameEdges(viaCopyRect, src));

        // The source is left as it was.
        EXPECT_TRUE(
            EdgesAre(src, static_cast<T>(q[0]), static_cast<T>(q[1]), static_cast<T>(q[2]), static_cast<T>(q[3])));
    }
}

TYPED_TEST(RectCoreAll, CopyOfExtremeValues) {
    typedef TypeParam T;
    typedef std::numeric_limits<T> L;
    const CzoRectT<T> src(L::lowest(), L::max(), L::min(), L::epsilon() + T(1));
    CzoRectT<T> a(src);
    CzoRectT<T> b(T(0), T(0), T(0), T(0));
    b = src;
    CzoRectT<T> c(T(0), T(0), T(0), T(0));
    c.CopyRect(&src);
    EXPECT_TRUE(SameEdges(a, src));
    EXPECT_TRUE(SameEdges(b, src));
    EXPECT_TRUE(SameEdges(c, src));
}

TYPED_TEST(RectCoreAll, SelfCopyLeavesEdgesUnchanged) {
    typedef TypeParam T;
    CzoRectT<T> r(T(1), T(-2), T(3), T(-4));
    r.CopyRect(&r);
    EXPECT_TRUE(EdgesAre(r, T(1), T(-2), T(3), T(-4)));
    CzoRectT<T>& alias = r;
    r = alias;
    EXPECT_TRUE(EdgesAre(r, T(1), T(-2), T(3), T(-4)));
}

TYPED_TEST(RectCoreAll, CopyThroughBaseReferenceOfNamedRectangle) {
    // CopyRect and the template's operator= accept a named rectangle of the
    // same coordinate type as source and as target.
    typedef TypeParam T;
    const CzoRectT<T> src(T(4), T(3), T(2), T(1));
    CzoRectT<T> target(T(0), T(0), T(0), T(0));
    const CzoRectT<T>& asBase = src;
    target.CopyRect(&asBase);
    EXPECT_TRUE(SameEdges(target, src));
}

TYPED_TEST(RectCoreFloat, CopiesKeepNegativeZeroAndNaNPayloadBitForBit) {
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
        const T l = vals[shift % 4], t = vals[(shift + 1) % 4], rr = vals[(shift + 2) % 4], b = vals[(shift + 3) % 4];
        const CzoRectT<T> src(l, t, rr, b);
        EXPECT_TRUE(EdgesAre(src, l, t, rr, b)) << "constructor";

        const CzoRectT<T> copied(src);
        EXPECT_TRUE(EdgesAre(copied, l, t, rr, b)) << "copy constructor";

        CzoRectT<T> assigned(T(1), T(1), T(1), T(1));
        assigned = src;
        EXPECT_TRUE(EdgesAre(assigned, l, t, rr, b)) << "operator=";

        CzoRectT<T> viaCopyRect(T(1), T(1), T(1), T(1));
        viaCopyRect.CopyRect(&src);
        EXPECT_TRUE(EdgesAre(viaCopyRect, l, t, rr, b)) << "CopyRect";

        CzoRectT<T> self(src);
        self.CopyRect(&self);
        EXPECT_TRUE(EdgesAre(self, l, t, rr, b)) << "CopyRect of itself";
        CzoRectT<T>& alias = self;
        self = alias;
        EXPECT_TRUE(EdgesAre(self, l, t, rr, b)) << "self-assignment";
    }
}

TYPED_TEST(RectCoreFloat, CopyOfNegativeZeroLeftAndNaNTop) {
    // -0 and a NaN payload survive a copy.
    typedef TypeParam T;
    const T nz = zt::special<T>::neg_zero();
    const T nan = zt::special<T>::nan_payload();
    const CzoRectT<T> src(nz, nan, T(3), T(4));
    CzoRectT<T> dst(T(0), T(0), T(0), T(0));
    dst = src;
    EXPECT_EQ(zt::bits(dst.left), zt::bits(nz));
    EXPECT_EQ(zt::bits(dst.top), zt::bits(nan));
    const CzoRectT<T> cc(src);
    EXPECT_EQ(zt::bits(cc.left), zt::bits(nz));
    EXPECT_EQ(zt::bits(cc.top), zt::bits(nan));
}

// --- Equality ---------------------------------------------------------------------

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
    return ::testing::AssertionFailure() << show_rect(a) << " vs " << show_rect(b) << ": a==b " << eq1 << ", b==a "
                                         << eq2 << ", a.EqualRect(&b) " << er1 << ", b.EqualRect(&a) " << er2
                                         << ", a!=b " << ne1 << ", b!=a " << ne2 << "; expected equal = " << expected;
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
            T* fields[4] = {&d.left, &d.top, &d.right, &d.bottom};
            *fields[edge] = *fields[edge] + T(1);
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
        T* fields[4] = {&d.left, &d.top, &d.right, &d.bottom};
        *fields[edge] = nz;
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
            T* fields[4] = {&r.left, &r.top, &r.right, &r.bottom};
            *fields[edge] = nan;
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

// --- Destruction and arrays ---------------------------------------------------

template <class N, class T>
void CheckDeleteThroughTemplatePointer() {
    std::vector<std::string> log;
    g_log = &log;
    CzoRectT<T>* p = new Probe<N>();
    p->SetRect(T(5), T(6), T(7), T(8));
    EXPECT_TRUE(typeid(*p) == typeid(Probe<N>));
    delete p;
    g_log = nullptr;
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "~Probe 5");                                    // the most derived destructor ran ...
    EXPECT_EQ(log[1], "delete " + std::to_string(sizeof(Probe<N>)));  // ... then the object's own deallocation
}

TEST(RectCoreDelete, NamedRectangleDeletedThroughTemplatePointerRunsItsOwnDestructor) {
    CheckDeleteThroughTemplatePointer<CzoRectn, int>();
    CheckDeleteThroughTemplatePointer<CzoRect, long>();
    CheckDeleteThroughTemplatePointer<CzoRectf, float>();
    CheckDeleteThroughTemplatePointer<CzoRectd, double>();
}

template <class N, class T>
void CheckPlainDeleteThroughTemplatePointer() {
    CzoRectT<T>* p = new N(T(1), T(2), T(3), T(4));
    EXPECT_TRUE(typeid(*p) == typeid(N)) << "dynamic type is " << typeid(*p).name();
    EXPECT_FALSE(typeid(*p) == typeid(CzoRectT<T>));
    EXPECT_TRUE(dynamic_cast<N*>(p) != nullptr);
    EXPECT_TRUE(EdgesAre(*p, T(1), T(2), T(3), T(4)));
    delete p;  // virtual: the sized release matches the allocation (a sanitizer would say otherwise)
    N* q = new N(T(4), T(3), T(2), T(1));
    EXPECT_TRUE(EdgesAre(*q, T(4), T(3), T(2), T(1)));
    delete q;
    CzoRectT<T>* t = new CzoRectT<T>(T(1), T(1), T(2), T(2));
    EXPECT_TRUE(typeid(*t) == typeid(CzoRectT<T>));
    delete t;
}

TEST(RectCoreDelete, EveryNamedRectangleThroughItsTemplate) {
    CheckPlainDeleteThroughTemplatePointer<CzoRectn, int>();
    CheckPlainDeleteThroughTemplatePointer<CzoRect, long>();
    CheckPlainDeleteThroughTemplatePointer<CzoRectf, float>();
    CheckPlainDeleteThroughTemplatePointer<CzoRectd, double>();
}

TEST(RectCoreDelete, TheCaseOfPartOneOne) {
    // A CzoRect deleted through a pointer to CzoRectT<long>.
    CzoRectT<long>* p = new CzoRect(-1, -2, 3, 4);
    EXPECT_EQ(p->Width(), 4);
    EXPECT_TRUE(typeid(*p) == typeid(CzoRect));
    delete p;
}

TEST(RectCoreArrays, ArrayDestroysElementsLastToFirstAndReleasesTheBlock) {
    std::vector<std::string> log;
    g_log = &log;
    Probe<CzoRectn>* a = new Probe<CzoRectn>[3];
    for (int i = 0; i < 3; ++i)
        a[i].SetRect(i, 10 * i, i + 1, 10 * i + 1);
    EXPECT_EQ(a[2].bottom, 21);
    delete[] a;
    g_log = nullptr;
    const std::vector<std::string> expected = {"~Probe 2", "~Probe 1", "~Probe 0", "delete[]"};
    EXPECT_EQ(log, expected);
}

template <class R, class T>
void CheckHeapArray() {
    R* a = new R[5];
    for (int i = 0; i < 5; ++i)
        a[i].SetRect(T(i), T(-i), T(2 * i), T(-2 * i));
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(EdgesAre(a[i], T(i), T(-i), T(2 * i), T(-2 * i))) << "element " << i;
        EXPECT_TRUE(typeid(a[i]) == typeid(R));
    }
    delete[] a;
}

TEST(RectCoreArrays, HeapArraysOfEveryRectangleClass) {
    CheckHeapArray<CzoRectT<int>, int>();
    CheckHeapArray<CzoRectT<long>, long>();
    CheckHeapArray<CzoRectT<float>, float>();
    CheckHeapArray<CzoRectT<double>, double>();
    CheckHeapArray<CzoRectn, int>();
    CheckHeapArray<CzoRect, long>();
    CheckHeapArray<CzoRectf, float>();
    CheckHeapArray<CzoRectd, double>();
}

TYPED_TEST(RectCoreAll, AutomaticArrayElementsAreIndependent) {
    typedef TypeParam T;
    CzoRectT<T> a[4];
    for (int i = 0; i < 4; ++i)
        a[i] = CzoRectT<T>(T(i), T(i + 1), T(i + 2), T(i + 3));
    a[1].CopyRect(&a[3]);
    EXPECT_TRUE(EdgesAre(a[0], T(0), T(1), T(2), T(3)));
    EXPECT_TRUE(EdgesAre(a[1], T(3), T(4), T(5), T(6)));
    EXPECT_TRUE(EdgesAre(a[2], T(2), T(3), T(4), T(5)));
    EXPECT_TRUE(EdgesAre(a[3], T(3), T(4), T(5), T(6)));
    EXPECT_TRUE(a[1] == a[3]);
    EXPECT_TRUE(a[0] != a[2]);
    EXPECT_EQ(sizeof a, 4 * sizeof(CzoRectT<T>));
}

// --- int and long: the same results on the same values -----------------------

// Every member of the template applied to r with the arguments a, as a
// list of observed values (edges of the rectangles it changes or makes,
// and results). int and long must give the same list.
template <class T>
std::vector<long long> observe_all(const int q[4], const int a[4], bool arithmetic) {
    std::vector<long long> out;
    const CzoRectT<T> base(static_cast<T>(q[0]), static_cast<T>(q[1]), static_cast<T>(q[2]), static_cast<T>(q[3]));
    CzoRectT<T> d(static_cast<T>(a[0]), static_cast<T>(a[1]), static_cast<T>(a[2]), static_cast<T>(a[3]));
    auto put = [&out](const CzoRectT<T>& r) {
        out.push_back(r.left);
        out.push_back(r.top);
        out.push_back(r.right);
        out.push_back(r.bottom);
    };
    {
        CzoRectT<T> r(base);
        put(r);
        CzoRectT<T> s;
        s = r;
        put(s);
        s.CopyRect(&d);
        put(s);
        out.push_back(r == d);
        out.push_back(r.EqualRect(&d));
        out.push_back(r != d);
        out.push_back(r == base);
    }
    {
        CzoRectT<T> r(base);
        r.SetRect(static_cast<T>(a[0]), static_cast<T>(a[1]), static_cast<T>(a[2]), static_cast<T>(a[3]));
        put(r);
        r.set(static_cast<T>(q[3]), static_cast<T>(q[2]), static_cast<T>(q[1]), static_cast<T>(q[0]));
        put(r);
        r.SetRectEmpty();
        put(r);
    }
    {
        CzoRectT<T> r(base);
        r.NormalizeRect();
        put(r);
        r = base;
        r.setAlign();
        put(r);
        r = base;
        r.SwapLeftRight();
        put(r);
        r.SwapTopBottom();
        put(r);
    }
    {
        const CzoRectT<T>& r = base;
        out.push_back(r.IsRectNull());
        out.push_back(r.PtInRect(static_cast<T>(a[0]), static_cast<T>(a[1])));
        out.push_back(r.PtInRect(static_cast<T>(a[2]), static_cast<T>(a[3])));
        CzoRectT<T> m(base);
        out.push_back(m.getCheckWidthIn(a[0]));
        out.push_back(m.getCheckWidthIn(a[2] + 0.5));
        out.push_back(m.getCheckHeightIn(a[1]));
        out.push_back(m.getCheckHeightIn(a[3] - 0.5));
        out.push_back(m.getCheckAreaIn(a[0], a[1]));
        out.push_back(m.getCheckAreaIn(a[2], a[3]));
        CzoRectT<T> x(T(0), T(0), T(0), T(0));
        CzoRectT<T> b1(base);
        out.push_back(x.IntersectRect(&b1, &d));
        put(x);
        out.push_back(x.UnionRect(&b1, &d));
        put(x);
        out.push_back(x.IntersectRect(&d, &b1));
        put(x);
        out.push_back(x.UnionRect(&d, &b1));
        put(x);
    }
    if (!arithmetic) return out;
    {
        CzoRectT<T> r(base);
        r.OffsetRect(static_cast<T>(a[0]), static_cast<T>(a[1]));
        put(r);
        r = base;
        r.MoveToX(static_cast<T>(a[2]));
        put(r);
        r = base;
        r.MoveToY(static_cast<T>(a[3]));
        put(r);
        r = base;
        r.MoveToXY(static_cast<T>(a[0]), static_cast<T>(a[3]));
        put(r);
        r = base;
        r.InflateRect(static_cast<T>(a[0]), static_cast<T>(a[1]));
        put(r);
        r = base;
        r.InflateRect(static_cast<T>(a[0]), static_cast<T>(a[1]), static_cast<T>(a[2]), static_cast<T>(a[3]));
        put(r);
        r = base;
        r.InflateRect(&d);
        put(r);
        r = base;
        r += &d;
        put(r);
        r = base;
        r.DeflateRect(static_cast<T>(a[0]), static_cast<T>(a[1]));
        put(r);
        r = base;
        r.DeflateRect(static_cast<T>(a[0]), static_cast<T>(a[1]), static_cast<T>(a[2]), static_cast<T>(a[3]));
        put(r);
        r = base;
        r.DeflateRect(&d);
        put(r);
        r = base;
        r -= &d;
        put(r);
        r = base;
        put(r + &d);
        put(r - &d);
        r += &r;
        put(r);
    }
    {
        const CzoRectT<T>& r = base;
        CzoRectT<T> m(base);
        out.push_back(r.Width());
        out.push_back(r.Height());
        out.push_back(m.getWidth());
        out.push_back(m.getHeight());
        out.push_back(m.getCenter());
        out.push_back(m.getVCenter());
        out.push_back(r.IsRectEmpty());
        put(r.MulDiv(T(2), T(3)));
        put(r.MulDiv(T(-1), T(2)));
        put(r.MulDiv(T(a[0] == 0 ? 1 : a[0]), T(a[1] == 0 ? 7 : a[1])));
    }
    return out;
}

TEST(RectCoreIntLong, SameResultsForEveryMemberOnSmallValues) {
    const int quads[][4] = {{0, 0, 10, 10}, {10, 10, 0, 0}, {-5, 0, 0, 0},      {1, 2, 3, 4}, {3, 0, 3, 5},
                            {-7, -9, 7, 9}, {0, 0, 0, 0},   {100, -3, -100, 3}, {5, 5, 5, 5}};
    const int args[][4] = {{0, 0, 0, 0}, {1, 2, 3, 4}, {-2, -3, 5, 7}, {5, 5, 9, 9}, {-1, 1, -1, 1}, {10, 10, 0, 0}};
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
    EXPECT_EQ(r.left, L::min());
    EXPECT_EQ(r.top, L::max());
    EXPECT_EQ(r.right, L::min() + 1);
    EXPECT_EQ(r.bottom, L::max() - 1);
    const CzoRectT<long> copy(r);
    EXPECT_TRUE(copy == r);
    EXPECT_FALSE(copy == CzoRectT<long>(L::min(), L::max(), L::min() + 1, L::max()));
    EXPECT_EQ(sizeof(r.left), sizeof(long));
}

}  // namespace
