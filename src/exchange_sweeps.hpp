#pragma once

// What a sweep file gives the sort: each of its paths' sweeps, as tables.

#include <cstdint>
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

// Which instruction sets' sweeps this build has.
#if defined(__x86_64__)
#define SORTER_X86_SWEEPS 1
#else
#define SORTER_X86_SWEEPS 0
#endif
#if defined(__aarch64__)
#define SORTER_NEON_SWEEPS 1
#else
#define SORTER_NEON_SWEEPS 0
#endif
