// The Windows programs' stack protector at work: run with "overrun", this
// program writes past a protected buffer, and the guard must end it with
// STATUS_STACK_BUFFER_OVERRUN before its frame returns; with "guard", it
// prints its guard. Run bare, it runs itself both ways and fails unless the
// overrun ended so, and two runs' guards were seeded apart, each ending in a
// zero byte.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <windows.h>

extern "C" std::uintptr_t __stack_chk_guard;

namespace {

// Protected: a character array on the stack.
// Not inlined nor specialised, so the length is not known where it is used.
__attribute__((noinline, noipa)) void overrun(std::size_t length) {
    char buffer[16];
    std::memset(buffer, 'x', length);
    asm volatile("" : : "r"(buffer) : "memory");
}

// Runs this program with `argument`; its exit code, and what it printed.
DWORD run_self(const wchar_t *argument, std::string &printed) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring command = std::wstring(L"\"") + self + L"\" " + argument;
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE read_end = nullptr;
    HANDLE write_end = nullptr;
    CreatePipe(&read_end, &write_end, &inherited, 0);
    SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = write_end;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(self, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fprintf(stderr, "cannot run %ls\n", command.c_str());
        std::exit(2);
    }
    CloseHandle(write_end);
    char chunk[256];
    DWORD got = 0;
    while (ReadFile(read_end, chunk, sizeof chunk, &got, nullptr) && got > 0) {
        printed.append(chunk, got);
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    CloseHandle(read_end);
    return code;
}

} // namespace

int main(int argc, char **argv) {
    if (argc > 1 && std::strcmp(argv[1], "overrun") == 0) {
        overrun(64);
        std::puts("returned from an overrun frame");
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "guard") == 0) {
        std::printf("%llx", static_cast<unsigned long long>(__stack_chk_guard));
        return 0;
    }
    std::string printed;
    const DWORD code = run_self(L"overrun", printed);
    std::printf("overrun: exit code 0x%08lx%s%s\n", code, printed.empty() ? "" : ", printed ",
                printed.c_str());
    std::string first;
    std::string second;
    run_self(L"guard", first);
    run_self(L"guard", second);
    std::printf("guards: %s, %s\n", first.c_str(), second.c_str());
    const bool stopped = code == STATUS_STACK_BUFFER_OVERRUN && printed.empty();
    // Unseeded, both would print the value it starts with.
    const bool seeded = first.ends_with("00") && second.ends_with("00") && first != second;
    return stopped && seeded ? 0 : 1;
}
