// The values that the rectangle fuzzer and the property tests draw edges and
// arguments from: the named extremes of each coordinate type (zero of both
// signs, NaN with payloads, infinities, subnormals, the largest and
// smallest values, the limits of int and long and their neighbours, the
// points where a float stops holding every integer), small integers, and
// arbitrary bit patterns.
#ifndef ZO_RELIABILITY_RECT_VALUES_H
#define ZO_RELIABILITY_RECT_VALUES_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "rect_model.h"

namespace zt {

// Named values of T.
template <class T>
std::vector<T> named_values();

template <class T>
std::vector<T> named_int_values() {
    typedef std::numeric_limits<T> L;
    std::vector<T> v = {T(0),
                        T(1),
                        T(-1),
                        T(2),
                        T(-2),
                        T(5),
                        T(-5),
                        T(10),
                        L::max(),
                        L::min(),
                        T(L::max() - 1),
                        T(L::min() + 1),
                        T(L::max() / 2),
                        T(L::min() / 2),
                        T(16777216),
                        T(16777217),
                        T(-16777217)};
    // Around 2^53 and 2^62 where T is 64 bits; the int limits as well.
    const long long extra[] = {2147483647LL,       -2147483647LL - 1,   2147483647LL - 1,     9007199254740992LL,
                               9007199254740993LL, -9007199254740993LL, 4611686018427387904LL};
    for (long long e : extra)
        if (e >= static_cast<long long>(L::min()) && e <= static_cast<long long>(L::max())) v.push_back(T(e));
    return v;
}
template <>
inline std::vector<int> named_values<int>() {
    return named_int_values<int>();
}
template <>
inline std::vector<long> named_values<long>() {
    return named_int_values<long>();
}

template <class T>
std::vector<T> named_float_values() {
    typedef std::numeric_limits<T> L;
    return {T(0),
            -T(0),
            T(1),
            T(-1),
            T(0.5),
            T(2),
            T(10),
            T(-10),
            T(0.1),
            L::infinity(),
            -L::infinity(),
            L::quiet_NaN(),
            -L::quiet_NaN(),
            L::denorm_min(),
            -L::denorm_min(),
            2 * L::denorm_min(),
            L::min(),
            -L::min(),
            L::max(),
            L::lowest(),
            T(16777217.0),
            T(2147483648.0),
            T(-2147483648.0),
            T(9007199254740993.0),
            T(1e30),
            T(-1e30)};
}
template <>
inline std::vector<float> named_values<float>() {
    std::vector<float> v = named_float_values<float>();
    v.push_back(zt::special<float>::nan_payload());  // quiet NaN with a payload
    v.push_back(float_from_bits(0xffc00001u));       // negative quiet NaN with a payload
    v.push_back(float_from_bits(0x7f800001u));       // signalling NaN
    return v;
}
template <>
inline std::vector<double> named_values<double>() {
    std::vector<double> v = named_float_values<double>();
    v.push_back(zt::special<double>::nan_payload());       // quiet NaN with a payload
    v.push_back(double_from_bits(0xfff8000000000001ull));  // negative quiet NaN with a payload
    v.push_back(double_from_bits(0x7ff0000000000001ull));  // signalling NaN
    v.push_back(1e39);                                     // beyond the float range
    v.push_back(-1e39);
    v.push_back(1e-46);  // below the smallest float subnormal
    v.push_back(9223372036854775808.0);
    return v;
}

// The NaNs among the named values of T (floating T): payloads and signs
// that differ.
template <class T>
std::vector<T> nan_values() {
    std::vector<T> nans;
    for (T v : named_values<T>())
        if (v != v) nans.push_back(v);
    return nans;
}

// The arguments of the range tests (doubles), also for integer T.
inline std::vector<double> named_doubles() { return named_values<double>(); }

// A value of T from a selector and raw bits: below 64 a named value, below
// 160 a small integer, otherwise the raw bits.
template <class T>
typename std::enable_if<is_int<T>::value, T>::type pick(std::uint8_t sel, std::uint64_t raw) {
    static const std::vector<T> named = named_values<T>();
    if (sel < 64) return named[sel % named.size()];
    if (sel < 160) return static_cast<T>(static_cast<std::int8_t>(raw));
    return static_cast<T>(raw);  // modulo 2^N
}
template <class T>
typename std::enable_if<std::is_floating_point<T>::value, T>::type pick(std::uint8_t sel, std::uint64_t raw) {
    static const std::vector<T> named = named_values<T>();
    if (sel < 64) return named[sel % named.size()];
    if (sel < 160) return static_cast<T>(static_cast<std::int8_t>(raw));
    if (sizeof(T) == 4) return static_cast<T>(float_from_bits(static_cast<std::uint32_t>(raw)));
    return static_cast<T>(double_from_bits(raw));
}

// A range-test argument: named, small, raw, or close to the edge e (the edge
// itself in double, its neighbours, the edge plus or minus one half).
template <class T>
double pick_range_arg(std::uint8_t sel, std::uint64_t raw, T e) {
    static const std::vector<double> named = named_doubles();
    const double de = static_cast<double>(e);
    switch (sel % 8) {
        case 0:
            return named[(sel / 8) % named.size()];
        case 1:
            return static_cast<double>(static_cast<std::int8_t>(raw));
        case 2:
            return double_from_bits(raw);
        case 3:
            return de;
        case 4:
            return std::nextafter(de, std::numeric_limits<double>::infinity());
        case 5:
            return std::nextafter(de, -std::numeric_limits<double>::infinity());
        case 6:
            return de + 0.5;
        default:
            return de - 0.5;
    }
}

// Makes a and b tie on one edge, the case where a rule says which operand's
// edge is taken: sel picks the edge (sel % 4) and the kind of tie. a is
// first ordered (left <= right, top <= bottom where the edges compare), so
// that the two often overlap. For floating T the tie is, by sel / 4 % 3:
// the same value; zeros of opposite signs (a's -0, b's +0 or the other way,
// by sel / 12 % 2); or two NaNs of different payloads and signs. For
// integer T, the same value.
template <class T>
void tie_edges(Edges<T>& a, Edges<T>& b, std::uint8_t sel) {
    if (a.l > a.r) std::swap(a.l, a.r);
    if (a.t > a.b) std::swap(a.t, a.b);
    b = a;
    T* const ea[4] = {&a.l, &a.t, &a.r, &a.b};
    T* const eb[4] = {&b.l, &b.t, &b.r, &b.b};
    const int edge = sel % 4;
    if (!std::is_floating_point<T>::value) return;
    switch (sel / 4 % 3) {
        case 0:
            break;
        case 1: {
            const bool a_negative = sel / 12 % 2 == 0;
            *ea[edge] = a_negative ? -T(0) : T(0);
            *eb[edge] = a_negative ? T(0) : -T(0);
            break;
        }
        default: {
            const std::vector<T> nans = nan_values<T>();
            *ea[edge] = nans[sel / 12 % nans.size()];
            *eb[edge] = nans[(sel / 12 + 1) % nans.size()];
            break;
        }
    }
}

}  // namespace zt

#endif  // ZO_RELIABILITY_RECT_VALUES_H
