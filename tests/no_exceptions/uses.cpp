// A caller built without exceptions (and without RTTI): every family works,
// the queue's growth included; a growth beyond 32 bits writes zo's line on
// standard error and calls std::abort().
//   zo_no_exceptions (or zo_no_rtti) families|catches
//   zo_no_exceptions (or zo_no_rtti) aborts push|block|reserve|default
// Exit status 0 when the mode's checks hold ("aborts" prints a line from
// the handler of SIGABRT on standard error, after zo's own line; "catches"
// exits with 77, skipped, where the part built with exceptions cannot catch
// either).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#include <zo/zo.h>

bool catching_with_exceptions();                // catches.cpp, built with exceptions
bool reserve_throws_with_exceptions();          // catches.cpp
void reserve_beyond_32_bits_with_exceptions();  // catches.cpp

namespace {

int failures = 0;
void check(bool ok, const char* what) {
    if (!ok) {
        std::printf("wrong: %s\n", what);
        ++failures;
    }
}

template <class T>
void rectangles(const char* type) {
    CzoRectT<T> a(T(0), T(0), T(10), T(10));
    CzoRectT<T> b(T(5), T(5), T(15), T(15));
    CzoRectT<T> c;
    check(c.IntersectRect(&a, &b) && c == CzoRectT<T>(T(5), T(5), T(10), T(10)), type);
    check(c.UnionRect(&a, &b) && c == CzoRectT<T>(T(0), T(0), T(15), T(15)), type);
    check(a.PtInRect(T(5), T(5)) && !a.PtInRect(T(0), T(5)), type);
    c.InflateRect(T(1), T(2));
    check(c.Width() == T(17) && c.Height() == T(19), type);
    CzoRectT<T>* heap = new CzoRectT<T>(a);  // a virtual destructor, without RTTI
    delete heap;
}

void families() {
    // The control of zo_no_rtti, which declares itself built without RTTI
    // (CMakeLists.txt) apart from the -fno-rtti that should make it so.
#if defined(ZT_EXPECT_NO_RTTI) && defined(__GXX_RTTI)
    check(false, "expected of zo_no_rtti: no RTTI; found RTTI on (__GXX_RTTI defined)");
#endif
    CzoPoint p(3, 4);
    CzoPointf pf(1.5f, 2.5f);
    CzoPointd pd(0.5, -0.25);
    const CzoPointT<long> sum = p + CzoPointT<long>(1, 1);
    check(sum.x == 4 && sum.y == 5, "CzoPoint sum");
    check((pf + pf).x == 3.0f && (-pd).y == 0.25, "float and double points");

    zoColor4f colour(0.25f, 0.5f, 0.75f, 1.0f);
    zoColor4f copy(colour);
    check(copy.g == 0.5f && copy.a == 1.0f, "zoColor4f");

    rectangles<int>("CzoRectT<int>");
    rectangles<long>("CzoRectT<long>");
    rectangles<float>("CzoRectT<float>");
    rectangles<double>("CzoRectT<double>");
    CzoRectn rn(0, 0, 4, 4);
    CzoRect r(1, 2, 5, 8);
    CzoRectf rf(0.0f, 0.0f, 2.0f, 2.0f);
    CzoRectd rd(0.0, 0.0, 3.0, 5.0);
    check(rn.Width() == 4 && r.CenterPoint() == CzoPoint(3, 5) && rf.Height() == 2.0f, "named rectangles");
    check(rd.TopLeft() == CzoPointd(0.0, 0.0) && rd.BottomRight() == CzoPointd(3.0, 5.0), "CzoRectd corners");
    CzoRectT<long>* named = new CzoRect(r);  // deleted through the template
    delete named;

    CzoVectorT<double> u(3.0, 0.0, 4.0);
    check(u.getLength() == 5.0, "vector length");
    zoVector3d v(1.0, 0.0, 0.0);
    zoVector3d w(0.0, 1.0, 0.0);
    check(v * w == CzoVectorT<double>(0.0, 0.0, 1.0), "cross product");
    u.Normalize();
    check(u == CzoVectorT<double>(0.6, 0.0, 0.8), "Normalize");

    // The queue through single pushes, block pushes and reserve, each of
    // which grows it.
    CzoQueue q;
    for (int i = 0; i < 3000; ++i)
        q.push(static_cast<char>(i));
    check(q.capacity == 4096, "single pushes double the capacity");
    char block[5000];
    for (int i = 0; i < 5000; ++i)
        block[i] = static_cast<char>(i * 7);
    q.push(block, 5000);
    check(q.capacity == 4096 + 10000, "a block push grows by twice the block");
    q.reserve(100000);
    check(q.capacity == 108001 && q.size() == 8000, "reserve grows to the need");
    q.pop(3000);
    check(std::memcmp(q.front(), block, 5000) == 0, "the bytes survive the growths");
    CzoQueue other;
    other = q;
    check(other.size() == 5000 && *other.back() == block[4999], "a copy");
}

// Only async-signal-safe calls: write and _Exit (stdio may hold a lock, and
// ThreadSanitizer's deferred signal delivery then never returns). The lines
// go to standard error, after zo's own, so that their order holds also
// where the two streams are captured apart (wine).
extern "C" void on_abort(int) {
    static const char line[] = "std::abort() called\n";
    const int ignored = static_cast<int>(write(2, line, sizeof line - 1));
    (void)ignored;
    std::_Exit(0);
}

// An exception that escapes also ends in std::abort() (through
// std::terminate): that would be the throwing copy of catches.cpp, handed to
// this code by the linker. It is told apart by its own line and status.
[[noreturn]] void on_terminate() {
    static const char line[] = "std::terminate() called: the growth threw\n";
    const int ignored = static_cast<int>(write(2, line, sizeof line - 1));
    (void)ignored;
    std::_Exit(3);
}

// Each growing member, given a growth beyond 32 bits. Each is called through
// a pointer, so that this translation unit keeps an out-of-line copy of its
// own (see catches.cpp). Only the fields that the growth test reads are
// faked: the growth fails before it allocates or reads a byte.
void push_beyond_32_bits() {
    void (CzoQueue::*volatile push)(char) = &CzoQueue::push;
    CzoQueue q;
    q.capacity = 0x80000000u;  // full: head + count == capacity, and 2 * capacity == 2^32
    q.head = 0x80000000u;
    (q.*push)('a');
}
void block_push_beyond_32_bits() {
    void (CzoQueue::*volatile push)(char*, int) = &CzoQueue::push;
    CzoQueue q;
    char byte = 'a';
    q.capacity = 0xFFFFFFFFu;  // full, and capacity + 2 * len == 2^32 + 1
    q.head = 0xFFFFFFFFu;
    (q.*push)(&byte, 1);
}
void reserve_beyond_32_bits() {
    void (CzoQueue::*volatile reserve)(unsigned int) = &CzoQueue::reserve;
    CzoQueue q;
    (q.*reserve)(0xFFFFFFFFu);
}

struct Abort {
    const char* member;
    void (*grow)();
};
const Abort aborts[] = {
    {"push", push_beyond_32_bits},
    {"block", block_push_beyond_32_bits},
    {"reserve", reserve_beyond_32_bits},
    // reserve in catches.cpp, the part built with the build's own setting:
    // it aborts too where nothing can catch (Emscripten's default build).
    {"default", reserve_beyond_32_bits_with_exceptions},
};

// Runs the growth of the named member, which must end in std::abort().
int grow_beyond_32_bits(const char* member) {
    for (const Abort& a : aborts) {
        if (std::strcmp(member, a.member) != 0) continue;
        std::set_terminate(on_terminate);
        std::signal(SIGABRT, on_abort);
        // A buffered stderr, as a caller may set: the line must still come
        // out before the program ends in std::abort(), which flushes nothing.
        static char buffered[BUFSIZ];
        std::setvbuf(stderr, buffered, _IOFBF, sizeof buffered);
        a.grow();
        std::printf("the growth of %s beyond 32 bits returned\n", member);
        return 1;
    }
    std::printf("no member %s\n", member);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const char* const mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "families") == 0) {
        families();
    } else if (std::strcmp(mode, "aborts") == 0) {
        return grow_beyond_32_bits(argc > 2 ? argv[2] : "");
    } else if (std::strcmp(mode, "catches") == 0) {
        if (!catching_with_exceptions()) {
            std::puts("skipped: nothing catches a throw in this build");
            return 77;
        }
        check(reserve_throws_with_exceptions(), "reserve beyond 32 bits where exceptions are on");
    } else {
        std::puts("usage: zo_no_exceptions|zo_no_rtti families|aborts push|block|reserve|default|catches");
        return 2;
    }
    return failures == 0 ? 0 : 1;
}
