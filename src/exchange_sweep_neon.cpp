#include "exchange_sweeps.hpp"

#if SORTER_NEON_SWEEPS

#include <arm_neon.h>

namespace sweeps {

#include "wavefront.hpp"

namespace {

// Part of every 64-bit Arm core: no run-time check, no target region.
struct Neon {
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
    static Register shift_down(Register from, Register above) {
        return vextq_s32(from, above, 1);
    }
    static std::int32_t lane0(Register r) {
        return vgetq_lane_s32(r, 0);
    }
    static void store(std::int32_t *to, Register r) {
        vst1q_s32(to, r);
    }
};

struct NeonHalves {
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
    static Register shift_down(Register from, Register above) {
        return vextq_s16(from, above, 1);
    }
    static Lane lane0(Register r) {
        return vgetq_lane_s16(r, 0);
    }
    static void store(Lane *to, Register r) {
        vst1q_s16(to, r);
    }
};

struct NeonBytes {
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
    static Register shift_down(Register from, Register above) {
        return vextq_u8(from, above, 1);
    }
    static Lane lane0(Register r) {
        return vgetq_lane_u8(r, 0);
    }
    static void store(Lane *to, Register r) {
        vst1q_u8(to, r);
    }
};

} // namespace

void neon_sweep16(std::int16_t *values, std::int32_t count, std::int32_t first) {
    wavefront_sweep<NeonHalves, neon_sweep16_width>(values, count, first);
}

void neon_sweep8(std::uint8_t *values, std::int32_t count, std::int32_t first) {
    wavefront_sweep<NeonBytes, neon_sweep8_width>(values, count, first);
}

void neon_sweep(std::int32_t *values, std::int32_t count, std::int32_t first) {
    wavefront_sweep<Neon, neon_sweep_width>(values, count, first);
}

} // namespace sweeps

#endif
