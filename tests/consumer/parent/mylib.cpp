/*
 * Computes a rectangle overlap with IntersectRect, which fills the local that is returned.
 */
#include "mylib.h"

CzoRect overlap(CzoRect a, CzoRect b) {
    CzoRect r;
    r.IntersectRect(&a, &b);
    return r;
}
