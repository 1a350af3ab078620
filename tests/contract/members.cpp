// Every row of the member list (tests/exports/expected.txt) is a member that
// a caller can name with exactly that signature, on every exported instance
// of its class: the return type, the parameters and the const of a member
// function (so that one overload is checked, whatever its twins), and the
// parameters of a constructor. The export check compares the same list with
// the shared library; this holds in every build, static ones too. What a
// caller must not be able to write is in the family's own contract
// (contract/<family>.cpp). Static assertions only.
#include <type_traits>
#include <utility>

#include <zo/zo.h>

#include "support/detect.h"
#include "zt_members.h"

namespace {

// constructible<C, void(A...)>: C can be constructed from arguments of the
// types A... (a row's parameter list, written as a function type).
template <class C, class F>
struct constructible;
template <class C, class... A>
struct constructible<C, void(A...)> : std::is_constructible<C, A...> {};

// const_overload<A...>::of(&C::name): the return type of the const member
// function of C named name that takes exactly A..., whatever it returns; no
// type when there is none.
template <class... A>
struct const_overload {
    template <class C, class R>
    static R of(R (C::*)(A...) const);
};

// The parameter type of a const twin that takes its operand as const: T& and
// T* become const T& and const T*; other types stay.
template <class P>
struct to_const {
    typedef P type;
};
template <class P>
struct to_const<P&> {
    typedef const P& type;
};
template <class P>
struct to_const<P*> {
    typedef const P* type;
};
template <class... A>
struct const_operand_overload : const_overload<typename to_const<A>::type...> {};

// One struct per class, instantiated for each exported instance C (with
// coordinate type T; void for a class that is not a template). A row
// "return name(parameters) const" holds when &C::name converts to the
// pointer to member of exactly that type: the conversion picks the one
// overload of that type, or fails. A member that is not const is callable
// with its row's arguments on a const object only when a const overload with
// the same parameters, or with those parameters made const (T& and T* as
// const T& and const T*), stands beside it.
#define ZT_ARG(P, i) std::declval<P>()
#define ZT_UNPAREN(...) __VA_ARGS__
#define ZT_CONST_CALL_const(line, entry, name, params, args)
#define ZT_CONST_CALL_(line, entry, name, params, args)                                                  \
    template <class D>                                                                                   \
    using on_const_##line = decltype(std::declval<const D&>().name args);                                \
    template <class D>                                                                                   \
    using const_twin_##line = decltype(const_overload<ZT_UNPAREN params>::of(&D::name));                 \
    template <class D>                                                                                   \
    using const_operand_twin_##line = decltype(const_operand_overload<ZT_UNPAREN params>::of(&D::name)); \
    static_assert(zt::is_detected<const_twin_##line, C>::value ||                                        \
                      zt::is_detected<const_operand_twin_##line, C>::value ||                            \
                      !zt::is_detected<on_const_##line, C>::value,                                       \
                  "tests/exports/expected.txt:" #line ": " entry                                         \
                  " is not const, yet a const object can call it with these arguments");
#define ZT_SIGNATURE(line, entry, ret, name, params, quals, args)                            \
    template <class M, class D = C>                                                          \
    using probe_##line = decltype(static_cast<M>(&D::name));                                 \
    static_assert(zt::is_detected<probe_##line, ret(C::*) params quals>::value,              \
                  "tests/exports/expected.txt:" #line ": the header does not declare " entry \
                  " so; edit the row or the header");                                        \
    ZT_CONST_CALL_##quals(line, entry, name, params, args)
#define ZT_CONSTRUCTOR(line, entry, params, args)       \
    static_assert(constructible<C, void params>::value, \
                  "tests/exports/expected.txt:" #line ": the header has no constructor " entry);
#define ZT_CLASS_SIGNATURES(cls)                                      \
    template <class C, class T>                                       \
    struct Signatures_##cls {                                         \
        ZT_MEMBERS_##cls(ZT_SIGNATURE) ZT_CTORS_##cls(ZT_CONSTRUCTOR) \
    };
#define ZT_INSTANTIATE(cls, C, T) template struct Signatures_##cls<C, T>;

#define ZT_FAMILY(family) ZT_CLASSES_##family(ZT_CLASS_SIGNATURES) ZT_INSTANCES_##family(ZT_INSTANTIATE)
ZT_FAMILIES(ZT_FAMILY)

}  // namespace
