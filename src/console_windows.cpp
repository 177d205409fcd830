#include "console.hpp"

#include <cstdio>
#include <cstdlib>

// The console turns GBK into characters by its code page.
std::string_view console_form(const ConsoleText &text, int) {
    return text.gbk;
}

void console_pause() {
    std::fflush(stdout);
    // The command interpreter's own pause; whether it ran changes nothing.
    static_cast<void>(std::system("pause"));
}
