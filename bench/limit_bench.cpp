// The limit of every workload, and the bare struct: plain structs with the
// fields of the zo class and the same rule written inline here, the way a
// caller who needed no library would write it.
//
//   limit: the same layout as the zo class, the virtual table pointer
//          included where the zo class has a virtual destructor (callers
//          get that pointer with the class, in every array of them);
//   limit.<form>: the limit written in another exact form, where more
//          than one is known; bench/report takes the fastest of "limit"
//          and its forms as the workload's limit, for each build;
//   bare:  the same fields without it, for reference.
//
// This file is compiled with -ffp-contract=off, so that its products are
// rounded as the rules say without any barrier in the source. "limit" is
// the reference result of every workload.
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>
#if defined(__x86_64__) || defined(_M_X64)
#include <xmmintrin.h>
#endif

#include "suite.h"

namespace bench {
namespace {

// --- Structs ------------------------------------------------------------------

template <class T>
struct VRect {  // the layout of CzoRectT<T> and its named classes
    virtual ~VRect() {}
    T left, top, right, bottom;
    VRect() {}
    VRect(T l, T t, T r, T b) : left(l), top(t), right(r), bottom(b) {}
};

template <class T>
struct BRect {
    T left, top, right, bottom;
};

template <class T>
struct VPoint {  // the layout of CzoPoint and CzoPointd
    virtual ~VPoint() {}
    T x, y;
    VPoint(T x_, T y_) : x(x_), y(y_) {}
};

template <class T>
struct BPoint {
    T x, y;
};

struct VVec {  // the layout of zoVector3d
    virtual ~VVec() {}
    double x, y, z;
    VVec() {}
    VVec(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
};

struct BVec {  // the layout of CzoVectorT<double>
    double x, y, z;
};

// --- Rules ----------------------------------------------------------------------

// Wrap-around sums for integers, plain ones for doubles.
template <class T>
inline T plus(T a, T b) {
    if constexpr (std::is_integral<T>::value) {
        typedef typename std::make_unsigned<T>::type U;
        return static_cast<T>(static_cast<U>(static_cast<U>(a) + static_cast<U>(b)));
    } else {
        return a + b;
    }
}
template <class T>
inline T minus(T a, T b) {
    if constexpr (std::is_integral<T>::value) {
        typedef typename std::make_unsigned<T>::type U;
        return static_cast<T>(static_cast<U>(static_cast<U>(a) - static_cast<U>(b)));
    } else {
        return a - b;
    }
}

// The float quotient q truncated when it lies in T's range, T's most
// negative value otherwise (NaN and infinities included), in two exact
// forms, both measured ("limit" and "limit.cvt"; bench/report takes the
// faster as the limit). GCC vectorises the first (for 64-bit results
// where AVX-512DQ has the packed conversion); elsewhere it compiles it to
// two branches per 64-bit edge, and the instruction is faster. The range test made on double(q) (and for 64 bits the truncating
// instruction from double) was slower than the faster of these in every
// build: 1.5 to 2.2 times for 32-bit results, up to 3 times for 64-bit ones.
enum class Cv {
    in_float,  // the test made on q itself, converting only in-range values
    x86,       // the truncating instruction from float, which is the rule itself
};
template <class T, Cv F>
inline T convert(float q) {
#if defined(__x86_64__) || defined(_M_X64)
    if constexpr (F == Cv::x86) {
        if constexpr (sizeof(T) == 8)
            return static_cast<T>(_mm_cvttss_si64(_mm_set_ss(q)));
        else
            return static_cast<T>(_mm_cvttss_si32(_mm_set_ss(q)));
    }
#endif
    const float lo = static_cast<float>(std::numeric_limits<T>::min());  // -2^(N-1)
    const bool in = (q >= lo) & (q < -lo);
    const T t = static_cast<T>(in ? q : 0.0f);
    return in ? t : std::numeric_limits<T>::min();
}

// v when k, else T(0) (+0.0): a mask on the bits.
template <class T>
inline T keep(T v, bool k) {
    typedef typename std::conditional<sizeof(T) == 8, std::uint64_t, std::uint32_t>::type U;
    U u;
    std::memcpy(&u, &v, sizeof u);
    u &= U(0) - U(k);
    std::memcpy(&v, &u, sizeof u);
    return v;
}

template <class R, class P, Cv F = Cv::in_float>
struct LimitRect {
    typedef R Rect;
    typedef decltype(R().left) T;
    typedef P Pt;
    static constexpr bool kPoint = !std::is_same<P, void>::value;
    static constexpr bool kMulDiv = std::is_integral<T>::value;
    static Rect make(T l, T t, T r, T b) {
        Rect x;
        x.left = l;
        x.top = t;
        x.right = r;
        x.bottom = b;
        return x;
    }
    static Rect make_hit(T l, T t, T r, T b) { return make(l, t, r, b); }
    static void edges(const Rect& r, Result& x) {
        const T e[4] = {r.left, r.top, r.right, r.bottom};
        for (T v : e) {
            if constexpr (std::is_floating_point<T>::value)
                x.d.push_back(v);
            else
                x.i.push_back(static_cast<std::int64_t>(v));
        }
    }
    // Strictly inside; a NaN rejects nothing.
    static bool hit(const Rect& r, T x, T y) {
        return !(x <= r.left) & !(x >= r.right) & !(y <= r.top) & !(y >= r.bottom);
    }
    template <class Q = P>
    static Q make_pt(T x, T y) {
        if constexpr (std::is_same<Q, BPoint<T>>::value)
            return Q{x, y};
        else
            return Q(x, y);
    }
    template <class Q>
    static bool hit_pt(const Rect& r, Q& p) {
        return hit(r, p.x, p.y);
    }
    // The overlap, or four zeros (+0.0). The zeros are chosen with a mask:
    // written as "in ? l : 0", GCC turns the four choices into a branch on
    // the overlap, which costs twice the whole loop on unpredictable input.
    static bool intersect(Rect& o, Rect& a, Rect& b) {
        const bool in = (a.left < b.right) & (a.top < b.bottom) & (a.right > b.left) & (a.bottom > b.top);
        const T l = a.left > b.left ? a.left : b.left;
        const T t = a.top > b.top ? a.top : b.top;
        const T r = a.right < b.right ? a.right : b.right;
        const T bt = a.bottom < b.bottom ? a.bottom : b.bottom;
        o.left = keep(l, in);
        o.top = keep(t, in);
        o.right = keep(r, in);
        o.bottom = keep(bt, in);
        return in;
    }
    static void unite(Rect& acc, Rect& b) {
        acc.left = acc.left < b.left ? acc.left : b.left;
        acc.top = acc.top < b.top ? acc.top : b.top;
        acc.right = acc.right > b.right ? acc.right : b.right;
        acc.bottom = acc.bottom > b.bottom ? acc.bottom : b.bottom;
    }
    static void offset(Rect& r, T dx, T dy) {
        r.left = plus(r.left, dx);
        r.top = plus(r.top, dy);
        r.right = plus(r.right, dx);
        r.bottom = plus(r.bottom, dy);
    }
    static void inflate(Rect& r, T dx, T dy) {
        r.left = minus(r.left, dx);
        r.top = minus(r.top, dy);
        r.right = plus(r.right, dx);
        r.bottom = plus(r.bottom, dy);
    }
    // float(edge) * float(m) / float(d) in single precision, then converted.
    static void muldiv(Rect& o, const Rect& in, T m, T d) {
        const float fm = static_cast<float>(m), fd = static_cast<float>(d);
        o.left = convert<T, F>(static_cast<float>(in.left) * fm / fd);
        o.top = convert<T, F>(static_cast<float>(in.top) * fm / fd);
        o.right = convert<T, F>(static_cast<float>(in.right) * fm / fd);
        o.bottom = convert<T, F>(static_cast<float>(in.bottom) * fm / fd);
    }
    static const char* note(const std::string&) { return ""; }
};

// Each product held in a register: the optimiser may neither fuse it nor
// vectorise the loop around it.
template <class X>
inline X held(X v) {
#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
    __asm__("" : "+x"(v));
#endif
    return v;
}
typedef double pair __attribute__((vector_size(16)));

// Vectors in two exact forms, both measured: "limit", the formulas as
// written (the loop compiled with -ffp-contract=off, which the vectoriser
// may take), and "limit.packed", the x and y products of the sums in one
// two-lane product and every product held, which keeps the loop scalar
// (faster at -O2). bench/report takes the faster as the limit.
template <class VV, bool Packed = false>
struct LimitVector {
    typedef VV V;
    static V make(double x, double y, double z) {
        V v;
        v.x = x;
        v.y = y;
        v.z = z;
        return v;
    }
    static void comps(const V& v, Result& r) {
        r.d.push_back(v.x);
        r.d.push_back(v.y);
        r.d.push_back(v.z);
    }
    // (ax * bx + ay * by) + az * bz
    static double sum3(double ax, double ay, double az, double bx, double by, double bz) {
        if constexpr (Packed) {
            const pair a = {ax, ay}, b = {bx, by};
            const pair p = held<pair>(a * b);
            return (p[0] + p[1]) + held(az * bz);
        } else {
            return (ax * bx + ay * by) + az * bz;
        }
    }
    static double m(double a, double b) {
        if constexpr (Packed)
            return held(a * b);
        else
            return a * b;
    }
    static double dot(V& a, V& b) { return sum3(a.x, a.y, a.z, b.x, b.y, b.z); }
    static void cross(V& o, V& a, V& b) {
        const double x = m(a.y, b.z) - m(a.z, b.y);
        const double y = m(a.z, b.x) - m(a.x, b.z);
        const double z = m(a.x, b.y) - m(a.y, b.x);
        o.x = x;
        o.y = y;
        o.z = z;
    }
    static double length(V& a) { return std::sqrt(sum3(a.x, a.y, a.z, a.x, a.y, a.z)); }
    static void normalize(V& a) {
        double l = std::sqrt(sum3(a.x, a.y, a.z, a.x, a.y, a.z));
        l = l == 0.0 ? 1.0 : l;
        a.x /= l;
        a.y /= l;
        a.z /= l;
    }
    static const char* note(const std::string&) { return ""; }
};

// --- The queue: a plain struct with the four fields of CzoQueue ------------------

struct LQueue {
    std::uint32_t head = 0, count = 0, capacity = 1024;
    char* buffer = new char[1024];
    LQueue() {}
    LQueue(const LQueue&) = delete;
    LQueue& operator=(const LQueue&) = delete;
    ~LQueue() { delete[] buffer; }
};

// Growth, out of the hot path: the held bytes and then len bytes from src
// go to the start of a new buffer of cap bytes.
BENCH_COLD void grow(LQueue& q, std::uint64_t cap, const char* src, std::uint32_t len) {
    if (cap > 0xffffffffu) throw std::bad_array_new_length();
    char* const b = new char[static_cast<std::size_t>(cap)];
    std::memcpy(b, q.buffer + q.head, q.count);
    std::memcpy(b + q.count, src, len);
    delete[] q.buffer;
    q.buffer = b;
    q.capacity = static_cast<std::uint32_t>(cap);
    q.head = 0;
    q.count += len;
}
// The single-byte growth takes the byte by value, so that the hot path
// never has to store it in memory for the call.
BENCH_COLD void grow(LQueue& q, char c) { grow(q, 2 * static_cast<std::uint64_t>(q.capacity), &c, 1); }

struct LimitQueue {
    typedef LQueue Q;
    static constexpr bool kBytes = true;
    // head and count are read once, before the byte is stored: a store
    // through char* may change any object as far as the compiler knows, so
    // "++count" after it would read count again.
    static void push(Q& q, char c) {
        const std::uint32_t h = q.head, n = q.count;
        if (h + n >= q.capacity) {
            grow(q, c);
            return;
        }
        q.buffer[h + n] = c;
        q.count = n + 1;
    }
    static void push(Q& q, const char* src, int len) {
        if (len < 0) return;
        const std::uint32_t n = static_cast<std::uint32_t>(len);
        if (static_cast<std::uint64_t>(q.head) + q.count + n >= q.capacity) {
            grow(q, q.capacity + 2 * static_cast<std::uint64_t>(n), src, n);
            return;
        }
        std::memcpy(q.buffer + q.head + q.count, src, n);
        q.count += n;
    }
    static char front(Q& q) { return q.buffer[q.head]; }
    static char back(Q& q) { return q.buffer[q.head + q.count - 1]; }
    static void pop(Q& q, int n) {
        if (n < 0) return;
        if (static_cast<std::uint32_t>(n) >= q.count) {
            q.head = 0;
            q.count = 0;
            return;
        }
        q.head += static_cast<std::uint32_t>(n);
        q.count -= static_cast<std::uint32_t>(n);
    }
    static void pop_all(Q& q) { pop(q, static_cast<int>(q.count)); }
    static unsigned size(Q& q) { return q.count; }
    static const char* note(const std::string&) { return ""; }
};

// The queue's limit for block pushes: memcpy of the same bytes into a
// buffer, nothing else.
struct CopyOnly {
    char* buf = new char[1024];  // allocated as the queue's buffer is
    int n = 0;
    CopyOnly() {}
    CopyOnly(const CopyOnly&) = delete;
    CopyOnly& operator=(const CopyOnly&) = delete;
    ~CopyOnly() { delete[] buf; }
};
struct MemcpyQueue {
    typedef CopyOnly Q;
    static constexpr bool kBytes = false;
    static void push(Q& q, const char* src, int len) {
        std::memcpy(q.buf, src, static_cast<std::size_t>(len));
        q.n = len;
    }
    static char front(Q& q) { return q.buf[0]; }
    static char back(Q& q) { return q.buf[q.n - 1]; }
    static void pop_all(Q& q) { q.n = 0; }
    static unsigned size(Q& q) { return static_cast<unsigned>(q.n); }
    static const char* note(const std::string&) { return ""; }
};

typedef LimitRect<VRect<int>, void> LimRectn;
typedef LimitRect<BRect<int>, void> BareRectn;
typedef LimitRect<VRect<long>, VPoint<long>> LimRect;
typedef LimitRect<BRect<long>, BPoint<long>> BareRect;
typedef LimitRect<VRect<double>, VPoint<double>> LimRectd;
typedef LimitRect<BRect<double>, BPoint<double>> BareRectd;

const int registered = [] {
    add_rect_references<LimRectn>("CzoRectn");
    add_rect_references<LimRect>("CzoRect");
    add_rect_references<LimRectd>("CzoRectd");
    add_vector_references<LimitVector<BVec>>("CzoVectorT");
    add_vector_references<LimitVector<VVec>>("zoVector3d");
    add_queue_references<LimitQueue>();

    add_rects<LimRectn>("CzoRectn", "limit", Expect::exact);
    add_rects<BareRectn>("CzoRectn", "bare", Expect::exact);
    add_rects<LimRect>("CzoRect", "limit", Expect::exact);
    add_rects<BareRect>("CzoRect", "bare", Expect::exact);
    add_rects<LimRectd>("CzoRectd", "limit", Expect::exact);
    add_rects<BareRectd>("CzoRectd", "bare", Expect::exact);
    add_muldiv<LimitRect<VRect<int>, void, Cv::x86>>("CzoRectn", "limit.cvt", Expect::exact);
    add_muldiv<LimitRect<VRect<long>, void, Cv::x86>>("CzoRect", "limit.cvt", Expect::exact);
    // CzoVectorT<double> has no virtual destructor: its limit is the bare
    // struct.
    add_vectors<LimitVector<BVec>>("CzoVectorT", "limit", Expect::exact);
    add_vectors<LimitVector<VVec>>("zoVector3d", "limit", Expect::exact);
    add_vectors<LimitVector<BVec>>("zoVector3d", "bare", Expect::exact);
    add_vectors<LimitVector<BVec, true>>("CzoVectorT", "limit.packed", Expect::exact);
    add_vectors<LimitVector<VVec, true>>("zoVector3d", "limit.packed", Expect::exact);
    add_queue<LimitQueue>("limit", Expect::exact);
    add_queue<MemcpyQueue>("memcpy", Expect::exact);
    return 0;
}();

}  // namespace
}  // namespace bench
