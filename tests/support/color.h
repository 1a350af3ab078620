// Test support for the colour: zoColor4f as four fields (fields.h) and the
// GoogleTest printer. C++11.
#ifndef ZO_TESTS_SUPPORT_COLOR_H
#define ZO_TESTS_SUPPORT_COLOR_H

#include <ostream>

#include <zo/color.h>

#include "testing.h"

namespace zt {

template <>
struct fields_of<zoColor4f> {
    typedef float type;
    static const int count = 4;
    static float zoColor4f::*member(int i) {
        static float zoColor4f::*const m[4] = {&zoColor4f::r, &zoColor4f::g, &zoColor4f::b, &zoColor4f::a};
        return m[i];
    }
};

}  // namespace zt

// The GoogleTest printer (see rect.h).
inline void PrintTo(const zoColor4f& c, std::ostream* os) { *os << zt::show(c); }

#endif  // ZO_TESTS_SUPPORT_COLOR_H
