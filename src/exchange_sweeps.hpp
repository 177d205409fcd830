#pragma once

// Every standard header that wavefront.hpp needs, included here, before any
// target region begins, so that none of their code is compiled for a
// width's instructions.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <limits>

#if defined(__x86_64__)
#define SORTER_X86_SWEEPS 1
namespace sweeps {

// The wavefront sweep on vector registers, one set of register operations
// each; see wavefront.hpp. A sweep's width is its passes: lanes times the
// registers a step. Each width, register count and way of taking the greater
// was chosen by measurement (doc/performance.md); what holds for every one of
// them is that the step loop keeps the whole chain in registers, with no
// load or store on the stack, but for the single round trips that the
// build's check of the step loops names, each measured to cost nothing.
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

// The same register counts on 16-bit lanes and on unsigned 8-bit ones: two
// and four times the lanes, so two and four times the passes a sweep.
// AVX-512's need AVX-512BW as well.
constexpr std::int32_t avx512_sweep16_width = avx512_sweep_width * 2;
constexpr std::int32_t avx512_max_sweep16_width = avx512_max_sweep_width * 2;
constexpr std::int32_t avx512_short_sweep16_width = avx512_short_sweep_width * 2;
constexpr std::int32_t avx512_sweep8_width = avx512_sweep_width * 4;
constexpr std::int32_t avx512_max_sweep8_width = avx512_max_sweep_width * 4;
constexpr std::int32_t avx512_short_sweep8_width = avx512_short_sweep_width * 4;
void avx512_sweep16(std::int16_t *values, std::int32_t count, std::int32_t first);
void avx512_short_sweep16(std::int16_t *values, std::int32_t count, std::int32_t first);
void avx512_max_sweep16(std::int16_t *values, std::int32_t count, std::int32_t first);
void avx512_max_short_sweep16(std::int16_t *values, std::int32_t count, std::int32_t first);
void avx512_sweep8(std::uint8_t *values, std::int32_t count, std::int32_t first);
void avx512_short_sweep8(std::uint8_t *values, std::int32_t count, std::int32_t first);
// The same with max on cores with AVX512_VBMI as well.
void avx512_vbmi_max_sweep8(std::uint8_t *values, std::int32_t count, std::int32_t first);
void avx512_vbmi_max_short_sweep8(std::uint8_t *values, std::int32_t count, std::int32_t first);
constexpr std::int32_t avx2_sweep16_width = avx2_sweep_width * 2;
constexpr std::int32_t avx2_sweep8_width = avx2_sweep_width * 4;
// SSE4.1's broadcast of a 16-bit value takes a register more: 5 of them.
constexpr std::int32_t sse41_sweep16_width = 8 * 5;
constexpr std::int32_t sse41_sweep8_width = sse41_sweep_width * 4;
void avx2_sweep16(std::int16_t *values, std::int32_t count, std::int32_t first);
void avx2_sweep8(std::uint8_t *values, std::int32_t count, std::int32_t first);
void sse41_sweep16(std::int16_t *values, std::int32_t count, std::int32_t first);
void sse41_sweep8(std::uint8_t *values, std::int32_t count, std::int32_t first);
} // namespace sweeps

#else
#define SORTER_X86_SWEEPS 0
#endif

#if defined(__aarch64__)
#define SORTER_NEON_SWEEPS 1
namespace sweeps {
// Chosen by NEON's 32 registers, untimed (doc/performance.md): with 10 a
// step the chain stays in registers; with 12 GCC spills.
constexpr std::int32_t neon_sweep_width = 4 * 10;
constexpr std::int32_t neon_sweep16_width = neon_sweep_width * 2;
constexpr std::int32_t neon_sweep8_width = neon_sweep_width * 4;
void neon_sweep(std::int32_t *values, std::int32_t count, std::int32_t first);
void neon_sweep16(std::int16_t *values, std::int32_t count, std::int32_t first);
void neon_sweep8(std::uint8_t *values, std::int32_t count, std::int32_t first);
} // namespace sweeps
#else
#define SORTER_NEON_SWEEPS 0
#endif

// Everything between these two may use the instructions of `isa` (a string,
// as in a target attribute), and nothing else in the program can: the code
// is run only where the run-time check has found them. Only wavefront.hpp is
// included inside; its standard headers are this file's.
#define SORTER_PRAGMA(text) _Pragma(#text)
#if defined(__clang__)
#define SORTER_TARGET_BEGIN(isa)                                                                   \
    SORTER_PRAGMA(clang attribute push(__attribute__((target(isa))), apply_to = function))
#define SORTER_TARGET_END SORTER_PRAGMA(clang attribute pop)
#else
#define SORTER_TARGET_BEGIN(isa) SORTER_PRAGMA(GCC push_options) SORTER_PRAGMA(GCC target(isa))
#define SORTER_TARGET_END SORTER_PRAGMA(GCC pop_options)
#endif
