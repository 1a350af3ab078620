// A short tour of zo: one look at each family, printing what it computed.
#include <cstdio>
#include <cstring>

#include <zo/zo.h>

namespace {

// Taking the template type lets one helper print both a CzoRect and the CzoRectT<long> that MulDiv
// returns. The %ld conversions need long edges, so the double rectangle further down has its own
// %g call.
void print_rect(const char* what, const CzoRectT<long>& r) {
    std::printf("  %s: left %ld, top %ld, right %ld, bottom %ld\n", what, r.left, r.top, r.right, r.bottom);
}

void points() {
    std::printf("Points\n");
    CzoPoint a(3, 4);
    CzoPoint b(10, 20);
    const CzoPointT<long> sum = a + b;  // sums come back as the template type
    std::printf("  (3, 4) + (10, 20) = (%ld, %ld)\n", sum.x, sum.y);
    // Offset changes a in place, giving (4, 5); the sum above, (13, 24), was computed from the old
    // value.
    a.Offset(1, 1);
    std::printf("  (3, 4) offset by (1, 1) is (%ld, %ld)\n", a.x, a.y);
    const CzoPointd d(0.5, -0.25);
    const CzoPointT<double> neg = -d;
    std::printf("  the negation of (0.5, -0.25) is (%g, %g)\n", neg.x, neg.y);
}

void colour() {
    std::printf("Colour\n");
    zoColor4f c;
    std::printf("  a new colour is (%g, %g, %g, %g)\n", c.r, c.g, c.b, c.a);
    c.set(1.0f, 0.5f, 0.25f, 2.0f);  // stored as given: nothing is clamped
    std::printf("  after set it is (%g, %g, %g, %g); 2 stays 2, nothing is clamped\n", c.r, c.g, c.b, c.a);
}

void rectangles() {
    std::printf("Rectangles\n");
    CzoRect a(0, 0, 10, 10);
    CzoRect b(5, 5, 15, 15);
    CzoRect c(10, 0, 20, 10);  // shares a's right edge
    CzoRect out;

    // The overlap is (5, 5, 10, 10). Each call that follows overwrites out, so a result has to be
    // printed before the next one.
    bool hit = out.IntersectRect(&a, &b);
    std::printf("  (0, 0, 10, 10) and (5, 5, 15, 15) %s\n", hit ? "overlap" : "do not overlap");
    print_rect("their intersection", out);

    // a ends at x = 10 where c begins, so the shared strip has zero width.
    hit = out.IntersectRect(&a, &c);
    std::printf("  (0, 0, 10, 10) and (10, 0, 20, 10) only touch, so they %s\n", hit ? "overlap" : "do not overlap");
    print_rect("the intersection is then all zeros", out);

    CzoRect far(20, 20, 30, 30);
    // The union is (0, 0, 30, 30) even though hit is false, so the return value says nothing about
    // whether out is usable.
    hit = out.UnionRect(&a, &far);
    print_rect("the union of (0, 0, 10, 10) and (20, 20, 30, 30)", out);
    std::printf("  UnionRect returned %s: it reports whether the two overlap\n", hit ? "true" : "false");

    std::printf("  (5, 5) is %s (0, 0, 10, 10)\n", a.PtInRect(5, 5) ? "inside" : "outside");
    std::printf("  (0, 5) is %s: containment is strict on all four edges\n",
                a.PtInRect(CzoPoint(0, 5)) ? "inside" : "outside");

    // 10 * 2 / 3 is about 6.67, which truncates to 6 where rounding would give 7.
    const CzoRectT<long> scaled = a.MulDiv(2, 3);
    print_rect("(0, 0, 10, 10) scaled by 2/3, in single precision and truncated", scaled);

    const CzoPoint centre = a.CenterPoint();
    std::printf("  its centre point is (%ld, %ld), its width %ld\n", centre.x, centre.y, a.Width());

    CzoRectd inverted(10.0, 20.0, 0.0, 5.0);
    // The width is 0 - 10 = -10. This has to print before NormalizeRect swaps the edges to (0, 5,
    // 10, 20); the next printf finishes the line.
    std::printf("  (10, 20, 0, 5) has width %g; nothing normalises it", inverted.Width());
    inverted.NormalizeRect();
    std::printf(" until NormalizeRect, which gives (%g, %g, %g, %g)\n", inverted.left, inverted.top, inverted.right,
                inverted.bottom);
}

void vectors() {
    std::printf("Vectors\n");
    zoVector3d u(1.0, 2.0, 3.0);
    zoVector3d v(4.0, 5.0, 6.0);
    std::printf("  (1, 2, 3) . (4, 5, 6) = %g\n", u.Dot(v));
    // Between two vectors * is the cross product, here (12 - 15, 12 - 6, 5 - 8) = (-3, 6, -3); the
    // scalar product, 32, needs Dot.
    const zoVector3d cross = u * v;
    std::printf("  (1, 2, 3) x (4, 5, 6) = (%g, %g, %g)\n", cross.x, cross.y, cross.z);
    zoVector3d w(3.0, 0.0, 4.0);
    std::printf("  (3, 0, 4) has length %g", w.getLength());
    // Normalize overwrites w with (0.6, 0, 0.8), so the length 5 is read first.
    w.Normalize();
    std::printf(" and normalises to (%g, %g, %g)\n", w.x, w.y, w.z);
}

void queue() {
    std::printf("Byte queue\n");
    CzoQueue q;
    char text[] = "hello, queue";
    // strlen leaves out the terminating null, so 12 bytes go in and the '!' makes 13.
    q.push(text, static_cast<int>(std::strlen(text)));
    q.push('!');
    std::printf("  pushed %u bytes into a buffer of %u\n", q.size(), static_cast<unsigned>(q.capacity));
    q.pop(7);  // "hello, "
    // The queued bytes carry no terminator, so the precision, which must be an int, stops printf
    // after the six bytes of "queue!".
    std::printf("  after popping 7 the queue holds \"%.*s\"\n", static_cast<int>(q.size()), q.front());
    q.pop(static_cast<int>(q.size()));
    std::printf("  after popping the rest it is %s\n", q.empty() ? "empty" : "not empty");
}

}  // namespace

// Each section builds its own objects, so the calls can be reordered without changing what any of
// them prints.
int main() {
    points();
    colour();
    rectangles();
    vectors();
    queue();
    return 0;
}
