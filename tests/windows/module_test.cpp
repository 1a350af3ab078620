// zo.dll as a Windows module: what its entry does on load, on thread start
// and exit and on unload, a second copy loaded and unloaded at run time, and
// calls into the DLL's exported members, including an exception thrown in
// the DLL and caught here.
//
// The library is built with ZO_MODULE_TRACE, so that DllMain appends a record
// of each notification to the environment variable ZO_MODULE_TRACE:
//   process_attach:<module>:<DisableThreadLibraryCalls result>:<last error>;
//   thread_attach:<module>;  thread_detach:<module>;  process_detach:<module>;
// This program is compiled without optimisation: it is also the check that
// a caller built at -O0 links against the DLL.
#include <windows.h>

#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <zo/zo.h>

namespace {

// A member function of a DLL, found by its exported name, as a pointer to
// member: the compiler then calls it with its own member-call convention
// (thiscall on i686). In the Itanium C++ ABI a pointer to a non-virtual
// member is the function's address and an adjustment of this.
template <class PMF>
PMF exported(HMODULE module, const char* name) {
    struct Layout {
        void* function;
        std::ptrdiff_t adjustment;
    };
    static_assert(sizeof(PMF) == sizeof(Layout), "pointers to members as in the Itanium C++ ABI");
    const Layout layout = {reinterpret_cast<void*>(GetProcAddress(module, name)), 0};
    EXPECT_NE(layout.function, nullptr) << name << " is not exported";
    PMF member;
    std::memcpy(&member, &layout, sizeof member);
    return member;
}
typedef void (CzoQueue::*QueuePushChar)(char);
typedef void (CzoQueue::*QueuePushBlock)(char*, int);
typedef unsigned int (CzoQueue::*QueueSize)();
typedef void (CzoQueue::*QueueDtor)();

// Constructors have no pointer to member: a class whose own member is the
// exported constructor, called on raw storage, runs it.
struct QueueStorage {
    alignas(CzoQueue) unsigned char bytes[sizeof(CzoQueue)];
    CzoQueue* get() { return reinterpret_cast<CzoQueue*>(bytes); }
};
typedef void (QueueStorage::*QueueCtor)();

HMODULE zo_module() { return GetModuleHandleW(L"zo.dll"); }

std::string module_id(HMODULE module) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", static_cast<void*>(module));
    return text;
}

struct Record {
    std::string event;
    std::string module;
    int result;           // process_attach only: DisableThreadLibraryCalls
    unsigned long error;  // process_attach only: GetLastError() after it
};

std::vector<Record> trace() {
    std::vector<Record> records;
    char value[8192];
    const DWORD n = GetEnvironmentVariableA("ZO_MODULE_TRACE", value, sizeof value);
    if (n == 0 || n >= sizeof value) return records;
    std::string text(value, n);
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(';', start)) != std::string::npos; start = end + 1) {
        const std::string item = text.substr(start, end - start);
        Record r{"", "", -1, 0};
        const std::size_t a = item.find(':');
        const std::size_t b = item.find(':', a + 1);
        r.event = item.substr(0, a);
        r.module = item.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
        if (b != std::string::npos) std::sscanf(item.c_str() + b + 1, "%d:%lu", &r.result, &r.error);
        records.push_back(r);
    }
    return records;
}

int count(const std::vector<Record>& records, const std::string& event, HMODULE module) {
    int n = 0;
    for (const Record& r : records)
        n += r.event == event && r.module == module_id(module);
    return n;
}

// The process_attach record of module, which must be there exactly once.
Record attach_record(HMODULE module) {
    const std::vector<Record> records = trace();
    EXPECT_EQ(count(records, "process_attach", module), 1) << "trace: " << records.size() << " records";
    for (const Record& r : records) {
        if (r.event == "process_attach" && r.module == module_id(module)) return r;
    }
    return Record{"", "", -1, 0};
}

// DisableThreadLibraryCalls was made, and either succeeded or failed as it
// does in every mingw-w64 DLL (the runtime's TLS directory): ERROR_MOD_NOT_FOUND.
void expect_disable_call(const Record& r) {
    ASSERT_EQ(r.event, "process_attach");
    ASSERT_TRUE(r.result == 0 || r.result == 1) << "no result recorded";
    if (r.result == 0) {
        EXPECT_EQ(r.error, static_cast<unsigned long>(ERROR_MOD_NOT_FOUND));
    }
}

TEST(Module, LoadRanProcessAttachWhichAskedToStopThreadNotifications) {
    ASSERT_NE(zo_module(), nullptr);
    expect_disable_call(attach_record(zo_module()));
}

