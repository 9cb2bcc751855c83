// The standard mode's line input: READ-LINE and the standard interpreter
// take their text a line at a time, and a last console line without a
// newline still counts. A line ends at a newline; a carriage return
// before it is dropped, so files written on other systems read alike.
#include "line_input.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "console.h"
#include "host_results.h"
#include "interrupt.h"
#include "terminal_keys.h"

namespace {

int line_length(const char* buffer, int length) {
    return length > 0 && buffer[length - 1] == '\r' ? length - 1 : length;
}

// A pipe cannot seek back over what was read past the line: one byte at
// a time. Ctrl-C ends the wait (the word is then stopped with -28).
int read_line_bytewise(int fd, char* buffer, int maximum) {
    const WaitingHostCall waiting;
    int count = 0;
    while (count < maximum) {
        char c;
        const ssize_t got = read(fd, &c, 1);
        if (got < 0) {
            if (errno == EINTR && !interrupt_requested()) continue;
            return kFailure;
        }
        if (got == 0) return count == 0 ? kEndOfFile : count;
        if (c == '\n') return line_length(buffer, count);
        buffer[count++] = c;
    }
    return count;
}

}  // namespace

extern "C" {

int standard_read_line(int fd, char* buffer, int maximum) {
    if (fd == STDIN_FILENO) leave_key_mode();
    const off_t start = lseek(fd, 0, SEEK_CUR);
    if (start < 0) return read_line_bytewise(fd, buffer, maximum);
    ssize_t got;
    do {
        got = read(fd, buffer, static_cast<size_t>(maximum) + 1);
    } while (got < 0 && errno == EINTR && !interrupt_requested());
    if (got < 0) return kFailure;
    if (got == 0) return kEndOfFile;
    int length = static_cast<int>(got) > maximum ? maximum : static_cast<int>(got);
    int consumed = length;
    for (int i = 0; i < got; ++i)
        if (buffer[i] == '\n') {
            length = line_length(buffer, i);
            consumed = i + 1;
            break;
        }
    lseek(fd, start + consumed, SEEK_SET);
    return length;
}

int standard_console_line(char* buffer, int maximum) {
    leave_key_mode();
    int count = 0;
    while (count < maximum) {
        const int got = read_console_line_keeping_last(buffer + count, maximum - count);
        if (got < 0) return count == 0 ? kEndOfFile : count;
        count += got;
        if (count > 0 && buffer[count - 1] == '\n') return line_length(buffer, count - 1);
    }
    return count;
}

const char* standard_console_source(int* length) {
    leave_key_mode();
    static std::string line;
    line.clear();
    char part[4096];
    for (;;) {
        const int got = read_console_line_keeping_last(part, static_cast<int>(sizeof part));
        if (got < 0) {
            *length = line.empty() ? kEndOfFile : line_length(line.data(), static_cast<int>(line.size()));
            return line.data();
        }
        line.append(part, static_cast<std::size_t>(got));
        if (!line.empty() && line.back() == '\n') {
            *length = line_length(line.data(), static_cast<int>(line.size()) - 1);
            return line.data();
        }
    }
}

}  // extern "C"
