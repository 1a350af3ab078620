// The const twins change no call that compiled without them: each call on
// non-const operands and each query on a non-const object still resolves
// to the member it resolved to before the twins. The twins are the member
// list's own (ZT_TWINS_<class>, tests/exports/members.cmake: a member whose
// parameters are another's with pointers and references made const, or
// that is const where the other is not), so that a new twin is checked as
// soon as its row is listed. Static assertions only.
//
// The probe of a class derives from it, brings in every overload of each
// member that has a twin with a using-declaration and declares each twin
// deleted; a declaration in the derived class hides the base's one with the
// same parameters, so the probe's overload set is the class's own with the
// twin replaced by a deleted function. A call on the probe compiles exactly
// when overload resolution in the class picks the member and not the twin.
// For each twin, the member's own call (its row's parameter types, on a
// const object where the member is const) compiles on the probe, and the
// twin's call does not: the probe catches the twin.
#include <cstddef>
#include <utility>

#include <zo/zo.h>

#include "support/detect.h"
#include "zt_members.h"

namespace {

using zt::is_detected;

// ZT_ARG(P, i): an argument of type P, as a caller holding a C passes it: a
// rectangle operand as a pointer to C itself, which for a named rectangle
// converts to the template's pointer.
template <class P, class C>
struct Arg {
    typedef P type;
};
template <class T, class C>
struct Arg<CzoRectT<T>*, C> {
    typedef C* type;
};
template <class T, class C>
struct Arg<const CzoRectT<T>*, C> {
    typedef const C* type;
};
#define ZT_ARG(P, i) std::declval<typename Arg<P, C>::type>()
#define ZT_SELF_ std::declval<P&>()
#define ZT_SELF_const std::declval<const P&>()
#define ZT_PROBE_USING(name) using C::name;
#define ZT_PROBE_DELETE(line, entry, ret, name, params, quals, args, ...) ret name params quals = delete;
#define ZT_TWIN_CALLS(line, entry, ret, name, params, quals, args, mline, mentry, mret, mname, mparams, mquals, margs) \
    template <class P>                                                                                                 \
    using member_call_##line = decltype(ZT_SELF_##mquals.name margs);                                                  \
    template <class P>                                                                                                 \
    using twin_call_##line = decltype(ZT_SELF_##quals.name args);                                                      \
    static_assert(is_detected<member_call_##line, Probe>::value,                                                       \
                  "tests/exports/expected.txt:" #mline ": " mentry                                                     \
                  ": a call with its own arguments no longer reaches it, but its twin (line " #line ")");              \
    static_assert(!is_detected<twin_call_##line, Probe>::value,                                                        \
                  "tests/exports/expected.txt:" #line ": " entry ": the probe does not catch the twin");

// Probe_<class><C, T>: the probe of C, the class or one derived from it (a
// named rectangle for the template), T its coordinate type; TwinCalls_<class>
// the checks on it.
#define ZT_CLASS_PROBE(cls)                                                 \
    template <class C, class T>                                             \
    struct Probe_##cls : C {                                                \
        ZT_TWIN_NAMES_##cls(ZT_PROBE_USING) ZT_TWINS_##cls(ZT_PROBE_DELETE) \
    };                                                                      \
    template <class C, class T>                                             \
    struct TwinCalls_##cls {                                                \
        typedef Probe_##cls<C, T> Probe;                                    \
        ZT_TWINS_##cls(ZT_TWIN_CALLS)                                       \
    };
#define ZT_INSTANTIATE(cls, C, T) template struct TwinCalls_##cls<C, T>;
#define ZT_FAMILY(family) ZT_CLASSES_##family(ZT_CLASS_PROBE) ZT_INSTANCES_##family(ZT_INSTANTIATE)
ZT_FAMILIES(ZT_FAMILY)

// --- The operands that callers pass, beyond the rows' own types ----------------------

// A named rectangle's calls with pointers to named rectangles.
template struct TwinCalls_CzoRectT<CzoRectn, int>;
template struct TwinCalls_CzoRectT<CzoRect, long>;
template struct TwinCalls_CzoRectT<CzoRectf, float>;
template struct TwinCalls_CzoRectT<CzoRectd, double>;

// The lengths that callers pass with a char* reach push(char*, int).
typedef Probe_CzoQueue<CzoQueue, void> QueueProbe;
template <class R, class P, class L>
using call_push_sized = decltype(std::declval<R>().push(std::declval<P>(), std::declval<L>()));
static_assert(is_detected<call_push_sized, QueueProbe&, char*, long>::value, "push(char*, long)");
static_assert(is_detected<call_push_sized, QueueProbe&, char*, std::size_t>::value, "push(char*, std::size_t)");
static_assert(is_detected<call_push_sized, QueueProbe&, char*, unsigned>::value, "push(char*, unsigned)");
static_assert(is_detected<call_push_sized, QueueProbe&, char (&)[4], std::size_t>::value, "push(array, sizeof array)");

// nullptr converts to char* and const char* equally well; the push taking
// std::nullptr_t is an exact match, so push(nullptr, 0) still compiles, on the
// probe too (the twin deleted), and reaches push(char*, int).
static_assert(is_detected<call_push_sized, CzoQueue&, std::nullptr_t, int>::value &&
                  is_detected<call_push_sized, QueueProbe&, std::nullptr_t, int>::value,
              "push(nullptr, 0) compiles as before the twin");
static_assert(is_detected<call_push_sized, CzoQueue&, char*, int>::value &&
                  is_detected<call_push_sized, CzoQueue&, const char*, int>::value,
              "a typed null pointer of either kind is fine");

// --- An integer as the source changes no call that compiled before it ----------------
//
// push(Integer, int) is deleted, and takes every call whose source is an
// integer: 0, NULL and 0L, which fitted both block pushes alike before it,
// and any other integer, which fitted none. That those calls fail, with a
// message that names nullptr, the tests headers.<compiler>.push_integer.*
// show by compiling them. A call that reaches a deleted function does not
// compile, so each call below that compiles reaches what it reached before;
// the queue's probe above tells the const twin from push(char*, int).

template <class R, class C>
using call_push_char = decltype(std::declval<R>().push(std::declval<C>()));

// A class that converts to char* (a buffer of the caller's): the source is
// no integer, so it still takes push(char*, int) by its conversion.
struct ConvertsToChars {
    operator char*() const;
};

static_assert(is_detected<call_push_sized, QueueProbe&, char (&)[4], int>::value &&
                  is_detected<call_push_sized, QueueProbe&, ConvertsToChars, int>::value,
              "an array of char, a class that converts to char*: push(char*, int)");
static_assert(is_detected<call_push_sized, CzoQueue&, const char*, int>::value &&
                  is_detected<call_push_sized, CzoQueue&, const char*, std::size_t>::value &&
                  is_detected<call_push_sized, CzoQueue&, const char (&)[4], std::size_t>::value &&
                  !is_detected<call_push_sized, QueueProbe&, const char (&)[4], std::size_t>::value,
              "const char*, a string literal with its sizeof: the const twin");
static_assert(is_detected<call_push_sized, CzoQueue&, std::nullptr_t, long>::value &&
                  is_detected<call_push_sized, CzoQueue&, std::nullptr_t, std::size_t>::value,
              "push(nullptr, n) with the lengths that callers pass");
static_assert(is_detected<call_push_char, CzoQueue&, char>::value &&
                  is_detected<call_push_char, CzoQueue&, int>::value &&
                  is_detected<call_push_char, CzoQueue&, char&>::value,
              "push(c) with a char, an int, a char variable");

}  // namespace
