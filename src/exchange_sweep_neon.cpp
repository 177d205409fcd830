/*
 * Wraps 128-bit NEON vectors in three register types that share one set of static operations, one
 * type per lane width. sweep_of turns each into a ten-register sweep, and the resulting one-entry
 * tables are bundled for the path table in exchange_sort.cpp. Outside 64-bit Arm no sweep is
 * built.
 */
#include "exchange_sweeps.hpp"
#include "target_region.hpp"

#if SORTER_NEON_SWEEPS

#include <arm_neon.h>

namespace sweeps {

#include "wavefront-inl.h"

namespace {

// Part of every 64-bit Arm core: no run-time check, no target region.
struct NeonInt32 {
    using Lane = std::int32_t;
    using Register = int32x4_t;
    static constexpr int lanes = 4;
    static Register broadcast(std::int32_t value) {
        return vdupq_n_s32(value);
    }
    static Register min(Register a, Register b) {
        return vminq_s32(a, b);
    }
    static Register greater(Register front, Register in, Register) {
        return vmaxq_s32(front, in);
    }
    // Lanes {a0, a1, a2, a3} become {a1, a2, a3, b0}, b0 being lane 0 of `entering`.
    static Register shift_down(Register from, Register entering) {
        return vextq_s32(from, entering, 1);
    }
    static std::int32_t lane0(Register r) {
        return vgetq_lane_s32(r, 0);
    }
    static void store(std::int32_t *to, Register r) {
        vst1q_s32(to, r);
    }
};

// Signed compares fit here: narrowing maps the smallest value to -32768.
struct NeonInt16 {
    using Lane = std::int16_t;
    using Register = int16x8_t;
    static constexpr int lanes = 8;
    static Register broadcast(Lane value) {
        return vdupq_n_s16(value);
    }
    static Register min(Register a, Register b) {
        return vminq_s16(a, b);
    }
    static Register greater(Register front, Register in, Register) {
        return vmaxq_s16(front, in);
    }
    static Register shift_down(Register from, Register entering) {
        return vextq_s16(from, entering, 1);
    }
    static Lane lane0(Register r) {
        return vgetq_lane_s16(r, 0);
    }
    static void store(Lane *to, Register r) {
        vst1q_s16(to, r);
    }
};

// Unsigned min and max are required: narrowed values run from 0 to 255, and signed ones would put
// 200 below 100.
struct NeonUint8 {
    using Lane = std::uint8_t;
    using Register = uint8x16_t;
    static constexpr int lanes = 16;
    static Register broadcast(Lane value) {
        return vdupq_n_u8(value);
    }
    static Register min(Register a, Register b) {
        return vminq_u8(a, b);
    }
    static Register greater(Register front, Register in, Register) {
        return vmaxq_u8(front, in);
    }
    static Register shift_down(Register from, Register entering) {
        return vextq_u8(from, entering, 1);
    }
    static Lane lane0(Register r) {
        return vgetq_lane_u8(r, 0);
    }
    static void store(Lane *to, Register r) {
        vst1q_u8(to, r);
    }
};

// max10: chosen by NEON's 32 registers, untimed (doc/performance.md): with
// 10 a step the chain stays in registers; with 12 GCC spills.
constexpr LaneSweep<std::int32_t> max10_in32[] = {sweep_of<NeonInt32, 10>()};
constexpr LaneSweep<std::int16_t> max10_in16[] = {sweep_of<NeonInt16, 10>()};
// Width 10 * 16 = 160: with fewer values, lane_bits_for passes over these lanes and tries the
// 16-bit ones, from 80.
constexpr LaneSweep<std::uint8_t> max10_in8[] = {sweep_of<NeonUint8, 10>()};

} // namespace

// Without `extern` a namespace-scope const has internal linkage, and exchange_sort.cpp could not
// link to it.
extern const PathSweeps neon_max10 = {max10_in32, max10_in16, max10_in8};

} // namespace sweeps

#endif
