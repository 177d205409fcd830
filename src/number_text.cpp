#include "number_text.hpp"

#include <cerrno>
#include <charconv>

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
    next_ += signed_number;
    if (signed_number && next_ == filled_) {
        refill();
    }
    // The magnitude stops growing once past the limit; the digits after it
    // are still read, as the library reads them.
    const std::uint64_t limit = negative ? 2147483648U : 2147483647U;
    std::uint64_t magnitude = 0;
    bool any_digit = false;
    for (;;) {
        for (; next_ < filled_; ++next_) {
            unsigned digit = buffer_[next_] - unsigned{'0'};
            if (digit > 9) {
                break;
            }
            any_digit = true;
            magnitude = magnitude <= limit ? magnitude * 10 + digit : magnitude;
        }
        if (next_ < filled_ || refill() < 0) {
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
