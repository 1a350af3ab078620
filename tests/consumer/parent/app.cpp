// The parent project's program: prints "parent ok" when zo computes as
// documented.
#include <cstdio>

#include "mylib.h"

int main() {
    bool ok = overlap(CzoRect(0, 0, 10, 10), CzoRect(5, 5, 15, 15)) == CzoRect(5, 5, 10, 10);
    std::printf(ok ? "parent ok\n" : "parent wrong\n");
    return ok ? 0 : 1;
}
