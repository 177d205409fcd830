#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "console.hpp"
#include "exchange_sort.hpp"
#include "number_text.hpp"
#include "texts.hpp"

namespace {

// Static, so that its buffer's pages are touched only as input fills them.
NumberInput input(0);

} // namespace

int main() {
    // Every write is whole already: a buffer would only cost its set-up.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    console_write(stdout, prompt);

    // No count, a count beyond 32 bits or a negative one: no values.
    std::int32_t count = 0;
    if (!input.extract(count) || input.failed() || count < 0) {
        count = 0;
    }

    std::int32_t *values = nullptr;
    if (count > 0) {
        values = static_cast<std::int32_t *>(
            std::malloc(sizeof *values * static_cast<std::size_t>(count)));
    }
    if (count > 0 && values == nullptr) {
        console_write(stderr, no_memory_before);
        std::fprintf(stderr, "%ld", static_cast<long>(count));
        console_write(stderr, no_memory_after);
        std::fputc('\n', stderr);
        console_pause();
        return EXIT_FAILURE;
    }
    std::int32_t stored = 0;
    while (stored < count && input.extract(values[stored])) {
        ++stored;
    }

    exchange_sort(values, stored);

    bool written = write_numbers(stdout, {values, static_cast<std::size_t>(stored)});
    std::free(values);
    // A prompt that could not be written fails the run too.
    written = written && std::ferror(stdout) == 0;
    if (!written) {
        // Before the pause, while a console window opened for the run is
        // still there to show it.
        console_write(stderr, write_failed);
        std::fputc('\n', stderr);
    }
    console_pause();
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
