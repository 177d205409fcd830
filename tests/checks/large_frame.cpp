// What the hardening check must reject (unprobed-step), in a program
// otherwise the sorter's own: a frame of two pages, which an unprotected
// build takes in one step.

#include <cstdio>
#include <cstring>

void fill_two_pages(int byte) {
    char page[8192];
    std::memset(page, byte, sizeof page);
    std::fwrite(page, 1, sizeof page, stderr);
}
