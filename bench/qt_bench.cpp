// Peer: Qt 5's QRect (for CzoRectn) and QRectF with QPointF (for CzoRectd).
//
// QRect keeps inclusive edges: the zo rectangle (l, t, r, b) is the QRect
// from (l, t) to (r - 1, b - 1), with which intersection, union and the
// edits give the same edges as zo's (read back as right() + 1). For the hit
// test the QRect is from (l, t) to (r, b) and contains(x, y, true), which
// excludes the edges: the same strict rule. QRectF keeps (x, y, width,
// height), and its contains() includes the edges, unlike PtInRect; the
// inputs are multiples of 1/4, so that its sums are exact.
//
// Several of these members (contains, operator& and operator|) are out of
// line in the Qt library: that call is part of what a Qt caller pays.
#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtCore/QRectF>

#include "suite.h"

namespace bench {
namespace {

struct QtRect {
    typedef QRect Rect;
    typedef int T;
    static constexpr bool kPoint = false;
    static constexpr bool kMulDiv = false;
    static Rect make(T l, T t, T r, T b) { return QRect(QPoint(l, t), QPoint(r - 1, b - 1)); }
    static Rect make_hit(T l, T t, T r, T b) { return QRect(QPoint(l, t), QPoint(r, b)); }
    static void edges(const Rect& r, Result& x) {
        x.i.push_back(r.left());
        x.i.push_back(r.top());
        x.i.push_back(r.right() + 1);
        x.i.push_back(r.bottom() + 1);
    }
    static bool hit(const Rect& r, T x, T y) { return r.contains(x, y, true); }
    static bool intersect(Rect& out, Rect& a, Rect& b) {
        out = a.intersected(b);
        return !out.isEmpty();
    }
    static void unite(Rect& acc, Rect& b) { acc |= b; }
    static void offset(Rect& r, T dx, T dy) { r.translate(dx, dy); }
    static void inflate(Rect& r, T dx, T dy) { r.adjust(-dx, -dy, dx, dy); }
    static const char* note(const std::string&) { return ""; }
};

struct QtRectF {
    typedef QRectF Rect;
    typedef double T;
    typedef QPointF Pt;
    static constexpr bool kPoint = true;
    static constexpr bool kMulDiv = false;
    static Rect make(T l, T t, T r, T b) { return QRectF(QPointF(l, t), QPointF(r, b)); }
    static Rect make_hit(T l, T t, T r, T b) { return make(l, t, r, b); }
    static void edges(const Rect& r, Result& x) {
        x.d.push_back(r.left());
        x.d.push_back(r.top());
        x.d.push_back(r.right());
        x.d.push_back(r.bottom());
    }
    static bool hit(const Rect& r, T x, T y) { return r.contains(x, y); }
    static Pt make_pt(T x, T y) { return QPointF(x, y); }
    static bool hit_pt(const Rect& r, Pt& p) { return r.contains(p); }
    static bool intersect(Rect& out, Rect& a, Rect& b) {
        out = a.intersected(b);
        return !out.isEmpty();
    }
    static void unite(Rect& acc, Rect& b) { acc |= b; }
    static void offset(Rect& r, T dx, T dy) { r.translate(dx, dy); }
    static void inflate(Rect& r, T dx, T dy) { r.adjust(-dx, -dy, dx, dy); }
    static const char* note(const std::string& w) {
        if (w == "hit_xy" || w == "hit_point") return "QRectF::contains includes the edges";
        return "";
    }
};

const int registered = [] {
    add_rects<QtRect>("CzoRectn", "QRect", Expect::peer);
    add_rects<QtRectF>("CzoRectd", "QRectF", Expect::peer);
    return 0;
}();

}  // namespace
}  // namespace bench
