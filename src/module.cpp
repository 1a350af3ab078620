// The module entry of zo.dll (built into the shared library on Windows only;
// a static library must not bring a DllMain into its host).
//
// zo keeps no global state, so there is nothing to set up or tear down: on
// process attach the entry asks the loader to stop sending thread attach and
// detach notifications, and it reports success for every notification.
//
// In a DLL built with mingw-w64, DisableThreadLibraryCalls fails (it returns
// FALSE, GetLastError() is ERROR_MOD_NOT_FOUND): the mingw-w64 runtime gives
// every DLL a TLS directory, and the loader refuses the call for a module
// with static TLS. Thread notifications then keep arriving; the entry does
// nothing with them and returns TRUE, so thread creation and exit are never
// disturbed. The call is still made, for tool chains where it succeeds.
//
// Built with ZO_MODULE_TRACE (a test-only option), the entry also records
// each notification and the outcome of the call by appending to the
// process's environment variable ZO_MODULE_TRACE, where a test can read it.
// That adds no export.
#include <windows.h>

#if defined(ZO_MODULE_TRACE)
#include <cstdio>
#include <cstring>

namespace {

// Appends "event:module[:result:error];" to %ZO_MODULE_TRACE%. Only kernel32
// calls and the stack: safe under the loader lock.
void trace(const char* event, HMODULE module, const BOOL* result, DWORD error) {
    char record[96];
    if (result != nullptr) {
        std::snprintf(record, sizeof record, "%s:%p:%d:%lu;", event, static_cast<void*>(module), *result ? 1 : 0,
                      static_cast<unsigned long>(error));
    } else {
        std::snprintf(record, sizeof record, "%s:%p;", event, static_cast<void*>(module));
    }
    char value[4096];
    DWORD n = GetEnvironmentVariableA("ZO_MODULE_TRACE", value, sizeof value);
    if (n >= sizeof value) n = 0;  // too long to append to: start again
    const std::size_t len = std::strlen(record);
    if (n + len >= sizeof value) return;
    std::memcpy(value + n, record, len + 1);
    SetEnvironmentVariableA("ZO_MODULE_TRACE", value);
}

}  // namespace
#endif

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved) {
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH) {
        const BOOL disabled = DisableThreadLibraryCalls(module);  // FALSE under mingw-w64: see above
#if defined(ZO_MODULE_TRACE)
        trace("process_attach", module, &disabled, disabled ? 0 : GetLastError());
#else
        (void)disabled;
#endif
    }
#if defined(ZO_MODULE_TRACE)
    else if (reason == DLL_THREAD_ATTACH) {
        trace("thread_attach", module, nullptr, 0);
    } else if (reason == DLL_THREAD_DETACH) {
        trace("thread_detach", module, nullptr, 0);
    } else if (reason == DLL_PROCESS_DETACH) {
        trace("process_detach", module, nullptr, 0);
    }
#endif
    return TRUE;
}
