# What the register check must catch: a sweep whose step loop spills.
    .text
    .globl spilling_sweep
spilling_sweep:
1:
    vpminsd %zmm1, %zmm2, %zmm3
    vmovdqu64 %zmm3, 64(%rsp)
    dec %rdi
    jne 1b
    ret
