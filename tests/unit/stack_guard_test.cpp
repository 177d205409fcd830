// The Windows programs' stack guard, from what it is seeded with.

#include "stack_guard.hpp"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>

namespace {

// As a process might see them.
constexpr GuardSources seen = {.time = 0x01DB53A1C9E4F6B7,
                               .process_id = 0x1F04,
                               .thread_id = 0x2A10,
                               .counter = 0x0000005D3C8B91E2,
                               .address = 0x00007FF6B2A10000};

TEST(StackGuard, EndsInAZeroByte) {
    std::mt19937_64 random(5);
    for (int k = 0; k < 10000; ++k) {
        const GuardSources sources = {.time = random(),
                                      .process_id = static_cast<std::uint32_t>(random()),
                                      .thread_id = static_cast<std::uint32_t>(random()),
                                      .counter = random(),
                                      .address = random()};
        EXPECT_EQ(stack_guard_from(sources) & 0xFF, 0u);
    }
}

// Each bit of each input, changed alone, changes the guard: two processes
// that differ in any of them get different guards.
TEST(StackGuard, EveryBitOfEveryInputChangesIt) {
    struct Input {
        const char *name;
        void (*flip)(GuardSources &, int bit);
        int bits;
    };
    const Input inputs[] = {
        {"time", [](GuardSources &s, int bit) { s.time ^= std::uint64_t{1} << bit; }, 64},
        {"process id", [](GuardSources &s, int bit) { s.process_id ^= 1u << bit; }, 32},
        {"thread id", [](GuardSources &s, int bit) { s.thread_id ^= 1u << bit; }, 32},
        {"counter", [](GuardSources &s, int bit) { s.counter ^= std::uint64_t{1} << bit; }, 64},
        {"address", [](GuardSources &s, int bit) { s.address ^= std::uint64_t{1} << bit; }, 64},
    };
    const std::uint64_t guard = stack_guard_from(seen);
    for (const Input &input : inputs) {
        for (int bit = 0; bit < input.bits; ++bit) {
            GuardSources changed = seen;
            input.flip(changed, bit);
            EXPECT_NE(stack_guard_from(changed), guard) << input.name << ", bit " << bit;
        }
    }
}

} // namespace
