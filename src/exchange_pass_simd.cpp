// In the pass for `first`, values[j] is exchanged exactly when it is smaller
// than the current values[first], which is always the minimum of what stood
// at first..j-1 when the pass began. So the pass leaves values[first] as the
// minimum of them all and each later values[j] as max(values[j], minimum of
// values[first..j-1]): a prefix-minimum scan, done here a block at a time,
// with the running minimum carried from block to block.
//
// Two kinds of block need no scan. One holding nothing below the running
// minimum stays as it is. One that falls strictly and starts below the running
// minimum moves up one place, taking the minimum in front and leaving its last
// value as the new minimum; so does each block after it that goes on falling.

#include "exchange_pass_simd.hpp"

#if SORTER_X86_PASSES

#include <immintrin.h>

namespace {

// The plain pass over the tail that fills no whole block.
std::int32_t finish_pass(std::int32_t *values, std::int32_t count, std::int32_t j,
                         std::int32_t minimum) {
    for (; j < count; ++j) {
        if (minimum > values[j]) {
            std::int32_t smaller = values[j];
            values[j] = minimum;
            minimum = smaller;
        }
    }
    return minimum;
}

} // namespace

__attribute__((target("avx2"))) void exchange_pass_avx2(std::int32_t *values, std::int32_t count,
                                                        std::int32_t first) {
    // Lane k takes lane k-1, k-2 or k-4; lanes below take lane 0, which a
    // prefix minimum already holds, so no fill is needed.
    const __m256i back1 = _mm256_setr_epi32(0, 0, 1, 2, 3, 4, 5, 6);
    const __m256i back2 = _mm256_setr_epi32(0, 0, 0, 1, 2, 3, 4, 5);
    const __m256i back4 = _mm256_setr_epi32(0, 0, 0, 0, 0, 1, 2, 3);
    const __m256i lane7 = _mm256_set1_epi32(7);
    __m256i minimum = _mm256_set1_epi32(values[first]);
    std::int32_t j = first + 1;
    for (const std::int32_t last_block = count - 8; j <= last_block; j += 8) {
        auto *block = reinterpret_cast<__m256i *>(values + j);
        __m256i x = _mm256_loadu_si256(block);
        if (_mm256_movemask_epi8(_mm256_cmpgt_epi32(minimum, x)) == 0) {
            continue;
        }
        __m256i previous = _mm256_permutevar8x32_epi32(x, back1);
        __m256i shifted = _mm256_blend_epi32(previous, minimum, 0x01);
        if (_mm256_movemask_epi8(_mm256_cmpgt_epi32(shifted, x)) == -1) {
            // While the fall goes on, each next block moves up behind this
            // one. It is read from memory before this one is stored over it.
            std::int32_t *at = values + j;
            for (const std::int32_t *last_start = values + last_block; at + 8 <= last_start;
                 at += 8) {
                __m256i next_shifted = _mm256_loadu_si256(reinterpret_cast<__m256i *>(at + 7));
                __m256i next = _mm256_loadu_si256(reinterpret_cast<__m256i *>(at + 8));
                if (_mm256_movemask_epi8(_mm256_cmpgt_epi32(next_shifted, next)) != -1) {
                    break;
                }
                _mm256_storeu_si256(reinterpret_cast<__m256i *>(at), shifted);
                shifted = next_shifted;
            }
            j = static_cast<std::int32_t>(at - values);
            minimum = _mm256_set1_epi32(at[7]);
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(at), shifted);
            continue;
        }
        __m256i upto = _mm256_min_epi32(x, previous);
        upto = _mm256_min_epi32(upto, _mm256_permutevar8x32_epi32(upto, back2));
        upto = _mm256_min_epi32(upto, _mm256_permutevar8x32_epi32(upto, back4));
        __m256i before = _mm256_min_epi32(minimum, _mm256_permutevar8x32_epi32(upto, back1));
        before = _mm256_blend_epi32(before, minimum, 0x01);
        _mm256_storeu_si256(block, _mm256_max_epi32(x, before));
        minimum = _mm256_min_epi32(minimum, _mm256_permutevar8x32_epi32(upto, lane7));
    }
    values[first] = finish_pass(values, count, j, _mm256_cvtsi256_si32(minimum));
}

__attribute__((target("sse4.1"))) void exchange_pass_sse41(std::int32_t *values, std::int32_t count,
                                                           std::int32_t first) {
    __m128i minimum = _mm_set1_epi32(values[first]);
    std::int32_t j = first + 1;
    for (const std::int32_t last_block = count - 4; j <= last_block; j += 4) {
        auto *block = reinterpret_cast<__m128i *>(values + j);
        __m128i x = _mm_loadu_si128(block);
        if (_mm_movemask_epi8(_mm_cmpgt_epi32(minimum, x)) == 0) {
            continue;
        }
        __m128i previous = _mm_shuffle_epi32(x, _MM_SHUFFLE(2, 1, 0, 0));
        __m128i shifted = _mm_blend_epi16(previous, minimum, 0x03);
        if (_mm_movemask_epi8(_mm_cmpgt_epi32(shifted, x)) == 0xFFFF) {
            minimum = _mm_set1_epi32(values[j + 3]);
            _mm_storeu_si128(block, shifted);
            continue;
        }
        __m128i upto = _mm_min_epi32(x, previous);
        upto = _mm_min_epi32(upto, _mm_shuffle_epi32(upto, _MM_SHUFFLE(1, 0, 0, 0)));
        __m128i before = _mm_min_epi32(minimum, _mm_shuffle_epi32(upto, _MM_SHUFFLE(2, 1, 0, 0)));
        before = _mm_blend_epi16(before, minimum, 0x03);
        _mm_storeu_si128(block, _mm_max_epi32(x, before));
        minimum = _mm_min_epi32(minimum, _mm_shuffle_epi32(upto, _MM_SHUFFLE(3, 3, 3, 3)));
    }
    values[first] = finish_pass(values, count, j, _mm_cvtsi128_si32(minimum));
}

bool runs_avx2() {
    return __builtin_cpu_supports("avx2");
}

bool runs_sse41() {
    return __builtin_cpu_supports("sse4.1");
}

#endif
