// The colour's members are inline in the header; the header's ZO_EMIT makes
// this source emit the shared library's exported copy of each.
#include "zo/color.h"
