/// \file
/// The two-dimensional points: CzoPointT<T> and the named CzoPoint, CzoPointf and CzoPointd.
///
/// Their rules are on the class pages, those that all points share on the page of CzoPointT.
#ifndef ZO_POINT_H
#define ZO_POINT_H

#include "zo/common.h"

#include "zo/detail/macros.h"

/// A two-dimensional point of coordinate type T, exported for long, float and double.
///
/// CzoPointT<T> is a plain value of two coordinates, exported for T = long,
/// float and double. Every operation works coordinate by coordinate in T
/// itself: integers wrap around at T's width, floating values are rounded
/// once to T. Comparisons are exact: +0 equals -0, a NaN equals nothing.
/// Copies move the coordinates bit for bit (a -0 stays -0, a NaN keeps its
/// payload).
///
/// CzoPoint (long), CzoPointf (float) and CzoPointd (double) are the
/// polymorphic named points: the same two fields plus a virtual destructor.
/// Members inherited from the template that make a new point return the
/// template type; nothing converts a CzoPointT<T> into a named point.
///
/// Example:
/// \snippet snippets.cpp points
template <class T>
class CzoPointT {
public:
    /// horizontal coordinate
    T x;
    /// vertical coordinate
    T y;

    // --- Construction and assignment ---
    /// Leaves x and y unset.
    CzoPointT() {}
    /// x = x_, y = y_, unchanged.
    CzoPointT(const T& x_, const T& y_) : x(x_), y(y_) {}
    /// Trivial bit-for-bit copy.
    CzoPointT(const CzoPointT&) = default;

    /// Copies x and y; returns *this.
    CzoPointT& operator=(const CzoPointT& p) {
        x = p.x;
        y = p.y;
        return *this;
    }
    /// Same as the copy; p is unchanged.
    CzoPointT& operator=(CzoPointT&& p) { return operator=(static_cast<const CzoPointT&>(p)); }

    // --- Comparison ---
    /// x == p.x && y == p.y, exact.
    bool operator==(CzoPointT p) const { return (x == p.x) & (y == p.y); }
    /// !(*this == p): true with a NaN.
    bool operator!=(CzoPointT p) const { return !operator==(p); }

    // --- New points ---
    /// (x + p.x, y + p.y); wraps for long.
    CzoPointT operator+(CzoPointT p) const { return CzoPointT(zo::detail::add(x, p.x), zo::detail::add(y, p.y)); }
    /// (x - p.x, y - p.y); wraps for long.
    CzoPointT operator-(CzoPointT p) const { return CzoPointT(zo::detail::sub(x, p.x), zo::detail::sub(y, p.y)); }
    /// (-x, -y): sign flip; LONG_MIN stays.
    CzoPointT operator-() const { return CzoPointT(zo::detail::neg(x), zo::detail::neg(y)); }

    // --- In-place edits (return nothing) ---
    /// Same as Offset(p.x, p.y).
    void operator+=(CzoPointT p) { Offset(p.x, p.y); }
    /// Same as Offset(p.x, p.y).
    void Offset(CzoPointT p) { Offset(p.x, p.y); }

    /// x += dx, then y += dy.
    void Offset(T dx, T dy) {
        x = zo::detail::add(x, dx);
        y = zo::detail::add(y, dy);
    }
    /// x -= p.x, then y -= p.y.
    void operator-=(CzoPointT p) {
        x = zo::detail::sub(x, p.x);
        y = zo::detail::sub(y, p.y);
    }
    /// x = x_, y = y_.
    void SetPoint(T x_, T y_) {
        x = x_;
        y = y_;
    }
};

// The exported instantiations, before any class derives from them (see
// ZO_EXTERN_TEMPLATE in zo/detail/macros.h).
ZO_EXTERN_TEMPLATE(CzoPointT<long>)
ZO_EXTERN_TEMPLATE(CzoPointT<float>)
ZO_EXTERN_TEMPLATE(CzoPointT<double>)

/// The named point of long coordinates (64 bits on LP64, 32 bits on Windows and 32-bit Linux).
///
/// CzoPointT<long> (whose page has the rules of every point) plus only a
/// virtual destructor, its own constructors, its own copy assignment (which
/// copies x and y; the object keeps its class) and test(). The inherited
/// members that make a new point (+, - and unary -) return CzoPointT<long>;
/// nothing converts a CzoPointT<long> into a CzoPoint.
class ZO_API CzoPoint : public CzoPointT<long> {
public:
    /// Leaves x and y unset.
    ZO_EMIT CzoPoint() {}
    /// x = x_, y = y_.
    ZO_EMIT CzoPoint(const long& x_, const long& y_) : CzoPointT<long>(x_, y_) {}
    /// Copies x and y.
    ZO_EMIT CzoPoint(const CzoPoint& p) : CzoPointT<long>(p) {}
    /// Does nothing.
    ZO_EMIT virtual ~CzoPoint() {}

    /// Copies x and y; returns *this.
    ZO_EMIT CzoPoint& operator=(const CzoPoint& p) {
        CzoPointT<long>::operator=(p);
        return *this;
    }
    /// x = 10; y unchanged.
    ZO_EMIT void test() { x = 10; }
};

/// The named point of float coordinates.
///
/// CzoPointT<float> (whose page has the rules of every point) plus only a
/// virtual destructor, its own constructors and its own copy assignment (which
/// copies x and y; the object keeps its class). The inherited members that make
/// a new point (+, - and unary -) return CzoPointT<float>; nothing converts a
/// CzoPointT<float> into a CzoPointf.
class ZO_API CzoPointf : public CzoPointT<float> {
public:
    /// Leaves x and y unset.
    ZO_EMIT CzoPointf() {}
    /// x = x_, y = y_.
    ZO_EMIT CzoPointf(const float& x_, const float& y_) : CzoPointT<float>(x_, y_) {}
    /// Copies x and y.
    ZO_EMIT CzoPointf(const CzoPointf& p) : CzoPointT<float>(p) {}
    /// Does nothing.
    ZO_EMIT virtual ~CzoPointf() {}

    /// Copies x and y; returns *this.
    ZO_EMIT CzoPointf& operator=(const CzoPointf& p) {
        CzoPointT<float>::operator=(p);
        return *this;
    }
};

/// The named point of double coordinates.
///
/// CzoPointT<double> (whose page has the rules of every point) plus only a
/// virtual destructor, its own constructors and its own copy assignment (which
/// copies x and y; the object keeps its class). The inherited members that make
/// a new point (+, - and unary -) return CzoPointT<double>; nothing converts a
/// CzoPointT<double> into a CzoPointd.
class ZO_API CzoPointd : public CzoPointT<double> {
public:
    /// Leaves x and y unset.
    ZO_EMIT CzoPointd() {}
    /// x = x_, y = y_.
    ZO_EMIT CzoPointd(const double& x_, const double& y_) : CzoPointT<double>(x_, y_) {}
    /// Copies x and y.
    ZO_EMIT CzoPointd(const CzoPointd& p) : CzoPointT<double>(p) {}
    /// Does nothing.
    ZO_EMIT virtual ~CzoPointd() {}

    /// Copies x and y; returns *this.
    ZO_EMIT CzoPointd& operator=(const CzoPointd& p) {
        CzoPointT<double>::operator=(p);
        return *this;
    }
};

#include "zo/detail/unmacros.h"

#endif  // ZO_POINT_H
