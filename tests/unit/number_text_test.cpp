// The program's own reading and writing of numbers, against the standard
// library's formatted extraction and insertion of the same text. On Windows
// the input comes through the C runtime's text-mode reads.

#include "extraction.hpp"
#include "number_text.hpp"
#include "tokens.hpp"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#else
#include <unistd.h>
#endif

namespace {

class TemporaryFile {
  public:
    explicit TemporaryFile(const std::string &bytes) {
        static int made = 0;
        // Tests run in parallel processes: each names its files by its own id.
        path_ =
            std::filesystem::temp_directory_path() /
            ("sorter-numbers-" + std::to_string(getpid()) + "-" + std::to_string(made++) + ".txt");
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;
    ~TemporaryFile() {
        std::filesystem::remove(path_);
    }
    std::string path() const {
        return path_.string();
    }

  private:
    std::filesystem::path path_;
};

std::vector<Extraction> extracted_by_number_input(const std::string &text) {
    TemporaryFile file(text);
    // Opened as the runtime opens standard input: text mode on Windows.
    int descriptor = open(file.path().c_str(), O_RDONLY);
    EXPECT_GE(descriptor, 0);
    std::vector<std::int32_t> values;
    std::vector<Extraction> done = extracted_from_descriptor(descriptor, values);
    close(descriptor);
    return done;
}

const std::vector<std::string_view> tokens = [] {
    std::vector<std::string_view> all(std::begin(number_tokens), std::end(number_tokens));
    all.insert(all.end(), std::begin(junk_tokens), std::end(junk_tokens));
    return all;
}();
const std::string_view blanks[] = {" ", "\t", "\n", "\v", "\f", "\r", "\r\n", "  \n\t", ""};

std::string generated_text(std::mt19937 &random, std::size_t pieces) {
    auto pick = [&](auto &from) {
        return from[std::uniform_int_distribution<std::size_t>(0, std::size(from) - 1)(random)];
    };
    std::string text;
    for (std::size_t k = 0; k < pieces; ++k) {
        text += pick(blanks);
        text += pick(tokens);
    }
    if (random() % 2 == 0) {
        text += pick(blanks);
    }
    return text;
}

TEST(NumberInput, ExtractsAsTheLibraryDoesEveryToken) {
    for (std::string_view token : tokens) {
        for (std::string_view after : {"", " ", "\n", "x"}) {
            std::string text = std::string(token) + std::string(after);
            EXPECT_EQ(extracted_by_number_input(text), extracted_by_library(text))
                << testing::PrintToString(text);
        }
    }
}

TEST(NumberInput, ExtractsAsTheLibraryDoesGeneratedText) {
    std::mt19937 random(20261220);
    for (int k = 0; k < 400; ++k) {
        std::string text = generated_text(random, random() % 12);
        ASSERT_EQ(extracted_by_number_input(text), extracted_by_library(text))
            << testing::PrintToString(text);
    }
}

// Longer than one read: numbers and white space cut at every place.
TEST(NumberInput, ReadsAcrossTheEndsOfItsBuffer) {
    std::mt19937 random(17);
    constexpr std::size_t block = NumberInput::block_size;
    for (std::size_t length : {block - 1, block, block + 1, 3 * block + 5}) {
        std::string text;
        std::uniform_int_distribution<std::int32_t> any(INT_MIN, INT_MAX);
        while (text.size() < length) {
            text += std::string(random() % 3, ' ') + std::to_string(any(random)) + " ";
        }
        text.resize(length);
        EXPECT_EQ(extracted_by_number_input(text), extracted_by_library(text))
            << "length " << length;
    }
}

// Numbers too long for 32 bits whose digits run over the end of one read:
// the magnitude must stay clamped while the rest of them come in.
TEST(NumberInput, ClampsNumbersThatRunAcrossTheEndOfItsBuffer) {
    for (std::string_view number : {"387381625547900583978", "-99999999999999999999999",
                                    "00000000000000000002147483648", "18446744073709551617"}) {
        constexpr std::size_t block = NumberInput::block_size;
        for (std::size_t start = block - number.size() - 1; start <= block + 1; ++start) {
            std::string text = "2";
            text.append(start - 1, ' ').append(number).append(" 5\n");
            ASSERT_EQ(extracted_by_number_input(text), extracted_by_library(text))
                << number << " from byte " << start;
        }
    }
}

// The bytes that the scan of digits runs into: every one but Ctrl-Z (left
// out, as above). Under an emulator, where each text is a file read through
// the C runtime, only the digits' ends and neighbours, the blanks, the signs
// and the high bit: the scan is the same code that the native tree's run
// takes through every byte.
std::vector<int> bytes_after_digits() {
#if SORTER_UNDER_EMULATOR
    return {0x00, '\t', ' ', '+', '-',                    // nothing, blanks, signs
            '/',  '0',  '9', ':', '0' | 0x80, '9' | 0x80, // the digits' ends and neighbours
            0x7F, 0x80, 0xFF};
#else
    std::vector<int> bytes;
    for (int byte = 0; byte <= 0xFF; ++byte) {
        if (byte != 0x1A) {
            bytes.push_back(byte);
        }
    }
    return bytes;
#endif
}

// Every byte right after a run of digits, at every place in the two
// eight-byte words read at once and the one after: only 0 to 9 may carry the
// number on.
TEST(NumberInput, EndsDigitsAtEveryOtherByte) {
    const std::vector<int> bytes = bytes_after_digits();
    for (int digits = 1; digits <= 20; ++digits) {
        for (int byte : bytes) {
            std::string text = std::string("12345678901234567890").substr(0, digits) +
                               static_cast<char>(byte) + "00000000 7 12345678";
            ASSERT_EQ(extracted_by_number_input(text), extracted_by_library(text))
                << digits << " digits, then byte " << byte;
        }
    }
}

// The numbers after a failure are there to be read, and must not be.
TEST(NumberInput, StoresNothingOnceFailed) {
    for (const char *text : {"x 5 6", "99999999999 5 6", "-2147483649 5 6", "+ 5 6", "-\n5 6"}) {
        TemporaryFile file(text);
        int descriptor = open(file.path().c_str(), O_RDONLY);
        NumberInput input(descriptor);
        std::int32_t value = untouched;
        EXPECT_TRUE(input.extract(value)) << text;
        EXPECT_TRUE(input.failed()) << text;
        for (int again = 0; again < 2; ++again) {
            value = untouched;
            EXPECT_FALSE(input.extract(value)) << text;
            EXPECT_EQ(value, untouched) << text;
        }
        close(descriptor);
    }
}

TEST(NumberInput, NothingToReadEndsAtOnce) {
    EXPECT_EQ(extracted_by_number_input(""), (std::vector<Extraction>{{untouched, true, true}}));
    NumberInput closed(-1);
    std::int32_t value = untouched;
    EXPECT_FALSE(closed.extract(value));
    EXPECT_EQ(value, untouched);
}

std::string written_by(const std::vector<std::int32_t> &values) {
    std::FILE *out = std::tmpfile();
    EXPECT_TRUE(write_numbers(out, values));
    std::string text(static_cast<std::size_t>(std::ftell(out)), '\0');
    std::rewind(out);
    EXPECT_EQ(std::fread(text.data(), 1, text.size(), out), text.size());
    std::fclose(out);
    return text;
}

TEST(WriteNumbers, WritesAsTheLibraryDoes) {
    std::mt19937 random(23);
    std::uniform_int_distribution<std::int32_t> any(INT_MIN, INT_MAX);
    // Each length's first and last value, either sign.
    std::vector<std::int32_t> values = {0, INT_MIN, INT_MAX, INT_MIN + 1};
    for (std::int32_t power = 1; power <= 100000000; power *= 10) {
        for (std::int32_t value : {power * 10 - 1, power * 10}) {
            values.insert(values.end(), {value, -value});
        }
    }
    const std::size_t fixed = values.size();
    // Enough to fill several buffers.
    while (values.size() * 12 < 3 * written_block_size) {
        values.push_back(any(random) >> (random() % 32));
    }
    for (std::size_t count : std::initializer_list<std::size_t>{0, 1, fixed, values.size()}) {
        std::vector<std::int32_t> some(values.begin(), values.begin() + count);
        std::ostringstream expected;
        for (std::int32_t value : some) {
            expected << value << ' ';
        }
        EXPECT_EQ(written_by(some), expected.str()) << count << " values";
    }
}

// Values of every length and sign land at every place before the end of the
// writer's buffer, so that each must fit in the room left there.
TEST(WriteNumbers, FitsEveryValueAtTheEndOfItsBuffer) {
    const std::vector<std::int32_t> landing = {
        INT_MIN, INT_MAX, -1000000000, 1000000000, -123456789, 12345678, -1234567, 123456,
        -12345,  1234,    -123,        12,         -1,         0,        INT_MIN,  -7};
    for (std::size_t before = written_block_size - 40; before <= written_block_size; ++before) {
        // "1 " and "10 " make up any length from 2 bytes on.
        std::vector<std::int32_t> values(before / 2 - before % 2, 1);
        values.insert(values.end(), before % 2, 10);
        values.insert(values.end(), landing.begin(), landing.end());
        std::ostringstream expected;
        for (std::int32_t value : values) {
            expected << value << ' ';
        }
        ASSERT_EQ(written_by(values), expected.str()) << before << " bytes before them";
    }
}

TEST(WriteNumbers, ReportsOutputThatFails) {
#ifdef _WIN32
    GTEST_SKIP() << "no device that is always full";
#else
    struct Case {
        const char *name;
        std::vector<std::int32_t> values;
        bool unbuffered;
    };
    const Case cases[] = {
        {"many values, failing in the middle", std::vector<std::int32_t>(5000, -2147483647), false},
        {"a few, all in the last write, nothing held back by stdio", {1, 2, 3}, true},
    };
    for (const Case &test_case : cases) {
        SCOPED_TRACE(test_case.name);
        std::FILE *full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        if (test_case.unbuffered) {
            std::setvbuf(full, nullptr, _IONBF, 0);
        }
        EXPECT_FALSE(write_numbers(full, test_case.values));
        std::fclose(full);
    }
#endif
}

} // namespace
