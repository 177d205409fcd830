# What the register check must reject (spill): a sweep that the check allows
# one round trip through the stack making two.
    .text
    .globl _ZN6sweeps12_GLOBAL__N_115wavefront_sweepINS0_18Avx512VbmiUint8MaxELi10EEEvPNT_4LaneEii
_ZN6sweeps12_GLOBAL__N_115wavefront_sweepINS0_18Avx512VbmiUint8MaxELi10EEEvPNT_4LaneEii:
1:
    vpminub %zmm1, %zmm2, %zmm3
    vmovdqu8 %xmm1, -0x28(%rsp)
    vmovdqu8 -0x28(%rsp), %xmm3
    vmovdqu8 %xmm2, -0x28(%rsp)
    vmovdqu8 -0x28(%rsp), %xmm4
    dec %rdi
    jne 1b
    ret
