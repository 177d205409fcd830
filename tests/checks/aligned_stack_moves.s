# What the stack check must catch: aligned moves of ymm and zmm registers to
# and from stack slots.
    .text
    .globl spill
spill:
    vmovdqa %ymm1, 32(%rsp)
    vmovaps 64(%rbp), %zmm2
    vmovdqa64 %zmm3, (%rsp)
    ret
