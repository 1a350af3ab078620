/// \file
/// The rectangles: CzoRectT<T> and the named CzoRectn, CzoRect, CzoRectf and CzoRectd.
///
/// Their rules are on the class pages, those that all rectangles share on the page of CzoRectT.
#ifndef ZO_RECT_H
#define ZO_RECT_H

#include "zo/common.h"
#include "zo/detail/rect.h"
#include "zo/point.h"

#include "zo/detail/macros.h"

/// A rectangle of four edges of coordinate type T, exported for int, long, float and double.
///
/// A rectangle is four edges, left, top, right, bottom, stored exactly as
/// given. Nothing normalises them unless asked (NormalizeRect / setAlign):
/// an inverted rectangle (right < left or bottom < top) is a valid value and
/// every member takes it as it is. Containment (PtInRect) is strict on all
/// four edges; empty (IsRectEmpty) means zero width or zero height, not a
/// negative one. Every comparison is exact: +0 equals -0, and every ordered
/// comparison with a NaN is false, so a NaN rejects nothing where a test is
/// phrased as the absence of a rejection.
///
/// CzoRectT<T> is exported for T = int, long, float and double, and is itself
/// polymorphic (its destructor is virtual). int and long share every rule and
/// differ only in width: integer arithmetic wraps around at T's width. For
/// float and double each addition or subtraction is rounded once to T, unless
/// a member names another precision (getCenter/getVCenter, the range tests and
/// MulDiv). No product is fused with a sum into a multiply-add.
///
/// Rectangle operands are passed by pointer: each must point to a rectangle
/// of the same type (never null; nothing checks), and it may be this
/// rectangle. Every member gives the result it would give with a copy,
/// except UnionRect, whose overlap test reads the operands after the union
/// is stored.
///
/// Each member that only reads a rectangle passed by non-const pointer, and
/// each query not declared const, has a twin for a const operand or a const
/// rectangle (IntersectRect's and UnionRect's take either operand const, or
/// both): it calls the member and gives the same result.
///
/// CzoRectn (int), CzoRect (long), CzoRectf (float) and CzoRectd (double) are
/// the named rectangles. Members inherited from the template that make a new
/// rectangle return CzoRectT<T>; copy one into a named rectangle with CopyRect.
///
/// Example:
/// \snippet snippets.cpp rectangles
template <class T>
class CzoRectT {
public:
    /// x of the left edge
    T left;
    /// y of the top edge
    T top;
    /// x of the right edge
    T right;
    /// y of the bottom edge
    T bottom;

    // --- Construction, copying, comparison ---
    /// Leaves the edges unset.
    CzoRectT() {}
    /// Stored unchanged.
    CzoRectT(T l, T t, T r, T b) : left(l), top(t), right(r), bottom(b) {}
    /// Bit-for-bit copy.
    CzoRectT(const CzoRectT& r) : left(r.left), top(r.top), right(r.right), bottom(r.bottom) {}
    /// Does nothing.
    virtual ~CzoRectT() {}
    /// Same as CopyRect(&r); returns nothing.
    void operator=(const CzoRectT& r) { CopyRect(&r); }

    /// Copies the four edges bit for bit.
    void CopyRect(const CzoRectT* r) {
        left = r->left;
        top = r->top;
        right = r->right;
        bottom = r->bottom;
    }
    /// Same as EqualRect(&r).
    bool operator==(const CzoRectT& r) const { return EqualRect(&r); }

    /// All four edges equal, exact (+0 == -0, NaN unequal).
    bool EqualRect(const CzoRectT* r) const {
        return (left == r->left) & (top == r->top) & (right == r->right) & (bottom == r->bottom);
    }
    /// !EqualRect(&r): true with a NaN edge.
    bool operator!=(const CzoRectT& r) const { return !EqualRect(&r); }

