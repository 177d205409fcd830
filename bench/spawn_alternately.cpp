// Start-up times of programs spawned in turn, each round in a new random
// order, so that drift in the machine falls on all of them alike.
//   spawn_alternately ROUNDS INPUT COMMAND...
// Each program runs with the words after its name as its arguments (split
// at spaces), INPUT as its standard input and its output and errors thrown
// away; a program without a slash is looked for on PATH. Prints each one's median and quartiles in
// microseconds, and its median over the last program's.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <numeric>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

std::vector<std::string> words_of(const std::string &command) {
    std::vector<std::string> words;
    std::size_t from = 0;
    while (from < command.size()) {
        std::size_t to = command.find(' ', from);
        to = to == std::string::npos ? command.size() : to;
        if (to > from) {
            words.push_back(command.substr(from, to - from));
        }
        from = to + 1;
    }
    return words;
}

double microseconds_to_run(const char *command, const char *input) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> words = words_of(command);
    std::vector<char *> argv;
    for (std::string &word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::perror(command);
        std::exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    return std::chrono::duration<double, std::micro>(end - start).count();
}

double quantile(std::vector<double> times, double q) {
    std::sort(times.begin(), times.end());
    return times[static_cast<std::size_t>(q * static_cast<double>(times.size() - 1))];
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ROUNDS INPUT COMMAND...\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const char *input = argv[2];
    const int programs = argc - 3;
    std::vector<std::vector<double>> times(static_cast<std::size_t>(programs));
    std::vector<int> order(static_cast<std::size_t>(programs));
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 random(1);
    for (int round = -rounds / 10; round < rounds; ++round) { // a tenth to warm up
        std::shuffle(order.begin(), order.end(), random);
        for (int k : order) {
            const double took = microseconds_to_run(argv[3 + k], input);
            if (round >= 0) {
                times[static_cast<std::size_t>(k)].push_back(took);
            }
        }
    }
    const double floor = quantile(times.back(), 0.5);
    for (int k = 0; k < programs; ++k) {
        const auto &mine = times[static_cast<std::size_t>(k)];
        std::printf("%-40s median %7.1f us (quartiles %7.1f %7.1f), %.3f x the last\n", argv[3 + k],
                    quantile(mine, 0.5), quantile(mine, 0.25), quantile(mine, 0.75),
                    quantile(mine, 0.5) / floor);
    }
}
