// Script mode (--script FILE [ARG...]): the file runs as a program, with
// no banner, no console and no pause; an error in it ends the run with
// FILE:LINE and a message on standard error and status 1.
//
// What another mode can reuse (the standard mode's interpreter runs the
// script when both are on):
//   script_path()          FILE as given; ARGV 0 names it too, and ARGV 1
//                          on are the arguments after it
//   script_descriptor()    FILE, opened read-only at start-up; the start
//                          line stores it in KEYFD
//   script_place_at_input() the file (the script, or a file it loaded)
//                          and line the interpreter is reading (the word
//                          just parsed); line 0 when the current input is
//                          no file's
//   script_fail(message)   FILE:LINE: message on standard error, status 1
// The script's first line is blanked when it starts with #!, and the lines
// of every file are counted, as its chunks are read (script_input.cpp).
#pragma once

#include <cstdint>

// The --script switch's take (records FILE, opens it, switches the mode
// on) is named in machine/mode_table.h, the table of the modes.

const char* script_path();
int script_descriptor();
struct ScriptPlace {
    const char* file;
    int line;
};
ScriptPlace script_place_at_input();
[[noreturn]] void script_fail(const char* message);

extern "C" {
// The vectors of the machine that script mode points elsewhere
// (input.S, interpret.S, report_exit.cpp).
int read_script_chunk(int fd, char* buffer, std::uint32_t count);
// The report of a THROW the script does not catch, also when THROW
// itself fails (report_uncaught); ends the run with status 1.
[[noreturn]] void script_uncaught_throw(int code);
int end_script_at_console(char* buffer, int maximum);
// LOAD-FILE's nested load (NAME LENGTH, opened as FD), by (LOAD-NESTED).
void script_load_file(const char* name, int length, int fd);
}
