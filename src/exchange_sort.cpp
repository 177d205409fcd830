#include "exchange_paths.hpp"

#include "exchange_sweeps.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>

#if SORTER_X86_SWEEPS
#include <cpuid.h>
#endif

namespace {

template <class Lane> void plain_pass(Lane *values, std::int32_t count, std::int32_t first) {
    for (std::int32_t j = first + 1; j < count; ++j) {
        if (values[first] > values[j]) {
            std::swap(values[first], values[j]);
        }
    }
}

bool anywhere(const ProcessorReport &) {
    return true;
}

#if SORTER_X86_SWEEPS

// The system saves and restores these register states (XCR0 bits) when it
// switches tasks; without that the registers are not to be used.
bool system_keeps(const ProcessorReport &report, std::uint64_t states) {
    return (report.leaf1_ecx & bit_OSXSAVE) != 0 && (report.xcr0 & states) == states;
}

constexpr std::uint64_t sse_and_avx_states = 0x06;
constexpr std::uint64_t avx512_states = 0xE6; // and the mask and upper registers

// With AVX-512BW, which every core with AVX-512 but the Xeon Phi has, for
// the narrower lanes.
bool runs_avx512(const ProcessorReport &report) {
    return (report.leaf7_ebx & bit_AVX512F) != 0 && (report.leaf7_ebx & bit_AVX512BW) != 0 &&
           system_keeps(report, avx512_states);
}

bool runs_avx512_vbmi(const ProcessorReport &report) {
    return runs_avx512(report) && (report.leaf7_ecx & bit_AVX512VBMI) != 0;
}

bool runs_avx2(const ProcessorReport &report) {
    return (report.leaf1_ecx & bit_AVX) != 0 && (report.leaf7_ebx & bit_AVX2) != 0 &&
           system_keeps(report, sse_and_avx_states);
}

bool runs_sse41(const ProcessorReport &report) {
    return (report.leaf1_ecx & bit_SSE4_1) != 0;
}

// AMD's Zen 4 (family 19h; its earlier models, Zen 3, have no AVX-512) and
// Zen 5 (1Ah): the cores on which max makes the faster sweep, as measured
// (doc/performance.md).
bool amd_zen4_or_zen5(const ProcessorReport &report) {
    const std::uint32_t family = family_of(report);
    return std::string_view(report.vendor) == "AuthenticAMD" && (family == 0x19 || family == 0x1A);
}

#endif

using namespace sweeps;
using Sweep16 = LaneSweep<std::int16_t>;
using Sweep8 = LaneSweep<std::uint8_t>;
constexpr Sweep plain_sweeps[] = {{1, plain_pass}};
#if SORTER_X86_SWEEPS
constexpr Sweep avx512_sweeps[] = {{avx512_sweep_width, avx512_sweep},
                                   {avx512_short_sweep_width, avx512_short_sweep},
                                   {1, plain_pass}};
constexpr Sweep16 avx512_sweeps16[] = {{avx512_sweep16_width, avx512_sweep16},
                                       {avx512_short_sweep16_width, avx512_short_sweep16},
                                       {1, plain_pass}};
constexpr Sweep8 avx512_sweeps8[] = {{avx512_sweep8_width, avx512_sweep8},
                                     {avx512_short_sweep8_width, avx512_short_sweep8},
                                     {1, plain_pass}};
constexpr Sweep avx512_max_sweeps[] = {{avx512_max_sweep_width, avx512_max_sweep},
                                       {avx512_short_sweep_width, avx512_max_short_sweep},
                                       {1, plain_pass}};
constexpr Sweep16 avx512_max_sweeps16[] = {{avx512_max_sweep16_width, avx512_max_sweep16},
                                           {avx512_short_sweep16_width, avx512_max_short_sweep16},
                                           {1, plain_pass}};
constexpr Sweep8 avx512_vbmi_max_sweeps8[] = {
    {avx512_max_sweep8_width, avx512_vbmi_max_sweep8},
    {avx512_short_sweep8_width, avx512_vbmi_max_short_sweep8},
    {1, plain_pass}};
constexpr Sweep avx2_sweeps[] = {{avx2_sweep_width, avx2_sweep}, {1, plain_pass}};
constexpr Sweep16 avx2_sweeps16[] = {{avx2_sweep16_width, avx2_sweep16}, {1, plain_pass}};
constexpr Sweep8 avx2_sweeps8[] = {{avx2_sweep8_width, avx2_sweep8}, {1, plain_pass}};
constexpr Sweep sse41_sweeps[] = {{sse41_sweep_width, sse41_sweep}, {1, plain_pass}};
constexpr Sweep16 sse41_sweeps16[] = {{sse41_sweep16_width, sse41_sweep16}, {1, plain_pass}};
constexpr Sweep8 sse41_sweeps8[] = {{sse41_sweep8_width, sse41_sweep8}, {1, plain_pass}};
#endif
#if SORTER_NEON_SWEEPS
constexpr Sweep neon_sweeps[] = {{neon_sweep_width, neon_sweep}, {1, plain_pass}};
constexpr Sweep16 neon_sweeps16[] = {{neon_sweep16_width, neon_sweep16}, {1, plain_pass}};
constexpr Sweep8 neon_sweeps8[] = {{neon_sweep8_width, neon_sweep8}, {1, plain_pass}};
#endif

// clang-format off
const ExchangePath paths[] = {
#if SORTER_X86_SWEEPS
    {"avx512", "max10", avx512_max_sweeps, avx512_max_sweeps16, avx512_vbmi_max_sweeps8,
     runs_avx512_vbmi, amd_zen4_or_zen5},
    {"avx512", "ternlog6", avx512_sweeps, avx512_sweeps16, avx512_sweeps8, runs_avx512, anywhere},
    {"avx2", "max5", avx2_sweeps, avx2_sweeps16, avx2_sweeps8, runs_avx2, anywhere},
    {"sse4.1", "max6", sse41_sweeps, sse41_sweeps16, sse41_sweeps8, runs_sse41, anywhere},
#endif
#if SORTER_NEON_SWEEPS
    {"neon", "max10", neon_sweeps, neon_sweeps16, neon_sweeps8, anywhere, anywhere},
#endif
    {"plain", "", plain_sweeps, {}, {}, anywhere, anywhere},
};
// clang-format on

} // namespace

