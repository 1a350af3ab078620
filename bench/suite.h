// The workloads, written once over an adapter that says how one
// implementation does each operation; each benchmark source instantiates
// them with its own adapters, under its own compiler flags.
//
// Rectangle adapter A:
//   using Rect, T;                        the rectangle and its coordinate
//   static Rect make(T l, T t, T r, T b); from (left, top, right, bottom)
//   static Rect make_hit(T l, T t, T r, T b);  the hit-test rectangle
//   static void edges(const Rect&, Result&);   back to (left, top, right, bottom)
//   static bool hit(const Rect&, T x, T y);
//   static bool intersect(Rect& out, Rect& a, Rect& b);  out = a & b, whether they overlap
//   static void unite(Rect& acc, Rect& b);               acc = bounding box of acc and b
//   static void offset(Rect&, T dx, T dy);
//   static void inflate(Rect&, T dx, T dy);
//   static const char* note(const std::string& workload);  why a peer's result differs
//   kPoint: using Pt; static Pt make_pt(T x, T y); static bool hit_pt(const Rect&, Pt&);
//   kMulDiv: static void muldiv(Rect& out, const Rect& in, T m, T d);
//
// Vector adapter A:
//   using V; static V make(double x, double y, double z);
//   static void comps(const V&, Result&);
//   static double dot(V&, V&); static void cross(V& out, V& a, V& b);
//   static double length(V&); static void normalize(V&);
//   static const char* note(const std::string& workload);
//
// Queue adapter A:
//   using Q; static void push(Q&, char); static void push(Q&, const char*, int);
//   static char front(Q&); static char back(Q&); static void pop(Q&, int n);
//   static void pop_all(Q&); static unsigned size(Q&);
//   static const char* note(const std::string&);
//   kBytes: whether it has single-byte pushes (memcpy has not).
#ifndef ZO_BENCH_SUITE_H
#define ZO_BENCH_SUITE_H

#include <string>
#include <type_traits>
#include <vector>

#include "bench.h"

namespace bench {

template <class T>
struct XY {
    T x, y;
};

// --- Kernels ----------------------------------------------------------------

template <class A>
BENCH_KERNEL unsigned k_hit_xy(const typename A::Rect* r, const XY<typename A::T>* p, std::size_t n) {
    unsigned hits = 0;
    for (std::size_t i = 0; i < n; ++i)
        hits += A::hit(*r, p[i].x, p[i].y);
    return hits;
}

template <class A>
BENCH_KERNEL unsigned k_hit_pt(const typename A::Rect* r, typename A::Pt* p, std::size_t n) {
    unsigned hits = 0;
    for (std::size_t i = 0; i < n; ++i)
        hits += A::hit_pt(*r, p[i]);
    return hits;
}

template <class A>
BENCH_KERNEL unsigned k_intersect(typename A::Rect* out, typename A::Rect* a, typename A::Rect* b, std::size_t n) {
    unsigned hits = 0;
    for (std::size_t i = 0; i < n; ++i)
        hits += A::intersect(out[i], a[i], b[i]);
    return hits;
}

template <class A>
BENCH_KERNEL void k_union(typename A::Rect* out, typename A::Rect* r, std::size_t n) {
    typename A::Rect acc(r[0]);
    for (std::size_t i = 1; i < n; ++i)
        A::unite(acc, r[i]);
    *out = acc;
}

template <class A>
BENCH_KERNEL void k_offset(typename A::Rect* r, std::size_t n, typename A::T dx, typename A::T dy) {
    for (std::size_t i = 0; i < n; ++i)
        A::offset(r[i], dx, dy);
}

template <class A>
BENCH_KERNEL void k_inflate(typename A::Rect* r, std::size_t n, typename A::T dx, typename A::T dy) {
    for (std::size_t i = 0; i < n; ++i)
        A::inflate(r[i], dx, dy);
}

template <class A>
BENCH_KERNEL void k_muldiv(typename A::Rect* out, const typename A::Rect* in, std::size_t n, typename A::T m,
                           typename A::T d) {
    for (std::size_t i = 0; i < n; ++i)
        A::muldiv(out[i], in[i], m, d);
}

template <class A>
BENCH_KERNEL void k_dot(typename A::V* a, typename A::V* b, double* out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        out[i] = A::dot(a[i], b[i]);
}

template <class A>
BENCH_KERNEL void k_cross(typename A::V* a, typename A::V* b, typename A::V* out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        A::cross(out[i], a[i], b[i]);
}

template <class A>
BENCH_KERNEL void k_length(typename A::V* a, double* out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        out[i] = A::length(a[i]);
}

template <class A>
BENCH_KERNEL void k_normalize(typename A::V* a, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        A::normalize(a[i]);
}

// Streams total bytes through q one byte at a time, the consumer taking
// the 64 bytes at once after every 64 pushes (it reads the first and the
// last of them, then pops them).
template <class A>
BENCH_KERNEL std::uint64_t k_bytes(typename A::Q& q, const char* src, std::size_t total) {
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < total; i += 64) {
        const char* p = src + (i & (kSourceBytes - 1));
        for (std::size_t j = 0; j < 64; ++j)
            A::push(q, p[j]);
        sum = sum * 31 + static_cast<unsigned char>(A::front(q)) * 256u + static_cast<unsigned char>(A::back(q));
        A::pop(q, 64);
    }
    return sum;
}

