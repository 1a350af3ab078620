// The two comparisons of bits.h on zo's classes, field by field, and the
// rectangle made from four ints (no GoogleTest). C++11.
#ifndef ZO_TESTS_SUPPORT_COMPARE_H
#define ZO_TESTS_SUPPORT_COMPARE_H

#include <zo/zo.h>

#include "bits.h"

namespace zt {

template <class T>
bool same_bits(const CzoRectT<T>& a, const CzoRectT<T>& b) {
    return same_bits(a.left, b.left) && same_bits(a.top, b.top) && same_bits(a.right, b.right) &&
           same_bits(a.bottom, b.bottom);
}
template <class T>
bool same_value(const CzoRectT<T>& a, const CzoRectT<T>& b) {
    return same_value(a.left, b.left) && same_value(a.top, b.top) && same_value(a.right, b.right) &&
           same_value(a.bottom, b.bottom);
}
template <class T>
bool same_bits(const CzoPointT<T>& a, const CzoPointT<T>& b) {
    return same_bits(a.x, b.x) && same_bits(a.y, b.y);
}
template <class T>
bool same_value(const CzoPointT<T>& a, const CzoPointT<T>& b) {
    return same_value(a.x, b.x) && same_value(a.y, b.y);
}
template <class T>
bool same_bits(const CzoVectorT<T>& a, const CzoVectorT<T>& b) {
    return same_bits(a.x, b.x) && same_bits(a.y, b.y) && same_bits(a.z, b.z);
}
template <class T>
bool same_value(const CzoVectorT<T>& a, const CzoVectorT<T>& b) {
    return same_value(a.x, b.x) && same_value(a.y, b.y) && same_value(a.z, b.z);
}
inline bool same_bits(const zoColor4f& a, const zoColor4f& b) {
    return same_bits(a.r, b.r) && same_bits(a.g, b.g) && same_bits(a.b, b.b) && same_bits(a.a, b.a);
}
inline bool same_value(const zoColor4f& a, const zoColor4f& b) {
    return same_value(a.r, b.r) && same_value(a.g, b.g) && same_value(a.b, b.b) && same_value(a.a, b.a);
}

// The rectangle (l, t, r, b) with each edge converted from int: the tables
// of cases hold ints that every coordinate type holds exactly.
template <class T>
CzoRectT<T> rect_from_ints(int l, int t, int r, int b) {
    return CzoRectT<T>(static_cast<T>(l), static_cast<T>(t), static_cast<T>(r), static_cast<T>(b));
}
template <class T>
CzoRectT<T> rect_from_ints(const int (&e)[4]) {
    return rect_from_ints<T>(e[0], e[1], e[2], e[3]);
}

}  // namespace zt

#endif  // ZO_TESTS_SUPPORT_COMPARE_H
