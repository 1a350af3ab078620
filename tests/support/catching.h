// Whether a throw can be caught where this header is included: zo's headers
// throw their failures there and abort them elsewhere (code without
// exceptions, and Emscripten's default build, which compiles a throw but
// no catch). The tests of a failure that throws run only where it can be
// caught (see CatchingTest in queue.h); the programs of tests/no_exceptions
// check the abort. No GoogleTest. C++11.
#ifndef ZO_TESTS_SUPPORT_CATCHING_H
#define ZO_TESTS_SUPPORT_CATCHING_H

#include <type_traits>

#include <zo/queue.h>

namespace zt {

constexpr bool catches() { return std::is_same<zo::detail::failure_mode, zo::detail::throw_on_failure>::value; }

}  // namespace zt

#endif  // ZO_TESTS_SUPPORT_CATCHING_H
