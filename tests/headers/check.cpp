// Compiled, never run: the public headers must compile without a warning
// (the list in CMakeLists.txt, -Werror) in every language mode and with every
// compiler that the header checks are configured with, in the shared and the
// static (ZO_STATIC) mode, with and without exceptions and RTTI, each header
// alone and all of them through <zo/zo.h>. Each section calls every member of
// its family that the member list (tests/exports/expected.txt) names, for
// every exported instantiation, so that the compiler instantiates the
// template members and looks into every inline body (the checks compile with
// -O2, where the members are inlined and the optimiser's warnings run too).
//
// ZO_CHECK_HEADER is the header to include (<zo/point.h>, ...); the
// ZO_CHECK_<FAMILY> macros choose the sections, ZO_CHECK_ALL all of them.
#include ZO_CHECK_HEADER

// ZO_CHECK_MEMORY_BARRIER: the flags must select the barrier's memory form,
// for processors whose floating-point registers it cannot name (32-bit x86
// with x87 arithmetic).
#if defined(ZO_CHECK_MEMORY_BARRIER) && (defined(__x86_64__) || defined(__SSE2_MATH__) || !defined(__i386__))
#error "ZO_CHECK_MEMORY_BARRIER: these flags select a register form of the barrier"
#endif

#if defined(ZO_CHECK_ALL)
#define ZO_CHECK_POINT
#define ZO_CHECK_COLOR
#define ZO_CHECK_RECT
#define ZO_CHECK_VECTOR
#define ZO_CHECK_QUEUE
#endif

// Results flow into this, so that nothing is unused or folded away.
int zo_check_sink(int v);

// ZO_CHECK_PLANTED_WARNING: a warning that the checks must turn into a
// failure (their own test, headers.<compiler>.checker_reports_warning).
#if defined(ZO_CHECK_PLANTED_WARNING)
inline int zo_check_planted_warning(int v) {
    int zo_check_planted_warning_unused;
    return v;
}
#endif

#if defined(ZO_CHECK_COMMON)
// common.h alone: the shared helpers compile for every coordinate type
// (it defines no macro of its own; the export marking is undefined again at
// the end of each header).
template <class T>
int zo_check_common_template() {
    const T a = zo::detail::add(T(1), T(2));
    const T b = zo::detail::neg(zo::detail::sub(a, T(1)));
    return zo_check_sink(static_cast<int>(a) + static_cast<int>(b));
}
int zo_check_common() {
    const double p = zo::detail::mul(1.5, 2.5);
    const float q = zo::detail::mul(1.5f, 2.5f);
    return zo_check_sink(zo_check_common_template<int>() + zo_check_common_template<long>() +
                         zo_check_common_template<float>() + zo_check_common_template<double>() + static_cast<int>(p) +
                         static_cast<int>(q));
}
#endif

// --- Every member of every listed class ----------------------------------------------
// The member tables of zt_members.h (written from tests/exports/expected.txt)
// give each member's call, with arguments made by zo_check_arg: every
// constructor builds an object and every member function is called on one
// (a const member through a const reference), for each exported instance.
// Each result and object is handed to zo_check_opaque, which the compiler
// cannot see into, so that no call is folded away.
#if defined(ZO_CHECK_POINT) || defined(ZO_CHECK_COLOR) || defined(ZO_CHECK_RECT) || defined(ZO_CHECK_VECTOR) || \
    defined(ZO_CHECK_QUEUE)
#include "zt_members.h"

void zo_check_opaque(void* p);  // declared only: the checks are compiled, never linked
template <class V>
void zo_check_keep(const V& v) {
    zo_check_opaque(const_cast<void*>(static_cast<const void*>(&v)));
}

// zo_check_arg<P>::get(): an argument of type P, from an object of static
// storage (zero before its constructor runs, so nothing reads an unset value).
template <class P>
struct zo_check_arg {
    static P get() {
        static P v;
        return v;
    }
};
template <class P>
struct zo_check_arg<P&> {
    static P& get() {
        static P v;
        return v;
    }
};
template <class P>
struct zo_check_arg<const P&> {
    static const P& get() { return zo_check_arg<P&>::get(); }
};
template <class P>
struct zo_check_arg<P&&> {
    static P&& get() { return static_cast<P&&>(zo_check_arg<P&>::get()); }
};
template <class P>
struct zo_check_arg<P*> {
    static P* get() { return &zo_check_arg<P&>::get(); }
};
template <class P>
struct zo_check_arg<const P*> {
    static const P* get() { return &zo_check_arg<P&>::get(); }
};

// Calls f and keeps its result, if it has one.
template <class V>
struct zo_check_is_void {
    static const bool value = false;
};
template <>
struct zo_check_is_void<void> {
    static const bool value = true;
};
template <bool>
struct zo_check_tag {};
template <class F>
void zo_check_result(F f, zo_check_tag<true>) {
    f();
}
template <class F>
void zo_check_result(F f, zo_check_tag<false>) {
    zo_check_keep(f());
}
template <class F>
void zo_check_call(F f) {
    zo_check_result(f, zo_check_tag<zo_check_is_void<decltype(f())>::value>());
}

