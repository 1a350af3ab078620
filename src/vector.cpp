// The exported vector instantiation. Every member is defined inline in the
// header; this definition gives the shared library one exported copy of
// each, and the header's ZO_EMIT does the same for zoVector3d.
#include "zo/vector.h"

template class CzoVectorT<double>;
