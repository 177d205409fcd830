#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <new>
#include <vector>

#include "console_pause.hpp"
#include "exchange_sort.hpp"

namespace {

// GBK: "请输入需要排序的数字个数："
constexpr char prompt[] = "\xC7\xEB\xCA\xE4\xC8\xEB\xD0\xE8\xD2\xAA\xC5\xC5\xD0\xF2"
                          "\xB5\xC4\xCA\xFD\xD7\xD6\xB8\xF6\xCA\xFD\xA3\xBA";
// GBK: "无法为 " and " 个数字分配内存", around the count.
constexpr char no_memory_before[] = "\xCE\xDE\xB7\xA8\xCE\xAA ";
constexpr char no_memory_after[] = " \xB8\xF6\xCA\xFD\xD7\xD6\xB7\xD6\xC5\xE4\xC4\xDA\xB4\xE6";
// GBK: "写入标准输出失败"
constexpr char write_failed[] = "\xD0\xB4\xC8\xEB\xB1\xEA\xD7\xBC\xCA\xE4\xB3\xF6\xCA\xA7\xB0\xDC";

bool obtain_storage(std::vector<std::int32_t> &values, std::int32_t count) {
    try {
        values.reserve(static_cast<std::size_t>(count));
        return true;
    } catch (const std::bad_alloc &) {
        return false;
    }
}

// Skipping white space first tells the end of input, which stores nothing,
// apart from text that is no number, which stores 0 or a clamped value.
bool read_value(std::int32_t &value) {
    if (!(std::cin >> std::ws) || std::cin.eof()) {
        return false;
    }
    std::cin >> value;
    return true;
}

} // namespace

int main() {
    std::cout << prompt;

    // No count, a count beyond 32 bits or a negative one: no values.
    std::int32_t count = 0;
    if (!(std::cin >> count) || count < 0) {
        count = 0;
    }

    std::vector<std::int32_t> values;
    if (!obtain_storage(values, count)) {
        std::cerr << no_memory_before << count << no_memory_after << '\n';
        console_pause();
        return EXIT_FAILURE;
    }
    for (std::int32_t value = 0; std::ssize(values) < count && read_value(value);) {
        values.push_back(value);
    }

    exchange_sort(values.data(), static_cast<std::int32_t>(values.size()));

    for (std::int32_t value : values) {
        std::cout << value << ' ';
    }
    // With no line end after the values, they may still be buffered.
    std::cout.flush();
    console_pause();

    if (!std::cout) {
        std::cerr << write_failed << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
