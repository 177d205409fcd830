// Nanoseconds per compared pair, n(n-1)/2 a sort, for every path and tuning
// this processor runs, whichever it would choose, the plain loop among them,
// and each one's speed-up over the plain loop on the same input in the same
// run; so one run on a new kind of core shows which tuning suits it.

#include "exchange_paths.hpp"
#include "number_text.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Values = std::vector<std::int32_t>;

// The rows the README reports, from a fixed seed; not the tests' shapes, which
// are chosen to break the sweeps, and a change to these changes every figure.
// "range-256" and "range-65536": random values within a range of that many,
// which the sort takes in 8- and in 16-bit lanes.
const char *const shapes[] = {"random",       "ascending", "descending", "all-equal",
                              "few-distinct", "range-256", "range-65536"};

Values shaped(const std::string &shape, std::int32_t count) {
    std::mt19937 random(1);
    std::uniform_int_distribution<std::int32_t> any(INT_MIN, INT_MAX);
    Values values(static_cast<std::size_t>(count));
    for (std::int32_t &value : values) {
        value = shape == "all-equal"      ? 7
                : shape == "few-distinct" ? static_cast<std::int32_t>(random() % 8)
                : shape == "range-256"    ? 1000000 + static_cast<std::int32_t>(random() % 256)
                : shape == "range-65536"  ? -30000 + static_cast<std::int32_t>(random() % 65536)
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

double pairs_in(const Values &values) {
    return static_cast<double>(values.size()) * static_cast<double>(values.size() - 1) / 2;
}

// Times the sort alone, not the copy of its input, and reports picoseconds
// per pair: the counter prints plainly, with no unit of its own.
void sort_benchmark(benchmark::State &state, const ExchangePath *path, const Values &input) {
    Values values;
    double seconds = 0;
    for (auto _ : state) {
        values = input;
        auto start = std::chrono::steady_clock::now();
        exchange_sort_with(*path, values.data(), static_cast<std::int32_t>(values.size()));
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ps_per_pair"] =
        seconds * 1e12 / (pairs_in(input) * static_cast<double>(state.iterations()));
}

// Reading and writing, the sort aside: a million values read from a file as
// the program reads standard input, one extraction a slot, and written, once
// sorted, as it writes them, unbuffered.
void read_and_write_benchmark(benchmark::State &state) {
    std::mt19937 random(2);
    std::uniform_int_distribution<std::int32_t> any(INT_MIN, INT_MAX);
    const std::size_t count = 1000000;
    std::string path = "/tmp/sorter-bench-" + std::to_string(getpid()) + ".txt";
    {
        std::FILE *file = std::fopen(path.c_str(), "w");
        for (std::size_t k = 0; k < count; ++k) {
            std::fprintf(file, "%d%c", any(random), k % 10 == 9 ? '\n' : ' ');
        }
        std::fclose(file);
    }
    std::FILE *out = std::fopen("/dev/null", "w");
    std::setvbuf(out, nullptr, _IONBF, 0);
    Values values(count);
    double reading = 0;
    double writing = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        int descriptor = open(path.c_str(), O_RDONLY);
        auto input = std::make_unique<NumberInput>(descriptor);
        std::size_t stored = 0;
        while (stored < count && input->extract(values[stored])) {
            ++stored;
        }
        close(descriptor);
        auto read = std::chrono::steady_clock::now();
        std::sort(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(stored));
        auto sorted = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(write_numbers(out, {values.data(), stored}));
        auto written = std::chrono::steady_clock::now();
        reading += std::chrono::duration<double>(read - start).count();
        writing += std::chrono::duration<double>(written - sorted).count();
    }
    std::fclose(out);
    std::remove(path.c_str());
    const double values_handled =
        static_cast<double>(count) * static_cast<double>(state.iterations());
    state.counters["ns_per_value"] = (reading + writing) * 1e9 / values_handled;
    state.counters["read_ns"] = reading * 1e9 / values_handled;
    state.counters["write_ns"] = writing * 1e9 / values_handled;
}

// Gathers each benchmark's figure, the median where there are repetitions,
// for the table at the end.
class TableReporter : public benchmark::ConsoleReporter {
  public:
    // Colour only on a terminal: a reporter of one's own takes no notice of
    // --benchmark_color, so a file would fill with escape codes.
    TableReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool only = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            for (const char *counter : {"ps_per_pair", "ns_per_value"}) {
                auto figure = run.counters.find(counter);
                if ((median || only) && figure != run.counters.end()) {
                    figures_[run.run_name.function_name] = figure->second.value;
                }
            }
        }
    }

    // ns per pair, or cycles per pair at `ghz` when it is given.
    void print_table(const std::vector<std::tuple<std::int32_t, std::string, std::string>> &rows,
                     const std::vector<std::string> &paths, double ghz = 0) const {
        bool header_printed = false;
        for (const auto &[count, shape, prefix] : rows) {
            auto figure = [&](const std::string &path) {
                auto found = figures_.find(prefix + path);
                return found == figures_.end() ? 0.0 : found->second;
            };
            const bool any = std::any_of(paths.begin(), paths.end(),
                                         [&](const std::string &path) { return figure(path) > 0; });
            if (!any) {
                continue;
            }
            if (!header_printed && ghz > 0) {
                std::printf("\ncycles per pair at %.2f GHz (median)\n", ghz);
            } else if (!header_printed) {
                std::printf(
                    "\nns per pair (median); the plain loop's time over each path's in ()\n");
            }
            if (!header_printed) {
                std::printf("%7s  %-12s", "n", "shape");
                for (const std::string &path : paths) {
                    std::printf("  %16s", path.c_str());
                }
                std::printf("\n");
                header_printed = true;
            }
            std::printf("%7d  %-12s", count, shape.c_str());
            const double plain = figure("plain");
            for (const std::string &path : paths) {
                // Right-aligned under its heading, whatever it holds.
                const double ps = figure(path);
                char cell[32] = "-";
                if (ps > 0 && ghz > 0) {
                    std::snprintf(cell, sizeof cell, "%.4f", ps / 1000 * ghz);
                } else if (ps > 0 && plain == 0) {
                    std::snprintf(cell, sizeof cell, "%.4f", ps / 1000);
                } else if (ps > 0) {
                    std::snprintf(cell, sizeof cell, "%.4f (%.1fx)", ps / 1000, plain / ps);
                }
                std::printf("  %16s", cell);
            }
            std::printf("\n");
        }
        auto reading = figures_.find("read_and_write/1000000");
        if (reading != figures_.end() && ghz == 0) {
            std::printf("\nread_and_write: %.1f ns per value (median)\n", reading->second);
        }
    }

  private:
    std::map<std::string, double> figures_;
};

