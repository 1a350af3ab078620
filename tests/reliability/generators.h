// RapidCheck generators of coordinates, shared by the property tests: the
// named extremes (zeros of both signs, NaN payloads, infinities,
// subnormals, the integer limits), small integers, raw bit patterns, and
// moderate values (a random significand, a small exponent).
#ifndef ZO_RELIABILITY_GENERATORS_H
#define ZO_RELIABILITY_GENERATORS_H

#include <cmath>
#include <cstdint>
#include <utility>

#include <rapidcheck.h>

#include "rect_values.h"
#include "support/bits.h"

namespace zt {

// One of the named values of T (rect_values.h).
template <class T>
rc::Gen<T> gen_named() {
    return rc::gen::elementOf(named_values<T>());
}

// A small integer, -12 to 12, as a T.
template <class T>
rc::Gen<T> gen_small() {
    return rc::gen::map(rc::gen::inRange(-12, 13), [](int v) { return static_cast<T>(v); });
}

// Any bit pattern of T.
template <class T>
rc::Gen<T> gen_raw();
template <>
inline rc::Gen<int> gen_raw<int>() {
    return rc::gen::arbitrary<int>();
}
template <>
inline rc::Gen<long> gen_raw<long>() {
    return rc::gen::arbitrary<long>();
}
template <>
inline rc::Gen<float> gen_raw<float>() {
    return rc::gen::map(rc::gen::arbitrary<std::uint32_t>(), float_from_bits);
}
template <>
inline rc::Gen<double> gen_raw<double>() {
    return rc::gen::map(rc::gen::arbitrary<std::uint64_t>(), double_from_bits);
}

// A floating value with a random significand and a small exponent, of
// either sign: products and sums of these are where rounding, fusion and
// order show.
template <class T>
rc::Gen<T> gen_moderate() {
    return rc::gen::map(rc::gen::pair(rc::gen::arbitrary<std::uint64_t>(), rc::gen::inRange(-24, 25)),
                        [](std::pair<std::uint64_t, int> p) {
                            const T m = static_cast<T>(1 + static_cast<double>(p.first >> 11) * 0x1p-53);
                            return static_cast<T>(std::ldexp((p.first & 1) ? -m : m, p.second));
                        });
}

// A named extreme, a small integer, or any bit pattern.
template <class T>
rc::Gen<T> gen_coordinate() {
    return rc::gen::oneOf(gen_named<T>(), gen_small<T>(), gen_raw<T>());
}

}  // namespace zt

#endif  // ZO_RELIABILITY_GENERATORS_H
