// What the register check must catch in arm64 code: sweeps whose step loop
// spills, on signed 32-bit lanes through the stack pointer and on unsigned
// bytes through the frame pointer.
    .text
    .globl spilling_sweep
spilling_sweep:
1:
    smin v3.4s, v1.4s, v2.4s
    str q3, [sp, #64]
    subs x0, x0, #1
    b.ne 1b
    ret

    .globl spilling_byte_sweep
spilling_byte_sweep:
1:
    umin v2.16b, v1.16b, v2.16b
    stp q2, q3, [x29, #-32]
    sub x0, x0, #1
    cbnz x0, 1b
    ret
