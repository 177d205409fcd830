#pragma once

#include <string_view>

// One of the program's texts, in both forms it is kept in.
struct ConsoleText {
    std::string_view gbk; // code page 936, as the Windows console shows it
    std::string_view utf8;
};

// The form to write to `descriptor`: UTF-8 only where it is a Linux terminal
// whose locale reads UTF-8; GBK everywhere else, files and pipes included, so
// that scripts get the same bytes on every platform.
std::string_view console_form(const ConsoleText &text, int descriptor);

// Flushes standard output, so that everything written before comes first,
// then shows the console's "press any key" message and waits for one key.
// Never fails: when the console cannot be read it returns at once.
void console_pause();
