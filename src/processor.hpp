#pragma once

// What the processor says of itself, and what the sort's paths ask of that:
// the register sets it has and its system keeps, and the kinds of core a
// tuning is for.

#include <cstdint>

// What the processor running this reports, in the order CPUID's leaves give
// it, and which register states its system saves on a task switch (XCR0, 0
// where the system gives no way to ask). All empty or 0 on other processors.
struct ProcessorReport {
    char vendor[13] = {};        // leaf 0, as "AuthenticAMD"
    std::uint32_t leaf1_eax = 0; // family, model and stepping
    std::uint32_t leaf1_ecx = 0;
    std::uint32_t leaf7_ebx = 0;
    std::uint32_t leaf7_ecx = 0;
    std::uint64_t xcr0 = 0;
};

ProcessorReport this_processor();

#if defined(__x86_64__)
// One CPUID leaf's answer, sub-leaf 0.
struct CpuidWords {
    std::uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0;
};

// How a processor is asked: CPUID for a leaf, and XCR0, which only a system
// that leaf 1 says has switched XGETBV on can be asked for.
struct ProcessorAnswers {
    CpuidWords (*cpuid)(std::uint32_t leaf);
    std::uint64_t (*xcr0)();
};

// The report from those answers, asking no leaf above the highest that
// leaf 0 gives: this_processor's, from crafted answers in the tests.
ProcessorReport report_from(const ProcessorAnswers &answers);
#endif

// Its family and model as the vendors number them.
std::uint32_t family_of(const ProcessorReport &report);
std::uint32_t model_of(const ProcessorReport &report);

// Any processor at all.
bool anywhere(const ProcessorReport &report);

#if defined(__x86_64__)
// Whether the processor has the registers and its system keeps them. AVX-512
// comes with BW, which every core with AVX-512 but the Xeon Phi has, for the
// narrower lanes.
bool runs_avx512(const ProcessorReport &report);
bool runs_avx512_vbmi(const ProcessorReport &report);
bool runs_avx2(const ProcessorReport &report);
bool runs_sse41(const ProcessorReport &report);

// AMD's families 19h (Zen 3 and Zen 4) and 1Ah (Zen 5), which max10 suits:
// on Zen 4 and Zen 5 max makes the faster sweep, as measured
// (doc/performance.md), and Zen 3, without AVX-512, never runs it.
bool amd_family_19h_or_1ah(const ProcessorReport &report);
#endif
