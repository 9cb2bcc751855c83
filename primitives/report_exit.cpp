// report_exit: the one orderly end of the program, behind BYE, the
// SYS_EXIT service and the end of console input.
#include <cstdio>
#include <cstdlib>

#include "console.h"

extern "C" [[noreturn]] void report_exit(int code) {
    if (code == 0) {
        std::fputs("\nBYE EXECUTED.\n", stdout);
        std::exit(0);
    }
    if (code == 10)
        std::fputs("END OF FILE", stdout);
    else
        std::printf("EXIT CODE: %d", code);
    std::fputs("\nEnter to continue...", stdout);
    std::fflush(stdout);
    wait_for_console_key();
    std::exit(code);
}
