// The lines the system interprets at start-up, before the console: the
// prelude's definitions, the Forth source of each mode switched on, then
// the lines that start the run (load the /f: files, print the banner).
#pragma once

extern "C" {
// Each list holds one NUL-terminated line per entry and ends with a null
// entry; the build embeds them from .fs files.
extern const char* const prelude_lines[];
extern const char* const prelude_start_lines[];
// The modes' own: mode_table.h.

// The composed list, for the prelude pointer.
const char* const* compose_input_lines();
}
