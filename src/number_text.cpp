#include "number_text.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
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

} // namespace

bool NumberInput::refill() {
    if (at_end_) {
        return false;
    }
    const long got = read_some(descriptor_, buffer_, block_size);
    if (got <= 0) {
        at_end_ = true;
        return false;
    }
    next_ = 0;
    filled_ = static_cast<std::size_t>(got);
    buffer_[filled_] = 0;
    return true;
}

bool NumberInput::extract_with_reads(std::int32_t &value) {
    using namespace number_text;
    if (failed_ || at_end_) {
        failed_ = true;
        return false;
    }
    std::size_t at = next_;
    for (;;) {
        while (is_blank(buffer_[at])) {
            ++at;
        }
        if (at < filled_) {
            break;
        }
        next_ = at;
        if (!refill()) {
            failed_ = true;
            return false;
        }
        at = 0;
    }
    const unsigned char first = buffer_[at];
    const bool negative = first == '-';
    at += negative || first == '+';
    // Past the limit the magnitude stays at limit + 1; the digits after it
    // are still read, as the library reads them.
    const std::uint64_t past_limit = negative ? 2147483649U : 2147483648U;
    std::uint64_t magnitude = 0;
    bool any_digit = false;
    // While the digits fill whole words, or run to the end of what was read
    // (as may a sign), the number may go on.
    int run = 8;
    while (run == 8 || at == filled_) {
        if (at == filled_) {
            next_ = at;
            if (!refill()) {
                break;
            }
            at = 0;
        }
        run = leading_digits(buffer_ + at);
        magnitude = std::min(magnitude * powers_of_ten[run] + value_of_digits(buffer_ + at, run),
                             past_limit);
        at += static_cast<std::size_t>(run);
        any_digit = any_digit || run != 0;
    }
    next_ = at;
    if (any_digit) {
        store(value, negative, magnitude);
    } else {
        value = 0;
        failed_ = true;
    }
    return true;
}

namespace {

constexpr auto two_digits = [] {
    std::array<char, 200> pairs{};
    for (int k = 0; k < 100; ++k) {
        pairs[static_cast<std::size_t>(2 * k)] = static_cast<char>('0' + k / 10);
        pairs[static_cast<std::size_t>(2 * k + 1)] = static_cast<char>('0' + k % 10);
    }
    return pairs;
}();

int decimal_length(std::uint32_t magnitude) {
    if (magnitude < 100000) {
        return magnitude < 100     ? (magnitude < 10 ? 1 : 2)
               : magnitude < 1000  ? 3
               : magnitude < 10000 ? 4
                                   : 5;
    }
    return magnitude < 1000000      ? 6
           : magnitude < 10000000   ? 7
           : magnitude < 100000000  ? 8
           : magnitude < 1000000000 ? 9
                                    : 10;
}

// Writes `value` in decimal at `to`, two digits at a time from the end;
// returns the end.
char *write_decimal(char *to, std::int32_t value) {
    *to = '-';
    to += value < 0;
    std::uint32_t magnitude = static_cast<std::uint32_t>(value);
    magnitude = value < 0 ? 0U - magnitude : magnitude;
    char *const end = to + decimal_length(magnitude);
    char *at = end;
    while (magnitude >= 100) {
        at -= 2;
        std::memcpy(at, two_digits.data() + 2 * (magnitude % 100), 2);
        magnitude /= 100;
    }
    if (magnitude >= 10) {
        std::memcpy(at - 2, two_digits.data() + 2 * magnitude, 2);
    } else {
        at[-1] = static_cast<char>('0' + magnitude);
    }
    return end;
}

} // namespace

// Once a write has failed, nothing more is handed to the output.
bool write_numbers(std::FILE *out, std::span<const std::int32_t> values) {
    // Static: on the stack, every page of it would be touched at the start.
    static char text[written_block_size];
    constexpr std::size_t longest = sizeof "-2147483648"; // and its space
    std::size_t used = 0;
    auto write_out = [&] {
        bool written = std::ferror(out) == 0 && std::fwrite(text, 1, used, out) == used;
        used = 0;
        return written;
    };
    for (std::int32_t value : values) {
        char *end = write_decimal(text + used, value);
        *end++ = ' ';
        used = static_cast<std::size_t>(end - text);
        if (sizeof text - used < longest && !write_out()) {
            return false;
        }
    }
    return write_out();
}
