// The report of a throw nothing catches, for the times THROW cannot make
// it: before the prelude defines THROW, and when THROW itself failed.
#include <cstdio>

#include "faults.h"

extern "C" void report_uncaught(int code) {
    std::printf("UNCAUGHT THROW %d \n", code);
    std::fflush(stdout);
}
