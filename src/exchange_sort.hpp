#pragma once

#include <cstdint>
#include <span>

// Puts values[0..count) into ascending order in place. Every pair (i, j) with
// i < j is compared once, in order, and exchanged at once when values[i] is
// the greater; a count of 0 or less does nothing.
void exchange_sort(std::int32_t *values, std::int32_t count);

// The pass for position `first`: values[first] against each later value in
// turn, exchanged whenever it is the greater.
using ExchangePass = void (*)(std::int32_t *values, std::int32_t count, std::int32_t first);

struct ExchangePassPath {
    const char *name;
    ExchangePass pass;
    bool (*runs_here)(); // whether this processor has the instructions
};

// Every pass this build has, fastest first; the last is the plain loop,
// which runs anywhere.
std::span<const ExchangePassPath> exchange_pass_paths();

// The path `exchange_sort` takes: the first of them that runs here.
const ExchangePassPath &chosen_exchange_pass_path();

void exchange_sort_with(ExchangePass pass, std::int32_t *values, std::int32_t count);