    // --- Editing (each returns nothing) ---
    /// left = l, top = t, right = r, bottom = b; not reordered.
    void SetRect(T l, T t, T r, T b) {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    /// Same as SetRect.
    void set(T l, T t, T r, T b) { SetRect(l, t, r, b); }
    /// All four edges 0 (+0.0 for floating T).
    void SetRectEmpty() { SetRect(T(0), T(0), T(0), T(0)); }

    /// (left + dx, top + dy, right + dx, bottom + dy).
    void OffsetRect(T dx, T dy) {
        left = zo::detail::add(left, dx);
        top = zo::detail::add(top, dy);
        right = zo::detail::add(right, dx);
        bottom = zo::detail::add(bottom, dy);
    }
    /// right = (right - left) + x, then left = x: keeps the signed width (for
    /// floating T the width is rounded to T first; for integers this equals
    /// right + (x - left), wrapping).
    void MoveToX(T x) {
        const T w = zo::detail::sub(right, left);
        left = x;
        right = zo::detail::add(w, x);
    }
    /// As MoveToX, on top and bottom.
    void MoveToY(T y) {
        const T h = zo::detail::sub(bottom, top);
        top = y;
        bottom = zo::detail::add(h, y);
    }
    /// MoveToX(x), then MoveToY(y).
    void MoveToXY(T x, T y) {
        MoveToX(x);
        MoveToY(y);
    }
    /// (left - dx, top - dy, right + dx, bottom + dy).
    void InflateRect(T dx, T dy) { InflateRect(dx, dy, dx, dy); }

    /// (left - l, top - t, right + r, bottom + b).
    void InflateRect(T l, T t, T r, T b) {
        left = zo::detail::sub(left, l);
        top = zo::detail::sub(top, t);
        right = zo::detail::add(right, r);
        bottom = zo::detail::add(bottom, b);
    }
    // Each const twin below calls the member before it: that member only
    // reads the operand, and a query only reads *this, so nothing is ever
    // written through the cast.
    /// d's edges as margins; d only read.
    void InflateRect(CzoRectT* d) { InflateRect(d->left, d->top, d->right, d->bottom); }
    /// \copybrief CzoRectT::InflateRect(CzoRectT*)
    void InflateRect(const CzoRectT* d) { InflateRect(const_cast<CzoRectT*>(d)); }
    /// Same as InflateRect(d).
    void operator+=(CzoRectT* d) { InflateRect(d); }
    /// \copybrief CzoRectT::operator+=(CzoRectT*)
    void operator+=(const CzoRectT* d) { operator+=(const_cast<CzoRectT*>(d)); }
    /// (left + dx, top + dy, right - dx, bottom - dy).
    void DeflateRect(T dx, T dy) { DeflateRect(dx, dy, dx, dy); }

    /// (left + l, top + t, right - r, bottom - b).
    void DeflateRect(T l, T t, T r, T b) {
        left = zo::detail::add(left, l);
        top = zo::detail::add(top, t);
        right = zo::detail::sub(right, r);
        bottom = zo::detail::sub(bottom, b);
    }
    /// d's edges as margins; d only read.
    void DeflateRect(CzoRectT* d) { DeflateRect(d->left, d->top, d->right, d->bottom); }
    /// \copybrief CzoRectT::DeflateRect(CzoRectT*)
    void DeflateRect(const CzoRectT* d) { DeflateRect(const_cast<CzoRectT*>(d)); }
    /// Same as DeflateRect(d).
    void operator-=(CzoRectT* d) { DeflateRect(d); }
    /// \copybrief CzoRectT::operator-=(CzoRectT*)
    void operator-=(const CzoRectT* d) { operator-=(const_cast<CzoRectT*>(d)); }

    /// A copy inflated by d: (left - d.left, ..., bottom + d.bottom).
    CzoRectT operator+(CzoRectT* d) const {
        CzoRectT r(*this);
        r.InflateRect(d);
        return r;
    }
    /// \copybrief CzoRectT::operator+(CzoRectT*) const
    CzoRectT operator+(const CzoRectT* d) const { return operator+(const_cast<CzoRectT*>(d)); }
    /// A copy deflated by d: (left + d.left, ..., bottom - d.bottom).
    CzoRectT operator-(CzoRectT* d) const {
        CzoRectT r(*this);
        r.DeflateRect(d);
        return r;
    }
    /// \copybrief CzoRectT::operator-(CzoRectT*) const
    CzoRectT operator-(const CzoRectT* d) const { return operator-(const_cast<CzoRectT*>(d)); }
    /// Swaps left and right if left > right, then top and bottom if
    /// top > bottom (strictly; a pair with a NaN is never swapped).
    void NormalizeRect() {
        zo::detail::order(left, right);
        zo::detail::order(top, bottom);
    }
    /// Same as NormalizeRect.
    void setAlign() { NormalizeRect(); }
    /// Exchanges left and right bit for bit.
    void SwapLeftRight() { zo::detail::exchange(left, right); }
    /// Exchanges top and bottom bit for bit.
    void SwapTopBottom() { zo::detail::exchange(top, bottom); }

    // --- Measures ---
    /// right - left in T: signed, wraps for integers.
    T Width() const { return zo::detail::sub(right, left); }
    /// bottom - top in T: signed, wraps for integers.
    T Height() const { return zo::detail::sub(bottom, top); }
    /// Same as Width.
    T getWidth() { return Width(); }
    /// \copybrief CzoRectT::getWidth()
    T getWidth() const { return const_cast<CzoRectT*>(this)->getWidth(); }
    /// Same as Height.
    T getHeight() { return Height(); }
    /// \copybrief CzoRectT::getHeight()
    T getHeight() const { return const_cast<CzoRectT*>(this)->getHeight(); }

    /// (right - left) * 0.5 + left in double (for float the difference is
    /// rounded to float first and the result once to float).
    ///
    /// For integers: the exact midpoint of left and left + (right - left,
    /// wrapped), truncated toward zero, or T's minimum when that is out of
    /// range.
    T getCenter() { return zo::detail::center(left, right); }
    /// \copybrief CzoRectT::getCenter()
    T getCenter() const { return const_cast<CzoRectT*>(this)->getCenter(); }
    /// As getCenter, on top and bottom.
    T getVCenter() { return zo::detail::center(top, bottom); }
    /// \copybrief CzoRectT::getVCenter()
    T getVCenter() const { return const_cast<CzoRectT*>(this)->getVCenter(); }

    // --- Tests ---
    /// left - right == 0 or top - bottom == 0, the differences taken in T:
    /// -0 and +0 edges are equal, equal infinities and NaN edges never count.
    bool IsRectEmpty() const {
        return (zo::detail::sub(left, right) == T(0)) || (zo::detail::sub(top, bottom) == T(0));
    }
    /// All four edges == 0 (a -0 counts as zero, a NaN does not).
    bool IsRectNull() const { return (left == T(0)) & (top == T(0)) & (right == T(0)) & (bottom == T(0)); }
    /// Inside unless x <= left, x >= right, y <= top or y >= bottom: for
    /// ordered values left < x < right and top < y < bottom, open on all four
    /// edges; a NaN coordinate or edge rejects nothing.
    bool PtInRect(T x, T y) const { return !(x <= left) & !(x >= right) & !(y <= top) & !(y >= bottom); }
    /// min(left, right) <= x <= max(left, right), compared on the exact values
    /// in double (x is never narrowed to T); a NaN x or edge gives false.
    bool getCheckWidthIn(double x) { return zo::detail::in_closed_range(left, right, x); }
    /// \copybrief CzoRectT::getCheckWidthIn(double)
    bool getCheckWidthIn(double x) const { return const_cast<CzoRectT*>(this)->getCheckWidthIn(x); }
    /// As getCheckWidthIn, on top and bottom.
    bool getCheckHeightIn(double y) { return zo::detail::in_closed_range(top, bottom, y); }
    /// \copybrief CzoRectT::getCheckHeightIn(double)
    bool getCheckHeightIn(double y) const { return const_cast<CzoRectT*>(this)->getCheckHeightIn(y); }
    /// Both ranges hold.
    bool getCheckAreaIn(double x, double y) { return getCheckWidthIn(x) && getCheckHeightIn(y); }
    /// \copybrief CzoRectT::getCheckAreaIn(double, double)
    bool getCheckAreaIn(double x, double y) const { return const_cast<CzoRectT*>(this)->getCheckAreaIn(x, y); }

    // --- Scaling ---
    /// A new rectangle whose every edge is float(edge) * float(multiplier) / float(divisor),
    /// each step in single precision.
    ///
    /// A zero divisor gives +-infinity, signed as the product (flipped by a
    /// divisor of -0.0), or NaN for a zero or NaN product. Integer T: the
    /// quotient truncated toward zero, or T's minimum when it is NaN,
    /// infinite or out of range (so every edge, for a zero divisor). double
    /// (CzoRectd): the edges, the multiplier and the divisor are rounded to
    /// float first, to 24 significant bits: a magnitude of 2^128 - 2^103
    /// (about 3.4e38) or more becomes +-infinity, an edge of 1e300 even with
    /// MulDiv(1, 1), and one of 2^-150 or less a zero of its sign; the float
    /// quotient is widened back. this is unchanged.
    CzoRectT MulDiv(T multiplier, T divisor) const {
        const float m = static_cast<float>(multiplier);
        const float d = static_cast<float>(divisor);
        using zo::detail::scale;
        return CzoRectT(scale(left, m, d), scale(top, m, d), scale(right, m, d), scale(bottom, m, d));
    }

    // --- Intersection and union ---
    /// Stores the overlap of a and b and returns true when a->left < b->right,
    /// a->top < b->bottom, a->right > b->left and a->bottom > b->top, all
    /// strict (touching rectangles do not overlap; a NaN edge means no
    /// overlap); otherwise stores four zeros (+0.0) and returns false.
    ///
    /// This overlap test is also UnionRect's result. IntersectRect tests
    /// first; the overlap it stores is (max of the lefts, max of the tops, min
    /// of the rights, min of the bottoms), taking a's edge only when strictly
    /// beyond b's (so b's on a tie). this may be a, b or both.
    bool IntersectRect(CzoRectT* a, CzoRectT* b) {
        const bool hit = zo::detail::overlap(a, b);
        const T l = a->left > b->left ? a->left : b->left;
        const T t = a->top > b->top ? a->top : b->top;
        const T r = a->right < b->right ? a->right : b->right;
        const T bt = a->bottom < b->bottom ? a->bottom : b->bottom;
        using zo::detail::keep;
        left = keep(l, hit);
        top = keep(t, hit);
        right = keep(r, hit);
        bottom = keep(bt, hit);
        return hit;
    }
    /// \copybrief CzoRectT::IntersectRect(CzoRectT*, CzoRectT*)
    bool IntersectRect(const CzoRectT* a, const CzoRectT* b) {
        return IntersectRect(const_cast<CzoRectT*>(a), const_cast<CzoRectT*>(b));
    }
    /// Stores the union of a and b, then returns IntersectRect's overlap test
    /// of a and b as they stand afterwards.
    ///
    /// The union is (min of the lefts, min of the tops, max of the rights, max
    /// of the bottoms), taking a's edge only when strictly beyond b's (so b's
    /// on a tie or when a's is NaN; a NaN in b's is stored). The test reads
    /// the operands after the union is stored: when
    /// this is a or b, the union stands in that operand's place, so the
    /// result is true whenever the other operand has left < right and
    /// top < bottom, unless this is b and an edge of b is NaN (that NaN is
    /// stored in the union); it may also be true for an inverted operand.
    bool UnionRect(CzoRectT* a, CzoRectT* b) {
        left = a->left < b->left ? a->left : b->left;
        top = a->top < b->top ? a->top : b->top;
        right = a->right > b->right ? a->right : b->right;
        bottom = a->bottom > b->bottom ? a->bottom : b->bottom;
        return zo::detail::overlap(a, b);
    }
    /// \copybrief CzoRectT::UnionRect(CzoRectT*, CzoRectT*)
    bool UnionRect(const CzoRectT* a, const CzoRectT* b) {
        return UnionRect(const_cast<CzoRectT*>(a), const_cast<CzoRectT*>(b));
    }
};

// The exported instantiations, before any class derives from them (see
// ZO_EXTERN_TEMPLATE in zo/detail/macros.h).
ZO_EXTERN_TEMPLATE(CzoRectT<int>)
ZO_EXTERN_TEMPLATE(CzoRectT<long>)
ZO_EXTERN_TEMPLATE(CzoRectT<float>)
ZO_EXTERN_TEMPLATE(CzoRectT<double>)

/// The named rectangle of int edges (32 bits everywhere).
///
/// CzoRectT<int> (whose page has the rules of every rectangle) plus only its
/// own constructors, a virtual destructor and a copy assignment that returns
/// *this (so assignments chain). The inherited members that make a new
/// rectangle return CzoRectT<int>; no constructor or assignment takes a
/// CzoRectT<int> (copy one in with CopyRect).
class ZO_API CzoRectn : public CzoRectT<int> {
public:
    /// Leaves the edges unset.
    ZO_EMIT CzoRectn() {}
    /// Stored unchanged.
    ZO_EMIT CzoRectn(int l, int t, int r, int b) : CzoRectT<int>(l, t, r, b) {}
    /// Bit-for-bit copy.
    ZO_EMIT CzoRectn(const CzoRectn& r) : CzoRectT<int>(r) {}
    /// Does nothing.
    ZO_EMIT virtual ~CzoRectn() {}

