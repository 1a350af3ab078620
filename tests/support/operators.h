// The types of operator expressions as a caller writes them, for the
// compile-time contracts: call_plus<R, S> is the type of r + s with r an R
// and s an S; is_detected<call_plus, R, S> (detect.h) says whether it
// compiles at all. C++11.
#ifndef ZO_TESTS_SUPPORT_OPERATORS_H
#define ZO_TESTS_SUPPORT_OPERATORS_H

#include <utility>

namespace zt {

template <class R, class S>
using call_assign = decltype(std::declval<R>() = std::declval<S>());
template <class R, class S>
using call_eq = decltype(std::declval<R>() == std::declval<S>());
template <class R, class S>
using call_ne = decltype(std::declval<R>() != std::declval<S>());
template <class R, class S>
using call_plus = decltype(std::declval<R>() + std::declval<S>());
template <class R, class S>
using call_minus = decltype(std::declval<R>() - std::declval<S>());
template <class R, class S>
using call_times = decltype(std::declval<R>() * std::declval<S>());
template <class R>
using call_negate = decltype(-std::declval<R>());
template <class R, class S>
using call_plus_assign = decltype(std::declval<R>() += std::declval<S>());
template <class R, class S>
using call_minus_assign = decltype(std::declval<R>() -= std::declval<S>());

}  // namespace zt

#endif  // ZO_TESTS_SUPPORT_OPERATORS_H
