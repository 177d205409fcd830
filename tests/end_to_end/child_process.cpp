/*
 * Starts a program with fork and execve, its standard streams on pipes, and trades bytes with it
 * under a deadline. The constructor prepares argument lists and pipes, forks, and keeps the
 * parent's ends in in_, out_ and err_, where -1 means closed. The reading, writing and waiting
 * methods loop over pump, which does one poll round and appends what arrives to outcome_. finish
 * comes last: it closes input, drains output, reaps the child and sets pid_ to -1, which tells the
 * destructor that there is nothing left to kill.
 */
#include "child_process.hpp"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

void close_fd(int &fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

struct Pipe {
    int read_end = -1;
    int write_end = -1;
};

Pipe make_pipe() {
    int ends[2];
    // Close-on-exec drops these descriptors at execve, while the copies dup2 makes stay open.
    // Otherwise the child would hold the write end of its own input and see no end of it.
    if (pipe2(ends, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("pipe2: ") + std::strerror(errno));
    }
    return {ends[0], ends[1]};
}

// Runs in the child between fork and exec: only async-signal-safe calls.
[[noreturn]] void become_program(const Launch &launch, Pipe in, Pipe out, Pipe err, char **argv,
                                 char **envp) {
    // An ignored signal stays ignored across execve, so the SIG_IGN set by the constructor is
    // undone here.
    signal(SIGPIPE, SIG_DFL);
    // This comes before execve, so a relative argv[0] is looked up from the new directory.
    if (!launch.working_directory.empty() && chdir(launch.working_directory.c_str()) != 0) {
        _exit(126);
    }
    if (launch.address_space_limit != 0) {
        rlimit limit{launch.address_space_limit, launch.address_space_limit};
        if (setrlimit(RLIMIT_AS, &limit) != 0) {
            _exit(126);
        }
    }
    if (launch.stdin_closed) {
        close(STDIN_FILENO);
    } else if (!launch.stdin_file.empty()) {
        int file = open(launch.stdin_file.c_str(), O_RDONLY);
        if (file < 0) {
            _exit(126);
        }
        dup2(file, STDIN_FILENO);
    } else {
        dup2(in.read_end, STDIN_FILENO);
    }
    switch (launch.stdout_to) {
    case Stdout::pipe:
        dup2(out.write_end, STDOUT_FILENO);
        break;
    case Stdout::dev_full: {
        int full = open("/dev/full", O_WRONLY);
        dup2(full, STDOUT_FILENO);
        break;
    }
    case Stdout::closed:
        close(STDOUT_FILENO);
        break;
    case Stdout::small_file: {
        // O_TMPFILE gives a file without a name, which vanishes once its last descriptor is
        // closed.
        int file = open("/tmp", O_TMPFILE | O_WRONLY, 0600);
        rlimit limit{1024, 1024};
        if (file < 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            _exit(126);
        }
        // Ignored, the signal no longer kills the program, and a write beyond the limit fails with
        // EFBIG instead. Both this and the limit outlast execve.
        signal(SIGXFSZ, SIG_IGN);
        dup2(file, STDOUT_FILENO);
        break;
    }
    }
    dup2(err.write_end, STDERR_FILENO);
    execve(argv[0], argv, envp);
    // Reached only when execve fails; the parent sees it as an ordinary exit status of 127.
    _exit(127);
}

} // namespace

