// The rectangle classes as objects: no member but the destructor is
// virtual, deleting through the template runs the most derived destructor
// and deallocation, arrays, and the layout of the fields.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "rect_calls.h"
#include "support/rect.h"

namespace {

using zt::AllCoords;
using zt::CoordNames;
using zt::EdgesAre;

ZT_TYPED_SUITE(RectObjectAll, AllCoords, CoordNames);
ZT_TYPED_SUITE(RectNamedDeleteEach, zt::NamedRects, zt::NamedRectNames);

// --- Virtual dispatch ----------------------------------------------------------------

// What a spy's member returns: nothing, zero or an empty rectangle.
template <class R>
struct SpyResult {
    static R make() { return R(0); }
};
template <>
struct SpyResult<void> {
    static void make() {}
};
template <class T>
struct SpyResult<CzoRectT<T>> {
    static CzoRectT<T> make() { return CzoRectT<T>(T(0), T(0), T(0), T(0)); }
};

// A class derived from the template that redeclares every member of the
// member list with the template's exact signature, each recording the line
// of its row. Since the destructor is the template's only virtual member, a
// call through a CzoRectT<T>& reaches the template's member, never one of
// these.
template <class T>
struct VirtualSpy : CzoRectT<T> {
    typedef CzoRectT<T> C;
    mutable std::vector<int> seen;
    VirtualSpy() : C(T(0), T(0), T(1), T(1)) {}
    ~VirtualSpy() override {}
#define ZT_SPY(line, entry, ret, name, params, quals, args) \
    ret name params quals {                                 \
        seen.push_back(line);                               \
        return SpyResult<ret>::make();                      \
    }
    ZT_MEMBERS_CzoRectT(ZT_SPY)
#undef ZT_SPY
};

// Runs each call it is handed and checks which spy member it reached: the
// member of the call's own row (so that a call of one overload does not
// land on its twin), or none.
struct RunEach {
    const std::vector<int>* seen;
    bool through_template;
    int calls;  // no default member initialiser: an aggregate in C++11 too
    template <class F>
    void operator()(int line, const char*, const char* entry, F call) {
        ++calls;
        const std::size_t before = seen->size();
        call();
        if (through_template) {
            EXPECT_EQ(seen->size(), before) << entry << " dispatched to the derived class";
        } else {
            ASSERT_EQ(seen->size(), before + 1) << entry << " reached no member of the spy";
            EXPECT_EQ(seen->back(), line) << "the call of " << entry << " reached the member of line " << seen->back();
        }
    }
};

template <class T>
void CheckNoVirtualMemberButTheDestructor() {
    typedef CzoRectT<T> C;
    const C start(T(0), T(0), T(1), T(1));
    const C other(T(0), T(0), T(1), T(1));
    const T x[4] = {T(0), T(0), T(1), T(1)};
    VirtualSpy<T> spy;

    // Called on the spy itself, every call reaches the spy's member of its
    // row ...
    RunEach on_spy{&spy.seen, false, 0};
    zt::call_every_member(spy, start, other, x, on_spy);
    EXPECT_GT(on_spy.calls, 0);

    // ... and called through a CzoRectT<T>&, none does: the template's
    // members do the work.
    C& asTemplate = spy;
    RunEach on_template{&spy.seen, true, 0};
    zt::call_every_member(asTemplate, start, other, x, on_template);
    EXPECT_EQ(on_template.calls, on_spy.calls);
    asTemplate = other;
    EXPECT_TRUE(EdgesAre(asTemplate, T(0), T(0), T(1), T(1)));
}

TEST(RectCoreObjectModel, TheDestructorIsTheOnlyVirtualMember) {
    CheckNoVirtualMemberButTheDestructor<int>();
    CheckNoVirtualMemberButTheDestructor<long>();
    CheckNoVirtualMemberButTheDestructor<float>();
    CheckNoVirtualMemberButTheDestructor<double>();
}

// --- Layout --------------------------------------------------------------------------

TYPED_TEST(RectObjectAll, FieldsAreInDeclaredOrderAndWritable) {
    typedef TypeParam T;
    CzoRectT<T> r;  // leaves the edges unset; set before reading
    r.left = T(1);
    r.top = T(2);
    r.right = T(3);
    r.bottom = T(4);
    EXPECT_TRUE(EdgesAre(r, T(1), T(2), T(3), T(4)));
    // Addresses are taken as char pointers so that the differences come out in bytes. With an
    // 8-byte pointer and a 4-byte T, the edges sit at 8, 12, 16 and 20 and the object is 24 bytes.
    const char* base = reinterpret_cast<const char*>(&r);
    const char* l = reinterpret_cast<const char*>(&r.left);
    const char* t = reinterpret_cast<const char*>(&r.top);
    const char* rr = reinterpret_cast<const char*>(&r.right);
    const char* b = reinterpret_cast<const char*>(&r.bottom);
    EXPECT_GE(l - base, static_cast<std::ptrdiff_t>(sizeof(void*)));  // the dispatch pointer comes first
    EXPECT_EQ(t - l, static_cast<std::ptrdiff_t>(sizeof(T)));
    EXPECT_EQ(rr - t, static_cast<std::ptrdiff_t>(sizeof(T)));
    EXPECT_EQ(b - rr, static_cast<std::ptrdiff_t>(sizeof(T)));
    // Bottom is the last field and no padding follows it: its offset plus one T is the whole size.
    EXPECT_EQ(static_cast<std::ptrdiff_t>(sizeof(CzoRectT<T>)), (b - base) + static_cast<std::ptrdiff_t>(sizeof(T)));
}

// --- Destruction and arrays ----------------------------------------------------------

// A named rectangle whose destructor and deallocation record that they ran.
template <class N>
using Probe = zt::DestructionProbe<N>;

template <class N, class T>
void CheckDeleteThroughTemplatePointer() {
    std::vector<std::string> log;
    // The log is a local vector reached through a global pointer. The pointer is set before the
    // probe is deleted and cleared before the vector goes out of scope.
    zt::destruction_log() = &log;
    Probe<N>* probe = new Probe<N>();
    probe->id = 5;
    CzoRectT<T>* p = probe;
    p->SetRect(T(5), T(6), T(7), T(8));
    EXPECT_TRUE(typeid(*p) == typeid(Probe<N>));
    delete p;
    zt::destruction_log() = nullptr;
    // An assertion that returns on failure, so the two indexed reads below stay within the log.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "~probe 5");                                    // the most derived destructor ran ...
    // The size handed to the deallocation is that of the Probe, not of the template, because the
    // virtual destructor selects it.
    EXPECT_EQ(log[1], "delete " + std::to_string(sizeof(Probe<N>)));  // ... then the object's own deallocation
}

TYPED_TEST(RectNamedDeleteEach, NamedRectangleDeletedThroughTemplatePointerRunsItsOwnDestructor) {
    CheckDeleteThroughTemplatePointer<TypeParam, decltype(TypeParam::left)>();
}

template <class N, class T>
void CheckPlainDeleteThroughTemplatePointer() {
    CzoRectT<T>* p = new N(T(1), T(2), T(3), T(4));
    EXPECT_TRUE(typeid(*p) == typeid(N)) << "dynamic type is " << typeid(*p).name();
    // Fails if N were merely another name for the template instead of a class of its own.
    EXPECT_FALSE(typeid(*p) == typeid(CzoRectT<T>));
    EXPECT_TRUE(dynamic_cast<N*>(p) != nullptr);
    EXPECT_TRUE(EdgesAre(*p, T(1), T(2), T(3), T(4)));
    delete p;  // virtual: the sized release matches the allocation (a sanitizer would say otherwise)
    // Edges in falling order come back as given, so construction does not normalize them. This
    // object is deleted through its own type.
    N* q = new N(T(4), T(3), T(2), T(1));
    EXPECT_TRUE(EdgesAre(*q, T(4), T(3), T(2), T(1)));
    delete q;
    CzoRectT<T>* t = new CzoRectT<T>(T(1), T(1), T(2), T(2));
    EXPECT_TRUE(typeid(*t) == typeid(CzoRectT<T>));
    delete t;
}

TYPED_TEST(RectNamedDeleteEach, EveryNamedRectangleThroughItsTemplate) {
    CheckPlainDeleteThroughTemplatePointer<TypeParam, decltype(TypeParam::left)>();
}

TEST(RectCoreDelete, CzoRectDeletedThroughCzoRectTLongPointerKeepsItsDynamicType) {
    CzoRectT<long>* p = new CzoRect(-1, -2, 3, 4);
    // Width is right minus left: 3 - (-1) = 4.
    EXPECT_EQ(p->Width(), 4);
    EXPECT_TRUE(typeid(*p) == typeid(CzoRect));
    delete p;
}

TEST(RectCoreArrays, ArrayDestroysElementsLastToFirstAndReleasesTheBlock) {
    std::vector<std::string> log;
    zt::destruction_log() = &log;
    Probe<CzoRectn>* a = new Probe<CzoRectn>[3];
    for (int i = 0; i < 3; ++i) {
        a[i].SetRect(i, 10 * i, i + 1, 10 * i + 1);
        // The id lets each destructor's log entry be matched to its element.
        a[i].id = i;
    }
    EXPECT_EQ(a[2].bottom, 21);
    // The pointer has the elements' exact type, as delete[] requires; going through a pointer to
    // the base would be undefined even with a virtual destructor.
    delete[] a;
    zt::destruction_log() = nullptr;
    // Three destructor entries but a single release, since the array is one block.
    const std::vector<std::string> expected = {"~probe 2", "~probe 1", "~probe 0", "delete[]"};
    EXPECT_EQ(log, expected);
}

template <class R, class T>
void CheckHeapArray() {
    R* a = new R[5];
    // Every element gets its own edges, for example 3, -3, 6, -6 for i = 3, so a write that
    // strayed into a neighbour would show.
    for (int i = 0; i < 5; ++i)
        a[i].SetRect(T(i), T(-i), T(2 * i), T(-2 * i));
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(EdgesAre(a[i], T(i), T(-i), T(2 * i), T(-2 * i))) << "element " << i;
        EXPECT_TRUE(typeid(a[i]) == typeid(R));
    }
    delete[] a;
}

