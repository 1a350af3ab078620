// Test support for the rectangles: CzoRectT<T> as four fields (fields.h),
// an edge by its index, the rectangle made from four ints, the edge
// assertions, the named classes as a type list, and the GoogleTest printer.
// C++11.
#ifndef ZO_TESTS_SUPPORT_RECT_H
#define ZO_TESTS_SUPPORT_RECT_H

#include <ostream>

#include <zo/rect.h>

#include "point.h"  // the rectangles' corners and centres are points
#include "testing.h"

namespace zt {

// CzoRectT<T> and the classes derived from it (the named rectangles).
template <class T>
T rect_coordinate(const CzoRectT<T>*);  // declared only, to deduce T

template <class V>
struct fields_of<V, decltype(void(rect_coordinate(static_cast<V*>(nullptr))))> {
    typedef decltype(rect_coordinate(static_cast<V*>(nullptr))) type;
    typedef type T;
    static const int count = 4;
    static T CzoRectT<T>::*member(int i) {
        static T CzoRectT<T>::*const m[4] = {&CzoRectT<T>::left, &CzoRectT<T>::top, &CzoRectT<T>::right,
                                             &CzoRectT<T>::bottom};
        return m[i];
    }
};

// Edge i of r: 0 left, 1 top, 2 right, 3 bottom, named by kEdgeName[i].
template <class T>
T& edge(CzoRectT<T>& r, int i) {
    return field(r, i);
}
template <class T>
const T& edge(const CzoRectT<T>& r, int i) {
    return field(r, i);
}
const char* const kEdgeName[4] = {"left", "top", "right", "bottom"};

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

// The four edges of r are, bit for bit, (l, t, rr, b).
template <class T>
::testing::AssertionResult EdgesAre(const CzoRectT<T>& r, T l, T t, T rr, T b) {
    return BitsAre(r, {l, t, rr, b});
}

// The four edges of r hold the values (l, t, rr, b): the same bits, any NaN
// matching any NaN (for the results of arithmetic).
template <class T>
::testing::AssertionResult EdgeValuesAre(const CzoRectT<T>& r, T l, T t, T rr, T b) {
    return ValuesAre(r, {l, t, rr, b});
}

// The named rectangle classes, for the typed tests that check each of them
// (the coordinate type is decltype(N::left)), named by their class.
typedef ::testing::Types<CzoRectn, CzoRect, CzoRectf, CzoRectd> NamedRects;
ZT_TYPE_NAMES(NamedRectNames, CzoRectn, CzoRect, CzoRectf, CzoRectd);

}  // namespace zt

// The GoogleTest printer, found by argument-dependent lookup: a failure
// prints the edges (floating ones with their bits), not the object's bytes.
template <class T>
void PrintTo(const CzoRectT<T>& r, std::ostream* os) {
    *os << zt::show(r);
}

#endif  // ZO_TESTS_SUPPORT_RECT_H
