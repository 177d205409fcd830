#pragma once

// The Windows programs' stack guard, from what KERNEL32 tells at the entry
// point: a pure function, so that the tests see every input count.

#include <cstdint>

struct GuardSources {
    std::uint64_t time; // the system time, in 100 ns since 1601
    std::uint32_t process_id;
    std::uint32_t thread_id;
    std::uint64_t counter; // the performance counter
    std::uint64_t address; // where the image was loaded, at random
};

// SplitMix64's finaliser: each bit in changes about half the bits out, so
// that no input is lost under the zero byte below, as the low bits of a
// process id, always a multiple of 4, would be in a plain exclusive or.
constexpr std::uint64_t guard_mix(std::uint64_t x) {
    x = (x ^ x >> 30) * 0xBF58476D1CE4E5B9;
    x = (x ^ x >> 27) * 0x94D049BB133111EB;
    return x ^ x >> 31;
}

constexpr std::uint64_t stack_guard_from(const GuardSources &sources) {
    std::uint64_t seed = guard_mix(sources.time);
    seed = guard_mix(seed ^ (std::uint64_t{sources.thread_id} << 32 | sources.process_id));
    seed = guard_mix(seed ^ sources.counter);
    seed = guard_mix(seed ^ sources.address);
    // A zero low byte ends a string copy before it can write the guard back.
    return seed & ~std::uint64_t{0xFF};
}
