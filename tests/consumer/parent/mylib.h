// The parent project's own library, which uses zo in its interface.
#ifndef ZO_PARENT_MYLIB_H
#define ZO_PARENT_MYLIB_H

#include <zo/rect.h>

// The overlap of a and b, (0, 0, 0, 0) when they do not overlap.
CzoRect overlap(CzoRect a, CzoRect b);

#endif  // ZO_PARENT_MYLIB_H
