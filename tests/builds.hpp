#pragma once

#include "child_process.hpp"

#include <ostream>
#include <string>
#include <vector>

// The program's own texts, in GBK.
inline const std::string prompt = "\xC7\xEB\xCA\xE4\xC8\xEB\xD0\xE8\xD2\xAA\xC5\xC5\xD0\xF2"
                                  "\xB5\xC4\xCA\xFD\xD7\xD6\xB8\xF6\xCA\xFD\xA3\xBA";
inline const std::string write_failed =
    "\xD0\xB4\xC8\xEB\xB1\xEA\xD7\xBC\xCA\xE4\xB3\xF6\xCA\xA7\xB0\xDC";
inline std::string no_memory_for(const std::string &count) {
    return "\xCE\xDE\xB7\xA8\xCE\xAA " + count +
           " \xB8\xF6\xCA\xFD\xD7\xD6\xB7\xD6\xC5\xE4\xC4\xDA\xB4\xE6";
}
inline const std::string native_pause_message =
    "\xC7\xEB\xB0\xB4\xC8\xCE\xD2\xE2\xBC\xFC\xBC\xCC\xD0\xF8. . . ";

// One way of building and running the program.
struct Build {
    std::string name;
    Command command;
    // What the pause writes when its input is not a terminal.
    std::string pause_output;
    // How a line written to standard error ends.
    std::string line_end;
    // Sanitizer runtimes reserve more address space than any limit leaves.
    bool runs_under_address_space_limit = true;
    // Empty when the build is there to run.
    std::string missing;
};

inline void PrintTo(const Build &build, std::ostream *out) {
    *out << build.name;
}

inline Build native_build() {
    return {"Native", {{SORTER_NATIVE}, {}}, native_pause_message + "\n", "\n", true, ""};
}

inline Build native_sanitized_build() {
    return {"NativeSanitized",
            {{SORTER_NATIVE_SANITIZED}, {"ASAN_OPTIONS=detect_leaks=1"}},
            native_pause_message + "\n",
            "\n",
            false,
            ""};
}

// Under Wine, in a prefix of the test tree's own, in the classic locale so
// that the interpreter's pause speaks English.
inline Build windows_build() {
    return {"Windows",
            {{SORTER_WINE64, SORTER_WINDOWS_EXE},
             {"WINEPREFIX=" SORTER_WINE_PREFIX, "WINEDEBUG=-all", "LC_ALL=C",
              "WINEDLLOVERRIDES=mscoree,mshtml="}},
            "Press any key to continue... ",
            "\r\n",
            true,
            SORTER_WINDOWS_MISSING};
}
