// forkpty gives the program a terminal of its own, as a user's shell would;
// the test reads the other side. Every wait polls with a deadline, so a
// program that hangs makes the test fail instead of blocking it.
#include "pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPollSliceMilliseconds = 20;

int milliseconds_left(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(std::min<long long>(left, kPollSliceMilliseconds)) : 0;
}

}  // namespace

PtySession::PtySession(const std::string& program, int rows, int columns) : screen_(rows, columns) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    child_ = forkpty(&terminal_, nullptr, nullptr, &size);
    if (child_ < 0) {
        std::perror("forkpty");
        std::exit(2);
    }
    if (child_ == 0) {
        setenv("TERM", "xterm", 1);
        setenv("INPUTRC", "/dev/null", 1);  // the user's key bindings stay out of the test
        unsetenv("COLUMNS");
        unsetenv("LINES");
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        std::perror(program.c_str());
        _exit(127);
    }
    fcntl(terminal_, F_SETFL, fcntl(terminal_, F_GETFL) | O_NONBLOCK);
}

PtySession::~PtySession() {
    if (!has_exited()) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    close(terminal_);
}

ssize_t PtySession::take_output() {
    char chunk[4096];
    const ssize_t got = read(terminal_, chunk, sizeof chunk);
    if (got > 0) {
        transcript_.append(chunk, static_cast<std::size_t>(got));
        screen_.feed(std::string_view(chunk, static_cast<std::size_t>(got)));
    }
    return got;
}

void PtySession::collect(int wait_milliseconds) {
    pollfd watched{terminal_, POLLIN, 0};
    if (poll(&watched, 1, wait_milliseconds) <= 0) return;
    while (take_output() > 0) {
    }  // stops when nothing more is there for now, or the program has gone (EIO)
}

// A program can write its last lines and end between one look at the
// terminal and the next: what it wrote stays there until read, up to EIO
// once the program's side is closed.
void PtySession::collect_rest() {
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    for (;;) {
        const ssize_t got = take_output();
        if (got > 0 || (got < 0 && errno == EINTR)) continue;
        if (got == 0 || errno != EAGAIN || Clock::now() >= deadline) return;
        pollfd watched{terminal_, POLLIN, 0};
        poll(&watched, 1, kPollSliceMilliseconds);
    }
}

bool PtySession::send(std::string_view keys, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!keys.empty()) {
        const ssize_t put = write(terminal_, keys.data(), keys.size());
        if (put > 0) {
            keys.remove_prefix(static_cast<std::size_t>(put));
            continue;
        }
        if (put < 0 && errno != EAGAIN && errno != EINTR) return false;
        if (Clock::now() >= deadline) return false;
        collect(milliseconds_left(deadline));  // the program may be waiting for us to read
    }
    return true;
}

bool PtySession::wait_until(const std::function<bool()>& ready, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        collect(0);
        if (ready()) return true;
        if (Clock::now() >= deadline) return false;
        collect(milliseconds_left(deadline));
    }
}

bool PtySession::has_exited() {
    if (exited_) return true;
    int status = 0;
    if (waitpid(child_, &status, WNOHANG) != child_) return false;
    exited_ = true;
    collect_rest();
    if (WIFEXITED(status)) exit_status_ = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) terminating_signal_ = WTERMSIG(status);
    return true;
}

std::optional<int> PtySession::wait_for_exit(std::chrono::milliseconds timeout) {
    if (!wait_until([this] { return has_exited(); }, timeout)) return std::nullopt;
    if (terminating_signal_ != 0) return std::nullopt;
    return exit_status_;
}

bool PtySession::reads_raw_keys() const {
    termios modes{};
    if (tcgetattr(terminal_, &modes) != 0) return false;
    return (modes.c_lflag & (ICANON | ECHO)) == 0;
}

bool PtySession::signals_enabled() const {
    termios modes{};
    if (tcgetattr(terminal_, &modes) != 0) return false;
    return (modes.c_lflag & ISIG) != 0;
}

bool PtySession::maps_return_to_newline() const {
    termios modes{};
    if (tcgetattr(terminal_, &modes) != 0) return false;
    return (modes.c_iflag & ICRNL) != 0;
}