// Streams total bytes through q in blocks of len bytes (len divides
// kSourceBytes), each followed by reading its first and last byte and
// popping everything.
template <class A>
BENCH_KERNEL std::uint64_t k_blocks(typename A::Q& q, const char* src, std::size_t total, int len) {
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < total; i += static_cast<std::size_t>(len)) {
        A::push(q, src + (i & (kSourceBytes - 1)), len);
        sum = sum * 31 + static_cast<unsigned char>(A::front(q)) * 256u + static_cast<unsigned char>(A::back(q));
        A::pop_all(q);
    }
    return sum;
}

// --- Cases: the data of one workload, its run and its result -------------------

// Edge k of the first or second rectangles, the timed ones or (mixed) the
// counted ones with empty and inverted rectangles among them.
template <class T>
inline T rect_edge(std::size_t k, bool second, bool mixed) {
    const Inputs& in = inputs();
    if (std::is_floating_point<T>::value) {
        const std::vector<double>& v =
            mixed ? (second ? in.mixedd_b : in.mixedd_a) : (second ? in.rectd_b : in.rectd_a);
        return static_cast<T>(v[k]);
    }
    const std::vector<std::int64_t>& v = mixed ? (second ? in.mixed_b : in.mixed_a) : (second ? in.rect_b : in.rect_a);
    return static_cast<T>(v[k]);
}

template <class A>
std::vector<typename A::Rect> make_rects(bool second, bool mixed) {
    typedef typename A::T T;
    std::vector<typename A::Rect> v;
    v.reserve(N);
    for (std::size_t i = 0; i < N; ++i)
        v.push_back(A::make(rect_edge<T>(4 * i, second, mixed), rect_edge<T>(4 * i + 1, second, mixed),
                            rect_edge<T>(4 * i + 2, second, mixed), rect_edge<T>(4 * i + 3, second, mixed)));
    return v;
}

template <class A>
Result rect_edges(const std::vector<typename A::Rect>& v) {
    Result r;
    for (const auto& x : v)
        A::edges(x, r);
    return r;
}

template <class T>
inline T hit_coord(std::size_t k) {
    const Inputs& in = inputs();
    return std::is_floating_point<T>::value ? static_cast<T>(in.ptsd[k]) : static_cast<T>(in.pts[k]);
}

template <class T>
inline T hit_edge(HitRect h, int k) {
    const Inputs& in = inputs();
    const int s = static_cast<int>(h);
    return std::is_floating_point<T>::value ? static_cast<T>(in.hitd_rect[s][k]) : static_cast<T>(in.hit_rect[s][k]);
}

template <class A>
typename A::Rect make_hit_rect(HitRect h) {
    typedef typename A::T T;
    return A::make_hit(hit_edge<T>(h, 0), hit_edge<T>(h, 1), hit_edge<T>(h, 2), hit_edge<T>(h, 3));
}

template <class T>
inline T offset_d(bool y) {
    const Inputs& in = inputs();
    if (std::is_floating_point<T>::value) return static_cast<T>(y ? in.ddy : in.ddx);
    return static_cast<T>(y ? in.dy : in.dx);
}

// The cases of the rectangles: H picks the hit tests' rectangle, and Mixed
// the counted rectangles with empty and inverted ones among them (see
// Inputs); the timed cases take the defaults.
template <class A, HitRect H = HitRect::normal>
struct HitXY {
    typedef typename A::T T;
    static constexpr bool in_place = false;
    typename A::Rect r;
    std::vector<XY<T>> p;
    unsigned hits = 0;
    HitXY() : r(make_hit_rect<A>(H)), p(N) {
        for (std::size_t i = 0; i < N; ++i)
            p[i] = XY<T>{hit_coord<T>(2 * i), hit_coord<T>(2 * i + 1)};
    }
    void run(std::size_t n = N) { hits = k_hit_xy<A>(&r, p.data(), n); }
    Result result() const {
        Result x;
        x.i.push_back(hits);
        return x;
    }
};

