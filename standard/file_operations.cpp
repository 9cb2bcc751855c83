// The numbered host operations of (HOST-FILE-OP): one service handle for
// them all keeps the standard library's words short, each naming its
// operation by number (through (FILE-OP) of standard/lib/04-file.fs, or
// (HOST-FILE-OP) itself in the boot source and the tracer). The
// file operations are here; the others are the clock's (clock.cpp), the
// terminal's (terminal_keys.cpp), the THROW table's, the start-up image's
// (image_save.cpp) and the block file's.
#include "file_operations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "block_file.h"
#include "clock.h"
#include "console.h"
#include "file_argument_report.h"
#include "interrupt.h"
#include "terminal_keys.h"
#include "throw_meanings.h"

namespace {


// A path arrives as an address and a count; the copy gives c_str() the terminating NUL that the
// system calls need.
std::string text_of(Cell address, Cell length) {
    return {reinterpret_cast<const char*>(address), length};
}

// Must run straight after the call it judges, since a later call could change errno. The path
// temporaries in a case outlive this call, so freeing them cannot disturb it.
int ior_of(int result) { return result == 0 ? 0 : errno; }

// An open that may wait (a fifo nobody writes yet) until Ctrl-C asks to
// stop the running word: then -1 with errno EINTR, and nothing stays open.
int open_until_interrupted(const char* path) {
    const WaitingHostCall waiting;
    int fd = -1;
    while (!interrupt_requested()) {
        fd = open(path, O_RDONLY);
        if (fd >= 0 || errno != EINTR) break;
    }
    if (!interrupt_requested()) return fd;
    if (fd >= 0) close(fd);
    errno = EINTR;
    return -1;
}

// A /f: argument is loaded when it opens and is no directory, whose read
// would fail; else the reason is named, as without --standard. Ctrl-C
// while the open waits is taken here, so that the report names the file
// rather than the loader's own line, and the loading stops as it does at
// a file that does not open. A file argument that is not loaded makes the
// run end with status 1, unless Ctrl-C stopped it.
int check_file_argument(const std::string& path) {
    const int fd = open_until_interrupted(path.c_str());
    if (fd < 0) {
        if (errno == EINTR) interrupt_taken();
        const int error = errno;
        report_unopenable_file_argument(path.c_str(), error);
        if (error != EINTR) note_failed_file_argument();  // Ctrl-C was the user's own choice
        return error;
    }
    struct stat status;
    const bool directory = fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
    close(fd);
    if (!directory) return 0;
    report_unreadable_file_argument(path.c_str(), EISDIR);
    note_failed_file_argument();
    return EISDIR;
}

// The operation numbers, as the table in file_operations.h lists them and
// the library's words pass them to (HOST-FILE-OP).
enum Operation : int {
    kDelete = 0,
    kRename = 1,
    kResize = 2,
    kSize = 3,
    kStatus = 4,
    kTerminal = 5,
    kArgument = 6,
    kSleep = 7,
    kClock = 8,
    kKeyReady = 9,
    kFreshLine = 10,
    kMeaning = 11,
    kImagePoint = 12,
};

}  // namespace

extern "C" int standard_file_operation(const Cell* args, int operation) {
    switch (operation) {
        case kDelete:
            return ior_of(unlink(text_of(args[1], args[0]).c_str()));
        case kRename:
            return ior_of(rename(text_of(args[3], args[2]).c_str(), text_of(args[1], args[0]).c_str()));
        case kResize:
            return ior_of(ftruncate(static_cast<int>(args[0]), static_cast<off_t>(args[2])));
        case kSize: {
            struct stat status;
            if (fstat(static_cast<int>(args[0]), &status) != 0) return -1;
            return static_cast<int>(status.st_size);
        }
        case kStatus: {
            struct stat status;
            return ior_of(stat(text_of(args[1], args[0]).c_str(), &status));
        }
        case kTerminal:
            return console_is_terminal() ? -1 : 0;
        case kArgument:
            return check_file_argument(text_of(args[1], args[0]));
        case kSleep:
            sleep_milliseconds(args[0]);
            return 0;
        case kClock:
            local_time_fields(reinterpret_cast<Cell*>(args[0]));
            return 0;
        case kKeyReady:
            return key_ready() ? -1 : 0;
        case kFreshLine:
            start_fresh_output_line();
            return 0;
        case kMeaning:
            return static_cast<int>(reinterpret_cast<Cell>(standard_throw_meaning(static_cast<int>(args[0]))));
        case kImagePoint:
            return standard_image_point(args[0]);
        default:
            return is_block_operation(operation) ? standard_block_operation(args, operation) : EINVAL;
    }
}
