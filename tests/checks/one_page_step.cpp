// What the hardening check must reject (unprobed-step), in a program
// otherwise the sorter's own: a step of exactly one page down the stack,
// with no probe after it.
asm(".text\n"
    ".globl one_page_step\n"
    "one_page_step:\n"
    "    sub $4096, %rsp\n"
    "    add $4096, %rsp\n"
    "    ret\n");
