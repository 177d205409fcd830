#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

// Whole numbers from a file descriptor, read as the standard streams'
// formatted extraction of a 32-bit integer reads them: white space skipped,
// an optional sign, decimal digits. It reads what is there, a buffer at a
// time, and never waits for more than the next number needs.
class NumberInput {
  public:
    explicit NumberInput(int descriptor) : descriptor_(descriptor) {}

    // Stores the next number and returns true. Text that is no number stores
    // 0, and a number beyond 32 bits the nearest limit; both fail the input.
    // Once the input has failed or ended, stores nothing and returns false.
    bool extract(std::int32_t &value);

    bool failed() const {
        return failed_;
    }
    bool at_end() const {
        return at_end_;
    }

  private:
    // The next byte, or -1 at the end of the input.
    int peek() {
        return next_ < filled_ ? buffer_[next_] : refill();
    }
    int refill();

    int descriptor_;
    bool failed_ = false;
    bool at_end_ = false;
    std::size_t next_ = 0;
    std::size_t filled_ = 0;
    unsigned char buffer_[4096];
};

// Writes each value in decimal followed by one space; false when the output
// could not take them all.
bool write_numbers(std::FILE *out, std::span<const std::int32_t> values);
