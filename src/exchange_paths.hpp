#pragma once

// The ways exchange_sort can run and how it chooses among them: what the
// tests and the benchmark see of it.

#include "exchange_sort.hpp"

#include <cstdint>
#include <span>

// What the processor says of itself, in the order CPUID's leaves give it,
// and which register states its system saves on a task switch (XCR0, 0 where
// the system gives no way to ask). All empty or 0 on other processors.
struct ProcessorReport {
    char vendor[13] = {};        // leaf 0, as "AuthenticAMD"
    std::uint32_t leaf1_eax = 0; // family, model and stepping
    std::uint32_t leaf1_ecx = 0;
    std::uint32_t leaf7_ebx = 0;
    std::uint32_t leaf7_ecx = 0;
    std::uint64_t xcr0 = 0;
};

// What the processor running this reports.
ProcessorReport this_processor();

// Its family and model as the vendors number them.
std::uint32_t family_of(const ProcessorReport &report);
std::uint32_t model_of(const ProcessorReport &report);

// `run` runs the passes for first, first + 1, ..., first + width - 1 over
// values[0..count), leaving the array as those passes of the plain loop
// leave it; count - first is at least the width. `Lane` is the values' own
// type, or a narrower one they were mapped to.
template <class Lane> struct LaneSweep {
    std::int32_t width; // passes per sweep
    void (*run)(Lane *values, std::int32_t count, std::int32_t first);
};
using Sweep = LaneSweep<std::int32_t>;

struct ExchangePath {
    const char *name; // the instruction set
    // How its sweeps take the greater and how many registers a step, as
    // "max10"; empty for the plain loop.
    const char *tuning;
    // Widest first: each takes as many passes as it can in whole sweeps of
    // its width, and the next one the passes left over.
    std::span<const Sweep> sweeps;
    // The same for values narrowed to 16-bit lanes, v - smallest - 32768,
    // and to unsigned 8-bit ones, v - smallest; empty where the path has none.
    std::span<const LaneSweep<std::int16_t>> sweeps16;
    std::span<const LaneSweep<std::uint8_t>> sweeps8;
    // Whether the processor has the registers and its system keeps them.
    bool (*runs_on)(const ProcessorReport &);
    // Whether this tuning is the one for that kind of core.
    bool (*suits)(const ProcessorReport &);
};

// Every path this build has, fastest first, and of one instruction set the
// tunings for particular cores before the one for every other; the last is
// the plain loop, one pass a sweep, which runs anywhere, and which ends every
// path.
std::span<const ExchangePath> exchange_paths();

// The first of them that runs on a processor reporting `report` and suits it.
const ExchangePath &path_for(const ProcessorReport &report);

// The path `exchange_sort` takes: the one for this processor, chosen once.
const ExchangePath &chosen_exchange_path();

// The lanes, 8, 16 or 32 bits, that `path` sorts `count` values in whose
// largest less smallest is `range`: the narrowest that holds the range, where
// the path has sweeps for it and the values fill at least one of them.
int lane_bits_for(const ExchangePath &path, std::int32_t count, std::uint32_t range);

// The sort in the path's sweeps for the lanes lane_bits_for chooses, each
// taking whole sweeps of its width from where the one before it stopped. In
// narrower lanes it sorts a copy of the values narrowed, then widens it back;
// where the copy's storage cannot be had, in 32 bits.
void exchange_sort_with(const ExchangePath &path, std::int32_t *values, std::int32_t count);
