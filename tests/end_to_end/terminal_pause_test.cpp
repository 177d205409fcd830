// The Linux builds at a terminal: the texts in the form its locale reads, and a
// pause that waits for a key and leaves the terminal as it found it however the
// wait ends.

#include "builds.hpp"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A locale the terminal runs under, as the environment sets it (an entry
// without "=" unsets its variable), and the texts it shows there.
struct Locale {
    const char *name;
    std::vector<std::string> environment;
    std::string prompt;
    std::string pause_message;
    std::string write_failed;
};

const Locale utf8_locale = {
    "Utf8", {"LC_ALL=C.UTF-8"}, prompt_utf8, native_pause_message_utf8, write_failed_utf8};
const Locale classic_locale = {"Classic", {"LC_ALL=C"}, prompt, native_pause_message, write_failed};
// A locale changes only the texts' bytes, which TerminalLocale and
// TerminalText see for each; the pause's waits and stops run under one.
const Locale locales[] = {utf8_locale, classic_locale};

// Which of the program's standard streams are the terminal; the others are
// /dev/null for input and /dev/full for output.
enum class OnTerminal { all, only_stderr };

// The program on a pseudo-terminal of its own, as a shell runs it in a
// terminal window: a session leader stands in for the shell and runs the
// program as its foreground job, so Ctrl-C there sends it SIGINT, and Ctrl-Z
// stops it as job control does. The stand-in ends as the program ended.
class TerminalSession {
  public:
    // `ignored`: signals the program starts with ignored, as nohup or a
    // shell's background job starts it.
    TerminalSession(const Build &build, const Locale &locale,
                    OnTerminal on_terminal = OnTerminal::all, std::vector<int> ignored = {})
        : locale_(locale), on_terminal_(on_terminal), ignored_(std::move(ignored)) {
        Command command = build.command;
        command.environment.insert(command.environment.end(), locale.environment.begin(),
                                   locale.environment.end());
        argv_ = command.argv;
        environment_ = environment_for(command);
        arg_pointers_ = pointers_to(argv_);
        environment_pointers_ = pointers_to(environment_);
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
            throw std::runtime_error("no pseudo-terminal");
        }
        // Kept open so that the settings can still be read once it has gone.
        slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
        int job_pid[2];
        if (pipe2(job_pid, O_CLOEXEC) != 0) {
            throw std::runtime_error("no pipe");
        }
        shell_ = fork();
        if (shell_ == 0) {
            run_as_shell(job_pid[1]);
        }
        close(job_pid[1]);
        if (read(job_pid[0], &job_, sizeof job_) != sizeof job_) {
            job_ = -1;
        }
        close(job_pid[0]);
    }
    TerminalSession(const TerminalSession &) = delete;
    TerminalSession &operator=(const TerminalSession &) = delete;
    ~TerminalSession() {
        if (shell_ > 0) {
            kill(job_, SIGKILL);
            kill(shell_, SIGKILL);
            waitpid(shell_, nullptr, 0);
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

    // Answers the prompt with `typed`; true once the sorted `values` and the
    // pause's message are on the screen.
    bool answer(std::string_view typed, const std::string &values) {
        if (!wait_for(locale_.prompt)) {
            return false;
        }
        type(typed);
        return wait_for(values + locale_.pause_message);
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

    // Whether it is still running at the end of `window`, watched all along:
    // for a program that is meant to wait, a window to fail in, not a guess
    // at how long something takes.
    bool stays_running(std::chrono::milliseconds window = 300ms) {
        auto end = std::chrono::steady_clock::now() + window;
        while (!has_exited() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(10ms);
        }
        return !has_exited();
    }

    // Whether the program is stopped, as job control leaves it.
    bool is_stopped() const {
        std::ifstream stat("/proc/" + std::to_string(job_) + "/stat");
        std::string line;
        std::getline(stat, line);
        std::size_t name_end = line.rfind(')');
        return name_end != std::string::npos && line.compare(name_end, 3, ") T") == 0;
    }

    // Whether the pause takes keys one by one, unechoed: once it does, the
    // keys typed ahead have been dropped, and the next key ends the wait.
    bool waits_for_key(std::chrono::milliseconds timeout = 30s) const {
        auto deadline = std::chrono::steady_clock::now() + timeout;
        while ((settings().c_lflag & (ECHO | ICANON)) != 0 &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(10ms);
        }
        return (settings().c_lflag & (ECHO | ICANON)) == 0;
    }

    bool becomes_stopped(bool stopped, std::chrono::milliseconds timeout = 30s) {
        auto deadline = std::chrono::steady_clock::now() + timeout;
        while (is_stopped() != stopped && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(10ms);
        }
        return is_stopped() == stopped;
    }

    // Waits for the end of the process and returns its wait status.
    int wait_for_end(std::chrono::milliseconds timeout = 30s) {
        auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!reap(WNOHANG) && std::chrono::steady_clock::now() < deadline) {
            wait_for("\x01never\x01", 10ms); // keeps draining what it writes
        }
        // What it wrote last may still wait in the terminal.
        wait_for("\x01never\x01", 100ms);
        return status_;
    }

    pid_t pid() const {
        return job_;
    }

    // What is left in the terminal's input once the program has gone, as the
    // shell would read it next: the line typed after it ends here.
    std::string left_for_the_shell() {
        type("\n");
        std::string line;
        pollfd ready{slave_, POLLIN, 0};
        if (poll(&ready, 1, 5000) > 0) {
            char buffer[256];
            ssize_t got = read(slave_, buffer, sizeof buffer);
            line.assign(buffer, static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        }
        return line;
    }

    // Everything the program has written to the terminal so far.
    const std::string &screen() const {
        return screen_;
    }

  private:
    [[noreturn]] void run_as_shell(int report_job) {
        setsid();
        ioctl(slave_, TIOCSCTTY, 0);
        pid_t job = fork();
        if (job == 0) {
            // Its own process group, in the foreground of the terminal.
            setpgid(0, 0);
            signal(SIGTTOU, SIG_IGN);
            tcsetpgrp(slave_, getpid());
            signal(SIGTTOU, SIG_DFL);
            const bool all = on_terminal_ == OnTerminal::all;
            dup2(all ? slave_ : open("/dev/null", O_RDONLY), STDIN_FILENO);
            dup2(all ? slave_ : open("/dev/full", O_WRONLY), STDOUT_FILENO);
            dup2(slave_, STDERR_FILENO);
            close(master_);
            close(slave_);
            signal(SIGPIPE, SIG_DFL);
            for (int signal_number : ignored_) {
                signal(signal_number, SIG_IGN);
            }
            execve(arg_pointers_[0], arg_pointers_.data(), environment_pointers_.data());
            _exit(127);
        }
        setpgid(job, job);
        // The other side takes a short report for no job at all.
        const ssize_t reported = write(report_job, &job, sizeof job);
        static_cast<void>(reported);
        int status = 0;
        while (waitpid(job, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFSIGNALED(status)) {
            signal(WTERMSIG(status), SIG_DFL);
            raise(WTERMSIG(status));
        }
        _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 127);
    }

    bool reap(int options) {
        if (shell_ > 0 && waitpid(shell_, &status_, options) == shell_) {
            shell_ = -1;
        }
        return shell_ < 0;
    }

    Locale locale_;
    OnTerminal on_terminal_;
    std::vector<int> ignored_;
    std::vector<std::string> argv_;
    std::vector<std::string> environment_;
    std::vector<char *> arg_pointers_;
    std::vector<char *> environment_pointers_;
    int master_ = -1;
    int slave_ = -1;
    pid_t shell_ = -1;
    pid_t job_ = -1;
    int status_ = -1;
    std::string screen_;
};

void expect_exit_code(TerminalSession &session, int code) {
    int status = session.wait_for_end();
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), code);
}

