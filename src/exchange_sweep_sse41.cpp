#include "exchange_sweeps.hpp"

#if SORTER_X86_SWEEPS

#include <immintrin.h>

SORTER_TARGET_BEGIN("sse4.1")
// The only code that the build's check lets use the instructions above.
namespace sweeps {

#include "wavefront.hpp"

namespace {

// What every lane type has in common on a 128-bit register.
template <class LaneType> struct Sse41Register {
    using Lane = LaneType;
    using Register = __m128i;
    static constexpr int lanes = static_cast<int>(sizeof(Register) / sizeof(Lane));
    static Lane lane0(Register r) {
        return static_cast<Lane>(_mm_cvtsi128_si32(r));
    }
    static void store(Lane *to, Register r) {
        _mm_storeu_si128(reinterpret_cast<Register *>(to), r);
    }
};

struct Sse41 : Sse41Register<std::int32_t> {
    static Register broadcast(std::int32_t value) {
        return _mm_set1_epi32(value);
    }
    static Register min(Register a, Register b) {
        return _mm_min_epi32(a, b);
    }
    static Register greater(Register front, Register in, Register) {
        return _mm_max_epi32(front, in);
    }
    static Register shift_down(Register from, Register above) {
        return _mm_alignr_epi8(above, from, 4);
    }
};

// The same on 16-bit lanes, and on unsigned 8-bit ones.
struct Sse41Halves : Sse41Register<std::int16_t> {
    static Register broadcast(Lane value) {
        return _mm_set1_epi16(value);
    }
    static Register min(Register a, Register b) {
        return _mm_min_epi16(a, b);
    }
    static Register greater(Register front, Register in, Register) {
        return _mm_max_epi16(front, in);
    }
    static Register shift_down(Register from, Register above) {
        return _mm_alignr_epi8(above, from, 2);
    }
};

struct Sse41Bytes : Sse41Register<std::uint8_t> {
    static Register broadcast(Lane value) {
        return _mm_set1_epi8(static_cast<char>(value));
    }
    static Register min(Register a, Register b) {
        return _mm_min_epu8(a, b);
    }
    static Register greater(Register front, Register in, Register) {
        return _mm_max_epu8(front, in);
    }
    static Register shift_down(Register from, Register above) {
        return _mm_alignr_epi8(above, from, 1);
    }
};

} // namespace

void sse41_sweep16(std::int16_t *values, std::int32_t count, std::int32_t first) {
    wavefront_sweep<Sse41Halves, sse41_sweep16_width>(values, count, first);
}

void sse41_sweep8(std::uint8_t *values, std::int32_t count, std::int32_t first) {
    wavefront_sweep<Sse41Bytes, sse41_sweep8_width>(values, count, first);
}

void sse41_sweep(std::int32_t *values, std::int32_t count, std::int32_t first) {
    wavefront_sweep<Sse41, sse41_sweep_width>(values, count, first);
}

} // namespace sweeps

SORTER_TARGET_END

#endif
