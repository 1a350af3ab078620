// Forwarding header: the test support lives in tests/support/ (include
// "support/testing.h"). This header keeps the files that still include
// "support.h" compiling until they move; it adds only the old name of
// zt::volatile_load.
#ifndef ZO_TESTS_SUPPORT_H
#define ZO_TESTS_SUPPORT_H

#include "support/testing.h"

namespace zt {

// Old name of volatile_load (a volatile load, not zo's register barrier).
template <class T>
T opaque(T v) {
    return volatile_load(v);
}

// Old name of SameBits on two rectangles.
template <class T>
::testing::AssertionResult SameEdges(const CzoRectT<T>& a, const CzoRectT<T>& b) {
    return SameBits(a, b);
}

}  // namespace zt

#endif  // ZO_TESTS_SUPPORT_H
