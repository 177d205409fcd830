#include "console.hpp"

#include <cstdio>
#include <cstdlib>
#include <io.h>
#include <windows.h>

// A console shows UTF-16 text whatever its code page; a file or a pipe gets
// the GBK bytes, the same as on every platform.
void console_write(std::FILE *to, const ConsoleText &text) {
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(to)));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || GetConsoleMode(handle, &mode) == 0) {
        std::fwrite(text.gbk.data(), 1, text.gbk.size(), to);
        return;
    }
    // What the stream holds comes first.
    std::fflush(to);
    wchar_t wide[256]; // each text is a short line
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.utf8.data(),
                                           static_cast<int>(text.utf8.size()), wide, 256);
    DWORD written = 0;
    WriteConsoleW(handle, wide, static_cast<DWORD>(length), &written, nullptr);
}

void console_pause() {
    std::fflush(stdout);
    // The command interpreter's own pause; whether it ran changes nothing.
    static_cast<void>(std::system("pause"));
}