bool same_settings(const termios &a, const termios &b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::equal(std::begin(a.c_cc), std::end(a.c_cc), b.c_cc);
}

// What is done to the waiting pause: keys typed, or a signal sent.
struct Action {
    const char *name;
    std::string keys;
    int signal;
};

// One that ends the wait, and how the program then ends.
struct Ending : Action {
    int ended_by; // the signal that ends the program, 0 for a normal exit
};

const Ending endings[] = {
    {{"Key", "x", 0}, 0},
    {{"KeyWithSeveralBytes", "\x1b[A", 0}, 0},
    {{"CtrlC", "\x03", 0}, SIGINT},
    {{"Terminate", "", SIGTERM}, SIGTERM},
    {{"HangUp", "", SIGHUP}, SIGHUP},
    {{"Quit", "", SIGQUIT}, SIGQUIT},
};

const Action stops[] = {
    {"CtrlZ", "\x1a", 0},
    {"StopSignal", "", SIGTSTP},
};

void deliver(TerminalSession &session, const Action &action) {
    if (!action.keys.empty()) {
        session.type(action.keys);
    }
    if (action.signal != 0) {
        kill(session.pid(), action.signal);
    }
}

const std::vector<Build> linux_builds = {native_build(), native_sanitized_build(), arm64_build()};

