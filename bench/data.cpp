// The benchmarks' inputs, made at run time in a translation unit of their
// own, so that no kernel sees a value it could fold. The generator has a
// fixed seed: every run and every implementation gets the same inputs.
#include <random>
#include <utility>

#include "bench.h"

namespace bench {
namespace {

Inputs make() {
    Inputs in;
    std::mt19937_64 g(0x5eed2023u);
    auto uni = [&g](std::int64_t lo, std::int64_t hi) {  // [lo, hi]
        return lo + static_cast<std::int64_t>(g() % static_cast<std::uint64_t>(hi - lo + 1));
    };
    auto real = [&g]() {  // [-1, 1), full precision
        return static_cast<double>(g() >> 11) * 0x1p-52 - 1.0;
    };

    // Rectangles: corners in [0, 1000), sizes in [1, 1100]. About half of
    // the pairs overlap (no branch predictor guesses which), and many share
    // an edge value.
    auto rects = [&](std::vector<std::int64_t>& v) {
        v.resize(4 * N);
        for (std::size_t i = 0; i < N; ++i) {
            const std::int64_t l = uni(0, 999), t = uni(0, 999);
            v[4 * i + 0] = l;
            v[4 * i + 1] = t;
            v[4 * i + 2] = l + uni(1, 1100);
            v[4 * i + 3] = t + uni(1, 1100);
        }
    };
    // The double inputs: the integer ones divided by 4.
    auto quarters = [](const std::vector<std::int64_t>& v) {
        std::vector<double> d(v.begin(), v.end());
        for (double& e : d)
            e /= 4;
        return d;
    };
    rects(in.rect_a);
    rects(in.rect_b);
    in.rectd_a = quarters(in.rect_a);
    in.rectd_b = quarters(in.rect_b);

    // Hit tests: the rectangle (150, 150, 850, 850) and points in
    // [0, 1000)^2, about half of them inside; one coordinate in eight lies
    // on an edge, where the strict rule says "outside". Counted only, the
    // empty (150, 150, 150, 850), of zero width on the normal one's left
    // edge, and the inverted (850, 850, 150, 150), the normal one turned
    // over: no point is inside either.
    const std::int64_t hr[3][4] = {{150, 150, 850, 850}, {150, 150, 150, 850}, {850, 850, 150, 150}};
    for (int s = 0; s < 3; ++s) {
        for (int k = 0; k < 4; ++k) {
            in.hit_rect[s][k] = hr[s][k];
            in.hitd_rect[s][k] = static_cast<double>(hr[s][k]) / 4;
        }
    }
    in.pts.resize(2 * N);
    for (std::size_t i = 0; i < 2 * N; ++i) {
        const std::int64_t r = uni(0, 15);
        in.pts[i] = r == 0 ? 150 : r == 1 ? 850 : uni(0, 999);
    }
    in.ptsd = quarters(in.pts);

    in.dx = uni(1, 7);
    in.dy = -uni(1, 7);
    in.ddx = static_cast<double>(in.dx) / 4;
    in.ddy = static_cast<double>(in.dy) / 4;

    // MulDiv by 3/2: edges in +-1e6 (32 bits) or +-2^40 (64 bits); one in
    // 64 lies near the end of the range, so that the scaled edge does not
    // fit and becomes the most negative value.
    in.mul = 3;
    in.div = 2;
    in.md32.resize(4 * N);
    in.md64.resize(4 * N);
    for (std::size_t i = 0; i < 4 * N; ++i) {
        const bool far = uni(0, 63) == 0;
        const std::int64_t s = uni(0, 1) ? 1 : -1;
        in.md32[i] = far ? s * (std::int64_t(0x7fffffff) - uni(0, 1 << 20)) : uni(-1000000, 1000000);
        in.md64[i] = far ? s * (std::int64_t(7000000000000000000) + uni(0, std::int64_t(1) << 60))
                         : uni(-(std::int64_t(1) << 40), std::int64_t(1) << 40);
    }

    // Vectors: components in [-1, 1); one vector in 1024 is zero.
    in.va.resize(3 * N);
    in.vb.resize(3 * N);
    for (std::size_t i = 0; i < N; ++i) {
        const bool zero = uni(0, 1023) == 0;
        for (int k = 0; k < 3; ++k) {
            in.va[3 * i + k] = zero ? 0.0 : real();
            in.vb[3 * i + k] = real();
        }
    }

    in.bytes.resize(kSourceBytes);
    for (char& c : in.bytes)
        c = static_cast<char>(g());
    in.block = 256;

    // Counted only, and drawn last, so that the inputs above stay as they
    // were: copies of rectangles, each normalised first, of which exactly
    // one in 8 is made of zero width (right = left), one of zero height
    // (bottom = top), one has left and right exchanged (left > right) and
    // one top and bottom (top > bottom); the other four stay normal. The
    // kinds are shuffled (Fisher-Yates written out: std::shuffle's order
    // differs between standard libraries), so that no predictor learns
    // them. The rectangles above are at least 1 wide and high; of the MulDiv
    // edges one pair is equal (a top and a bottom of md32), which leaves one
    // rectangle of md32_mixed of zero height where its kind says inverted.
    auto mixed = [&](const std::vector<std::int64_t>& v) {
        std::vector<int> kind(N);
        for (std::size_t i = 0; i < N; ++i)
            kind[i] = static_cast<int>(i % 8);
        for (std::size_t i = N - 1; i > 0; --i)
            std::swap(kind[i], kind[static_cast<std::size_t>(uni(0, static_cast<std::int64_t>(i)))]);
        std::vector<std::int64_t> m(v);
        for (std::size_t i = 0; i < N; ++i) {
            std::int64_t* e = &m[4 * i];
            if (e[0] > e[2]) std::swap(e[0], e[2]);
            if (e[1] > e[3]) std::swap(e[1], e[3]);
            switch (kind[i]) {
                case 4:
                    e[2] = e[0];
                    break;
                case 5:
                    e[3] = e[1];
                    break;
                case 6:
                    std::swap(e[0], e[2]);
                    break;
                case 7:
                    std::swap(e[1], e[3]);
                    break;
                default:
                    break;
            }
        }
        return m;
    };
    in.mixed_a = mixed(in.rect_a);
    in.mixed_b = mixed(in.rect_b);
    in.mixedd_a = quarters(in.mixed_a);
    in.mixedd_b = quarters(in.mixed_b);
    in.md32_mixed = mixed(in.md32);
    in.md64_mixed = mixed(in.md64);
    return in;
}

}  // namespace

const Inputs& inputs() {
    static const Inputs in = make();
    return in;
}

}  // namespace bench