ProcessorReport this_processor() {
    ProcessorReport report;
#if SORTER_X86_SWEEPS
    // Three CPUIDs, each slow under a hypervisor: the highest leaf comes
    // with the vendor, and is not asked again before every other leaf.
    unsigned highest = 0, ebx = 0, ecx = 0, edx = 0;
    __cpuid(0, highest, ebx, ecx, edx);
    std::memcpy(report.vendor, &ebx, 4);
    std::memcpy(report.vendor + 4, &edx, 4);
    std::memcpy(report.vendor + 8, &ecx, 4);
    unsigned eax = 0;
    if (highest >= 1) {
        __cpuid(1, eax, ebx, ecx, edx);
        report.leaf1_eax = eax;
        report.leaf1_ecx = ecx;
    }
    if (highest >= 7) {
        __cpuid_count(7, 0, eax, ebx, ecx, edx);
        report.leaf7_ebx = ebx;
        report.leaf7_ecx = ecx;
    }
    // XGETBV faults unless the system has switched it on.
    if ((report.leaf1_ecx & bit_OSXSAVE) != 0) {
        unsigned low = 0;
        unsigned high = 0;
        __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
        report.xcr0 = static_cast<std::uint64_t>(high) << 32 | low;
    }
#endif
    return report;
}

// The extended family counts only on top of a base family of 15, and the
// extended model only with a base family of 6 or 15.
std::uint32_t family_of(const ProcessorReport &report) {
    const std::uint32_t base = report.leaf1_eax >> 8 & 0xF;
    return base == 0xF ? base + (report.leaf1_eax >> 20 & 0xFF) : base;
}

std::uint32_t model_of(const ProcessorReport &report) {
    const std::uint32_t base_family = report.leaf1_eax >> 8 & 0xF;
    const bool extended = base_family == 0x6 || base_family == 0xF;
    return (report.leaf1_eax >> 4 & 0xF) | (extended ? report.leaf1_eax >> 12 & 0xF0 : 0);
}

std::span<const ExchangePath> exchange_paths() {
    return paths;
}

const ExchangePath &path_for(const ProcessorReport &report) {
    for (const ExchangePath &path : paths) {
        if (path.runs_on(report) && path.suits(report)) {
            return path;
        }
    }
    return paths[std::size(paths) - 1];
}

const ExchangePath &chosen_exchange_path() {
    static const ExchangePath &chosen = path_for(this_processor());
    return chosen;
}

namespace {

template <class Lane>
void sort_in(std::span<const LaneSweep<Lane>> sweeps, Lane *values, std::int32_t count) {
    std::int32_t first = 0;
    for (const LaneSweep<Lane> &sweep : sweeps) {
        for (; count - first >= sweep.width; first += sweep.width) {
            sweep.run(values, count, first);
        }
    }
}

// Sorts the values as `Lane`s, v - smallest + offset, which keep their order
// and their equalities; false where the copy's storage cannot be had.
template <class Lane>
bool sort_narrowed(std::span<const LaneSweep<Lane>> sweeps, std::int32_t *values,
                   std::int32_t count, std::int32_t smallest, std::int32_t offset) {
    const auto length = static_cast<std::size_t>(count);
    auto *narrow = static_cast<Lane *>(std::malloc(sizeof(Lane) * length));
    if (narrow == nullptr) {
        return false;
    }
    const std::uint32_t base =
        static_cast<std::uint32_t>(smallest) - static_cast<std::uint32_t>(offset);
    for (std::size_t k = 0; k < length; ++k) {
        narrow[k] = static_cast<Lane>(static_cast<std::uint32_t>(values[k]) - base);
    }
    sort_in(sweeps, narrow, count);
    for (std::size_t k = 0; k < length; ++k) {
        values[k] = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(static_cast<std::int32_t>(narrow[k])) + base);
    }
    std::free(narrow);
    return true;
}

} // namespace

int lane_bits_for(const ExchangePath &path, std::int32_t count, std::uint32_t range) {
    if (range <= UINT8_MAX && !path.sweeps8.empty() && count >= path.sweeps8[0].width) {
        return 8;
    }
    if (range <= UINT16_MAX && !path.sweeps16.empty() && count >= path.sweeps16[0].width) {
        return 16;
    }
    return 32;
}

void exchange_sort_with(const ExchangePath &path, std::int32_t *values, std::int32_t count) {
    if (count > 0 && !path.sweeps16.empty()) {
        const auto [smallest, largest] = std::minmax_element(values, values + count);
        const std::int32_t low = *smallest;
        const std::uint32_t range =
            static_cast<std::uint32_t>(*largest) - static_cast<std::uint32_t>(low);
        const int bits = lane_bits_for(path, count, range);
        if ((bits == 8 && sort_narrowed(path.sweeps8, values, count, low, 0)) ||
            (bits == 16 && sort_narrowed(path.sweeps16, values, count, low, INT16_MIN))) {
            return;
        }
    }
    sort_in(path.sweeps, values, count);
}

void exchange_sort(std::int32_t *values, std::int32_t count) {
    // Nothing to compare: the processor need not be asked.
    if (count < 2) {
        return;
    }
    exchange_sort_with(chosen_exchange_path(), values, count);
}
