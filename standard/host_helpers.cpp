// The host side of the standard mode: whole lines from files and from the
// console, and the file operations the machine's services lack. Each is
// reached through a service handle (standard/words.S) and SYSCALL.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "console.h"
#include "file_argument_report.h"
#include "interrupt.h"
#include "output_line.h"
#include "raw_terminal.h"
#include "throw_meanings.h"

namespace {

using Cell = std::uint32_t;

constexpr int kEndOfFile = -1;
constexpr int kFailure = -2;
constexpr std::size_t kWidestLine = 4096;

// A line ends at a newline; a carriage return before it is dropped.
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

std::string text_of(Cell address, Cell length) {
    return {reinterpret_cast<const char*>(address), length};
}

int ior_of(int result) { return result == 0 ? 0 : errno; }

bool console_is_terminal() { return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1; }

// On a terminal, whether a key has been pressed (read without line mode);
// elsewhere KEY takes whole lines and does not report a wait.
bool key_ready() {
    if (!console_is_terminal()) return true;
    const RawTerminal raw(ICANON | ECHO, false);
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, 0) == 1;
}

// A /f: argument is loaded when it opens and is no directory, whose read
// would fail; else the reason is named, as without --standard.
int check_file_argument(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        const int error = errno;
        report_unopenable_file_argument(path.c_str(), error);
        return error;
    }
    struct stat status;
    const bool directory = fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
    close(fd);
    if (!directory) return 0;
    report_unreadable_file_argument(path.c_str(), EISDIR);
    return EISDIR;
}

}  // namespace

extern "C" {

// Up to maximum bytes of the next line of fd into buffer, which holds
// maximum + 2 bytes; the rest of a longer line comes with the next call.
// Returns the line's length, kEndOfFile or kFailure.
int standard_read_line(int fd, char* buffer, int maximum) {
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

// The next console line without its newline, at most maximum bytes, or
// kEndOfFile. Unlike the default console, a last line without a newline
// counts.
int standard_console_line(char* buffer, int maximum) {
    int count = 0;
    while (count < maximum) {
        const int got = read_console_line_keeping_last(buffer + count, maximum - count);
        if (got < 0) return count == 0 ? kEndOfFile : count;
        count += got;
        if (count > 0 && buffer[count - 1] == '\n') return line_length(buffer, count - 1);
    }
    return count;
}

// The next console line as the standard interpreter's source, however
// long: its address, valid until the next call, and its length (without
// the newline) in *length, -1 once the input has ended.
const char* standard_console_source(int* length) {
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

// KEY on a terminal: one key as it is pressed, not echoed, or
// kEndOfFile; Ctrl-C stays a signal and ends the wait. kNotTerminal when
// the console is no terminal: KEY takes its characters from whole lines.
int standard_terminal_key() {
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

// The file operations, with their arguments in the data-stack cells at
// args (args[0] the top):
//   0 delete     ( addr u )              ior
//   1 rename     ( addr1 u1 addr2 u2 )   ior
//   2 resize     ( ud fd )               ior
//   3 size       ( fd )                  the size, or -1
//   4 status     ( addr u )              0 if the file exists, else errno
//   5 terminal   ( )                     true when the console is a terminal
//   6 argument   ( addr u )              0 if the /f: file opens and is no
//                                        directory; else the reason on
//                                        standard error, and errno
//   7 sleep      ( u )                   0 after u milliseconds, or at Ctrl-C
//   8 clock      ( addr )                0; the local time at addr: second,
//                                        minute, hour, day, month, year
//   9 key ready  ( )                     true when KEY would not wait
//  10 fresh line ( )                     0; a newline first if the terminal's
//                                        line has output on it
//  11 meaning    ( n )                   the meaning of THROW n, a NUL-
//                                        terminated string, or 0 for none
int standard_file_operation(const Cell* args, int operation) {
    switch (operation) {
        case 0:
            return ior_of(unlink(text_of(args[1], args[0]).c_str()));
        case 1:
            return ior_of(rename(text_of(args[3], args[2]).c_str(), text_of(args[1], args[0]).c_str()));
        case 2:
            return ior_of(ftruncate(static_cast<int>(args[0]), static_cast<off_t>(args[2])));
        case 3: {
            struct stat status;
            if (fstat(static_cast<int>(args[0]), &status) != 0) return -1;
            return static_cast<int>(status.st_size);
        }
        case 4: {
            struct stat status;
            return ior_of(stat(text_of(args[1], args[0]).c_str(), &status));
        }
        case 5:
            return console_is_terminal() ? -1 : 0;
        case 6:
            return check_file_argument(text_of(args[1], args[0]));
        case 7: {
            const WaitingHostCall waiting;
            timespec left{static_cast<time_t>(args[0] / 1000), static_cast<long>(args[0] % 1000) * 1000000L};
            while (nanosleep(&left, &left) != 0 && errno == EINTR && !interrupt_requested()) {
            }
            return 0;
        }
        case 8: {
            const time_t now = time(nullptr);
            tm local{};
            localtime_r(&now, &local);
            auto* out = reinterpret_cast<Cell*>(args[0]);
            const int fields[] = {local.tm_sec, local.tm_min, local.tm_hour, local.tm_mday, local.tm_mon + 1,
                                  local.tm_year + 1900};
            for (int i = 0; i < 6; ++i) out[i] = static_cast<Cell>(fields[i]);
            return 0;
        }
        case 9:
            return key_ready() ? -1 : 0;
        case 10:
            if (console_is_terminal() && !output_row_before_cursor(kWidestLine).empty()) {
                write(STDOUT_FILENO, "\n", 1);
                forget_output_line();
            }
            return 0;
        case 11:
            return static_cast<int>(reinterpret_cast<Cell>(standard_throw_meaning(static_cast<int>(args[0]))));
        default:
            return EINVAL;
    }
}

}  // extern "C"