// The core's clock while it runs this, from a chain of dependent 64-bit
// multiplications, three cycles each on current x86 cores (a chain of
// additions with a constant can be folded away); 0 off x86.
double estimated_ghz() {
#if defined(__x86_64__)
    double fastest = 0;
    for (int round = 0; round < 5; ++round) {
        constexpr long iterations = 10000000;
        long chain = 1;
        auto start = std::chrono::steady_clock::now();
        for (long k = 0; k < iterations; ++k) {
            __asm__ volatile("imul %0, %0\n\timul %0, %0\n\timul %0, %0\n\timul %0, %0"
                             : "+r"(chain));
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        fastest = std::max(fastest, 3 * 4.0 * static_cast<double>(iterations) / seconds / 1e9);
    }
    return fastest;
#else
    return 0;
#endif
}

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    std::vector<std::tuple<std::int32_t, std::string, std::string>> rows;
    std::vector<std::string> paths;
    const ExchangePath &chosen = chosen_exchange_path();
    auto label = [](const ExchangePath &path) {
        return *path.tuning == '\0' ? std::string(path.isa)
                                    : std::string(path.isa) + " " + path.tuning;
    };
    for (const ExchangePath &path : exchange_paths()) {
        if (path.runs_on(this_processor())) {
            paths.push_back(label(path));
        }
    }
    for (std::int32_t count : {1000, 10000, 30000, 100000}) {
        for (const char *shape : shapes) {
            std::string prefix = std::string(shape) + "/" + std::to_string(count) + "/";
            rows.emplace_back(count, shape, prefix);
            auto input = std::make_shared<Values>(shaped(shape, count));
            for (const ExchangePath &path : exchange_paths()) {
                // At 100,000 values, the chosen instruction set's tunings
                // alone beside the plain loop.
                bool wanted = count < 100000 || std::string(path.isa) == chosen.isa ||
                              &path == &exchange_paths().back();
                if (path.runs_on(this_processor()) && wanted) {
                    benchmark::RegisterBenchmark((prefix + label(path)).c_str(),
                                                 [input, &path](benchmark::State &state) {
                                                     sort_benchmark(state, &path, *input);
                                                 })
                        ->Unit(benchmark::kMillisecond);
                }
            }
        }
    }
    benchmark::RegisterBenchmark("read_and_write/1000000", read_and_write_benchmark)
        ->Unit(benchmark::kMillisecond);
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_table(rows, paths);
    if (const double ghz = estimated_ghz(); ghz > 0) {
        reporter.print_table(rows, paths, ghz);
    }
    // The processor as its tuning goes by, so that a new kind's row can be
    // added to the table from this run.
    const ProcessorReport report = this_processor();
    std::printf("\nThe program takes %s here: %s, family %02Xh, model %02Xh.\n",
                label(chosen).c_str(), *report.vendor == '\0' ? "no CPUID" : report.vendor,
                family_of(report), model_of(report));
    benchmark::Shutdown();
}
