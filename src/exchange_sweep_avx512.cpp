#include "exchange_sweeps.hpp"
#include "target_region.hpp"

#if SORTER_X86_SWEEPS

#include <immintrin.h>

SORTER_UNSET_LANES_BEGIN
SORTER_TARGET_BEGIN("avx512f,avx512bw")
// The only code that the build's check lets use the instructions above.
namespace sweeps {

#include "wavefront-inl.h"

#include "avx512_registers-inl.h"

namespace {

// ternlog6, for every core but those max10 is for: ternary logic and 6
// registers keep the ports busy with no spill (Intel's cores run as fast
// with 6 as with 12), and more would only leave a longer tail of passes.
// The tail takes one-register sweeps first, which saves a tenth of the time
// where it is long.
constexpr LaneSweep<std::int32_t> ternlog6_in32[] = {sweep_of<Avx512Int32, 6>(),
                                                     sweep_of<Avx512Int32, 1>()};
constexpr LaneSweep<std::int16_t> ternlog6_in16[] = {sweep_of<Avx512Int16, 6>(),
                                                     sweep_of<Avx512Int16, 1>()};
constexpr LaneSweep<std::uint8_t> ternlog6_in8[] = {sweep_of<Avx512Uint8, 6>(),
                                                    sweep_of<Avx512Uint8, 1>()};

} // namespace

extern const PathSweeps avx512_ternlog6 = {ternlog6_in32, ternlog6_in16, ternlog6_in8};

} // namespace sweeps

SORTER_TARGET_END
SORTER_UNSET_LANES_END

#endif
