#include "exchange_sort.hpp"

#include "exchange_pass_simd.hpp"

#include <iterator>
#include <utility>

namespace {

void plain_pass(std::int32_t *values, std::int32_t count, std::int32_t first) {
    for (std::int32_t j = first + 1; j < count; ++j) {
        if (values[first] > values[j]) {
            std::swap(values[first], values[j]);
        }
    }
}

bool anywhere() {
    return true;
}

const ExchangePassPath paths[] = {
#if SORTER_X86_PASSES
    {"avx2", exchange_pass_avx2, runs_avx2},
    {"sse4.1", exchange_pass_sse41, runs_sse41},
#endif
    {"plain", plain_pass, anywhere},
};

const ExchangePassPath &first_path_that_runs_here() {
    for (const ExchangePassPath &path : paths) {
        if (path.runs_here()) {
            return path;
        }
    }
    return paths[std::size(paths) - 1];
}

} // namespace

std::span<const ExchangePassPath> exchange_pass_paths() {
    return paths;
}

const ExchangePassPath &chosen_exchange_pass_path() {
    static const ExchangePassPath &chosen = first_path_that_runs_here();
    return chosen;
}

void exchange_sort_with(ExchangePass pass, std::int32_t *values, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        pass(values, count, i);
    }
}

void exchange_sort(std::int32_t *values, std::int32_t count) {
    exchange_sort_with(chosen_exchange_pass_path().pass, values, count);
}
