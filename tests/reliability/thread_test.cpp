// Distinct objects of every family, used from many threads at once. zo keeps
// no global, static or per-thread state, so each thread must compute exactly
// what one thread alone computes, and ThreadSanitizer (the reliability-tsan
// configuration) must report nothing. Each thread runs the same workload on
// objects of its own (points, colours, rectangles of the four coordinate
// types, vectors, queues that grow and are copied, polymorphic objects on
// the heap deleted through their base) and folds every result into a
// checksum.
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <zo/zo.h>

namespace {

class Checksum {
public:
    template <class T>
    void add(T v) {
        unsigned char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        for (unsigned char c : b)
            h_ = (h_ ^ c) * 1099511628211ull;
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 14695981039346656037ull;
};

template <class T>
void rect_work(Checksum& sum, T seed) {
    CzoRectT<T> a(seed, T(seed + 1), T(seed * 3), T(seed * 2)), b(T(1), T(2), T(seed + 5), T(seed + 9)), c;
    a.InflateRect(&b);
    a.OffsetRect(T(3), T(-2));
    a.NormalizeRect();
    sum.add(c.IntersectRect(&a, &b));
    sum.add(c.left);
    sum.add(c.bottom);
    sum.add(c.UnionRect(&a, &b));
    sum.add(c.right);
    sum.add(a.getCenter());
    sum.add(a.Width());
    sum.add(a.PtInRect(T(seed + 2), T(seed + 3)));
    sum.add(a.getCheckAreaIn(2.5, 3.5));
    const CzoRectT<T> m = a.MulDiv(T(2), T(3));
    sum.add(m.top);
}

std::uint64_t workload(int rounds) {
    Checksum sum;
    CzoQueue q;
    for (int i = 0; i < rounds; ++i) {
        CzoPoint p(i, -i);
        p += CzoPointT<long>(3, 4);
        sum.add((p - CzoPointT<long>(1, 1)).x);
        CzoPointd pd(i * 0.5, 1.0 / (i + 1));
        pd.Offset(0.25, 0.75);
        sum.add(pd.y);
        CzoPointf pf(static_cast<float>(i), 2.0f);
        sum.add((-pf).x);
        zoColor4f col;
        col.set(0.1f * i, 0.2f, 0.3f, 1.0f);
        sum.add(col.r);

        rect_work<int>(sum, i);
        rect_work<long>(sum, i * 1000L);
        rect_work<float>(sum, i * 0.125f);
        rect_work<double>(sum, i * 0.1);
        CzoRect named(i, 0, 2 * i, 10);
        sum.add(named.CenterPoint().x);
        CzoRectd named_d(0.5 * i, 0, 2.5 * i, 10);
        sum.add(named_d.CenterPoint().y);

        zoVector3d u(i, 1.0, 2.0), v(0.5, i, -1.0);
        const zoVector3d w = u * v;
        sum.add(w.z);
        sum.add(u.Dot(v));
        zoVector3d n = w;
        n.Normalize();
        sum.add(n.x);

        // The queue grows (allocating), is popped and copied.
        char block[64];
        for (int k = 0; k < 64; ++k)
            block[k] = static_cast<char>(i + k);
        q.push(block, 64);
        q.push(static_cast<char>(i));
        q.pop(40);
        sum.add(*q.front());
        sum.add(q.size());
        CzoQueue copy(q);
        copy.push('x');
        CzoQueue assigned;
        assigned = copy;
        sum.add(*assigned.back());

        // Polymorphic objects on the heap, deleted through their base.
        std::unique_ptr<CzoRectT<long>> heap(new CzoRect(i, i, i + 1, i + 1));
        sum.add(heap->Height());
        std::unique_ptr<CzoPointd[]> points(new CzoPointd[4]);
        points[3].SetPoint(i, i);
        sum.add(points[3].x);
    }
    sum.add(q.capacity);
    return sum.value();
}

TEST(Threads, DistinctObjectsOfEveryFamilyOnManyThreadsAtOnceGiveTheSingleThreadedResult) {
    const int rounds = 1000;
    const std::uint64_t alone = workload(rounds);
    const unsigned n = 12;
    std::vector<std::uint64_t> results(n);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < n; ++t)
        threads.emplace_back([&results, t] { results[t] = workload(rounds); });
    for (auto& th : threads)
        th.join();
    for (unsigned t = 0; t < n; ++t)
        EXPECT_EQ(results[t], alone) << "thread " << t;
}

}  // namespace
