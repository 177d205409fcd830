# What the register check must reject (no-step-loop): sweeps none of which
# has a loop of vector mins, as when the check no longer reads the code.
    .text
    .globl straight_sweep
straight_sweep:
    vpminsd %zmm1, %zmm2, %zmm3
    ret
