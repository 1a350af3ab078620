// zo/detail/vector.h: the packed products of the vectors' Dot and getLength.
#ifndef ZO_DETAIL_VECTOR_H
#define ZO_DETAIL_VECTOR_H

#include "zo/detail/fp.h"

#include "zo/detail/macros.h"

namespace zo {
namespace detail {
#if defined(ZO_DETAIL_PAIRS)
// Two doubles in one register: the x and y products of Dot and getLength
// are formed by one packed multiply (each lane rounded on its own, exactly
// as two scalar products), behind one barrier, and added afterwards.
typedef double pair __attribute__((vector_size(16)));
// (ax * bx, ay * by), each rounded, never fused with what follows.
inline pair mul2(double ax, double ay, double bx, double by) {
    const pair a = {ax, ay};
    const pair b = {bx, by};
    return opaque<pair>(a * b);
}
#endif
}  // namespace detail
}  // namespace zo

#include "zo/detail/unmacros.h"

#endif  // ZO_DETAIL_VECTOR_H
