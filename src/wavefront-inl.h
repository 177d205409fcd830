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
// The cells lie register by register, then lane by lane: cell c is in
// register c % R, in lane L - 1 - c / R, for R registers of L lanes. So a
// value handed on stays in its lane and only changes register, which costs
// nothing: register r takes what register r - 1 handed on at the step before.
// Only what leaves the last register moves down a lane, into the first, and
// the new value enters its top lane with the same shift. A step is one
// shift, and a min and a greater for each register.
//
// The fronts start as the lane type's largest value: a cell's first incoming
// value simply becomes its front, and the stand-in it hands on in exchange
// does the same to the cells below. The first W values out of the chain are
// those stand-ins, and so are the values fed in after the last one, to drain
// it. A real value equal to a stand-in is never exchanged with it, as the
// loop exchanges none that are equal, and nothing could tell them apart.
//
// The lanes hold the values themselves, or order-keeping images of them
// narrowed to 16 or 8 bits, on which every comparison has the same outcome.
//
// Included, inside each instruction set's target region, by that instruction
// set's file alone, and so with no include guard. It includes no header of
// its own: target_region.hpp and exchange_sweeps.hpp, included before the
// region, have them all.
// `V` is that instruction set's register operations on one lane type:
//   Lane (the value type, whose largest value is the stand-in),
//   Register, lanes, broadcast(value), min(a, b),
//   greater(front, in, smaller): the greater of front and in, given the
//       smaller of them (it may take it from the smaller, or use max),
//   shift_down(from, entering): each lane takes the one above it in `from`,
//       and the top lane the value that enters, which every lane of
//       `entering` holds,
//   lane0(r), store(to, r).

namespace {

template <class V, int registers> struct Wavefront {
    using Lane = typename V::Lane;
    using Register = typename V::Register;
    static constexpr Lane top = std::numeric_limits<Lane>::max();
    static constexpr std::int32_t width = registers * V::lanes;

    static_assert(registers > 0);
    static constexpr auto register_count = static_cast<std::size_t>(registers);

    Register front[register_count];
    Register passed_on[register_count]; // what each register handed on at the last step

    Wavefront() {
#pragma GCC unroll 16
        for (int r = 0; r < registers; ++r) {
            front[r] = passed_on[r] = V::broadcast(top);
        }
    }

    // One step: `value` enters the chain; returns what leaves it.
    Lane step(Lane value) {
        const Register entering = V::shift_down(passed_on[registers - 1], V::broadcast(value));
        // From the last register back, so that each takes what the one before
        // it handed on at the step before. Unrolled, so that the chain stays
        // in registers.
#pragma GCC unroll 16
        for (int r = registers - 1; r >= 0; --r) {
            const Register in = r == 0 ? entering : passed_on[r - 1];
            const Register smaller = V::min(front[r], in);
            passed_on[r] = V::greater(front[r], in, smaller);
            front[r] = smaller;
        }
        return V::lane0(passed_on[registers - 1]);
    }

    void store_fronts(Lane *to) const {
#pragma GCC unroll 16
        for (int r = 0; r < registers; ++r) {
            Lane lanes[V::lanes];
            V::store(lanes, front[r]);
            for (int k = 0; k < V::lanes; ++k) {
                to[(V::lanes - 1 - k) * registers + r] = lanes[k];
            }
        }
    }
};

// One sweep of `registers` registers of V's lanes.
template <class V, int registers>
void wavefront_sweep(typename V::Lane *values, std::int32_t count, std::int32_t first) {
    using Chain = Wavefront<V, registers>;
    constexpr std::ptrdiff_t width = Chain::width;
    Chain chain;
    typename V::Lane *stream = values + first;
    const std::ptrdiff_t length = count - first;
    // What leaves the chain at step t belongs at stream[t - (width - 1)].
    std::ptrdiff_t t = 0;
    for (; t < width - 1; ++t) {
        chain.step(stream[t]);
    }
    // Two steps a round: a sweep whose greater overwrites one of its inputs
    // swaps the registers of fronts and handed-on values at each step, and
    // is back where it began after two.
    for (; t + 1 < length; t += 2) {
        stream[t - (width - 1)] = chain.step(stream[t]);
        stream[t + 1 - (width - 1)] = chain.step(stream[t + 1]);
    }
    for (; t < length; ++t) {
        stream[t - (width - 1)] = chain.step(stream[t]);
    }
    for (; t < length + width - 1; ++t) {
        stream[t - (width - 1)] = chain.step(Chain::top);
    }
    chain.store_fronts(stream);
}

// That sweep as a path's table holds it, with its width: the passes it makes.
template <class V, int registers> constexpr LaneSweep<typename V::Lane> sweep_of() {
    return {Wavefront<V, registers>::width, registers, wavefront_sweep<V, registers>};
}

} // namespace
