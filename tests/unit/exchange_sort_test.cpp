#include "exchange_paths.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <limits>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#if defined(__x86_64__)
#include <cpuid.h>
#endif
#if defined(__aarch64__) && defined(__linux__)
#include <asm/hwcap.h>
#include <sys/auxv.h>
#endif

// Names a path in test output.
void PrintTo(const ExchangePath &path, std::ostream *out) {
    *out << path.isa << ' ' << path.tuning;
}

namespace {

using Values = std::vector<std::int32_t>;

std::int32_t size_of(const Values &values) {
    return static_cast<std::int32_t>(values.size());
}

enum class Shape { random, few_distinct, extremes, only_extremes, runs, ascending, descending };
constexpr Shape shapes[] = {Shape::random,        Shape::few_distinct, Shape::extremes,
                            Shape::only_extremes, Shape::runs,         Shape::ascending,
                            Shape::descending};

std::string name_of(Shape shape) {
    constexpr const char *names[] = {"random", "few distinct", "extremes",  "only extremes",
                                     "runs",   "ascending",    "descending"};
    return names[static_cast<int>(shape)];
}

// In the lane type's own range: the values themselves, or their narrowed
// images.
template <class Lane = std::int32_t>
std::vector<Lane> shaped(Shape shape, std::size_t length, std::mt19937 &random) {
    constexpr Lane lowest = std::numeric_limits<Lane>::min();
    constexpr Lane highest = std::numeric_limits<Lane>::max();
    // The standard distributions take no 8-bit types.
    std::uniform_int_distribution<std::conditional_t<sizeof(Lane) < sizeof(int), int, Lane>> any(
        lowest, highest);
    std::vector<Lane> values(length);
    int step = 0;
    for (std::size_t k = 0; k < length; ++k) {
        switch (shape) {
        case Shape::few_distinct:
            values[k] = static_cast<Lane>(random() % 4);
            break;
        case Shape::extremes:
            values[k] = random() % 3 == 0 ? std::array{lowest, highest}[random() % 2]
                                          : static_cast<Lane>(any(random));
            break;
        case Shape::only_extremes: // equal values, all bits set or clear, met again and again
            values[k] = std::array{lowest, static_cast<Lane>(-1), highest}[random() % 3];
            break;
        case Shape::runs: // that rise, fall or stand still, about 10 values long
            if (random() % 10 == 0) {
                step = std::array{-1, 0, 1}[random() % 3];
            }
            values[k] = static_cast<Lane>((k == 0 ? 0 : values[k - 1]) + step);
            break;
        default:
            values[k] = static_cast<Lane>(any(random));
            break;
        }
    }
    if (shape == Shape::ascending) {
        std::sort(values.begin(), values.end());
    }
    if (shape == Shape::descending) {
        std::sort(values.rbegin(), values.rend());
    }
    return values;
}

const ExchangePath &plain_path() {
    return exchange_paths().back();
}

// The plain loop's pass for `first`, written out here as the reference.
template <class Lane> void reference_pass(std::vector<Lane> &values, std::int32_t first) {
    for (std::size_t j = static_cast<std::size_t>(first) + 1; j < values.size(); ++j) {
        if (values[static_cast<std::size_t>(first)] > values[j]) {
            std::swap(values[static_cast<std::size_t>(first)], values[j]);
        }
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
    std::mt19937 random(3);
    Values values = shaped(Shape::random, 500, random);
    Values expected = values;
    std::sort(expected.begin(), expected.begin() + 300);
    exchange_sort(values.data(), 300);
    EXPECT_EQ(values, expected);
}

// The path this processor must get, told by something other than CPUID: the
// run itself, for an emulated processor, or on Linux the kernel, which lists
// a processor's flags only for the register states it saves, and on arm64
// gives its hardware capabilities (under qemu-user, the emulated processor's).
// Empty where neither tells. Which tuning a core takes is its own table's
// test below.
std::string path_told_otherwise() {
    if (const char *told = std::getenv("SORTER_EXPECTED_PATH")) {
        return told;
    }
#if defined(__linux__) && defined(__x86_64__)
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line, flags;
    while (std::getline(cpuinfo, line) && flags.empty()) {
        flags = line.starts_with("flags") ? line.substr(line.find(':') + 1) + " " : flags;
    }
    auto has = [&](const std::string &flag) { return flags.find(" " + flag + " ") != flags.npos; };
    return has("avx512f") && has("avx512bw") ? "avx512"
           : has("avx2")                     ? "avx2"
           : has("sse4_1")                   ? "sse4.1"
                                             : "plain";
#elif defined(__aarch64__) && defined(__linux__)
    return (getauxval(AT_HWCAP) & HWCAP_ASIMD) != 0 ? "neon" : "plain";
#else
    return "";
#endif
}

TEST(ExchangeSort, TakesTheWidestPathTheSystemAllows) {
    const ExchangePath &chosen = chosen_exchange_path();
    std::cout << "exchange_sort takes the " << chosen.isa << " path, tuned " << chosen.tuning
              << "\n";
    const std::string expected = path_told_otherwise();
    if (expected.empty()) {
        GTEST_SKIP() << "nothing but CPUID tells this processor's path here";
    }
    EXPECT_EQ(chosen.isa, expected);
}

// Whatever path it takes, the sort itself and the plain loop come out as
// std::sort does.
TEST(ExchangeSort, AgreesWithStdSort) {
    std::mt19937 random(7);
    for (std::size_t length = 0; length <= 600; length += length < 40 ? 1 : 37) {
        for (Shape shape : shapes) {
            Values values = shaped(shape, length, random);
            Values expected = values;
            std::sort(expected.begin(), expected.end());
            Values by_the_sort = values;
            exchange_sort(by_the_sort.data(), size_of(by_the_sort));
            EXPECT_EQ(by_the_sort, expected) << "length " << length << ", " << name_of(shape);
            exchange_sort_with(plain_path(), values.data(), size_of(values));
            EXPECT_EQ(values, expected)
                << "plain loop, length " << length << ", " << name_of(shape);
        }
    }
}

// Family and model as the vendors number them, from leaf 1's EAX: the
// extended family counts on top of a base family of Fh only, and the
// extended model with a base family of 6 or Fh.
TEST(ProcessorReport, DecodesFamilyAndModel) {
    struct Row {
        const char *what;
        std::uint32_t leaf1_eax, family, model;
    };
    const Row rows[] = {
        {"AMD Zen 4", 0x00A10F11, 0x19, 0x11},
        {"AMD Zen 5", 0x00B00F21, 0x1A, 0x02},
        {"a family above 1Eh", 0x01100F00, 0x20, 0x00},
        {"the largest family", 0x0FF00F00, 0x10E, 0x00},
        {"Intel Sapphire Rapids, family 6", 0x000806F8, 0x06, 0x8F},
        {"base family 5, its extended bits not counted", 0x0FFF05A0, 0x05, 0x0A},
    };
    for (const Row &row : rows) {
        const ProcessorReport report{.leaf1_eax = row.leaf1_eax};
        EXPECT_EQ(family_of(report), row.family) << row.what;
        EXPECT_EQ(model_of(report), row.model) << row.what;
    }
}

#if defined(__x86_64__)
// What the crafted processor of ProcessorReport.AsksOnlyTheLeavesItHas
// answers, and which questions it was asked.
struct CraftedProcessor {
    std::uint32_t highest;
    bool osxsave;
    std::vector<std::uint32_t> leaves_asked;
    bool xcr0_asked;
} crafted;

// Every leaf holds words that tell it apart; one above the highest, words
// that no report may take, as a leaf that the processor lacks holds no
// meaning (Intel's answer with the highest leaf's words).
CpuidWords crafted_cpuid(std::uint32_t leaf) {
    crafted.leaves_asked.push_back(leaf);
    if (leaf == 0) {
        // "GenuineIntel", in EBX, EDX, ECX.
        return {crafted.highest, 0x756E6547, 0x6C65746E, 0x49656E69};
    }
    if (leaf > crafted.highest) {
        return {0xBAD0BAD0, 0xBAD0BAD0, 0xBAD0BAD0, 0xBAD0BAD0};
    }
    const std::uint32_t ecx = leaf == 1 && crafted.osxsave ? bit_OSXSAVE | 0x1001 : 0x1000 + leaf;
    return {0x100 + leaf, 0x200 + leaf, ecx, 0x400 + leaf};
}

std::uint64_t crafted_xcr0() {
    crafted.xcr0_asked = true;
    return 0xE7;
}

// The report decoded from CPUID's and XCR0's words: no leaf above the
// highest is asked or taken, and XCR0 only where leaf 1 says XGETBV is on.
TEST(ProcessorReport, AsksOnlyTheLeavesItHas) {
    struct Row {
        std::uint32_t highest;
        bool osxsave;
        std::vector<std::uint32_t> leaves_asked;
        ProcessorReport report; // but the vendor, GenuineIntel in every row
    };
    // Leaves 1 and 7 as crafted_cpuid gives them, and XCR0 where it is on.
    constexpr std::uint32_t off = 0x1001, on = bit_OSXSAVE | 0x1001;
    const ProcessorReport leaf1_off = {.leaf1_eax = 0x101, .leaf1_ecx = off};
    const ProcessorReport leaf1_on = {.leaf1_eax = 0x101, .leaf1_ecx = on, .xcr0 = 0xE7};
    ProcessorReport leaf7_off = leaf1_off;
    leaf7_off.leaf7_ebx = 0x207;
    leaf7_off.leaf7_ecx = 0x1007;
    ProcessorReport leaf7_on = leaf7_off;
    leaf7_on.leaf1_ecx = on;
    leaf7_on.xcr0 = 0xE7;
    const Row rows[] = {
        {0, true, {0}, {}},
        {1, false, {0, 1}, leaf1_off},
        {1, true, {0, 1}, leaf1_on},
        {6, true, {0, 1}, leaf1_on},
        {7, false, {0, 1, 7}, leaf7_off},
        {7, true, {0, 1, 7}, leaf7_on},
        {0x20, true, {0, 1, 7}, leaf7_on},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE("highest leaf " + std::to_string(row.highest) +
                     (row.osxsave ? ", XGETBV on" : ", XGETBV off"));
        crafted = {row.highest, row.osxsave, {}, false};
        const ProcessorReport report = report_from({crafted_cpuid, crafted_xcr0});
        EXPECT_STREQ(report.vendor, "GenuineIntel");
        EXPECT_EQ(crafted.leaves_asked, row.leaves_asked);
        EXPECT_EQ(report.leaf1_eax, row.report.leaf1_eax);
        EXPECT_EQ(report.leaf1_ecx, row.report.leaf1_ecx);
        EXPECT_EQ(report.leaf7_ebx, row.report.leaf7_ebx);
        EXPECT_EQ(report.leaf7_ecx, row.report.leaf7_ecx);
        EXPECT_EQ(report.xcr0, row.report.xcr0);
        EXPECT_EQ(crafted.xcr0_asked, row.report.xcr0 != 0);
    }
}

// The choice made from what a processor reports, for processors and systems
// that are not this one: a register set that the system does not save on a
// task switch is never chosen, whatever the processor has.
// A crafted report, and the path (and tuning) that it must get.
struct ChoiceRow {
    const char *what;
    ProcessorReport report;
    const char *path;
};

// A crafted report: the registers the processor has (leaf 1's ECX, leaf 7's
// EBX and ECX) and those its system saves (XCR0), then who made it and which
// family and model it is (the vendor, leaf 1's EAX).
ProcessorReport crafted_report(std::uint32_t leaf1_ecx, std::uint32_t leaf7_ebx, std::uint64_t xcr0,
                               std::string_view vendor = "", std::uint32_t leaf1_eax = 0,
                               std::uint32_t leaf7_ecx = 0) {
    ProcessorReport made{.leaf1_eax = leaf1_eax,
                         .leaf1_ecx = leaf1_ecx,
                         .leaf7_ebx = leaf7_ebx,
                         .leaf7_ecx = leaf7_ecx,
                         .xcr0 = xcr0};
    vendor.copy(made.vendor, sizeof made.vendor - 1);
    return made;
}

std::vector<ChoiceRow> register_rows() {
    constexpr std::uint32_t sse41 = bit_SSE4_1, osxsave = bit_OSXSAVE, avx = bit_AVX;
    constexpr std::uint32_t avx2 = bit_AVX2, avx512f = bit_AVX512F | bit_AVX512BW;
    constexpr std::uint64_t sse_ymm = 0x07, all = 0xE7;
    return {
        {"everything, all saved", crafted_report(sse41 | osxsave | avx, avx2 | avx512f, all),
         "avx512"},
        {"AVX-512F without AVX-512BW, as the Xeon Phi",
         crafted_report(sse41 | osxsave | avx, avx2 | bit_AVX512F, all), "avx2"},
        {"AVX-512 without its states",
         crafted_report(sse41 | osxsave | avx, avx2 | avx512f, sse_ymm), "avx2"},
        {"AVX-512 without the upper zmm",
         crafted_report(sse41 | osxsave | avx, avx2 | avx512f, 0x67), "avx2"},
        {"AVX-512 without the opmask", crafted_report(sse41 | osxsave | avx, avx2 | avx512f, 0xC7),
         "avx2"},
        {"AVX-512 without XGETBV", crafted_report(sse41 | avx, avx2 | avx512f, all), "sse4.1"},
        {"AVX2, all saved", crafted_report(sse41 | osxsave | avx, avx2, sse_ymm), "avx2"},
        {"AVX2 without the YMM state", crafted_report(sse41 | osxsave | avx, avx2, 0x03), "sse4.1"},
        {"AVX2 without the SSE state", crafted_report(sse41 | osxsave | avx, avx2, 0x05), "sse4.1"},
        {"AVX2 without AVX", crafted_report(sse41 | osxsave, avx2, sse_ymm), "sse4.1"},
        {"AVX without AVX2", crafted_report(sse41 | osxsave | avx, 0, sse_ymm), "sse4.1"},
        {"SSE4.1 alone", crafted_report(sse41, 0, 0), "sse4.1"},
        {"no SSE4.1", crafted_report(osxsave, 0, sse_ymm), "plain"},
        {"nothing", crafted_report(0, 0, 0), "plain"},
    };
}

TEST(PathFor, TakesOnlyRegistersThatTheProcessorHasAndTheSystemKeeps) {
    for (const ChoiceRow &row : register_rows()) {
        EXPECT_STREQ(path_for(row.report).isa, row.path) << row.what;
    }
}

std::vector<ChoiceRow> tuning_rows() {
    constexpr std::uint32_t avx512 = bit_AVX2 | bit_AVX512F | bit_AVX512BW, avx2 = bit_AVX2;
    // A processor with every register set, all of them saved unless told.
    auto report = [](const char *vendor, std::uint32_t leaf1_eax, std::uint32_t leaf7_ebx,
                     std::uint64_t xcr0 = 0xE7, std::uint32_t leaf7_ecx = bit_AVX512VBMI) {
        return crafted_report(bit_SSE4_1 | bit_OSXSAVE | bit_AVX, leaf7_ebx, xcr0, vendor,
                              leaf1_eax, leaf7_ecx);
    };
    const char *const amd = "AuthenticAMD";
    return {
        {"AMD Zen 5 (1Ah)", report(amd, 0x00B00F21, avx512), "avx512 max10"},
        {"AMD Zen 4 (19h)", report(amd, 0x00A10F11, avx512), "avx512 max10"},
        {"AMD Zen 3 (19h), no AVX-512", report(amd, 0x00A00F11, avx2), "avx2 max5"},
        {"AMD, a later family (1Bh)", report(amd, 0x00C00F00, avx512), "avx512 ternlog6"},
        {"AMD, an earlier family (17h)", report(amd, 0x00830F10, avx512), "avx512 ternlog6"},
        {"AMD, base family 6 with extended bits that would make 19h",
         report(amd, 0x01300600, avx512), "avx512 ternlog6"},
        {"Intel Sapphire Rapids", report("GenuineIntel", 0x000806F8, avx512), "avx512 ternlog6"},
        {"Intel, family 19h", report("GenuineIntel", 0x00A10F11, avx512), "avx512 ternlog6"},
        {"Hygon, family 19h", report("HygonGenuine", 0x00A10F11, avx512), "avx512 ternlog6"},
        {"no vendor", report("", 0x00A10F11, avx512), "avx512 ternlog6"},
        {"AMD Zen 5 without the AVX-512 states", report(amd, 0x00B00F21, avx512, 0x07),
         "avx2 max5"},
        {"AMD Zen 4 without AVX512_VBMI, which max10's byte sweeps use",
         report(amd, 0x00A10F11, avx512, 0xE7, 0), "avx512 ternlog6"},
    };
}

// The tuning goes by the vendor and the family, which CPUID gives as a base
// family and, on top of a base of 15 only, an extended one.
TEST(PathFor, TunesTheSweepForTheKindsOfCoreInItsTable) {
    for (const ChoiceRow &row : tuning_rows()) {
        const ExchangePath &path = path_for(row.report);
        EXPECT_EQ(std::string(path.isa) + " " + path.tuning, row.path) << row.what;
    }
}
#endif

// Every row of the table but the plain loop, which is also what no row
// takes, is chosen for at least one crafted report: a row behind one of its
// instruction set that suits every core never is.
TEST(PathFor, ChoosesEveryRowForSomeCraftedReport) {
    std::vector<ProcessorReport> reports = {ProcessorReport{}};
#if defined(__x86_64__)
    for (const auto &rows : {register_rows(), tuning_rows()}) {
        for (const ChoiceRow &row : rows) {
            reports.push_back(row.report);
        }
    }
#endif
    const std::span<const ExchangePath> paths = exchange_paths();
    for (const ExchangePath &path : paths.first(paths.size() - 1)) {
        EXPECT_TRUE(
            std::any_of(reports.begin(), reports.end(),
                        [&](const ProcessorReport &report) { return &path_for(report) == &path; }))
            << path.isa << " " << path.tuning << " is chosen for no crafted report";
    }
}

std::string path_name(const testing::TestParamInfo<ExchangePath> &info) {
    std::string name = info.param.isa;
    if (*info.param.tuning != '\0') {
        name = name + "_" + info.param.tuning;
    }
    std::erase(name, '.');
    return name;
}

class PathTest : public testing::TestWithParam<ExchangePath> {
  protected:
    void SetUp() override {
        if (!GetParam().runs_on(this_processor())) {
            GTEST_SKIP() << "this processor lacks " << GetParam().isa;
        }
    }

    Values sorted(Values values) const {
        exchange_sort_with(GetParam(), values.data(), size_of(values));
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

INSTANTIATE_TEST_SUITE_P(Paths, ExchangeSortPaths, testing::ValuesIn(exchange_paths()), path_name);

TEST(PlainPath, PassesExchangeInTheGivenOrder) {
    Values values = {5, 1, 4, 2, 8};
    const Values after_each_pass[] = {
        {1, 5, 4, 2, 8}, {1, 2, 5, 4, 8}, {1, 2, 4, 5, 8}, {1, 2, 4, 5, 8}, {1, 2, 4, 5, 8}};
    for (std::int32_t first = 0; first < size_of(values); ++first) {
        plain_pass(values.data(), size_of(values), first);
        EXPECT_EQ(values, after_each_pass[first]) << "after the pass for " << first;
    }
    Values reversed = {3, 2, 1};
    plain_pass(reversed.data(), 3, 0);
    EXPECT_EQ(reversed, (Values{1, 3, 2}));
}

// Each sweep, of each width in turn, leaves the array exactly as that many
// passes of the plain loop leave it, between guards; and so does each plain
// pass left over after them.
template <class Lane>
void expect_lane_sweeps_as_plain_passes(std::span<const LaneSweep<Lane>> sweeps,
                                        const std::vector<Lane> &values) {
    std::vector<Lane> expected = values;
    // The array between guard values, and at an odd offset that no vector
    // register is aligned to: a sweep that writes outside it shows even where
    // no sanitizer runs (Windows, arm64).
    constexpr std::size_t guard = 19;
    constexpr auto guard_value = static_cast<Lane>(0x5EED5EED);
    std::vector<Lane> framed(guard, guard_value);
    framed.insert(framed.end(), values.begin(), values.end());
    framed.insert(framed.end(), guard, guard_value);
    Lane *const array = framed.data() + guard;
    const auto count = static_cast<std::int32_t>(values.size());
    // The library's plain pass, as a sweep of one pass.
    const LaneSweep<Lane> plain = {.width = 1, .registers = 0, .run = plain_pass<Lane>};
    std::vector<LaneSweep<Lane>> in_turn(sweeps.begin(), sweeps.end());
    in_turn.push_back(plain);
    std::int32_t first = 0;
    for (const LaneSweep<Lane> &sweep : in_turn) {
        for (; count - first >= sweep.width; first += sweep.width) {
            for (std::int32_t pass = first; pass < first + sweep.width; ++pass) {
                reference_pass(expected, pass);
            }
            sweep.run(array, count, first);
            ASSERT_EQ(std::vector<Lane>(array, array + count), expected)
                << "after the sweep of " << sweep.width << " from " << first;
            ASSERT_TRUE(std::all_of(framed.begin(), framed.begin() + guard,
                                    [](Lane v) { return v == guard_value; }) &&
                        std::all_of(framed.end() - guard, framed.end(),
                                    [](Lane v) { return v == guard_value; }))
                << "the sweep of " << sweep.width << " from " << first << " wrote outside";
        }
    }
}

const std::vector<ExchangePath> vector_paths(exchange_paths().begin(), exchange_paths().end() - 1);

// Every length to a sweep and a few more, then around each of four sweeps.
std::vector<std::size_t> lengths_around(std::int32_t width) {
    std::vector<std::size_t> lengths;
    const auto w = static_cast<std::size_t>(width);
    for (std::size_t length = 0; length <= w + 2; length += length < 70 ? 1 : 7) {
        lengths.push_back(length);
    }
    for (std::size_t k = 2; k <= 4; ++k) {
        lengths.insert(lengths.end(), {k * w - 1, k * w, k * w + 1});
    }
    return lengths;
}

template <class Lane> std::span<const LaneSweep<Lane>> lane_sweeps(const PathSweeps &sweeps) {
    if constexpr (std::is_same_v<Lane, std::int32_t>) {
        return sweeps.in32;
    } else if constexpr (std::is_same_v<Lane, std::int16_t>) {
        return sweeps.in16;
    } else {
        return sweeps.in8;
    }
}

// The path's sweeps in one lane type, on every shape of each length around
// them and of a few long ones.
template <class Lane> void expect_every_lane_shape(const ExchangePath &path, std::uint32_t seed) {
    const std::span<const LaneSweep<Lane>> sweeps = lane_sweeps<Lane>(path.sweeps);
    if (sweeps.empty()) {
        return;
    }
    std::mt19937 random(seed);
    std::vector<std::size_t> lengths = lengths_around(sweeps[0].width);
    lengths.insert(lengths.end(), {1000, 1031, 2053});
    for (std::size_t length : lengths) {
        for (Shape shape : shapes) {
            SCOPED_TRACE(std::to_string(8 * sizeof(Lane)) + "-bit lanes, length " +
                         std::to_string(length) + ", " + name_of(shape));
            expect_lane_sweeps_as_plain_passes(sweeps, shaped<Lane>(shape, length, random));
            if (testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
}

// Each sweep of every vector path, in each lane type (32-bit, 16-bit and
// unsigned 8-bit), of each width in turn, leaves the array exactly as that
// many passes of the plain loop leave it, between guards, and the passes
// left over finish it as the plain loop does.
using VectorSweeps = PathTest;

TEST_P(VectorSweeps, MatchThePlainPassesInEveryLane) {
    expect_every_lane_shape<std::int32_t>(GetParam(), 11);
    expect_every_lane_shape<std::int16_t>(GetParam(), 17);
    expect_every_lane_shape<std::uint8_t>(GetParam(), 19);
}

INSTANTIATE_TEST_SUITE_P(Paths, VectorSweeps, testing::ValuesIn(vector_paths), path_name);
// A build for a processor without vector sweeps has none to compare.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(VectorSweeps);

// The whole sort where the values' range decides the lanes: at its edges,
// next to either end of the 32-bit range, and all equal. On the vector paths
// only: the plain loop never narrows, and sorts alike whatever the range.
using NarrowingSorts = PathTest;

TEST_P(NarrowingSorts, SortEveryRangeAtItsEdges) {
    std::mt19937 random(23);
    const std::int64_t ranges[] = {0, 1, 255, 256, 65535, 65536, 1 << 20};
    const std::int64_t bases[] = {INT32_MIN, -40000, 0, INT32_MAX};
    for (std::size_t length : {700, 2600}) {
        for (std::int64_t range : ranges) {
            for (std::int64_t base : bases) {
                const std::int64_t low = std::min<std::int64_t>(base, INT32_MAX - range);
                std::uniform_int_distribution<std::int64_t> within(low, low + range);
                Values values(length);
                for (std::int32_t &value : values) {
                    value = static_cast<std::int32_t>(within(random));
                }
                // Both ends of the range present, so that it is the range.
                values[length / 3] = static_cast<std::int32_t>(low);
                values[length / 2] = static_cast<std::int32_t>(low + range);
                Values expected = values;
                std::sort(expected.begin(), expected.end());
                ASSERT_EQ(sorted(values), expected)
                    << "length " << length << ", range " << range << " from " << low;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, NarrowingSorts, testing::ValuesIn(vector_paths), path_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(NarrowingSorts);

// The registers that a tuning's name ends in, as 10 in "max10"; 0 if none.
int registers_named(std::string_view tuning) {
    const std::size_t digits = tuning.find_last_not_of("0123456789") + 1;
    return digits < tuning.size() ? std::stoi(std::string(tuning.substr(digits))) : 0;
}

// One lane type's table: widest first, each sweep its registers times their
// lanes wide, in registers of `register_bytes`, none beyond `named`.
template <class Lane>
void expect_shape(std::span<const LaneSweep<Lane>> table, std::int32_t register_bytes, int named) {
    SCOPED_TRACE(std::to_string(8 * sizeof(Lane)) + "-bit lanes");
    const auto lanes = register_bytes / static_cast<std::int32_t>(sizeof(Lane));
    for (std::size_t k = 0; k < table.size(); ++k) {
        EXPECT_GT(table[k].registers, 0) << "sweep " << k;
        EXPECT_LE(table[k].registers, named) << "sweep " << k;
        EXPECT_EQ(table[k].width, table[k].registers * lanes) << "sweep " << k;
        if (k > 0) {
            EXPECT_LT(table[k].width, table[k - 1].width) << "sweep " << k << ", after a narrower";
        }
    }
}

// Every vector path's tables, as the sort reads them: its tuning's name
// gives the registers of its widest 32-bit sweep, which no other sweep
// exceeds, and the register's size is the same throughout.
TEST(SweepTables, RunWidestFirstInTheRegistersTheirTuningNames) {
    const std::span<const ExchangePath> paths = exchange_paths();
    for (const ExchangePath &path : paths.first(paths.size() - 1)) {
        SCOPED_TRACE(std::string(path.isa) + " " + path.tuning);
        const int named = registers_named(path.tuning);
        ASSERT_GT(named, 0) << "no registers in the tuning's name";
        ASSERT_FALSE(path.sweeps.in32.empty());
        const LaneSweep<std::int32_t> &widest = path.sweeps.in32[0];
        EXPECT_EQ(widest.registers, named);
        ASSERT_GT(widest.registers, 0);
        const std::int32_t register_bytes = widest.width / widest.registers * 4;
        expect_shape(path.sweeps.in32, register_bytes, named);
        expect_shape(path.sweeps.in16, register_bytes, named);
        expect_shape(path.sweeps.in8, register_bytes, named);
    }
}

// A sweep that ran on the counting path below: its lanes' bits, its width
// and the first of its passes.
struct SweepRun {
    int bits;
    std::int32_t width, first;
    bool operator==(const SweepRun &) const = default;
};
std::vector<SweepRun> sweeps_run;

void PrintTo(const SweepRun &run, std::ostream *out) {
    *out << run.bits << "-bit, " << run.width << " from " << run.first;
}

template <class Lane, std::int32_t width>
void counting_sweep(Lane *values, std::int32_t count, std::int32_t first) {
    sweeps_run.push_back({static_cast<int>(8 * sizeof(Lane)), width, first});
    for (std::int32_t pass = first; pass < first + width; ++pass) {
        plain_pass(values, count, pass);
    }
}

template <class Lane>
constexpr LaneSweep<Lane> counting_table[] = {{5, 1, counting_sweep<Lane, 5>},
                                              {3, 1, counting_sweep<Lane, 3>}};

// Each sweep is taken while at least its width of passes is left, exactly
// its width too, then the next; plain passes finish.
TEST(ExchangeSortWith, TakesEachSweepWhileItsWidthIsLeft) {
    const PathSweeps tables = {counting_table<std::int32_t>, counting_table<std::int16_t>,
                               counting_table<std::uint8_t>};
    const ExchangePath counting = {"counting", "max1", tables, anywhere, anywhere};
    struct Case {
        std::int32_t count;
        std::int64_t range;
        std::vector<SweepRun> runs;
    };
    constexpr std::int64_t wide = 100000;
    const Case cases[] = {
        {2, wide, {}},
        {3, wide, {{32, 3, 0}}},
        {4, wide, {{32, 3, 0}}},
        {5, wide, {{32, 5, 0}}},
        {7, wide, {{32, 5, 0}}},
        {8, wide, {{32, 5, 0}, {32, 3, 5}}},
        {10, wide, {{32, 5, 0}, {32, 5, 5}}},
        {14, wide, {{32, 5, 0}, {32, 5, 5}, {32, 3, 10}}},
        {5, 1000, {{16, 5, 0}}},
        {5, 255, {{8, 5, 0}}},
        {13, 255, {{8, 5, 0}, {8, 5, 5}, {8, 3, 10}}},
        {4, 255, {{32, 3, 0}}}, // too few for any narrower sweep
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count) + ", range " + std::to_string(c.range));
        // Descending, from -7 + range down to -7.
        Values values;
        for (std::int32_t k = c.count - 1; k >= 0; --k) {
            values.push_back(static_cast<std::int32_t>(-7 + c.range * k / (c.count - 1)));
        }
        Values expected = values;
        std::sort(expected.begin(), expected.end());
        sweeps_run.clear();
        exchange_sort_with(counting, values.data(), size_of(values));
        EXPECT_EQ(sweeps_run, c.runs);
        EXPECT_EQ(values, expected);
    }
}

// The lanes chosen for `path` at the edges of its tables: the first 8- and
// 16-bit sweeps' widths, and the ranges that 8 and 16 bits hold.
void expect_lanes_at_their_edges(const ExchangePath &path) {
    SCOPED_TRACE(std::string(path.isa) + " " + path.tuning);
    if (path.sweeps.in16.empty()) {
        EXPECT_EQ(lane_bits_for(path, 100000, 0), 32);
        return;
    }
    const std::int32_t bytes_from = path.sweeps.in8[0].width;
    const std::int32_t halves_from = path.sweeps.in16[0].width;
    EXPECT_EQ(lane_bits_for(path, bytes_from, 255), 8);
    EXPECT_EQ(lane_bits_for(path, bytes_from, 0), 8);
    EXPECT_EQ(lane_bits_for(path, bytes_from, 256), 16);
    EXPECT_EQ(lane_bits_for(path, bytes_from - 1, 255), 16);
    EXPECT_EQ(lane_bits_for(path, halves_from, 65535), 16);
    EXPECT_EQ(lane_bits_for(path, halves_from, 65536), 32);
    EXPECT_EQ(lane_bits_for(path, halves_from - 1, 0), 32);
    EXPECT_EQ(lane_bits_for(path, INT32_MAX, UINT32_MAX), 32);
}

// The lanes chosen from the path, the run's size and its range.
TEST(LaneBitsFor, TakesTheNarrowestLanesThatHoldTheRange) {
    for (const ExchangePath &path : exchange_paths()) {
        expect_lanes_at_their_edges(path);
    }
}

#if defined(__x86_64__)
// On crafted reports: the path each kind of processor gets, whether it has
// narrower lanes, and the lanes it takes at its tables' edges.
TEST(LaneBitsFor, FollowsWhatTheProcessorHas) {
    constexpr std::uint32_t ecx = bit_SSE4_1 | bit_OSXSAVE | bit_AVX;
    constexpr std::uint32_t avx512 = bit_AVX2 | bit_AVX512F | bit_AVX512BW;
    struct Row {
        const char *what;
        ProcessorReport report;
        const char *path;
        bool narrower; // 8- and 16-bit lanes
    };
    const ProcessorReport zen4 =
        crafted_report(ecx, avx512, 0xE7, "AuthenticAMD", 0x00A10F11, bit_AVX512VBMI);
    const Row rows[] = {
        {"AVX-512 with BW", {.leaf1_ecx = ecx, .leaf7_ebx = avx512, .xcr0 = 0xE7}, "avx512", true},
        {"AVX-512F without BW, so AVX2",
         {.leaf1_ecx = ecx, .leaf7_ebx = bit_AVX2 | bit_AVX512F, .xcr0 = 0xE7},
         "avx2",
         true},
        {"AMD Zen 4, with BW and VBMI", zen4, "avx512", true},
        {"AVX2 only", {.leaf1_ecx = ecx, .leaf7_ebx = bit_AVX2, .xcr0 = 0x07}, "avx2", true},
        {"SSE4.1 only", {.leaf1_ecx = bit_SSE4_1}, "sse4.1", true},
        {"nothing", {}, "plain", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        const ExchangePath &path = path_for(row.report);
        EXPECT_STREQ(path.isa, row.path);
        EXPECT_EQ(!path.sweeps.in8.empty() && !path.sweeps.in16.empty(), row.narrower);
        expect_lanes_at_their_edges(path);
    }
}
#endif

} // namespace
