// zoColor4f: a record of four floats, stored and copied bit for bit, with a
// default of four +0.0. What a caller can and cannot write is in
// contract/color.cpp.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include "support/color.h"

namespace {

using zt::same_object;
using zt::volatile_load;

// These tests compare bits because float equality cannot tell -0.0 from +0.0 and never holds for a
// NaN, even against itself.
typedef zt::special<float> S;

TEST(ColourConstruct, DefaultIsFourPositiveZeros) {
    const zoColor4f c;
    EXPECT_TRUE(zt::BitsAre(c, {0.0f, 0.0f, 0.0f, 0.0f}));
}

TEST(ColourConstruct, DefaultConstructionOverwritesWhateverWasInTheStorage) {
    // Storage full of set bits (a negative NaN in every component): the
    // default constructor must store +0.0 itself, not leave what was there.
    alignas(zoColor4f) unsigned char storage[sizeof(zoColor4f)];
    std::memset(storage, 0xff, sizeof storage);
    // Without parentheses this is default-initialisation, so nothing but the constructor can write
    // the zeros. The form with parentheses further down would zero the storage first if the class
    // had no constructor of its own.
    zoColor4f* c = new (storage) zoColor4f;
    EXPECT_TRUE(zt::BitsAre(*c, {0.0f, 0.0f, 0.0f, 0.0f}));
    // Placement new does not own the storage, so the object is ended by hand, without delete,
    // before the array is filled again.
    c->~zoColor4f();

    // The same with storage holding -0.0 in every component.
    const float nz = S::neg_zero();
    for (std::size_t i = 0; i < 4; ++i)
        std::memcpy(storage + i * sizeof(float), &nz, sizeof nz);
    zoColor4f* d = new (storage) zoColor4f();
    EXPECT_TRUE(zt::BitsAre(*d, {0.0f, 0.0f, 0.0f, 0.0f}));
    d->~zoColor4f();

    // And on the heap, one and many.
    zoColor4f* h = new zoColor4f;
    EXPECT_TRUE(zt::BitsAre(*h, {0.0f, 0.0f, 0.0f, 0.0f}));
    delete h;
    zoColor4f* arr = new zoColor4f[4];
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(zt::BitsAre(arr[i], {0.0f, 0.0f, 0.0f, 0.0f}));
    delete[] arr;
}

TEST(ColourConstruct, ConstructorStoresTheComponentsInOrder) {
    const zoColor4f c(0.25f, 0.5f, 0.75f, 1.0f);
    EXPECT_TRUE(zt::BitsAre(c, {0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST(ColourSet, SetReplacesAllFourUnclamped) {
    zoColor4f c(0.25f, 0.5f, 0.75f, 1.0f);
    // Two values lie outside 0 to 1: a clamp would turn 2.0 into 1.0 and -1.0 into 0.0.
    c.set(2.0f, -1.0f, 0.0f, 0.5f);
    EXPECT_TRUE(zt::BitsAre(c, {2.0f, -1.0f, 0.0f, 0.5f}));
    c.set(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_TRUE(zt::BitsAre(c, {0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST(ColourSet, AnyFloatIsStoredUnchanged) {
    const float nan = volatile_load(S::nan_payload());
    // Negation flips the sign bit and leaves the payload, so the two NaNs differ in one bit.
    const float negnan = volatile_load(-S::nan_payload());
    // Each row breaks under a different kind of conversion: adding 0 loses the sign of -0.0,
    // flushing denormals loses denorm_min, and rounding merges 1.0000001f and 0.99999994f, the
    // floats on either side of 1, with 1 itself.
    static const struct {
        float r, g, b, a;
    } cases[] = {
        {-0.0f, 0.0f, -0.0f, 0.0f},
        {S::inf(), -S::inf(), S::max(), S::lowest()},
        {S::denorm_min(), -S::denorm_min(), 255.0f, -1e30f},
        {1.0000001f, 0.99999994f, 65535.0f, -0.5f},
    };
    for (const auto& k : cases) {
        const zoColor4f made(volatile_load(k.r), volatile_load(k.g), volatile_load(k.b), volatile_load(k.a));
        EXPECT_TRUE(zt::BitsAre(made, {k.r, k.g, k.b, k.a}));
        zoColor4f set;
        set.set(volatile_load(k.r), volatile_load(k.g), volatile_load(k.b), volatile_load(k.a));
        EXPECT_TRUE(zt::BitsAre(set, {k.r, k.g, k.b, k.a}));
    }
    // The signs alternate, so a component stored in its neighbour's place shows. The set below
    // uses the opposite order.
    const zoColor4f n(nan, negnan, nan, negnan);
    EXPECT_TRUE(zt::BitsAre(n, {nan, negnan, nan, negnan}));
    zoColor4f m;
    m.set(negnan, nan, negnan, nan);
    EXPECT_TRUE(zt::BitsAre(m, {negnan, nan, negnan, nan}));
}

TEST(ColourSet, SetAndConstructorGiveTheSameColour) {
    const float nan = volatile_load(S::nan_payload());
    const zoColor4f made(0.125f, -0.0f, nan, 3.0f);
    // The 9.0 in every component would survive in any that set failed to write, and the comparison
    // would then fail.
    zoColor4f set(9.0f, 9.0f, 9.0f, 9.0f);
    set.set(0.125f, -0.0f, nan, 3.0f);
    EXPECT_TRUE(zt::SameBits(set, made));
}

TEST(ColourCopy, CopyConstructionCopiesTheBits) {
    const float nan = volatile_load(S::nan_payload());
    const zoColor4f src(volatile_load(-0.0f), nan, volatile_load(-S::inf()), volatile_load(S::denorm_min()));
    const zoColor4f copy(src);
    EXPECT_TRUE(zt::BitsAre(copy, {-0.0f, nan, -S::inf(), S::denorm_min()}));
    // This spelling is also copy construction, not assignment, and it compiles only while the copy
    // constructor is not explicit.
    const zoColor4f copy2 = src;
    EXPECT_TRUE(zt::BitsAre(copy2, {-0.0f, nan, -S::inf(), S::denorm_min()}));
}

TEST(ColourCopy, AssignmentCopiesTheBitsAndReturnsTheTarget) {
    const float nan = volatile_load(S::nan_payload());
    const zoColor4f src(nan, nan, -nan, volatile_load(-0.0f));
    zoColor4f dst(1.0f, 2.0f, 3.0f, 4.0f);
    zoColor4f& r = (dst = src);
    EXPECT_EQ(&r, &dst);
    EXPECT_TRUE(zt::BitsAre(dst, {nan, nan, -nan, -0.0f}));
    EXPECT_TRUE(zt::BitsAre(src, {nan, nan, -nan, -0.0f}));

    // From a temporary: the copy assignment again.
    zoColor4f& r2 = (dst = zoColor4f(0.5f, -0.0f, 2.0f, -3.0f));
    EXPECT_EQ(&r2, &dst);
    EXPECT_TRUE(zt::BitsAre(dst, {0.5f, -0.0f, 2.0f, -3.0f}));
    zoColor4f tmp(5.0f, 6.0f, 7.0f, 8.0f);
    dst = std::move(tmp);
    EXPECT_TRUE(zt::BitsAre(dst, {5.0f, 6.0f, 7.0f, 8.0f}));
    // The source of the move is read on purpose: the assignment only copies floats, so tmp still
    // holds its values.
    EXPECT_TRUE(zt::BitsAre(tmp, {5.0f, 6.0f, 7.0f, 8.0f}));

    // Chained, as the reference result allows.
    zoColor4f a, b;
    // Assignment groups from the right: b takes src first, then a takes the b that the inner
    // assignment returned.
    a = b = src;
    EXPECT_TRUE(zt::BitsAre(a, {nan, nan, -nan, -0.0f}));
    EXPECT_TRUE(zt::BitsAre(b, {nan, nan, -nan, -0.0f}));
}

TEST(ColourCopy, SelfAssignmentLeavesTheColourUnchanged) {
    const float nan = volatile_load(S::nan_payload());
    zoColor4f c(nan, -0.0f, 0.75f, -nan);
    zoColor4f& r = (c = same_object(c));
    EXPECT_EQ(&r, &c);
    EXPECT_TRUE(zt::BitsAre(c, {nan, -0.0f, 0.75f, -nan}));
}

TEST(ColourFields, FieldsCanBeWrittenDirectly) {
    zoColor4f c;
    c.r = 1.0f;
    c.a = -2.0f;
    // The components not yet written, g and b, still hold the default +0.0.
    EXPECT_TRUE(zt::BitsAre(c, {1.0f, 0.0f, 0.0f, -2.0f}));
    c.g = 3.0f;
    c.b = 4.0f;
    const zoColor4f copy(c);
    EXPECT_TRUE(zt::BitsAre(copy, {1.0f, 3.0f, 4.0f, -2.0f}));
}

TEST(ColourFields, ComponentsAreLaidOutInOrder) {
    const zoColor4f c(1.0f, 2.0f, 3.0f, 4.0f);
    float raw[4];
    // Reading the object as a plain float array works only if r is at offset 0 and no padding
    // separates the components; raw[2], for example, must be b, 3.0.
    std::memcpy(raw, &c, sizeof raw);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(zt::SameBits(raw[i], static_cast<float>(i + 1))) << "float " << i;
}

}  // namespace
