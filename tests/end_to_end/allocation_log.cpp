// Preloaded into a program: writes each allocation that it asks of the C
// library to standard error, as "malloc SIZE" (or calloc, realloc...), and
// forwards it to the C library's own. glibc only.

#include <cstddef>
#include <cstdio>
#include <unistd.h>

extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *block, std::size_t size);
void *__libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

// With nothing that allocates.
void log(const char *function, std::size_t size) {
    char line[64];
    const int length = std::snprintf(line, sizeof line, "%s %zu\n", function, size);
    if (length > 0 && write(STDERR_FILENO, line, static_cast<std::size_t>(length)) < 0) {
        _exit(125);
    }
}

} // namespace

extern "C" {

void *malloc(std::size_t size) {
    log("malloc", size);
    return __libc_malloc(size);
}

void *calloc(std::size_t count, std::size_t size) {
    log("calloc", count * size);
    return __libc_calloc(count, size);
}

void *realloc(void *block, std::size_t size) {
    log("realloc", size);
    return __libc_realloc(block, size);
}

void *aligned_alloc(std::size_t alignment, std::size_t size) {
    log("aligned_alloc", size);
    return __libc_memalign(alignment, size);
}

void *memalign(std::size_t alignment, std::size_t size) {
    log("memalign", size);
    return __libc_memalign(alignment, size);
}

int posix_memalign(void **block, std::size_t alignment, std::size_t size) {
    log("posix_memalign", size);
    *block = __libc_memalign(alignment, size);
    return *block == nullptr ? 12 : 0;
}
}