using BuildEndingLocale = std::tuple<Build, Ending, Locale>;
using BuildStopLocale = std::tuple<Build, Action, Locale>;
using BuildAndLocale = std::tuple<Build, Locale>;

template <class Act>
std::string
build_action_locale_name(const testing::TestParamInfo<std::tuple<Build, Act, Locale>> &info) {
    const auto &[build, action, locale] = info.param;
    return build.name + "_" + action.name + "_" + locale.name;
}
std::string build_and_locale_name(const testing::TestParamInfo<BuildAndLocale> &info) {
    const auto &[build, locale] = info.param;
    return build.name + "_" + locale.name;
}

// Skips a build that this machine cannot make or run.
template <class Param> class TerminalTest : public testing::TestWithParam<Param> {
  protected:
    void SetUp() override {
        skip_if_missing(std::get<0>(this->GetParam()));
    }
};

class TerminalPause : public TerminalTest<BuildEndingLocale> {};

// Byte for byte what the terminal shows, too: the typed line is its own echo,
// and the terminal turns each line end into CR LF.
TEST_P(TerminalPause, WaitsForTheKeyAndRestoresTheTerminal) {
    const auto &[build, ending, locale] = GetParam();
    TerminalSession session(build, locale);
    termios before = session.settings();

    ASSERT_TRUE(session.answer("2 7 3\n", "3 7 "));
    // The message is out: the wait begins, with echo and line editing off.
    ASSERT_TRUE(session.waits_for_key()) << "echo or line editing stayed on";
    EXPECT_TRUE(session.stays_running()) << "the pause did not wait for a key";

    deliver(session, ending);
    int status = session.wait_for_end();

    if (ending.ended_by == 0) {
        ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
    } else {
        ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
        EXPECT_EQ(WTERMSIG(status), ending.ended_by);
    }
    EXPECT_TRUE(same_settings(session.settings(), before)) << "the terminal was left changed";
    // A signal ends the program before the pause ends the line (and qemu
    // reports some itself).
    const std::string shown = locale.prompt + "2 7 3\r\n3 7 " + locale.pause_message;
    if (ending.ended_by == 0) {
        EXPECT_EQ(session.screen(), shown + "\r\n");
    } else {
        EXPECT_TRUE(session.screen().starts_with(shown)) << session.screen();
    }
    // A key that sends several bytes leaves none of them behind.
    EXPECT_EQ(session.left_for_the_shell(), "\n");
}

INSTANTIATE_TEST_SUITE_P(Builds, TerminalPause,
                         testing::Combine(testing::ValuesIn(linux_builds),
                                          testing::ValuesIn(endings), testing::Values(utf8_locale)),
                         build_action_locale_name<Ending>);

class TerminalIgnored : public TerminalTest<BuildAndLocale> {};

// Started with the terminal's signals ignored, as nohup or a shell's
// background job starts a program, the pause leaves them ignored: Ctrl-C,
// the quit key and a hang-up do not end it, a key does.
TEST_P(TerminalIgnored, SignalsTheCallerIgnoredDoNotEndTheWait) {
    const auto &[build, locale] = GetParam();
    TerminalSession session(build, locale, OnTerminal::all, {SIGINT, SIGQUIT, SIGHUP});
    ASSERT_TRUE(session.answer("1 6\n", "6 "));
    ASSERT_TRUE(session.waits_for_key());
    session.type("\x03\x1c");
    kill(session.pid(), SIGHUP);
    EXPECT_TRUE(session.stays_running()) << "an ignored signal ended the wait";
    session.type("x");
    expect_exit_code(session, 0);
}

INSTANTIATE_TEST_SUITE_P(Builds, TerminalIgnored,
                         testing::Combine(testing::ValuesIn(linux_builds),
                                          testing::Values(classic_locale)),
                         build_and_locale_name);

class TerminalStop : public TerminalTest<BuildStopLocale> {};

// Stopped while it waits, the pause gives the terminal back as it found it;
// continued, it shows its message again and takes up the wait.
TEST_P(TerminalStop, RestoresTheTerminalWhileStoppedAndWaitsOnceContinued) {
    const auto &[build, stop, locale] = GetParam();
    TerminalSession session(build, locale);
    termios before = session.settings();
    ASSERT_TRUE(session.answer("1 6\n", "6 "));
    ASSERT_TRUE(session.waits_for_key());

    deliver(session, stop);
    ASSERT_TRUE(session.becomes_stopped(true)) << "the pause was not stopped";
    EXPECT_TRUE(same_settings(session.settings(), before)) << "stopped with the terminal changed";

    kill(session.pid(), SIGCONT);
    ASSERT_TRUE(session.becomes_stopped(false));
    EXPECT_TRUE(session.waits_for_key()) << "the wait lost its settings";
    EXPECT_TRUE(session.wait_for(locale.pause_message + locale.pause_message))
        << "the message was not shown again: " << testing::PrintToString(session.screen());
    EXPECT_TRUE(session.stays_running()) << "the pause did not wait again";

    session.type("x");
    expect_exit_code(session, 0);
    EXPECT_TRUE(same_settings(session.settings(), before)) << "the terminal was left changed";
}

