#pragma once

// What a sweep file gives the sort: each of its paths' sweeps, as tables.
// Every standard header that wavefront.hpp needs is included here, before
// any target region begins, so that none of their code is compiled for an
// instruction set's instructions.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

// `run` runs the passes for first, first + 1, ..., first + width - 1 over
// values[0..count), leaving the array as those passes of the plain loop
// leave it; count - first is at least the width. `Lane` is the values' own
// type, or a narrower one they were mapped to.
template <class Lane> struct LaneSweep {
    std::int32_t width;     // passes per sweep: its registers times their lanes
    std::int32_t registers; // of the chain
    void (*run)(Lane *values, std::int32_t count, std::int32_t first);
};

// A path's sweeps for each lane type, widest first: each takes as many
// passes as it can in whole sweeps of its width, the next one the passes
// left over, and plain passes finish. For the values themselves, and for
// them narrowed to 16-bit lanes (v - smallest - 32768) and to unsigned 8-bit
// ones (v - smallest); empty where the path has none.
struct PathSweeps {
    std::span<const LaneSweep<std::int32_t>> in32;
    std::span<const LaneSweep<std::int16_t>> in16;
    std::span<const LaneSweep<std::uint8_t>> in8;
};

// Each path's, named by its instruction set and tuning, in the file of its
// instruction set, which says why its sweeps are as they are. Every sweep
// keeps its whole chain in registers in its step loop, with no load or store
// on the stack, but for the single round trips that the build's check of the
// step loops names, each measured to cost nothing.
#if defined(__x86_64__)
#define SORTER_X86_SWEEPS 1
namespace sweeps {
extern const PathSweeps avx512_max10, avx512_ternlog6, avx2_max5, sse41_max6;
}
#else
#define SORTER_X86_SWEEPS 0
#endif
#if defined(__aarch64__)
#define SORTER_NEON_SWEEPS 1
namespace sweeps {
extern const PathSweeps neon_max10;
}
#else
#define SORTER_NEON_SWEEPS 0
#endif

// Everything between these two may use the instructions of `isa` (a string,
// as in a target attribute), and nothing else in the program can: the code
// is run only where the run-time check has found them. Only wavefront.hpp
// and the register operations that files share are included inside; their
// standard headers are this file's.
#define SORTER_PRAGMA(text) _Pragma(#text)
#if defined(__clang__)
#define SORTER_TARGET_BEGIN(isa)                                                                   \
    SORTER_PRAGMA(clang attribute push(__attribute__((target(isa))), apply_to = function))
#define SORTER_TARGET_END SORTER_PRAGMA(clang attribute pop)
#else
#define SORTER_TARGET_BEGIN(isa) SORTER_PRAGMA(GCC push_options) SORTER_PRAGMA(GCC target(isa))
#define SORTER_TARGET_END SORTER_PRAGMA(GCC pop_options)
#endif
