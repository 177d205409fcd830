// The console where the Windows one is not: a terminal shows the program's
// texts by its locale, and the pause stands in for the command interpreter's,
// which this platform lacks: the same message, then one key.

#include "console.hpp"
#include "terminal_form.hpp"
#include "texts.hpp"

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Asked once. The locale is taken from the environment only for the question:
// everything else runs in the classic one.
TextForm terminal_text_form() {
    static const TextForm form = [] {
        // Where the environment names no locale that exists, this stays C.
        std::setlocale(LC_CTYPE, "");
        const char *lc_all = std::getenv("LC_ALL");
        const bool lc_all_names_c = lc_all != nullptr && (std::strcmp(lc_all, "C") == 0 ||
                                                          std::strcmp(lc_all, "POSIX") == 0);
        const TextForm answer = text_form(nl_langinfo(CODESET), lc_all_names_c);
        std::setlocale(LC_CTYPE, "C");
        return answer;
    }();
    return form;
}

std::string_view console_form(const ConsoleText &text, int descriptor) {
    return isatty(descriptor) && terminal_text_form() == TextForm::utf8 ? text.utf8 : text.gbk;
}

// Everything that can end or suspend the wait while the terminal has no echo.
constexpr int watched_signals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGTSTP};

termios saved_settings;
termios key_settings;
std::string_view shown_message;
volatile std::sig_atomic_t waiting_for_key = 0;

void write_ignoring_errors(std::string_view text) {
    while (!text.empty()) {
        ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void read_one_byte() {
    char byte;
    while (read(STDIN_FILENO, &byte, 1) < 0 && errno == EINTR) {
    }
}

// Puts the terminal back before the signal takes its default course; after a
// stop, takes up the wait again once the process is continued.
extern "C" void restore_and_resignal(int signal_number) {
    int saved_errno = errno;
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings);
    struct sigaction handler {};
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigaction(signal_number, &default_action, &handler);
    sigset_t just_this;
    sigemptyset(&just_this);
    sigaddset(&just_this, signal_number);
    sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
    raise(signal_number);
    sigaction(signal_number, &handler, nullptr);
    if (waiting_for_key) {
        tcsetattr(STDIN_FILENO, TCSANOW, &key_settings);
        // Continued after a stop: what the wait is for, shown again.
        write_ignoring_errors(shown_message);
    }
    errno = saved_errno;
}

void wait_for_key_on_terminal() {
    key_settings = saved_settings;
    key_settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    key_settings.c_cc[VMIN] = 1;
    key_settings.c_cc[VTIME] = 0;

    struct sigaction handler {};
    handler.sa_handler = restore_and_resignal;
    handler.sa_flags = SA_RESTART;
    sigemptyset(&handler.sa_mask);
    for (int signal_number : watched_signals) {
        sigaddset(&handler.sa_mask, signal_number);
    }
    struct sigaction previous[std::size(watched_signals)];
    for (std::size_t k = 0; k < std::size(watched_signals); ++k) {
        sigaction(watched_signals[k], nullptr, &previous[k]);
        // A signal the caller chose to ignore stays ignored.
        if (previous[k].sa_handler != SIG_IGN) {
            sigaction(watched_signals[k], &handler, nullptr);
        }
    }

    waiting_for_key = 1;
    // Flushing drops keys typed before the message, so the wait is for a new
    // one; afterwards it drops the rest of a key that sends several bytes.
    if (tcsetattr(STDIN_FILENO, TCSAFLUSH, &key_settings) == 0) {
        read_one_byte();
    }
    waiting_for_key = 0;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_settings);

    for (std::size_t k = 0; k < std::size(watched_signals); ++k) {
        sigaction(watched_signals[k], &previous[k], nullptr);
    }
}

} // namespace

void console_write(std::FILE *to, const ConsoleText &text) {
    const std::string_view form = console_form(text, fileno(to));
    std::fwrite(form.data(), 1, form.size(), to);
}

void console_pause() {
    std::fflush(stdout);
    shown_message = console_form(pause_message, STDOUT_FILENO);
    write_ignoring_errors(shown_message);
    if (isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved_settings) == 0) {
        wait_for_key_on_terminal();
    } else {
        // Redirected input: one byte, or its end, ends the wait at once.
        read_one_byte();
    }
    write_ignoring_errors("\n");
}
