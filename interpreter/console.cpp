// Console lines come from the line editor when standard input and output
// are a terminal. Otherwise they are read one character at a time from the
// buffered standard input stream, so the console is not asked once per
// character, and no line editing, history or escape sequence is involved.
#include "console.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "interrupt.h"
#include "line_editor.h"
#include "terminal_key.h"

namespace {

volatile sig_atomic_t waiting_for_line = 0;

}  // namespace

bool console_is_terminal() {
    static const bool terminal = isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
    return terminal;
}

namespace {

int read_stream_line(char* buffer, int maximum, bool keep_last_line) {
    int count = 0;
    while (count < maximum) {
        const int c = std::getchar();
        if (c == EOF) return keep_last_line && count > 0 ? count : -1;  // else a partial last line is discarded
        buffer[count++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    return count;
}

// The edited line being handed over, newline included, and how much of it
// has gone already.
std::string edited_line;
std::size_t edited_line_taken = 0;
bool terminal_input_ended = false;

int read_terminal_line(char* buffer, int maximum) {
    if (terminal_input_ended) return -1;
    if (edited_line_taken == edited_line.size()) {
        std::optional<std::string> line = read_edited_line();
        if (!line) {
            terminal_input_ended = true;
            return -1;
        }
        edited_line = std::move(*line);
        edited_line += '\n';
        edited_line_taken = 0;
    }
    const std::size_t count =
        std::min(static_cast<std::size_t>(std::max(maximum, 0)), edited_line.size() - edited_line_taken);
    std::memcpy(buffer, edited_line.data() + edited_line_taken, count);
    edited_line_taken += count;
    return static_cast<int>(count);
}

int read_line(char* buffer, int maximum, bool keep_last_line) {
    waiting_for_line = 1;
    drop_pending_interrupt();  // the machine is idle: nothing is left to stop
    const int count = console_is_terminal() ? read_terminal_line(buffer, maximum)
                                            : read_stream_line(buffer, maximum, keep_last_line);
    waiting_for_line = 0;
    if (console_is_terminal()) let_interrupts_in();  // the line runs now: Ctrl-C can stop it
    return count;
}

}  // namespace

extern "C" int read_console_line(char* buffer, int maximum) { return read_line(buffer, maximum, false); }

extern "C" int read_console_line_keeping_last(char* buffer, int maximum) {
    return read_line(buffer, maximum, true);
}

bool console_waits_for_a_line() { return waiting_for_line != 0; }

void wait_for_console_key() {
    if (!console_is_terminal()) {
        // Ctrl-C ends the wait as a key does (on a terminal it is a key).
        const WaitingHostCall waiting;
        std::getchar();
        drop_pending_interrupt();
        return;
    }
    if (!terminal_input_ended) wait_for_terminal_key();
    // The key is not echoed: end the line, so whatever comes next (the
    // shell's prompt) starts on a line of its own.
    std::fflush(stdout);
    write(STDOUT_FILENO, "\n", 1);
}
