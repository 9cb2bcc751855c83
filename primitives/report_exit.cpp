// report_exit: the one orderly end of the program, behind BYE, the
// SYS_EXIT service and the end of console input.
#include "report_exit.h"

#include <cstdio>
#include <cstdlib>

#include "console.h"

namespace {

int announce_with_message(int code) {
    if (code == 0) {
        std::fputs("\nBYE EXECUTED.\n", stdout);
        return 0;
    }
    if (code == 10)
        std::fputs("END OF FILE", stdout);
    else
        std::printf("EXIT CODE: %d", code);
    std::fputs("\nEnter to continue...", stdout);
    std::fflush(stdout);
    wait_for_console_key();
    return code;
}

}  // namespace

ExitAnnouncer exit_announcer = announce_with_message;

extern "C" [[noreturn]] void report_exit(int code) { std::exit(exit_announcer(code)); }
