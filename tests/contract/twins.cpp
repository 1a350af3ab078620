// The const twins change no call that compiled without them: each call on
// non-const operands (pointers to non-const rectangles, lvalue scalars and
// vectors, char* with a length of type int, long or std::size_t) and each
// query on a non-const object still resolves to the member it resolved to.
// Static assertions only; this translation unit is compiled and linked into
// nothing.
//
// The probe of a class derives from it, brings in every overload of each
// member with a using-declaration and declares the member's twin deleted; a
// declaration in the derived class hides the base's one with the same
// parameters, so the probe's overload set is the class's own with the twin
// replaced by a deleted function. A call on the probe compiles exactly when
// overload resolution in the class picks the member and not the twin. Each
// block also checks that the probe catches the twin: the const call, which
// only the twin takes, does not compile on the probe.
#include <cstddef>
#include <type_traits>
#include <utility>

#include <zo/zo.h>

#include "support/detect.h"
#include "support/operators.h"

namespace {

using zt::call_minus;
using zt::call_minus_assign;
using zt::call_plus;
using zt::call_plus_assign;
using zt::call_times;
using zt::is_detected;

// --- Rectangles --------------------------------------------------------------------

template <class R, class P>
using call_InflatePtr = decltype(std::declval<R>().InflateRect(std::declval<P>()));
template <class R, class P>
using call_DeflatePtr = decltype(std::declval<R>().DeflateRect(std::declval<P>()));
template <class R, class P>
using call_IntersectRect = decltype(std::declval<R>().IntersectRect(std::declval<P>(), std::declval<P>()));
template <class R, class P>
using call_UnionRect = decltype(std::declval<R>().UnionRect(std::declval<P>(), std::declval<P>()));
template <class R>
using call_rect_queries = decltype(std::declval<R>().getWidth() + std::declval<R>().getHeight() +
                                   std::declval<R>().getCenter() + std::declval<R>().getVCenter());
template <class R>
using call_getCheckWidthIn = decltype(std::declval<R>().getCheckWidthIn(0.0));
template <class R>
using call_getCheckHeightIn = decltype(std::declval<R>().getCheckHeightIn(0.0));
template <class R>
using call_getCheckAreaIn = decltype(std::declval<R>().getCheckAreaIn(0.0, 0.0));

// C is the class called (the template or a named rectangle), T its edge type.
template <class C, class T>
struct RectProbe : C {
    typedef CzoRectT<T> R;
    using C::InflateRect;
    void InflateRect(const R*) = delete;
    using C::operator+=;
    void operator+=(const R*) = delete;
    using C::DeflateRect;
    void DeflateRect(const R*) = delete;
    using C::operator-=;
    void operator-=(const R*) = delete;
    using C::operator+;
    R operator+(const R*) const = delete;
    using C::operator-;
    R operator-(const R*) const = delete;
    using C::getWidth;
    T getWidth() const = delete;
    using C::getHeight;
    T getHeight() const = delete;
    using C::getCenter;
    T getCenter() const = delete;
    using C::getVCenter;
    T getVCenter() const = delete;
    using C::getCheckWidthIn;
    bool getCheckWidthIn(double) const = delete;
    using C::getCheckHeightIn;
    bool getCheckHeightIn(double) const = delete;
    using C::getCheckAreaIn;
    bool getCheckAreaIn(double, double) const = delete;
    using C::IntersectRect;
    bool IntersectRect(const R*, const R*) = delete;
    using C::UnionRect;
    bool UnionRect(const R*, const R*) = delete;
};

template <class C, class T>
struct RectCalls {
    typedef RectProbe<C, T> P;

    // Pointers to non-const rectangles (C*: the template's own, or a named
    // rectangle's, which converts to the base) reach the members.
    static_assert(is_detected<call_InflatePtr, P&, C*>::value, "InflateRect(C*)");
    static_assert(is_detected<call_DeflatePtr, P&, C*>::value, "DeflateRect(C*)");
    static_assert(is_detected<call_plus_assign, P&, C*>::value, "r += C*");
    static_assert(is_detected<call_minus_assign, P&, C*>::value, "r -= C*");
    static_assert(is_detected<call_plus, P&, C*>::value && is_detected<call_plus, const P&, C*>::value, "r + C*");
    static_assert(is_detected<call_minus, P&, C*>::value && is_detected<call_minus, const P&, C*>::value, "r - C*");
    static_assert(is_detected<call_IntersectRect, P&, C*>::value, "IntersectRect(C*, C*)");
    static_assert(is_detected<call_UnionRect, P&, C*>::value, "UnionRect(C*, C*)");
    // Queries on a non-const rectangle reach the members.
    static_assert(is_detected<call_rect_queries, P&>::value, "getWidth, getHeight, getCenter, getVCenter");
    static_assert(is_detected<call_getCheckWidthIn, P&>::value, "getCheckWidthIn");
    static_assert(is_detected<call_getCheckHeightIn, P&>::value, "getCheckHeightIn");
    static_assert(is_detected<call_getCheckAreaIn, P&>::value, "getCheckAreaIn");

