// Uses every family of zo and checks what it computes; prints one line and
// exits 0 when every result is as documented.
#include <cstdio>

#include <zo/zo.h>

int main() {
    int failures = 0;
    auto check = [&failures](bool ok, const char* what) {
        if (!ok) {
            std::printf("wrong: %s\n", what);
            ++failures;
        }
    };

    CzoPoint p(3, 4);
    p.test();
    check(p.x == 10 && p.y == 4, "CzoPoint::test");

    zoColor4f c;
    c.set(0.25f, 0.5f, 0.75f, 1.0f);
    check(c.r == 0.25f && c.a == 1.0f, "zoColor4f::set");

    CzoRect a(0, 0, 10, 10), b(5, 5, 15, 15), clip;
    check(clip.IntersectRect(&a, &b) && clip == CzoRectT<long>(5, 5, 10, 10), "IntersectRect");
    check(a.PtInRect(CzoPoint(5, 5)) && !a.PtInRect(0, 5), "PtInRect");
    CzoRectd d(0, 0, 3, 5);
    check(d.CenterPoint() == CzoPointT<double>(1.5, 2.5), "CenterPoint");

    zoVector3d v(3, 0, 4);
    v.Normalize();
    check(v.x == 0.6 && v.z == 0.8, "Normalize");

    CzoQueue q;
    char text[] = "zo";
    q.push(text, 2);
    q.pop();
    check(q.size() == 1 && *q.front() == 'o', "CzoQueue");

    // <zo/version.h> comes with <zo/zo.h>, from the build or the install.
    check(ZO_VERSION_MAJOR == 1 && ZO_VERSION == ZO_VERSION_MAJOR * 10000 + ZO_VERSION_MINOR * 100 + ZO_VERSION_PATCH,
          "ZO_VERSION");

    if (failures == 0) std::printf("consumer ok\n");
    return failures == 0 ? 0 : 1;
}
