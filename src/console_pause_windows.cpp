#include "console_pause.hpp"

#include <cstdlib>

void console_pause() {
    // The command interpreter's own pause; whether it ran changes nothing.
    static_cast<void>(std::system("pause"));
}
