// The report of a throw nothing catches, for the times THROW cannot make
// it: before the prelude defines THROW, and when THROW itself failed.
#include <cstdio>

#include "faults.h"
#include "modes.h"
#include "script_mode.h"

extern "C" void report_uncaught(int code) {
    if (mode_active(MODE_SCRIPT)) script_uncaught_throw(code);  // ends the run
    std::printf("UNCAUGHT THROW %d \n", code);
    std::fflush(stdout);
}
