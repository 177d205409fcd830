#pragma once

// Shows the console's "press any key" message and waits for one key. Never
// fails: when the console cannot be read it returns at once.
void console_pause();
