// The built program, run as a user runs it: bytes in, bytes out, exit status.

#include "builds.hpp"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <tuple>
#include <unistd.h>

namespace {

using testing::Combine;
using testing::TestWithParam;
using testing::ValuesIn;

// Every build. A UTF-8 locale changes only what a terminal gets, which the
// terminal tests see; the runs here under one show that pipes get GBK.
const std::vector<Build> builds = {native_build(), native_sanitized_build(), windows_build(),
                                   arm64_build()};
const std::vector<Build> builds_and_utf8_locale = [] {
    std::vector<Build> all = builds;
    all.push_back(native_utf8_locale_build());
    return all;
}();
// Those that run under a limit on address space: the sanitizers' runtimes
// reserve more than any limit leaves.
const std::vector<Build> limited_builds = [] {
    std::vector<Build> all;
    std::copy_if(builds_and_utf8_locale.begin(), builds_and_utf8_locale.end(),
                 std::back_inserter(all),
                 [](const Build &build) { return build.runs_under_address_space_limit; });
    return all;
}();
// And the native build on the emulated processors: without SSE4.1 and
// XSAVE, with SSE4.2, with AVX2 (and what qemu's emulation lacks, and would
// warn of, off). They take their own paths through the sort and read and
// write as the native build does, so they run the sort of many values alone.
const std::vector<Build> builds_and_processors = [] {
    std::vector<Build> all = builds;
    all.push_back(emulated_build("Qemu64", "qemu64"));
    all.push_back(emulated_build("Nehalem", "Nehalem"));
    all.push_back(emulated_build("Haswell", configured::haswell_cpu));
    return all;
}();

// What a user sees for a run that reaches its end: the prompt, the values
// and then whatever the pause writes.
std::string screen(const Build &build, const std::string &values) {
    return prompt + values + build.pause_output;
}

struct Case {
    const char *name;
    std::string input;
    std::string values; // written after the prompt
};

const Case cases[] = {
    {"LineEndAfterCount", "5\n3 1 4 1 5", "1 1 3 4 5 "},
    {"ZeroCount", "0", ""},
    {"CountNotANumber", "abc", ""},
    {"PlusSignedCount", "+3 2 -7 0", "-7 0 2 "},
    {"LeadingZeros", "007 7 06 5 4 3 2 001", "1 2 3 4 5 6 7 "},
    {"TextAfterLastValueUnread", "2 9 8 6 5", "8 9 "},
    {"LetterStoresZero", "3 5 7 x", "0 5 7 "},
    {"DigitsBeforeLetters", "3 5 7 12abc", "5 7 12 "},
    {"DecimalPointEndsNumber", "3 5 7 3.7", "3 5 7 "},
    {"HexPrefixReadsZero", "2 1 0x1A", "0 1 "},
    {"OverflowClampsHigh", "2 1 99999999999", "1 2147483647 "},
    {"OverflowClampsLow", "2 1 -99999999999", "-2147483648 1 "},
    {"SmallestValue", "1 -2147483648", "-2147483648 "},
    {"Extremes", "3 2147483647 0 -2147483648", "-2147483648 0 2147483647 "},
    {"NegativeBeforeZero", "3 3 -1 0", "-1 0 3 "},
    {"NoLineEndAtEnd", "3 4 5 6", "4 5 6 "},
    {"SixWhiteSpaceBytes", "4\t9\n8\v7\f6\r", "6 7 8 9 "},
    {"WindowsLineEnds", "3\r\n3\r\n2\r\n1\r\n", "1 2 3 "},
    {"SignWithoutDigits", "2 4 +-5", "0 4 "},
    {"SignBeforeBlank", "2 4 - 5", "0 4 "},
    {"FullWidthDigitReadsZero", "2 \xA3\xB1 5", "0 "},
    {"FullWidthSpaceIsNoBlank", "2\xA1\xA1 5 6", "0 "},
    {"CountFollowedByLetter", "2x 1 2", "0 "},
    {"TrailingJunkIgnored", "3 1 2 3 and then some text", "1 2 3 "},
    // Runs mended from what the bare streams would leave undefined:
    {"EmptyInput", "", ""},
    {"OnlyWhiteSpace", " \t\n\v\f\r", ""},
    {"CountAboveRange", "99999999999 1 2", ""},
    {"CountBelowRange", "-2147483649 1 2", ""},
    {"NegativeCount", "-3 1 2", ""},
    {"InputEndsEarly", "5 1 2", "1 2 "},
    {"InputEndsAfterCount", "4", ""},
    {"LoneSignAtEnd", "3 5 -", "0 5 "},
    {"BlankAtEndStoresNothing", "3 5 \n", "5 "},
};

class Table : public TestWithParam<std::tuple<Build, Case>> {
  protected:
    void SetUp() override {
        skip_if_missing(std::get<0>(GetParam()));
    }
};

// Storage far beyond what the values need, as for a count read wrongly, fails
// under this limit.
constexpr std::uint64_t address_space_limit = 3ULL << 30;

TEST_P(Table, WritesSortedValuesAndExitsZero) {
    const auto &[build, test_case] = GetParam();
    Launch launch;
    launch.address_space_limit = build.runs_under_address_space_limit ? address_space_limit : 0;
    Outcome outcome = run_build(build, test_case.input, launch);
    EXPECT_EQ(outcome.out, screen(build, test_case.values));
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.exit_status, 0);
    EXPECT_FALSE(outcome.timed_out);
}

