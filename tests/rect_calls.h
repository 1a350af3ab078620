// A call on every member of CzoRectT<T>, one for each row of the member list
// (tests/exports/expected.txt, through ZT_MEMBERS_CzoRectT): for the tests
// that must reach each member, the int/long agreement (rect_core_test.cpp)
// and the check that no member but the destructor is virtual
// (rect_object_test.cpp). A new member needs nothing here: its row gives its
// call, with arguments made from its parameter types by RectArg.
#ifndef ZO_TESTS_RECT_CALLS_H
#define ZO_TESTS_RECT_CALLS_H

#include <zo/rect.h>

#include "zt_members.h"

namespace zt {

// The arguments of one round of calls: coordinates and doubles by position,
// and the two rectangle operands.
template <class T>
struct RectArgs {
    T x[4];
    double v[4];
    CzoRectT<T>* operand[2];
};

// RectArg<T, P>::get(args, i): the argument of type P at position i. A
// coordinate is x[i]; another number (the range tests' double) v[i]; a
// rectangle, by pointer or reference, operand[i].
template <class T, class P>
struct RectArg {
    static P get(const RectArgs<T>& a, int i) { return static_cast<P>(a.v[i % 4]); }
};
template <class T>
struct RectArg<T, T> {
    static T get(const RectArgs<T>& a, int i) { return a.x[i % 4]; }
};
template <class T>
struct RectArg<T, CzoRectT<T>*> {
    static CzoRectT<T>* get(const RectArgs<T>& a, int i) { return a.operand[i % 2]; }
};
template <class T>
struct RectArg<T, const CzoRectT<T>*> {
    static const CzoRectT<T>* get(const RectArgs<T>& a, int i) { return a.operand[i % 2]; }
};
template <class T>
struct RectArg<T, const CzoRectT<T>&> {
    static const CzoRectT<T>& get(const RectArgs<T>& a, int i) { return *a.operand[i % 2]; }
};

// Makes every member's call on r, twice, each call from the edges of start
// (written as fields, so that no member runs in between), and hands
// sink(line, name, entry, call) each call as a function to run, with the
// member's row (its line in the list, its name, the row's text). The first
// round takes the coordinates x as given, doubles halfway between them
// (x[i] + 0.5 at odd positions) and the operands (other, start); the second
// takes the coordinates rotated by two, the doubles x exactly and the
// operands (start, r itself), so that a member with operands also meets
// this as one of them.
template <class T, class R, class Sink>
void call_every_member(R& r, const CzoRectT<T>& start, const CzoRectT<T>& other, const T (&x)[4], Sink& sink) {
    const R& cr = r;
    CzoRectT<T> b(start);
    CzoRectT<T> d(other);
    CzoRectT<T>& self = r;
    const RectArgs<T> rounds[2] = {
        {{x[0], x[1], x[2], x[3]}, {double(x[0]), double(x[1]) + 0.5, double(x[2]), double(x[3]) + 0.5}, {&d, &b}},
        {{x[2], x[3], x[0], x[1]}, {double(x[0]), double(x[1]), double(x[2]), double(x[3])}, {&b, &self}},
    };
    for (const RectArgs<T>& args : rounds) {
#define ZT_ARG(P, i) RectArg<T, P>::get(args, i)
#define ZT_SELF_ r
#define ZT_SELF_const cr
#define ZT_RECT_CALL(line, entry, ret, name, params, quals, arguments) \
    r.left = start.left;                                               \
    r.top = start.top;                                                 \
    r.right = start.right;                                             \
    r.bottom = start.bottom;                                           \
    sink(line, #name, entry, [&]() { return ZT_SELF_##quals.name arguments; });
        ZT_MEMBERS_CzoRectT(ZT_RECT_CALL)
#undef ZT_RECT_CALL
#undef ZT_SELF_const
#undef ZT_SELF_
#undef ZT_ARG
    }
    (void)cr;
}

}  // namespace zt

#endif  // ZO_TESTS_RECT_CALLS_H