#define ZT_ARG(P, i) zo_check_arg<P>::get()
#define ZT_CHECK_UNPAREN(...) __VA_ARGS__
#define ZT_CHECK_SELF_ r
#define ZT_CHECK_SELF_const cr
#define ZT_CHECK_CONSTRUCT(line, entry, params, args) \
    {                                                 \
        C made{ZT_CHECK_UNPAREN args};                \
        zo_check_keep(made);                          \
    }
#define ZT_CHECK_CALL(line, entry, ret, name, params, quals, args) \
    zo_check_call([&]() { return ZT_CHECK_SELF_##quals.name args; });
#define ZT_CHECK_CLASS(cls)                                                                   \
    template <class C, class T>                                                               \
    void zo_check_members_##cls() {                                                           \
        C& r = zo_check_arg<C&>::get();                                                       \
        const C& cr = r;                                                                      \
        ZT_CTORS_##cls(ZT_CHECK_CONSTRUCT) ZT_MEMBERS_##cls(ZT_CHECK_CALL) zo_check_keep(cr); \
    }
#define ZT_CHECK_INSTANCE(cls, C, T) zo_check_members_##cls<C, T>();
#define ZT_CHECK_FAMILY(family) \
    ZT_CLASSES_##family(ZT_CHECK_CLASS) void zo_check_members_##family() { ZT_INSTANCES_##family(ZT_CHECK_INSTANCE) }
#endif

// --- Per family: the members in use, beyond their own calls --------------------------
#if defined(ZO_CHECK_POINT)
ZT_CHECK_FAMILY(point)
int zo_check_point() {
    zo_check_members_point();
    CzoPoint p(3, 4);
    CzoPointd pd(1.5, 2.5);
    const CzoPointT<double> sd = pd - pd;  // inherited members return the template type
    CzoPoint* heap = new CzoPoint(p);
    int n = static_cast<int>(heap->x);
    delete heap;
    CzoPointd* many = new CzoPointd[3];
    many[0] = pd;
    n += static_cast<int>(many[0].y);
    delete[] many;
    return zo_check_sink(n + static_cast<int>(sd.y));
}
#endif

#if defined(ZO_CHECK_COLOR)
ZT_CHECK_FAMILY(color)
int zo_check_color() {
    zo_check_members_color();
    zoColor4f a(0.25f, 0.5f, 0.75f, 1.0f);
    zoColor4f c(a);
    return zo_check_sink(static_cast<int>(a.r + a.g + a.b + a.a + c.r));
}
#endif

#if defined(ZO_CHECK_RECT)
ZT_CHECK_FAMILY(rect)
int zo_check_rect() {
    zo_check_members_rect();
    CzoRect r(1, 2, 3, 4);
    CzoRect s;
    CzoRect t;
    t = s = r;                   // the named assignments chain
    int n = r.PtInRect(2L, 3L);  // the template's PtInRect, brought back into scope
    const CzoRectT<long> sum = r + &s;
    t.CopyRect(&sum);  // how a template result reaches a named rectangle
    CzoRectd rd(0.0, 0.0, 3.0, 5.0);
    n += rd.PtInRect(1.0, 1.0) + rd.PtInRect(rd.CenterPoint());
    CzoRectT<long>* base = new CzoRect(r);  // deleted through the template
    n += static_cast<int>(base->bottom);
    delete base;
    CzoRectT<float>* many = new CzoRectT<float>[2];
    many[1].SetRectEmpty();
    n += static_cast<int>(many[1].left);
    delete[] many;
    return zo_check_sink(n + static_cast<int>(t.left));
}
#endif

#if defined(ZO_CHECK_VECTOR)
ZT_CHECK_FAMILY(vector)
int zo_check_vector() {
    zo_check_members_vector();
    zoVector3d u(1.0, 2.0, 3.0);
    double s = 2.0;
    const zoVector3d scaled = u * s;            // zoVector3d's own products
    const CzoVectorT<double> sum = u + scaled;  // the inherited sum returns the template type
    zoVector3d* heap = new zoVector3d(scaled);
    double n = heap->z;
    delete heap;
    return zo_check_sink(static_cast<int>(n + sum.z));
}
#endif

#if defined(ZO_CHECK_QUEUE)
ZT_CHECK_FAMILY(queue)
int zo_check_queue() {
    zo_check_members_queue();
    CzoQueue q;
    char block[4] = {'b', 'c', 'd', 'e'};
    q.push(block, 4);
    CzoQueue copy(q);
    int n = *copy.front() + *copy.back();
    return zo_check_sink(n + static_cast<int>(copy.head + copy.count + copy.capacity) + (copy.buffer != nullptr));
}
#endif

int zo_check_sink(int v) { return v * 3 + 1; }
