// The lines the system interprets at start-up, before the console: the
// prelude's definitions, the Forth source of each mode switched on, then
// the lines that start the run (load the /f: files, print the banner).
#pragma once

#include "machine_cells.h"

extern "C" {
// Each list holds one NUL-terminated line per entry and ends with a null
// entry; the build embeds them from .fs files.
extern const char* const prelude_lines[];
extern const char* const prelude_start_lines[];
// The modes' own: mode_table.h.

// The composed list, for the prelude pointer.
const char* const* compose_input_lines();

// What main runs before the first NEXT: build the dictionary and compose
// the lines, giving the list for the prelude pointer. A mode's switch may
// point start_up_builder at its own (the standard mode's image), which
// may also choose the cell main's NEXT takes the first CFA from.
const char* const* build_from_source();
extern const char* const* (*start_up_builder)();
extern Cell cold_start_cell;  // machine/startup.S: QUIT's record
}
