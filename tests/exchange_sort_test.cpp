#include "exchange_sort.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using Values = std::vector<std::int32_t>;

Values sorted_by_exchange(Values values) {
    exchange_sort(values.data(), static_cast<std::int32_t>(values.size()));
    return values;
}

Values sorted_by_library(Values values) {
    std::sort(values.begin(), values.end());
    return values;
}

TEST(ExchangeSort, SmallCases) {
    const std::pair<Values, Values> cases[] = {
        {{}, {}},
        {{42}, {42}},
        {{1, 2, 3, 4}, {1, 2, 3, 4}},
        {{4, 3, 2, 1}, {1, 2, 3, 4}},
        {{7, 7, 7}, {7, 7, 7}},
        {{3, 3, 1}, {1, 3, 3}},
        {{5, 1, 4, 2, 8}, {1, 2, 4, 5, 8}},
        {{-5, 0, -1}, {-5, -1, 0}},
        {{INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}},
        {{INT_MIN, INT_MAX, 0, -1, 1}, {INT_MIN, -1, 0, 1, INT_MAX}},
    };
    for (const auto &[input, expected] : cases) {
        EXPECT_EQ(sorted_by_exchange(input), expected) << testing::PrintToString(input);
    }
}

TEST(ExchangeSort, NonPositiveCountTouchesNothing) {
    Values values = {3, 2, 1};
    exchange_sort(values.data(), 0);
    exchange_sort(values.data(), -1);
    exchange_sort(values.data(), INT_MIN);
    EXPECT_EQ(values, (Values{3, 2, 1}));
}

TEST(ExchangeSort, SortsOnlyTheFirstCountValues) {
    Values values = {9, 8, 7, 6, 5};
    exchange_sort(values.data(), 3);
    EXPECT_EQ(values, (Values{7, 8, 9, 6, 5}));
}

// Random arrays of every shape the sort meets: any values, a few distinct
// ones, the extremes, and runs that are already in order or reversed.
TEST(ExchangeSort, AgreesWithStdSort) {
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int32_t> any(INT_MIN, INT_MAX);
    for (int length = 0; length <= 300; length += length < 40 ? 1 : 37) {
        for (int shape = 0; shape < 5; ++shape) {
            Values values(static_cast<std::size_t>(length));
            for (std::int32_t &value : values) {
                switch (shape) {
                case 1:
                    value = any(random) % 3;
                    break;
                case 2:
                    value = std::array{INT_MIN, INT_MAX, 0, -1, 1}[random() % 5];
                    break;
                default:
                    value = any(random);
                    break;
                }
            }
            if (shape == 3) {
                std::sort(values.begin(), values.end());
            }
            if (shape == 4) {
                std::sort(values.rbegin(), values.rend());
            }
            EXPECT_EQ(sorted_by_exchange(values), sorted_by_library(values))
                << "length " << length << ", shape " << shape;
        }
    }
}

} // namespace
