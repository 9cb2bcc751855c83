// Whole lines for the standard mode, from files and from the console,
// reached through service handles (standard/words.S) and SYSCALL.
#pragma once

extern "C" {
// Up to maximum bytes of the next line of fd into buffer, which holds
// maximum + 2 bytes; the rest of a longer line comes with the next call.
// Returns the line's length, kEndOfFile or kFailure.
int standard_read_line(int fd, char* buffer, int maximum);
// The next console line without its newline, at most maximum bytes, or
// kEndOfFile.
int standard_console_line(char* buffer, int maximum);
// The next console line as the standard interpreter's source, however
// long: its address, valid until the next call, and its length (without
// the newline) in *length, kEndOfFile once the input has ended.
const char* standard_console_source(int* length);
}
