#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>

namespace number_text {

inline bool is_blank(unsigned char byte) {
    return byte == ' ' || static_cast<unsigned char>(byte - '\t') <= '\r' - '\t';
}

// Eight bytes at a time, as one 64-bit word whose lowest byte comes first.
inline std::uint64_t eight_bytes(const unsigned char *from) {
    std::uint64_t word;
    std::memcpy(&word, from, sizeof word);
    return std::endian::native == std::endian::little ? word : __builtin_bswap64(word);
}

constexpr std::uint64_t every_byte(std::uint8_t byte) {
    return 0x0101010101010101ULL * byte;
}

// How many of the eight bytes, from the first, are decimal digits.
inline int leading_digits(const unsigned char *from) {
    const std::uint64_t offset = eight_bytes(from) ^ every_byte('0'); // digits become 0 to 9
    // A byte's top bit: set when it is 10 or more; the mask keeps the sum in its byte.
    const std::uint64_t not_digits =
        (((offset & every_byte(0x7F)) + every_byte(0x76)) | offset) & every_byte(0x80);
    return not_digits == 0 ? 8 : std::countr_zero(not_digits) / 8;
}

// The number that the first `count` bytes, all digits, spell: the digits
// moved to the word's top end, as if after leading zeros (in two shifts, so
// that a count of 0 moves them all out), then combined in pairs, fours and
// eights.
inline std::uint64_t value_of_digits(const unsigned char *from, int count) {
    const int half_shift = 4 * (8 - count);
    std::uint64_t word = (eight_bytes(from) & every_byte(0x0F)) << half_shift << half_shift;
    word = (word * 10 + (word >> 8)) & 0x00FF00FF00FF00FFULL;
    word = (word * 100 + (word >> 16)) & 0x0000FFFF0000FFFFULL;
    return (word * 10000 + (word >> 32)) & 0xFFFFFFFFULL;
}

inline constexpr std::uint64_t powers_of_ten[] = {1,      10,      100,      1000,     10000,
                                                  100000, 1000000, 10000000, 100000000};

} // namespace number_text

// Whole numbers from a file descriptor, read as the standard streams'
// formatted extraction of a 32-bit integer reads them: white space skipped,
// an optional sign, decimal digits. It reads what is there, a buffer at a
// time, and never waits for more than the next number needs.
class NumberInput {
  public:
    // One read's most. Large, for files and pipes; an instance with static
    // storage touches its pages only as input fills them.
    static constexpr std::size_t block_size = 65536;

    explicit constexpr NumberInput(int descriptor) : descriptor_(descriptor) {}

    // Stores the next number and returns true. Text that is no number stores
    // 0, and a number beyond 32 bits the nearest limit; both fail the input.
    // Once the input has failed or ended, stores nothing and returns false.
    bool extract(std::int32_t &value) {
        using namespace number_text;
        // Here, inline, the usual number: up to 15 digits, ended by a byte
        // that was read. Everything else, from the same place, out of line;
        // at the end of the input, too, where nothing is left to read here.
        std::size_t at = next_;
        while (is_blank(buffer_[at])) {
            ++at;
        }
        const unsigned char first = buffer_[at];
        const bool negative = first == '-';
        at += negative || first == '+';
        const int high = leading_digits(buffer_ + at);
        const int low = high == 8 ? leading_digits(buffer_ + at + 8) : 0;
        const std::size_t end = at + static_cast<std::size_t>(high + low);
        if (failed_ || high == 0 || low == 8 || end >= filled_) {
            return extract_with_reads(value);
        }
        const std::uint64_t magnitude = value_of_digits(buffer_ + at, high) * powers_of_ten[low] +
                                        value_of_digits(buffer_ + at + 8, low);
        next_ = end;
        store(value, negative, magnitude);
        return true;
    }

    bool failed() const {
        return failed_;
    }
    bool at_end() const {
        return at_end_;
    }

  private:
    bool extract_with_reads(std::int32_t &value);
    // False at the end of the input, with nothing in the buffer changed.
    bool refill();

    // Past the limit, the nearest limit, and the input fails. Signs come
    // either way at random: no branch on which.
    void store(std::int32_t &value, bool negative, std::uint64_t magnitude) {
        const std::uint32_t minus = negative;
        if (magnitude > 2147483647U + minus) {
            value = negative ? INT32_MIN : INT32_MAX;
            failed_ = true;
        } else {
            value = static_cast<std::int32_t>(
                (static_cast<std::uint32_t>(magnitude) ^ (0U - minus)) + minus);
        }
    }

    int descriptor_;
    bool failed_ = false;
    bool at_end_ = false;
    std::size_t next_ = 0;
    std::size_t filled_ = 0;
    // What was read, then a zero byte, which ends every run of digits or
    // blanks without a check for the end, and room for a word read from it.
    unsigned char buffer_[block_size + 8] = {};
};

// The most write_numbers hands to the output in one write.
inline constexpr std::size_t written_block_size = 65536;

// Writes each value in decimal followed by one space; false when the output
// could not take them all.
bool write_numbers(std::FILE *out, std::span<const std::int32_t> values);
