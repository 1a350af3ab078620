// Compile-time detection of members and expressions, for the tests and the
// compile-time contracts (no GoogleTest). C++11.
#ifndef ZO_TESTS_SUPPORT_DETECT_H
#define ZO_TESTS_SUPPORT_DETECT_H

#include <cstddef>
#include <type_traits>

namespace zt {

template <class...>
struct voider {
    typedef void type;
};

// A detector in C++11 terms: is_detected<Op, Args...> is true when
// Op<Args...> is a valid type.
template <class, template <class...> class Op, class... Args>
struct detector : std::false_type {};
template <template <class...> class Op, class... Args>
struct detector<typename voider<Op<Args...>>::type, Op, Args...> : std::true_type {};
template <template <class...> class Op, class... Args>
struct is_detected : detector<void, Op, Args...> {};

// Whether C declares a move assignment C& operator=(C&&) of its own.
template <class C, class = void>
struct has_move_assign : std::false_type {};
template <class C>
struct has_move_assign<C, typename voider<decltype(static_cast<C& (C::*)(C&&)>(&C::operator=))>::type>
    : std::true_type {};

// n rounded up to a multiple of a.
constexpr std::size_t round_up(std::size_t n, std::size_t a) { return (n + a - 1) / a * a; }

}  // namespace zt

#endif  // ZO_TESTS_SUPPORT_DETECT_H
