// One planted fault per mode, for the controls that show a checker active:
// each mode's fault must be reported by its checker, which must then fail
// the program (tests/controls/CMakeLists.txt registers them). Natively,
// without a checker, each fault goes unnoticed and the program exits 0.
//   zo_fault heap-overflow         reads the byte after a heap block
//                                  (AddressSanitizer, memcheck)
//   zo_fault signed-overflow       INT_MAX + 1 in int (UBSan)
//   zo_fault float-cast-overflow   1e300 converted to int (UBSan)
//   zo_fault data-race             two threads write one int unsynchronised
//                                  (ThreadSanitizer)
// The operands are volatile loads, so that the compiler sees no fault to
// fold away or to warn about.
#include <climits>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

template <class T>
T opaque(T v) {
    volatile T t = v;
    return t;
}

int heap_overflow() {
    char* block = new char[16];
    std::memset(block, 0, 16);
    const int past_the_end = block[opaque(16)];
    delete[] block;
    return past_the_end;
}

int signed_overflow() { return opaque(INT_MAX) + opaque(1); }

int float_cast_overflow() { return static_cast<int>(opaque(1e300)); }

int data_race() {
    int shared = 0;
    std::thread other([&shared] { shared = opaque(1); });
    shared = opaque(2);
    other.join();
    return shared;
}

struct Mode {
    const char* name;
    int (*plant)();
};

const Mode kModes[] = {
    {"heap-overflow", heap_overflow},
    {"signed-overflow", signed_overflow},
    {"float-cast-overflow", float_cast_overflow},
    {"data-race", data_race},
};

}  // namespace

int main(int argc, char** argv) {
    for (const Mode& mode : kModes) {
        if (argc == 2 && std::strcmp(argv[1], mode.name) == 0) {
            std::printf("zo_fault: %s planted (%d); no checker stopped the program\n", mode.name, mode.plant());
            return 0;
        }
    }
    std::fprintf(stderr, "usage: zo_fault heap-overflow|signed-overflow|float-cast-overflow|data-race\n");
    return 2;
}
