#include "exchange_sweeps.hpp"
#include "target_region.hpp"

#if SORTER_X86_SWEEPS

#include <immintrin.h>

SORTER_UNSET_LANES_BEGIN
SORTER_TARGET_BEGIN("avx512f,avx512bw,avx512vbmi")
// The only code that the build's check lets use the instructions above.
namespace sweeps {

#include "wavefront-inl.h"

#include "avx512_registers-inl.h"

namespace {

// max10, for AMD's Zen 4 and Zen 5, which have AVX512_VBMI: where each hop
// of a value down the chain waits on the min and then the ternary logic,
// max alone is the shorter wait, and 10 registers a step give the ports
// enough work (doc/performance.md).
struct Avx512Int32Max : Avx512Int32 {
    static Register greater(Register front, Register in, Register) {
        return _mm512_max_epi32(front, in);
    }
};

// On these cores the two-register permute is one operation, as the 32-bit
// shift is.
struct Avx512Int16Max : Avx512Int16 {
    static Register greater(Register front, Register in, Register) {
        return _mm512_max_epi16(front, in);
    }
    static Register shift_down(Register from, Register entering) {
        // Lane i takes lane i + 1 of `from`; the top lane, lane 0 of `entering`.
        const Register next =
            _mm512_set_epi16(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15,
                             14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
        return _mm512_permutex2var_epi16(from, next, entering);
    }
};

// With AVX512_VBMI the byte shift is one byte permute of two registers,
// where AVX-512BW alone takes two operations.
struct Avx512VbmiUint8Max : Avx512Uint8 {
    static Register greater(Register front, Register in, Register) {
        return _mm512_max_epu8(front, in);
    }
    static Register shift_down(Register from, Register entering) {
        alignas(64) static constexpr auto next = [] {
            struct {
                std::uint8_t lane[64];
            } indices{};
            for (int k = 0; k < 64; ++k) {
                indices.lane[k] = static_cast<std::uint8_t>(k + 1);
            }
            return indices;
        }();
        return _mm512_permutex2var_epi8(from, _mm512_load_si512(next.lane), entering);
    }
};

// The tail as ternlog6's, in one-register sweeps; in byte lanes, whose tail
// is up to 639 passes, 4- and 2-register sweeps first, which took 0.82 of
// the time at 1,000 values on Zen 5 and 0.92-0.98 at 3,000 to 30,000. In
// 16-bit lanes they took 0.99-1.02, and in 32-bit ones measured no faster
// on Zen 4 (doc/performance.md).
constexpr LaneSweep<std::int32_t> max10_in32[] = {sweep_of<Avx512Int32Max, 10>(),
                                                  sweep_of<Avx512Int32Max, 1>()};
constexpr LaneSweep<std::int16_t> max10_in16[] = {sweep_of<Avx512Int16Max, 10>(),
                                                  sweep_of<Avx512Int16Max, 1>()};
constexpr LaneSweep<std::uint8_t> max10_in8[] = {
    sweep_of<Avx512VbmiUint8Max, 10>(), sweep_of<Avx512VbmiUint8Max, 4>(),
    sweep_of<Avx512VbmiUint8Max, 2>(), sweep_of<Avx512VbmiUint8Max, 1>()};

} // namespace

extern const PathSweeps avx512_max10 = {max10_in32, max10_in16, max10_in8};

} // namespace sweeps

SORTER_TARGET_END
SORTER_UNSET_LANES_END

#endif
