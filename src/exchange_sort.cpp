#include "exchange_sort.hpp"

#include <utility>

void exchange_sort(std::int32_t *values, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        for (std::int32_t j = i + 1; j < count; ++j) {
            if (values[i] > values[j]) {
                std::swap(values[i], values[j]);
            }
        }
    }
}