TEST(RectCoreArrays, HeapArraysOfEveryRectangleClass) {
    // The coordinate type is paired by hand with each class and must match its edges, or the
    // expected values would be converted to another type.
    CheckHeapArray<CzoRectT<int>, int>();
    CheckHeapArray<CzoRectT<long>, long>();
    CheckHeapArray<CzoRectT<float>, float>();
    CheckHeapArray<CzoRectT<double>, double>();
    CheckHeapArray<CzoRectn, int>();
    CheckHeapArray<CzoRect, long>();
    CheckHeapArray<CzoRectf, float>();
    CheckHeapArray<CzoRectd, double>();
}

TYPED_TEST(RectObjectAll, AutomaticArrayElementsAreIndependent) {
    typedef TypeParam T;
    CzoRectT<T> a[4];
    for (int i = 0; i < 4; ++i)
        a[i] = CzoRectT<T>(T(i), T(i + 1), T(i + 2), T(i + 3));
    // Element 1 changes from 1, 2, 3, 4 to 3, 4, 5, 6. The checks then show that its neighbours
    // and the source kept their values.
    a[1].CopyRect(&a[3]);
    EXPECT_TRUE(EdgesAre(a[0], T(0), T(1), T(2), T(3)));
    EXPECT_TRUE(EdgesAre(a[1], T(3), T(4), T(5), T(6)));
    EXPECT_TRUE(EdgesAre(a[2], T(2), T(3), T(4), T(5)));
    EXPECT_TRUE(EdgesAre(a[3], T(3), T(4), T(5), T(6)));
    EXPECT_TRUE(a[1] == a[3]);
    EXPECT_TRUE(a[0] != a[2]);
    EXPECT_EQ(sizeof a, 4 * sizeof(CzoRectT<T>));
}

}  // namespace
