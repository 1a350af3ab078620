// layout: zo at work on a small screen layout, drawn as an SVG picture.
//
// A handful of boxes (CzoRect with long edges, CzoRectd with double edges)
// is clipped against a viewport with IntersectRect; their bounding box comes
// from UnionRect; a set of points is hit-tested against the clipped boxes
// with PtInRect (strict on every edge: a point on an edge hits nothing); and
// MulDiv scales the whole layout to a quarter for a thumbnail. The SVG text
// streams through a CzoQueue: it is pushed into the queue and read out from
// front() and pop() into the file. Every box has its own zoColor4f.
//
//   layout [output.svg]      (default: layout.svg in the current directory)
//
// It writes only the file it is given, and prints what it wrote and where.
#include <zo/zo.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

// The compiler checks emit's format strings as printf's.
#if defined(__GNUC__) || defined(__clang__)
#define LAYOUT_PRINTF(format_index, first_arg) __attribute__((format(printf, format_index, first_arg)))
#else
#define LAYOUT_PRINTF(format_index, first_arg)
#endif

namespace {

// --- The SVG text, streamed through a byte queue -------------------------

// Pushes formatted text into a CzoQueue and moves it on to a file whenever
// the queue is half full, and at the end.
class SvgStream {
public:
    explicit SvgStream(std::FILE* out) : out_(out) {}

    LAYOUT_PRINTF(2, 3) void emit(const char* format, ...) {
        char line[1024];
        va_list args;
        va_start(args, format);
        const int n = std::vsnprintf(line, sizeof line, format, args);
        va_end(args);
        if (n < 0) return;
        queue_.push(line, std::min(n, static_cast<int>(sizeof line) - 1));
        largest_ = std::max(largest_, queue_.size());
        if (queue_.size() >= queue_.capacity / 2) drain();  // so the buffer is reused rather than grown
    }

    // Moves every held byte to the file: the bytes are side by side from
    // front(), so each run is written straight from the queue's buffer.
    void drain() {
        while (!queue_.empty()) {
            const unsigned int run = std::min(queue_.size(), 1024u);
            written_ += std::fwrite(queue_.front(), 1, run, out_);
            queue_.pop(static_cast<int>(run));
        }
    }

    unsigned long written() const { return written_; }
    unsigned int largest() const { return largest_; }
    unsigned int capacity() const { return queue_.capacity; }

private:
    std::FILE* out_;
    CzoQueue queue_;
    unsigned long written_ = 0;
    unsigned int largest_ = 0;
};

// "rgb(r,g,b)" of a colour whose components lie in [0, 1].
struct Rgb {
    char text[32];
    explicit Rgb(const zoColor4f& c) {
        const auto byte = [](float v) { return static_cast<int>(std::min(std::max(v, 0.0f), 1.0f) * 255.0f + 0.5f); };
        std::snprintf(text, sizeof text, "rgb(%d,%d,%d)", byte(c.r), byte(c.g), byte(c.b));
    }
};

// --- The layout ------------------------------------------------------------

struct Box {
    const char* name;
    CzoRect rect;  // long edges
    zoColor4f color;
    CzoRect clipped;  // rect within the viewport (IntersectRect)
    bool visible;     // IntersectRect's result
};

struct BoxD {
    const char* name;
    CzoRectd rect;  // double edges
    zoColor4f color;
    CzoRectd clipped;
    bool visible;
};

struct Probe {
    CzoPointd at;
    const char* why;  // why it might hit nothing
    const char* hit;  // the name of the topmost clipped box that contains it, or nullptr
};

void rect_element(SvgStream& svg, double l, double t, double r, double b, const zoColor4f& c, const char* extra) {
    const Rgb rgb(c);
    svg.emit("<rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" fill=\"%s\" fill-opacity=\"%.2f\" %s/>\n", l,
             t, r - l, b - t, rgb.text, static_cast<double>(c.a), extra);
}

void outline(SvgStream& svg, double l, double t, double r, double b, const zoColor4f& c, const char* dash) {
    const Rgb rgb(c);
    svg.emit(
        "<rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" fill=\"none\" stroke=\"%s\" stroke-width=\"1.5\" "
        "stroke-dasharray=\"%s\"/>\n",
        l, t, r - l, b - t, rgb.text, dash);
}

// A probe point: a dark dot when it hits a box, a ring when it does not.
void probe_mark(SvgStream& svg, double x, double y, bool hit) {
    if (hit) {
        svg.emit(
            "<circle cx=\"%.2f\" cy=\"%.2f\" r=\"5\" fill=\"rgb(38,38,46)\" stroke=\"white\" stroke-width=\"1.5\"/>\n",
            x, y);
    } else {
        svg.emit(
            "<circle cx=\"%.2f\" cy=\"%.2f\" r=\"5\" fill=\"white\" stroke=\"rgb(38,38,46)\" stroke-width=\"2\"/>\n", x,
            y);
    }
}

void label(SvgStream& svg, double x, double y, const char* size, const char* weight, const char* text) {
    svg.emit("<text x=\"%.2f\" y=\"%.2f\" font-size=\"%s\" font-weight=\"%s\">%s</text>\n", x, y, size, weight, text);
}

}  // namespace

