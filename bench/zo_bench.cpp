// The zo side of every workload: the library's classes and members as a
// caller uses them, compiled with the build's flags as they stand (with
// -march=native on a processor with fused multiply-add, GCC contracts
// products and sums by default; the library must give exact results all
// the same).
#include <zo/zo.h>

#include <type_traits>

#include "suite.h"

namespace bench {
namespace {

template <class T>
void put(Result& x, T v) {
    if (std::is_floating_point<T>::value)
        x.d.push_back(static_cast<double>(v));
    else
        x.i.push_back(static_cast<std::int64_t>(v));
}

template <class R, class TT>
struct ZoRect {
    typedef R Rect;
    typedef TT T;
    static constexpr bool kPoint = false;
    // True for int and long edges only: with double, add_rects skips the muldiv case, so muldiv is
    // never instantiated.
    static constexpr bool kMulDiv = std::is_integral<TT>::value;
    static Rect make(T l, T t, T r, T b) { return Rect(l, t, r, b); }
    // PtInRect already excludes every edge, so the hit rectangle needs no adjustment.
    static Rect make_hit(T l, T t, T r, T b) { return Rect(l, t, r, b); }
    static void edges(const Rect& r, Result& x) {
        put(x, r.left);
        put(x, r.top);
        put(x, r.right);
        put(x, r.bottom);
    }
    static bool hit(const Rect& r, T x, T y) { return r.PtInRect(x, y); }
    static bool intersect(Rect& out, Rect& a, Rect& b) { return out.IntersectRect(&a, &b); }
    // acc is both a source and the destination, so UnionRect must cope with that aliasing.
    static void unite(Rect& acc, Rect& b) { acc.UnionRect(&acc, &b); }
    static void offset(Rect& r, T dx, T dy) { r.OffsetRect(dx, dy); }
    static void inflate(Rect& r, T dx, T dy) { r.InflateRect(dx, dy); }
    static void muldiv(Rect& out, const Rect& in, T m, T d) {
        const CzoRectT<T> s = in.MulDiv(m, d);
        out.CopyRect(&s);
    }
    static const char* note(const std::string&) { return ""; }
};

// The named rectangles with a PtInRect of a named point.
template <class R, class TT, class P>
struct ZoNamedRect : ZoRect<R, TT> {
    typedef P Pt;
    // Hides the base's false, which makes add_rects add the hit_point case.
    static constexpr bool kPoint = true;
    static Pt make_pt(TT x, TT y) { return Pt(x, y); }
    static bool hit_pt(const R& r, Pt& p) { return r.PtInRect(p); }
};

template <class VV>
struct ZoVector {
    typedef VV V;
    static V make(double x, double y, double z) { return V(x, y, z); }
    static void comps(const V& v, Result& r) {
        r.d.push_back(v.x);
        r.d.push_back(v.y);
        r.d.push_back(v.z);
    }
    static double dot(V& a, V& b) { return a.Dot(b); }
    static void cross(V& out, V& a, V& b) { out = a * b; }
    static double length(V& a) { return a.getLength(); }
    static void normalize(V& a) { a.Normalize(); }
    static const char* note(const std::string&) { return ""; }
};

struct ZoQueue {
    typedef CzoQueue Q;
    static constexpr bool kBytes = true;
    static void push(Q& q, char c) { q.push(c); }
    // src points into input bytes shared by all runs, so push must only read through the uncast
    // pointer.
    static void push(Q& q, const char* src, int len) { q.push(const_cast<char*>(src), len); }
    // Needs a non-empty queue; the kernels read front and back only between a push and a pop.
    static char front(Q& q) { return *q.front(); }
    static char back(Q& q) { return *q.back(); }
    static void pop(Q& q, int n) { q.pop(n); }
    static void pop_all(Q& q) { q.pop(static_cast<int>(q.size())); }
    static unsigned size(Q& q) { return q.size(); }
    static const char* note(const std::string&) { return ""; }
};

// Initialising this constant performs the registration; its value is unused. The family names form
// the keys, so zo and QRect share "hit_xy/CzoRectn".
const int registered = [] {
    add_rects<ZoRect<CzoRectn, int>>("CzoRectn", "zo", Expect::exact);
    add_rects<ZoNamedRect<CzoRect, long, CzoPoint>>("CzoRect", "zo", Expect::exact);
    add_rects<ZoNamedRect<CzoRectd, double, CzoPointd>>("CzoRectd", "zo", Expect::exact);
    add_vectors<ZoVector<CzoVectorT<double>>>("CzoVectorT", "zo", Expect::exact);
    add_vectors<ZoVector<zoVector3d>>("zoVector3d", "zo", Expect::exact);
    add_queue<ZoQueue>("zo", Expect::exact);
    return 0;
}();

}  // namespace
}  // namespace bench
