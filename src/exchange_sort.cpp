#include "exchange_sort.hpp"

#include "exchange_sweeps.hpp"

#include <iterator>
#include <utility>

#if SORTER_X86_SWEEPS
#include <cpuid.h>
#endif

namespace {

void plain_pass(std::int32_t *values, std::int32_t count, std::int32_t first) {
    for (std::int32_t j = first + 1; j < count; ++j) {
        if (values[first] > values[j]) {
            std::swap(values[first], values[j]);
        }
    }
}

bool anywhere() {
    return true;
}

#if SORTER_X86_SWEEPS

struct Cpuid {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
};

Cpuid cpuid(unsigned leaf) {
    Cpuid r;
    if (__get_cpuid_count(leaf, 0, &r.eax, &r.ebx, &r.ecx, &r.edx) == 0) {
        return {};
    }
    return r;
}

// Whether the system saves and restores these register states (XCR0 bits)
// when it switches tasks; without that the registers are not to be used.
bool system_keeps(unsigned long long states) {
    if ((cpuid(1).ecx & bit_OSXSAVE) == 0) {
        return false;
    }
    unsigned low = 0;
    unsigned high = 0;
    __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return ((static_cast<unsigned long long>(high) << 32 | low) & states) == states;
}

constexpr unsigned long long sse_and_avx_states = 0x06;
constexpr unsigned long long avx512_states = 0xE6; // and the mask and upper registers

bool runs_avx512() {
    return (cpuid(7).ebx & bit_AVX512F) != 0 && system_keeps(avx512_states);
}

bool runs_avx2() {
    return (cpuid(1).ecx & bit_AVX) != 0 && (cpuid(7).ebx & bit_AVX2) != 0 &&
           system_keeps(sse_and_avx_states);
}

bool runs_sse41() {
    return (cpuid(1).ecx & bit_SSE4_1) != 0;
}

#endif

const ExchangePath paths[] = {
#if SORTER_X86_SWEEPS
    {"avx512", avx512_sweep_width, avx512_sweep, runs_avx512},
    {"avx2", avx2_sweep_width, avx2_sweep, runs_avx2},
    {"sse4.1", sse41_sweep_width, sse41_sweep, runs_sse41},
#endif
    {"plain", 1, plain_pass, anywhere},
};

const ExchangePath &first_path_that_runs_here() {
    for (const ExchangePath &path : paths) {
        if (path.runs_here()) {
            return path;
        }
    }
    return paths[std::size(paths) - 1];
}

} // namespace

std::span<const ExchangePath> exchange_paths() {
    return paths;
}

const ExchangePath &chosen_exchange_path() {
    static const ExchangePath &chosen = first_path_that_runs_here();
    return chosen;
}

void exchange_sort_with(const ExchangePath &path, std::int32_t *values, std::int32_t count) {
    std::int32_t first = 0;
    for (; count - first >= path.width; first += path.width) {
        path.sweep(values, count, first);
    }
    for (; first < count; ++first) {
        plain_pass(values, count, first);
    }
}

void exchange_sort(std::int32_t *values, std::int32_t count) {
    exchange_sort_with(chosen_exchange_path(), values, count);
}