template <class A, HitRect H = HitRect::normal>
struct HitPt {
    typedef typename A::T T;
    static constexpr bool in_place = false;
    typename A::Rect r;
    std::vector<typename A::Pt> p;
    unsigned hits = 0;
    HitPt() : r(make_hit_rect<A>(H)) {
        p.reserve(N);
        for (std::size_t i = 0; i < N; ++i)
            p.push_back(A::make_pt(hit_coord<T>(2 * i), hit_coord<T>(2 * i + 1)));
    }
    void run(std::size_t n = N) { hits = k_hit_pt<A>(&r, p.data(), n); }
    Result result() const {
        Result x;
        x.i.push_back(hits);
        return x;
    }
};

template <class A, bool Mixed = false>
struct Intersect {
    static constexpr bool in_place = false;
    std::vector<typename A::Rect> a, b, out;
    unsigned hits = 0;
    Intersect() : a(make_rects<A>(false, Mixed)), b(make_rects<A>(true, Mixed)), out(make_rects<A>(false, Mixed)) {}
    void run(std::size_t n = N) { hits = k_intersect<A>(out.data(), a.data(), b.data(), n); }
    Result result() const {
        Result x = rect_edges<A>(out);
        x.i.push_back(hits);
        return x;
    }
};

template <class A, bool Mixed = false>
struct Union {
    static constexpr bool in_place = false;
    std::vector<typename A::Rect> r, out;
    Union() : r(make_rects<A>(false, Mixed)), out(1, A::make(0, 0, 0, 0)) {}
    void run(std::size_t n = N) { k_union<A>(out.data(), r.data(), n); }
    Result result() const { return rect_edges<A>(out); }
};

template <class A, bool Mixed = false>
struct Offset {
    typedef typename A::T T;
    static constexpr bool in_place = true;
    std::vector<typename A::Rect> r;
    Offset() : r(make_rects<A>(false, Mixed)) {}
    void run(std::size_t n = N) { k_offset<A>(r.data(), n, offset_d<T>(false), offset_d<T>(true)); }
    Result result() const { return rect_edges<A>(r); }
};

template <class A, bool Mixed = false>
struct Inflate {
    typedef typename A::T T;
    static constexpr bool in_place = true;
    std::vector<typename A::Rect> r;
    Inflate() : r(make_rects<A>(false, Mixed)) {}
    void run(std::size_t n = N) { k_inflate<A>(r.data(), n, offset_d<T>(false), offset_d<T>(true)); }
    Result result() const { return rect_edges<A>(r); }
};

template <class A, bool Mixed = false>
struct MulDiv {
    typedef typename A::T T;
    static constexpr bool in_place = false;
    std::vector<typename A::Rect> in, out;
    MulDiv() {
        const Inputs& x = inputs();
        const std::vector<std::int64_t>& e =
            sizeof(T) > 4 ? (Mixed ? x.md64_mixed : x.md64) : (Mixed ? x.md32_mixed : x.md32);
        in.reserve(N);
        for (std::size_t i = 0; i < N; ++i)
            in.push_back(A::make(static_cast<T>(e[4 * i]), static_cast<T>(e[4 * i + 1]), static_cast<T>(e[4 * i + 2]),
                                 static_cast<T>(e[4 * i + 3])));
        out = in;
    }
    void run(std::size_t n = N) {
        k_muldiv<A>(out.data(), in.data(), n, static_cast<T>(inputs().mul), static_cast<T>(inputs().div));
    }
    Result result() const { return rect_edges<A>(out); }
};

template <class A>
std::vector<typename A::V> make_vectors(bool second) {
    const std::vector<double>& c = second ? inputs().vb : inputs().va;
    std::vector<typename A::V> v;
    v.reserve(N);
    for (std::size_t i = 0; i < N; ++i)
        v.push_back(A::make(c[3 * i], c[3 * i + 1], c[3 * i + 2]));
    return v;
}

template <class A>
struct Dot {
    static constexpr bool in_place = false;
    std::vector<typename A::V> a, b;
    std::vector<double> out;
    Dot() : a(make_vectors<A>(false)), b(make_vectors<A>(true)), out(N) {}
    void run(std::size_t n = N) { k_dot<A>(a.data(), b.data(), out.data(), n); }
    Result result() const {
        Result x;
        x.d = out;
        return x;
    }
};

