// The passes first..first+W-1 of the exchange sort in one sweep over the
// array. Pass first+s needs at position j only the value that pass first+s-1
// left there, and that pass is done with j once it has moved past it. So the
// passes run as a chain of W cells, each one step behind the one before: cell
// s holds the front value of pass first+s, and at each step it keeps the
// smaller of its front and the value coming in and hands the greater on to
// cell s+1. That is the loop's compare-and-exchange, on the same two values;
// equal values are not exchanged, and nothing could tell them apart. What
// leaves the last cell is final for those passes, and the fronts are the new
// values at first..first+W-1.
//
// Each vector lane is a cell. Within a register the chain runs from the top
// lane down to lane 0, and from lane 0 of one register on to the top lane of
// the next, so a value enters at the top of the first register and leaves at
// lane 0 of the last. The fronts start as INT_MAX: a cell's first incoming
// value simply becomes its front, and the INT_MAX it hands on in exchange
// does the same to the cells below. The first W values out of the chain are
// those stand-ins, and so are the values fed in after the last one, to drain
// it.
//
// Included, inside each width's target region, by that width's file alone.
// `V` is that width's set of register operations:
//   Register, lanes, broadcast(value), min(a, b), max(a, b),
//   shift_down(from, above): each lane takes the one above it in `from`,
//       and the top lane takes lane 0 of `above`,
//   lane0(r), store(to, r).

#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>

namespace {

template <class V, std::int32_t width> struct Wavefront {
    static_assert(width % V::lanes == 0, "a sweep fills whole registers");
    static constexpr int registers = width / V::lanes;
    using Register = typename V::Register;

    Register front[registers];
    Register passed_on[registers]; // what each cell handed on at the last step

    Wavefront() {
#pragma GCC unroll 16
        for (int r = 0; r < registers; ++r) {
            front[r] = passed_on[r] = V::broadcast(INT_MAX);
        }
    }

    // One step: `value` enters the chain; returns what leaves it.
    std::int32_t step(std::int32_t value) {
        // Unrolled, so that the chain stays in registers.
#pragma GCC unroll 16
        for (int r = registers - 1; r >= 0; --r) {
            Register in =
                V::shift_down(passed_on[r], r == 0 ? V::broadcast(value) : passed_on[r - 1]);
            passed_on[r] = V::max(front[r], in);
            front[r] = V::min(front[r], in);
        }
        return V::lane0(passed_on[registers - 1]);
    }

    void store_fronts(std::int32_t *to) const {
#pragma GCC unroll 16
        for (int r = 0; r < registers; ++r) {
            std::int32_t lanes[V::lanes];
            V::store(lanes, front[r]);
            for (int k = 0; k < V::lanes; ++k) {
                to[r * V::lanes + V::lanes - 1 - k] = lanes[k];
            }
        }
    }
};

template <class V, std::int32_t width>
void wavefront_sweep(std::int32_t *values, std::int32_t count, std::int32_t first) {
    Wavefront<V, width> chain;
    std::int32_t *stream = values + first;
    const std::ptrdiff_t length = count - first;
    // What leaves the chain at step t belongs at stream[t - (width - 1)].
    std::ptrdiff_t t = 0;
    for (; t < width - 1; ++t) {
        chain.step(stream[t]);
    }
    for (; t < length; ++t) {
        stream[t - (width - 1)] = chain.step(stream[t]);
    }
    for (; t < length + width - 1; ++t) {
        stream[t - (width - 1)] = chain.step(INT_MAX);
    }
    chain.store_fronts(stream);
}

} // namespace
