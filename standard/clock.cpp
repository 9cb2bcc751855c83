// The standard mode's clock for UTIME and MS@ (standard/lib/08-common.fs):
// the host's wall clock in microseconds since 1970, as gforth's UTIME has
// it, and a millisecond count for measuring intervals.
#include <cstdint>
#include <ctime>

#include "header.h"

// (HOST-CLOCK) fields: the microseconds, low cell then high cell, then the
// milliseconds modulo 2^32.
extern "C" Cell standard_clock(Cell* fields) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const std::uint64_t microseconds =
        static_cast<std::uint64_t>(now.tv_sec) * 1000000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000u;
    fields[0] = static_cast<Cell>(microseconds);
    fields[1] = static_cast<Cell>(microseconds >> 32);
    fields[2] = static_cast<Cell>(microseconds / 1000u);
    return 0;
}
