// Peers of the byte queue: std::deque<char>, a std::vector<char> used as a
// first-in, first-out queue (push_back, then erase from the front), and,
// where Boost is found, boost::circular_buffer<char> with the queue's
// initial capacity (1024 bytes; the workloads never hold more).
#include <deque>
#include <vector>

#if defined(ZO_BENCH_HAVE_BOOST)
#include <boost/circular_buffer.hpp>
#endif

#include "suite.h"

namespace bench {
namespace {

template <class C>
struct StdQueue {
    typedef C Q;
    static constexpr bool kBytes = true;
    static void push(Q& q, char c) { q.push_back(c); }
    static void push(Q& q, const char* src, int len) { q.insert(q.end(), src, src + len); }
    static char front(Q& q) { return q.front(); }
    static char back(Q& q) { return q.back(); }
    static void pop(Q& q, int n) { q.erase(q.begin(), q.begin() + n); }
    static void pop_all(Q& q) { q.clear(); }
    static unsigned size(Q& q) { return static_cast<unsigned>(q.size()); }
    static const char* note(const std::string&) { return ""; }
};

#if defined(ZO_BENCH_HAVE_BOOST)
struct Ring {
    boost::circular_buffer<char> b{1024};
};
struct RingQueue {
    typedef Ring Q;
    static constexpr bool kBytes = true;
    static void push(Q& q, char c) { q.b.push_back(c); }
    static void push(Q& q, const char* src, int len) { q.b.insert(q.b.end(), src, src + len); }
    static char front(Q& q) { return q.b.front(); }
    static char back(Q& q) { return q.b.back(); }
    static void pop(Q& q, int n) { q.b.erase_begin(static_cast<std::size_t>(n)); }
    static void pop_all(Q& q) { q.b.clear(); }
    static unsigned size(Q& q) { return static_cast<unsigned>(q.b.size()); }
    static const char* note(const std::string&) { return ""; }
};
#endif

const int registered = [] {
    add_queue<StdQueue<std::deque<char>>>("deque", Expect::peer);
    add_queue<StdQueue<std::vector<char>>>("vector", Expect::peer);
#if defined(ZO_BENCH_HAVE_BOOST)
    add_queue<RingQueue>("circular_buffer", Expect::peer);
#endif
    return 0;
}();

}  // namespace
}  // namespace bench
