#include "exchange_sweeps.hpp"
#include "target_region.hpp"

#if SORTER_X86_SWEEPS

#include <immintrin.h>

SORTER_TARGET_BEGIN("avx2")
// The only code that the build's check lets use the instructions above.
namespace sweeps {

#include "wavefront-inl.h"

namespace {

// What every lane type has in common on a 256-bit register.
template <class LaneType> struct Avx2Register {
    using Lane = LaneType;
    using Register = __m256i;
    static constexpr int lanes = static_cast<int>(sizeof(Register) / sizeof(Lane));
    static Lane lane0(Register r) {
        return static_cast<Lane>(_mm256_cvtsi256_si32(r));
    }
    static void store(Lane *to, Register r) {
        _mm256_storeu_si256(reinterpret_cast<Register *>(to), r);
    }
};

struct Avx2Int32 : Avx2Register<std::int32_t> {
    static Register broadcast(std::int32_t value) {
        return _mm256_set1_epi32(value);
    }
    static Register min(Register a, Register b) {
        return _mm256_min_epi32(a, b);
    }
    static Register greater(Register front, Register in, Register) {
        return _mm256_max_epi32(front, in);
    }
    // No lane shift crosses the register's halves: rotate, then take the
    // top lane from `entering`, whose lanes are all alike.
    static Register shift_down(Register from, Register entering) {
        const Register rotate = _mm256_setr_epi32(1, 2, 3, 4, 5, 6, 7, 0);
        return _mm256_blend_epi32(_mm256_permutevar8x32_epi32(from, rotate), entering, 0x80);
    }
};

// On 16-bit and unsigned 8-bit lanes the shift is one permute and one
// byte alignment: the permute puts each half's upper neighbour beside it.
struct Avx2Int16 : Avx2Register<std::int16_t> {
    static Register broadcast(Lane value) {
        return _mm256_set1_epi16(value);
    }
    static Register min(Register a, Register b) {
        return _mm256_min_epi16(a, b);
    }
    static Register greater(Register front, Register in, Register) {
        return _mm256_max_epi16(front, in);
    }
    static Register shift_down(Register from, Register entering) {
        return _mm256_alignr_epi8(_mm256_permute2x128_si256(from, entering, 0x21), from, 2);
    }
};

struct Avx2Uint8 : Avx2Register<std::uint8_t> {
    static Register broadcast(Lane value) {
        return _mm256_set1_epi8(static_cast<char>(value));
    }
    static Register min(Register a, Register b) {
        return _mm256_min_epu8(a, b);
    }
    static Register greater(Register front, Register in, Register) {
        return _mm256_max_epu8(front, in);
    }
    static Register shift_down(Register from, Register entering) {
        return _mm256_alignr_epi8(_mm256_permute2x128_si256(from, entering, 0x21), from, 1);
    }
};

// max5: AVX2 spills beyond 5 of its 16 registers, and the tail is short
// enough for the plain loop.
constexpr LaneSweep<std::int32_t> max5_in32[] = {sweep_of<Avx2Int32, 5>()};
constexpr LaneSweep<std::int16_t> max5_in16[] = {sweep_of<Avx2Int16, 5>()};
constexpr LaneSweep<std::uint8_t> max5_in8[] = {sweep_of<Avx2Uint8, 5>()};

} // namespace

extern const PathSweeps avx2_max5 = {max5_in32, max5_in16, max5_in8};

} // namespace sweeps

SORTER_TARGET_END

#endif
