#pragma once

#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#define SORTER_X86_PASSES 1

// The exchange pass on vector registers, for processors that have them.
void exchange_pass_avx2(std::int32_t *values, std::int32_t count, std::int32_t first);
void exchange_pass_sse41(std::int32_t *values, std::int32_t count, std::int32_t first);
bool runs_avx2();
bool runs_sse41();

#else
#define SORTER_X86_PASSES 0
#endif
