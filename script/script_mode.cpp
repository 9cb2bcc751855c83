// Switching script mode on: the --script switch opens FILE, names it as
// ARGV 0 and points the machine's vectors at the script's own routines.
#include "script_mode.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "mode_table.h"
#include "modes.h"
#include "report_exit.h"
#include "start_up_failure.h"
#include "switches.h"
#include "word_record.h"

extern "C" {
// The vectors, with the default mode's routines in them.
extern int (*file_chunk_reader)(int, char*, std::uint32_t);
extern int (*console_line_reader)(char*, int);
extern void (*parse_error_reporter)();
void report_script_parse_error();
// Read by SCRIPT-FD.
int script_file_descriptor = -1;
}

namespace {

const char* path_given = nullptr;

// A script ends without a word: BYE, the exit service and the end of the
// script give their status and nothing else.
int exit_silently(int code) { return code; }

// The script's open comes before Ctrl-C stops running words, and may
// wait (a fifo nobody writes yet): Ctrl-C then ends it with EINTR, and
// the start-up with its report.
void interrupt_the_open(int) {}

int open_script(const char* path) {
    struct sigaction ends_the_open{};
    struct sigaction before{};
    ends_the_open.sa_handler = interrupt_the_open;  // no SA_RESTART
    sigaction(SIGINT, &ends_the_open, &before);
    const int fd = open(path, O_RDONLY);
    const int error = errno;
    sigaction(SIGINT, &before, nullptr);
    errno = error;
    return fd;
}

}  // namespace

void take_script_switch(const char* path) {
    script_file_descriptor = open_script(path);
    if (script_file_descriptor < 0) {
        fail_at_start_up({"tarnwick: cannot open ", path, ": ", std::strerror(errno)});
    }
    // A directory opens and only its first read fails, which the standard
    // mode's interpreter would report as a failure of its file words: it is
    // named here, in every mode, before anything runs.
    struct stat status;
    if (fstat(script_file_descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        fail_at_start_up({"tarnwick: cannot read ", path, ": ", std::strerror(EISDIR)});
    }
    path_given = path;
    program_name_for_forth = const_cast<char*>(path);  // one of the host's own arguments
    switch_mode_on(MODE_SCRIPT);
    file_chunk_reader = read_script_chunk;
    console_line_reader = end_script_at_console;
    parse_error_reporter = report_script_parse_error;
    exit_announcer = exit_silently;
}

const char* script_path() { return path_given; }

int script_descriptor() { return script_file_descriptor; }

// Everything the script gave has been interpreted and the input would
// come from the console next: the script is finished.
extern "C" int end_script_at_console(char*, int) {
    std::fflush(stdout);
    std::exit(0);
}
