// The start-up's failure report (start_up_failure.h).
#include "start_up_failure.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

// Sends each part straight to descriptor 2, going on after a short write and retrying when a
// signal interrupts. Any other failure abandons the line, its newline included.
void write_error_line(std::initializer_list<const char*> parts) {
    for (const char* part : parts) {
        std::size_t left = std::strlen(part);
        while (left > 0) {
            const ssize_t put = write(STDERR_FILENO, part, left);
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) return;
            part += put;
            left -= static_cast<std::size_t>(put);
        }
    }
    while (write(STDERR_FILENO, "\n", 1) < 0 && errno == EINTR) {
    }
}

void fail_at_start_up(std::initializer_list<const char*> parts, int status) {
    write_error_line(parts);
    // Skips the atexit handlers and the flushing of stdio buffers.
    _exit(status);
}