    /// Copies the edges; returns *this.
    ZO_EMIT CzoRectn& operator=(const CzoRectn& r) {
        CopyRect(&r);
        return *this;
    }
};

/// The named rectangle of long edges, with its corners and centre as CzoPoint.
///
/// CzoRectT<long> (whose page has the rules of every rectangle) plus its own
/// constructors, a virtual destructor, a copy assignment that returns *this (so
/// assignments chain), the corners and centre as CzoPoint and PtInRect of a
/// CzoPoint. long is 64 bits on LP64 and 32 bits on Windows and 32-bit Linux;
/// the rules are the same at either width. The inherited members that make a
/// new rectangle return CzoRectT<long>; no constructor or assignment takes a
/// CzoRectT<long> (copy one in with CopyRect).
class ZO_API CzoRect : public CzoRectT<long> {
public:
    /// Leaves the edges unset.
    ZO_EMIT CzoRect() {}
    /// Stored unchanged.
    ZO_EMIT CzoRect(long l, long t, long r, long b) : CzoRectT<long>(l, t, r, b) {}
    /// Bit-for-bit copy.
    ZO_EMIT CzoRect(const CzoRect& r) : CzoRectT<long>(r) {}
    /// Does nothing.
    ZO_EMIT virtual ~CzoRect() {}

