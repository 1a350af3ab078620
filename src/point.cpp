// The exported point instantiations. Every member is defined inline in the
// header; these definitions give the shared library one exported copy of
// each, and the header's ZO_EMIT does the same for the named points.
#include "zo/point.h"

template class CzoPointT<long>;
template class CzoPointT<float>;
template class CzoPointT<double>;
