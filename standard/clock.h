// The standard mode's clock and waits (clock.cpp).
#pragma once

#include "header.h"

extern "C" Cell standard_clock(Cell* fields);
// Waits the milliseconds given, or until Ctrl-C asks to stop the running word.
void sleep_milliseconds(Cell milliseconds);
// The local time: second, minute, hour, day, month, year.
void local_time_fields(Cell* fields);
