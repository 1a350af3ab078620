#include <cstdio>

#include <zo/zo.h>

int main() {
    CzoPoint p(3, 4);
    std::printf("point (%ld, %ld)\n", p.x, p.y);
    return 0;
}
