// zo/detail/arith.h: the wrap-around arithmetic on the coordinates of the
// points and rectangles.
#ifndef ZO_DETAIL_ARITH_H
#define ZO_DETAIL_ARITH_H

#include <type_traits>

namespace zo {
namespace detail {

// --- Wrap-around arithmetic -------------------------------------------------
// add, sub and neg are the only arithmetic that the classes use on
// coordinates. For integer types they wrap modulo 2^N (N the width of T),
// computed in the unsigned type of that width; for floating types they are
// the plain IEEE operations, rounded to T.

template <class T>
struct is_int_coord : std::integral_constant<bool, std::is_integral<T>::value && std::is_signed<T>::value> {};

// The unsigned result converted back to T: modulo 2^N, as every supported
// compiler defines it (and C++20 requires); never undefined.
template <class T>
inline T from_unsigned(typename std::make_unsigned<T>::type u) {
    return static_cast<T>(u);
}

template <class T>
inline typename std::enable_if<is_int_coord<T>::value, T>::type add(T a, T b) {
    typedef typename std::make_unsigned<T>::type U;
    return from_unsigned<T>(static_cast<U>(static_cast<U>(a) + static_cast<U>(b)));
}
template <class T>
inline typename std::enable_if<is_int_coord<T>::value, T>::type sub(T a, T b) {
    typedef typename std::make_unsigned<T>::type U;
    return from_unsigned<T>(static_cast<U>(static_cast<U>(a) - static_cast<U>(b)));
}
template <class T>
inline typename std::enable_if<is_int_coord<T>::value, T>::type neg(T a) {
    typedef typename std::make_unsigned<T>::type U;
    return from_unsigned<T>(static_cast<U>(U(0) - static_cast<U>(a)));
}

template <class T>
inline typename std::enable_if<std::is_floating_point<T>::value, T>::type add(T a, T b) {
    return a + b;
}
template <class T>
inline typename std::enable_if<std::is_floating_point<T>::value, T>::type sub(T a, T b) {
    return a - b;
}
// A change of sign, not a subtraction from zero: -(+0) is -0, a NaN keeps
// its payload.
template <class T>
inline typename std::enable_if<std::is_floating_point<T>::value, T>::type neg(T a) {
    return -a;
}

}  // namespace detail
}  // namespace zo

#endif  // ZO_DETAIL_ARITH_H
