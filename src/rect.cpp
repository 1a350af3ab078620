// The exported rectangle instantiations. Every member is defined inline in
// the header; these definitions give the shared library one exported copy of
// each, and the header's ZO_EMIT does the same for the named rectangles.
#include "zo/rect.h"

template class CzoRectT<int>;
template class CzoRectT<long>;
template class CzoRectT<float>;
template class CzoRectT<double>;