std::vector<char *> pointers_to(std::vector<std::string> &strings) {
    std::vector<char *> pointers;
    for (std::string &text : strings) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> environment_for(const Command &command) {
    std::vector<std::string> result;
    for (char **entry = environ; *entry != nullptr; ++entry) {
        result.emplace_back(*entry);
    }
    // Each entry replaces whatever came before it for its name.
    for (const std::string &added : command.environment) {
        // The name ends at the first '=': "ASAN_OPTIONS=detect_leaks=1" gives "ASAN_OPTIONS". An
        // entry without '=' is all name, so it erases and adds nothing.
        const std::string name = added.substr(0, added.find('='));
        std::erase_if(result, [&](const std::string &entry) {
            return entry.substr(0, entry.find('=')) == name;
        });
        if (added.find('=') != std::string::npos) {
            result.push_back(added);
        }
    }
    return result;
}

ChildProcess::ChildProcess(const Launch &launch) {
    // A program that stops reading must not kill the test with SIGPIPE.
    static const bool sigpipe_ignored = signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    static_cast<void>(sigpipe_ignored);

    // The lists are built before the fork because the child may not allocate. args and env own the
    // characters that argv and envp point to.
    std::vector<std::string> args = launch.command.argv;
    args.insert(args.end(), launch.extra_args.begin(), launch.extra_args.end());
    std::vector<std::string> env = environment_for(launch.command);
    std::vector<char *> argv = pointers_to(args);
    std::vector<char *> envp = pointers_to(env);

    Pipe in = make_pipe();
    Pipe out = launch.stdout_to == Stdout::pipe ? make_pipe() : Pipe{};
    Pipe err = make_pipe();
    pid_ = fork();
    if (pid_ == 0) {
        become_program(launch, in, out, err, argv.data(), envp.data());
    }
    // The close calls below may overwrite errno.
    const int fork_error = errno;
    // While the parent held a write end, reading that pipe would not reach its end, and finish
    // would run to its deadline.
    close(in.read_end);
    close(err.write_end);
    if (out.write_end >= 0) {
        close(out.write_end);
    }
    if (pid_ < 0) {
        // A constructor that throws gets no destructor: close the rest here.
        for (int end : {in.write_end, out.read_end, err.read_end}) {
            if (end >= 0) {
                close(end);
            }
        }
        throw std::runtime_error(std::string("fork: ") + std::strerror(fork_error));
    }
    in_ = in.write_end;
    out_ = out.read_end;
    err_ = err.read_end;
    // A blocking write of a large input could hang while the child is itself stuck on a full
    // output pipe that nobody drains.
    fcntl(in_, F_SETFL, fcntl(in_, F_GETFL) | O_NONBLOCK);
}

ChildProcess::~ChildProcess() {
    close_fd(in_);
    close_fd(out_);
    close_fd(err_);
    // The test matters after finish: kill with -1 would signal every process this one may signal.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

// One round of moving bytes: input to the child, its output to us. False
// when the deadline passed first.
bool ChildProcess::pump(std::string_view &input, Clock::time_point deadline) {
    pollfd fds[3];
    nfds_t count = 0;
    // With nothing to send, a writable pipe would make poll return at once, again and again.
    if (in_ >= 0 && !input.empty()) {
        fds[count++] = {in_, POLLOUT, 0};
    }
    if (out_ >= 0) {
        fds[count++] = {out_, POLLIN, 0};
    }
    if (err_ >= 0) {
        fds[count++] = {err_, POLLIN, 0};
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // The cast truncates, so 0.4 ms left counts as 0 and ends the wait. A negative timeout must
    // not reach poll, which would then wait without limit.
    if (left.count() <= 0) {
        return false;
    }
    int ready = poll(fds, count, static_cast<int>(left.count()));
    if (ready == 0) {
        return false;
    }
    if (ready < 0) {
        if (errno == EINTR) {
            // An interrupted poll counts as a round, and the caller's next one works out the time
            // left afresh.
            return true;
        }
        throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
    }
    for (nfds_t k = 0; k < count; ++k) {
        if (fds[k].revents == 0) {
            continue;
        }
        if (fds[k].fd == in_) {
            ssize_t written = write(in_, input.data(), input.size());
            if (written > 0) {
                input.remove_prefix(static_cast<std::size_t>(written));
            } else if (written < 0 && errno != EAGAIN && errno != EINTR) {
                input = {}; // the program closed its input: the rest is never read
            }
            continue;
        }
        // A reference to the member, so that close_fd below marks the stream itself as ended.
        int &fd = fds[k].fd == out_ ? out_ : err_;
        std::string &sink = fds[k].fd == out_ ? outcome_.out : outcome_.err;
        char buffer[65536];
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            sink.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
            close_fd(fd);
        }
    }
    return true;
}

const std::string &ChildProcess::read_stdout(std::size_t size, std::chrono::milliseconds timeout) {
    auto deadline = Clock::now() + timeout;
    std::string_view nothing;
    // The result may exceed `size`, since a round takes whatever is there. Standard error is
    // collected too, so the child cannot stall on it.
    while (out_ >= 0 && outcome_.out.size() < size && pump(nothing, deadline)) {
    }
    return outcome_.out;
}

const std::string &ChildProcess::read_stderr(std::size_t size, std::chrono::milliseconds timeout) {
    auto deadline = Clock::now() + timeout;
    std::string_view nothing;
    while (err_ >= 0 && outcome_.err.size() < size && pump(nothing, deadline)) {
    }
    return outcome_.err;
}

void ChildProcess::write_stdin(std::string_view input, std::chrono::milliseconds timeout) {
    auto deadline = Clock::now() + timeout;
    // Also ends when pump empties `input` because the program closed its end.
    while (!input.empty() && pump(input, deadline)) {
    }
}

bool ChildProcess::still_running_after(std::chrono::milliseconds wait) {
    auto deadline = Clock::now() + wait;
    std::string_view nothing;
    while (Clock::now() < deadline) {
        if (out_ < 0 && err_ < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } else {
            pump(nothing, deadline);
        }
    }
    siginfo_t info{};
    // With WNOHANG, waitid returns 0 and si_pid stays 0 while the child runs. WNOWAIT leaves an
    // ended child for finish to reap.
    return waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == 0;
}

Outcome ChildProcess::finish(std::string_view input, std::chrono::milliseconds timeout) {
    auto deadline = Clock::now() + timeout;
    bool in_time = true;
    while (in_time && (in_ >= 0 || out_ >= 0 || err_ >= 0)) {
        if (input.empty()) {
            close_fd(in_);
        }
        // Closing in_ may have closed the last descriptor; poll on none would sleep until the
        // deadline and pass for a timeout.
        if (out_ >= 0 || err_ >= 0 || in_ >= 0) {
            in_time = pump(input, deadline);
        }
    }
    int status = 0;
    // Closed streams do not prove that the process has ended, so its exit is polled under the same
    // deadline.
    while (in_time && waitpid(pid_, &status, WNOHANG) == 0) {
        in_time = Clock::now() < deadline;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!in_time) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        outcome_.timed_out = true;
    }
    pid_ = -1;
    if (WIFEXITED(status)) {
        outcome_.exit_status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        outcome_.signal = WTERMSIG(status);
    }
    return outcome_;
}

Outcome run(const Launch &launch, std::string_view input) {
    // Should finish throw, the destructor kills and reaps the child.
    ChildProcess child(launch);
    return child.finish(input, run_timeout);
}
