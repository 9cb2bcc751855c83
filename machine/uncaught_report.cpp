// The report of a throw nothing catches, for the times THROW cannot make
// it: before the prelude defines THROW, and when THROW itself failed.
#include <cstdio>

#include "faults.h"
#include "mode_table.h"

extern "C" void report_uncaught(int code) {
    if (uncaught_throw_hook != nullptr) uncaught_throw_hook(code);  // script mode's ends the run
    std::printf("UNCAUGHT THROW %d \n", code);
    std::fflush(stdout);
}
