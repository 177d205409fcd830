// The sort in narrower lanes where its copy's storage cannot be had: linked
// with malloc wrapped (-Wl,--wrap=malloc), so that every allocation of the
// core fails here, it must sort in 32 bits instead, to the same result.

#include "exchange_paths.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {
int refused = 0;
} // namespace

extern "C" void *__wrap_malloc(std::size_t) {
    ++refused;
    return nullptr;
}

namespace {

TEST(ExchangeSortWithoutMemory, SortsInThirtyTwoBitsWhereTheCopyCannotBeHad) {
    std::mt19937 random(41);
    int narrowed = 0;
    for (const ExchangePath &path : exchange_paths()) {
        if (!path.runs_on(this_processor())) {
            continue;
        }
        SCOPED_TRACE(std::string(path.name) + " " + path.tuning);
        for (std::uint32_t range : {255u, 65535u}) {
            std::vector<std::int32_t> values(3000);
            std::uniform_int_distribution<std::int32_t> within(
                -7, static_cast<std::int32_t>(range) - 7);
            for (std::int32_t &value : values) {
                value = within(random);
            }
            values[10] = -7;
            values[20] = static_cast<std::int32_t>(range) - 7;
            std::vector<std::int32_t> expected = values;
            std::sort(expected.begin(), expected.end());
            const int count = static_cast<int>(values.size());
            const int refused_before = refused;
            exchange_sort_with(path, values.data(), count);
            EXPECT_EQ(values, expected) << "range " << range;
            const bool narrows = lane_bits_for(path, count, range) < 32;
            EXPECT_EQ(refused - refused_before, narrows ? 1 : 0) << "range " << range;
            narrowed += narrows;
        }
    }
    // This processor has no narrow lanes at all: nothing was tried.
    if (narrowed == 0) {
        GTEST_SKIP() << "this processor has no path with narrower lanes";
    }
}

} // namespace
