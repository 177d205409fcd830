# What the wide-instruction check must reject: wide instructions in functions
# named like sweeps but outside the namespace `sweeps`, one for each clause.
    .text
    # vex: avx512_sweep(int*, int, int), at namespace scope
    .globl _Z12avx512_sweepPiii
_Z12avx512_sweepPiii:
    vpminsd %zmm1, %zmm2, %zmm3
    ret
    # sse4: not_sweeps::sweep()
    .globl _ZN10not_sweeps5sweepEv
_ZN10not_sweeps5sweepEv:
    pminsd %xmm1, %xmm2
    ret
    # mask: mask_sweep(), a mask register and no VEX form
    .globl _Z10mask_sweepv
_Z10mask_sweepv:
    kmovw %k1, %eax
    ret
