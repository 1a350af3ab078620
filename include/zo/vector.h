/// \file
/// The three-component double vectors: CzoVectorT<double> and the named zoVector3d.
///
/// Their rules are on the class pages, those that both share on the page of CzoVectorT.
#ifndef ZO_VECTOR_H
#define ZO_VECTOR_H

#include <cmath>

#include "zo/common.h"
#include "zo/detail/vector.h"

#include "zo/detail/macros.h"

/// A vector of three components of type T, exported for double only.
///
/// CzoVectorT<double> is a plain value of three doubles, exported for double
/// only. Every product, sum, difference and quotient is rounded to double
/// before it is used further; no product is fused with a sum into a
/// multiply-add, whatever flags the caller compiles with. Comparisons are
/// exact: +0 equals -0, a NaN equals nothing. Copies are bit for bit.
///
/// The squared lengths in Mag, getLength and Normalize use the plain
/// formulas: a component above about 1.34e154 in magnitude overflows the
/// square to infinity, one below about 1.57e-162 underflows it to 0, and the
/// results are what the formulas then give (see Normalize).
///
/// The products that take an operand by non-const reference, and the queries
/// not declared const, each have a twin for a const operand or a const vector
/// (a literal scale included): it calls the member and gives the same result.
///
/// zoVector3d is the polymorphic named vector: the same fields plus a virtual
/// destructor, with its own scaling and cross product returning zoVector3d.
/// Nothing converts a CzoVectorT<double> into a zoVector3d.
///
/// Example:
/// \snippet snippets.cpp vectors
template <class T>
class CzoVectorT {
public:
    /// first component
    T x;
    /// second component
    T y;
    /// third component
    T z;

    // --- Construction and assignment ---
    /// Leaves x, y, z unset.
    CzoVectorT() {}
    /// Stored unchanged.
    CzoVectorT(const T& x_, const T& y_, const T& z_) : x(x_), y(y_), z(z_) {}
    /// Trivial bit-for-bit copy.
    CzoVectorT(const CzoVectorT&) = default;

    /// Copies x, y, z; returns *this.
    CzoVectorT& operator=(const CzoVectorT& v) {
        x = v.x;
        y = v.y;
        z = v.z;
        return *this;
    }
    /// Same as the copy; v unchanged.
    CzoVectorT& operator=(CzoVectorT&& v) { return operator=(static_cast<const CzoVectorT&>(v)); }

    // --- Comparison ---
    /// All three equal, exact.
    bool operator==(CzoVectorT v) const { return (x == v.x) & (y == v.y) & (z == v.z); }
    /// !(*this == v): true with a NaN.
    bool operator!=(CzoVectorT v) const { return !operator==(v); }

    // --- New vectors ---
    /// (x*s, y*s, z*s); s only read.
    CzoVectorT operator*(T& s) const { return CzoVectorT(x * s, y * s, z * s); }
    // The const twins below call the member before them, which only reads
    // the operand (or, for a query, *this): nothing is written through the cast.
    /// \copybrief CzoVectorT::operator*(T&) const
    CzoVectorT operator*(const T& s) const { return operator*(const_cast<T&>(s)); }

    /// Cross product this x v; v only read.
    CzoVectorT operator*(CzoVectorT& v) const {
        using zo::detail::mul;
        return CzoVectorT(mul(y, v.z) - mul(z, v.y),   // y*v.z - z*v.y, each product rounded
                          mul(z, v.x) - mul(x, v.z),   // z*v.x - x*v.z
                          mul(x, v.y) - mul(y, v.x));  // x*v.y - y*v.x
    }
    /// \copybrief CzoVectorT::operator*(CzoVectorT&) const
    CzoVectorT operator*(const CzoVectorT& v) const { return operator*(const_cast<CzoVectorT&>(v)); }
    /// Component sums.
    CzoVectorT operator+(CzoVectorT v) const { return CzoVectorT(x + v.x, y + v.y, z + v.z); }
    /// this minus v.
    CzoVectorT operator-(CzoVectorT v) const { return CzoVectorT(x - v.x, y - v.y, z - v.z); }
    /// Sign flip: +0 gives -0, NaN payload kept.
    CzoVectorT operator-() const { return CzoVectorT(-x, -y, -z); }

    // --- In-place edits (return nothing) ---
    /// Same as Offset(v.x, v.y, v.z).
    void operator+=(CzoVectorT v) { Offset(v.x, v.y, v.z); }
    /// Same as Offset(v.x, v.y, v.z).
    void Offset(CzoVectorT v) { Offset(v.x, v.y, v.z); }

    /// x += dx, y += dy, z += dz.
    void Offset(T dx, T dy, T dz) {
        x += dx;
        y += dy;
        z += dz;
    }
    /// x -= v.x, y -= v.y, z -= v.z.
    void operator-=(CzoVectorT v) {
        x -= v.x;
        y -= v.y;
        z -= v.z;
    }
    /// x = x_, y = y_, z = z_.
    void set(T x_, T y_, T z_) {
        x = x_;
        y = y_;
        z = z_;
    }