INSTANTIATE_TEST_SUITE_P(Builds, TerminalStop,
                         testing::Combine(testing::ValuesIn(linux_builds), testing::ValuesIn(stops),
                                          testing::Values(utf8_locale)),
                         build_action_locale_name<Action>);

class TerminalTypeAhead : public TerminalTest<BuildAndLocale> {};

TEST_P(TerminalTypeAhead, KeysTypedBeforeTheMessageDoNotEndTheWait) {
    const auto &[build, locale] = GetParam();
    TerminalSession session(build, locale);
    // The second line end stands in the terminal's queue when the pause
    // begins. The terminal echoes it when it gets to it, which under load may
    // be after the values are written: the screen is taken without line ends.
    ASSERT_TRUE(session.wait_for(locale.prompt));
    session.type("1 4\n\n");
    ASSERT_TRUE(session.wait_for(locale.pause_message)) << testing::PrintToString(session.screen());
    std::string shown = session.screen();
    std::erase(shown, '\r');
    std::erase(shown, '\n');
    EXPECT_EQ(shown, locale.prompt + "1 4" + "4 " + locale.pause_message);
    ASSERT_TRUE(session.waits_for_key());
    EXPECT_TRUE(session.stays_running()) << "a key typed ahead ended the wait";
    session.type("x");
    expect_exit_code(session, 0);
}

INSTANTIATE_TEST_SUITE_P(Builds, TerminalTypeAhead,
                         testing::Combine(testing::ValuesIn(linux_builds),
                                          testing::Values(utf8_locale)),
                         build_and_locale_name);

class TerminalText : public TerminalTest<BuildAndLocale> {};

// Standard error alone at the terminal, output failing: the message takes
// the terminal's form.
TEST_P(TerminalText, WritesTheMessageOnStandardErrorInTheFormTheLocaleReads) {
    const auto &[build, locale] = GetParam();
    TerminalSession session(build, locale, OnTerminal::only_stderr);
    expect_exit_code(session, 1);
    EXPECT_EQ(session.screen(), locale.write_failed + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Builds, TerminalText,
                         testing::Combine(testing::ValuesIn(linux_builds),
                                          testing::ValuesIn(locales)),
                         build_and_locale_name);

// A GBK locale compiled into a folder of its own, for LOCPATH; empty where
// the definitions (package locales) are missing. Removed at exit.
const std::string &gbk_locale_path() {
    struct Folder {
        std::string path;
        ~Folder() {
            if (!path.empty()) {
                std::filesystem::remove_all(path);
            }
        }
    };
    static const Folder folder = [] {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("sorter-locales-" + std::to_string(getpid())))
                                     .string();
        std::filesystem::create_directories(path);
        const std::string command =
            "localedef -f GBK -i zh_CN " + path + "/zh_CN.GBK >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) {
            std::filesystem::remove_all(path);
            return Folder{""};
        }
        return Folder{path};
    }();
    return folder.path;
}

const Locale chosen_locales[] = {
    {"NoLocaleVariables",
     {"LC_ALL", "LC_CTYPE", "LANG"},
     prompt_utf8,
     native_pause_message_utf8,
     write_failed_utf8},
    {"OnlyLangC",
     {"LC_ALL", "LC_CTYPE", "LANG=C"},
     prompt_utf8,
     native_pause_message_utf8,
     write_failed_utf8},
    {"OnlyLcCtypeC",
     {"LC_ALL", "LANG", "LC_CTYPE=C"},
     prompt_utf8,
     native_pause_message_utf8,
     write_failed_utf8},
    {"LcAllC", {"LANG=C.UTF-8", "LC_ALL=C"}, prompt, native_pause_message, write_failed},
    {"LcAllPosix", {"LANG=C.UTF-8", "LC_ALL=POSIX"}, prompt, native_pause_message, write_failed},
    {"CUtf8",
     {"LC_ALL", "LANG=C.UTF-8"},
     prompt_utf8,
     native_pause_message_utf8,
     write_failed_utf8},
    {"Gbk", {"LC_ALL=zh_CN.GBK"}, prompt, native_pause_message, write_failed},
};

