// glibc lets a program assign stdout; fopencookie gives the new stream our
// own write routine, which is how printf output reaches the output record
// without every printing routine having to report it.
#include "recorded_stdout.h"

#include <unistd.h>

#include <cerrno>

#include "output_line.h"

namespace {

ssize_t write_and_record(void*, const char* bytes, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t put = write(STDOUT_FILENO, bytes + done, count - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            break;
        }
        record_terminal_output(STDOUT_FILENO, bytes + done, static_cast<std::size_t>(put));
        done += static_cast<std::size_t>(put);
    }
    return done > 0 || count == 0 ? static_cast<ssize_t>(done) : -1;
}

}  // namespace

std::FILE* record_standard_output() {
    std::FILE* const original = stdout;
    cookie_io_functions_t functions{};
    functions.write = write_and_record;
    std::FILE* recording = fopencookie(nullptr, "w", functions);
    if (recording == nullptr) return original;
    // A terminal's stdout is line-buffered; the new stream behaves the same.
    std::setvbuf(recording, nullptr, _IOLBF, BUFSIZ);
    std::fflush(original);
    stdout = recording;
    return original;
}