INSTANTIATE_TEST_SUITE_P(Cases, Table, Combine(ValuesIn(builds), ValuesIn(cases)),
                         [](const auto &info) {
                             return std::get<0>(info.param).name + "_" +
                                    std::get<1>(info.param).name;
                         });

class EndToEnd : public TestWithParam<Build> {
  protected:
    void SetUp() override {
        skip_if_missing(GetParam());
    }
};

TEST_P(EndToEnd, PromptIsOnThePipeBeforeAnyInput) {
    Launch launch;
    launch.command = GetParam().command;
    std::string before_input;
    Outcome outcome = with_wine_retry(GetParam(), true, [&] {
        ChildProcess child(launch);
        before_input = child.read_stdout(prompt.size(), run_timeout);
        return child.finish("2 8 -8", run_timeout);
    });
    EXPECT_EQ(before_input, prompt);
    EXPECT_EQ(outcome.out, screen(GetParam(), "-8 8 "));
    EXPECT_EQ(outcome.exit_status, 0);
}

// A pipe held open, as a program that talks to it holds it: the answer comes
// once the last value's line is in, not when the input ends, and the pause
// then waits for its key on the same pipe.
TEST_P(EndToEnd, AnswersAsSoonAsTheLastValueArrivesThenWaitsForTheKey) {
    Launch launch;
    launch.command = GetParam().command;
    std::string before_end;
    bool paused = false;
    // All the pause writes before its key: the native one ends the line after.
    const std::string &pause = GetParam().pause_output;
    const std::string before_key = prompt + "-5 0 5 " + pause.substr(0, pause.find('\n'));
    Outcome outcome = with_wine_retry(GetParam(), true, [&] {
        ChildProcess child(launch);
        child.write_stdin("3 5\n", run_timeout);
        child.write_stdin("-5 0\n", run_timeout);
        before_end = child.read_stdout(before_key.size(), run_timeout);
        paused = child.still_running_after(std::chrono::milliseconds(500));
        return child.finish("x", run_timeout);
    });
    EXPECT_EQ(before_end, before_key);
    EXPECT_TRUE(paused) << "the pause ended before its key came";
    EXPECT_EQ(outcome.out, screen(GetParam(), "-5 0 5 "));
    EXPECT_EQ(outcome.exit_status, 0);
}

using ManyValues = EndToEnd;

// Over the full range, and within ranges that the sort takes in 8- and in
// 16-bit lanes, next to either end of the 32-bit range.
TEST_P(ManyValues, ComeOutSorted) {
    struct Range {
        const char *name;
        std::int64_t low, span; // span 0: anywhere, as many magnitudes
    };
    const Range ranges[] = {{"full", 0, 0},
                            {"256 from the smallest", INT32_MIN, 256},
                            {"65,536 up to the largest", INT32_MAX - 65535, 65536},
                            {"65,537 about zero", -32768, 65537}};
    std::mt19937 random(20261220);
    std::uniform_int_distribution<std::int32_t> any(INT_MIN, INT_MAX);
    for (const Range &range : ranges) {
        std::vector<std::int32_t> values(3000);
        std::string input = std::to_string(values.size());
        for (std::int32_t &value : values) {
            value = range.span == 0
                        ? any(random) >> (random() % 32)
                        : static_cast<std::int32_t>(
                              range.low + static_cast<std::int64_t>(random() % range.span));
            input += (random() % 8 == 0 ? "\n" : " ") + std::to_string(value);
        }
        std::sort(values.begin(), values.end());
        std::string expected;
        for (std::int32_t value : values) {
            expected += std::to_string(value) + " ";
        }
        Outcome outcome = run_build(GetParam(), input);
        EXPECT_EQ(outcome.out, screen(GetParam(), expected)) << range.name;
        EXPECT_EQ(outcome.exit_status, 0) << range.name;
    }
}

// The message comes before the pause, while a console window opened for the
// run still shows it: the pause's input is held open until it is there. The
// values fit one write: on the small file, the prompt is written and only the
// flush at the end fails.
TEST_P(EndToEnd, OutputThatCannotBeWrittenFailsTheRun) {
    const std::string message = write_failed + GetParam().line_end;
    std::string input = "300";
    for (int k = 0; k < 300; ++k) {
        input += " 1000000000";
    }
    input += "\n";
    const std::pair<Stdout, const char *> targets[] = {
        {Stdout::dev_full, "/dev/full"},
        {Stdout::closed, "closed standard output"},
        {Stdout::small_file, "a file that takes 1,024 bytes"},
    };
    for (const auto &[target, name] : targets) {
        SCOPED_TRACE(name);
        Launch launch;
        launch.command = GetParam().command;
        launch.stdout_to = target;
        std::string before_key;
        bool paused = false;
        Outcome outcome = with_wine_retry(GetParam(), false, [&] {
            ChildProcess child(launch);
            child.write_stdin(input, run_timeout);
            before_key = child.read_stderr(message.size(), run_timeout);
            paused = child.still_running_after(std::chrono::milliseconds(200));
            return child.finish("x", run_timeout);
        });
        EXPECT_EQ(before_key, message) << "the message did not come before the key";
        EXPECT_TRUE(paused) << "the run ended before the pause's key";
        EXPECT_EQ(outcome.err, message);
        EXPECT_EQ(outcome.exit_status, 1);
    }
}

