# What the register check must reject (spill): sweeps whose step loop
# spills, on signed 32-bit lanes and on unsigned bytes.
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