    /// Copies the edges; returns *this.
    ZO_EMIT CzoRect& operator=(const CzoRect& r) {
        CopyRect(&r);
        return *this;
    }

    /// (left, top).
    ZO_EMIT CzoPoint TopLeft() { return CzoPoint(left, top); }
    /// \copybrief CzoRect::TopLeft()
    ZO_EMIT const CzoPoint TopLeft() const { return CzoPoint(left, top); }
    /// (right, bottom).
    ZO_EMIT CzoPoint BottomRight() { return CzoPoint(right, bottom); }
    /// \copybrief CzoRect::BottomRight()
    ZO_EMIT const CzoPoint BottomRight() const { return CzoPoint(right, bottom); }

    /// ((right - left) / 2 + left, (bottom - top) / 2 + top): the span halved
    /// with truncation toward zero before the near edge is added, wrapping at
    /// the width of long.
    ///
    /// Unlike getCenter: for left -5, right 0 it gives -3.
    ZO_EMIT CzoPoint CenterPoint() const {
        using zo::detail::add;
        using zo::detail::sub;
        return CzoPoint(add(sub(right, left) / 2, left), add(sub(bottom, top) / 2, top));
    }
    using CzoRectT<long>::PtInRect;
    /// Same as PtInRect(p.x, p.y).
    ZO_EMIT bool PtInRect(CzoPoint p) const { return PtInRect(p.x, p.y); }
};

/// The named rectangle of float edges.
///
/// CzoRectT<float> (whose page has the rules of every rectangle) plus only its
/// own constructors, a virtual destructor and a copy assignment that returns
/// *this (so assignments chain). The inherited members that make a new
/// rectangle return CzoRectT<float>; no constructor or assignment takes a
/// CzoRectT<float> (copy one in with CopyRect).
class ZO_API CzoRectf : public CzoRectT<float> {
public:
    /// Leaves the edges unset.
    ZO_EMIT CzoRectf() {}
    /// Stored unchanged.
    ZO_EMIT CzoRectf(float l, float t, float r, float b) : CzoRectT<float>(l, t, r, b) {}
    /// Bit-for-bit copy.
    ZO_EMIT CzoRectf(const CzoRectf& r) : CzoRectT<float>(r) {}
    /// Does nothing.
    ZO_EMIT virtual ~CzoRectf() {}

