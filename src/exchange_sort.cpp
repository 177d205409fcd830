#include "exchange_paths.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <new>
#include <utility>

// Each path's sweeps, named by its instruction set and tuning, in the file
// of its instruction set, which says why they are as they are. Every sweep
// keeps its whole chain in registers in its step loop, with no load or store
// on the stack, but for the one round trip that the build's check of the
// step loops names, which measured cheaper than the code that avoids it.
namespace sweeps {
#if SORTER_X86_SWEEPS
extern const PathSweeps avx512_max10, avx512_ternlog6, avx2_max5, sse41_max6;
#endif
#if SORTER_NEON_SWEEPS
extern const PathSweeps neon_max10;
#endif
} // namespace sweeps

namespace {

constexpr PathSweeps no_sweeps = {};

const ExchangePath paths[] = {
#if SORTER_X86_SWEEPS
    {"avx512", "max10", sweeps::avx512_max10, runs_avx512_vbmi, amd_family_19h_or_1ah},
    {"avx512", "ternlog6", sweeps::avx512_ternlog6, runs_avx512, anywhere},
    {"avx2", "max5", sweeps::avx2_max5, runs_avx2, anywhere},
    {"sse4.1", "max6", sweeps::sse41_max6, runs_sse41, anywhere},
#endif
#if SORTER_NEON_SWEEPS
    {"neon", "max10", sweeps::neon_max10, anywhere, anywhere},
#endif
    {"plain", "", no_sweeps, anywhere, anywhere},
};

} // namespace

template <class Lane> void plain_pass(Lane *values, std::int32_t count, std::int32_t first) {
    for (std::int32_t j = first + 1; j < count; ++j) {
        if (values[first] > values[j]) {
            std::swap(values[first], values[j]);
        }
    }
}
template void plain_pass(std::int32_t *, std::int32_t, std::int32_t);
template void plain_pass(std::int16_t *, std::int32_t, std::int32_t);
template void plain_pass(std::uint8_t *, std::int32_t, std::int32_t);

std::span<const ExchangePath> exchange_paths() {
    return paths;
}

const ExchangePath &path_for(const ProcessorReport &report) {
    for (const ExchangePath &path : paths) {
        if (path.runs_on(report) && path.suits(report)) {
            return path;
        }
    }
    return paths[std::size(paths) - 1];
}

const ExchangePath &chosen_exchange_path() {
    static const ExchangePath &chosen = path_for(this_processor());
    return chosen;
}

namespace {

template <class Lane>
void sort_in(std::span<const LaneSweep<Lane>> sweeps, Lane *values, std::int32_t count) {
    std::int32_t first = 0;
    for (const LaneSweep<Lane> &sweep : sweeps) {
        for (; count - first >= sweep.width; first += sweep.width) {
            sweep.run(values, count, first);
        }
    }
    for (; first < count; ++first) {
        plain_pass(values, count, first);
    }
}

// Lane k of the narrowed values lies at byte k * sizeof(Lane) of their
// storage, value k at byte 4k. So the values [first, first + size) narrow
// into bytes that none of them occupies wherever size <= first, and back
// again: blocks of 1, 2, 4, ... values, beyond the first value, which goes
// alone. Each block's two ranges are apart (hence __restrict, so that the
// loop vectorises), and its lanes go in as bytes, by memcpy, which makes
// them objects of that type, as the widened values do on the way back; no
// compiler may move an access of one type past one of the other.

template <class Lane> Lane narrowed(std::int32_t value, std::uint32_t base) {
    return static_cast<Lane>(static_cast<std::uint32_t>(value) - base);
}

template <class Lane> std::int32_t widened(Lane lane, std::uint32_t base) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int32_t>(lane)) +
                                     base);
}

template <class Lane>
void narrow_block(const std::int32_t *__restrict from, unsigned char *__restrict to,
                  std::size_t size, std::uint32_t base) {
    for (std::size_t k = 0; k < size; ++k) {
        const Lane lane = narrowed<Lane>(from[k], base);
        std::memcpy(to + k * sizeof lane, &lane, sizeof lane);
    }
}

template <class Lane>
void widen_block(const Lane *__restrict from, unsigned char *__restrict to, std::size_t size,
                 std::uint32_t base) {
    for (std::size_t k = 0; k < size; ++k) {
        const std::int32_t value = widened(from[k], base);
        std::memcpy(to + k * sizeof value, &value, sizeof value);
    }
}

// Sorts the values as `Lane`s, v - smallest + offset, which keep their order
// and their equalities, in the values' own storage: narrowed forward, sorted,
// and widened back from the end.
template <class Lane>
void sort_narrowed(std::span<const LaneSweep<Lane>> sweeps, std::int32_t *values,
                   std::int32_t count, std::int32_t smallest, std::int32_t offset) {
    const auto length = static_cast<std::size_t>(count);
    auto *storage = reinterpret_cast<unsigned char *>(values);
    const std::uint32_t base =
        static_cast<std::uint32_t>(smallest) - static_cast<std::uint32_t>(offset);
    const Lane first_lane = narrowed<Lane>(values[0], base);
    std::memcpy(storage, &first_lane, sizeof first_lane);
    std::size_t first = 1;
    for (; first < length; first *= 2) {
        narrow_block<Lane>(values + first, storage + first * sizeof(Lane),
                           std::min(first, length - first), base);
    }
    Lane *lanes = std::launder(reinterpret_cast<Lane *>(storage));
    sort_in(sweeps, lanes, count);
    while (first > 1) {
        first /= 2;
        widen_block(lanes + first, storage + first * sizeof(std::int32_t),
                    std::min(first, length - first), base);
    }
    const std::int32_t first_value = widened(lanes[0], base);
    std::memcpy(storage, &first_value, sizeof first_value);
}

} // namespace

int lane_bits_for(const ExchangePath &path, std::int32_t count, std::uint32_t range) {
    if (range <= UINT8_MAX && !path.sweeps.in8.empty() && count >= path.sweeps.in8[0].width) {
        return 8;
    }
    if (range <= UINT16_MAX && !path.sweeps.in16.empty() && count >= path.sweeps.in16[0].width) {
        return 16;
    }
    return 32;
}

void exchange_sort_with(const ExchangePath &path, std::int32_t *values, std::int32_t count) {
    if (count > 0 && !path.sweeps.in16.empty()) {
        const auto [smallest, largest] = std::minmax_element(values, values + count);
        const std::int32_t low = *smallest;
        const std::uint32_t range =
            static_cast<std::uint32_t>(*largest) - static_cast<std::uint32_t>(low);
        const int bits = lane_bits_for(path, count, range);
        if (bits == 8) {
            sort_narrowed(path.sweeps.in8, values, count, low, 0);
            return;
        }
        if (bits == 16) {
            sort_narrowed(path.sweeps.in16, values, count, low, INT16_MIN);
            return;
        }
    }
    sort_in(path.sweeps.in32, values, count);
}

void exchange_sort(std::int32_t *values, std::int32_t count) {
    // Nothing to compare: the processor need not be asked.
    if (count < 2) {
        return;
    }
    exchange_sort_with(chosen_exchange_path(), values, count);
}
