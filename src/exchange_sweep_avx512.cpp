#include "exchange_sweeps.hpp"

#if SORTER_X86_SWEEPS

#include <immintrin.h>

// GCC 12 takes the unset lanes that its AVX-512 intrinsics start from for
// uninitialised variables: here, and only here, that is no fault.
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

SORTER_TARGET_BEGIN("avx512f")

#include "wavefront.hpp"

namespace {

struct Avx512 {
    using Register = __m512i;
    static constexpr int lanes = 16;
    static Register broadcast(std::int32_t value) {
        return _mm512_set1_epi32(value);
    }
    static Register min(Register a, Register b) {
        return _mm512_min_epi32(a, b);
    }
    // max(f, x) is f ^ x ^ min(f, x): one ternary-logic operation, which
    // issues on more ports than max.
    static Register greater(Register front, Register in, Register smaller) {
        return _mm512_ternarylogic_epi32(front, in, smaller, 0x96);
    }
    static Register shift_down(Register from, Register above) {
        return _mm512_alignr_epi32(above, from, 1);
    }
    static std::int32_t lane0(Register r) {
        return _mm_cvtsi128_si32(_mm512_castsi512_si128(r));
    }
    static void store(std::int32_t *to, Register r) {
        _mm512_storeu_si512(to, r);
    }
};

// Where each hop of a value down the chain waits on the min and then the
// ternary logic, max alone is the shorter wait.
struct Avx512Max : Avx512 {
    static Register greater(Register front, Register in, Register) {
        return _mm512_max_epi32(front, in);
    }
};

} // namespace

void avx512_sweep(std::int32_t *values, std::int32_t count, std::int32_t first) {
    wavefront_sweep<Avx512, avx512_sweep_width>(values, count, first);
}

void avx512_short_sweep(std::int32_t *values, std::int32_t count, std::int32_t first) {
    wavefront_sweep<Avx512, avx512_short_sweep_width>(values, count, first);
}

void avx512_max_sweep(std::int32_t *values, std::int32_t count, std::int32_t first) {
    wavefront_sweep<Avx512Max, avx512_max_sweep_width>(values, count, first);
}

void avx512_max_short_sweep(std::int32_t *values, std::int32_t count, std::int32_t first) {
    wavefront_sweep<Avx512Max, avx512_short_sweep_width>(values, count, first);
}

SORTER_TARGET_END

#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#endif