class TerminalLocale : public TerminalTest<BuildAndLocale> {};

// The prompt and the pause's message in the form the terminal's locale reads,
// however the locale came to be.
TEST_P(TerminalLocale, ShowsTheTextsInTheFormTheLocaleReads) {
    auto [build, locale] = GetParam();
    if (std::string_view(locale.name) == "Gbk") {
        if (!configured::gbk_missing.empty()) {
            GTEST_SKIP() << configured::gbk_missing;
        }
        ASSERT_FALSE(gbk_locale_path().empty()) << "localedef made no zh_CN.GBK";
        locale.environment.push_back("LOCPATH=" + gbk_locale_path());
    }
    TerminalSession session(build, locale);
    ASSERT_TRUE(session.answer("2 7 3\n", "3 7 ")) << testing::PrintToString(session.screen());
    ASSERT_TRUE(session.waits_for_key());
    session.type("x");
    expect_exit_code(session, 0);
    EXPECT_EQ(session.screen(), locale.prompt + "2 7 3\r\n3 7 " + locale.pause_message + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Builds, TerminalLocale,
                         testing::Combine(testing::ValuesIn(linux_builds),
                                          testing::ValuesIn(chosen_locales)),
                         build_and_locale_name);

// What Wine's console shows, as the characters a reader sees: without the
// cursor's hiding and showing and the erasing to the line's end, with each
// move of the cursor forward over the blank line as the spaces it passes,
// and without the lines of Wine's own on standard error.
// Wine's lines begin with a thread's four hex digits and their kind, and
// may break into any line of the program's.
bool is_wine_line(const std::string &screen, std::size_t k) {
    const auto hex = [&](std::size_t at) {
        return at < screen.size() && std::isxdigit(static_cast<unsigned char>(screen[at])) != 0;
    };
    return hex(k) && hex(k + 1) && hex(k + 2) && hex(k + 3) &&
           (screen.compare(k + 4, 5, ":err:") == 0 || screen.compare(k + 4, 7, ":fixme:") == 0);
}

std::string wine_screen_text(const std::string &screen) {
    std::string text;
    for (std::size_t k = 0; k < screen.size();) {
        if (screen.compare(k, 2, "\x1B[") == 0) {
            std::size_t end = screen.find_first_of("ABCDHJKlhm", k + 2);
            if (end == std::string::npos) {
                break;
            }
            if (screen[end] == 'C') {
                text.append(static_cast<std::size_t>(std::stoi(screen.substr(k + 2, end - k - 2))),
                            ' ');
            }
            k = end + 1;
        } else if (is_wine_line(screen, k)) {
            const std::size_t end = screen.find('\n', k);
            k = end == std::string::npos ? screen.size() : end + 1;
        } else {
            text += screen[k++];
        }
    }
    return text;
}

// The Windows build under Wine at a terminal, which Wine makes its console.
class WindowsConsole : public WindowsBuildTest<> {};

// The texts come as their characters, whatever the console's code page.
TEST_F(WindowsConsole, ShowsTheTextsAsTheirCharacters) {
    const Build program = windows_build();
    TerminalSession session(program, utf8_locale);
    ASSERT_TRUE(session.wait_for(prompt_utf8)) << testing::PrintToString(session.screen());
    // Enter, as a terminal sends it, once Wine's console reads keys itself.
    ASSERT_TRUE(session.waits_for_key());
    session.type("2 7 3\r");
    ASSERT_TRUE(session.wait_for("3 7")) << testing::PrintToString(session.screen());
    ASSERT_TRUE(session.wait_for("Press any key")) << testing::PrintToString(session.screen());
    session.type("x");
    expect_exit_code(session, 0);
    EXPECT_EQ(wine_screen_text(session.screen()),
              prompt_utf8 + "2 7 3\r\r\n3 7 Press any key to continue... ")
        << testing::PrintToString(session.screen());
}

// Output failing, standard error the console: the message as its characters.
TEST_F(WindowsConsole, ShowsTheWriteFailureAsItsCharacters) {
    const Build program = windows_build();
    TerminalSession session(program, utf8_locale, OnTerminal::only_stderr);
    expect_exit_code(session, 1);
    // The runtime's CR LF, and the terminal's CR before the LF.
    EXPECT_EQ(wine_screen_text(session.screen()), write_failed_utf8 + "\r\r\n")
        << testing::PrintToString(session.screen());
}

} // namespace
