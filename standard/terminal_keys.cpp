// Single keys from the terminal for the standard mode. From the first
// KEY or KEY? on, the terminal stays out of its line mode, so that keys
// pressed while the program works between two reads are neither echoed
// nor held for a line; the console's next line, or the end of the
// program, gives it back its modes, so the line editor finds it as it was.
#include "terminal_keys.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "console.h"
#include "host_results.h"
#include "interrupt.h"
#include "output_line.h"
#include "raw_terminal.h"

namespace {

// Destroyed at the end of the program, which restores the modes.
std::optional<RawTerminal>& key_mode() {
    static std::optional<RawTerminal> mode;
    return mode;
}

void enter_key_mode() {
    if (!key_mode()) key_mode().emplace(ICANON | ECHO, true);
}

}  // namespace

void leave_key_mode() { key_mode().reset(); }

void start_fresh_output_line() {
    constexpr std::size_t kWidestLine = 4096;
    if (console_is_terminal() && !output_row_before_cursor(kWidestLine).empty()) {
        write(STDOUT_FILENO, "\n", 1);
        forget_output_line();
    }
}

bool key_ready() {
    if (!console_is_terminal()) return true;
    enter_key_mode();
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, 0) == 1;
}

extern "C" int standard_terminal_key() {
    constexpr int kNotTerminal = -2;  // KEY of standard/lib/01-core.fs tests for it
    if (!console_is_terminal()) return kNotTerminal;
    unsigned char key = 0;
    ssize_t got;
    enter_key_mode();
    {
        const WaitingHostCall waiting;
        do {
            got = read(STDIN_FILENO, &key, 1);
        } while (got < 0 && errno == EINTR && !interrupt_requested());
    }
    return got == 1 ? key : kEndOfFile;
}
