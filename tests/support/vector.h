// Test support for the vectors: CzoVectorT<T> as three fields (fields.h) and
// the GoogleTest printer. C++11.
#ifndef ZO_TESTS_SUPPORT_VECTOR_H
#define ZO_TESTS_SUPPORT_VECTOR_H

#include <ostream>

#include <zo/vector.h>

#include "testing.h"

namespace zt {

// CzoVectorT<T> and the classes derived from it (zoVector3d).
template <class T>
T vector_coordinate(const CzoVectorT<T>*);  // declared only, to deduce T

template <class V>
struct fields_of<V, decltype(void(vector_coordinate(static_cast<V*>(nullptr))))> {
    typedef decltype(vector_coordinate(static_cast<V*>(nullptr))) type;
    typedef type T;
    static const int count = 3;
    static T CzoVectorT<T>::*member(int i) {
        static T CzoVectorT<T>::*const m[3] = {&CzoVectorT<T>::x, &CzoVectorT<T>::y, &CzoVectorT<T>::z};
        return m[i];
    }
};

}  // namespace zt

// The GoogleTest printer (see rect.h).
template <class T>
void PrintTo(const CzoVectorT<T>& v, std::ostream* os) {
    *os << zt::show(v);
}

#endif  // ZO_TESTS_SUPPORT_VECTOR_H
