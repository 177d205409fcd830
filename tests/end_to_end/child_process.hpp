#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// How to start one build of the program: the command line that runs it and
// what to add to the inherited environment.
struct Command {
    std::vector<std::string> argv;
    std::vector<std::string> environment; // "NAME=value", or "NAME" to unset it
};

// The inherited environment, with the command's entries, in order, replacing
// any of the same name, or removing it.
std::vector<std::string> environment_for(const Command &command);

// Each string's characters, then a null pointer, as exec takes its lists;
// good while the strings are.
std::vector<char *> pointers_to(std::vector<std::string> &strings);

// Where standard output goes: a pipe the test reads, /dev/full, nowhere, or
// a file that takes the first 1,024 bytes and refuses the rest (a limit on
// file size, SIGXFSZ ignored), as a disk that fills up during the run.
enum class Stdout { pipe, dev_full, closed, small_file };

struct Launch {
    Command command;
    std::vector<std::string> extra_args;
    Stdout stdout_to = Stdout::pipe;
    bool stdin_closed = false;
    std::string stdin_file;                // when named, read in place of the pipe
    std::uint64_t address_space_limit = 0; // bytes, 0 for none
    std::string working_directory;         // empty for the current one
};

struct Outcome {
    std::string out;
    std::string err;
    int exit_status = -1; // -1 unless the process exited
    int signal = 0;       // the signal that ended it, if one did
    bool timed_out = false;
};

// The program as a user's shell would run it: standard input, output and
// error are pipes of ours unless the launch says otherwise.
class ChildProcess {
  public:
    explicit ChildProcess(const Launch &launch);
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;
    ~ChildProcess();

    // Collects standard output until it holds at least `size` bytes, it ends
    // or the time is up; returns what has been collected so far.
    const std::string &read_stdout(std::size_t size, std::chrono::milliseconds timeout);
    // The same for standard error.
    const std::string &read_stderr(std::size_t size, std::chrono::milliseconds timeout);
    // Hands input over and keeps standard input open.
    void write_stdin(std::string_view input, std::chrono::milliseconds timeout);
    // Collects output for `wait`, then tells whether the process is still
    // running; it is not reaped, so `finish` still sees how it ended.
    bool still_running_after(std::chrono::milliseconds wait);
    // Hands the input over, closes standard input and collects everything
    // until the process has ended.
    Outcome finish(std::string_view input, std::chrono::milliseconds timeout);

  private:
    bool pump(std::string_view &input, std::chrono::steady_clock::time_point deadline);

    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
    Outcome outcome_;
};

Outcome run(const Launch &launch, std::string_view input);

// How long one run may take before it is taken for hung; the first run under
// Wine loads its libraries, so this is generous.
inline constexpr std::chrono::seconds run_timeout{120};
