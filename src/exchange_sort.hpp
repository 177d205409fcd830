#pragma once

#include <cstdint>

// The program's one call. The paths it chooses among, for the tests and the
// benchmark, are in exchange_paths.hpp.

// Puts values[0..count) into ascending order in place. Every pair (i, j) with
// i < j is compared once, in order, and exchanged at once when values[i] is
// the greater; a count of 0 or less does nothing.
void exchange_sort(std::int32_t *values, std::int32_t count);
