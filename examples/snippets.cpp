// The short examples of the API reference: each block between two
// "//! [name]" lines is shown on a page of the reference (\snippet), and
// the checks after it hold what its comments say. Run as the test
// example.snippets; it prints only what is wrong and exits with 1 then.
#include <cmath>
#include <cstdio>
#include <cstring>

#include <zo/zo.h>

namespace {

int failures = 0;
void check(bool ok, const char* what) {
    if (!ok) {
        std::printf("snippets: wrong: %s\n", what);
        ++failures;
    }
}

void first_look() {
    //! [first_look]
    CzoRect a(0, 0, 10, 10), b(5, 5, 15, 15), overlap;
    bool overlaps = overlap.IntersectRect(&a, &b);  // true: overlap is (5, 5, 10, 10)
    CzoPoint centre = overlap.CenterPoint();        // (7, 7): 7.5 truncated toward zero
    bool inside = a.PtInRect(centre);               // true: 0 < 7 < 10 on both axes
    //! [first_look]
    check(overlaps && overlap == CzoRectT<long>(5, 5, 10, 10), "first look: the overlap");
    check(centre == CzoPoint(7, 7) && inside, "first look: the centre, inside a");
}

void points() {
    //! [points]
    CzoPoint a(3, 4), b(10, 20);
    CzoPointT<long> sum = a + b;  // (13, 24), of the template type
    a.Offset(1, -1);              // a is (4, 3)
    CzoPointd d(0.5, -0.0);
    CzoPointT<double> neg = -d;  // (-0.5, +0.0): negation flips the sign bit
    //! [points]
    check(sum == CzoPointT<long>(13, 24), "points: the sum");
    check(a == CzoPoint(4, 3), "points: the offset");
    check(neg.x == -0.5 && neg.y == 0.0 && !std::signbit(neg.y), "points: the negation");
}

void rectangles() {
    //! [rectangles]
    CzoRectd r(0.0, 0.0, 4.0, 2.0);
    bool on_edge = r.PtInRect(0.0, 1.0);   // false: containment is strict on all four edges
    bool inside = r.PtInRect(2.0, 1.0);    // true
    CzoRectd flipped(4.0, 0.0, 0.0, 2.0);  // stored as given: right < left
    double width = flipped.Width();        // -4.0
    bool empty = flipped.IsRectEmpty();    // false: empty is a zero width or height, not a negative one
    flipped.NormalizeRect();               // (0, 0, 4, 2)
    //! [rectangles]
    check(!on_edge && inside, "rectangles: strict containment");
    check(width == -4.0 && !empty && flipped == r, "rectangles: inverted, then normalised");
}

void vectors() {
    //! [vectors]
    zoVector3d u(3.0, 0.0, 4.0);
    double length = u.getLength();  // 5.0: sqrt(x*x + y*y + z*z)
    double planar = u.Mag();        // 3.0: sqrt(x*x + y*y), z left out
    zoVector3d x(1.0, 0.0, 0.0), y(0.0, 1.0, 0.0);
    zoVector3d z = x * y;  // the cross product, (0, 0, 1)
    //! [vectors]
    check(length == 5.0 && planar == 3.0, "vectors: length and planar magnitude");
    check(z == CzoVectorT<double>(0.0, 0.0, 1.0), "vectors: the cross product");
}

void colour() {
    //! [colour]
    zoColor4f c;                     // (0, 0, 0, 0)
    c.set(1.0f, 0.5f, 0.25f, 2.0f);  // stored as given: 2 stays 2, nothing is clamped
    //! [colour]
    check(c.r == 1.0f && c.g == 0.5f && c.b == 0.25f && c.a == 2.0f, "colour: set");
}

void queue() {
    //! [queue]
    CzoQueue q;
    char hello[] = "hello";
    q.push(hello, 5);  // a block: the 5 bytes at hello
    q.push('!');       // one byte
    q.pop(2);          // the two oldest, "he"
    // q.size() is 4, and front() points at "llo!", held side by side
    q.reserve(100000);  // one growth now: pushes of 100000 more bytes do not grow
    //! [queue]
    check(q.size() == 4 && std::memcmp(q.front(), "llo!", 4) == 0, "queue: the held bytes");
    check(q.capacity >= 4 + 100000 + 1, "queue: reserve");
}

}  // namespace

int main() {
    first_look();
    points();
    rectangles();
    vectors();
    colour();
    queue();
    return failures == 0 ? 0 : 1;
}
