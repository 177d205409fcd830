# What the wide-instruction check must catch: wide instructions in functions
# named like sweeps but outside the namespace `sweeps`.
    .text
    # avx512_sweep(int*, int, int), at namespace scope
    .globl _Z12avx512_sweepPiii
_Z12avx512_sweepPiii:
    vpminsd %zmm1, %zmm2, %zmm3
    ret
    # not_sweeps::sweep()
    .globl _ZN10not_sweeps5sweepEv
_ZN10not_sweeps5sweepEv:
    pminsd %xmm1, %xmm2
    ret
