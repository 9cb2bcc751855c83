// Console input: whole lines for next_key, one key for report_exit.
#pragma once

extern "C" int read_console_line(char* buffer, int maximum);

// Waits for one character from the console input stream (at once when
// that input has ended) and discards it.
void wait_for_console_key();
