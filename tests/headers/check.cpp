// Compiled, never run: the public headers must compile without a warning
// (the list in CMakeLists.txt, -Werror) in every language mode and with every
// compiler that the header checks are configured with, in the shared and the
// static (ZO_STATIC) mode, with and without exceptions and RTTI, each header
// alone and all of them through <zo/zo.h>. Each section calls every member of its family, for every
// exported instantiation, so that the compiler instantiates the template
// members and looks into every inline body (the checks compile with -O2, where
// the members are inlined and the optimiser's warnings run too).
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

// A copy as a temporary, for the move assignments (a cast to the value's own
// type would be a useless cast).
template <class V>
V zo_check_temporary(const V& v) {
    return v;
}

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

#if defined(ZO_CHECK_POINT)
template <class T>
int zo_check_point_template() {
    CzoPointT<T> a(T(1), T(2));
    CzoPointT<T> b;
    b = a;                      // copy assignment
    b = zo_check_temporary(a);  // move assignment from a temporary (copy constructor inside)
    CzoPointT<T> c = a + b;     // copy construction
    c = a - b;
    c = -c;
    c += a;
    c -= b;
    c.Offset(T(3), T(4));
    c.Offset(a);
    c.SetPoint(T(5), T(6));
    return zo_check_sink((a == b) + (a != c) + static_cast<int>(c.x) + static_cast<int>(c.y));
}

int zo_check_point() {
    int n = zo_check_point_template<long>() + zo_check_point_template<float>() + zo_check_point_template<double>();

    CzoPoint p(3, 4);
    CzoPoint q(p);
    CzoPoint r;
    r = q;
    r.test();
    CzoPointf pf(1.5f, 2.5f);
    CzoPointf qf(pf);
    CzoPointf rf;
    rf = qf;
    CzoPointd pd(1.5, 2.5);
    CzoPointd qd(pd);
    CzoPointd rd;
    rd = qd;
    const CzoPointT<float> sf = pf + rf;  // inherited members return the template type
    const CzoPointT<double> sd = pd - rd;
    CzoPoint* heap = new CzoPoint(1, 2);
    n += static_cast<int>(heap->x);
    delete heap;
    CzoPointd* many = new CzoPointd[3];
    many[0] = pd;
    n += static_cast<int>(many[0].y);
    delete[] many;
    return zo_check_sink(n + static_cast<int>(r.x) + (p == r) + static_cast<int>(sf.x) + static_cast<int>(sd.y));
}
#endif

#if defined(ZO_CHECK_COLOR)
int zo_check_color() {
    zoColor4f a;
    zoColor4f b(0.25f, 0.5f, 0.75f, 1.0f);
    zoColor4f c(b);
    a = c;
    a.set(2.0f, -1.0f, 0.0f, 0.5f);
    return zo_check_sink(static_cast<int>(a.r + a.g + a.b + a.a + c.r));
}
#endif

#if defined(ZO_CHECK_RECT)
template <class T>
int zo_check_rect_template() {
    CzoRectT<T> a(T(0), T(0), T(10), T(10));
    CzoRectT<T> b(a);
    CzoRectT<T> c;
    c = b;
    c.CopyRect(&a);
    int n = (a == b) + (a != c) + a.EqualRect(&c);

    c.SetRect(T(1), T(2), T(3), T(4));
    c.set(T(1), T(2), T(3), T(4));
    c.SetRectEmpty();
    c.OffsetRect(T(1), T(1));
    c.MoveToX(T(2));
    c.MoveToY(T(3));
    c.MoveToXY(T(4), T(5));
    c.InflateRect(T(1), T(2));
    c.InflateRect(T(1), T(2), T(3), T(4));
    c.InflateRect(&a);
    c += &a;
    c.DeflateRect(T(1), T(2));
    c.DeflateRect(T(1), T(2), T(3), T(4));
    c.DeflateRect(&a);
    c -= &a;
    CzoRectT<T> d = a + &b;
    d = a - &b;
    d.NormalizeRect();
    d.setAlign();
    d.SwapLeftRight();
    d.SwapTopBottom();

    n += static_cast<int>(a.Width() + a.Height() + a.getWidth() + a.getHeight() + a.getCenter() + a.getVCenter());
    n += a.IsRectEmpty() + a.IsRectNull() + a.PtInRect(T(5), T(5));
    n += a.getCheckWidthIn(1.0) + a.getCheckHeightIn(2.0) + a.getCheckAreaIn(1.0, 2.0);
    const CzoRectT<T> e = a.MulDiv(T(2), T(3));

    n += c.IntersectRect(&a, &b) + c.UnionRect(&a, &d);
    CzoRectT<T>* heap = new CzoRectT<T>(e);
    n += static_cast<int>(heap->right);
    delete heap;
    return zo_check_sink(n + static_cast<int>(c.left + d.top + e.bottom));
}

