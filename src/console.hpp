#pragma once

#include "texts.hpp"

#include <cstdio>

// Writes the text to `to` in the form it shows there: on a Windows console
// as its characters, at a Linux terminal in the encoding its locale reads;
// everywhere else, files and pipes included, as GBK, so that scripts get the
// same bytes on every platform.
void console_write(std::FILE *to, const ConsoleText &text);

// Flushes standard output, so that everything written before comes first,
// then shows the console's "press any key" message and waits for one key.
// Never fails: when the console cannot be read it returns at once.
void console_pause();
