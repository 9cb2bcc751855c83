// The host services behind the SYS_ handles. Each handle is the address of
// one of these routines; SYSCALL0 to SYSCALL3 call it with the C calling
// convention and push its 32-bit result. The calls that may wait (open,
// read, write) end their wait when Ctrl-C asks to stop the running word.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "file_argument_report.h"
#include "host_services.h"
#include "interrupt.h"
#include "memory.h"
#include "output_line.h"

namespace {

using Cell = std::uint32_t;

// The system's own flag and mode values, the same on every host.
constexpr int kAccessMask = 3;
constexpr int kAppend = 8;
constexpr int kCreate = 256;
constexpr int kTruncate = 512;
constexpr int kExclusive = 1024;
constexpr int kModeRead = 256;
constexpr int kModeWrite = 128;

int to_host_flags(int flags) {
    int host = flags & kAccessMask;
    if (flags & kAppend) host |= O_APPEND;
    if (flags & kCreate) host |= O_CREAT;
    if (flags & kTruncate) host |= O_TRUNC;
    if (flags & kExclusive) host |= O_EXCL;
    return host;
}

mode_t to_host_mode(int mode) {
    mode_t host = 0;
    if (mode & kModeRead) host |= S_IRUSR | S_IRGRP | S_IROTH;
    if (mode & kModeWrite) host |= S_IWUSR | S_IWGRP | S_IWOTH;
    return host;
}

}  // namespace

extern "C" {

// The end of the data area; any arguments are ignored.
Cell break_address() { return data_area_end; }

int host_open(const char* name, int flags, int mode) {
    const int host_flags = to_host_flags(flags);
    const mode_t host_mode = (flags & kCreate) ? to_host_mode(mode) : 0;
    const WaitingHostCall waiting;
    int fd = -1;
    int error = EINTR;
    while (!interrupt_requested()) {
        fd = open(name, host_flags, host_mode);
        if (fd >= 0 || errno != EINTR) {
            error = errno;
            break;
        }
    }
    if (interrupt_requested()) {
        if (fd >= 0) close(fd);  // the word is being stopped: nothing it opened stays open
        return -1;
    }
    if (fd < 0) report_unopened_file_argument(name, error);
    return fd < 0 ? -1 : fd;
}

int host_creat(const char* name, int mode) {
    return host_open(name, kCreate | kTruncate | O_RDWR, mode);
}

int host_close(int fd) { return close(fd) == 0 ? 0 : -1; }

// A read stopped by Ctrl-C before anything came reports nothing (-1).
int host_read(int fd, void* buffer, Cell count) {
    const WaitingHostCall waiting;
    while (!interrupt_requested()) {
        const ssize_t got = read(fd, buffer, count);
        if (got >= 0) return static_cast<int>(got);
        if (errno != EINTR) return -1;
    }
    return -1;
}

// Writes everything unless the descriptor fails or Ctrl-C stops the word,
// so a pipe that takes a part at a time still receives the whole text;
// then it reports what was written, or -1 for nothing. What reaches the
// terminal is recorded for the line editor, which must not overwrite it.
int host_write(int fd, const void* buffer, Cell count) {
    const auto* bytes = static_cast<const char*>(buffer);
    const WaitingHostCall waiting;
    Cell done = 0;
    while (done < count) {
        if (interrupt_requested()) return done > 0 ? static_cast<int>(done) : -1;
        const ssize_t put = write(fd, bytes + done, count - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            return done > 0 ? static_cast<int>(done) : -1;
        }
        record_terminal_output(fd, bytes + done, static_cast<std::size_t>(put));
        done += static_cast<Cell>(put);
    }
    return static_cast<int>(done);
}

int host_lseek(int fd, int offset, int origin) {
    const off_t position = lseek(fd, offset, origin);
    return position < 0 ? -1 : static_cast<int>(position);
}

char* host_getenv(const char* name) { return std::getenv(name); }

void* host_malloc(Cell size) { return std::malloc(size); }

Cell host_free(void* block) {
    std::free(block);
    return 0;
}

void* host_realloc(void* block, Cell size) { return std::realloc(block, size); }

void* host_memset(void* address, int value, Cell count) { return std::memset(address, value, count); }

void* host_memmove(void* destination, const void* source, Cell count) {
    return std::memmove(destination, source, count);
}

}  // extern "C"
