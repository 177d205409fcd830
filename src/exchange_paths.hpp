#pragma once

// The ways exchange_sort can run and how it chooses among them: what the
// tests and the benchmark see of it.

#include "exchange_sort.hpp"
#include "exchange_sweeps.hpp"
#include "processor.hpp"

#include <cstdint>
#include <span>

struct ExchangePath {
    const char *isa; // the instruction set, as "avx2"
    // How its sweeps take the greater and how many registers a step, as
    // "max10"; empty for the plain loop.
    const char *tuning;
    // None for the plain loop, which finishes every path.
    const PathSweeps &sweeps;
    // Whether the processor has the registers and its system keeps them.
    bool (*runs_on)(const ProcessorReport &);
    // Whether this tuning is the one for that kind of core.
    bool (*suits)(const ProcessorReport &);
};

// Every path this build has, fastest first, and of one instruction set the
// tunings for particular cores before the one for every other; the last is
// the plain loop, which runs anywhere.
std::span<const ExchangePath> exchange_paths();

// The first of them that runs on a processor reporting `report` and suits it.
const ExchangePath &path_for(const ProcessorReport &report);

// The path `exchange_sort` takes: the one for this processor, chosen once.
const ExchangePath &chosen_exchange_path();

// The plain loop's pass for `first`: every pass that a path's sweeps leave
// over is one of these, for the values or their narrowed images.
template <class Lane> void plain_pass(Lane *values, std::int32_t count, std::int32_t first);

// The lanes, 8, 16 or 32 bits, that `path` sorts `count` values in whose
// largest less smallest is `range`: the narrowest that holds the range, where
// the path has sweeps for it and the values fill at least one of them.
int lane_bits_for(const ExchangePath &path, std::int32_t count, std::uint32_t range);

// The sort in the path's sweeps for the lanes lane_bits_for chooses, each
// taking whole sweeps of its width from where the one before it stopped,
// then plain passes. In narrower lanes it narrows the values in their own
// storage, sorts them there and widens them back; it allocates nothing.
void exchange_sort_with(const ExchangePath &path, std::int32_t *values, std::int32_t count);
