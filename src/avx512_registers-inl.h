// AVX-512's register operations on each lane type, as both AVX-512 files
// take them (AVX-512F and BW): included inside their target regions, after
// wavefront-inl.h. Ternary logic takes the greater from the min:
// max(f, x) is f ^ x ^ min(f, x), one operation that issues on more ports
// than max on most cores.

namespace {

// What every lane type has in common on a 512-bit register.
template <class LaneType> struct Avx512Register {
    using Lane = LaneType;
    using Register = __m512i;
    static constexpr int lanes = static_cast<int>(sizeof(Register) / sizeof(Lane));
    static Lane lane0(Register r) {
        return static_cast<Lane>(_mm_cvtsi128_si32(_mm512_castsi512_si128(r)));
    }
    static void store(Lane *to, Register r) {
        _mm512_storeu_si512(to, r);
    }
    static Register greater(Register front, Register in, Register smaller) {
        return _mm512_ternarylogic_epi32(front, in, smaller, 0x96);
    }
};

struct Avx512Int32 : Avx512Register<std::int32_t> {
    static Register broadcast(Lane value) {
        return _mm512_set1_epi32(value);
    }
    static Register min(Register a, Register b) {
        return _mm512_min_epi32(a, b);
    }
    static Register shift_down(Register from, Register entering) {
        return _mm512_alignr_epi32(entering, from, 1);
    }
};

// The shift aligns 128-bit blocks, then the lanes within each block: two
// operations of one µop each on Intel's cores, where the two-register
// permute is three.
struct Avx512Int16 : Avx512Register<std::int16_t> {
    static Register broadcast(Lane value) {
        return _mm512_set1_epi16(value);
    }
    static Register min(Register a, Register b) {
        return _mm512_min_epi16(a, b);
    }
    static Register shift_down(Register from, Register entering) {
        return _mm512_alignr_epi8(_mm512_alignr_epi32(entering, from, 4), from, 2);
    }
    // With vmovd here GCC takes the lane through the stack at every step.
    static Lane lane0(Register r) {
        return static_cast<Lane>(_mm_extract_epi16(_mm512_castsi512_si128(r), 0));
    }
};

// Unsigned: the shift as the 16-bit one, by bytes, as AVX-512BW has no byte
// permute of its own.
struct Avx512Uint8 : Avx512Register<std::uint8_t> {
    static Register broadcast(Lane value) {
        return _mm512_set1_epi8(static_cast<char>(value));
    }
    static Register min(Register a, Register b) {
        return _mm512_min_epu8(a, b);
    }
    static Register shift_down(Register from, Register entering) {
        return _mm512_alignr_epi8(_mm512_alignr_epi32(entering, from, 4), from, 1);
    }
};

} // namespace