template <class A>
struct Cross {
    static constexpr bool in_place = false;
    std::vector<typename A::V> a, b, out;
    Cross() : a(make_vectors<A>(false)), b(make_vectors<A>(true)), out(make_vectors<A>(true)) {}
    void run(std::size_t n = N) { k_cross<A>(a.data(), b.data(), out.data(), n); }
    Result result() const {
        Result x;
        for (const auto& v : out)
            A::comps(v, x);
        return x;
    }
};

template <class A>
struct Length {
    static constexpr bool in_place = false;
    std::vector<typename A::V> a;
    std::vector<double> out;
    Length() : a(make_vectors<A>(false)), out(N) {}
    void run(std::size_t n = N) { k_length<A>(a.data(), out.data(), n); }
    Result result() const {
        Result x;
        x.d = out;
        return x;
    }
};

template <class A>
struct Normalize {
    static constexpr bool in_place = true;
    std::vector<typename A::V> a;
    Normalize() : a(make_vectors<A>(false)) {}
    void run(std::size_t n = N) { k_normalize<A>(a.data(), n); }
    Result result() const {
        Result x;
        for (const auto& v : a)
            A::comps(v, x);
        return x;
    }
};

// With Held > 0 the queue holds Held bytes before the stream starts, so
// that the stream's pushes grow the buffer now and then (counted only; see
// add_queue).
template <class A, int Held = 0>
struct Bytes {
    static constexpr bool in_place = false;
    typename A::Q q;
    std::uint64_t sum = 0;
    Bytes() {
        if (Held > 0) A::push(q, inputs().bytes.data(), Held);
    }
    void run(std::size_t total = kStreamBytes) { sum = k_bytes<A>(q, inputs().bytes.data(), total); }
    Result result() {
        Result x;
        x.i.push_back(static_cast<std::int64_t>(sum));
        x.i.push_back(static_cast<std::int64_t>(A::size(q)));
        return x;
    }
};

template <class A>
struct Blocks {
    static constexpr bool in_place = false;
    typename A::Q q;
    std::uint64_t sum = 0;
    void run(std::size_t total = kStreamBytes) { sum = k_blocks<A>(q, inputs().bytes.data(), total, inputs().block); }
    Result result() {
        Result x;
        x.i.push_back(static_cast<std::int64_t>(sum));
        x.i.push_back(static_cast<std::int64_t>(A::size(q)));
        return x;
    }
};

// --- Registration -------------------------------------------------------------

// Runs case C: the timed loop, then the check of its result. An in-place
// case is checked on a fresh copy run once, by the same kernel, before the
// timed loop (whose repeated edits would otherwise depend on the number of
// iterations).
template <class C>
void run_case(benchmark::State& st, const std::string& key, Expect e, const char* note, std::size_t items) {
    Result res;
    if (C::in_place) {
        C fresh;
        fresh.run();
        res = fresh.result();
    }
    C c;
    for (auto _ : st) {
        c.run();
        benchmark::ClobberMemory();
    }
    if (!C::in_place) res = c.result();
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * static_cast<std::int64_t>(items));
    verify(st, key, e, res, note);
}

// Registers case C's kernel under name as one whose cost bench/gate counts,
// on fresh cases of counted / 2 and counted items, and whose result the
// counting mode compares with the limit's.
template <class C>
void add_counted(const std::string& name, std::size_t counted) {
    add_count(
        name,
        [](std::size_t n, Result* out) {
            C c;
            c.run(n);
            if (out) *out = c.result();
        },
        counted);
}

// Registers case C as a benchmark of items items per run and, for zo, the
// limit and the bare struct, as a counted kernel.
template <class C>
void add_case(const std::string& workload, const std::string& family, const std::string& impl, Expect e,
              const char* note, std::size_t items = N, std::size_t counted = N) {
    const std::string key = workload + "/" + family;
    add(workload, family, impl, [key, e, note, items](benchmark::State& st) { run_case<C>(st, key, e, note, items); });
    if (e == Expect::exact) add_counted<C>(key + "/" + impl, counted);
}

// Registers case C as counted only, not timed, for zo, the limit and the
// bare struct (the cases whose inputs some peer could not take).
template <class C>
void add_counted_case(const std::string& workload, const std::string& family, const std::string& impl, Expect e,
                      std::size_t counted = N) {
    if (e == Expect::exact) add_counted<C>(workload + "/" + family + "/" + impl, counted);
}

