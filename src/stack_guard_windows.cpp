// The stack protector's guard for the Windows programs. MinGW-w64's own,
// in libssp, seeds it through ADVAPI32.dll; this one takes KERNEL32's
// time, ids and counter, as the Visual C++ runtime seeds its /GS cookie,
// and the image's address (stack_guard.hpp), at the entry point, before any
// protected function has run.
// Built without the protector: its guard changes under it.

#include "stack_guard.hpp"

#include <cstdint>
#include <windows.h>

extern "C" {

// Until it is seeded, a value that no string copy can end with.
std::uintptr_t __stack_chk_guard = 0x2B992DDFA23200;

// As /GS ends a process whose frame was overrun: at once, so that nothing
// more of the overrun stack runs, with STATUS_STACK_BUFFER_OVERRUN.
[[noreturn]] void __stack_chk_fail() {
    TerminateProcess(GetCurrentProcess(), STATUS_STACK_BUFFER_OVERRUN);
    __builtin_trap();
}

int mainCRTStartup();

// The entry point (the linker's --entry), ahead of the runtime's own.
int sorter_start() {
    FILETIME time{};
    GetSystemTimeAsFileTime(&time);
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    __stack_chk_guard = static_cast<std::uintptr_t>(stack_guard_from({
        .time = std::uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime,
        .process_id = GetCurrentProcessId(),
        .thread_id = GetCurrentThreadId(),
        .counter = static_cast<std::uint64_t>(counter.QuadPart),
        .address = reinterpret_cast<std::uintptr_t>(&__stack_chk_guard),
    }));
    return mainCRTStartup();
}
}
