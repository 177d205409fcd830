/*
 * Runs the sort and its single passes on written-out and generated arrays, and compares the
 * results with known answers, with std::sort or with the plain pass. The parameterized suites take
 * their paths from exchange_pass_paths(), whose order matters: the first entry that runs here must
 * be the one exchange_sort takes, and the last is the plain loop that serves as the reference.
 * Generated arrays come from shaped, driven by generators with fixed seeds, so a failure recurs on
 * the next run of the same build.
 */
#include "exchange_sort.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <iostream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

// Names a path in test output.
void PrintTo(const ExchangePassPath &path, std::ostream *out) {
    *out << path.name;
}

namespace {

using Values = std::vector<std::int32_t>;

std::int32_t size_of(const Values &values) {
    return static_cast<std::int32_t>(values.size());
}

enum class Shape { random, few_distinct, extremes, runs, ascending, descending };
constexpr Shape shapes[] = {Shape::random, Shape::few_distinct, Shape::extremes,
                            Shape::runs,   Shape::ascending,    Shape::descending};

// The enumerator's value is the index, so the names must stay in the order of Shape.
std::string name_of(Shape shape) {
    constexpr const char *names[] = {"random", "few distinct", "extremes",
                                     "runs",   "ascending",    "descending"};
    return names[static_cast<int>(shape)];
}

Values shaped(Shape shape, std::size_t length, std::mt19937 &random) {
    std::uniform_int_distribution<std::int32_t> any(INT_MIN, INT_MAX);
    Values values(length);
    std::int32_t step = 0;
    for (std::size_t k = 0; k < length; ++k) {
        switch (shape) {
        case Shape::few_distinct:
            values[k] = static_cast<std::int32_t>(random() % 4);
            break;
        case Shape::extremes:
            // About one value in three is an extreme, which makes duplicates of both limits likely
            // even in short arrays.
            values[k] =
                random() % 3 == 0 ? std::array{INT_MIN, INT_MAX}[random() % 2] : any(random);
            break;
        case Shape::runs: // that rise, fall or stand still, about 10 values long
            if (random() % 10 == 0) {
                // The new step may equal the old one, so a run can last longer. Steps of at most 1
                // from 0 keep values within the length, far from overflow.
                step = std::array{-1, 0, 1}[random() % 3];
            }
            values[k] = (k == 0 ? 0 : values[k - 1]) + step;
            break;
        default:
            values[k] = any(random);
            break;
        }
    }
    if (shape == Shape::ascending) {
        std::sort(values.begin(), values.end());
    }
    if (shape == Shape::descending) {
        // Sorting ascending through reverse iterators leaves the largest value at the front.
        std::sort(values.rbegin(), values.rend());
    }
    return values;
}

TEST(ExchangeSort, NonPositiveCountTouchesNothing) {
    Values values = {3, 2, 1};
    exchange_sort(values.data(), 0);
    exchange_sort(values.data(), -1);
    exchange_sort(values.data(), INT_MIN);
    EXPECT_EQ(values, (Values{3, 2, 1}));
}

TEST(ExchangeSort, SortsOnlyTheFirstCountValues) {
    // The 6 and 5 past the count are smaller than all before them, so a pass that looked too far
    // would pull them in.
    Values values = {9, 8, 7, 6, 5};
    exchange_sort(values.data(), 3);
    EXPECT_EQ(values, (Values{7, 8, 9, 6, 5}));
}

TEST(ExchangeSort, TakesTheFirstPathThatRunsHere) {
    const ExchangePassPath &chosen = chosen_exchange_pass_path();
    for (const ExchangePassPath &path : exchange_pass_paths()) {
        if (path.runs_here()) {
            EXPECT_STREQ(chosen.name, path.name);
            break;
        }
    }
    std::cout << "exchange_sort takes the " << chosen.name << " path\n";
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name, and the names
// must be distinct once the dots are gone.
std::string path_name(const testing::TestParamInfo<ExchangePassPath> &info) {
    std::string name = info.param.name;
    std::erase(name, '.');
    return name;
}

class PathTest : public testing::TestWithParam<ExchangePassPath> {
  protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so no pass is called on a processor
        // that lacks its instructions.
        if (!GetParam().runs_here()) {
            GTEST_SKIP() << "this processor lacks " << GetParam().name;
        }
    }

    // Takes its argument by value, so the caller's input is still intact for the failure message.
    Values sorted(Values values) const {
        exchange_sort_with(GetParam().pass, values.data(), size_of(values));
        return values;
    }
};

// The whole sort on every path, the plain loop among them.
using ExchangeSortPaths = PathTest;

TEST_P(ExchangeSortPaths, SmallCases) {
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
        EXPECT_EQ(sorted(input), expected) << testing::PrintToString(input);
    }
}