template <class C>
void add_reference(const std::string& workload, const std::string& family) {
    set_reference(workload + "/" + family, [] {
        C c;
        c.run();
        return c.result();
    });
}

// MulDiv: timed on its inputs, and counted on them and on the mixed ones.
template <class A>
void add_muldiv(const std::string& family, const std::string& impl, Expect e) {
    add_case<MulDiv<A>>("muldiv", family, impl, e, A::note("muldiv"));
    add_counted_case<MulDiv<A, true>>("muldiv.mixed", family, impl, e);
}

// The rectangles' workloads. Each is timed on normalised rectangles (which
// every peer takes) and counted on them; the ".mixed" workloads count the
// same kernels on the mixed rectangles, and ".empty" and ".inverted" the
// hit tests against an empty and an inverted rectangle.
template <class A>
void add_rects(const std::string& family, const std::string& impl, Expect e) {
    add_case<HitXY<A>>("hit_xy", family, impl, e, A::note("hit_xy"));
    add_counted_case<HitXY<A, HitRect::empty>>("hit_xy.empty", family, impl, e);
    add_counted_case<HitXY<A, HitRect::inverted>>("hit_xy.inverted", family, impl, e);
    if constexpr (A::kPoint) {
        add_case<HitPt<A>>("hit_point", family, impl, e, A::note("hit_point"));
        add_counted_case<HitPt<A, HitRect::empty>>("hit_point.empty", family, impl, e);
        add_counted_case<HitPt<A, HitRect::inverted>>("hit_point.inverted", family, impl, e);
    }
    add_case<Intersect<A>>("intersect", family, impl, e, A::note("intersect"));
    add_counted_case<Intersect<A, true>>("intersect.mixed", family, impl, e);
    add_case<Union<A>>("union_bbox", family, impl, e, A::note("union_bbox"));
    add_counted_case<Union<A, true>>("union_bbox.mixed", family, impl, e);
    add_case<Offset<A>>("offset", family, impl, e, A::note("offset"));
    add_counted_case<Offset<A, true>>("offset.mixed", family, impl, e);
    add_case<Inflate<A>>("inflate", family, impl, e, A::note("inflate"));
    add_counted_case<Inflate<A, true>>("inflate.mixed", family, impl, e);
    if constexpr (A::kMulDiv) add_muldiv<A>(family, impl, e);
}

template <class A>
void add_rect_references(const std::string& family) {
    add_reference<HitXY<A>>("hit_xy", family);
    if constexpr (A::kPoint) add_reference<HitPt<A>>("hit_point", family);
    add_reference<Intersect<A>>("intersect", family);
    add_reference<Union<A>>("union_bbox", family);
    add_reference<Offset<A>>("offset", family);
    add_reference<Inflate<A>>("inflate", family);
    if constexpr (A::kMulDiv) add_reference<MulDiv<A>>("muldiv", family);
}

template <class A>
void add_vectors(const std::string& family, const std::string& impl, Expect e) {
    add_case<Dot<A>>("dot", family, impl, e, A::note("dot"));
    add_case<Cross<A>>("cross", family, impl, e, A::note("cross"));
    add_case<Length<A>>("length", family, impl, e, A::note("length"));
    add_case<Normalize<A>>("normalize", family, impl, e, A::note("normalize"));
}

template <class A>
void add_vector_references(const std::string& family) {
    add_reference<Dot<A>>("dot", family);
    add_reference<Cross<A>>("cross", family);
    add_reference<Length<A>>("length", family);
    add_reference<Normalize<A>>("normalize", family);
}

template <class A>
void add_queue(const std::string& impl, Expect e) {
    if constexpr (A::kBytes) {
        add_case<Bytes<A>>("bytes", "CzoQueue", impl, e, A::note("bytes"), kStreamBytes, kCountBytes);
        // Counted, not timed: the stream through a queue that holds 960 of
        // its 1024 bytes first, so that it grows every so often (the timed
        // streams never make it grow).
        add_counted_case<Bytes<A, 960>>("growth", "CzoQueue", impl, e, kCountBytes);
    }
    add_case<Blocks<A>>("blocks", "CzoQueue", impl, e, A::note("blocks"), kStreamBytes, kCountBytes);
}

template <class A>
void add_queue_references() {
    add_reference<Bytes<A>>("bytes", "CzoQueue");
    add_reference<Blocks<A>>("blocks", "CzoQueue");
}

}  // namespace bench

#endif  // ZO_BENCH_SUITE_H