int zo_check_rect() {
    int n = zo_check_rect_template<int>() + zo_check_rect_template<long>() + zo_check_rect_template<float>() +
            zo_check_rect_template<double>();

    CzoRectn rn(0, 0, 4, 4);
    CzoRectn sn(rn);
    CzoRectn tn;
    tn = sn;
    CzoRectf rf(0.0f, 0.0f, 4.0f, 4.0f);
    CzoRectf sf(rf);
    CzoRectf tf;
    tf = sf;
    n += tn.left + static_cast<int>(tf.right);

    CzoRect r(1, 2, 3, 4);
    const CzoRect cr(r);
    CzoRect s;
    CzoRect t;
    t = s = r;
    const CzoPoint tl = r.TopLeft();
    const CzoPoint ctl = cr.TopLeft();
    const CzoPoint br = r.BottomRight();
    const CzoPoint cbr = cr.BottomRight();
    const CzoPoint cp = cr.CenterPoint();
    n += r.PtInRect(tl) + r.PtInRect(2L, 3L) + static_cast<int>(ctl.x + br.y + cbr.x + cp.y);
    s.CopyRect(&r);  // how a template result reaches a named rectangle
    const CzoRectT<long> sum = r + &s;
    t.CopyRect(&sum);

    CzoRectd rd(0.0, 0.0, 3.0, 5.0);
    const CzoRectd crd(rd);
    CzoRectd sd;
    CzoRectd td;
    td = sd = rd;
    const CzoPointd dtl = rd.TopLeft();
    const CzoPointd dctl = crd.TopLeft();
    const CzoPointd dbr = rd.BottomRight();
    const CzoPointd dcbr = crd.BottomRight();
    const CzoPointd dcp = crd.CenterPoint();
    n += rd.PtInRect(dcp) + rd.PtInRect(1.0, 1.0) + static_cast<int>(dtl.x + dctl.y + dbr.x + dcbr.y);

    CzoRectT<long>* base = new CzoRect(r);  // deleted through the template
    n += static_cast<int>(base->bottom);
    delete base;
    return zo_check_sink(n + static_cast<int>(t.left) + static_cast<int>(td.top));
}
#endif

#if defined(ZO_CHECK_VECTOR)
int zo_check_vector() {
    CzoVectorT<double> a(1.0, 2.0, 3.0);
    CzoVectorT<double> b;
    b = a;
    b = zo_check_temporary(a);
    double s = 2.0;
    CzoVectorT<double> c = a * s;
    c = a * b;
    c = a + b;
    c = a - b;
    c = -c;
    c += a;
    c -= b;
    c.Offset(a);
    c.Offset(1.0, 2.0, 3.0);
    c.set(3.0, 0.0, 4.0);
    double n = c.Dot(a) + c.Mag() + c.getLength();
    c.Normalize();
    n += (a == b) + (a != c);

    zoVector3d u(1.0, 2.0, 3.0);
    zoVector3d v(u);
    zoVector3d w;
    w = v;
    const zoVector3d scaled = u * s;  // zoVector3d's own products
    const zoVector3d cross = u * w;
    const CzoVectorT<double> sum = u + v;
    zoVector3d* heap = new zoVector3d(cross);
    n += heap->z;
    delete heap;
    return zo_check_sink(static_cast<int>(n + c.x + scaled.y + sum.z));
}
#endif

