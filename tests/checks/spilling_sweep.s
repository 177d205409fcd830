# What the register check must catch: sweeps whose step loop spills, on
# signed 32-bit lanes and on unsigned bytes, and one that makes more than
# the single round trip the check allows that sweep.
    .text
    .globl spilling_sweep
spilling_sweep:
1:
    vpminsd %zmm1, %zmm2, %zmm3
    vmovdqu64 %zmm3, 64(%rsp)
    dec %rdi
    jne 1b
    ret

    .globl spilling_byte_sweep
spilling_byte_sweep:
1:
    pminub %xmm1, %xmm2
    movaps %xmm2, -0x28(%rsp)
    dec %rdi
    jne 1b
    ret

    .globl _ZN6sweeps12_GLOBAL__N_115wavefront_sweepINS0_10Sse41Uint8ELi6EEEvPNT_4LaneEii
_ZN6sweeps12_GLOBAL__N_115wavefront_sweepINS0_10Sse41Uint8ELi6EEEvPNT_4LaneEii:
1:
    pminub %xmm1, %xmm2
    movaps %xmm1, -0x28(%rsp)
    movdqa -0x28(%rsp), %xmm3
    movaps %xmm2, -0x38(%rsp)
    dec %rdi
    jne 1b
    ret