    // The probe catches a call that takes the twin.
    static_assert(!is_detected<call_InflatePtr, P&, const C*>::value && !is_detected<call_plus, P&, const C*>::value &&
                      !is_detected<call_IntersectRect, P&, const C*>::value,
                  "the probe has no twin for const operands");
    static_assert(!is_detected<call_rect_queries, const P&>::value &&
                      !is_detected<call_getCheckAreaIn, const P&>::value,
                  "the probe has no const query");
};
template struct RectCalls<CzoRectT<int>, int>;
template struct RectCalls<CzoRectT<long>, long>;
template struct RectCalls<CzoRectT<float>, float>;
template struct RectCalls<CzoRectT<double>, double>;
template struct RectCalls<CzoRectn, int>;
template struct RectCalls<CzoRect, long>;
template struct RectCalls<CzoRectf, float>;
template struct RectCalls<CzoRectd, double>;

// --- Vectors -----------------------------------------------------------------------

template <class R>
using call_vector_queries =
    decltype(std::declval<R>().Dot(std::declval<R>()) + std::declval<R>().Mag() + std::declval<R>().getLength());

typedef CzoVectorT<double> V;
typedef zoVector3d N;

struct VectorProbe : V {
    using V::operator*;
    V operator*(const double&) const = delete;
    V operator*(const V&) const = delete;
    using V::Dot;
    double Dot(V) const = delete;
    using V::Mag;
    double Mag() const = delete;
    using V::getLength;
    double getLength() const = delete;
};

struct NamedVectorProbe : N {
    using N::operator*;
    N operator*(const double&) const = delete;
    N operator*(const N&) const = delete;
};

// An lvalue double and an lvalue vector reach the members, on a const
// template vector too (its products are const); so do the queries.
static_assert(is_detected<call_times, VectorProbe&, double&>::value &&
                  is_detected<call_times, const VectorProbe&, double&>::value,
              "v * s with an lvalue s");
static_assert(is_detected<call_times, VectorProbe&, V&>::value &&
                  is_detected<call_times, const VectorProbe&, V&>::value,
              "v * w with an lvalue w");
static_assert(is_detected<call_vector_queries, VectorProbe&>::value, "Dot, Mag, getLength");
static_assert(is_detected<call_times, NamedVectorProbe&, double&>::value, "named v * s with an lvalue s");
static_assert(is_detected<call_times, NamedVectorProbe&, N&>::value, "named v * w with an lvalue w");

static_assert(!is_detected<call_times, VectorProbe&, double>::value &&
                  !is_detected<call_times, VectorProbe&, const V&>::value &&
                  !is_detected<call_vector_queries, const VectorProbe&>::value &&
                  !is_detected<call_times, NamedVectorProbe&, double>::value &&
                  !is_detected<call_times, const NamedVectorProbe&, N&>::value,
              "the probes have no twins");

// --- Queue --------------------------------------------------------------------------

template <class R, class P, class L>
using call_push_block = decltype(std::declval<R>().push(std::declval<P>(), std::declval<L>()));
template <class R, class C>
using call_push = decltype(std::declval<R>().push(std::declval<C>()));
template <class R>
using call_queue_queries = decltype(*std::declval<R>().front() + *std::declval<R>().back() + std::declval<R>().empty() +
                                    std::declval<R>().size());

struct QueueProbe : CzoQueue {
    using CzoQueue::push;
    void push(const char*, int) = delete;
    using CzoQueue::front;
    const char* front() const = delete;
    using CzoQueue::back;
    const char* back() const = delete;
    using CzoQueue::empty;
    bool empty() const = delete;
    using CzoQueue::size;
    unsigned int size() const = delete;
};

// char* with the lengths that callers pass reaches push(char*, int); a char
// still reaches push(char); the queries on a non-const queue reach the
// members.
static_assert(is_detected<call_push_block, QueueProbe&, char*, int>::value, "push(char*, int)");
static_assert(is_detected<call_push_block, QueueProbe&, char*, long>::value, "push(char*, long)");
static_assert(is_detected<call_push_block, QueueProbe&, char*, std::size_t>::value, "push(char*, std::size_t)");
static_assert(is_detected<call_push_block, QueueProbe&, char*, unsigned>::value, "push(char*, unsigned)");
static_assert(is_detected<call_push_block, QueueProbe&, char (&)[4], std::size_t>::value, "push(array, sizeof array)");
static_assert(is_detected<call_push, QueueProbe&, char&>::value && is_detected<call_push, QueueProbe&, char>::value,
              "push(c)");
static_assert(is_detected<call_queue_queries, QueueProbe&>::value, "front, back, empty, size");

static_assert(!is_detected<call_push_block, QueueProbe&, const char*, int>::value &&
                  !is_detected<call_queue_queries, const QueueProbe&>::value,
              "the probe has no twins");

// A null pointer constant converts to char* and const char* equally well, so
// it fits both block pushes: a caller passes a typed pointer.
static_assert(!is_detected<call_push_block, CzoQueue&, std::nullptr_t, int>::value, "push(nullptr, 0) is ambiguous");
static_assert(is_detected<call_push_block, CzoQueue&, char*, int>::value &&
                  is_detected<call_push_block, CzoQueue&, const char*, int>::value,
              "a typed null pointer of either kind is fine");

}  // namespace
