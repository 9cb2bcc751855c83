// Ending the start-up when it cannot go on (memory that does not map, a
// limit too small, a bad switch): one line on standard error, then the
// status. The reason is often a small address space or stack, so the line
// is written with plain system calls, which need neither the heap nor
// more than a few words of stack, and the process ends with _exit.
#pragma once

#include <initializer_list>

// Writes the parts, then a newline, to standard error.
void write_error_line(std::initializer_list<const char*> parts);

// write_error_line, then the end of the process with the status.
[[noreturn]] void fail_at_start_up(std::initializer_list<const char*> parts, int status = 1);
