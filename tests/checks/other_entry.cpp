// What the hardening check must reject (no-main), in a program otherwise the
// sorter's own, linked with this as its entry point: a start that passes no
// main.
asm(".text\n"
    ".globl other_entry\n"
    "other_entry:\n"
    "    endbr64\n"
    "    xor %edi, %edi\n"
    "    mov $60, %eax\n"
    "    syscall\n");