#if defined(ZO_CHECK_QUEUE)
int zo_check_queue() {
    CzoQueue q;
    q.push('a');
    char block[4] = {'b', 'c', 'd', 'e'};
    q.push(block, 4);
    q.reserve(4096);
    CzoQueue copy(q);
    CzoQueue other;
    other = copy;
    int n = *q.front() + *q.back() + static_cast<int>(q.size()) + q.empty();
    q.pop();
    q.pop(2);
    n += static_cast<int>(other.size() + other.head + other.count + other.capacity);
    return zo_check_sink(n + (other.buffer != nullptr));
}
#endif

// The const twins: each called on const operands and const objects, so that
// their bodies are looked into with the callers' warnings too.
#if defined(ZO_CHECK_RECT)
template <class T>
int zo_check_rect_twins_template() {
    const CzoRectT<T> a(T(0), T(0), T(10), T(10));
    const CzoRectT<T> b(T(5), T(5), T(20), T(20));
    CzoRectT<T> c(a);
    c.InflateRect(&a);
    c += &a;
    c.DeflateRect(&b);
    c -= &b;
    const CzoRectT<T> d = a + &b;
    const CzoRectT<T> e = a - &b;
    int n = c.IntersectRect(&a, &b) + c.UnionRect(&d, &e);
    n += static_cast<int>(a.getWidth() + a.getHeight() + a.getCenter() + a.getVCenter());
    n += a.getCheckWidthIn(1.0) + a.getCheckHeightIn(2.0) + a.getCheckAreaIn(1.0, 2.0);
    return zo_check_sink(n + static_cast<int>(c.left));
}
int zo_check_rect_twins() {
    const CzoRect ca(0, 0, 10, 10);
    const CzoRectd cd(0.0, 0.0, 3.0, 5.0);
    CzoRect r;
    CzoRectd rd;
    const int n = r.IntersectRect(&ca, &ca) + rd.UnionRect(&cd, &cd) + static_cast<int>(ca.getWidth()) +
                  static_cast<int>(cd.getVCenter());
    return zo_check_sink(n + zo_check_rect_twins_template<int>() + zo_check_rect_twins_template<long>() +
                         zo_check_rect_twins_template<float>() + zo_check_rect_twins_template<double>());
}
#endif

#if defined(ZO_CHECK_VECTOR)
int zo_check_vector_twins() {
    const CzoVectorT<double> a(1.0, 2.0, 3.0);
    const CzoVectorT<double> b(3.0, 0.0, 4.0);
    const CzoVectorT<double> scaled = a * 2.0;
    const CzoVectorT<double> cross = a * b;
    double n = a.Dot(b) + a.Mag() + a.getLength() + scaled.x + cross.y;
    const zoVector3d u(1.0, 2.0, 3.0);
    const zoVector3d v(3.0, 0.0, 4.0);
    const zoVector3d nscaled = u * 2.0;
    const zoVector3d ncross = u * v;
    n += nscaled.z + ncross.x;
    return zo_check_sink(static_cast<int>(n));
}
#endif

#if defined(ZO_CHECK_QUEUE)
int zo_check_queue_twins() {
    CzoQueue q;
    q.push("literal", 7);
    const char* const text = "block";
    q.push(text, 5);
    const CzoQueue& cq = q;
    const int n = *cq.front() + *cq.back() + static_cast<int>(cq.size()) + cq.empty();
    return zo_check_sink(n);
}
#endif

int zo_check_sink(int v) { return v * 3 + 1; }
