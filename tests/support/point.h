// Test support for the points: CzoPointT<T> as two fields (fields.h), the
// named classes as a type list, and the GoogleTest printer. C++11.
#ifndef ZO_TESTS_SUPPORT_POINT_H
#define ZO_TESTS_SUPPORT_POINT_H

#include <ostream>

#include <zo/point.h>

#include "testing.h"

namespace zt {

// CzoPointT<T> and the classes derived from it (the named points).
template <class T>
T point_coordinate(const CzoPointT<T>*);  // declared only, to deduce T

template <class V>
struct fields_of<V, decltype(void(point_coordinate(static_cast<V*>(nullptr))))> {
    typedef decltype(point_coordinate(static_cast<V*>(nullptr))) type;
    typedef type T;
    static const int count = 2;
    static T CzoPointT<T>::*member(int i) { return i == 0 ? &CzoPointT<T>::x : &CzoPointT<T>::y; }
};

// The named point classes, named by their class (PointNamedEach/CzoPointf).
typedef ::testing::Types<CzoPoint, CzoPointf, CzoPointd> NamedPoints;
typedef ::testing::Types<CzoPointf, CzoPointd> NamedFloatPoints;
ZT_TYPE_NAMES(NamedPointNames, CzoPoint, CzoPointf, CzoPointd);

}  // namespace zt

// The GoogleTest printer (see rect.h).
template <class T>
void PrintTo(const CzoPointT<T>& p, std::ostream* os) {
    *os << zt::show(p);
}

#endif  // ZO_TESTS_SUPPORT_POINT_H
