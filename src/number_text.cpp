#include "number_text.hpp"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// The runtime's own read: on Windows it keeps text mode, so line ends arrive
// as one byte and a Ctrl-Z byte ends the input, as the runtime's stdin has it.
long read_some(int descriptor, unsigned char *into, std::size_t size) {
#ifdef _WIN32
    return _read(descriptor, into, static_cast<unsigned>(size));
#else
    ssize_t got;
    do {
        got = read(descriptor, into, size);
    } while (got < 0 && errno == EINTR);
    return static_cast<long>(got);
#endif
}

bool is_blank(int byte) {
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

// Eight bytes at a time, as one 64-bit word whose lowest byte comes first.
std::uint64_t eight_bytes(const unsigned char *from) {
    std::uint64_t word;
    std::memcpy(&word, from, sizeof word);
    return std::endian::native == std::endian::little ? word : __builtin_bswap64(word);
}

constexpr std::uint64_t every_byte(std::uint8_t byte) {
    return 0x0101010101010101ULL * byte;
}

// How many of the eight bytes, from the first, are decimal digits.
int leading_digits(const unsigned char *from) {
    const std::uint64_t offset = eight_bytes(from) ^ every_byte('0'); // digits become 0 to 9
    // A byte's top bit: set when it is 10 or more; the mask keeps the sum in its byte.
    const std::uint64_t not_digits =
        (((offset & every_byte(0x7F)) + every_byte(0x76)) | offset) & every_byte(0x80);
    return not_digits == 0 ? 8 : std::countr_zero(not_digits) / 8;
}

// The number that the first `count` bytes, all digits, spell: the digits
// moved to the word's top end, as if after leading zeros, then combined in
// pairs, fours and eights.
std::uint64_t value_of_digits(const unsigned char *from, int count) {
    if (count == 0) {
        return 0;
    }
    std::uint64_t word = (eight_bytes(from) & every_byte(0x0F)) << (8 * (8 - count));
    word = (word * 10 + (word >> 8)) & 0x00FF00FF00FF00FFULL;
    word = (word * 100 + (word >> 16)) & 0x0000FFFF0000FFFFULL;
    return (word * 10000 + (word >> 32)) & 0xFFFFFFFFULL;
}

constexpr std::uint64_t powers_of_ten[] = {1,      10,      100,      1000,     10000,
                                           100000, 1000000, 10000000, 100000000};

} // namespace

int NumberInput::refill() {
    if (at_end_) {
        return -1;
    }
    long got = read_some(descriptor_, buffer_, sizeof buffer_);
    next_ = 0;
    filled_ = got > 0 ? static_cast<std::size_t>(got) : 0;
    at_end_ = got <= 0;
    return at_end_ ? -1 : buffer_[0];
}

bool NumberInput::extract(std::int32_t &value) {
    if (failed_ || at_end_) {
        failed_ = true;
        return false;
    }
    int byte = peek();
    while (is_blank(byte)) {
        ++next_;
        byte = peek();
    }
    if (byte < 0) {
        failed_ = true;
        return false;
    }
    // Signs come either way at random: no branch on which.
    const bool negative = byte == '-';
    const bool signed_number = negative || byte == '+';
    // A sign at the buffer's end: the digit loop below refills.
    next_ += signed_number;
    // Past the limit the magnitude stays at limit + 1; the digits after it
    // are still read, as the library reads them.
    const std::uint64_t limit = negative ? 2147483648U : 2147483647U;
    std::uint64_t magnitude = 0;
    bool any_digit = false;
    for (;;) {
        // On locals, which the compiler keeps in registers.
        std::size_t at = next_;
        const std::size_t start = at;
        while (filled_ - at >= 8) {
            const int digits = leading_digits(buffer_ + at);
            magnitude =
                std::min(magnitude * powers_of_ten[digits] + value_of_digits(buffer_ + at, digits),
                         limit + 1);
            at += static_cast<std::size_t>(digits);
            if (digits < 8) {
                break;
            }
        }
        for (; at < filled_; ++at) {
            unsigned digit = buffer_[at] - unsigned{'0'};
            if (digit > 9) {
                break;
            }
            magnitude = std::min(magnitude * 10 + digit, limit + 1);
        }
        any_digit = any_digit || at != start;
        next_ = at;
        if (at < filled_ || refill() < 0) {
            break;
        }
    }
    if (!any_digit) {
        value = 0;
        failed_ = true;
    } else if (magnitude > limit) {
        value = negative ? INT32_MIN : INT32_MAX;
        failed_ = true;
    } else {
        value = negative ? static_cast<std::int32_t>(0U - static_cast<std::uint32_t>(magnitude))
                         : static_cast<std::int32_t>(magnitude);
    }
    return true;
}

// Once a write has failed, nothing more is handed to the output.
bool write_numbers(std::FILE *out, std::span<const std::int32_t> values) {
    char text[4096];
    constexpr std::size_t longest = sizeof "-2147483648"; // and its space
    std::size_t used = 0;
    auto write_out = [&] {
        bool written = std::ferror(out) == 0 && std::fwrite(text, 1, used, out) == used;
        used = 0;
        return written;
    };
    for (std::int32_t value : values) {
        // One byte is kept back for the space.
        char *end = std::to_chars(text + used, text + sizeof text - 1, value).ptr;
        *end++ = ' ';
        used = static_cast<std::size_t>(end - text);
        if (sizeof text - used < longest && !write_out()) {
            return false;
        }
    }
    return write_out();
}
