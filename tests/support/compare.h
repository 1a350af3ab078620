// The two comparisons of bits.h on zo's classes, field by field (fields.h;
// no GoogleTest, no zo header). C++11.
#ifndef ZO_TESTS_SUPPORT_COMPARE_H
#define ZO_TESTS_SUPPORT_COMPARE_H

#include "bits.h"
#include "fields.h"

namespace zt {

// Every field holds the same bits (bits.h's same_bits).
template <class V>
bool same_bits(const V& a, const V& b, typename fields_of<V>::type* = nullptr) {
    for (int i = 0; i < fields_of<V>::count; ++i)
        if (!same_bits(field(a, i), field(b, i))) return false;
    return true;
}

// Every field holds the same value (bits.h's same_value: any NaN matches
// any NaN).
template <class V>
bool same_value(const V& a, const V& b, typename fields_of<V>::type* = nullptr) {
    for (int i = 0; i < fields_of<V>::count; ++i)
        if (!same_value(field(a, i), field(b, i))) return false;
    return true;
}

}  // namespace zt

#endif  // ZO_TESTS_SUPPORT_COMPARE_H