int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : "layout.svg";

    // The viewport: what the screen shows. Its double twin clips the double boxes.
    CzoRect viewport(40, 60, 600, 460);
    CzoRectd viewport_d(40.0, 60.0, 600.0, 460.0);

    Box boxes[] = {
        {"toolbar", CzoRect(20, 70, 620, 120), zoColor4f(0.20f, 0.45f, 0.85f, 0.80f), CzoRect(), false},
        {"sidebar", CzoRect(60, 140, 200, 430), zoColor4f(0.15f, 0.65f, 0.40f, 0.80f), CzoRect(), false},
        {"content", CzoRect(220, 140, 580, 380), zoColor4f(0.95f, 0.65f, 0.15f, 0.75f), CzoRect(), false},
        {"popup", CzoRect(480, 330, 680, 520), zoColor4f(0.85f, 0.25f, 0.30f, 0.80f), CzoRect(), false},
        {"offscreen", CzoRect(630, 90, 720, 200), zoColor4f(0.55f, 0.35f, 0.75f, 0.80f), CzoRect(), false},
    };
    BoxD boxes_d[] = {
        {"caption", CzoRectd(230.5, 392.25, 470.75, 445.5), zoColor4f(0.10f, 0.60f, 0.70f, 0.80f), CzoRectd(), false},
        {"badge", CzoRectd(545.5, 150.5, 610.25, 190.75), zoColor4f(0.80f, 0.20f, 0.60f, 0.85f), CzoRectd(), false},
    };

    // Clip every box against the viewport. A box wholly outside gives false
    // and four zeros.
    for (Box& b : boxes)
        b.visible = b.clipped.IntersectRect(&b.rect, &viewport);
    for (BoxD& b : boxes_d)
        b.visible = b.clipped.IntersectRect(&b.rect, &viewport_d);

    // The bounding box of the unclipped layout: UnionRect over the long
    // boxes, then over the double ones, then the two together.
    CzoRect bounds(boxes[0].rect);
    for (Box& b : boxes)
        bounds.UnionRect(&bounds, &b.rect);
    CzoRectd bounds_d(boxes_d[0].rect);
    for (BoxD& b : boxes_d)
        bounds_d.UnionRect(&bounds_d, &b.rect);
    CzoRectd all(static_cast<double>(bounds.left), static_cast<double>(bounds.top), static_cast<double>(bounds.right),
                 static_cast<double>(bounds.bottom));
    all.UnionRect(&all, &bounds_d);

    // Hit-test points against the clipped boxes, topmost (last drawn) first:
    // the double boxes lie above the long ones. (220, 250) lies on the left
    // edge of "content" and (200, 300) on the right edge of "sidebar": both
    // are outside, since containment is strict.
    Probe probes[] = {
        {CzoPointd(110.0, 300.0), "", nullptr},
        {CzoPointd(300.0, 220.0), "", nullptr},
        {CzoPointd(220.0, 250.0), " (on the left edge of content)", nullptr},
        {CzoPointd(200.0, 300.0), " (on the right edge of sidebar)", nullptr},
        {CzoPointd(585.0, 95.0), "", nullptr},
        {CzoPointd(540.0, 420.0), "", nullptr},
        {CzoPointd(640.0, 480.0), " (popup, clipped away)", nullptr},
        {CzoPointd(350.0, 420.0), "", nullptr},
        {CzoPointd(585.0, 180.0), "", nullptr},
        {CzoPointd(30.0, 110.0), " (toolbar, clipped away)", nullptr},
    };
    for (Probe& p : probes) {
        for (int i = static_cast<int>(sizeof boxes_d / sizeof boxes_d[0]) - 1; i >= 0 && p.hit == nullptr; --i) {
            if (boxes_d[i].visible && boxes_d[i].clipped.PtInRect(p.at)) p.hit = boxes_d[i].name;
        }
        // The long boxes take a CzoPoint; these probes have whole coordinates.
        const CzoPoint q(static_cast<long>(p.at.x), static_cast<long>(p.at.y));
        for (int i = static_cast<int>(sizeof boxes / sizeof boxes[0]) - 1; i >= 0 && p.hit == nullptr; --i) {
            if (boxes[i].visible && boxes[i].clipped.PtInRect(q)) p.hit = boxes[i].name;
        }
    }

    std::FILE* out = std::fopen(path, "wb");
    if (out == nullptr) {
        std::fprintf(stderr, "layout: cannot write %s: %s\n", path, std::strerror(errno));
        return 1;
    }
    SvgStream svg(out);
    const zoColor4f ink(0.15f, 0.15f, 0.18f, 1.0f);
    const zoColor4f faint(0.55f, 0.55f, 0.60f, 1.0f);
    const zoColor4f paper(0.97f, 0.97f, 0.98f, 1.0f);

    svg.emit("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    svg.emit(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1100\" height=\"690\" viewBox=\"0 0 1100 690\" "
        "font-family=\"DejaVu Sans, Verdana, sans-serif\" fill=\"rgb(38,38,46)\">\n");
    svg.emit("<title>zo layout: clipping, bounding box, hit tests and scaling</title>\n");
    rect_element(svg, 0, 0, 1100, 690, zoColor4f(1.0f, 1.0f, 1.0f, 1.0f), "");
    label(svg, 40, 36, "18", "bold", "A screen layout, clipped to its viewport");

    // The viewport, the bounding box, and each box: its clipped part filled,
    // the whole box dashed.
    rect_element(svg, static_cast<double>(viewport.left), static_cast<double>(viewport.top),
                 static_cast<double>(viewport.right), static_cast<double>(viewport.bottom), paper, "");
    outline(svg, all.left, all.top, all.right, all.bottom, faint, "2 4");
    for (const Box& b : boxes) {
        if (b.visible) {
            rect_element(svg, static_cast<double>(b.clipped.left), static_cast<double>(b.clipped.top),
                         static_cast<double>(b.clipped.right), static_cast<double>(b.clipped.bottom), b.color, "");
        }
        outline(svg, static_cast<double>(b.rect.left), static_cast<double>(b.rect.top),
                static_cast<double>(b.rect.right), static_cast<double>(b.rect.bottom), b.color, "6 3");
        label(svg, static_cast<double>(b.rect.left) + 6, static_cast<double>(b.rect.top) + 16, "12", "normal", b.name);
    }
    for (const BoxD& b : boxes_d) {
        if (b.visible) rect_element(svg, b.clipped.left, b.clipped.top, b.clipped.right, b.clipped.bottom, b.color, "");
        outline(svg, b.rect.left, b.rect.top, b.rect.right, b.rect.bottom, b.color, "6 3");
        label(svg, b.rect.left + 6, b.rect.top + 16, "12", "normal", b.name);
    }
    outline(svg, static_cast<double>(viewport.left), static_cast<double>(viewport.top),
            static_cast<double>(viewport.right), static_cast<double>(viewport.bottom), ink, "none");
    label(svg, static_cast<double>(viewport.left), static_cast<double>(viewport.bottom) + 16, "11", "normal",
          "viewport (40, 60) - (600, 460)");

    // The probes, numbered: a dark dot when it hits a box, a ring when it
    // hits nothing.
    int number = 0;
    for (const Probe& p : probes) {
        probe_mark(svg, p.at.x, p.at.y, p.hit != nullptr);
        char n[8];
        std::snprintf(n, sizeof n, "%d", ++number);
        label(svg, p.at.x + 7, p.at.y - 6, "11", "bold", n);
    }

    // The thumbnail: every clipped box scaled by MulDiv(1, 4) (in single
    // precision, truncated toward zero for long edges), moved below the
    // layout.
    const long tx = 40, ty = 560;
    CzoRectT<long> small_view = viewport.MulDiv(1, 4);
    const long dx = tx - small_view.left, dy = ty - small_view.top;
    small_view.OffsetRect(dx, dy);
    rect_element(svg, static_cast<double>(small_view.left), static_cast<double>(small_view.top),
                 static_cast<double>(small_view.right), static_cast<double>(small_view.bottom), paper, "");
    for (const Box& b : boxes) {
        if (!b.visible) continue;
        CzoRectT<long> s = b.clipped.MulDiv(1, 4);
        s.OffsetRect(dx, dy);
        rect_element(svg, static_cast<double>(s.left), static_cast<double>(s.top), static_cast<double>(s.right),
                     static_cast<double>(s.bottom), b.color, "");
    }
    for (const BoxD& b : boxes_d) {
        if (!b.visible) continue;
        CzoRectT<double> s = b.clipped.MulDiv(1.0, 4.0);
        s.OffsetRect(static_cast<double>(dx), static_cast<double>(dy));
        rect_element(svg, s.left, s.top, s.right, s.bottom, b.color, "");
    }
    outline(svg, static_cast<double>(small_view.left), static_cast<double>(small_view.top),
            static_cast<double>(small_view.right), static_cast<double>(small_view.bottom), ink, "none");
    label(svg, static_cast<double>(small_view.right) + 12, static_cast<double>(small_view.top) + 30, "12", "normal",
          "the clipped layout scaled by MulDiv(1, 4)");

    // The legend.
    const double lx = 760;
    double ly = 80;
    label(svg, lx, ly, "14", "bold", "Boxes (IntersectRect with the viewport)");
    ly += 24;
    char line[160];
    for (const Box& b : boxes) {
        rect_element(svg, lx, ly - 11, lx + 14, ly + 3, b.color, "");
        if (b.visible) {
            std::snprintf(line, sizeof line, "%s: %ld x %ld visible", b.name, b.clipped.Width(), b.clipped.Height());
        } else {
            std::snprintf(line, sizeof line, "%s: outside, not drawn", b.name);
        }
        label(svg, lx + 22, ly, "12", "normal", line);
        ly += 22;
    }
    for (const BoxD& b : boxes_d) {
        rect_element(svg, lx, ly - 11, lx + 14, ly + 3, b.color, "");
        std::snprintf(line, sizeof line, "%s: %.2f x %.2f visible (double)", b.name, b.clipped.Width(),
                      b.clipped.Height());
        label(svg, lx + 22, ly, "12", "normal", line);
        ly += 22;
    }
    ly += 8;
    outline(svg, lx, ly - 11, lx + 14, ly + 3, ink, "6 3");
    label(svg, lx + 22, ly, "12", "normal", "dashed: the whole box, before clipping");
    ly += 22;
    outline(svg, lx, ly - 11, lx + 14, ly + 3, faint, "2 4");
    std::snprintf(line, sizeof line, "bounding box (UnionRect): %.0f x %.0f", all.Width(), all.Height());
    label(svg, lx + 22, ly, "12", "normal", line);

    ly += 40;
    label(svg, lx, ly, "14", "bold", "Points (PtInRect: strict on every edge)");
    ly += 24;
    number = 0;
    for (const Probe& p : probes) {
        probe_mark(svg, lx + 7, ly - 4, p.hit != nullptr);
        if (p.hit != nullptr) {
            std::snprintf(line, sizeof line, "%d (%g, %g): %s", ++number, p.at.x, p.at.y, p.hit);
        } else {
            std::snprintf(line, sizeof line, "%d (%g, %g): no box%s", ++number, p.at.x, p.at.y, p.why);
        }
        label(svg, lx + 22, ly, "12", "normal", line);
        ly += 20;
    }

    ly += 20;
    label(svg, lx, ly, "11", "normal", "Drawn by examples/layout.cpp; the SVG text went");
    ly += 16;
    label(svg, lx, ly, "11", "normal", "through a CzoQueue on its way to the file.");
    svg.emit("</svg>\n");
    svg.drain();

    const bool ok = std::ferror(out) == 0;
    if (std::fclose(out) != 0 || !ok) {
        std::fprintf(stderr, "layout: writing %s failed\n", path);
        return 1;
    }

    std::printf("layout: %d boxes (%d visible after IntersectRect with the viewport)\n",
                static_cast<int>(sizeof boxes / sizeof boxes[0] + sizeof boxes_d / sizeof boxes_d[0]),
                static_cast<int>(std::count_if(boxes, boxes + sizeof boxes / sizeof boxes[0],
                                               [](const Box& b) { return b.visible; }) +
                                 std::count_if(boxes_d, boxes_d + sizeof boxes_d / sizeof boxes_d[0],
                                               [](const BoxD& b) { return b.visible; })));
    std::printf("layout: bounding box (UnionRect) (%.2f, %.2f) - (%.2f, %.2f)\n", all.left, all.top, all.right,
                all.bottom);
    for (const Probe& p : probes) {
        std::printf("layout: point (%g, %g) -> %s\n", p.at.x, p.at.y, p.hit != nullptr ? p.hit : "no box");
    }
    std::printf("layout: thumbnail scaled by MulDiv(1, 4)\n");
    std::printf(
        "layout: wrote %lu bytes of SVG to %s (streamed through a CzoQueue: at most %u bytes held, capacity %u)\n",
        svg.written(), path, svg.largest(), svg.capacity());
    return 0;
}
