// The Windows build under Wine against the native build, on generated input:
// the bytes between the prompt and the pause's message, and the exit status,
// must be the same. And the Windows build's reading against the C runtime's
// own text-mode stream, where the two platforms differ.

#include "builds.hpp"
#include "number_text.hpp"
#include "tokens.hpp"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// The long run sets SORTER_DIFFERENTIAL_INPUTS for many more.
int inputs_per_shard() {
    const char *set = std::getenv("SORTER_DIFFERENTIAL_INPUTS");
    return set != nullptr ? std::atoi(set) : 30;
}

class InputGenerator {
  public:
    explicit InputGenerator(unsigned seed) : random_(seed) {}

    std::string next() {
        if (pick(0, 5) == 0) {
            return narrow_run();
        }
        int count = pick(0, 12);
        std::string input = pick(0, 9) == 0 ? junk() : number(count);
        int given = count + pick(-3, 3);
        for (int k = 0; k < given; ++k) {
            input += separator() + token();
        }
        if (pick(0, 1) == 0) {
            input += separator();
        }
        return input;
    }

  private:
    // Enough values for the narrow lanes' sweeps, within a range of 256 or
    // 65,536 (or one more), from anywhere in the 32-bit range.
    std::string narrow_run() {
        const int count = pick(100, 1500);
        const std::int64_t span = std::array<std::int64_t, 4>{256, 257, 65536, 65537}[pick(0, 3)];
        const std::int64_t low =
            std::uniform_int_distribution<std::int64_t>(INT32_MIN, INT32_MAX - span + 1)(random_);
        std::string input = std::to_string(count);
        for (int k = 0; k < count; ++k) {
            input += separator() + std::to_string(std::uniform_int_distribution<std::int64_t>(
                                       low, low + span - 1)(random_));
        }
        return input;
    }

    int pick(std::ptrdiff_t low, std::ptrdiff_t high) {
        return std::uniform_int_distribution<int>(static_cast<int>(low),
                                                  static_cast<int>(high))(random_);
    }

    std::string separator() {
        // All six white-space bytes, in runs.
        static const std::string blanks = "\t\n\v\f\r ";
        std::string text;
        for (int k = pick(1, 3); k > 0; --k) {
            text += blanks[static_cast<std::size_t>(pick(0, 5))];
        }
        return text;
    }

    std::string number(long long magnitude) {
        std::string sign = pick(0, 3) == 0 ? (pick(0, 1) == 0 ? "+" : "-") : "";
        return sign + std::string(static_cast<std::size_t>(pick(0, 1) * pick(0, 3)), '0') +
               std::to_string(magnitude);
    }

    std::string junk() {
        return std::string(junk_tokens[pick(0, std::ssize(junk_tokens) - 1)]);
    }

    std::string token() {
        // Beyond the 32-bit range, or right at its edges.
        static constexpr long long edges[] = {2147483647, 2147483648, 2147483649, 99999999999};
        switch (pick(0, 9)) {
        case 0:
            return junk();
        case 1:
            return number(edges[pick(0, std::ssize(edges) - 1)]);
        case 2:
            return number(pick(0, 2147483647));
        default:
            return number(pick(0, 100));
        }
    }

    std::mt19937 random_;
};

std::string between_prompt_and_pause(const Build &build, const Outcome &outcome) {
    const std::string &out = outcome.out;
    if (!out.starts_with(prompt) || !out.ends_with(build.pause_output)) {
        ADD_FAILURE() << build.name
                      << " wrote no prompt and pause: " << testing::PrintToString(out);
        return {};
    }
    return out.substr(prompt.size(), out.size() - prompt.size() - build.pause_output.size());
}

// Generated inputs through `other` and the native build: the same bytes
// between the prompt and the pause, the same exit status and standard error.
void expect_same_as_native(const Build &other, unsigned seed) {
    skip_if_missing(other);
    if (testing::Test::IsSkipped()) {
        return;
    }
    Build native = native_build();
    InputGenerator generator(seed);
    for (int k = 0, inputs = inputs_per_shard(); k < inputs; ++k) {
        std::string input = generator.next();
        SCOPED_TRACE("input " + testing::PrintToString(input));
        Outcome expected = run_build(native, input);
        Outcome actual = run_build(other, input);
        EXPECT_EQ(between_prompt_and_pause(other, actual),
                  between_prompt_and_pause(native, expected));
        EXPECT_EQ(actual.exit_status, expected.exit_status);
        EXPECT_EQ(actual.err, expected.err);
    }
}

class Differential : public testing::TestWithParam<int> {};

TEST_P(Differential, WindowsBuildWritesWhatTheNativeBuildWrites) {
    expect_same_as_native(windows_build(), static_cast<unsigned>(GetParam()));
}

TEST_P(Differential, Arm64BuildWritesWhatTheNativeBuildWrites) {
    expect_same_as_native(arm64_build(), static_cast<unsigned>(GetParam()) + 1000);
}

INSTANTIATE_TEST_SUITE_P(Shards, Differential, testing::Range(0, 10));

// Where Windows' text mode changes the input (CR LF read as LF, a Ctrl-Z byte
// ending it) the program must read what the runtime's own text-mode stream
// reads: a reference program, reading with iostreams, under the same Wine.
// Each text stands inside the first of the program's reads, and at and
// across its end.
struct TextModeCase {
    const char *name;
    std::string text;
};

const TextModeCase text_mode_cases[] = {
    {"CrLf", "\r\n"},
    {"LoneCr", "\r"},
    {"CtrlZ", "\x1a"},
    {"CrCtrlZ", "\r\x1a"},
    {"LfCrLf", "\n\r\n"},
    {"CrLfInValues", "7\r\n8"},
    {"CrLfAfterSign", "-\r\n5"},
    {"CtrlZInNumber", "9\x1a"
                      "9"},
    {"CrInNumber", "12\r34"},
};

class WindowsTextMode : public WindowsBuildTest<testing::TestWithParam<TextModeCase>> {};

TEST_P(WindowsTextMode, ReadsWhatTheRuntimesTextModeStreamReads) {
    const Build program = windows_build();
    Build reference = program;
    reference.command.argv.back() = configured::windows_reference;
    // It writes only what it read: nothing, where the input ends at once.
    reference.writes_a_prompt = false;
    constexpr std::size_t read_size = NumberInput::block_size;
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("sorter-text-mode-" + std::string(GetParam().name) + "-" +
                                        std::to_string(getpid()) + ".txt");
    Launch from_file;
    from_file.stdin_file = file.string();
    for (std::size_t at :
         {std::size_t{6}, read_size - 3, read_size - 2, read_size - 1, read_size, read_size + 1}) {
        // More values than stand before the text, so that all are read.
        std::string input = "99999";
        for (int k = 0; input.size() + 6 < at; ++k) {
            input += " " + std::to_string(k % 9000);
        }
        input.resize(at, ' ');
        input += GetParam().text + " 5 -6 77";
        SCOPED_TRACE("at " + std::to_string(at));
        // From a file, where each read takes all it asks for.
        std::ofstream(file, std::ios::binary) << input;
        const Outcome ran = run_build(program, "", from_file);
        const Outcome read = run_build(reference, "", from_file);
        EXPECT_EQ(wine_failure(read, reference.writes_a_prompt), "")
            << "the reference's own run was taken for Wine's failure";
        EXPECT_EQ(between_prompt_and_pause(program, ran), read.out);
        EXPECT_EQ(ran.exit_status, 0);
        EXPECT_EQ(ran.err, "");
    }
    std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Texts, WindowsTextMode, testing::ValuesIn(text_mode_cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
