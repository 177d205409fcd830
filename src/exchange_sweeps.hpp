#pragma once

#include <cstdint>

#if defined(__x86_64__)
#define SORTER_X86_SWEEPS 1

// The wavefront sweep on vector registers, one set of register operations
// each; see wavefront.hpp. A sweep's width is its passes: lanes times the
// registers a step, chosen by measurement, as is the way it takes the
// greater. Where a core's step is bound by its ports, as many registers as
// keep them busy with no spill to the stack in the step loop: AVX-512 runs
// as fast with 6 as with 12 of its 32 on Intel's cores, and more only leave
// a longer tail of passes; AVX2 spills beyond 5 of its 16, SSE4.1 beyond 6.
// On AMD's Zen 5, where ternary logic after the min leaves each step
// waiting on latency, and on Zen 4, where it issues slower than max, max
// instead, with 10 registers: enough work a step to fill the ports, and
// GCC 12 spills with 12.
// AVX-512's tail, up to a sweep's width less one, takes one-register sweeps
// first, which saves a tenth of the time where the tail is long (1,055
// values); with max, sweeps of 2 to 6 registers before those measured no
// faster on Zen 4. The others' tails are short enough for the plain loop.
constexpr std::int32_t avx512_sweep_width = 16 * 6;
constexpr std::int32_t avx512_max_sweep_width = 16 * 10;
constexpr std::int32_t avx512_short_sweep_width = 16;
void avx512_sweep(std::int32_t *values, std::int32_t count, std::int32_t first);
void avx512_short_sweep(std::int32_t *values, std::int32_t count, std::int32_t first);
void avx512_max_sweep(std::int32_t *values, std::int32_t count, std::int32_t first);
void avx512_max_short_sweep(std::int32_t *values, std::int32_t count, std::int32_t first);
constexpr std::int32_t avx2_sweep_width = 8 * 5;
constexpr std::int32_t sse41_sweep_width = 4 * 6;
void avx2_sweep(std::int32_t *values, std::int32_t count, std::int32_t first);
void sse41_sweep(std::int32_t *values, std::int32_t count, std::int32_t first);

#else
#define SORTER_X86_SWEEPS 0
#endif

#if defined(__aarch64__)
#define SORTER_NEON_SWEEPS 1
// Chosen by NEON's 32 registers, there being no Arm machine here to time it:
// with 10 a step, the fronts, what they hand on and the step's own values
// stay in registers, with no spill or copy in the step loop; with 12 GCC
// spills.
constexpr std::int32_t neon_sweep_width = 4 * 10;
void neon_sweep(std::int32_t *values, std::int32_t count, std::int32_t first);
#else
#define SORTER_NEON_SWEEPS 0
#endif

// Everything between these two may use the instructions of `isa` (a string,
// as in a target attribute), and nothing else in the program can: the code
// is run only where the run-time check has found them. So a file includes
// every header it needs, wavefront.hpp's own among them, before the region
// begins; only wavefront.hpp itself is included inside, where its include
// guards then keep those headers out.
#define SORTER_PRAGMA(text) _Pragma(#text)
#if defined(__clang__)
#define SORTER_TARGET_BEGIN(isa)                                                                   \
    SORTER_PRAGMA(clang attribute push(__attribute__((target(isa))), apply_to = function))
#define SORTER_TARGET_END SORTER_PRAGMA(clang attribute pop)
#else
#define SORTER_TARGET_BEGIN(isa) SORTER_PRAGMA(GCC push_options) SORTER_PRAGMA(GCC target(isa))
#define SORTER_TARGET_END SORTER_PRAGMA(GCC pop_options)
#endif