    // --- Products and lengths (non-const, though they change nothing) ---
    /// (x*v.x + y*v.y) + z*v.z, each product rounded first.
    T Dot(CzoVectorT v) {
        using zo::detail::mul;
#if defined(ZO_DETAIL_PAIRS)
        const zo::detail::pair p = zo::detail::mul2(x, y, v.x, v.y);
        return (p[0] + p[1]) + mul(z, v.z);
#else
        return (mul(x, v.x) + mul(y, v.y)) + mul(z, v.z);
#endif
    }
    /// \copybrief CzoVectorT::Dot(CzoVectorT)
    T Dot(CzoVectorT v) const { return const_cast<CzoVectorT*>(this)->Dot(v); }

    /// sqrt(x*x + y*y): the length in the x-y plane; z takes no part.
    T Mag() {
        using zo::detail::mul;
        return std::sqrt(mul(x, x) + mul(y, y));
    }
    /// \copybrief CzoVectorT::Mag()
    T Mag() const { return const_cast<CzoVectorT*>(this)->Mag(); }

    /// sqrt((x*x + y*y) + z*z), correctly rounded square root.
    T getLength() {
        using zo::detail::mul;
#if defined(ZO_DETAIL_PAIRS)
        const zo::detail::pair p = zo::detail::mul2(x, y, x, y);
        return std::sqrt((p[0] + p[1]) + mul(z, z));
#else
        return std::sqrt((mul(x, x) + mul(y, y)) + mul(z, z));
#endif
    }
    /// \copybrief CzoVectorT::getLength()
    T getLength() const { return const_cast<CzoVectorT*>(this)->getLength(); }

    /// L = getLength(); L becomes 1 if L == 0 (a NaN L stays); then x /= L,
    /// y /= L, z /= L (three divisions, no reciprocal).
    ///
    /// A vector whose squared length underflows to 0 is left as it is; one
    /// whose squared length overflows to infinity becomes (+-0, +-0, +-0); a
    /// NaN makes all NaN.
    void Normalize() {
        T len = getLength();
        if (len == T(0)) len = T(1);
        x /= len;
        y /= len;
        z /= len;
    }
};

// The exported instantiation, before any class derives from it (see
// ZO_EXTERN_TEMPLATE in zo/detail/macros.h).
ZO_EXTERN_TEMPLATE(CzoVectorT<double>)

/// The named vector of three double components.
///
/// CzoVectorT<double> (whose page has the rules of every vector) plus a virtual
/// destructor, its own constructors and copy assignment, and scaling and cross
/// product that return a zoVector3d (each with a twin for a const vector or
/// operand, a literal scale included). The inherited sums and differences return
/// CzoVectorT<double>; nothing converts a CzoVectorT<double> into a zoVector3d.
class ZO_API zoVector3d : public CzoVectorT<double> {
public:
    /// Leaves x, y, z unset.
    ZO_EMIT zoVector3d() {}

    /// Stored unchanged.
    ZO_EMIT zoVector3d(const double& x_, const double& y_, const double& z_) : CzoVectorT<double>(x_, y_, z_) {}
    /// Copies x, y, z.
    ZO_EMIT zoVector3d(const zoVector3d& v) : CzoVectorT<double>(v) {}
    /// Does nothing.
    ZO_EMIT virtual ~zoVector3d() {}

    /// Copies x, y, z; returns *this.
    ZO_EMIT zoVector3d& operator=(const zoVector3d& v) {
        CzoVectorT<double>::operator=(v);
        return *this;
    }
    /// (x*s, y*s, z*s) as a zoVector3d; s only read.
    ZO_EMIT zoVector3d operator*(double& s) {
        const CzoVectorT<double> r = CzoVectorT<double>::operator*(s);
        return zoVector3d(r.x, r.y, r.z);
    }
    /// \copybrief zoVector3d::operator*(double&)
    ZO_EMIT zoVector3d operator*(const double& s) const {
        return const_cast<zoVector3d*>(this)->operator*(const_cast<double&>(s));
    }
    /// Cross product this x v as a zoVector3d; v only read.
    ZO_EMIT zoVector3d operator*(zoVector3d& v) {
        const CzoVectorT<double> r = CzoVectorT<double>::operator*(v);
        return zoVector3d(r.x, r.y, r.z);
    }
    /// \copybrief zoVector3d::operator*(zoVector3d&)
    ZO_EMIT zoVector3d operator*(const zoVector3d& v) const {
        return const_cast<zoVector3d*>(this)->operator*(const_cast<zoVector3d&>(v));
    }
};

#include "zo/detail/unmacros.h"

#endif  // ZO_VECTOR_H
