#include "exchange_sweeps.hpp"

#if SORTER_X86_SWEEPS

#include <immintrin.h>

#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

SORTER_TARGET_BEGIN("avx512f,avx512bw,avx512vbmi")
// The only code that the build's check lets use the instructions above.
namespace sweeps {

#include "wavefront.hpp"

namespace {

// AVX-512 on unsigned 8-bit lanes with max, for the cores that have
// AVX512_VBMI: the shift is one byte permute of two registers, where
// AVX-512BW alone takes two operations.
struct Avx512VbmiBytesMax {
    using Lane = std::uint8_t;
    using Register = __m512i;
    static constexpr int lanes = 64;
    static Register broadcast(Lane value) {
        return _mm512_set1_epi8(static_cast<char>(value));
    }
    static Register min(Register a, Register b) {
        return _mm512_min_epu8(a, b);
    }
    static Register greater(Register front, Register in, Register) {
        return _mm512_max_epu8(front, in);
    }
    static Register shift_down(Register from, Register above) {
        // Lane i takes lane i + 1 of `from`; the top lane, lane 0 of `above`.
        alignas(64) static constexpr auto next = [] {
            struct {
                std::uint8_t lane[64];
            } indices{};
            for (int k = 0; k < 64; ++k) {
                indices.lane[k] = static_cast<std::uint8_t>(k + 1);
            }
            return indices;
        }();
        return _mm512_permutex2var_epi8(from, _mm512_load_si512(next.lane), above);
    }
    static Lane lane0(Register r) {
        return static_cast<Lane>(_mm_cvtsi128_si32(_mm512_castsi512_si128(r)));
    }
    static void store(Lane *to, Register r) {
        _mm512_storeu_si512(to, r);
    }
};

} // namespace

void avx512_vbmi_max_sweep8(std::uint8_t *values, std::int32_t count, std::int32_t first) {
    wavefront_sweep<Avx512VbmiBytesMax, avx512_max_sweep8_width>(values, count, first);
}

void avx512_vbmi_max_short_sweep8(std::uint8_t *values, std::int32_t count, std::int32_t first) {
    wavefront_sweep<Avx512VbmiBytesMax, avx512_short_sweep8_width>(values, count, first);
}

} // namespace sweeps

SORTER_TARGET_END

#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#endif
