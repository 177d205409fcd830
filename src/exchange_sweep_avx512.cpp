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

SORTER_TARGET_BEGIN("avx512f,avx512bw")
// The only code that the build's check lets use the instructions above.
namespace sweeps {

#include "wavefront.hpp"

namespace {

// What every lane type has in common on a 512-bit register.
template <class LaneType> struct Avx512Register {
    using Lane = LaneType;
    using Register = __m512i;
    static constexpr int lanes = static_cast<int>(sizeof(Register) / sizeof(Lane));
    static Lane lane0(Register r) {
        return static_cast<Lane>(_mm_cvtsi128_si32(_mm512_castsi512_si128(r)));
    }
    static void store(Lane *to, Register r) {
        _mm512_storeu_si512(to, r);
    }
};

struct Avx512 : Avx512Register<std::int32_t> {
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
};

// Where each hop of a value down the chain waits on the min and then the
// ternary logic, max alone is the shorter wait.
struct Avx512Max : Avx512 {
    static Register greater(Register front, Register in, Register) {
        return _mm512_max_epi32(front, in);
    }
};

// On 16-bit lanes (AVX-512BW); ternary logic works on any lanes. The shift
// aligns 128-bit blocks, then the lanes within each block: two operations of
// one µop each on Intel's cores, where the two-register permute is three.
struct Avx512Halves : Avx512Register<std::int16_t> {
    static Register broadcast(Lane value) {
        return _mm512_set1_epi16(value);
    }
    static Register min(Register a, Register b) {
        return _mm512_min_epi16(a, b);
    }
    static Register greater(Register front, Register in, Register smaller) {
        return _mm512_ternarylogic_epi32(front, in, smaller, 0x96);
    }
    static Register shift_down(Register from, Register above) {
        return _mm512_alignr_epi8(_mm512_alignr_epi32(above, from, 4), from, 2);
    }
    // With vmovd here GCC takes the lane through the stack at every step.
    static Lane lane0(Register r) {
        return static_cast<Lane>(_mm_extract_epi16(_mm512_castsi512_si128(r), 0));
    }
};

// On Zen 4 and Zen 5 the two-register permute is one operation, as the
// 32-bit shift is.
struct Avx512HalvesMax : Avx512Halves {
    static Register greater(Register front, Register in, Register) {
        return _mm512_max_epi16(front, in);
    }
    static Register shift_down(Register from, Register above) {
        // Lane i takes lane i + 1 of `from`; the top lane, lane 0 of `above`.
        const Register next =
            _mm512_set_epi16(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15,
                             14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
        return _mm512_permutex2var_epi16(from, next, above);
    }
};

// On unsigned 8-bit lanes: the shift aligns 128-bit blocks, then bytes
// within each block, as AVX-512BW has no byte permute of its own.
struct Avx512Bytes : Avx512Register<std::uint8_t> {
    static Register broadcast(Lane value) {
        return _mm512_set1_epi8(static_cast<char>(value));
    }
    static Register min(Register a, Register b) {
        return _mm512_min_epu8(a, b);
    }
    static Register greater(Register front, Register in, Register smaller) {
        return _mm512_ternarylogic_epi32(front, in, smaller, 0x96);
    }
    static Register shift_down(Register from, Register above) {
        return _mm512_alignr_epi8(_mm512_alignr_epi32(above, from, 4), from, 1);
    }
};

} // namespace

void avx512_sweep16(std::int16_t *values, std::int32_t count, std::int32_t first) {
    wavefront_sweep<Avx512Halves, avx512_sweep16_width>(values, count, first);
}
void avx512_short_sweep16(std::int16_t *values, std::int32_t count, std::int32_t first) {
    wavefront_sweep<Avx512Halves, avx512_short_sweep16_width>(values, count, first);
}
void avx512_max_sweep16(std::int16_t *values, std::int32_t count, std::int32_t first) {
    wavefront_sweep<Avx512HalvesMax, avx512_max_sweep16_width>(values, count, first);
}
void avx512_max_short_sweep16(std::int16_t *values, std::int32_t count, std::int32_t first) {
    wavefront_sweep<Avx512HalvesMax, avx512_short_sweep16_width>(values, count, first);
}
void avx512_sweep8(std::uint8_t *values, std::int32_t count, std::int32_t first) {
    wavefront_sweep<Avx512Bytes, avx512_sweep8_width>(values, count, first);
}
void avx512_short_sweep8(std::uint8_t *values, std::int32_t count, std::int32_t first) {
    wavefront_sweep<Avx512Bytes, avx512_short_sweep8_width>(values, count, first);
}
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

} // namespace sweeps

SORTER_TARGET_END

#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#endif