TEST(Module, ThreadsStartAndExitWhileLoaded) {
    const int before_attach = count(trace(), "thread_attach", zo_module());
    const int before_detach = count(trace(), "thread_detach", zo_module());
    const int threads = 4;
    std::vector<unsigned int> sizes(threads, 0);
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i) {
        pool.emplace_back([&sizes, i] {
            CzoQueue q;  // the DLL's constructor and destructor, on this thread
            for (int k = 0; k <= i; ++k)
                q.push(static_cast<char>(k));
            sizes[i] = q.size();
        });
    }
    for (std::thread& t : pool)
        t.join();
    for (int i = 0; i < threads; ++i)
        EXPECT_EQ(sizes[i], static_cast<unsigned int>(i + 1));

    // Where the call succeeded no thread notification reaches the DLL;
    // where it failed, each one did and DllMain let the thread run.
    const std::vector<Record> records = trace();
    const int attached = count(records, "thread_attach", zo_module()) - before_attach;
    const int detached = count(records, "thread_detach", zo_module()) - before_detach;
    if (attach_record(zo_module()).result == 1) {
        EXPECT_EQ(attached, 0);
        EXPECT_EQ(detached, 0);
    } else {
        EXPECT_GE(attached, threads);
        EXPECT_GE(detached, threads);
    }
}

// A second copy of the DLL under another name is a module of its own: it
// loads (its entry runs and returns TRUE), its exported members work, and it
// unloads (its entry runs again) while zo.dll stays loaded.
TEST(Module, SecondCopyLoadsWorksAndUnloads) {
    wchar_t path[MAX_PATH];
    const DWORD n = GetModuleFileNameW(zo_module(), path, MAX_PATH);
    ASSERT_TRUE(n > 0 && n < MAX_PATH);
    std::wstring copy(path, n);
    copy.replace(copy.rfind(L"zo.dll"), 6, L"zo_module_copy.dll");
    ASSERT_TRUE(CopyFileW(path, copy.c_str(), FALSE)) << GetLastError();

    HMODULE second = LoadLibraryW(copy.c_str());
    ASSERT_NE(second, nullptr) << GetLastError();
    EXPECT_NE(second, zo_module());
    expect_disable_call(attach_record(second));

    {
        QueueStorage storage;
        (storage.*exported<QueueCtor>(second, "_ZN8CzoQueueC1Ev"))();
        CzoQueue* q = storage.get();
        (q->*exported<QueuePushChar>(second, "_ZN8CzoQueue4pushEc"))('z');
        EXPECT_EQ((q->*exported<QueueSize>(second, "_ZN8CzoQueue4sizeEv"))(), 1u);
        EXPECT_EQ(q->buffer[q->head], 'z');
        (q->*exported<QueueDtor>(second, "_ZN8CzoQueueD1Ev"))();
    }

    EXPECT_TRUE(FreeLibrary(second));
    EXPECT_EQ(GetModuleHandleW(copy.c_str()), nullptr);
    EXPECT_EQ(count(trace(), "process_detach", second), 1);
    EXPECT_EQ(count(trace(), "process_detach", zo_module()), 0);
    EXPECT_TRUE(DeleteFileW(copy.c_str()));

    // zo.dll itself still works.
    CzoQueue q;
    q.push('a');
    EXPECT_EQ(q.size(), 1u);
}

// The exception that the queue reports is thrown in the DLL and caught here.
TEST(Module, ExceptionThrownInTheDllReachesTheCaller) {
    char buf[1] = {'x'};
    {
        CzoQueue q;
        EXPECT_THROW(q.push(buf, INT_MAX), std::bad_array_new_length);
        EXPECT_EQ(q.size(), 0u);
    }
    // The DLL's own copy of the member, called through its export.
    QueueStorage storage;
    (storage.*exported<QueueCtor>(zo_module(), "_ZN8CzoQueueC1Ev"))();
    CzoQueue* q = storage.get();
    const QueuePushBlock push = exported<QueuePushBlock>(zo_module(), "_ZN8CzoQueue4pushEPci");
    bool caught = false;
    try {
        (q->*push)(buf, INT_MAX);
    } catch (const std::bad_alloc& e) {
        caught = dynamic_cast<const std::bad_array_new_length*>(&e) != nullptr;
    }
    EXPECT_TRUE(caught);
    EXPECT_EQ(q->count, 0u);
    EXPECT_EQ(q->capacity, 1024u);
    (q->*exported<QueueDtor>(zo_module(), "_ZN8CzoQueueD1Ev"))();
}

// Objects made on either side of the boundary are used and destroyed on the
// other: polymorphic objects allocated here are deleted through the DLL's
// virtual destructors, a queue copied by the DLL outlives its source.
TEST(Module, ObjectsCrossTheBoundary) {
    CzoRectT<long>* r = new CzoRect(1, 2, 11, 22);
    EXPECT_EQ(r->Width(), 10L);
    EXPECT_TRUE(static_cast<CzoRect*>(r)->PtInRect(CzoPoint(5, 5)));
    delete r;

    CzoPointd* points = new CzoPointd[3];
    points[2].SetPoint(0.5, -0.5);
    EXPECT_EQ(points[2].x, 0.5);
    delete[] points;

    zoVector3d a(1, 0, 0), b(0, 1, 0);
    const zoVector3d c = a * b;
    EXPECT_EQ(c.z, 1.0);

    CzoQueue* source = new CzoQueue;
    char text[] = "abc";
    source->push(text, 3);
    CzoQueue copy(*source);
    delete source;
    ASSERT_EQ(copy.size(), 3u);
    EXPECT_EQ(std::string(copy.front(), 3), "abc");
}

}  // namespace