    /// Copies the edges; returns *this.
    ZO_EMIT CzoRectf& operator=(const CzoRectf& r) {
        CopyRect(&r);
        return *this;
    }
};

/// The named rectangle of double edges, with its corners and centre as CzoPointd.
///
/// CzoRectT<double> (whose page has the rules of every rectangle) plus its own
/// constructors, a virtual destructor, a copy assignment that returns *this (so
/// assignments chain), the corners and centre as CzoPointd and PtInRect of a
/// CzoPointd. The inherited members that make a new rectangle return
/// CzoRectT<double>; no constructor or assignment takes a CzoRectT<double>
/// (copy one in with CopyRect).
class ZO_API CzoRectd : public CzoRectT<double> {
public:
    /// Leaves the edges unset.
    ZO_EMIT CzoRectd() {}
    /// Stored unchanged.
    ZO_EMIT CzoRectd(double l, double t, double r, double b) : CzoRectT<double>(l, t, r, b) {}
    /// Bit-for-bit copy.
    ZO_EMIT CzoRectd(const CzoRectd& r) : CzoRectT<double>(r) {}
    /// Does nothing.
    ZO_EMIT virtual ~CzoRectd() {}

    /// Copies the edges; returns *this.
    ZO_EMIT CzoRectd& operator=(const CzoRectd& r) {
        CopyRect(&r);
        return *this;
    }

    /// (left, top).
    ZO_EMIT CzoPointd TopLeft() { return CzoPointd(left, top); }
    /// \copybrief CzoRectd::TopLeft()
    ZO_EMIT const CzoPointd TopLeft() const { return CzoPointd(left, top); }
    /// (right, bottom).
    ZO_EMIT CzoPointd BottomRight() { return CzoPointd(right, bottom); }
    /// \copybrief CzoRectd::BottomRight()
    ZO_EMIT const CzoPointd BottomRight() const { return CzoPointd(right, bottom); }

    /// ((right - left) * 0.5 + left, (bottom - top) * 0.5 + top), each step
    /// rounded to double: the span is halved before the near edge is added.
    ZO_EMIT CzoPointd CenterPoint() const {
        using zo::detail::mul;
        return CzoPointd(mul(right - left, 0.5) + left, mul(bottom - top, 0.5) + top);
    }
    using CzoRectT<double>::PtInRect;
    /// Same as PtInRect(p.x, p.y).
    ZO_EMIT bool PtInRect(CzoPointd p) const { return PtInRect(p.x, p.y); }
};

#include "zo/detail/unmacros.h"

#endif  // ZO_RECT_H
