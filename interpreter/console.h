// Console input: whole lines for next_key, one key for report_exit.
#pragma once

// Reads the next console line, newline included, into buffer: at most
// maximum bytes, the rest of a longer line coming with the next calls.
// Returns the count, or -1 once console input has ended.
extern "C" int read_console_line(char* buffer, int maximum);
// The same, except that a last line without a newline is handed over too
// (the standard mode's console).
extern "C" int read_console_line_keeping_last(char* buffer, int maximum);

// Whether both standard input and standard output are a terminal: the
// console then reads lines with the line editor, and keys one at a time.
bool console_is_terminal();

// True while read_console_line waits: nothing runs that Ctrl-C could
// stop (on a terminal the line editor takes Ctrl-C itself meanwhile).
bool console_waits_for_a_line();

// Waits for one character from the console input stream (at once when
// that input has ended) and discards it.
void wait_for_console_key();
