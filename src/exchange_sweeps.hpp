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
