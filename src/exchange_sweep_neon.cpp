#include "exchange_sweeps.hpp"

#if SORTER_NEON_SWEEPS

#include <arm_neon.h>

#include "wavefront.hpp"

namespace {

// Part of every 64-bit Arm core: no run-time check, no target region.
struct Neon {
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

} // namespace

void neon_sweep(std::int32_t *values, std::int32_t count, std::int32_t first) {
    wavefront_sweep<Neon, neon_sweep_width>(values, count, first);
}

#endif
