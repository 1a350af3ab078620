// Fuzzer for the rectangles on all four coordinate types (int, long, float,
// double). The input is a sequence of cases; each case is one byte for the
// coordinate type and then the values of two operand rectangles and the
// scalar arguments, each value a selector byte and eight raw bytes (see
// tests/reliability/rect_values.h). Every member and the identities between
// members are checked on each case against the reference model (see
// tests/reliability/rect_checks.h); a disagreement aborts with a message.
#include <cstdio>
#include <cstdlib>

#include "byte_reader.h"
#include "rect_checks.h"
#include "rect_values.h"

namespace {

template <class T>
T next(zt::ByteReader& in) {
    const std::uint8_t sel = in.u8();
    return zt::pick<T>(sel, in.u64());
}

template <class T>
double next_range_arg(zt::ByteReader& in, const zt::Edges<T>& a) {
    const std::uint8_t sel = in.u8();
    const std::uint8_t which = in.u8();
    const T e = which % 4 == 0 ? a.l : which % 4 == 1 ? a.t : which % 4 == 2 ? a.r : a.b;
    return zt::pick_range_arg(sel, in.u64(), e);
}

template <class T>
void run_case(zt::ByteReader& in, zt::Report& rep) {
    zt::RectCase<T> c;
    c.a = {next<T>(in), next<T>(in), next<T>(in), next<T>(in)};
    c.b = {next<T>(in), next<T>(in), next<T>(in), next<T>(in)};
    c.dx = next<T>(in);
    c.dy = next<T>(in);
    c.x = next<T>(in);
    c.y = next<T>(in);
    c.mul = next<T>(in);
    c.div = next<T>(in);
    c.vx = next_range_arg(in, c.a);
    c.vy = next_range_arg(in, c.a);
    zt::check_rect_case(c, rep);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zt::ByteReader in(data, size);
    zt::Report rep;
    while (!in.empty() && rep.ok()) {
        switch (in.u8() % 4) {
            case 0:
                run_case<int>(in, rep);
                break;
            case 1:
                run_case<long>(in, rep);
                break;
            case 2:
                run_case<float>(in, rep);
                break;
            default:
                run_case<double>(in, rep);
                break;
        }
    }
    if (!rep.ok()) {
        std::fprintf(stderr, "a rectangle disagrees with the model (%d failures); first:\n  %s\n", rep.failures(),
                     rep.first().c_str());
        std::abort();
    }
    return 0;
}
