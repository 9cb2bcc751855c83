// Single keys from the terminal for the standard mode. The terminal leaves
// line mode only for the moment of the read or the test, so the console's
// line editor finds it as it was.
#include "terminal_keys.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "host_results.h"
#include "interrupt.h"
#include "raw_terminal.h"

bool console_is_terminal() { return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1; }

bool key_ready() {
    if (!console_is_terminal()) return true;
    const RawTerminal raw(ICANON | ECHO, false);
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, 0) == 1;
}

extern "C" int standard_terminal_key() {
    constexpr int kNotTerminal = -2;
    if (!console_is_terminal()) return kNotTerminal;
    unsigned char key = 0;
    ssize_t got;
    {
        const RawTerminal raw(ICANON | ECHO, true);
        const WaitingHostCall waiting;
        do {
            got = read(STDIN_FILENO, &key, 1);
        } while (got < 0 && errno == EINTR && !interrupt_requested());
    }
    return got == 1 ? key : kEndOfFile;
}
