#pragma once

#include <cstdio>
#include <string_view>

// One of the program's texts, in both forms it is kept in.
struct ConsoleText {
    std::string_view gbk; // code page 936, as the Windows console shows it
    std::string_view utf8;
};

// Writes the text to `to` in the form it shows there: on a Windows console
// as its characters, at a Linux terminal in the encoding its locale reads;
// everywhere else, files and pipes included, as GBK, so that scripts get the
// same bytes on every platform.
void console_write(std::FILE *to, const ConsoleText &text);

// Flushes standard output, so that everything written before comes first,
// then shows the console's "press any key" message and waits for one key.
// Never fails: when the console cannot be read it returns at once.
void console_pause();