using Storage = EndToEnd;

TEST_P(Storage, ThatCannotBeObtainedFailsTheRun) {
    Launch launch;
    launch.address_space_limit = address_space_limit;
    // 8 GB of values, far beyond the limit.
    Outcome outcome = run_build(GetParam(), "2000000000 1 2", launch);
    EXPECT_EQ(outcome.out, screen(GetParam(), ""));
    EXPECT_EQ(outcome.err, no_memory_for("2000000000") + GetParam().line_end);
    EXPECT_EQ(outcome.exit_status, 1);
}

TEST_P(EndToEnd, ClosedInputRunsAsNoValues) {
    Launch launch;
    launch.stdin_closed = true;
    Outcome outcome = run_build(GetParam(), "", launch);
    EXPECT_EQ(outcome.out, screen(GetParam(), ""));
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.exit_status, 0);
}

TEST_P(EndToEnd, ArgumentsChangeNothing) {
    namespace fs = std::filesystem;
    fs::path directory = fs::temp_directory_path() /
                         ("sorter-args-" + GetParam().name + "-" + std::to_string(getpid()));
    fs::create_directories(directory);
    for (const char *file : {"a.txt", "b.txt", "c.dat"}) {
        std::ofstream(directory / file) << "9 9 9";
    }
    Launch launch;
    launch.working_directory = directory.string();
    launch.extra_args = {"*", "*.txt", "?.dat", "[ab]*", "--help", "-", "/?", "5 4 3"};
    Outcome outcome = run_build(GetParam(), "3 30 10 20", launch);
    fs::remove_all(directory);
    EXPECT_EQ(outcome.out, screen(GetParam(), "10 20 30 "));
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.exit_status, 0);
}

const auto build_name = [](const auto &info) { return info.param.name; };
INSTANTIATE_TEST_SUITE_P(Builds, EndToEnd, ValuesIn(builds_and_utf8_locale), build_name);
INSTANTIATE_TEST_SUITE_P(Builds, ManyValues, ValuesIn(builds_and_processors), build_name);
INSTANTIATE_TEST_SUITE_P(Builds, Storage, ValuesIn(limited_builds), build_name);

// The sanitized build that these tests run has its sanitizers: AddressSanitizer's
// runtime answers for its options, and UBSan's handlers are linked in.
TEST(NativeSanitized, HasItsSanitizers) {
    Build build = native_sanitized_build();
    build.command.environment.push_back("ASAN_OPTIONS=help=1");
    Outcome outcome = run_build(build, "1 5");
    EXPECT_NE(outcome.err.find("Available flags for AddressSanitizer"), std::string::npos)
        << outcome.err;
    std::ifstream program(configured::native_sanitized, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(program), {}};
    EXPECT_NE(bytes.find("__ubsan_handle_"), std::string::npos) << configured::native_sanitized;
}

// Only Wine's own failures are tried again, never the program's.
TEST(WineRetry, TellsWineFailuresFromTheProgramsOwn) {
    auto outcome = [](std::string out, std::string err, int status) {
        Outcome made;
        made.out = std::move(out);
        made.err = std::move(err);
        made.exit_status = status;
        return made;
    };
    const std::string loader =
        "Inconsistency detected by ld.so: dl-fini.c: 87: _dl_fini: Assertion failed!\n";
    const std::string shared_data =
        "err:virtual:virtual_alloc_first_teb wine: failed to map the shared user data: c0000018\n";
    EXPECT_NE(wine_failure(outcome(prompt + "1 ", loader, 127), true), "");
    EXPECT_NE(wine_failure(outcome("", shared_data, 1), true), "");
    EXPECT_NE(wine_failure(outcome(prompt + "3 5 ", shared_data, 0), true), "");
    EXPECT_NE(wine_failure(outcome("", "", 1), true), "");
    // The program's own faults: a wrong answer, its own message, a crash.
    EXPECT_EQ(wine_failure(outcome(prompt + "5 3 ", "", 0), true), "");
    EXPECT_EQ(wine_failure(outcome(prompt, write_failed + "\r\n", 1), true), "");
    EXPECT_EQ(wine_failure(outcome(prompt, "", 3), true), "");
    // With no output to see, an empty one says nothing.
    EXPECT_EQ(wine_failure(outcome("", write_failed + "\r\n", 1), false), "");
}

} // namespace
