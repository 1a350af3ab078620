/// \file
/// The colour record zoColor4f, of four float components.
///
/// Its rules are on the page of zoColor4f.
#ifndef ZO_COLOR_H
#define ZO_COLOR_H

#include "zo/common.h"

#include "zo/detail/macros.h"

/// Four float colour components, stored exactly as given.
///
/// zoColor4f stores r, g, b and a exactly as given: no clamping, no scaling,
/// any float (negative, above 1, infinite, NaN) is stored and read back bit
/// for bit. It has no arithmetic and no comparison.
///
/// Example:
/// \snippet snippets.cpp colour
class ZO_API zoColor4f {
public:
    /// first component
    float r;
    /// second component
    float g;
    /// third component
    float b;
    /// fourth component
    float a;

    /// All four +0.0.
    ZO_EMIT zoColor4f() : r(0.0f), g(0.0f), b(0.0f), a(0.0f) {}
    /// Stored unchanged.
    ZO_EMIT zoColor4f(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    /// The implicit copy: the four components, bit for bit.
    zoColor4f(const zoColor4f&) = default;
    /// Non-virtual; does nothing.
    ZO_EMIT ~zoColor4f() {}

    /// Copies the four; returns *this.
    ZO_EMIT zoColor4f& operator=(const zoColor4f& c) {
        r = c.r;
        g = c.g;
        b = c.b;
        a = c.a;
        return *this;
    }
    /// Stores r_, g_, b_, a_ in order.
    ZO_EMIT void set(float r_, float g_, float b_, float a_) {
        r = r_;
        g = g_;
        b = b_;
        a = a_;
    }
};

#include "zo/detail/unmacros.h"

#endif  // ZO_COLOR_H
