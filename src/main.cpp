#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "console.hpp"
#include "exchange_sort.hpp"
#include "number_text.hpp"

namespace {

constexpr ConsoleText prompt = {
    "\xC7\xEB\xCA\xE4\xC8\xEB\xD0\xE8\xD2\xAA\xC5\xC5\xD0\xF2"
    "\xB5\xC4\xCA\xFD\xD7\xD6\xB8\xF6\xCA\xFD\xA3\xBA",
    "请输入需要排序的数字个数：",
};
// Around the count.
constexpr ConsoleText no_memory_before = {"\xCE\xDE\xB7\xA8\xCE\xAA ", "无法为 "};
constexpr ConsoleText no_memory_after = {
    " \xB8\xF6\xCA\xFD\xD7\xD6\xB7\xD6\xC5\xE4\xC4\xDA\xB4\xE6",
    " 个数字分配内存",
};
constexpr ConsoleText write_failed = {
    "\xD0\xB4\xC8\xEB\xB1\xEA\xD7\xBC\xCA\xE4\xB3\xF6\xCA\xA7\xB0\xDC",
    "写入标准输出失败",
};
static_assert(prompt.utf8.size() == 13 * 3, "the source is read as UTF-8");

void write_text(std::FILE *to, const ConsoleText &text) {
    const std::string_view form = console_form(text, fileno(to));
    std::fwrite(form.data(), 1, form.size(), to);
}

bool obtain_storage(std::vector<std::int32_t> &values, std::int32_t count) {
    try {
        values.reserve(static_cast<std::size_t>(count));
        return true;
    } catch (const std::bad_alloc &) {
        return false;
    }
}

} // namespace

int main() {
    write_text(stdout, prompt);
    std::fflush(stdout);

    NumberInput input(0);
    // No count, a count beyond 32 bits or a negative one: no values.
    std::int32_t count = 0;
    if (!input.extract(count) || input.failed() || count < 0) {
        count = 0;
    }

    std::vector<std::int32_t> values;
    if (!obtain_storage(values, count)) {
        write_text(stderr, no_memory_before);
        std::fprintf(stderr, "%ld", static_cast<long>(count));
        write_text(stderr, no_memory_after);
        std::fputc('\n', stderr);
        console_pause();
        return EXIT_FAILURE;
    }
    for (std::int32_t value = 0; std::ssize(values) < count && input.extract(value);) {
        values.push_back(value);
    }

    exchange_sort(values.data(), static_cast<std::int32_t>(values.size()));

    bool written = write_numbers(stdout, values);
    // With no line end after the values, they may still be buffered.
    written = std::fflush(stdout) == 0 && written && std::ferror(stdout) == 0;
    if (!written) {
        // Before the pause, while a console window opened for the run is
        // still there to show it.
        write_text(stderr, write_failed);
        std::fputc('\n', stderr);
    }
    console_pause();
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
