// A zo value class seen as its list of coordinate fields, in declaration
// order, so that comparing, showing and reading one field of any class is
// written once (no GoogleTest, no zo header). Each family's support header
// (rect.h, point.h, vector.h, color.h) specialises fields_of for its class.
// C++11.
#ifndef ZO_TESTS_SUPPORT_FIELDS_H
#define ZO_TESTS_SUPPORT_FIELDS_H

namespace zt {

// fields_of<V> for a class V of n fields of one coordinate type:
//   typedef ... type;                        the coordinate type
//   static const int count = n;
//   static type B::*member(int i);           field i, 0 <= i < n, of V or
//                                            of the base B that declares it
// The primary template is empty, so that the helpers below take part in
// overload resolution only for the classes that specialise it. The second
// parameter lets a family specialise it for a template and every class
// derived from it (the named classes) at once.
template <class V, class = void>
struct fields_of {};

// Field i of v (for a rectangle: 0 left, 1 top, 2 right, 3 bottom).
template <class V>
typename fields_of<V>::type& field(V& v, int i) {
    return v.*fields_of<V>::member(i);
}
template <class V>
const typename fields_of<V>::type& field(const V& v, int i) {
    return v.*fields_of<V>::member(i);
}

}  // namespace zt

#endif  // ZO_TESTS_SUPPORT_FIELDS_H
