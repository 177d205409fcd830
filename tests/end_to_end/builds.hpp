#pragma once

#include "child_process.hpp"
#include "configured_builds.hpp"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <ostream>
#include <string>
#include <string_view>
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

// The same texts in UTF-8, as a Linux terminal whose locale reads UTF-8 shows
// them: "请输入需要排序的数字个数：", "请按任意键继续. . . ", "写入标准输出失败".
inline const std::string prompt_utf8 =
    "\xE8\xAF\xB7\xE8\xBE\x93\xE5\x85\xA5\xE9\x9C\x80\xE8\xA6\x81\xE6\x8E\x92\xE5\xBA\x8F"
    "\xE7\x9A\x84\xE6\x95\xB0\xE5\xAD\x97\xE4\xB8\xAA\xE6\x95\xB0\xEF\xBC\x9A";
inline const std::string native_pause_message_utf8 =
    "\xE8\xAF\xB7\xE6\x8C\x89\xE4\xBB\xBB\xE6\x84\x8F\xE9\x94\xAE\xE7\xBB\xA7\xE7\xBB\xAD. . . ";
inline const std::string write_failed_utf8 = "\xE5\x86\x99\xE5\x85\xA5\xE6\xA0\x87\xE5\x87\x86\xE8"
                                             "\xBE\x93\xE5\x87\xBA\xE5\xA4\xB1\xE8\xB4\xA5";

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
    std::string missing = {};
    // Wine itself fails now and then, at start-up or at exit, whatever it runs.
    bool under_wine = false;
    // Whether a run that reaches its end writes something: a program that
    // may write nothing is not run again for writing nothing.
    bool writes_a_prompt = true;
};

inline void PrintTo(const Build &build, std::ostream *out) {
    *out << build.name;
}

// For a test's SetUp: a build this machine cannot make or run is skipped.
inline void skip_if_missing(const Build &build) {
    if (!build.missing.empty()) {
        GTEST_SKIP() << build.missing;
    }
}

inline Build native_build() {
    return {.name = "Native",
            .command = {{configured::native}, {}},
            .pause_output = native_pause_message + "\n",
            .line_end = "\n"};
}

inline Build native_sanitized_build() {
    return {.name = "NativeSanitized",
            .command = {{configured::native_sanitized}, {"ASAN_OPTIONS=detect_leaks=1"}},
            .pause_output = native_pause_message + "\n",
            .line_end = "\n",
            .runs_under_address_space_limit = false};
}

// Under a UTF-8 locale, where only a terminal would get UTF-8 texts: pipes and
// files get the GBK bytes all the same.
inline Build native_utf8_locale_build() {
    Build build = native_build();
    build.name = "NativeUtf8Locale";
    build.command.environment.push_back("LC_ALL=C.UTF-8");
    return build;
}

// The 64-bit Arm Linux build, under its tree's emulator: qemu-user with the
// cross libraries.
inline Build arm64_build() {
    return {.name = "Arm64",
            .command = {configured::arm64_command, {}},
            .pause_output = native_pause_message + "\n",
            .line_end = "\n",
            .missing = configured::arm64_missing};
}

// The native program on a processor that qemu-user emulates (`cpu`, as its
// -cpu takes it), to see the choice of path and what runs before it there.
inline Build emulated_build(std::string name, std::string cpu) {
    Build build = native_build();
    build.name = std::move(name);
    build.command.argv = {configured::qemu_x86_64, "-cpu", std::move(cpu), configured::native};
    build.missing = configured::emulation_missing;
    return build;
}

// Under Wine, through the Windows tree's emulator, as the Windows tree's
// tests run it: in that tree's prefix, with a home folder of the tests' own,
// in the classic locale so that the interpreter's pause speaks English.
inline Build windows_build() {
    std::vector<std::string> argv = configured::wine_command;
    argv.push_back(configured::windows_exe);
    return {.name = "Windows",
            .command = {std::move(argv), configured::wine_environment},
            .pause_output = "Press any key to continue... ",
            .line_end = "\r\n",
            .missing = configured::windows_missing,
            .under_wine = true};
}

// What a test of the Windows build alone derives from: skipped where this
// machine cannot make or run that build.
template <class Base = testing::Test> class WindowsBuildTest : public Base {
  protected:
    void SetUp() override {
        skip_if_missing(windows_build());
    }
};

// A line on standard error from Wine's loader or from Wine itself: the run
// failed in Wine, whatever the program did.
inline std::string wine_failure(const Outcome &outcome, bool prompt_expected) {
    std::string_view err = outcome.err;
    for (std::size_t start = 0; start < err.size();) {
        std::size_t end = err.find('\n', start);
        std::string_view line = err.substr(start, end - start);
        if (line.starts_with("err:") || line.starts_with("wine:") ||
            line.find("Inconsistency detected by ld.so") != std::string_view::npos) {
            return std::string(line);
        }
        start = end == std::string_view::npos ? err.size() : end + 1;
    }
    if (prompt_expected && outcome.out.empty()) {
        return "no prompt at all, exit status " + std::to_string(outcome.exit_status);
    }
    return {};
}

// Runs `attempt` once, and once more for a build under Wine when Wine itself
// failed. A run that wrote its prompt and then went wrong is never tried
// again, so a fault of the program's shows every time.
inline Outcome with_wine_retry(const Build &build, bool prompt_expected,
                               const std::function<Outcome()> &attempt) {
    Outcome outcome = attempt();
    std::string failure = build.under_wine ? wine_failure(outcome, prompt_expected) : "";
    if (!failure.empty()) {
        std::cout << "[  RETRY   ] Wine failed on its own (" << failure << "); running again"
                  << std::endl;
        std::ofstream(configured::wine_prefix + ".retries", std::ios::app)
            << testing::UnitTest::GetInstance()->current_test_info()->name() << ": " << failure
            << "\n";
        outcome = attempt();
    }
    return outcome;
}

inline Outcome run_build(const Build &build, std::string_view input, Launch launch = {}) {
    launch.command = build.command;
    return with_wine_retry(build, build.writes_a_prompt && launch.stdout_to == Stdout::pipe,
                           [&] { return run(launch, input); });
}
