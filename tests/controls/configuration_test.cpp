// The controls of what each configuration is for, in zo_tests (and so in
// every copy of it, such as the Windows -O0 one), each compared with what
// the configuration declares (controls/declared.h): the processor the tests
// were built for (from the compiler's predefined macros: a cross build that
// quietly built for the host shows as the host's processor), the byte order
// (at run time) and width of long they run with, the compiler, whether zo's
// headers throw or abort here, which zo library the program loaded, and the
// optimisation of the -O0 copy. Whatever the configuration, every caller
// must round each floating operation to its type (no x87 excess precision).
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#if defined(__linux__)
#include <link.h>
#elif defined(_WIN32)
#include <windows.h>
#endif

#include "controls/declared.h"
#include "support/catching.h"

namespace {

std::string processor() {
#if defined(__x86_64__) || defined(_M_X64)
    return "x86_64";
#elif defined(__i386__) || defined(_M_IX86)
    return "x86";
#elif defined(__aarch64__)
    return "aarch64";
#elif defined(__powerpc64__) && defined(__LITTLE_ENDIAN__)
    return "ppc64le";
#elif defined(__s390x__)
    return "s390x";
#elif defined(__riscv) && __riscv_xlen == 64
    return "riscv64";
#elif defined(__arm__)
    return "arm";
#elif defined(__wasm32__)
    return "wasm32";
#else
    return "a processor none of the presets names";
#endif
}

std::string byte_order() {
    volatile std::uint32_t word = 0x01020304;
    const std::uint32_t copy = word;
    unsigned char first;
    std::memcpy(&first, &copy, 1);
    return first == 0x04 ? "little" : first == 0x01 ? "big" : "neither little nor big";
}

std::string long_bits() { return std::to_string(sizeof(long) * CHAR_BIT); }

std::string compiler() {
#if defined(__clang__)
    return "Clang";
#elif defined(__GNUC__)
    return "GNU";
#else
    return "neither GNU nor Clang";
#endif
}

std::string optimisation() {
#if defined(__OPTIMIZE__)
    return "optimised (__OPTIMIZE__ defined)";
#else
    return "unoptimised";
#endif
}

// zo's headers throw where the caller's code can catch, and abort elsewhere
// (support/catching.h): Emscripten catches only when told so.
std::string exceptions() { return zt::catches() ? "caught" : "uncaught"; }

// The zo library that the program loaded: "static" when none is, "shared"
// when it is the library this build made (ZT_BUILT_LIBRARY; on Windows,
// zo.dll by its name only), else the files found.
#if defined(__linux__)
std::string real_path(const char* path) {
    char* real = realpath(path, nullptr);
    const std::string result = real ? real : path;
    std::free(real);
    return result;
}

int note_zo_library(dl_phdr_info* info, std::size_t, void* found) {
    const char* slash = std::strrchr(info->dlpi_name, '/');
    const char* name = slash ? slash + 1 : info->dlpi_name;
    if (std::strncmp(name, "libzo.so", 8) == 0)
        static_cast<std::vector<std::string>*>(found)->push_back(real_path(info->dlpi_name));
    return 0;
}

std::string loaded_zo() {
    std::vector<std::string> found;
    dl_iterate_phdr(note_zo_library, &found);
    if (found.empty()) return "static";
    if (found.size() == 1 && found[0] == real_path(ZT_BUILT_LIBRARY)) return "shared";
    std::string files;
    for (const std::string& f : found)
        files += f + " ";
    return "shared, but " + files + "in place of the library built here, " + real_path(ZT_BUILT_LIBRARY);
}
#elif defined(_WIN32)
std::string loaded_zo() { return GetModuleHandleA("zo.dll") ? "shared" : "static"; }
#else
std::string loaded_zo() { return "unknown: no list of the loaded libraries on this system"; }
#endif

// The Windows -O0 copy of zo_tests declares itself unoptimised
// (tests/windows/), apart from the -O0 that makes it so.
#if defined(ZT_EXPECT_UNOPTIMISED)
#define ZT_EXPECT_OPTIMISATION "unoptimised"
#else
#define ZT_EXPECT_OPTIMISATION ""
#endif

struct Control {
    const char* name;  // the test's
    const char* purpose;
    zt::Declaration declared;
    std::string (*found)();
};

const Control kControls[] = {
    {"Processor", "the processor the tests are built for", ZT_DECLARATION(PROCESSOR), processor},
    {"ByteOrder", "the byte order the tests run with", ZT_DECLARATION(BYTE_ORDER), byte_order},
    {"LongBits", "the width of long, in bits", ZT_DECLARATION(LONG_BITS), long_bits},
    {"Compiler", "the compiler of the tests", ZT_DECLARATION(COMPILER), compiler},
    {"Exceptions", "whether zo's headers throw (caught) or abort (uncaught) in the tests' code",
     ZT_DECLARATION(EXCEPTIONS), exceptions},
    {"Library", "the zo library of the tests", ZT_DECLARATION(LIBRARY), loaded_zo},
    {"Optimisation", "the optimisation of the tests", {"ZT_EXPECT_UNOPTIMISED", ZT_EXPECT_OPTIMISATION}, optimisation},
};

void PrintTo(const Control& c, std::ostream* os) { *os << c.declared.variable << " \"" << c.declared.value << "\""; }

class ControlsConfiguration : public ::testing::TestWithParam<Control> {};

TEST_P(ControlsConfiguration, IsAsDeclared) {
    const Control& c = GetParam();
    ZT_SKIP_UNLESS_DECLARED(c.declared);
    EXPECT_TRUE(zt::found_as_declared(c.purpose, c.declared, c.found()));
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlsConfiguration, ::testing::ValuesIn(kControls),
                         [](const ::testing::TestParamInfo<Control>& info) { return std::string(info.param.name); });

// x87 arithmetic (32-bit x86 without -mfpmath=sse) would evaluate in 80
// bits and round twice: zo passes SSE2 arithmetic on to every caller.
TEST(ControlsPlatform, EachFloatingOperationIsRoundedToItsType) {
    EXPECT_EQ(FLT_EVAL_METHOD, 0) << "expected of every caller: float and double evaluated in their own type "
                                     "(FLT_EVAL_METHOD 0), found FLT_EVAL_METHOD "
                                  << FLT_EVAL_METHOD;
}

}  // namespace
