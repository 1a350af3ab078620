// A shared library of the parent project that has zo linked in.
#include "mylib.h"

long plugin_overlap_width() { return overlap(CzoRect(0, 0, 10, 10), CzoRect(4, 0, 20, 10)).Width(); }
