#include "processor.hpp"

#include <cstring>
#include <string_view>

#if defined(__x86_64__)
#include <cpuid.h>
#endif

#if defined(__x86_64__)

namespace {

CpuidWords cpuid_of(std::uint32_t leaf) {
    CpuidWords words;
    __cpuid_count(leaf, 0, words.eax, words.ebx, words.ecx, words.edx);
    return words;
}

std::uint64_t xcr0_of_this_system() {
    unsigned low = 0;
    unsigned high = 0;
    __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return static_cast<std::uint64_t>(high) << 32 | low;
}

} // namespace

ProcessorReport report_from(const ProcessorAnswers &answers) {
    ProcessorReport report;
    // Three CPUIDs, each slow under a hypervisor: the highest leaf comes
    // with the vendor, and is not asked again before every other leaf.
    const CpuidWords leaf0 = answers.cpuid(0);
    std::memcpy(report.vendor, &leaf0.ebx, 4);
    std::memcpy(report.vendor + 4, &leaf0.edx, 4);
    std::memcpy(report.vendor + 8, &leaf0.ecx, 4);
    if (leaf0.eax >= 1) {
        const CpuidWords leaf1 = answers.cpuid(1);
        report.leaf1_eax = leaf1.eax;
        report.leaf1_ecx = leaf1.ecx;
    }
    if (leaf0.eax >= 7) {
        const CpuidWords leaf7 = answers.cpuid(7);
        report.leaf7_ebx = leaf7.ebx;
        report.leaf7_ecx = leaf7.ecx;
    }
    // XGETBV faults unless the system has switched it on.
    if ((report.leaf1_ecx & bit_OSXSAVE) != 0) {
        report.xcr0 = answers.xcr0();
    }
    return report;
}

ProcessorReport this_processor() {
    return report_from({cpuid_of, xcr0_of_this_system});
}

#else

ProcessorReport this_processor() {
    return {};
}

#endif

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

bool anywhere(const ProcessorReport &) {
    return true;
}

#if defined(__x86_64__)

namespace {

// The system saves and restores these register states (XCR0 bits) when it
// switches tasks; without that the registers are not to be used.
bool system_keeps(const ProcessorReport &report, std::uint64_t states) {
    return (report.leaf1_ecx & bit_OSXSAVE) != 0 && (report.xcr0 & states) == states;
}

constexpr std::uint64_t sse_and_avx_states = 0x06;
constexpr std::uint64_t avx512_states = 0xE6; // and the mask and upper registers

} // namespace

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

bool amd_family_19h_or_1ah(const ProcessorReport &report) {
    const std::uint32_t family = family_of(report);
    return std::string_view(report.vendor) == "AuthenticAMD" && (family == 0x19 || family == 0x1A);
}

#endif