TEST_P(ExchangeSortPaths, PassesExchangeInTheGivenOrder) {
    Values values = {5, 1, 4, 2, 8};
    // The pass for 1 exchanges 5 with 4, then 4 with 2, giving 1 2 5 4 8. Selecting the minimum
    // and exchanging once would give 1 2 4 5 8, also on the way to a sorted array but not the
    // required order.
    const Values after_each_pass[] = {
        {1, 5, 4, 2, 8}, {1, 2, 5, 4, 8}, {1, 2, 4, 5, 8}, {1, 2, 4, 5, 8}, {1, 2, 4, 5, 8}};
    for (std::int32_t first = 0; first < size_of(values); ++first) {
        GetParam().pass(values.data(), size_of(values), first);
        EXPECT_EQ(values, after_each_pass[first]) << "after the pass for " << first;
    }
    // Here 3 2 1 becomes 2 3 1, then 1 3 2; a single exchange with the minimum would leave 1 2 3.
    Values reversed = {3, 2, 1};
    GetParam().pass(reversed.data(), 3, 0);
    EXPECT_EQ(reversed, (Values{1, 3, 2}));
}

TEST_P(ExchangeSortPaths, AgreesWithStdSort) {
    std::mt19937 random(7);
    // Takes each length from 0 to 40, then steps of 37: 77, 114 and so on up to 299.
    for (std::size_t length = 0; length <= 300; length += length < 40 ? 1 : 37) {
        for (Shape shape : shapes) {
            Values values = shaped(shape, length, random);
            Values expected = values;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(sorted(values), expected) << "length " << length << ", " << name_of(shape);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, ExchangeSortPaths, testing::ValuesIn(exchange_pass_paths()),
                         path_name);

// Each pass of every vector path leaves the array exactly as the plain pass
// leaves it, not only at the end of the sort.
class VectorPasses : public PathTest {
  protected:
    static void expect_same_passes(Values values) {
        const ExchangePass plain = exchange_pass_paths().back().pass;
        Values expected = values;
        for (std::int32_t first = 0; first < size_of(values); ++first) {
            plain(expected.data(), size_of(expected), first);
            GetParam().pass(values.data(), size_of(values), first);
            // Stops at the first pass that differs, since later ones would only repeat the damage.
            // The assertion returns from this function alone, so callers go on unless they check
            // for the failure.
            ASSERT_EQ(values, expected) << "after the pass for " << first;
        }
    }

    static void expect_same_passes_on_every_shape(std::size_t length, std::mt19937 &random) {
        for (Shape shape : shapes) {
            // Names the array in any failure reported from expect_same_passes, which knows neither
            // its length nor its shape.
            SCOPED_TRACE("length " + std::to_string(length) + ", " + name_of(shape));
            expect_same_passes(shaped(shape, length, random));
        }
    }
};

TEST_P(VectorPasses, MatchThePlainPassOnEveryLengthTo100) {
    std::mt19937 random(11);
    for (std::size_t length = 0; length <= 100 && !HasFatalFailure(); ++length) {
        expect_same_passes_on_every_shape(length, random);
    }
}

TEST_P(VectorPasses, MatchThePlainPassOnLongArrays) {
    std::mt19937 random(13);
    // Divided by 8 these lengths leave 0, 7 and 5, so the values left over after whole groups
    // vary.
    for (std::size_t length : {1000, 1031, 2053}) {
        expect_same_passes_on_every_shape(length, random);
    }
}

// All but the last entry, the plain loop, which would only be compared with itself. The two ends
// come from separate calls, so exchange_pass_paths must return the same range each time.
const std::vector<ExchangePassPath> vector_paths(exchange_pass_paths().begin(),
                                                 exchange_pass_paths().end() - 1);

INSTANTIATE_TEST_SUITE_P(Paths, VectorPasses, testing::ValuesIn(vector_paths), path_name);
// A build for a processor without vector passes has none to compare.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(VectorPasses);

} // namespace
