// The standard mode's clock: UTIME and MS@ (standard/lib/08-common.fs),
// the host's wall clock in microseconds since 1970, as gforth's UTIME has
// it, and a millisecond count for measuring intervals; MS's wait and
// TIME&DATE's fields.
#include "clock.h"

#include <cerrno>
#include <cstdint>
#include <ctime>

#include "interrupt.h"

// (HOST-CLOCK) fields: the microseconds, low cell then high cell, then the
// milliseconds modulo 2^32 ((CLOCK-FIELDS) in standard/lib/08-common.fs
// reads them by the same order).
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

void sleep_milliseconds(Cell milliseconds) {
    const WaitingHostCall waiting;
    timespec left{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR && !interrupt_requested()) {
    }
}

void local_time_fields(Cell* fields) {
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    const int values[] = {local.tm_sec, local.tm_min, local.tm_hour, local.tm_mday, local.tm_mon + 1,
                          local.tm_year + 1900};
    for (int i = 0; i < 6; ++i) fields[i] = static_cast<Cell>(values[i]);
}
