#include "exchange_sweeps.hpp"
#include "target_region.hpp"

#if SORTER_X86_SWEEPS

#include <immintrin.h>

SORTER_TARGET_BEGIN("sse4.1")
// The only code that the build's check lets use the instructions above.
namespace sweeps {

#include "wavefront-inl.h"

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

struct Sse41Int32 : Sse41Register<std::int32_t> {
    static Register broadcast(std::int32_t value) {
        return _mm_set1_epi32(value);
    }
    static Register min(Register a, Register b) {
        return _mm_min_epi32(a, b);
    }
    static Register greater(Register front, Register in, Register) {
        return _mm_max_epi32(front, in);
    }
    static Register shift_down(Register from, Register entering) {
        return _mm_alignr_epi8(entering, from, 4);
    }
};

// The same on 16-bit lanes, and on unsigned 8-bit ones.
struct Sse41Int16 : Sse41Register<std::int16_t> {
    static Register broadcast(Lane value) {
        return _mm_set1_epi16(value);
    }
    static Register min(Register a, Register b) {
        return _mm_min_epi16(a, b);
    }
    static Register greater(Register front, Register in, Register) {
        return _mm_max_epi16(front, in);
    }
    static Register shift_down(Register from, Register entering) {
        return _mm_alignr_epi8(entering, from, 2);
    }
};

struct Sse41Uint8 : Sse41Register<std::uint8_t> {
    static Register broadcast(Lane value) {
        return _mm_set1_epi8(static_cast<char>(value));
    }
    static Register min(Register a, Register b) {
        return _mm_min_epu8(a, b);
    }
    static Register greater(Register front, Register in, Register) {
        return _mm_max_epu8(front, in);
    }
    static Register shift_down(Register from, Register entering) {
        return _mm_alignr_epi8(entering, from, 1);
    }
};

// max6: SSE4.1 spills beyond 6 of its 16 registers; its 16-bit broadcast
// takes a register more, and its byte broadcast a zero register, so 5
// there. The tail is short enough for the plain loop.
constexpr LaneSweep<std::int32_t> max6_in32[] = {sweep_of<Sse41Int32, 6>()};
constexpr LaneSweep<std::int16_t> max6_in16[] = {sweep_of<Sse41Int16, 5>()};
constexpr LaneSweep<std::uint8_t> max6_in8[] = {sweep_of<Sse41Uint8, 5>()};

} // namespace

extern const PathSweeps sse41_max6 = {max6_in32, max6_in16, max6_in8};

} // namespace sweeps

SORTER_TARGET_END

#endif
