// Test support for the GoogleTest programs, with no zo header, so that a
// test source compiles against only the families it includes: everything in
// bits.h, compare.h, detect.h, fields.h, probe.h and show.h, plus the two
// comparisons as assertion results, and the coordinate type lists with
// their readable names. Each family's helpers, printers and named-class
// lists are in its own header (rect.h, point.h, vector.h, color.h,
// queue.h), which includes this one. C++11.
#ifndef ZO_TESTS_SUPPORT_TESTING_H
#define ZO_TESTS_SUPPORT_TESTING_H

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <string>
#include <type_traits>

#include "bits.h"
#include "compare.h"
#include "detect.h"
#include "fields.h"
#include "probe.h"
#include "show.h"

namespace zt {

// --- Coordinate types ----------------------------------------------------------------

typedef ::testing::Types<int, long, float, double> AllCoords;  // the rectangles'
typedef ::testing::Types<int, long> IntCoords;
typedef ::testing::Types<float, double> FloatCoords;
typedef ::testing::Types<long, float, double> PointCoords;  // the points'

// Declares the typed test suite `suite` (a fixture with no state) over the
// type list `types`, named by `names`:
// ZT_TYPED_SUITE(RectEditAll, zt::AllCoords, zt::CoordNames);
#define ZT_TYPED_SUITE(suite, types, names)  \
    template <class T>                       \
    class suite : public ::testing::Test {}; \
    TYPED_TEST_SUITE(suite, types, names)

// The name of T, which is one of the types C..., whose names `names` lists
// in their order, separated by commas: "int, long".
template <class T>
std::string name_in_list(const char*) {
    return "other";
}
template <class T, class C, class... More>
std::string name_in_list(const char* names) {
    std::string rest(names);
    const std::size_t comma = rest.find(',');
    if (std::is_same<T, C>::value) return rest.substr(0, comma);
    if (comma == std::string::npos) return "other";
    return name_in_list<T, More...>(rest.c_str() + rest.find_first_not_of(' ', comma + 1));
}

// Declares the struct `names` that names the typed tests by their type
// parameter, one of the listed types (RectEditAll/int, not RectEditAll/0):
// ZT_TYPE_NAMES(CoordNames, int, long, float, double) for
// TYPED_TEST_SUITE(Suite, AllCoords, CoordNames).
#define ZT_TYPE_NAMES(names, ...)                                    \
    struct names {                                                   \
        template <class T>                                           \
        static std::string GetName(int) {                            \
            return ::zt::name_in_list<T, __VA_ARGS__>(#__VA_ARGS__); \
        }                                                            \
    }

ZT_TYPE_NAMES(CoordNames, int, long, float, double);

// long is the platform's long: 64 bits (63 value bits) on LP64, 32
// elsewhere. Tables that depend on its width hold a column for each.
inline bool long_is_64() { return std::numeric_limits<long>::digits == 63; }
// Fails the test unless long is one of the two widths the tables hold.
inline void long_width_ok() {
    ASSERT_TRUE(std::numeric_limits<long>::digits == 31 || std::numeric_limits<long>::digits == 63)
        << "long has " << std::numeric_limits<long>::digits << " value bits";
}

// --- The two comparisons as assertions -----------------------------------------------

// got and want hold the same bits (a coordinate or any zo value class).
template <class V>
::testing::AssertionResult SameBits(const V& got, const V& want) {
    if (same_bits(got, want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << show(got) << ", want the bits of " << show(want);
}

// got and want hold the same value: the same bits, any NaN matching any NaN.
template <class V>
::testing::AssertionResult SameValue(const V& got, const V& want) {
    if (same_value(got, want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << show(got) << ", want " << show(want);
}

// BitsAre and ValuesAre (below), with the comparison `same` of one field.
template <class V, class T>
::testing::AssertionResult fields_match(const V& got, std::initializer_list<T> want, bool (*same)(T, T),
                                        const char* what) {
    bool ok = static_cast<int>(want.size()) == fields_of<V>::count;
    std::string shown = "(";
    int i = 0;
    for (T w : want) {
        if (ok && !same(field(got, i), w)) ok = false;
        shown += (i++ ? ", " : "") + show(w);
    }
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << show(got) << ", want " << what << shown << ")";
}

// The fields of got, in declaration order, hold the bits of want, field for
// field. Read from the fields themselves, not through a constructor, so that
// a constructor that stores its arguments in the wrong fields cannot build
// the same wrong value on both sides: BitsAre(v, {1.5, -0.0, 3}).
template <class V>
::testing::AssertionResult BitsAre(const V& got, std::initializer_list<typename fields_of<V>::type> want) {
    typedef typename fields_of<V>::type T;
    return fields_match<V, T>(got, want, same_bits<T>, "the bits of ");
}

// The same, any NaN matching any NaN (for the results of arithmetic).
template <class V>
::testing::AssertionResult ValuesAre(const V& got, std::initializer_list<typename fields_of<V>::type> want) {
    typedef typename fields_of<V>::type T;
    return fields_match<V, T>(got, want, same_value<T>, "");
}

}  // namespace zt

#endif  // ZO_TESTS_SUPPORT_TESTING_H
