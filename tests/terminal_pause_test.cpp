// The native pause at a terminal: it waits for a key, and it leaves the
// terminal as it found it however the wait ends.

#include "builds.hpp"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <tuple>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// The program on a pseudo-terminal of its own, as in a terminal window: the
// terminal is its controlling one, so Ctrl-C there sends it SIGINT.
class TerminalSession {
  public:
    explicit TerminalSession(const std::string &program) {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
            throw std::runtime_error("no pseudo-terminal");
        }
        // Kept open so that the settings can still be read once it has gone.
        slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
        pid_ = fork();
        if (pid_ == 0) {
            setsid();
            ioctl(slave_, TIOCSCTTY, 0);
            dup2(slave_, STDIN_FILENO);
            dup2(slave_, STDOUT_FILENO);
            dup2(slave_, STDERR_FILENO);
            close(master_);
            close(slave_);
            signal(SIGPIPE, SIG_DFL);
            execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
            _exit(127);
        }
    }
    TerminalSession(const TerminalSession &) = delete;
    TerminalSession &operator=(const TerminalSession &) = delete;
    ~TerminalSession() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(master_);
        close(slave_);
    }

    termios settings() const {
        termios now{};
        tcgetattr(slave_, &now);
        return now;
    }

    void type(std::string_view keys) {
        ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    // Reads the screen until it shows `text`; false if it never does.
    bool wait_for(const std::string &text, std::chrono::milliseconds timeout = 30s) {
        auto deadline = std::chrono::steady_clock::now() + timeout;
        while (screen_.find(text) == std::string::npos) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{master_, POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                return false;
            }
            char buffer[4096];
            ssize_t got = read(master_, buffer, sizeof buffer);
            if (got <= 0) {
                return false;
            }
            screen_.append(buffer, static_cast<std::size_t>(got));
        }
        return true;
    }

    bool has_exited() {
        return reap(WNOHANG);
    }

    // Waits for the end of the process and returns its wait status.
    int wait_for_end(std::chrono::milliseconds timeout = 30s) {
        auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!reap(WNOHANG) && std::chrono::steady_clock::now() < deadline) {
            wait_for("\x01never\x01", 10ms); // keeps draining what it writes
        }
        return status_;
    }

    pid_t pid() const {
        return pid_;
    }

  private:
    bool reap(int options) {
        if (pid_ > 0 && waitpid(pid_, &status_, options) == pid_) {
            pid_ = -1;
        }
        return pid_ < 0;
    }

    int master_ = -1;
    int slave_ = -1;
    pid_t pid_ = -1;
    int status_ = -1;
    std::string screen_;
};

bool same_settings(const termios &a, const termios &b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::equal(std::begin(a.c_cc), std::end(a.c_cc), b.c_cc);
}

struct Ending {
    const char *name;
    std::string keys; // typed to end the wait, if any
    int signal;       // sent to end the wait, if any
    int ended_by;     // the signal that ends the program, 0 for a normal exit
};

const Ending endings[] = {
    {"Key", "x", 0, 0},
    {"KeyWithSeveralBytes", "\x1b[A", 0, 0},
    {"CtrlC", "\x03", 0, SIGINT},
    {"Terminate", "", SIGTERM, SIGTERM},
    {"HangUp", "", SIGHUP, SIGHUP},
    {"Quit", "", SIGQUIT, SIGQUIT},
};

const std::vector<Build> native_builds = {native_build(), native_sanitized_build()};

class TerminalPause : public testing::TestWithParam<std::tuple<Build, Ending>> {};

TEST_P(TerminalPause, WaitsForTheKeyAndRestoresTheTerminal) {
    const auto &[build, ending] = GetParam();
    TerminalSession session(build.command.argv.front());
    termios before = session.settings();

    ASSERT_TRUE(session.wait_for(prompt));
    session.type("2 7 3\n");
    ASSERT_TRUE(session.wait_for("3 7 " + native_pause_message));
    // The message is out: the wait has begun, with echo and line editing off.
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(session.has_exited()) << "the pause did not wait for a key";
    termios waiting = session.settings();
    EXPECT_EQ(waiting.c_lflag & (ECHO | ICANON), 0U);

    if (!ending.keys.empty()) {
        session.type(ending.keys);
    }
    if (ending.signal != 0) {
        kill(session.pid(), ending.signal);
    }
    int status = session.wait_for_end();

    if (ending.ended_by == 0) {
        ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
    } else {
        ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
        EXPECT_EQ(WTERMSIG(status), ending.ended_by);
    }
    EXPECT_TRUE(same_settings(session.settings(), before)) << "the terminal was left changed";
}

INSTANTIATE_TEST_SUITE_P(Builds, TerminalPause,
                         testing::Combine(testing::ValuesIn(native_builds),
                                          testing::ValuesIn(endings)),
                         [](const auto &info) {
                             return std::get<0>(info.param).name + "_" +
                                    std::get<1>(info.param).name;
                         });

class TerminalTypeAhead : public testing::TestWithParam<Build> {};

TEST_P(TerminalTypeAhead, KeysTypedBeforeTheMessageDoNotEndTheWait) {
    TerminalSession session(GetParam().command.argv.front());
    ASSERT_TRUE(session.wait_for(prompt));
    // The second line end stands in the terminal's queue when the pause begins.
    session.type("1 4\n\n");
    ASSERT_TRUE(session.wait_for("4 " + native_pause_message));
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(session.has_exited()) << "a key typed ahead ended the wait";
    session.type("x");
    int status = session.wait_for_end();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

INSTANTIATE_TEST_SUITE_P(Builds, TerminalTypeAhead, testing::ValuesIn(native_builds),
                         [](const auto &info) { return info.param.name; });

} // namespace
