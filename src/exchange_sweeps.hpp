#pragma once

#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#define SORTER_X86_SWEEPS 1

// The wavefront sweep on vector registers, one width each; see wavefront.hpp.
// The widths are passes a sweep: cells to a register times registers a step.
// Fewer registers leave the core waiting on each step's shift; more gain
// little (AVX-512), or no longer fit in the registers there are (AVX2 and
// SSE have 16), and leave a longer tail to the plain loop.
constexpr std::int32_t avx512_sweep_width = 16 * 6;
constexpr std::int32_t avx2_sweep_width = 8 * 6;
constexpr std::int32_t sse41_sweep_width = 4 * 4;
void avx512_sweep(std::int32_t *values, std::int32_t count, std::int32_t first);
void avx2_sweep(std::int32_t *values, std::int32_t count, std::int32_t first);
void sse41_sweep(std::int32_t *values, std::int32_t count, std::int32_t first);

#else
#define SORTER_X86_SWEEPS 0
#endif

// Everything between these two may use the instructions of `isa` (a string,
// as in a target attribute), and nothing else in the program can: the code
// is run only where the run-time check has found them.
#define SORTER_PRAGMA(text) _Pragma(#text)
#if defined(__clang__)
#define SORTER_TARGET_BEGIN(isa)                                                                   \
    SORTER_PRAGMA(clang attribute push(__attribute__((target(isa))), apply_to = function))
#define SORTER_TARGET_END SORTER_PRAGMA(clang attribute pop)
#else
#define SORTER_TARGET_BEGIN(isa) SORTER_PRAGMA(GCC push_options) SORTER_PRAGMA(GCC target(isa))
#define SORTER_TARGET_END SORTER_PRAGMA(GCC pop_options)
#endif
