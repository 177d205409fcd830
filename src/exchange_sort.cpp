#include "exchange_paths.hpp"

#include "exchange_sweeps.hpp"

#include <iterator>
#include <utility>

#if SORTER_X86_SWEEPS
#include <cpuid.h>
#endif

namespace {

// Called, not inlined, for the passes left over too: one call a pass costs
// nothing beside the pass, and the tests can see each one.
[[gnu::noinline]] void plain_pass(std::int32_t *values, std::int32_t count, std::int32_t first) {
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

bool runs_avx512(const ProcessorReport &report) {
    return (report.leaf7_ebx & bit_AVX512F) != 0 && system_keeps(report, avx512_states);
}

bool runs_avx2(const ProcessorReport &report) {
    return (report.leaf1_ecx & bit_AVX) != 0 && (report.leaf7_ebx & bit_AVX2) != 0 &&
           system_keeps(report, sse_and_avx_states);
}

bool runs_sse41(const ProcessorReport &report) {
    return (report.leaf1_ecx & bit_SSE4_1) != 0;
}

#endif

constexpr Sweep plain_sweeps[] = {{1, plain_pass}};
#if SORTER_X86_SWEEPS
constexpr Sweep avx512_sweeps[] = {{avx512_sweep_width, avx512_sweep},
                                   {avx512_short_sweep_width, avx512_short_sweep},
                                   {1, plain_pass}};
constexpr Sweep avx2_sweeps[] = {{avx2_sweep_width, avx2_sweep}, {1, plain_pass}};
constexpr Sweep sse41_sweeps[] = {{sse41_sweep_width, sse41_sweep}, {1, plain_pass}};
#endif
#if SORTER_NEON_SWEEPS
constexpr Sweep neon_sweeps[] = {{neon_sweep_width, neon_sweep}, {1, plain_pass}};
#endif

// clang-format off
const ExchangePath paths[] = {
#if SORTER_X86_SWEEPS
    {"avx512", avx512_sweeps, runs_avx512},
    {"avx2", avx2_sweeps, runs_avx2},
    {"sse4.1", sse41_sweeps, runs_sse41},
#endif
#if SORTER_NEON_SWEEPS
    {"neon", neon_sweeps, anywhere},
#endif
    {"plain", plain_sweeps, anywhere},
};
// clang-format on

} // namespace

ProcessorReport this_processor() {
    ProcessorReport report;
#if SORTER_X86_SWEEPS
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid_count(1, 0, &eax, &ebx, &ecx, &edx) != 0) {
        report.leaf1_ecx = ecx;
    }
    if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) != 0) {
        report.leaf7_ebx = ebx;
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

std::span<const ExchangePath> exchange_paths() {
    return paths;
}

const ExchangePath &path_for(const ProcessorReport &report) {
    for (const ExchangePath &path : paths) {
        if (path.runs_on(report)) {
            return path;
        }
    }
    return paths[std::size(paths) - 1];
}

const ExchangePath &chosen_exchange_path() {
    static const ExchangePath &chosen = path_for(this_processor());
    return chosen;
}

void exchange_sort_with(const ExchangePath &path, std::int32_t *values, std::int32_t count) {
    std::int32_t first = 0;
    for (const Sweep &sweep : path.sweeps) {
        for (; count - first >= sweep.width; first += sweep.width) {
            sweep.run(values, count, first);
        }
    }
}

void exchange_sort(std::int32_t *values, std::int32_t count) {
    exchange_sort_with(chosen_exchange_path(), values, count);
}
