// Nanoseconds per compared pair, n(n-1)/2 a sort, for every path this
// processor runs, the plain loop among them.

#include "exchange_sort.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Values = std::vector<std::int32_t>;

Values shaped(const std::string &shape, std::int32_t count) {
    std::mt19937 random(1);
    std::uniform_int_distribution<std::int32_t> any(INT_MIN, INT_MAX);
    Values values(static_cast<std::size_t>(count));
    for (std::int32_t &value : values) {
        value = shape == "all-equal"      ? 7
                : shape == "few-distinct" ? static_cast<std::int32_t>(random() % 8)
                                          : any(random);
    }
    if (shape == "ascending") {
        std::sort(values.begin(), values.end());
    }
    if (shape == "descending") {
        std::sort(values.rbegin(), values.rend());
    }
    return values;
}

void sort_benchmark(benchmark::State &state, ExchangePass pass, const Values &input) {
    Values values;
    for (auto _ : state) {
        values = input; // a few microseconds beside the sort's milliseconds
        exchange_sort_with(pass, values.data(), static_cast<std::int32_t>(values.size()));
        benchmark::DoNotOptimize(values.data());
    }
    double pairs = static_cast<double>(input.size()) * static_cast<double>(input.size() - 1) / 2;
    state.counters["ns_per_pair"] = benchmark::Counter(
        pairs * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    for (std::int32_t count : {1000, 10000, 30000}) {
        for (const char *shape :
             {"random", "ascending", "descending", "all-equal", "few-distinct"}) {
            Values input = shaped(shape, count);
            for (const ExchangePassPath &path : exchange_pass_paths()) {
                if (path.runs_here()) {
                    std::string name =
                        std::string(shape) + "/" + std::to_string(count) + "/" + path.name;
                    benchmark::RegisterBenchmark(name.c_str(), sort_benchmark, path.pass, input)
                        ->Unit(benchmark::kMillisecond);
                }
            }
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
